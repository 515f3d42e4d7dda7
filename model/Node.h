#pragma once
#include "model/ValueDomain.h"

#include <string>
#include <string_view>
#include <vector>

// Program-wide count of node constructions; a group node keeps the count at its birth as its serial.
extern int g_nodeCounter;

class CNodeBase {
public:
    explicit CNodeBase(std::string_view name = {}, bool hasName = true);
    virtual ~CNodeBase() = default;
    CNodeBase(const CNodeBase&) = delete;
    CNodeBase& operator=(const CNodeBase&) = delete;

    virtual std::string GetName() const { return name_; }
    virtual void SetName(const char* name);
    virtual int GetTag() const { return tag_; }
    virtual void SetTag(int tag) { tag_ = tag; }
    virtual int GetValue() const { return value_; }
    virtual void SetValue(int value);
    virtual int GetLevel() const { return level_; }
    virtual bool IsSameName(std::string_view name) const { return hasName_ && name_ == name; }
    // Any call leaves the mark set, whatever the flag; only ClearModified takes it away.
    virtual void SetModified(int) { modified_ = true; }
    virtual bool IsModified() const { return modified_; }
    // The document clears the marks once its contents match a file or the defaults again, so that
    // a mark cannot make it ask to save for ever.
    void ClearModified() { modified_ = false; }

protected:
    std::string name_;
    bool hasName_;
    int tag_ = -1;
    int value_ = 0;
    int level_ = 0;
    bool modified_ = false;
};

// A group node: an ordered list of children that it does not own.
class CNode : public CNodeBase {
public:
    explicit CNode(std::string_view name = {});
    CNode(std::nullptr_t);

    virtual CNode* SetText(std::string_view) { return this; }
    virtual CNode* SetInt(int) { return this; }
    virtual CNode* Assign(const CNode& source);
    virtual void CopyFrom(const CNode& source);
    virtual std::string GetText() const { return GetName(); }
    virtual int GetInt() const { return GetValue(); }
    virtual void SetModifiedTree(int flag, CNode* start = nullptr);
    virtual bool IsModifiedTree(const CNode* start = nullptr) const;
    // Clears the mark of every node of this subtree.
    void ClearModifiedTree();

    CNode* AddChild(CNode* node);
    // Position of the first child with that name, or -1.
    long FindChildPosition(std::string_view name) const;
    CNode* GetNextChild(size_t& position) const;
    CNode* FindChild(std::string_view name) const;
    CNode* GetChild(std::string_view name) const { return FindChild(name); }
    const std::vector<CNode*>& Children() const { return children_; }
    int GetSerial() const { return serial_; }

protected:
    int serial_;
    std::vector<CNode*> children_;
};

// An integer with range, default and display texts.
class CNumNode : public CNode, public CListValue {
public:
    CNumNode(std::string_view name, int value, int def, int min, int max);

    CNode* SetText(std::string_view text) override;
    CNode* SetInt(int v) override;
    std::string GetText() const override { return CListValue::GetText(); }
    void GetText(std::string& out) const override { out = GetText(); }
    int GetInt() const override { return CListValue::GetValue(); }
    void CopyFrom(const CNode& source) override;

    // On a number node these mean the number itself.
    using CListValue::GetValue;
    using CListValue::SetValue;
};

// An on/off number node: 0..1, value and default 0.
class CBitNode : public CNumNode {
public:
    explicit CBitNode(std::string_view name) : CNumNode(name, 0, 0, 0, 1) {}
};

// A text node. Texts are byte strings of the transceiver's 8-bit characters; no length limit here.
class CStringNode : public CNode {
public:
    CStringNode(std::string_view name, std::string_view text = {});

    CNode* SetText(std::string_view text) override {
        SetString(text);
        return this;
    }
    CNode* SetInt(int) override { return this; }
    std::string GetText() const override { return GetString(); }
    int GetInt() const override { return GetValue(); }
    void CopyFrom(const CNode& source) override;

    virtual int SetString(std::string_view text);
    virtual std::string GetString() const { return text_; }
    virtual int Validate(std::string_view) const { return 0; }

private:
    std::string text_;
};

#pragma once
#include "model/Node.h"

#include <memory>

// A frequency (or other physical quantity) node: an integer in base units, typed and shown as value / unit.
class CFreqNode : public CNode, public CFreqValue {
public:
    CFreqNode(std::string_view name, int value, int def, int min, int max, int unit);

    CNode* SetText(std::string_view text) override;
    CNode* SetInt(int v) override;
    std::string GetText() const override { return FormatText(); }
    void GetText(std::string& out) const override { out = FormatText(); }
    int GetInt() const override { return CFreqValue::GetValue(); }
    void CopyFrom(const CNode& source) override;

    // SetText that tells whether the parsed value was in range (an out-of-range text is stored clamped).
    bool SetTextChecked(std::string_view text) { return CFreqValue::SetText(text); }

    using CFreqValue::GetValue;
    using CFreqValue::SetValue;
};

// Channel frequency in Hz on the 5, 6.25 or 7.5 kHz grid, typed in MHz.
class CT7ZRMchFreqNode : public CFreqNode {
public:
    explicit CT7ZRMchFreqNode(std::string_view name) : CFreqNode(name, 0, 0, 0, 799995000, 1000000) {}
    int ParseText(std::string_view text) const override;
    // The image keeps whole kHz: moving the value back onto its grid restores the lost fraction.
    std::string SnapText();
};

// IF offset in Hz on the 25 kHz grid, typed in MHz with an optional sign.
class CT7ZRIfFreqNode : public CFreqNode {
public:
    CT7ZRIfFreqNode(std::string_view name, int value, int def, int min, int max, int unit = 1000000)
        : CFreqNode(name, value, def, min, max, unit) {}
    int ParseText(std::string_view text) const override;
};

// User CTCSS tone in tenths of Hz, snapped to the tone divider.
class CT7ZRUsrCtcssFreqNode : public CFreqNode {
public:
    CT7ZRUsrCtcssFreqNode(std::string_view name, int value, int def, int min, int max, int unit = 10)
        : CFreqNode(name, value, def, min, max, unit) {}
    int ParseText(std::string_view text) const override;
};

// Base of the tone nodes whose parser clamps to its own limits (set from the range at construction).
class CLimitedFreqNode : public CFreqNode {
public:
    CLimitedFreqNode(std::string_view name, int value, int def, int min, int max, int unit)
        : CFreqNode(name, value, def, min, max, unit), parseLow_(min), parseHigh_(max) {}
    int GetParseLow() const { return parseLow_; }
    int GetParseHigh() const { return parseHigh_; }

protected:
    int ClampedParse(std::string_view text) const;
    int parseLow_;
    int parseHigh_;
};

// Tone encoder frequency in Hz, snapped to the encoder step word.
class CT7ZRUsrTonEncNode : public CLimitedFreqNode {
public:
    CT7ZRUsrTonEncNode(std::string_view name, int value, int def, int min, int max, int unit = 1)
        : CLimitedFreqNode(name, value, def, min, max, unit) {}
    int ParseText(std::string_view text) const override;
};

// Tone decoder window edge in Hz.
class CT7ZRUsrTonDecNode : public CLimitedFreqNode {
public:
    CT7ZRUsrTonDecNode(std::string_view name, int value, int def, int min, int max, int unit = 1)
        : CLimitedFreqNode(name, value, def, min, max, unit) {}
    int ParseText(std::string_view text) const override;
    // value := x rounded, clamped; returns the rounded value before clamping.
    int SetRounded(double x);
};

// Beep frequency in Hz, snapped to the 96 kHz divider.
class CT7ZRBeepFreqNode : public CLimitedFreqNode {
public:
    CT7ZRBeepFreqNode(std::string_view name, int value, int def, int min, int max)
        : CLimitedFreqNode(name, value, def, min, max, 1) {}
    int ParseText(std::string_view text) const override;
};

// A memory channel slot. Its settings live in the children of fields, which is the slot itself except
// while insert and delete have rotated the slots.
class CT7ZRMchNode : public CNode {
public:
    explicit CT7ZRMchNode(std::string_view name) : CNode(name), fields_(this) {}
    CNode* GetFields() const { return fields_; }
    void SetFields(CNode* fields) { fields_ = fields; }

private:
    CNode* fields_;
};

// One 2-tone RX code channel: the row's two tone nodes and the four decoder window edges.
class CT7ZR2TonRxCodeChNode : public CNode {
public:
    explicit CT7ZR2TonRxCodeChNode(std::string_view name);

    CFreqNode* GetFirst() const { return first_; }
    CFreqNode* GetSecond() const { return second_; }
    void SetFirst(CFreqNode* node) { first_ = node; }
    void SetSecond(CFreqNode* node) { second_ = node; }
    // The window edges are not children of the row; the dialogs reach them here.
    CT7ZRUsrTonDecNode* GetFirstLo() const { return firstLo_.get(); }
    CT7ZRUsrTonDecNode* GetFirstHi() const { return firstHi_.get(); }
    CT7ZRUsrTonDecNode* GetSecondLo() const { return secondLo_.get(); }
    CT7ZRUsrTonDecNode* GetSecondHi() const { return secondHi_.get(); }
    // Looks a window edge up by its name ("1stFreqLo", "1stFreqHi", "2ndFreqLo", "2ndFreqHi"); null
    // otherwise.
    CT7ZRUsrTonDecNode* GetWindowNode(std::string_view name) const;

private:
    CFreqNode* first_;
    std::unique_ptr<CT7ZRUsrTonDecNode> firstLo_, firstHi_;
    CFreqNode* second_;
    std::unique_ptr<CT7ZRUsrTonDecNode> secondLo_, secondHi_;
    std::unique_ptr<CFreqNode> ownFirst_, ownSecond_;
};

// One 5-tone user tone: encoder frequency and decoder window.
class CT7ZR5TonUsrTonNode : public CNode {
public:
    explicit CT7ZR5TonUsrTonNode(std::string_view name);

    CFreqNode* GetEnc() const { return enc_; }
    CFreqNode* GetDecLow() const { return decLow_; }
    CFreqNode* GetDecHigh() const { return decHigh_; }
    void SetEnc(CFreqNode* node) { enc_ = node; }
    void SetDecLow(CFreqNode* node) { decLow_ = node; }
    void SetDecHigh(CFreqNode* node) { decHigh_ = node; }

private:
    CFreqNode* enc_;
    CFreqNode* decLow_;
    CFreqNode* decHigh_;
    std::unique_ptr<CT7ZRUsrTonEncNode> ownEnc_;
    std::unique_ptr<CT7ZRUsrTonDecNode> ownDecLow_, ownDecHigh_;
};

#pragma once
#include "model/FreqNode.h"
#include "model/Node.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CT7ZRRadioDataManager;

// Text table entries in the order they are added: {"OFF", 0}, {"ON", 1}; a TextTable keeps them in an
// array of its own.
using TextEntry = std::pair<const char*, int>;
using TextList = std::initializer_list<TextEntry>;
using TextTable = std::span<const TextEntry>;

// Builds tree nodes in the one order every node is made: construct, append to the node array, append
// to the parent (the root when parent is null), then add the display texts.
class CTreeBuilder {
public:
    explicit CTreeBuilder(CT7ZRRadioDataManager& manager) : manager_(manager) {}

    template <class T, class... Args> T* Add(CNode* parent, Args&&... args) {
        auto node = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = node.get();
        Adopt(parent, std::move(node));
        return raw;
    }

    CNode* Group(CNode* parent, const std::string& name) { return Add<CNode>(parent, name); }
    CNumNode* Num(CNode* parent, const std::string& name, int value, int def, int min, int max,
                  TextList texts = {});
    CBitNode* Bit(CNode* parent, const std::string& name, TextList texts = {});
    // The same with a table made once (Texts) and shared by every node that shows these texts.
    CNumNode* Num(CNode* parent, const std::string& name, int value, int def, int min, int max,
                  const CListValue::SharedTexts& texts);
    CBitNode* Bit(CNode* parent, const std::string& name, const CListValue::SharedTexts& texts);
    CStringNode* Str(CNode* parent, const std::string& name, const std::string& text = {});

    static void AddTexts(CListValue& node, TextList texts);
    static void AddTextTable(CListValue& node, TextTable texts);
    // The shared tone table: the 51 CTCSS tones, "USER" = 51 and "OFF" = 1000.
    static void AddToneTable(CListValue& node);
    // "OFF" = 0, then "1".."n" = 1..n.
    static void AddOffNumbers(CListValue& node, int n);

    // Tables to share, each value with one text (a logic_error otherwise). Nodes that show the same
    // texts read one table: a family of nodes makes its tables once, not once per member.
    static CListValue::SharedTexts Texts(TextList texts);
    static CListValue::SharedTexts Texts(CListValue::TextTable texts);
    static const CListValue::SharedTexts& ToneTexts();
    static CListValue::SharedTexts OffNumbers(int n);

private:
    void Adopt(CNode* parent, std::unique_ptr<CNode> node);
    CT7ZRRadioDataManager& manager_;
};

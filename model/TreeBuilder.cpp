/*
 * Makes the nodes of the setting tree and the text tables they display. Every node made through
 * Add passes through Adopt, which hands it to the manager's array and then links it under its
 * parent or the root; texts follow once the node is in place. Texts are either added to one node
 * or built once as a table and shared by many, and both AddTextTable and Texts refuse a table that
 * gives one value two texts.
 */
#include "model/TreeBuilder.h"

#include "model/T7ZRRadioDataManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

void CTreeBuilder::Adopt(CNode* parent, std::unique_ptr<CNode> node) {
    // The raw pointer is taken first because the move empties node. The array owns the node before
    // a child list points at it.
    CNode* raw = node.get();
    manager_.nodes_.push_back(std::move(node));
    if (parent)
        parent->AddChild(raw);
    else
        manager_.AddToRoot(raw);
}

CNumNode* CTreeBuilder::Num(CNode* parent, const std::string& name, int value, int def, int min, int max,
                            TextList texts) {
    CNumNode* node = Add<CNumNode>(parent, name, value, def, min, max);
    AddTexts(*node, texts);
    return node;
}

CBitNode* CTreeBuilder::Bit(CNode* parent, const std::string& name, TextList texts) {
    CBitNode* node = Add<CBitNode>(parent, name);
    AddTexts(*node, texts);
    return node;
}

CNumNode* CTreeBuilder::Num(CNode* parent, const std::string& name, int value, int def, int min, int max,
                            const CListValue::SharedTexts& texts) {
    CNumNode* node = Add<CNumNode>(parent, name, value, def, min, max);
    node->ShareTexts(texts);
    return node;
}

CBitNode* CTreeBuilder::Bit(CNode* parent, const std::string& name, const CListValue::SharedTexts& texts) {
    CBitNode* node = Add<CBitNode>(parent, name);
    node->ShareTexts(texts);
    return node;
}

CStringNode* CTreeBuilder::Str(CNode* parent, const std::string& name, const std::string& text) {
    return Add<CStringNode>(parent, name, text);
}

namespace {
// A value with two texts would show whichever comes first and could not be chosen by the other.
void CheckOneTextPerValue(const CListValue::TextTable& table, const std::string& owner) {
    std::vector<int> values;
    values.reserve(table.size());
    for (const auto& entry : table) values.push_back(entry.second);
    // Sorting the copied values puts equal ones side by side and leaves the table's display order
    // alone: values 0, 1, 0 become 0, 0, 1, and the exception names 0.
    std::sort(values.begin(), values.end());
    auto twice = std::adjacent_find(values.begin(), values.end());
    if (twice != values.end()) throw std::logic_error(owner + " maps two texts to " + std::to_string(*twice));
}

CListValue::TextTable Entries(TextTable texts) {
    CListValue::TextTable entries;
    entries.reserve(texts.size());
    for (const auto& [text, value] : texts) entries.emplace_back(text, value);
    return entries;
}
} // namespace

void CTreeBuilder::AddTexts(CListValue& node, TextList texts) {
    AddTextTable(node, TextTable(texts.begin(), texts.size()));
}

void CTreeBuilder::AddTextTable(CListValue& node, TextTable texts) {
    for (const auto& [text, value] : texts) node.AddText(value, text);
    auto* named = dynamic_cast<CNode*>(&node);
    // The check covers the node's whole table, so a clash with a text added earlier is caught too.
    // A list value need not be a node, hence the cast; without one the message shows an empty
    // name.
    CheckOneTextPerValue(node.Texts(), "node \"" + (named ? named->GetName() : std::string()) + "\"");
}

CListValue::SharedTexts CTreeBuilder::Texts(TextList texts) {
    return Texts(Entries(TextTable(texts.begin(), texts.size())));
}

CListValue::SharedTexts CTreeBuilder::Texts(CListValue::TextTable texts) {
    CListValue::SharedTexts table = CListValue::MakeTexts(std::move(texts));
    CheckOneTextPerValue(*table, "a text table");
    return table;
}

const CListValue::SharedTexts& CTreeBuilder::ToneTexts() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const CListValue::SharedTexts table = [] {
        static const char* const tones[] = {
            "67.0",  "69.3",  "71.0",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
            "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
            "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8",
            "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7",
            "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};
        CListValue::TextTable entries;
        int value = 0;
        // A tone's value is its position in the array: "67.0" is 0, "100.0" is 13 and "254.1" is
        // 50. "USER" takes the next number, so one more tone would also get 51 and Texts would
        // throw. Reordering the array changes what each stored value means.
        for (const char* tone : tones) entries.emplace_back(tone, value++);
        entries.emplace_back("USER", 51);
        entries.emplace_back("OFF", 1000);
        return Texts(std::move(entries));
    }();
    return table;
}

void CTreeBuilder::AddToneTable(CListValue& node) {
    // A node without texts can use the common table; one that already has some gets the tones
    // entry by entry after its own.
    if (node.Texts().empty()) {
        node.ShareTexts(ToneTexts());
        return;
    }
    for (const auto& [text, value] : *ToneTexts()) node.AddText(value, text);
}

// For n = 2 the table is "OFF" = 0, "1" = 1, "2" = 2; with n of 0 or less only "OFF" remains.
CListValue::SharedTexts CTreeBuilder::OffNumbers(int n) {
    CListValue::TextTable entries;
    entries.emplace_back("OFF", 0);
    for (int i = 1; i <= n; ++i) entries.emplace_back(std::to_string(i), i);
    return Texts(std::move(entries));
}

void CTreeBuilder::AddOffNumbers(CListValue& node, int n) {
    node.AddText(0, "OFF");
    for (int i = 1; i <= n; ++i) node.AddText(i, std::to_string(i));
}

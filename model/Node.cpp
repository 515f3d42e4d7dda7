/*
 * Implements the setting tree's nodes: the base holds name, tag, base value and modified mark, the
 * group node adds a list of child pointers, and number and text nodes add their own contents. The
 * subtree methods set, test or clear marks by recursing through those lists. A copy runs the group
 * node's part first, then what the derived type adds.
 */
#include "model/Node.h"

#include <algorithm>

int g_nodeCounter = 0;

CNodeBase::CNodeBase(std::string_view name, bool hasName) : name_(name), hasName_(hasName) {
    ++g_nodeCounter;
}

// A null name makes the node nameless, which is not the same as the name "": IsSameName then
// matches nothing, not even an empty string.
void CNodeBase::SetName(const char* name) {
    hasName_ = name != nullptr;
    name_ = name ? name : "";
}

void CNodeBase::SetValue(int value) {
    value_ = value;
    SetModified(1);
}

// The base constructor has already advanced the counter, so the program's first node gets serial
// 1.
CNode::CNode(std::string_view name) : CNodeBase(name, true), serial_(g_nodeCounter) {}

CNode::CNode(std::nullptr_t) : CNodeBase({}, false), serial_(g_nodeCounter) {}

CNode* CNode::Assign(const CNode& source) {
    CopyFrom(source);
    return this;
}

void CNode::CopyFrom(const CNode& source) {
    serial_ = g_nodeCounter;
    level_ = source.GetLevel() + 1;
    hasName_ = source.hasName_;
    name_ = source.name_;
    tag_ = source.GetTag();
    // The qualified calls copy the base value itself, past any override, and leave the copy marked
    // as modified.
    CNodeBase::SetValue(source.CNodeBase::GetValue());
    // Children are shared, not cloned: the node array alone owns them. The copy of the list keeps a
    // node that copies itself from reading the list it grows.
    std::vector<CNode*> shared = source.children_;
    children_.insert(children_.end(), shared.begin(), shared.end());
}

void CNode::SetModifiedTree(int flag, CNode* start) {
    CNode* node = start ? start : this;
    node->SetModified(flag);
    // Null makes each child start from itself; handing start down would recurse on the same node
    // without end.
    for (CNode* child : node->children_) child->SetModifiedTree(flag, nullptr);
}

bool CNode::IsModifiedTree(const CNode* start) const {
    const CNode* node = start ? start : this;
    if (node->IsModified()) return true;
    return std::any_of(node->children_.begin(), node->children_.end(),
                       [](const CNode* child) { return child->IsModifiedTree(nullptr); });
}

void CNode::ClearModifiedTree() {
    ClearModified();
    for (CNode* child : children_) child->ClearModifiedTree();
}

CNode* CNode::AddChild(CNode* node) {
    children_.push_back(node);
    return node;
}

long CNode::FindChildPosition(std::string_view name) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->IsSameName(name)) return static_cast<long>(i);
    return -1;
}

// The caller starts position at 0 and passes it back each time; past the last child it stays put
// and null is returned.
CNode* CNode::GetNextChild(size_t& position) const {
    if (position >= children_.size()) return nullptr;
    return children_[position++];
}

CNode* CNode::FindChild(std::string_view name) const {
    long position = FindChildPosition(name);
    return position < 0 ? nullptr : children_[static_cast<size_t>(position)];
}

CNumNode::CNumNode(std::string_view name, int value, int def, int min, int max)
    : CNode(name), CListValue(value, def, min, max) {}

CNode* CNumNode::SetText(std::string_view text) {
    if (const int* found = FindText(text)) CListValue::SetValue(*found);
    return this;
}

CNode* CNumNode::SetInt(int v) {
    CListValue::SetValue(v);
    return this;
}

void CNumNode::CopyFrom(const CNode& source) {
    CNode::CopyFrom(source);
    if (auto* list = dynamic_cast<const CListValue*>(&source)) AddTextsOf(*list);
}

CStringNode::CStringNode(std::string_view name, std::string_view text) : CNode(name) {
    SetString(text);
}

int CStringNode::SetString(std::string_view text) {
    // Validate only supplies the return code; the text is stored whatever it says. Only trailing
    // white space goes, so " A  " becomes " A".
    int result = Validate(text);
    text_.assign(text);
    while (!text_.empty() && (text_.back() == ' ' || text_.back() == '\t' || text_.back() == '\n' ||
                              text_.back() == '\r' || text_.back() == '\v' || text_.back() == '\f'))
        text_.pop_back();
    return result;
}

void CStringNode::CopyFrom(const CNode& source) {
    CNode::CopyFrom(source);
    if (auto* text = dynamic_cast<const CStringNode*>(&source)) SetString(text->GetString());
}

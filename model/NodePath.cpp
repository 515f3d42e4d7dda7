/*
 * Walks a tree by dotted names; FindByPath reports a miss as null, which NodeAtPath, like ChildOf
 * for a single step, turns into an exception.
 */
#include "model/NodePath.h"

#include <stdexcept>
#include <string>

CNode* FindByPath(CNode* root, std::string_view path) {
    CNode* node = root;
    if (!node || path.empty()) return node;
    size_t start = 0;
    while (node) {
        size_t dot = path.find('.', start);
        std::string_view segment =
            path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // A miss ends the loop with null. A trailing dot counts: "Mch." asks Mch for a child with
        // an empty name.
        node = node->GetChild(segment);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return node;
}

CNode& NodeAtPath(CNode& root, std::string_view path) {
    CNode* node = FindByPath(&root, path);
    if (!node) throw std::logic_error("no node at path \"" + std::string(path) + "\"");
    return *node;
}

CNode& ChildOf(const CNode& parent, std::string_view name) {
    CNode* child = parent.GetChild(name);
    if (!child) throw std::logic_error("no node \"" + parent.GetName() + "." + std::string(name) + "\"");
    return *child;
}

#pragma once
#include "model/Node.h"

#include <string_view>

// Finding nodes in a tree, and nothing else: what the codecs use to reach their settings.

// Dotted paths from a root ("Mch.CH5.FreqRx"); the empty path is the root. FindByPath returns null for
// a path that does not exist; NodeAtPath treats that as the programming error it is and throws a
// std::logic_error naming the path.
CNode* FindByPath(CNode* root, std::string_view path);
CNode& NodeAtPath(CNode& root, std::string_view path);

// A named child of parent; a missing child throws a std::logic_error naming it.
CNode& ChildOf(const CNode& parent, std::string_view name);

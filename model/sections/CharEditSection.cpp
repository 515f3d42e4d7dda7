#include "model/sections/CharEditSection.h"

// Not built yet: the section has no nodes and its codec writes nothing.

void BuildCharEditNodes(CTreeBuilder&, CNode*) {}
void DecodeCharEdit(const CodecContext&) {}
void EncodeCharEdit(const CodecContext&) {}

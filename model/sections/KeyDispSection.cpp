#include "model/sections/KeyDispSection.h"

// Not built yet: the section has no nodes and its codec writes nothing.

void BuildKeyDispNodes(CTreeBuilder&, CNode*) {}
void DecodeKeyDisp(const CodecContext&) {}
void EncodeKeyDisp(const CodecContext&) {}

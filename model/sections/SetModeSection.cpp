#include "model/sections/SetModeSection.h"

// Not built yet: the section has no nodes and its codec writes nothing.

void BuildSetModeNodes(CTreeBuilder&, CNode*) {}
void DecodeSetMode(const CodecContext&) {}
void EncodeSetMode(const CodecContext&) {}

#include "model/sections/MchSection.h"

// Not built yet: the section has no nodes and its codec writes nothing.

void BuildMchNodes(CTreeBuilder&, CNode*) {}
void DecodeMch(const CodecContext&) {}
void EncodeMch(const CodecContext&) {}

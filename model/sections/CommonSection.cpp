#include "model/sections/CommonSection.h"

// Not built yet: the section has no nodes and its codec writes nothing.

void BuildCommon1Nodes(CTreeBuilder&, CNode*) {}
void BuildCommon2Nodes(CTreeBuilder&, CNode*) {}
void DecodeCommon1(const CodecContext&) {}
void EncodeCommon1(const CodecContext&) {}
void DecodeCommon2(const CodecContext&) {}
void EncodeCommon2(const CodecContext&) {}

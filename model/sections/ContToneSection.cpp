#include "model/sections/ContToneSection.h"

// Not built yet: the section has no nodes and its codec writes nothing.

void BuildContToneNodes(CTreeBuilder&, CNode*) {}
void DecodeContTones(const CodecContext&) {}
void EncodeContTones(const CodecContext&) {}

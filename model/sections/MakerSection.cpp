#include "model/sections/MakerSection.h"

// Not built yet: the section has no nodes and its codec writes nothing.

void BuildMakerNodes(CTreeBuilder&, CNode*) {}
void DecodeMaker(const CodecContext&) {}
void EncodeMaker(const CodecContext&) {}

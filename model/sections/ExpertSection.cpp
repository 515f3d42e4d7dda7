#include "model/sections/ExpertSection.h"

// Not built yet: the section has no nodes and its codec writes nothing.

void BuildExpertNodes(CTreeBuilder&, CNode*) {}
void DecodeExpert(const CodecContext&) {}
void EncodeExpert(const CodecContext&) {}

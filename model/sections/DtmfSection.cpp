#include "model/sections/DtmfSection.h"

// Not built yet: the section has no nodes and its codec writes nothing.

void BuildDtmfNodes(CTreeBuilder&, CNode*) {}
void DecodeDtmfEntries(const CodecContext&) {}
void EncodeDtmfEntries(const CodecContext&) {}
void DecodeDtmfCom(const CodecContext&) {}
void EncodeDtmfCom(const CodecContext&) {}
void DecodeDtmfEntry(const CodecContext&, int) {}
void EncodeDtmfEntry(const CodecContext&, int) {}

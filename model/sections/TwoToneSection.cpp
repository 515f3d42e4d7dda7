#include "model/sections/TwoToneSection.h"

// Not built yet: the section has no nodes and its codec writes nothing.

void Build2ToneNodes(CTreeBuilder&, CNode*) {}
void DecodeTwoToneRxCodes(const CodecContext&) {}
void EncodeTwoToneRxCodes(const CodecContext&) {}
void DecodeTwoToneTxCode(const CodecContext&) {}
void EncodeTwoToneTxCode(const CodecContext&) {}
void DecodeTwoToneCom(const CodecContext&) {}
void EncodeTwoToneCom(const CodecContext&) {}
void DecodeTwoToneRxCode(const CodecContext&, int) {}
void EncodeTwoToneRxCode(const CodecContext&, int) {}

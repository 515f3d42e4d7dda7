#include "model/sections/FiveToneSection.h"

// Not built yet: the section has no nodes and its codec writes nothing.

void Build5ToneNodes(CTreeBuilder&, CNode*) {}
void DecodeFiveToneRxCodes(const CodecContext&) {}
void EncodeFiveToneRxCodes(const CodecContext&) {}
void DecodeFiveToneTxCodes(const CodecContext&) {}
void EncodeFiveToneTxCodes(const CodecContext&) {}
void DecodeFiveToneFormats(const CodecContext&) {}
void EncodeFiveToneFormats(const CodecContext&) {}
void DecodeFiveToneUserTones(const CodecContext&) {}
void EncodeFiveToneUserTones(const CodecContext&) {}
void DecodeFiveToneCom(const CodecContext&) {}
void EncodeFiveToneCom(const CodecContext&) {}
void DecodeFiveToneRxCode(const CodecContext&, int) {}
void EncodeFiveToneRxCode(const CodecContext&, int) {}
void DecodeFiveToneTxCode(const CodecContext&, int) {}
void EncodeFiveToneTxCode(const CodecContext&, int) {}

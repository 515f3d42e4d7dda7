#include "model/sections/ScanListSection.h"

// Not built yet: the section has no nodes and its codec writes nothing.

void BuildScanListNodes(CTreeBuilder&, CNode*) {}
void DecodeScanLists(const CodecContext&) {}
void EncodeScanLists(const CodecContext&) {}
void DecodeScanCom(const CodecContext&) {}
void EncodeScanCom(const CodecContext&) {}
void DecodeScanList(const CodecContext&, int) {}
void EncodeScanList(const CodecContext&, int) {}

#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

// Scan lists: "ScanList.ScanModeList.List%d" and "ScanList.ScanCom".
// Adds the section's nodes under its top-level group (already added to the root).
void BuildScanListNodes(CTreeBuilder& builder, CNode* scanList);
void DecodeScanLists(const CodecContext& ctx);
void EncodeScanLists(const CodecContext& ctx);
void DecodeScanCom(const CodecContext& ctx);
void EncodeScanCom(const CodecContext& ctx);
// The lists, then the common settings.
void DecodeScan(const CodecContext& ctx);
void EncodeScan(const CodecContext& ctx);
// The bits of the image the encoders write.
std::span<const OwnedBits> ScanListOwnedBits();
// One scan list, j = 0..9.
void DecodeScanList(const CodecContext& ctx, int j);
void EncodeScanList(const CodecContext& ctx, int j);
// Whether the rotary selector ("CommonSet.KeyDisp.RotSel") works on banks ("Bank", letter case
// ignored): the transceiver then has no rotary-selector scan modes ("MODE2(R.Sel)", "MODE3(R.Sel)").
bool RotarySelectsBanks(CNode& root);

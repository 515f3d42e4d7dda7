#include "model/T7ZRRadioDataManager.h"

#include "model/Codec.h"
#include "model/sections/CharEditSection.h"
#include "model/sections/CommonSection.h"
#include "model/sections/ContToneSection.h"
#include "model/sections/DtmfSection.h"
#include "model/sections/ExpertSection.h"
#include "model/sections/FiveToneSection.h"
#include "model/sections/KeyDispSection.h"
#include "model/sections/MakerSection.h"
#include "model/sections/MchSection.h"
#include "model/sections/ScanListSection.h"
#include "model/sections/SetModeSection.h"
#include "model/sections/TwoToneSection.h"

CT7ZRRadioDataManager::~CT7ZRRadioDataManager() {
    // First to last, as they were made; child lists are only views.
    for (auto& node : nodes_) node.reset();
    nodes_.clear();
}

int CT7ZRRadioDataManager::BuildTree() {
    CTreeBuilder b(*this);
    BuildMchNodes(b, b.Group(nullptr, "Mch"));
    BuildScanListNodes(b, b.Group(nullptr, "ScanList"));
    CNode* commonSet = b.Group(nullptr, "CommonSet");
    BuildCommon1Nodes(b, commonSet);
    BuildCommon2Nodes(b, commonSet);
    BuildExpertNodes(b, commonSet);
    BuildKeyDispNodes(b, commonSet);
    BuildSetModeNodes(b, commonSet);
    BuildCharEditNodes(b, commonSet);
    BuildDtmfNodes(b, b.Group(nullptr, "DTMFAutoD"));
    BuildContToneNodes(b, b.Group(nullptr, "ContTon"));
    Build2ToneNodes(b, b.Group(nullptr, "2ToneCodeCH"));
    Build5ToneNodes(b, b.Group(nullptr, "5ToneCodeCH"));
    BuildMakerNodes(b, b.Group(nullptr, "MakerR"));
    return 1;
}

int CT7ZRRadioDataManager::Decode(CNode* root, CMemoryImage& image) {
    // The edition comes from the image before any section is read.
    model_.GetDescriptor()->SetValue(image.GetBit(kEditionAddress, kEditionBit));
    CodecContext ctx{*root, image, model_.GetModel(), defaults_};
    DecodeMch(ctx);
    DecodeContTones(ctx);
    DecodeDtmfEntries(ctx);
    DecodeDtmfCom(ctx);
    DecodeScanLists(ctx);
    DecodeScanCom(ctx);
    DecodeTwoToneRxCodes(ctx);
    DecodeTwoToneTxCode(ctx);
    DecodeTwoToneCom(ctx);
    DecodeFiveToneRxCodes(ctx);
    DecodeFiveToneTxCodes(ctx);
    DecodeFiveToneFormats(ctx);
    DecodeFiveToneUserTones(ctx);
    DecodeFiveToneCom(ctx);
    DecodeKeyDisp(ctx);
    DecodeSetMode(ctx);
    DecodeCommon1(ctx);
    DecodeCommon2(ctx);
    DecodeExpert(ctx);
    DecodeCharEdit(ctx);
    DecodeMaker(ctx);
    return 1;
}

int CT7ZRRadioDataManager::Encode(CNode* root, CMemoryImage& image) {
    image.SetBit(kEditionAddress, kEditionBit, model_.GetModel());
    CodecContext ctx{*root, image, model_.GetModel(), defaults_};
    EncodeMch(ctx);
    EncodeContTones(ctx);
    EncodeDtmfEntries(ctx);
    EncodeDtmfCom(ctx);
    EncodeScanLists(ctx);
    EncodeScanCom(ctx);
    if (ctx.edition == kEditionLMR) {
        EncodeTwoToneRxCodes(ctx);
        EncodeTwoToneTxCode(ctx);
        EncodeTwoToneCom(ctx);
    } else {
        EncodeFiveToneRxCodes(ctx);
        EncodeFiveToneTxCodes(ctx);
        EncodeFiveToneFormats(ctx);
        EncodeFiveToneUserTones(ctx);
        EncodeFiveToneCom(ctx);
    }
    EncodeKeyDisp(ctx);
    EncodeSetMode(ctx);
    EncodeCommon1(ctx);
    EncodeCommon2(ctx);
    EncodeExpert(ctx);
    EncodeCharEdit(ctx);
    EncodeMaker(ctx);
    return 1;
}

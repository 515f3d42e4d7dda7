#include "model/T7ZRRadioDataManager.h"

#include "model/Codec.h"
#include "model/SectionTable.h"

CT7ZRRadioDataManager::~CT7ZRRadioDataManager() {
    // First to last, as they were made; child lists are only views.
    for (auto& node : nodes_) node.reset();
    nodes_.clear();
}

int CT7ZRRadioDataManager::BuildTree() {
    CTreeBuilder builder(*this);
    BuildSections(builder);
    return 1;
}

int CT7ZRRadioDataManager::Decode(CNode* root, CMemoryImage& image) {
    // The edition comes from the image before any section is read.
    model_.GetDescriptor()->SetValue(image.GetBit(kEditionAddress, kEditionBit));
    DecodeSections(CodecContext{*root, image, model_.GetModel(), defaults_});
    return 1;
}

int CT7ZRRadioDataManager::Encode(CNode* root, CMemoryImage& image) {
    image.SetBit(kEditionAddress, kEditionBit, model_.GetModel());
    EncodeSections(CodecContext{*root, image, model_.GetModel(), defaults_});
    return 1;
}

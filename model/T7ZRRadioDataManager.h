#pragma once
#include "model/CloneManager.h"
#include "model/TreeBuilder.h"

#include <memory>
#include <vector>

// The RD-T7ZR's setting tree and the drivers of its section codecs. The codecs work with the edition
// of model (which a decode sets from the image) and the default images of defaults; both must
// outlive the manager's codec runs.
class CT7ZRRadioDataManager : public CRadioDataManager {
public:
    CT7ZRRadioDataManager(CModelManager& model, CDefaultDataManager& defaults)
        : model_(model), defaults_(defaults) {}
    ~CT7ZRRadioDataManager() override;
    int BuildTree() override;
    int Encode(CNode* root, CMemoryImage& image) override;
    int Decode(CNode* root, CMemoryImage& image) override;

    size_t NodeCount() const { return nodes_.size(); }
    const std::vector<std::unique_ptr<CNode>>& Nodes() const { return nodes_; }

private:
    friend class CTreeBuilder;
    CModelManager& model_;
    CDefaultDataManager& defaults_;
    std::vector<std::unique_ptr<CNode>> nodes_;
};

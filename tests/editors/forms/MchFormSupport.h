#pragma once
// Documents and channels for the channel editors' form tests.
#include "clone/core/CloneFileConverter.h"
#include "clone/core/CloneFileIoManager.h"
#include "editors/forms/MchSheetForm.h"
#include "model/CloneManager.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "model/Shell.h"
#include "tests/clone/core/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace mch_test {

// One document of an edition: a hub with the clone-file manager, the edition's default image decoded.
class MchDoc {
public:
    explicit MchDoc(int edition)
        : hub_(CreateT7ZRHub({}, nullptr, std::make_unique<CT7ZRCloneFileIoManager>())) {
        hub_->model->SetModel(edition, 1);
    }

    CT7ZRCloneManager& Hub() { return *hub_; }
    CNode& Root() { return *hub_->radioData->GetRoot(); }
    CNode& Mch() { return NodeAtPath(Root(), "Mch"); }
    CNode& F(int n) { return MchFields(Mch(), n); }
    int Get(int n, const std::string& child) { return GetChildInt(&F(n), child); }
    void Set(int n, const std::string& child, int value) { SetChildInt(&F(n), child, value); }
    int Head(const std::string& name) { return GetChildInt(&Mch(), name); }
    void SetHead(const std::string& name, int value) { SetChildInt(&Mch(), name, value); }

    // A channel in use whose fields all differ from the template's and from other seeds' channels:
    // frequency 140 + seed MHz, text "CH<seed>", scan lists after the seed's bits.
    void MakeChannel(int n, int seed) {
        CNode& f = F(n);
        SetChildInt(&f, "ChOn", 1);
        SetChildText(&f, "FreqRx", std::to_string(140 + seed) + ".0125");
        SetChildText(&f, "FreqTx", std::to_string(150 + seed) + ".00625");
        SetChildString(&f, "Text", "CH" + std::to_string(seed));
        SetChildInt(&f, "CTonRx", seed % 51);
        SetChildInt(&f, "CTonTx", 2000 + (seed % 8) * 100 + 23);
        SetChildInt(&f, "ScrmCode", 10 + seed);
        for (int k = 1; k <= 10; ++k) SetChildInt(&f, "ScnLst" + std::to_string(k), ((seed >> (k % 4)) & 1));
        SetChildInt(&f, "Moni", seed % 8);
        SetChildInt(&f, "RPT", seed % 33);
        SetChildInt(&f, "LogInOfP", seed % 9);
    }

    // Every field of a channel as the record carries it.
    std::vector<uint8_t> Bytes(int n) {
        auto b = CT7ZRMchRecord::Read(F(n)).GetBytes();
        return {b.begin(), b.end()};
    }

    // The image the tree encodes to.
    std::vector<uint8_t> Encoded() {
        hub_->CollectImage();
        const CMemoryImage& image = hub_->Image();
        return {image.Data(), image.Data() + image.GetSize()};
    }

    // A random image as a transceiver might hold it: decoded, then encoded once, so that the codecs'
    // own normalisation is not mistaken for an editor's.
    void LoadRandomImage(unsigned seed) {
        std::mt19937 random(seed);
        CMemoryImage& image = hub_->Image();
        for (uint32_t a = 0; a < image.GetSize(); ++a) image.SetByte(a, static_cast<int>(random() & 0xFF));
        hub_->DistributeImage();
        hub_->CollectImage();
        hub_->DistributeImage();
    }

    // Encodes the tree, saves it through the clone-file manager, and loads the file into a fresh
    // document of the same edition, decoded there.
    std::unique_ptr<MchDoc> SaveAndReload() {
        hub_->CollectImage();
        CScratchFile file;
        std::string status;
        auto& io = dynamic_cast<CT7ZRCloneFileIoManager&>(*hub_->fileIo);
        io.SaveImage(status, file.Path(), kFileSaveRanges, hub_->Image());
        EXPECT_EQ(status, kCloneStatusOk);
        auto other = std::make_unique<MchDoc>(hub_->model->GetModel());
        auto& otherIo = dynamic_cast<CT7ZRCloneFileIoManager&>(*other->hub_->fileIo);
        otherIo.LoadImage(status, file.Path(), other->hub_->Image());
        EXPECT_EQ(status, kCloneStatusOk);
        other->hub_->DistributeImage();
        return other;
    }

private:
    std::unique_ptr<CT7ZRCloneManager> hub_;
};

} // namespace mch_test

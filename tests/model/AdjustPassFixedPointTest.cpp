// The normalisation pass as a whole: its output is a fixed point of it, and what it writes depends only
// on the image and the edition, never on what the tree held before.
#include "model/AdjustPass.h"
#include "model/CloneManager.h"
#include "model/DefaultImages.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kImageSize = 0x3000;

const char* EditionName(int edition) {
    return edition == kEditionPMR ? "PMR" : "LMR";
}

std::vector<uint8_t> Bytes(const CMemoryImage& image) {
    return std::vector<uint8_t>(image.Data(), image.Data() + image.GetSize());
}

// The addresses where two images differ, for a failure message.
std::string Differences(const std::vector<uint8_t>& actual, const std::vector<uint8_t>& expected) {
    std::ostringstream out;
    int count = 0;
    for (size_t a = 0; a < expected.size() && a < actual.size(); ++a) {
        if (actual[a] == expected[a]) continue;
        if (++count <= 20)
            out << std::hex << " 0x" << a << ": " << int(expected[a]) << " -> " << int(actual[a]) << ";";
    }
    if (count > 20) out << " ... (" << std::dec << count << " bytes)";
    return out.str();
}

// An image of random bytes shaped so that the pass has work in every section: bank sizes that fit
// into 256 channels most of the time, and a mix of switched-on and switched-off channels.
std::vector<uint8_t> RandomImage(uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<uint8_t> image(kImageSize);
    for (uint8_t& b : image) b = static_cast<uint8_t>(byte(rng));
    if (rng() % 4 != 0) {
        // Bank sizes summing to at most 256 (the last seeds sometimes fill all 256 channels).
        const int limit = rng() % 3 == 0 ? 16 : 48;
        int total = 0;
        for (int b = 0; b < 16; ++b) {
            int n = static_cast<int>(rng() % (limit + 1));
            if (b == 15 && rng() % 2 == 0) n = 256 - total;
            if (total + n > 256) n = 256 - total;
            total += n;
            image[0x0100 + 2 * b] = static_cast<uint8_t>(n >> 8);
            image[0x0101 + 2 * b] = static_cast<uint8_t>(n & 0xFF);
        }
    }
    for (int a = 0; a < 256; ++a)
        if (rng() % 3 == 0) image[0x0400 + 20 * a] = 0xFF;
    return image;
}

struct Doc {
    std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();

    explicit Doc(int edition) { hub->model->SetModel(edition, 1); }
    void Load(const std::vector<uint8_t>& bytes, int edition) {
        hub->Image().PutBlock(0, bytes.data(), static_cast<uint32_t>(bytes.size()));
        hub->model->SetModel(edition, 0);
    }
    std::vector<uint8_t> Adjusted() {
        EXPECT_EQ(hub->adjust->Adjust(), 1);
        return Bytes(hub->Image());
    }
};

class AdjustFixedPoint : public ::testing::TestWithParam<int> {};

TEST_P(AdjustFixedPoint, DefaultImageIsAFixedPointAfterOnePass) {
    const int edition = GetParam();
    Doc doc(edition);
    const std::vector<uint8_t> once = doc.Adjusted();
    const std::vector<uint8_t> twice = doc.Adjusted();
    EXPECT_EQ(twice, once) << Differences(twice, once);
}

// The factory image is already normalised but for the autodial summary byte: with no entry holding
// digits the pass points it at entry 1, where the factory image holds 0.
TEST_P(AdjustFixedPoint, DefaultImageChangesOnlyInTheAutodialSummary) {
    const int edition = GetParam();
    Doc doc(edition);
    std::vector<uint8_t> expected = Bytes(doc.hub->Image());
    ASSERT_EQ(expected[0x00EA], 0x00);
    expected[0x00EA] = 0x01;
    const std::vector<uint8_t> once = doc.Adjusted();
    EXPECT_EQ(once, expected) << Differences(once, expected);
}

TEST_P(AdjustFixedPoint, RandomImagesAreFixedPointsAfterOnePass) {
    const int edition = GetParam();
    Doc doc(edition);
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        doc.Load(RandomImage(seed * 2 + static_cast<uint32_t>(edition)), edition);
        const std::vector<uint8_t> once = doc.Adjusted();
        const std::vector<uint8_t> twice = doc.Adjusted();
        EXPECT_EQ(twice, once) << "seed " << seed << ":" << Differences(twice, once);
        if (HasFailure()) break;
    }
}

// After a clone read the tree still holds the previous document; the pass must not carry any of it
// into the received image.
TEST_P(AdjustFixedPoint, ResultDoesNotDependOnThePreviousTree) {
    const int edition = GetParam();
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const std::vector<uint8_t> received = RandomImage(1000 + seed);

        Doc fresh(edition);
        fresh.Load(received, edition);

        // Another document: another image decoded in the other edition, then edited.
        Doc used(1 - edition);
        used.Load(RandomImage(5000 + seed), 1 - edition);
        used.hub->DistributeImage();
        CNode& root = *used.hub->radioData->GetRoot();
        NodeAtPath(root, "CommonSet.KeyDisp.RotSel").SetInt(static_cast<int>(seed % 3));
        NodeAtPath(root, "Mch.BnkSet1").SetInt(static_cast<int>(seed * 7 % 257));
        used.Load(received, edition);

        const std::vector<uint8_t> expected = fresh.Adjusted();
        const std::vector<uint8_t> actual = used.Adjusted();
        EXPECT_EQ(actual, expected) << "seed " << seed << ":" << Differences(actual, expected);
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, AdjustFixedPoint, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return EditionName(info.param); });

} // namespace

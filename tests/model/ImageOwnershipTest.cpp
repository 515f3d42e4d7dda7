#include "model/CloneManager.h"
#include "model/ImageLayout.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kImageSize = 0x3000;

std::vector<uint8_t> OwnedMask() {
    std::vector<uint8_t> mask(kImageSize, 0);
    for (const OwnedBits& row : ImageOwnership())
        for (uint32_t i = 0; i < row.length && row.address + i < kImageSize; ++i) mask[row.address + i] |= row.mask;
    return mask;
}

struct Case {
    uint8_t fill;
    int edition;
};

class UniformImageCodec : public ::testing::TestWithParam<Case> {};

// Decode and encode of a uniform image may change only the bits some section claims.
TEST_P(UniformImageCodec, CodecsWriteOnlyOwnedBits) {
    const Case c = GetParam();
    auto hub = CreateT7ZRHub();
    CMemoryImage& image = hub->Image();
    for (uint32_t a = 0; a < kImageSize; ++a) image.SetByte(a, c.fill);
    hub->DistributeImage();
    hub->model->SetModel(c.edition, 0);
    hub->CollectImage();

    const std::vector<uint8_t> owned = OwnedMask();
    int reported = 0;
    for (uint32_t a = 0; a < kImageSize; ++a) {
        uint8_t changed = static_cast<uint8_t>(image.GetByte(a) ^ c.fill);
        uint8_t stray = changed & static_cast<uint8_t>(~owned[a]);
        if (stray && reported++ < 20) {
            char text[80];
            std::snprintf(text, sizeof text, "address 0x%04X: bits 0x%02X changed outside every section", a, stray);
            ADD_FAILURE() << text;
        }
    }
    EXPECT_EQ(reported, 0);
}

INSTANTIATE_TEST_SUITE_P(UniformImages, UniformImageCodec,
                         ::testing::Values(Case{0x00, kEditionLMR}, Case{0x00, kEditionPMR}, Case{0xFF, kEditionLMR},
                                           Case{0xFF, kEditionPMR}),
                         [](const auto& info) {
                             return std::string(info.param.fill ? "Ones" : "Zeros") +
                                    (info.param.edition ? "PMR" : "LMR");
                         });

// Rows of the table stay inside the image and name their section.
TEST(ImageOwnershipTable, RowsLieInsideTheImage) {
    for (const OwnedBits& row : ImageOwnership()) {
        EXPECT_NE(row.mask, 0) << row.section;
        EXPECT_GT(row.length, 0u) << row.section;
        EXPECT_LE(row.address + row.length, kImageSize) << row.section;
        EXPECT_TRUE(row.section && *row.section);
    }
}

} // namespace

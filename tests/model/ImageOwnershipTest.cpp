/*
 * Checks that the codecs keep to the bits the ownership table gives them. The main test fills a
 * whole image with one byte value, decodes it, picks an edition, encodes, and compares each
 * changed bit with a mask built from the table. Running it on both all zeros and all ones matters,
 * because a stray write of 0 does not show on zeros and a stray write of 1 does not show on ones.
 * A second test checks that the table rows themselves are well formed, since the mask relies on
 * them.
 */
#include "SectionTestSupport.h"

#include "model/CloneManager.h"
#include "model/ModelManager.h"
#include "model/SectionTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace section_test;

// Every bit that the encode driver or some section may write.
std::vector<uint8_t> OwnedMask() {
    // One byte per image address, with a 1 for each bit that may be written. The edition bit is
    // added separately because the encode driver writes it, outside the sections.
    std::vector<uint8_t> mask(kImageSize, 0);
    AddOwnedBits(mask, EditionOwnedBits());
    for (const SectionRow& row : SectionTable()) AddOwnedBits(mask, row.owned);
    return mask;
}

// The edition is set independently of the fill, so it may contradict the edition bit that the fill
// puts in the image.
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
    // Must follow the decode, which takes the edition from the image: an image of zeros would
    // otherwise turn a PMR case back into LMR. Notify stays 0, as it would overwrite the uniform
    // fill with the defaults.
    hub->model->SetModel(c.edition, 0);
    hub->CollectImage();

    const std::vector<uint8_t> owned = OwnedMask();
    int reported = 0;
    for (uint32_t a = 0; a < kImageSize; ++a) {
        uint8_t changed = static_cast<uint8_t>(image.GetByte(a) ^ c.fill);
        // Keeps only changed bits that nobody owns. With a fill of 0xFF and a result of 0xDF,
        // changed is 0x20; if the mask there is 0x30 stray is 0, and if it is 0x10 stray is 0x20.
        uint8_t stray = changed & static_cast<uint8_t>(~owned[a]);
        // The count rises for each bad address but stops producing messages after 20, so a badly
        // broken codec does not flood the output. The check after the loop still sees the full
        // number.
        if (stray && reported++ < 20) {
            char text[80];
            std::snprintf(text, sizeof text, "address 0x%04X: bits 0x%02X changed outside every section", a,
                          stray);
            ADD_FAILURE() << text;
        }
    }
    EXPECT_EQ(reported, 0);
}

INSTANTIATE_TEST_SUITE_P(UniformImages, UniformImageCodec,
                         ::testing::Values(Case{0x00, kEditionLMR}, Case{0x00, kEditionPMR},
                                           Case{0xFF, kEditionLMR}, Case{0xFF, kEditionPMR}),
                         [](const auto& info) {
                             return std::string(info.param.fill ? "Ones" : "Zeros") +
                                    (info.param.edition ? "PMR" : "LMR");
                         });

// Rows of the table stay inside the image and each section has a name.
TEST(ImageOwnershipTable, RowsLieInsideTheImage) {
    for (const SectionRow& section : SectionTable()) {
        EXPECT_TRUE(section.name && *section.name);
        EXPECT_FALSE(section.owned.empty()) << section.name;
        for (const OwnedBits& row : section.owned) {
            EXPECT_NE(row.mask, 0) << section.name;
            EXPECT_GT(row.length, 0u) << section.name;
            EXPECT_GT(row.records, 0u) << section.name;
            // Computes the address just past the last record, so being equal to the image size is
            // allowed. For example, address 0x100 with 3 records, stride 0x10 and length 2 ends at
            // 0x100 + 0x20 + 2 = 0x122. The formula needs at least one record.
            EXPECT_LE(row.address + (row.records - 1) * row.stride + row.length, kImageSize) << section.name;
        }
    }
}

} // namespace

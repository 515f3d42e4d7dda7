/*
 * Runs the full codec on the factory default images of both editions. SetModel with notify loads
 * an edition's defaults and decodes them into the tree, CollectImage encodes the tree back, and
 * the result must equal the default image byte for byte. Other tests spoil the edition bit on
 * purpose to show that encoding writes it and decoding reads it, and switch editions to see the
 * tree follow. The tests need hubs with the real managers, so each one creates its own.
 */
#include "model/CloneManager.h"
#include "model/DefaultImages.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Addresses where two images differ, for the failure message.
std::string Differences(const CMemoryImage& actual, const CMemoryImage& expected) {
    std::ostringstream out;
    int count = 0;
    for (uint32_t a = 0; a < expected.GetSize(); ++a) {
        if (actual.GetByte(a) == expected.GetByte(a)) continue;
        // Lists the first 20 differences in hexadecimal but keeps counting, so the summary after
        // the loop can give the total; that total is switched back to decimal.
        if (++count <= 20)
            out << std::hex << " " << a << ":" << actual.GetByte(a) << "!=" << expected.GetByte(a);
    }
    if (count > 20) out << " ... (" << std::dec << count << " bytes)";
    return out.str();
}

class ImageRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(ImageRoundTrip, DefaultImageSurvivesDecodeAndEncode) {
    const int edition = GetParam();
    auto hub = CreateT7ZRHub();
    // Notify is 1, so the image receives the defaults and the tree is decoded from them.
    // CollectImage then writes over that same image, which means a value the tree lost or altered
    // shows up as a difference.
    hub->model->SetModel(edition, 1);
    hub->CollectImage();
    // The cast to a reference throws if the hub holds another kind of defaults manager, so the
    // test cannot go on with a wrong source of expected bytes.
    const auto& defaults = dynamic_cast<const CT7ZRDefaultDataManager&>(*hub->defaults);
    const CMemoryImage& expected = defaults.GetDefaultImage(edition);
    // Has to be fatal: the comparison below reads as many bytes from the hub's image as the
    // expected image has, and would run past the end of a shorter one.
    ASSERT_EQ(hub->Image().GetSize(), expected.GetSize());
    EXPECT_TRUE(std::equal(expected.Data(), expected.Data() + expected.GetSize(), hub->Image().Data()))
        << Differences(hub->Image(), expected);
}

TEST_P(ImageRoundTrip, EncodeWritesTheEditionBitFirstAndDecodeReadsIt) {
    const int edition = GetParam();
    auto hub = CreateT7ZRHub();
    hub->model->SetModel(edition, 1);
    // Gives bit 4 the opposite of the edition: 0xEF has it clear for PMR and 0xFF has it set for
    // LMR. Both values have bits 5 and 0 set, so the mask 0x21 can later show that encoding left
    // those two alone.
    hub->Image().SetByte(0x00A1, edition == kEditionPMR ? 0xEF : 0xFF);
    hub->CollectImage();
    EXPECT_EQ(hub->Image().GetBit(0x00A1, 4), edition);
    // Bits 5 and 0 belong to no section; the others are key, display and expert settings.
    EXPECT_EQ(hub->Image().GetByte(0x00A1) & 0x21, 0x21);

    // Switches the model to the other edition, 1 - 0 = 1 or 1 - 1 = 0, without touching the image.
    // The decode then has to bring the right one back from the bit.
    hub->model->SetModel(1 - edition, 0);
    hub->DistributeImage();
    EXPECT_EQ(hub->model->GetModel(), edition);
}

INSTANTIATE_TEST_SUITE_P(Editions, ImageRoundTrip, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionPMR ? "PMR" : "LMR"; });

TEST(ImageRoundTripChange, ModelChangeShowsTheOtherEditionsDefaults) {
    auto hub = CreateT7ZRHub();
    hub->model->SetModel(kEditionLMR, 1);
    // The reference is kept across the model changes below, so the test also relies on decoding
    // into the existing tree instead of building a new root.
    CNode& root = *hub->radioData->GetRoot();
    EXPECT_EQ(NodeAtPath(root, "Mch.CH1.RxCNo1").GetInt(), 0);
    hub->model->SetModel(kEditionPMR, 1);
    // The PMR defaults hold 0x10 here, the edition bit with nothing else set. The channel value
    // differs between the editions, 0 against 1, which makes it a good witness that the tree was
    // decoded again.
    EXPECT_EQ(hub->Image().GetByte(0x00A1), 0x10);
    EXPECT_EQ(NodeAtPath(root, "Mch.CH1.RxCNo1").GetInt(), 1);
    hub->model->SetModel(5, 0); // clamped to PMR, image and tree untouched
    EXPECT_EQ(hub->model->GetModel(), kEditionPMR);
    EXPECT_EQ(NodeAtPath(root, "Mch.CH1.RxCNo1").GetInt(), 1);
}

} // namespace

/*
 * Checks how the radio's edition, LMR as 0 or PMR as 1, is held in a descriptor and served by the
 * model manager. A descriptor pairs a clamped value with a byte block: SetBlock copies a reply in,
 * and ParseBlock then derives the edition from it. Managers are initialized before their model is
 * used, since that step creates the descriptor.
 */
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

TEST(ModelInfo, AsCreated) {
    CT7ZRModelInfo info;
    EXPECT_EQ(info.GetValue(), kEditionLMR);
    EXPECT_EQ(info.GetMin(), 0);
    EXPECT_EQ(info.GetMax(), 1);
    EXPECT_EQ(info.GetCode(), 0x2336);
    EXPECT_EQ(info.GetSubCode(), 0x0100);
    ASSERT_EQ(info.GetBlockSize(), 38);
    for (int i = 0; i < 38; ++i)
        EXPECT_EQ(info.GetBlockBytes()[i], 0) << i;
    EXPECT_EQ(info.GetData(), info.GetBlockBytes());
    EXPECT_EQ(info.GetLength(), 32);
    EXPECT_EQ(info.DefaultBlockSize(), 38);
    EXPECT_EQ(info.GetText(), "LMR");
    info.SetValue(1);
    EXPECT_EQ(info.GetText(), "PMR");
}

TEST(ModelInfo, ParseBlockTakesTheEditionFromBit1OfByte34) {
    // 0x02 has bit 1 alone and gives PMR, 0xFD has all the others and gives LMR, so no other bit
    // decides.
    const struct {
        uint8_t byte34;
        int edition;
    } cases[] = {{0x02, kEditionPMR}, {0xFD, kEditionLMR}, {0xFF, kEditionPMR}, {0x00, kEditionLMR}};
    for (const auto &c : cases) {
        CT7ZRModelInfo info;
        std::array<uint8_t, 38> reply{};
        for (size_t i = 0; i < reply.size(); ++i)
            reply[i] = static_cast<uint8_t>(i + 1);
        reply[34] = c.byte34;
        EXPECT_EQ(info.SetBlock(reply.data(), -1), 38);
        EXPECT_EQ(info.ParseBlock(), c.edition) << int(c.byte34);
        EXPECT_EQ(info.GetValue(), c.edition);
        const uint8_t *six = info.GetInfo();
        // Byte i of the reply holds i + 1, so 33 shows that GetInfo starts at byte 32, which puts
        // byte 34 at index 2.
        EXPECT_EQ(six[0], 33);
        EXPECT_EQ(six[2], c.byte34);
        EXPECT_EQ(six[5], 38);
    }
}

TEST(ModelInfo, AShortBlockIsNotReadPastItsEnd) {
    CT7ZRModelInfo info;
    std::array<uint8_t, 20> reply{};
    info.SetBlock(reply.data(), 20);
    // PMR is set first because LMR is the default value; only a 1 that survives shows that
    // ParseBlock left the edition alone.
    info.SetValue(1);
    EXPECT_EQ(info.ParseBlock(), 1) << "nothing to read: the edition stays";
    EXPECT_EQ(info.GetLength(), 20);
}

TEST(ModelManager, CreateDescriptorStartsInLmrWithTheFlagClear) {
    CT7ZRModelManager model;
    // Set beforehand so that the 0 below can only come from Initialize.
    model.SetMakerReserved(1);
    EXPECT_EQ(model.Initialize(), 1);
    EXPECT_EQ(model.IsMakerReserved(), 0);
    EXPECT_EQ(model.GetModel(), kEditionLMR);
    ASSERT_NE(dynamic_cast<CT7ZRModelInfo *>(model.GetDescriptor()), nullptr);
    model.SetMakerReserved(1);
    EXPECT_EQ(model.IsMakerReserved(), 1);

    CModelManager generic;
    generic.Initialize();
    CBlockValue *descriptor = generic.GetDescriptor();
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->GetMax(), 255);
    EXPECT_EQ(descriptor->GetCode(), 0);
    EXPECT_EQ(descriptor->GetBlockSize(), 1);
    EXPECT_EQ(descriptor->GetLength(), 1);
    generic.SetModel(300, 0);
    EXPECT_EQ(generic.GetModel(), 255);
}

TEST(ModelManager, SetModelWithoutNotifyOnlyClamps) {
    CT7ZRModelManager model; // no hub: without notify none is needed
    model.Initialize();
    model.SetModel(5, 0);
    EXPECT_EQ(model.GetModel(), kEditionPMR);
    model.SetModel(-1, 0);
    EXPECT_EQ(model.GetModel(), kEditionLMR);
}

} // namespace

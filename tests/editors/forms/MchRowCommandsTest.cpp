/*
 * Runs the row commands of the channel sheet form (copy, paste, clear, delete, insert) on a
 * document built in memory, once per edition. A test lays out banks and used channels with Banks,
 * picks a bank with Show, calls a command with a zero-based row, then checks channel bytes, header
 * numbers and the recorded prompts. The form is handed the channel table on each call but answers
 * for the bank and row count by itself, so Show comes after the bank sizes are set. Several tests
 * check again after SaveAndReload, to prove the result in the saved image too.
 */
#include "MchFormSupport.h"
#include "editors/forms/MchSheetForm.h"
#include "tests/support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mch_test;

class MchRowCommands : public ::testing::TestWithParam<int> {
protected:
    MchRowCommands() : doc(GetParam()), form(GetParam()) {}

    // Banks 1-3 of sizes a, b, c (the rest empty); channel n in use with seed n where n is listed.
    void Banks(int a, int b, int c, const std::vector<int>& used) {
        // All 16 sizes are written, so a second call in one test leaves no size from the first.
        // Channels are dealt out in bank order: sizes 4 and 3 give channels 1-4 to bank 1 and 5-7
        // to bank 2. Channels switched on by an earlier call stay on.
        for (int k = 1; k <= 16; ++k)
            doc.SetHead("BnkSet" + std::to_string(k), k == 1 ? a : k == 2 ? b : k == 3 ? c : 0);
        // With the seed equal to the number, the text "CHn" still tells where a channel came from
        // after it has moved.
        for (int n : used) doc.MakeChannel(n, n);
    }
    void Show(int bank) {
        form.SetBank(bank);
        form.Rebuild(doc.Mch());
    }
    // The order PrioA, PrioB, Emr is the one the Renumbering vectors use.
    std::vector<int> Heads() { return {doc.Head("PrioA"), doc.Head("PrioB"), doc.Head("Emr")}; }
    void SetHeads(int a, int b, int e) {
        doc.SetHead("PrioA", a);
        doc.SetHead("PrioB", b);
        doc.SetHead("Emr", e);
    }
    std::string Name(MchDoc& d, int n) {
        std::string text;
        GetChildString(&d.F(n), "Text", text);
        return text;
    }

    MchDoc doc;
    CT7ZRMchSheetForm form;
    // A question no answer was queued for is cancelled.
    CScriptedPrompt prompt{CScriptedPrompt::Otherwise::kCancel};
};

TEST_P(MchRowCommands, CopyAndPasteMakeTheTargetEqualInEveryField) {
    Banks(16, 0, 0, {5, 9});
    Show(1);
    // Rows count from 0 and bank 1 starts at channel 1, so row 4 is channel 5 and row 8 is channel
    // 9.
    auto record = form.CopyRow(doc.Mch(), 4);
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(form.PasteRow(doc.Mch(), 8, record->GetBytes()));
    EXPECT_EQ(doc.Bytes(9), doc.Bytes(5));
    auto reloaded = doc.SaveAndReload();
    EXPECT_EQ(reloaded->Bytes(9), reloaded->Bytes(5));
    EXPECT_EQ(Name(*reloaded, 9), "CH5");
    EXPECT_EQ(reloaded->Get(9, "ScnLst3"), doc.Get(5, "ScnLst3"));
}

TEST_P(MchRowCommands, PastingAChannelNotInUseSwitchesTheTargetOff) {
    Banks(16, 0, 0, {9});
    Show(1);
    // An unused channel still gives a record, and ChOn travels with it.
    auto record = form.CopyRow(doc.Mch(), 4);
    ASSERT_TRUE(record.has_value());
    ASSERT_TRUE(form.PasteRow(doc.Mch(), 8, record->GetBytes()));
    EXPECT_EQ(doc.Get(9, "ChOn"), 0);
}

TEST_P(MchRowCommands, RowCommandsDoNothingOnTheAppendRowOrWithoutARow) {
    // With two channels in bank 1, rows 0 and 1 are channels, row 2 is the append row, row 3 lies
    // past the end and -1 stands for no row.
    Banks(2, 0, 0, {1, 2});
    Show(1);
    // Channel 3 is what row 2 would hit if the append row were taken for a channel, so its bytes
    // must not change.
    std::vector<uint8_t> before = doc.Bytes(3);
    // The record is valid, so the paste refusals below depend on the row alone.
    auto record = form.CopyRow(doc.Mch(), 0);
    ASSERT_TRUE(record.has_value());
    for (int row : {-1, 2, 3}) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(form.CopyRow(doc.Mch(), row).has_value());
        EXPECT_FALSE(form.PasteRow(doc.Mch(), row, record->GetBytes()));
        EXPECT_FALSE(form.ClearRow(doc.Mch(), row));
        EXPECT_FALSE(form.DeleteRow(doc.Mch(), row, prompt));
    }
    // ResetRow returns false here even for row 0, which is a channel row with a used channel.
    EXPECT_FALSE(form.ResetRow(doc.Mch(), 0));
    EXPECT_FALSE(form.ResetRow(doc.Mch(), 3));
    // A short block is no record.
    EXPECT_FALSE(form.PasteRow(doc.Mch(), 1, std::span(record->GetBytes()).first(355)));
    EXPECT_EQ(doc.Bytes(3), before);
    EXPECT_EQ(doc.Head("BnkSet1"), 2);
    // DeleteRow turns a bad row down before it asks anything.
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(doc.Get(2, "ChOn"), 1);
}

TEST_P(MchRowCommands, ClearMakesTheChannelTheTemplate) {
    Banks(16, 0, 0, {7});
    SetChildText(&doc.F(0), "FreqRx", "145.5"); // a template that differs from the factory one
    Show(1);
    ASSERT_TRUE(form.ClearRow(doc.Mch(), 6));
    // Channel 0 is the template, and clearing copies all of it, ChOn included.
    EXPECT_EQ(doc.Bytes(7), doc.Bytes(0));
    EXPECT_EQ(doc.Get(7, "ChOn"), 0);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(doc.Get(7, "ScnLst" + std::to_string(k)), k == 1) << k;
    std::vector<std::string> row = form.RowTexts(doc.Mch(), 6);
    EXPECT_EQ(row[0], "7");
    // Column 1 is left out because attribute letters are shown for unused channels as well.
    for (size_t c = 2; c < row.size(); ++c) EXPECT_EQ(row[c], "");
}

TEST_P(MchRowCommands, DeleteTheLastChannelOfBank1) {
    Banks(4, 3, 0, {1, 2, 3, 4, 5, 6, 7});
    // The node's address is kept to prove that a delete moves whole nodes: the deleted one must
    // turn up again as slot 256.
    CNode* deleted = &doc.F(4);
    Show(1);
    prompt.answers = {IDYES};
    // 99 is no possible box count here, so it would show that the callback never ran.
    size_t askedBeforeWork = 99;
    ASSERT_TRUE(form.DeleteRow(doc.Mch(), 3, prompt, [&] { askedBeforeWork = prompt.boxes.size(); }));
    EXPECT_EQ(askedBeforeWork, 1u); // the work starts after the question
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, "Delete CH ?");
    EXPECT_EQ(prompt.boxes[0].style, MB_ICONWARNING | MB_YESNO);
    // Three channels are left, plus the append row.
    EXPECT_EQ(form.GetRowCount(), 4);
    // Slot 256 holds the deleted channel's settings, reset to the template.
    EXPECT_EQ(&doc.F(256), deleted);
    EXPECT_EQ(doc.Bytes(256), doc.Bytes(0));

    auto reloaded = doc.SaveAndReload();
    EXPECT_EQ(reloaded->Head("BnkSet1"), 3);
    EXPECT_EQ(reloaded->Head("BnkSet2"), 3);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(Name(*reloaded, n), "CH" + std::to_string(n));
    // Channels 5-7 of bank 2 have moved up to 4-6 with their settings, while bank 2 keeps its size
    // of 3.
    for (int n = 4; n <= 6; ++n) {
        EXPECT_EQ(Name(*reloaded, n), "CH" + std::to_string(n + 1));
        // Seed 5, now on channel 4, had 145.0125 MHz; after the reload it reads 145012000 Hz.
        EXPECT_EQ(reloaded->Get(n, "FreqRx"), (141 + n) * 1000000 + 12000); // whole kHz in the image
        EXPECT_EQ(reloaded->Get(n, "ScnLst2"), doc.Get(n, "ScnLst2"));
    }
    EXPECT_EQ(reloaded->Get(7, "ChOn"), 0);
    EXPECT_EQ(reloaded->Get(256, "ChOn"), 0);
}

TEST_P(MchRowCommands, DeletingAChannelNotInUseAsksNothing) {
    Banks(4, 0, 0, {1, 3});
    Show(1);
    // Row 1 is channel 2, which is off, so it goes without a question and channel 3 moves up into
    // its place.
    ASSERT_TRUE(form.DeleteRow(doc.Mch(), 1, prompt));
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(Name(doc, 2), "CH3");
}

TEST_P(MchRowCommands, DeleteRefusals) {
    Banks(8, 0, 0, {1, 2, 3, 4, 5});
    Show(1);
    SetHeads(3, 5, 4);
    const std::vector<uint8_t> before = doc.Bytes(5);
    bool worked = false;
    auto working = [&] { worked = true; };
    // Rows 2 and 4 are channels 3 and 5, the two priority channels. They get a message with an OK
    // button only, not the delete question.
    for (int row : {2, 4}) {
        prompt.boxes.clear();
        EXPECT_FALSE(form.DeleteRow(doc.Mch(), row, prompt, working));
        ASSERT_EQ(prompt.boxes.size(), 1u);
        EXPECT_EQ(prompt.boxes[0].text, "Can not delete priority CH!");
        EXPECT_EQ(prompt.boxes[0].style, MB_ICONWARNING | MB_OK);
    }
    prompt.boxes.clear();
    // Channel 1 is used and has no priority, so the question does come up; answering No must leave
    // sizes, header numbers and channels as they were and must not start the work.
    prompt.answers = {IDNO};
    EXPECT_FALSE(form.DeleteRow(doc.Mch(), 0, prompt, working));
    EXPECT_EQ(prompt.boxes.size(), 1u);
    EXPECT_FALSE(worked);
    EXPECT_EQ(doc.Head("BnkSet1"), 8);
    EXPECT_EQ(Heads(), (std::vector<int>{3, 5, 4}));
    EXPECT_EQ(doc.Bytes(5), before);
    EXPECT_EQ(Name(doc, 1), "CH1");
}

struct Renumbering {
    std::vector<int> before; // PrioA, PrioB, Emr
    std::vector<int> afterDelete;
    std::vector<int> afterInsert;
};

// Channel 5 is deleted, or a channel inserted before it.
TEST_P(MchRowCommands, RenumberingOfPrioritiesAndEmergency) {
    // Deleting channel 5 lowers numbers above 5 by one; inserting there raises numbers from 5 up
    // by one. In the first row 6 becomes 5 or 7, 4 stays, and 0, which names no channel, stays 0.
    // No case has a priority on 5, since that delete would be refused.
    const Renumbering cases[] = {
        {{4, 6, 0}, {4, 5, 0}, {4, 7, 0}},
        {{1, 200, 5}, {1, 199, 5}, {1, 201, 6}}, // the emergency channel may go; it keeps its number
        {{6, 7, 256}, {5, 6, 255}, {7, 8, 256}}, // a number above 256 stays 256
        {{2, 3, 4}, {2, 3, 4}, {2, 3, 4}},
    };
    for (const Renumbering& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        // No channel is in use, so DeleteRow asks nothing and needs no queued answer.
        Banks(8, 0, 0, {});
        Show(1);
        SetHeads(c.before[0], c.before[1], c.before[2]);
        ASSERT_TRUE(form.DeleteRow(doc.Mch(), 4, prompt));
        EXPECT_EQ(Heads(), c.afterDelete);
        // The delete has already shifted the numbers, so the insert needs the start values again.
        SetHeads(c.before[0], c.before[1], c.before[2]);
        ASSERT_TRUE(form.InsertRow(doc.Mch(), 4, prompt));
        EXPECT_EQ(Heads(), c.afterInsert);
    }
}

TEST_P(MchRowCommands, InsertOnTheAppendRowOfBank3) {
    Banks(2, 2, 2, {1, 2, 3, 4, 5, 6});
    // Banks 4-6 hold one channel each, 7, 8 and 9, right behind bank 3.
    for (int k = 4; k <= 6; ++k) doc.SetHead("BnkSet" + std::to_string(k), 1);
    doc.MakeChannel(7, 7);
    doc.MakeChannel(8, 8);
    doc.MakeChannel(9, 9);
    Show(3);
    // Row 2 is the append row of bank 3. The new channel takes number 7 and belongs to bank 3; old
    // 7-9 become 8-10 and banks 4-6 keep their sizes.
    ASSERT_TRUE(form.InsertRow(doc.Mch(), 2, prompt));
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(form.GetRowCount(), 4);
    EXPECT_EQ(doc.Get(7, "ChOn"), 0);

    auto reloaded = doc.SaveAndReload();
    EXPECT_EQ(reloaded->Head("BnkSet3"), 3);
    for (int k = 4; k <= 6; ++k) EXPECT_EQ(reloaded->Head("BnkSet" + std::to_string(k)), 1);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(Name(*reloaded, n), "CH" + std::to_string(n));
    EXPECT_EQ(reloaded->Get(7, "ChOn"), 0);
    for (int n = 8; n <= 10; ++n) {
        EXPECT_EQ(Name(*reloaded, n), "CH" + std::to_string(n - 1));
        EXPECT_EQ(reloaded->Get(n, "CTonTx"), doc.Get(n, "CTonTx"));
        EXPECT_EQ(reloaded->Get(n, "ScnLst1"), doc.Get(n, "ScnLst1"));
    }
}

TEST_P(MchRowCommands, InsertBeforeAChannelShowsTheNewChannelOnThatRow) {
    Banks(3, 0, 0, {1, 2, 3});
    Show(1);
    SetHeads(2, 1, 0);
    ASSERT_TRUE(form.InsertRow(doc.Mch(), 1, prompt));
    // Priority A was on channel 2 and follows it to 3, so the new channel 2 has no letter.
    EXPECT_EQ(doc.Head("PrioA"), 3);
    std::vector<std::string> row = form.RowTexts(doc.Mch(), 1);
    EXPECT_EQ(row[0], "2");
    EXPECT_EQ(row[1], "");
    EXPECT_EQ(row[3], "");
    EXPECT_EQ(form.RowTexts(doc.Mch(), 2)[1], "A");
    EXPECT_EQ(form.RowTexts(doc.Mch(), 2)[8], "CH2");
}

TEST_P(MchRowCommands, InsertRefusesWhenTheBanksAreFull) {
    for (int total : {256, 257, 512}) {
        SCOPED_TRACE(total);
        // No bank gets more than 256: a total of 257 is split 200, 57, 0 and 512 is split 200,
        // 256, 56.
        Banks(200, total - 200 > 256 ? 256 : total - 200, total - 200 > 256 ? total - 456 : 0, {});
        // Bank 4 is empty, so its row 0 is the append row; the refusal must hold there too.
        for (int bank : {1, 2, 4}) {
            Show(bank);
            prompt.boxes.clear();
            EXPECT_FALSE(form.InsertRow(doc.Mch(), 0, prompt, [] { FAIL() << "no work after a refusal"; }));
            ASSERT_EQ(prompt.boxes.size(), 1u);
            EXPECT_EQ(prompt.boxes[0].text, "CH overflow\nYou do not insert more CH.");
            EXPECT_EQ(prompt.boxes[0].style, MB_ICONINFORMATION | MB_OK);
        }
        // A total above 256 is left as it is, not cut down by the refused insert.
        EXPECT_EQ(MchAssignedChannels(doc.Mch()), total);
    }
}

TEST_P(MchRowCommands, InsertIntoTheLastFreeChannel) {
    Banks(255, 0, 0, {255});
    Show(1);
    // Row 254 is channel 255. Its settings move into 256, the last slot, and the new empty channel
    // takes 255.
    ASSERT_TRUE(form.InsertRow(doc.Mch(), 254, prompt));
    EXPECT_EQ(doc.Head("BnkSet1"), 256);
    EXPECT_EQ(Name(doc, 256), "CH255");
    EXPECT_EQ(doc.Get(255, "ChOn"), 0);
    EXPECT_EQ(form.StatusText(doc.Mch(), 255), " - CH 256 (Left CH - 0)");
}

INSTANTIATE_TEST_SUITE_P(Editions, MchRowCommands, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionPMR ? "PMR" : "LMR"; });

} // namespace

/*
 * Drives the serial driver through its three kinds of exchange: identify, clone read and adjust
 * command. DriverRig opens the port, and Start sets the mode and sends a payload; a test then
 * hands received bytes to read, or moves the clock and calls task, and looks at the running state,
 * the error, the kept answer and the image. Frames from the radio begin FE FE EF EE and end with
 * FD, while those of the PC have the two address bytes the other way round. The mode must be set
 * before Send, since it decides which answers count.
 */
#include "LineRig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct DriverRig : CLineRig {
    DriverRig() {
        com.set_comOpen(true);
        comm.ClearEvents();
        // The port gives no echo of its own here; tests that need one pass it to read themselves.
        comm.echo = false;
        // Clone records are stored in this image, where the tests look for them.
        drv.set_myEep(&eep);
    }
    // Starts an exchange: identify (1), clone read (2) or adjust command (5, with or without answer).
    void Start(int16_t mode, const std::string& payloadHex, bool answer = true, int16_t retries = 0) {
        drv.set_workMode(mode);
        if (mode == clsCmcKdt3Drv::kModeAdjust) drv.set_waitAnswer(answer);
        drv.set_retryCount(retries);
        // A failed ASSERT leaves only Start, not the test that called it.
        ASSERT_EQ(drv.Send(Bytes(payloadHex)), 0);
    }
    static ByteString Cat(std::initializer_list<ByteString> parts) {
        ByteString out;
        for (const ByteString& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }

    // Refers to the driver that com owns; the base class is built first, so com exists by now.
    clsCmcKdt3Drv& drv = com.kdt3D();
    clsCmcEeprom eep;
};

const std::string kAdjust05 = "E82336010005"
                              "3830"; // sub-command 5, value 80h

} // namespace

TEST(AdjustDriver, TheEchoIsDroppedAndTheAnswerInTheSameDeliveryAccepted) {
    DriverRig r;
    r.Start(clsCmcKdt3Drv::kModeIdentify, "E023360000");
    ASSERT_EQ(r.comm.Outputs().size(), 1u);
    EXPECT_EQ(r.comm.Outputs()[0].second, "FEFEEEEFE023360000FD");
    EXPECT_TRUE(r.drv.Running());
    EXPECT_EQ(r.drv.rxState(), 2);
    // The echo equals the frame sent and has the PC's address order, so it must not be taken for
    // the answer behind it in the same bytes.
    r.drv.read(DriverRig::Cat({Bytes("FEFEEEEFE023360000FD"), FromRadio("E12336010001020304")}));
    EXPECT_FALSE(r.drv.Running());
    EXPECT_EQ(r.drv.nowError(), 0);
    // The kept identify answer starts at the address bytes: preamble and end byte are gone.
    EXPECT_EQ(BytesToHexText(r.drv.ansInfo()), "EFEEE12336010001020304");
}

TEST(AdjustDriver, AFrameInPiecesAndExtraPreambleIsAssembled) {
    DriverRig r;
    r.Start(clsCmcKdt3Drv::kModeAdjust, kAdjust05);
    const ByteString answer = FromRadio("E82336010005"
                                        "3746");
    // Three preamble bytes, then the answer from its third byte on: the extra FE must not shift
    // the frame. Without FD the exchange stays open.
    r.drv.read(Bytes("FEFEFE"));
    r.drv.read(ByteString(answer.begin() + 2, answer.begin() + 6));
    EXPECT_TRUE(r.drv.Running());
    r.drv.read(ByteString(answer.begin() + 6, answer.end()));
    EXPECT_FALSE(r.drv.Running());
    // Address bytes and E8 are cut off here, so the text starts with the model code.
    EXPECT_EQ(BytesToHexText(r.drv.varLastE8Answer()), "23360100053746");
}

TEST(AdjustDriver, RecordsOfOneDeliveryAreStoredInOrderAndBytesAfterTheEndDropped) {
    DriverRig r;
    r.Start(clsCmcKdt3Drv::kModeCloneRead, "E223360100");
    ByteString all;
    for (int a = 0; a < 0x3000; a += 16) {
        // Each record is filled with the low byte of its number, so a misplaced one shows: address
        // 0010h holds 01h, and the last, 2FF0h, holds FFh.
        const ByteString rec = RecordFrame(a, ByteString(16, static_cast<uint8_t>(a >> 4)));
        all.insert(all.end(), rec.begin(), rec.end());
    }
    const ByteString end = FromRadio("E5" + BytesToHexText(TextToBytes("Vorn Inc.")));
    all.insert(all.end(), end.begin(), end.end());
    const ByteString late = RecordFrame(0, ByteString(16, 0x77));
    all.insert(all.end(), late.begin(), late.end());
    r.drv.read(all);
    EXPECT_EQ(r.drv.nowError(), 0);
    EXPECT_FALSE(r.drv.Running());
    // Would be 77h if the record behind the end frame were still stored.
    EXPECT_EQ(r.eep.ReadByte(0x0000), 0x00);
    EXPECT_EQ(r.eep.ReadByte(0x0010), 0x01);
    EXPECT_EQ(r.eep.ReadByte(0x2FFF), 0xFF);
    EXPECT_EQ(r.drv.lastEeAdr(), 0x2FFF);
}

TEST(AdjustDriver, AReadThatMissesAnyImageByteFailsAtItsEnd) {
    DriverRig r;
    r.Start(clsCmcKdt3Drv::kModeCloneRead, "E223360100");
    // 768 records of 16 bytes make up the image; one is left out. The gap is noticed only when the
    // end record arrives, so the exchange is still running before it.
    for (int a = 0; a < 0x3000; a += 16)
        if (a != 0x1230) r.drv.read(RecordFrame(a, ByteString(16, 0x11)));
    EXPECT_TRUE(r.drv.Running());
    r.drv.read(FromRadio("E5566F726E20496E632E"));
    EXPECT_FALSE(r.drv.Running());
    EXPECT_EQ(r.drv.nowError(), clsCmcKdt3Drv::kErrIllegalData);
    EXPECT_EQ(r.drv.lastError(), clsCmcKdt3Drv::kErrIllegalData);
}

TEST(AdjustDriver, BadFramesOfTheExpectedCommandEndTheExchangeWithError3) {
    // The record whose count differs passes the sum check and fails on its length alone: 80h + 10h
    // + 15 x 01h = 9Fh, and 9Fh + 61h = 100h, which ends in 00.
    struct Case {
        const char* what;
        int16_t mode;
        ByteString frame;
    } cases[] = {
        {"identify answer of 6 bytes", clsCmcKdt3Drv::kModeIdentify, FromRadio("E1233601")},
        {"model code with a digit above 9", clsCmcKdt3Drv::kModeIdentify, FromRadio("E1233A0100")},
        {"record with a wrong checksum", clsCmcKdt3Drv::kModeCloneRead,
         RecordFrame(0x80, ByteString(16, 1), 1)},
        {"record of even length", clsCmcKdt3Drv::kModeCloneRead,
         FromRadio("E4" + BytesToHexText(TextToBytes("0080010102")) + "30")},
        {"record whose count differs", clsCmcKdt3Drv::kModeCloneRead, // count 10h with 15 bytes, sum right
         FromRadio("E4" + BytesToHexText(TextToBytes("008010010101010101010101010101010101"
                                                     "61")))},
        {"record with a non-hex character", clsCmcKdt3Drv::kModeCloneRead,
         [] {
             ByteString f = RecordFrame(0x80, ByteString(16, 1));
             // Second hex digit of the first data byte: five bytes of frame head, four address and
             // two count characters and one digit come before it.
             f[12] = 'G';
             return f;
         }()},
        {"end record one character short", clsCmcKdt3Drv::kModeCloneRead, FromRadio("E5566F726E20496E63")},
        {"adjust answer for another sub-command", clsCmcKdt3Drv::kModeAdjust,
         FromRadio("E82336010006"
                   "3030")},
        {"adjust answer without its value", clsCmcKdt3Drv::kModeAdjust, FromRadio("E823360100")},
    };
    for (const Case& c : cases) {
        DriverRig r;
        // The mode, not the payload, settles which answer is due, so the clone read cases can send
        // the identify bytes as well.
        r.Start(c.mode, c.mode == clsCmcKdt3Drv::kModeAdjust ? kAdjust05 : "E023360000");
        r.drv.read(c.frame);
        EXPECT_FALSE(r.drv.Running()) << c.what;
        EXPECT_EQ(r.drv.nowError(), clsCmcKdt3Drv::kErrIllegalData) << c.what;
    }
}

TEST(AdjustDriver, ARecordOutsideTheImageGivesError4AndWritesNothing) {
    DriverRig r;
    r.Start(clsCmcKdt3Drv::kModeCloneRead, "E223360100");
    // 2FF8h + 16 = 3008h passes the image's end at 3000h. The first eight bytes would fit, yet
    // none is stored.
    r.drv.read(RecordFrame(0x2FF8, ByteString(16, 0x55)));
    EXPECT_EQ(r.drv.nowError(), clsCmcKdt3Drv::kErrDataOverflow);
    EXPECT_FALSE(r.drv.Running());
    EXPECT_EQ(r.eep.ReadByte(0x2FF8), 0);
}

TEST(AdjustDriver, FramesForAnotherExchangeOrDirectionAreIgnored) {
    DriverRig r;
    r.Start(clsCmcKdt3Drv::kModeAdjust, kAdjust05);
    r.drv.read(RecordFrame(0x80, ByteString(16, 1))); // a record while an adjust answer is due
    r.drv.read(Bytes("FEFEEEEFE82336010005"
                     "3830FD")); // the PC's own frame
    r.drv.read(Bytes("FEFEEFEFE82336010005"
                     "3830FD"));             // wrong source
    r.drv.read(FromRadio("E1233601000102")); // an identify answer
    // Ignoring means more than no error: the exchange goes on waiting and the foreign record does
    // not reach the image.
    EXPECT_TRUE(r.drv.Running());
    EXPECT_EQ(r.eep.ReadByte(0x80), 0);
    EXPECT_EQ(r.drv.nowError(), 0);
}

TEST(AdjustDriver, NoiseBeforeAFrameIsDroppedAndTheFrameKept) {
    // The tail of a frame cut off when the port opened, then records: each delivery starts inside a
    // frame, and none of the frames after the first end byte is lost.
    DriverRig r;
    r.Start(clsCmcKdt3Drv::kModeCloneRead, "E223360100");
    ByteString all = Bytes("30303541FD");
    for (int a = 0; a < 0x3000; a += 16) {
        const ByteString rec = RecordFrame(a, ByteString(16, static_cast<uint8_t>(a >> 4)));
        all.insert(all.end(), rec.begin(), rec.end());
    }
    const ByteString end = FromRadio("E5566F726E20496E632E");
    all.insert(all.end(), end.begin(), end.end());
    // A record frame has 46 bytes, which does not divide 190, so deliveries end in the middle of
    // frames and the rest must be kept for the next one.
    for (size_t at = 0; at < all.size(); at += 190) // as the passes take them at 38400
        r.drv.read(ByteString(all.begin() + at, all.begin() + std::min(all.size(), at + 190)));
    EXPECT_FALSE(r.drv.Running());
    EXPECT_EQ(r.drv.nowError(), 0);
    EXPECT_EQ(r.eep.ReadByte(0x0000), 0x00);
    EXPECT_EQ(r.eep.ReadByte(0x2FF0), 0xFF);

    DriverRig noise;
    noise.Start(clsCmcKdt3Drv::kModeAdjust, kAdjust05);
    noise.drv.read(Bytes("0102FD")); // without a frame to follow: nothing
    EXPECT_TRUE(noise.drv.Running());
    noise.drv.read(DriverRig::Cat({Bytes("0102FD"), FromRadio("E82336010005"
                                                              "3030")}));
    EXPECT_FALSE(noise.drv.Running());
    EXPECT_EQ(BytesToHexText(noise.drv.varLastE8Answer()), "23360100053030");
}

TEST(AdjustDriver, AFrameKeepsOnlyItsLast256Bytes) {
    DriverRig r;
    r.Start(clsCmcKdt3Drv::kModeAdjust, kAdjust05);
    // After the single FE come 44 + 256 = 300 bytes. The last 256 begin exactly at the head, so
    // the frame is still recognised as the due answer.
    ByteString frame{0xFE};
    frame.insert(frame.end(), 44, 0x41); // cut away
    const ByteString head = Bytes("EFEEE8233601000"
                                  "5");
    frame.insert(frame.end(), head.begin(), head.end());
    frame.insert(frame.end(), 256 - head.size(), 0x30);
    frame.push_back(0xFD);
    r.drv.read(frame);
    EXPECT_FALSE(r.drv.Running());
    // 256 less the two address bytes and E8.
    EXPECT_EQ(r.drv.varLastE8Answer().size(), 253u);
}

TEST(AdjustDriver, SendIsRefusedWhileBusyOrWithThePortClosed) {
    DriverRig r;
    r.Start(clsCmcKdt3Drv::kModeAdjust, kAdjust05);
    EXPECT_EQ(r.drv.Send(Bytes(kAdjust05)), 1);
    EXPECT_EQ(r.comm.Outputs().size(), 1u);
    // Frees the driver from the open exchange; otherwise the next refusal would not show that the
    // closed port is the cause.
    r.drv.Reset();
    r.comm.open = false;
    EXPECT_EQ(r.drv.Send(Bytes(kAdjust05)), 1);
    EXPECT_EQ(r.comm.Outputs().size(), 1u);
    r.comm.open = true;
    // Of 1024 bytes 256 are free, one too few; with 257 the same call goes through. It needs no
    // new Reset, so a refusal leaves the driver idle.
    r.comm.outPending = 1024 - 256; // less than 257 free
    EXPECT_EQ(r.drv.Send(Bytes(kAdjust05)), 1);
    r.comm.outPending = 1024 - 257;
    EXPECT_EQ(r.drv.Send(Bytes(kAdjust05)), 0);
}

TEST(AdjustDriver, ACommandWithoutAnswerLeavesTheDriverIdle) {
    DriverRig r;
    r.Start(clsCmcKdt3Drv::kModeAdjust, kAdjust05, false, 2);
    // With no answer to wait for, the exchange is over when Send returns, and the two retries stay
    // unused.
    EXPECT_FALSE(r.drv.Running());
    EXPECT_TRUE(r.drv.idle());
    EXPECT_EQ(r.drv.rxState(), 0);
}

TEST(AdjustDriver, RetriesThenNoAnswer) {
    for (int16_t retries : {int16_t{0}, int16_t{2}}) {
        DriverRig r;
        r.Start(clsCmcKdt3Drv::kModeAdjust, kAdjust05, true, retries);
        // Each round checks both sides of the 1200 ms limit: nothing happens at 1199, and one more
        // either repeats the frame and starts a new wait or, after the last retry, gives up. Two
        // retries make three equal frames.
        for (int sent = 1; sent <= retries + 1; ++sent) {
            r.ticks.Advance(1199);
            r.drv.task();
            EXPECT_TRUE(r.drv.Running());
            r.ticks.Advance(1);
            r.drv.task();
        }
        EXPECT_FALSE(r.drv.Running()) << retries;
        EXPECT_EQ(r.drv.lastError(), clsCmcKdt3Drv::kErrNoAnswer);
        EXPECT_EQ(r.comm.Outputs().size(), static_cast<size_t>(retries + 1));
        for (const auto& out : r.comm.Outputs()) EXPECT_EQ(out.second, "FEFEEEEF" + kAdjust05 + "FD");
    }
}

TEST(AdjustDriver, EveryRecordRestartsTheAnswerWait) {
    DriverRig r;
    r.Start(clsCmcKdt3Drv::kModeCloneRead, "E223360100");
    for (int a = 0; a < 0x50; a += 16) {
        // Five records 1100 ms apart take 5500 ms in all, far beyond a single wait, so the
        // exchange lives only because each record starts the 1200 ms anew.
        r.ticks.Advance(1100);
        r.drv.task();
        r.drv.read(RecordFrame(a, ByteString(16, 0)));
    }
    r.ticks.Advance(1199);
    r.drv.task();
    EXPECT_TRUE(r.drv.Running());
    r.ticks.Advance(1);
    r.drv.task();
    EXPECT_EQ(r.drv.nowError(), clsCmcKdt3Drv::kErrNoAnswer);
}

TEST(AdjustDriver, AfterThePreambleBurstNothingIsSentUntilReset) {
    DriverRig r;
    r.drv.SendFE(3);
    EXPECT_EQ(r.comm.Outputs().back().second, "FEFEFE");
    r.drv.set_workMode(clsCmcKdt3Drv::kModeAdjust);
    // The preamble bytes alone block the driver: Send refuses although no answer is due, and only
    // Reset lifts that.
    EXPECT_EQ(r.drv.Send(Bytes(kAdjust05)), 1);
    r.drv.Reset();
    EXPECT_EQ(r.drv.Send(Bytes(kAdjust05)), 0);
}

TEST(AdjustDriver, AnIdentifyStartsWithoutAnAnswer) {
    DriverRig r;
    r.Start(clsCmcKdt3Drv::kModeIdentify, "E023360000");
    r.drv.read(FromRadio("E12336010001"));
    ASSERT_FALSE(r.drv.ansInfo().empty());
    // Choosing the mode already drops the old answer, before anything is sent, so an earlier
    // radio's data cannot pass for a new reply.
    r.drv.set_workMode(clsCmcKdt3Drv::kModeIdentify);
    EXPECT_TRUE(r.drv.ansInfo().empty());
}

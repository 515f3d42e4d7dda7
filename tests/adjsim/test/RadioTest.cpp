// The transceiver's answers, frame by frame, without the line.
#include "PcSide.h"
#include "tests/adjsim/AdjustRadio.h"

#include <gtest/gtest.h>

namespace {
// The state that outlives a single frame. Hear builds a new AdjSimRadio for each frame, so the
// rate, the counts and the values sent carry over only because they are held here.
struct Radio {
    AdjSimConfig config;
    AdjSimCounts counts;
    AdjSimSent sent;
    int rate = 9600;

    Radio() { config.image = AdjSimDefaultImage(); }
    AdjSimAnswer Hear(const Bytes& body, int lineRate = 9600) {
        return AdjSimRadio{config, counts, sent, rate}.Hear(body, lineRate);
    }
    // The frames of an answer, each without FE and FD.
    static std::vector<Bytes> Bodies(const AdjSimAnswer& a) {
        // Skips however many FE bytes lead the frame, so extra preamble does not disturb the
        // comparison, and drops the FD after checking it.
        std::vector<Bytes> out;
        for (const AdjSimSegment& s : a.segments) {
            size_t i = 0;
            while (i < s.bytes.size() && s.bytes[i] == 0xFE) ++i;
            EXPECT_EQ(s.bytes.back(), 0xFD);
            out.emplace_back(s.bytes.begin() + static_cast<std::ptrdiff_t>(i), s.bytes.end() - 1);
        }
        return out;
    }
};

Bytes Record(const Bytes& body) {
    // Decodes the hex text of an E4 body into address, count, data and checksum.
    Bytes out;
    // Index 3 skips EF EE E4. A body of 43 bytes gives (43 - 3) / 2 = 20 decoded bytes: two of
    // address, one of count, 16 of data and one of checksum.
    for (size_t i = 3; i + 1 < body.size(); i += 2)
        out.push_back(static_cast<uint8_t>(AdjSimHexPair(body[i], body[i + 1])));
    return out;
}
} // namespace

TEST(AdjSimRadio, IdentifyAnswersTheModelSubCodeAndInformation) {
    Radio r;
    r.config.info = {0x10, 0x20, 0x30};
    AdjSimAnswer a = r.Hear(kIdentify);
    EXPECT_TRUE(a.heard && a.understood);
    ASSERT_EQ(a.segments.size(), 1u);
    EXPECT_EQ(a.segments[0].bytes, Frame({0xEF, 0xEE, 0xE1, 0x23, 0x36, 0x01, 0x00, 0x10, 0x20, 0x30}));

    // A length of 6 cuts the body after 01, so the low sub-code byte and the information are gone.
    // The preamble grows from two FE to 2 + 3 = 5.
    r.config.faults.identifyLength = 6;
    r.config.faults.extraPreamble = 3;
    EXPECT_EQ(r.Hear(kIdentify).segments[0].bytes, Frame({0xEF, 0xEE, 0xE1, 0x23, 0x36, 0x01}, 5));
}

TEST(AdjSimRadio, CloneReadServesTheWholeImageThenTheEndRecordAndReturnsTo9600) {
    Radio r;
    r.rate = 38400;
    // The last byte of the image: 768 records of 16 bytes cover 0x0000 to 0x2FFF. Finding it again
    // below shows that the last record is filled from the image to its end.
    r.config.image[0x2FFF] = 0xAB;
    AdjSimAnswer a = r.Hear(kCloneRead, 38400);
    const std::vector<Bytes> frames = Radio::Bodies(a);
    // 768 data records and the end record.
    ASSERT_EQ(frames.size(), 769u);
    for (size_t k = 0; k < 768; ++k) {
        ASSERT_EQ(frames[k].size(), 3u + 40u);
        const Bytes rec = Record(frames[k]);
        EXPECT_EQ(rec[0] << 8 | rec[1], static_cast<int>(k * 16));
        EXPECT_EQ(rec[2], 16);
        // The checksum is part of the sum, so a right record adds up to a multiple of 256.
        unsigned sum = 0;
        for (uint8_t b : rec) sum += b;
        EXPECT_EQ(sum & 0xFF, 0u) << "record " << k + 1;
        EXPECT_TRUE(std::equal(rec.begin() + 3, rec.end() - 1,
                               r.config.image.begin() + static_cast<std::ptrdiff_t>(k * 16)));
    }
    // Three bytes of address and count come first, so data byte 15 is at index 18.
    EXPECT_EQ(Record(frames[767])[18], 0xAB);
    EXPECT_EQ(frames[768], Cat({{0xEF, 0xEE, 0xE5}, Chars("Vorn Inc.")}));
    // The change of rate travels with the last segment, so that it takes effect after the end
    // record and not before it.
    EXPECT_EQ(a.segments.back().rateAfter, 9600);
    EXPECT_EQ(r.counts.reads, 1);
    EXPECT_EQ(r.counts.recordsSent, 768);
}

// The faults number the records from 1 while the frames are indexed from 0, so fault position 3 is
// index 2, whose address is normally 2 x 16 = 0x20.
TEST(AdjSimRadio, RecordFaults) {
    struct Case {
        const char* name;
        void (*set)(AdjSimFaults&);
        size_t records;
        int at;        // index of the record looked at
        int address;   // its address
        size_t length; // its decoded length
        bool sumsToZero;
    };
    // The bad count record still says 16 but carries one data byte less, and its checksum fits
    // what it carries, so only the length gives it away. The out of range record starts at 0x2FF8,
    // and 16 bytes from there run to 0x3007, past the image's last address 0x2FFF. With the third
    // record missing, index 2 holds the fourth, at 0x30.
    const Case cases[] = {
        {"bad checksum", [](AdjSimFaults& f) { f.badChecksumAt = 3; }, 768, 2, 0x20, 20, false},
        {"bad count", [](AdjSimFaults& f) { f.badCountAt = 3; }, 768, 2, 0x20, 19, true},
        {"out of range", [](AdjSimFaults& f) { f.outOfRangeAt = 3; }, 768, 2, 0x2FF8, 20, true},
        {"missing", [](AdjSimFaults& f) { f.missingAt = 3; }, 767, 2, 0x30, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Radio r;
        c.set(r.config.faults);
        const std::vector<Bytes> frames = Radio::Bodies(r.Hear(kCloneRead));
        // The end record follows in each case, hence one frame more than there are records.
        ASSERT_EQ(frames.size(), c.records + 1);
        const Bytes rec = Record(frames[static_cast<size_t>(c.at)]);
        EXPECT_EQ(rec[0] << 8 | rec[1], c.address);
        EXPECT_EQ(rec.size(), c.length);
        EXPECT_EQ(rec[2], 16);
        unsigned sum = 0;
        for (uint8_t b : rec) sum += b;
        EXPECT_EQ((sum & 0xFF) == 0, c.sumsToZero);
        EXPECT_EQ(Record(frames[1])[1], 0x10); // its neighbours are untouched
    }
}

// gapAt counts from 1 as well: the fifth record is segment 4, and the one before it keeps a pause
// of 0.
TEST(AdjSimRadio, GapAndEndTextFaults) {
    Radio r;
    r.config.faults.gapAt = 5;
    r.config.faults.gapMs = 1300;
    r.config.faults.endText = "Vorn Inc";
    AdjSimAnswer a = r.Hear(kCloneRead);
    EXPECT_EQ(a.segments[4].pauseMs, 1300);
    EXPECT_EQ(a.segments[3].pauseMs, 0);
    EXPECT_EQ(Radio::Bodies(a).back(), Cat({{0xEF, 0xEE, 0xE5}, Chars("Vorn Inc")}));
}

TEST(AdjSimRadio, SpeedChangeFollowsTheRateCodeWithoutAnswer) {
    const std::pair<const char*, int> codes[] = {
        {"09", 38400}, {"13", 19200}, {"0C", 28800}, {"1A", 14400}, {"27", 9600}};
    for (const auto& [code, rate] : codes) {
        Radio r;
        // Starts from 4800, a rate none of the codes stands for, so that the code for 9600 also
        // has to change something.
        r.rate = 4800;
        AdjSimAnswer a = r.Hear(Adjust(1, code), 4800);
        EXPECT_TRUE(a.understood) << code;
        EXPECT_TRUE(a.segments.empty()) << code;
        EXPECT_EQ(r.rate, rate) << code;
    }
    Radio r;
    // A code outside the table is not understood and leaves both the rate and the count as they
    // were.
    EXPECT_FALSE(r.Hear(Adjust(1, "08")).understood);
    EXPECT_FALSE(r.Hear(Adjust(1, "0c")).understood); // lower case is not the transceiver's text
    EXPECT_EQ(r.rate, 9600);
    EXPECT_EQ(r.counts.speedChanges, 0);
}

TEST(AdjSimRadio, AdjustValuesAreKeptAndReadoutsAnswerFromThem) {
    Radio r;
    // The peak follows the adjust value sent last. That is -2 from sub-command 13, not the 10 from
    // sub-command 12, which would give 200 - 10 x 2 = 180.
    r.config.readouts[4] = AdjSimPeak(12, 200, 10);
    r.config.readouts[5] = AdjSimConstant(300); // clamped
    EXPECT_TRUE(r.Hear(Adjust(12, "0A")).segments.empty());
    // One byte serves both readings: FE is 254 unsigned and -2 signed.
    EXPECT_TRUE(r.Hear(Adjust(13, "FE")).segments.empty());
    EXPECT_EQ(r.sent.Byte(12), 0x0A);
    EXPECT_EQ(r.sent.Signed(13), -2);
    EXPECT_EQ(r.sent.LastSubCommand(), 13);

    // The number of the readout goes out as hex text, so "11" asks for number 17. The constant 300
    // comes back as FF because an answer has room for one byte, and 189 comes back as BD.
    const std::pair<Bytes, Bytes> cases[] = {
        {Adjust(3, "04"), Chars("3C")},                                 // 200 - 10 x |-2 - 12| = 60
        {Adjust(3, "05"), Chars("FF")}, {Adjust(3, "00"), Chars("BD")}, // VIN default 189
        {Adjust(3, "11"), Chars("80")},                                 // D/A channel 17: 0x50 + 6 x 8
        {Adjust(3, "FF"), Chars("00")},
    };
    for (const auto& [request, value] : cases) {
        const std::vector<Bytes> frames = Radio::Bodies(r.Hear(request));
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0], Cat({{0xEF, 0xEE, 0xE8, 0x23, 0x36, 0x01, 0x00, 0x03}, value}));
    }
    // Readout requests and speed changes are not values the readouts follow.
    EXPECT_EQ(r.sent.LastSubCommand(), 13);
    EXPECT_EQ(r.counts.readouts, 5);
    // The five readout requests use the same command as the adjust values but are counted apart
    // from them.
    EXPECT_EQ(r.counts.adjustValues, 2);
}

TEST(AdjSimRadio, WrongAnswers) {
    // Readout 4 has no setting here and gives 100, which is 64 in hex. Each kind spoils one thing
    // about that answer: the sub-command, the low sub-code byte, the digits, or the number of
    // characters.
    const std::pair<AdjSimWrongAnswer, Bytes> cases[] = {
        {AdjSimWrongAnswer::SubCommand, Cat({{0xEF, 0xEE, 0xE8, 0x23, 0x36, 0x01, 0x00, 0x04}, Chars("64")})},
        {AdjSimWrongAnswer::SubCode, Cat({{0xEF, 0xEE, 0xE8, 0x23, 0x36, 0x01, 0x01, 0x03}, Chars("64")})},
        {AdjSimWrongAnswer::NotHex, Cat({{0xEF, 0xEE, 0xE8, 0x23, 0x36, 0x01, 0x00, 0x03}, Chars("G0")})},
        {AdjSimWrongAnswer::Long, Cat({{0xEF, 0xEE, 0xE8, 0x23, 0x36, 0x01, 0x00, 0x03}, Chars("640")})},
        {AdjSimWrongAnswer::Short, Cat({{0xEF, 0xEE, 0xE8, 0x23, 0x36, 0x01, 0x00, 0x03}, Chars("6")})},
    };
    for (const auto& [kind, answer] : cases) {
        // A new Radio for each case, since the one wrong answer allowed is used up by the first
        // request.
        Radio r;
        r.config.faults.wrongAnswer = kind;
        r.config.faults.wrongAnswers = 1;
        EXPECT_EQ(Radio::Bodies(r.Hear(Adjust(3, "04")))[0], answer);
        // Only the first answer goes wrong.
        EXPECT_EQ(Radio::Bodies(r.Hear(Adjust(3, "04")))[0],
                  Cat({{0xEF, 0xEE, 0xE8, 0x23, 0x36, 0x01, 0x00, 0x03}, Chars("64")}));
    }
}

// With two silent answers set for E8, the identify is answered and uses none of them. The two
// readouts around the adjust value use both, so the third readout is answered.
TEST(AdjSimRadio, SilenceCountsTheRequestsOfItsCommand) {
    Radio r;
    r.config.faults.silentAnswers = 2;
    r.config.faults.silentCommand = 0xE8;
    EXPECT_TRUE(r.Hear(kIdentify).segments.size() == 1);
    EXPECT_TRUE(r.Hear(Adjust(3, "04")).segments.empty());
    EXPECT_TRUE(r.Hear(Adjust(5, "80")).understood); // no answer wanted: not counted
    EXPECT_TRUE(r.Hear(Adjust(3, "04")).segments.empty());
    EXPECT_EQ(r.Hear(Adjust(3, "04")).segments.size(), 1u);

    // -1 never runs out, and command 0 covers the identify and the clone read alike.
    r.config.faults.silentAnswers = -1;
    r.config.faults.silentCommand = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(r.Hear(kIdentify).segments.empty());
        EXPECT_TRUE(r.Hear(kCloneRead).segments.empty());
    }
}

TEST(AdjSimRadio, RecordBeforeAnswer) {
    Radio r;
    r.config.faults.recordBeforeAnswer = true;
    const std::vector<Bytes> frames = Radio::Bodies(r.Hear(Adjust(3, "04")));
    ASSERT_EQ(frames.size(), 2u);
    // A whole, valid record: address 0000, count 01, data 00 and checksum FF, which add up to
    // 0x100. Only its place before the answer is wrong.
    EXPECT_EQ(frames[0], Cat({{0xEF, 0xEE, 0xE4}, Chars("00000100FF")}));
    EXPECT_EQ(frames[1][2], 0xE8);
}

TEST(AdjSimRadio, TakesOnlyItsOwnCodesAndFramesAddressedToIt) {
    Radio r;
    r.config.subCode = 0x0155;
    // The transceiver reports sub-code 0155 here, while Adjust and kCloneRead carry 0100 unless
    // told otherwise.
    const Bytes refused[] = {
        kCloneRead,                                 // the sub-code it did not report
        Adjust(5, "80"),                            // the same for an adjust value
        Adjust(1, "09"),                            // and a speed change
        {0xEE, 0xEF, 0xE2, 0x23, 0x37, 0x01, 0x55}, // another model code
        Cat({Adjust(5, "80", 0x0155), Chars("0")}), // a value of three characters
        Adjust(5, "8G", 0x0155),                    // not hexadecimal
        {0xEF, 0xEE, 0xE0, 0x23, 0x36, 0x00, 0x00}, // from the transceiver to the PC
        {0xEE, 0xEF, 0xE6, 0x00},                   // a command it does not know
    };
    for (const Bytes& body : refused) {
        AdjSimAnswer a = r.Hear(body);
        // Heard but not understood: the rate was right and the frame arrived, yet it must bring no
        // answer and change nothing.
        EXPECT_TRUE(a.heard);
        EXPECT_FALSE(a.understood);
        EXPECT_TRUE(a.segments.empty());
    }
    EXPECT_EQ(r.rate, 9600);
    // The same kinds of frame with the right codes are taken, so the refusals above come from the
    // codes and the text.
    EXPECT_TRUE(r.Hear({0xEE, 0xEF, 0xE2, 0x23, 0x36, 0x01, 0x55}).understood);
    EXPECT_TRUE(r.Hear(Adjust(5, "80", 0x0155)).understood);
}

// An identify at 19200 is lost like other frames at a wrong rate and leaves 38400 standing. Only
// the one at 9600 gets through and sets the rate back, after which 38400 is the wrong rate.
TEST(AdjSimRadio, HearsOnlyAtItsRateButAnIdentifyAt9600StartsAgain) {
    Radio r;
    r.rate = 38400;
    EXPECT_FALSE(r.Hear(kCloneRead, 9600).heard);
    EXPECT_FALSE(r.Hear(kIdentify, 19200).heard);
    EXPECT_EQ(r.rate, 38400);
    EXPECT_TRUE(r.Hear(kIdentify, 9600).heard);
    EXPECT_EQ(r.rate, 9600);
    EXPECT_FALSE(r.Hear(kCloneRead, 38400).heard);
}

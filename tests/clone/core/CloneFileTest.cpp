/*
 * Turns memory images into clone files and back, through the file manager and through the bare
 * converter, and checks the text, the status word and the bytes left in the image. The fixture
 * makes a hub whose adjustment pass counts its runs, plus a scratch folder; its Save and Load both
 * act on the path member, so a test assigns path before calling them. Expected lines are built
 * from the image after the save, because the pass may have written into it by then. The last tests
 * feed strings straight to the converter, without a hub or a file.
 */
#include "clone/core/CloneFileIoManager.h"
#include "clone/core/TempFile.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp overwrites the six X in place and returns a pointer to the same buffer, so the
        // pattern has to be a writable string that lives until path_ has taken its copy.
        std::string pattern = CTempFile::Folder() + "/clonefile-test-XXXXXX";
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        // The error_code form of remove_all does not report a failed removal by throwing, which
        // matters in a destructor: an exception leaving it would end the whole test run.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // Only joins the names and creates nothing. The name may hold a slash, as in
    // "no-such-folder/image.KDT", to point into a folder that does not exist.
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Path() const { return path_; }
    // Lists the top level only, in whatever order the file system gives, so tests compare it with
    // an empty list or a single name. A temporary file left beside the saved one would show up
    // here.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
        return names;
    }

private:
    std::string path_;
};

// Binary mode keeps CR LF as it stands in the file. A file that cannot be opened reads as an empty
// string, just like an empty file, so callers check the status of the save first.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Replaces the content byte for byte. The stream closes when the function returns, so the text is
// in the file before the code under test opens it.
void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Cuts at each CR LF pair only; a lone CR or LF stays inside its line. For "a\r\nb\r\n" the hits
// are at 1 and 4, giving "a" and "b", and start ends at 6, the size of the text.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // A tail without CR LF is not returned as a line, it fails here instead. EXPECT is used
    // because the ASSERT macros do not compile in a function that returns a value.
    EXPECT_EQ(start, text.size()) << "text does not end in CR LF";
    return lines;
}

// Gives address 0 the seed and adds 7 for each address after it, modulo 256: seed 3 gives 3, 10,
// 17. Two seeds that differ modulo 256 differ at every address, so old and new content cannot be
// mistaken for each other.
void FillPattern(CMemoryImage& image, int seed) {
    for (uint32_t a = 0; a < image.GetSize(); ++a) image.SetByte(a, static_cast<int>((a * 7 + seed) & 0xFF));
}

// The third argument is a number of bytes, not a last address. Two upper-case digits are added per
// byte with nothing between them, the form the data lines use.
std::string Hex(const CMemoryImage& image, uint32_t first, uint32_t count) {
    std::string out;
    char buffer[4];
    for (uint32_t i = 0; i < count; ++i) {
        std::snprintf(buffer, sizeof buffer, "%02X", image.GetByte(first + i));
        out += buffer;
    }
    return out;
}

// Counts the passes and leaves a mark in the image the way the pass stamps its maker mark.
class CountingAdjust : public CAdjustDataManager {
public:
    int Adjust() override {
        ++calls;
        const uint8_t mark[] = {'V', 'O', 'R', 'N', ' ', 'I', 'n', 'c'};
        // Eight bytes from 0x2FF8 end at 0x2FFF, the last address of the 0x3000 byte image. GetHub
        // must already have a hub to give, so the fixture calls SetHub before the pass can run.
        GetHub()->Image().PutBlock(0x2FF8, mark, sizeof mark);
        return 1;
    }
    int calls = 0;
};

// Each test gets a fresh hub, image and folder, since the framework builds a new fixture object
// per test.
class CloneFileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        hub = CreateT7ZRHub({}, nullptr, std::make_unique<CT7ZRCloneFileIoManager>());
        auto counting = std::make_unique<CountingAdjust>();
        // The raw pointer is taken before the move below, which leaves counting empty. The hub
        // owns the object from then on, and the tests read calls through this pointer.
        adjust = counting.get();
        counting->SetHub(hub.get());
        hub->adjust = std::move(counting);
        // The cast gives the tests the derived type. If it yields null, the fatal check in SetUp
        // keeps the test body from running with a null pointer.
        files = dynamic_cast<CT7ZRCloneFileIoManager*>(GetCloneFileIoManager(hub.get()));
        ASSERT_NE(files, nullptr);
    }

    // The two comment nodes, made here when the tree does not have them.
    void SetComments(const std::string& first, const std::string& second) {
        CNode* root = hub->radioData->GetRoot();
        if (!FindByPath(root, "CommonSet.Common1.Comment1")) {
            CNode* commonSet = FindByPath(root, "CommonSet");
            // A fatal check in a helper returns from the helper only; the test that called
            // SetComments carries on.
            ASSERT_NE(commonSet, nullptr);
            // Common1 may exist without its comments, so it is looked for by itself and made only
            // when missing.
            if (!FindByPath(root, "CommonSet.Common1")) {
                ownCommon1 = std::make_unique<CNode>("Common1");
                // The tree receives a plain pointer while the fixture's unique_ptr keeps
                // ownership, so these nodes have to stay alive as long as the hub is used.
                commonSet->AddChild(ownCommon1.get());
            }
            CNode* common1 = FindByPath(root, "CommonSet.Common1");
            ownComment1 = std::make_unique<CStringNode>("Comment1");
            ownComment2 = std::make_unique<CStringNode>("Comment2");
            common1->AddChild(ownComment1.get());
            common1->AddChild(ownComment2.get());
        }
        // Looked up again by path, so the same two lines serve nodes that were in the tree and
        // nodes just made. A second call in one test finds them and only changes the text.
        FindByPath(root, "CommonSet.Common1.Comment1")->SetText(first);
        FindByPath(root, "CommonSet.Common1.Comment2")->SetText(second);
    }

    // Passes on the returned word and drops the status argument. The adjustment pass works on the
    // hub's image, so tests hand in hub->Image() when the file should show what the pass wrote.
    std::string Save(CMemoryImage& image, std::span<const CloneAddressRange> ranges = kFileSaveRanges) {
        std::string status;
        return files->SaveImage(status, path, ranges, image);
    }
    std::string Load(CMemoryImage& image) {
        std::string status;
        return files->LoadImage(status, path, image);
    }

    ScratchFolder folder;
    // Members are initialised in the order they are declared, so folder has to stand before path,
    // which is built from it.
    std::string path = folder.File("image.KDT");
    std::unique_ptr<CT7ZRCloneManager> hub;
    // Not an owner; it points at the object held by hub->adjust and is valid only while the hub
    // keeps that one.
    CountingAdjust* adjust = nullptr;
    CT7ZRCloneFileIoManager* files = nullptr;
    std::unique_ptr<CNode> ownCommon1;
    std::unique_ptr<CStringNode> ownComment1, ownComment2;
};

TEST_F(CloneFileManagerTest, WholeImageIsHeaderCommentAnd768LinesWithCrLf) {
    FillPattern(hub->Image(), 3);
    ASSERT_EQ(Save(hub->Image()), "OK");
    std::vector<std::string> lines = SplitCrLf(ReadAll(path));
    // 0x3000 bytes are 12288, and at 16 bytes a line that makes 768 data lines after the header
    // and the comment.
    ASSERT_EQ(lines.size(), 2u + 768u);
    EXPECT_EQ(lines[0], "23360100");
    EXPECT_EQ(lines[1], "#");
    for (uint32_t k = 0; k < 768; ++k) {
        char prefix[8];
        // The 10 in the format is literal text: the byte count 16 in hexadecimal. Line k = 8
        // therefore starts with "008010", the address 0x0080 and 16 bytes.
        std::snprintf(prefix, sizeof prefix, "%04X10", k * 16);
        ASSERT_EQ(lines[2 + k], prefix + Hex(hub->Image(), k * 16, 16)) << "line " << k;
    }
    EXPECT_EQ(files->GetLineCount(), 768u);
}

TEST_F(CloneFileManagerTest, SaveRunsThePassOnceAndWritesTheNormalisedImage) {
    ASSERT_EQ(Save(hub->Image()), "OK");
    EXPECT_EQ(adjust->calls, 1);
    std::vector<std::string> lines = SplitCrLf(ReadAll(path));
    // The last line covers 0x2FF0 to 0x2FFF. Its sixteen zeros are eight bytes of the fresh image,
    // and the rest are the eight bytes the pass put at 0x2FF8, so the pass must run before the
    // lines are made.
    EXPECT_EQ(lines.back(), "2FF010" + std::string(16, '0') + "564F524E20496E63");
    // The mark has to be in the hub's image as well as in the file, or the document and its saved
    // copy would differ.
    EXPECT_EQ(hub->Image().GetByte(0x2FF8), 'V');

    // Loading into a separate image keeps the hub's own out of the comparison and lets the counter
    // show that the load did not run the pass.
    CMemoryImage loaded(0x3000);
    ASSERT_EQ(Load(loaded), "OK");
    EXPECT_EQ(adjust->calls, 1) << "opening a file runs no pass";
}

TEST_F(CloneFileManagerTest, RoundTripRestoresEveryByte) {
    FillPattern(hub->Image(), 11);
    ASSERT_EQ(Save(hub->Image()), "OK");
    CMemoryImage loaded(0x3000);
    ASSERT_EQ(Load(loaded), "OK");
    // ASSERT stops at the first differing byte, where EXPECT could report up to 12288 of them.
    for (uint32_t a = 0; a < 0x3000; ++a) ASSERT_EQ(loaded.GetByte(a), hub->Image().GetByte(a)) << a;
}

TEST_F(CloneFileManagerTest, HeaderComesFromTheModelInformation) {
    // Code and sub-code are written as four hexadecimal digits each, so 0x1234 and 0x0205 become
    // "12340205". The load at the end must accept that header, so reading has to use the changed
    // codes too.
    hub->model->GetDescriptor()->SetCode(0x1234);
    hub->model->GetDescriptor()->SetSubCode(0x0205);
    ASSERT_EQ(Save(hub->Image()), "OK");
    EXPECT_EQ(SplitCrLf(ReadAll(path))[0], "12340205");
    CMemoryImage loaded(0x3000);
    EXPECT_EQ(Load(loaded), "OK");
}

TEST_F(CloneFileManagerTest, CommentIsComment1ThenComment2) {
    SetComments("FLEET 7", "NORTH DEPOT");
    ASSERT_EQ(Save(hub->Image()), "OK");
    // The two texts are joined without a separator.
    EXPECT_EQ(SplitCrLf(ReadAll(path))[1], "#FLEET 7NORTH DEPOT");
}

TEST_F(CloneFileManagerTest, CommentIsCutTo32AndCannotBreakTheLine) {
    SetComments(std::string(40, 'A'), "B");
    // The cut applies to the joined text, so 40 letters of the first comment leave no room for the
    // second.
    EXPECT_EQ(files->GetComment(), std::string(32, 'A'));
    SetComments("0123456789ABCDEF", "GHIJKLMNOPQRSTUVWXYZ");
    // 16 and 20 characters make 36; the last four, WXYZ, fall away.
    EXPECT_EQ(files->GetComment(), "0123456789ABCDEFGHIJKLMNOPQRSTUV");

    // CR, LF and the byte 0x01 each turn into one space, hence two spaces between the words. A raw
    // line end here would split the comment and leave "BREAK" to be read as a data line, so the
    // count of 770 lines is checked too.
    SetComments("LINE\r\nBREAK", "\x01X");
    ASSERT_EQ(Save(hub->Image()), "OK");
    std::vector<std::string> lines = SplitCrLf(ReadAll(path));
    ASSERT_EQ(lines.size(), 770u);
    EXPECT_EQ(lines[1], "#LINE  BREAK X");
    CMemoryImage loaded(0x3000);
    EXPECT_EQ(Load(loaded), "OK");
}

// The real pass decodes the image into the tree again: the comment must be taken before it runs, or
// a comment that was edited but not yet encoded would be lost.
TEST(CloneFileManager, CommentIsTakenFromTheTreeBeforeTheNormalisationPass) {
    ScratchFolder folder;
    const std::string path = folder.File("fleet.KDT");
    // Built without the fixture, whose SetUp puts the counting object in place of the hub's own
    // pass. This test needs the real one.
    auto hub = CreateT7ZRHub({}, nullptr, std::make_unique<CT7ZRCloneFileIoManager>());
    hub->ResetToDefaults();
    CNode* root = hub->radioData->GetRoot();
    NodeAtPath(*root, "CommonSet.Common1.Comment1").SetText("FLEET 7");
    NodeAtPath(*root, "CommonSet.Common1.Comment2").SetText("NORTH DEPOT");
    std::string status;
    ASSERT_EQ(GetCloneFileIoManager(hub.get())->SaveImage(status, path, kFileSaveRanges, hub->Image()), "OK");
    EXPECT_EQ(SplitCrLf(ReadAll(path))[1], "#FLEET 7NORTH DEPOT");
}

TEST_F(CloneFileManagerTest, WithoutCommentNodesTheCommentIsEmpty) {
    // Covers both trees: where the nodes exist they are emptied, and where they do not, GetComment
    // has to cope with finding none.
    if (FindByPath(hub->radioData->GetRoot(), "CommonSet.Common1.Comment1")) SetComments("", "");
    EXPECT_EQ(files->GetComment(), "");
}

// Both ends of a range are inclusive, so {0x0085, 0x0085} is one byte. A line head is four digits
// of address and two of count, as in "008501".
struct RangeCase {
    const char* name;
    std::vector<CloneAddressRange> ranges;
    std::vector<std::string> lineHeads; // address and count of each data line
};

// The test framework finds this overload by the argument's type and prints the name in place of
// the raw bytes of the struct.
void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class CloneFileRangeTest : public CloneFileManagerTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(CloneFileRangeTest, LinesFollowTheRangesAndNeverCrossA16ByteBlock) {
    FillPattern(hub->Image(), 5);
    ASSERT_EQ(Save(hub->Image(), GetParam().ranges), "OK");
    std::vector<std::string> lines = SplitCrLf(ReadAll(path));
    // Has to be fatal, because the loop below indexes lines by the expected count.
    ASSERT_EQ(lines.size(), 2 + GetParam().lineHeads.size());
    for (size_t i = 0; i < GetParam().lineHeads.size(); ++i) {
        const std::string& line = lines[2 + i];
        const std::string& head = GetParam().lineHeads[i];
        ASSERT_EQ(line.substr(0, 6), head) << "line " << i;
        // The head is taken apart to find the bytes to compare: "2FFE02" gives address 0x2FFE and
        // count 2.
        uint32_t address = static_cast<uint32_t>(std::stoul(head.substr(0, 4), nullptr, 16));
        uint32_t count = static_cast<uint32_t>(std::stoul(head.substr(4, 2), nullptr, 16));
        EXPECT_EQ(line.substr(6), Hex(hub->Image(), address, count)) << "line " << i;
    }
}

// A line ends at a 16-byte boundary even when its range goes on: 0x0008 to 0x0017 is 16 bytes but
// gives two lines of 8, split at 0x0010. A reversed range gives no line and is no error. In the
// last case 0x2FFF to 0x3000 runs one byte past the image, so neither its valid first byte nor the
// pair after it is written.
INSTANTIATE_TEST_SUITE_P(
    Ranges, CloneFileRangeTest,
    ::testing::Values(
        RangeCase{"TwoLines", {{0x0080, 0x0090}, kCloneRangeEnd}, {"008010", "009001"}},
        RangeCase{"OneByte", {{0x0085, 0x0085}, kCloneRangeEnd}, {"008501"}},
        RangeCase{"Unaligned", {{0x0008, 0x0017}, kCloneRangeEnd}, {"000808", "001008"}},
        RangeCase{"Reversed", {{0x0090, 0x0080}, kCloneRangeEnd}, {}},
        RangeCase{
            "SeveralRanges", {{0x0000, 0x0003}, {0x2FFE, 0x2FFF}, kCloneRangeEnd}, {"000004", "2FFE02"}},
        RangeCase{"StopsAtTheEndPair", {{0x0010, 0x0010}, kCloneRangeEnd, {0x0020, 0x0020}}, {"001001"}},
        RangeCase{"StopsAtAPairOutsideTheImage",
                  {{0x0000, 0x0000}, {0x2FFF, 0x3000}, {0x0001, 0x0001}},
                  {"000001"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloneFileManagerTest, WriteTableGives760LinesFrom0080) {
    ASSERT_EQ(Save(hub->Image(), kCloneWriteRanges), "OK");
    std::vector<std::string> lines = SplitCrLf(ReadAll(path));
    // The table leaves out the first 0x80 bytes, which are 8 lines, so 760 of the 768 remain.
    ASSERT_EQ(lines.size(), 2u + 760u);
    EXPECT_EQ(lines[2].substr(0, 6), "008010");
    EXPECT_EQ(lines.back().substr(0, 6), "2FF010");
}

TEST_F(CloneFileManagerTest, ExportFollowsMakerReservedModeAndImportLoadsTheDocumentImage) {
    ASSERT_EQ(files->ExportFile(path), "OK");
    EXPECT_EQ(SplitCrLf(ReadAll(path)).size(), 2u + 760u);
    // The mode is read on each export: the same call gives 760 data lines before this setting and
    // all 768 after it.
    hub->model->SetMakerReserved(1);
    ASSERT_EQ(files->ExportFile(path), "OK");
    EXPECT_EQ(SplitCrLf(ReadAll(path)).size(), 2u + 768u);

    // One line with address 0x0080, count 2 and the bytes 01 and FE. The import stores them in the
    // hub's image without needing the other addresses.
    WriteAll(path, "23360100\r\n#\r\n00800201FE\r\n");
    ASSERT_EQ(files->ImportFile(path), "OK");
    EXPECT_EQ(hub->Image().GetByte(0x80), 0x01);
    EXPECT_EQ(hub->Image().GetByte(0x81), 0xFE);
    EXPECT_EQ(files->ImportFile(folder.File("missing.KDT")), "CANNOT_OPEN_FILE");
}

// A clone read's file goes in only whole: a partial one leaves the document's image as it was.
TEST_F(CloneFileManagerTest, ImportWholeImageTakesOnlyAFileThatNamesEveryAddress) {
    // In this mode the export carries all 768 lines. Without it the file would lack the first 0x80
    // bytes and could not serve as the whole one.
    hub->model->SetMakerReserved(1);
    FillPattern(hub->Image(), 3);
    ASSERT_EQ(files->ExportFile(path), "OK");
    const std::string whole = ReadAll(path);
    // A second seed makes the document's image differ from the file, so a refused import that
    // stored something would be seen.
    FillPattern(hub->Image(), 4);
    CMemoryImage before(0x3000);
    before.CopyFrom(hub->Image());

    // The last line missing, or only the lines from 0x0080: refused.
    WriteAll(path, whole.substr(0, whole.rfind("2FF010")));
    EXPECT_EQ(files->ImportWholeImage(path), "NOT_ENOUGH_DATA");
    // CR LF followed by 0080 can only match at the start of a line, and adding 2 steps over the
    // line end. The first eight data lines are dropped this way and a new header is put in front.
    WriteAll(path, "23360100\r\n#\r\n" + whole.substr(whole.find("\r\n0080") + 2));
    EXPECT_EQ(files->ImportWholeImage(path), "NOT_ENOUGH_DATA");
    // One comparison after both refusals; a byte stored by either would show here.
    EXPECT_EQ(Hex(hub->Image(), 0, 0x3000), Hex(before, 0, 0x3000));

    // Whole, with a line given twice: taken.
    WriteAll(path, whole + "00800201FE\r\n");
    EXPECT_EQ(files->ImportWholeImage(path), "OK");
    // Address 0 holds the seed, so 3 comes from the file where the image had 4. The extra line at
    // the end then wins over the earlier one for 0x0080 and 0x0081.
    EXPECT_EQ(hub->Image().GetByte(0x0000), 3);
    EXPECT_EQ(hub->Image().GetByte(0x0081), 0xFE);
    // The plain load still takes a partial file.
    WriteAll(path, "23360100\r\n#\r\n00800201FE\r\n");
    EXPECT_EQ(files->ImportFile(path), "OK");
}

// What File Open loads: a file must name every address of the ranges given, or the addresses it left
// out would keep the bytes the image held before.
TEST_F(CloneFileManagerTest, LoadCoveringImageRefusesAFileThatLeavesOutAnAddressOfTheRanges) {
    FillPattern(hub->Image(), 3);
    ASSERT_EQ(Save(hub->Image()), "OK");
    const std::vector<std::string> lines = SplitCrLf(ReadAll(path));
    ASSERT_EQ(lines.size(), 770u);
    // Puts back the CR LF that SplitCrLf removed, for the lines from the first index up to, but
    // not including, the second. Data for address 16 * k is at index 2 + k.
    auto join = [&](size_t from, size_t to) {
        std::string text;
        for (size_t i = from; i < to; ++i) text += lines[i] + "\r\n";
        return text;
    };
    const std::string head = join(0, 2), whole = join(0, 770);
    std::string reversed = head, longLines = head;
    for (size_t i = 769; i >= 2; --i) reversed += lines[i] + "\r\n";
    // Lines of up to 255 bytes, across the 16-byte blocks Save keeps to.
    for (uint32_t a = 0; a < 0x3000; a += 255) {
        // 12288 bytes are 48 lines of 255 and a last one of 48 bytes at 0x2FD0. The minimum keeps
        // that last line inside the image.
        const uint32_t n = std::min<uint32_t>(255, 0x3000 - a);
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%04X%02X", a, n);
        longLines += prefix + Hex(hub->Image(), a, n) + "\r\n";
    }
    const std::vector<CloneAddressRange> fromWrite = {{0x0080, 0x2FFF}, kCloneRangeEnd};
    const std::vector<CloneAddressRange> saved(std::begin(kFileSaveRanges), std::end(kFileSaveRanges));
    // Coverage is judged by address, not by counting lines: reversed, repeated and long lines all
    // pass when no address is missing. The case without the last byte rewrites the final line's
    // count to 0F and keeps 30 digits, so only 0x2FFF is unnamed. The last case shows that a bad
    // line is still an error after the ranges are already covered.
    const struct {
        const char* name;
        std::string text;
        std::vector<CloneAddressRange> ranges;
        const char* status;
    } cases[] = {
        {"whole", whole, saved, "OK"},
        {"whole, lines in reverse order and one twice", reversed + lines[500] + "\r\n", saved, "OK"},
        {"whole, in long lines", longLines, saved, "OK"},
        {"398 of 768 data lines", join(0, 2 + 398), saved, "NOT_ENOUGH_DATA"},
        {"the last line missing", join(0, 769), saved, "NOT_ENOUGH_DATA"},
        {"the last byte missing",
         join(0, 769) + lines[769].substr(0, 4) + "0F" + lines[769].substr(6, 30) + "\r\n", saved,
         "NOT_ENOUGH_DATA"},
        {"only the header and the comment", head, saved, "NOT_ENOUGH_DATA"},
        {"only from 0x0080", head + join(2 + 8, 770), saved, "NOT_ENOUGH_DATA"},
        {"only from 0x0080, which is all that is asked", head + join(2 + 8, 770), fromWrite, "OK"},
        {"a bad line after all that is asked", head + join(2 + 8, 770) + "0080\r\n", fromWrite,
         "FORMAT_ERROR"},
    };
    for (const auto& c : cases) {
        WriteAll(path, c.text);
        CMemoryImage image(0x3000), before(0x3000);
        FillPattern(image, 8);
        before.CopyFrom(image);
        std::string status;
        EXPECT_EQ(files->LoadCoveringImage(status, path, image, c.ranges), c.status) << c.name;
        // The status argument picks the expected image while the returned word is checked above,
        // so the two have to agree. On failure the image must equal its copy from before the load.
        const CMemoryImage& expected = status == "OK" ? hub->Image() : before;
        for (const CloneAddressRange& range : c.ranges) {
            // Stops at the first pair that starts outside the image, so that Hex is not asked for
            // bytes past the end.
            if (range.first >= 0x3000) break;
            EXPECT_EQ(Hex(image, range.first, range.last - range.first + 1),
                      Hex(expected, range.first, range.last - range.first + 1))
                << c.name;
        }
        // Over the whole image: it is unchanged exactly when the load did not succeed.
        EXPECT_EQ(Hex(image, 0, 0x3000) == Hex(before, 0, 0x3000), status != "OK") << c.name;
    }

    // The ranges hold for that load only.
    WriteAll(path, head);
    CMemoryImage image(0x3000);
    std::string status;
    // The same manager object took ranges in the loop above. Had they stuck, this file with no
    // data lines would be refused.
    EXPECT_EQ(Load(image), "OK");
}

// Reading: every file starts from the same image; a failed read must leave it exactly as it was, even
// when valid lines came before the fault.
struct ReadCase {
    const char* name;
    // The file content byte for byte, line ends included, so that a case can choose its own.
    std::string text;
    const char* status;
    std::vector<std::pair<uint32_t, int>> stored; // bytes the file must have stored when it loads
};

// Prints the name alone; the text of one case is over 200000 characters long.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

// Address 0x0080, count 0x10, then the sixteen bytes 00, 11, 22 up to FF.
const std::string kValidLine = "00801000112233445566778899AABBCCDDEEFF";

class CloneFileReadTest : public CloneFileManagerTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(CloneFileReadTest, StatusWordAndImage) {
    CMemoryImage image(0x3000);
    FillPattern(image, 9);
    CMemoryImage before(0x3000);
    before.CopyFrom(image);
    WriteAll(path, GetParam().text);

    EXPECT_EQ(Load(image), GetParam().status);
    // The expected image is the old one plus the listed bytes, and those are added only for "OK".
    // One loop then proves both that the file's bytes arrived and that nothing else moved.
    CMemoryImage expected(0x3000);
    expected.CopyFrom(before);
    if (std::string(GetParam().status) == "OK")
        for (auto [address, value] : GetParam().stored) expected.SetByte(address, value);
    for (uint32_t a = 0; a < 0x3000; ++a) ASSERT_EQ(image.GetByte(a), expected.GetByte(a)) << "address " << a;
}

const std::string kHead = "23360100\r\n#\r\n";
// The bytes of kValidLine as pairs: i * 0x11 gives 0x00 at 0x80, 0x11 at 0x81 and 0xFF at 0x8F.
const std::vector<std::pair<uint32_t, int>> kValidBytes = [] {
    std::vector<std::pair<uint32_t, int>> bytes;
    for (int i = 0; i < 16; ++i) bytes.emplace_back(0x80 + i, i * 0x11);
    return bytes;
}();

// From CountDoesNotMatch on, the faulty line follows a valid one, so a reader that stores as it
// goes must put the image back. TooLong announces 0xFF bytes, which is 510 digits, and carries
// 512. PastTheImage starts inside, at 0x2FF8, but its 16 bytes would reach 0x3007. A blank line is
// an error even at the very end, while a missing final line end is accepted.
INSTANTIATE_TEST_SUITE_P(
    Files, CloneFileReadTest,
    ::testing::Values(
        ReadCase{"OnlyHeaderAndComment", kHead, "OK", {}},
        ReadCase{"OneLine", kHead + kValidLine + "\r\n", "OK", kValidBytes},
        ReadCase{"LowerCase", kHead + "00801000112233445566778899aabbccddeeff\r\n", "OK", kValidBytes},
        ReadCase{"LineFeedsOnly", "23360100\n#\n" + kValidLine + "\n", "OK", kValidBytes},
        ReadCase{"NoFinalLineEnd", kHead + kValidLine, "OK", kValidBytes},
        ReadCase{"CommentBetweenLines",
                 kHead + "008001AA\r\n# note\r\n008101BB\r\n",
                 "OK",
                 {{0x80, 0xAA}, {0x81, 0xBB}}},
        ReadCase{"NoCommentLine", "23360100\r\n008001AA\r\n", "OK", {{0x80, 0xAA}}},
        ReadCase{"LaterLineWins", kHead + "008001AA\r\n008001BB\r\n", "OK", {{0x80, 0xBB}}},
        ReadCase{"HugeCommentIsSkipped",
                 kHead + "#" + std::string(200000, 'x') + "\r\n008001AA\r\n",
                 "OK",
                 {{0x80, 0xAA}}},
        ReadCase{"LastAddress", kHead + "2FFF0142\r\n", "OK", {{0x2FFF, 0x42}}},
        ReadCase{"LetterInHeader", "2336010A\r\n#\r\n", "FORMAT_ERROR", {}},
        ReadCase{"ShortHeader", "2336010\r\n#\r\n", "FORMAT_ERROR", {}},
        ReadCase{"LongHeader", "233601000\r\n#\r\n", "FORMAT_ERROR", {}},
        ReadCase{"EmptyFile", "", "FORMAT_ERROR", {}},
        ReadCase{"OtherModel", "13360100\r\n#\r\n", "MISMATCH_MODEL", {}},
        ReadCase{"OtherRevision", "23360200\r\n#\r\n", "MISMATCH_REVISION", {}},
        ReadCase{"CountDoesNotMatch", kHead + kValidLine + "\r\n008010001122\r\n", "FORMAT_ERROR", {}},
        ReadCase{"NotHexadecimal", kHead + kValidLine + "\r\n008001G0\r\n", "FORMAT_ERROR", {}},
        ReadCase{"TooShort", kHead + kValidLine + "\r\n0080010\r\n", "FORMAT_ERROR", {}},
        ReadCase{"TooLong",
                 kHead + kValidLine + "\r\n0080FF" + std::string(512, 'A') + "\r\n",
                 "FORMAT_ERROR",
                 {}},
        ReadCase{"BlankLine", kHead + kValidLine + "\r\n\r\n008001AA\r\n", "FORMAT_ERROR", {}},
        ReadCase{"BlankLastLine", kHead + kValidLine + "\r\n\r\n", "FORMAT_ERROR", {}},
        ReadCase{"StrayCarriageReturn", kHead + kValidLine + "\r\n0080\r01AA\r\n", "FORMAT_ERROR", {}},
        ReadCase{"PastTheImage",
                 kHead + kValidLine + "\r\n2FF810000102030405060708090A0B0C0D0E0F\r\n",
                 "DATA_OVERFLOW",
                 {}},
        ReadCase{"FarPastTheImage", kHead + kValidLine + "\r\nFFFF0100\r\n", "DATA_OVERFLOW", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Damaged copies of a good file: whatever the damage, a load either succeeds or leaves the image alone.
TEST_F(CloneFileManagerTest, DamagedFilesNeverChangeTheImageUnlessTheyLoad) {
    FillPattern(hub->Image(), 21);
    ASSERT_EQ(Save(hub->Image(), kCloneWriteRanges), "OK");
    const std::string good = ReadAll(path);
    // With a fixed seed the generator gives the same numbers on each run, so a failing round can
    // be repeated.
    std::mt19937 random(12345);
    CMemoryImage image(0x3000), before(0x3000);
    int loaded = 0;
    for (int round = 0; round < 400; ++round) {
        std::string text = good;
        for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
            // The remainder needs a text that is not empty, which the check at the end of each
            // edit guarantees.
            size_t at = random() % text.size();
            switch (random() % 4) {
            case 0:
                text[at] = static_cast<char>(random() & 0xFF);
                break;
            case 1:
                // erase stops at the end of the string when fewer than the chosen 1 to 8
                // characters are left.
                text.erase(at, 1 + random() % 8);
                break;
            case 2:
                // The six characters are ones the format reacts to: hexadecimal digits, both line
                // ends, the comment sign and a letter that is no digit.
                text.insert(at, 1, "0F\r\n#G"[random() % 6]);
                break;
            default:
                text.resize(at);
                break;
            }
            if (text.empty()) text = "2";
        }
        WriteAll(path, text);
        // The seed changes with the round, so bytes left over from the round before would not
        // match.
        FillPattern(image, round);
        before.CopyFrom(image);
        std::string status = Load(image);
        // Damage can leave a file valid, for example one data digit changed to another, so a load
        // that succeeds is counted and not compared.
        if (status == "OK") {
            ++loaded;
            continue;
        }
        for (uint32_t a = 0; a < 0x3000; ++a)
            ASSERT_EQ(image.GetByte(a), before.GetByte(a)) << "round " << round << " status " << status;
    }
    // If every round had loaded, the comparison above would not have run at all.
    EXPECT_LT(loaded, 400);
}

TEST_F(CloneFileManagerTest, MissingFileOrFolderCannotBeOpened) {
    CMemoryImage image(0x3000);
    path = folder.File("missing.KDT");
    EXPECT_EQ(Load(image), "CANNOT_OPEN_FILE");
    // A folder can be opened for reading on Linux and fails only when read, so it has to be
    // recognised for this status to be given.
    path = folder.Path();
    EXPECT_EQ(Load(image), "CANNOT_OPEN_FILE");
    path = "";
    EXPECT_EQ(Load(image), "CANNOT_OPEN_FILE");
}

TEST_F(CloneFileManagerTest, ReadErrorAfterOpeningLeavesTheImage) {
    // Reading the process's own memory from address 0 fails with an I/O error once opened.
    path = "/proc/self/mem";
    CMemoryImage image(0x3000);
    FillPattern(image, 1);
    EXPECT_EQ(Load(image), "CANNOT_READ_FILE");
    // The pattern's value at 0x80 is 128 * 7 + 1 = 897, which is 0x81 in one byte.
    EXPECT_EQ(image.GetByte(0x80), (0x80 * 7 + 1) & 0xFF);
}

// Saving: an existing file is either replaced whole or left exactly as it was.
TEST_F(CloneFileManagerTest, UnwritablePlacesAreReportedAndCreateNothing) {
    path = folder.File("no-such-folder/image.KDT");
    EXPECT_EQ(Save(hub->Image()), "CANNOT_OPEN_FILE");
    path = folder.Path();
    EXPECT_EQ(Save(hub->Image()), "CANNOT_OPEN_FILE");
    path = "";
    EXPECT_EQ(Save(hub->Image()), "CANNOT_OPEN_FILE");
    // Neither the missing folder nor a temporary file may be left after the three attempts.
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(CloneFileManagerTest, ReadOnlyFileIsNotReplaced) {
    // The superuser passes permission checks, so the save would succeed there and the test would
    // prove nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
    WriteAll(path, "old");
    ::chmod(path.c_str(), 0444);
    // Renaming a new file over this one needs rights on the folder alone, so the status depends on
    // the old file's own permission being looked at.
    EXPECT_EQ(Save(hub->Image()), "CANNOT_OPEN_FILE");
    EXPECT_EQ(ReadAll(path), "old");
}

TEST_F(CloneFileManagerTest, FullDiskLeavesTheOldFileWhole) {
    const std::string old = "23360100\r\n#old\r\n008001AA\r\n";
    WriteAll(path, old);
    // A file size limit makes every write past 4 KiB fail as a full disk would.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the limit raises SIGXFSZ, which ends the process by default. Ignoring it first makes
    // the write return an error instead.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered; a process without privileges may raise that one again. The
    // file needs about 30 KB, at 40 bytes for each of 768 lines, so 4096 is passed early.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit holds for the whole process, so it is lifted before the checks, which may have
    // output of their own to write.
    std::string status = Save(hub->Image());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(status, "CANNOT_WRITE_FILE");
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"image.KDT"}) << "no partial file is left behind";
}

TEST_F(CloneFileManagerTest, ReplacingKeepsTheFileModeAndANewFileGetsTheUsualOne) {
    // umask also holds for the whole process, so the old value is kept and put back at the end.
    // With 022 a new file made with 0666 comes out as 0644.
    mode_t mask = ::umask(022);
    ASSERT_EQ(Save(hub->Image()), "OK");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    ::chmod(path.c_str(), 0640);
    ASSERT_EQ(Save(hub->Image()), "OK");
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // 0640 differs from the 0644 a new file would get, so it shows that the mode came from the old
    // file.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    ::umask(mask);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"image.KDT"});
}

TEST_F(CloneFileManagerTest, SavingThroughALinkReplacesTheLinkedFile) {
    std::string real = folder.File("real.KDT");
    WriteAll(real, "old");
    std::string link = folder.File("link.KDT");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    path = link;
    ASSERT_EQ(Save(hub->Image()), "OK");
    // Renaming over the path as given would have replaced the link itself. The link must survive
    // and the new text must be in the file it names.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(SplitCrLf(ReadAll(real)).size(), 770u);
}

TEST_F(CloneFileManagerTest, TransferFileStaysPrivateWhenRewritten) {
    CTempFile transfer("cl");
    ASSERT_TRUE(transfer.IsValid());
    ASSERT_EQ(files->ExportFile(transfer.GetPath()), "OK");
    struct stat info {};
    ASSERT_EQ(::stat(transfer.GetPath().c_str(), &info), 0);
    // Owner-only access must survive the rewrite, although a newly made file would get a wider
    // mode under the usual umask.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(SplitCrLf(ReadAll(transfer.GetPath())).size(), 762u);
}

TEST_F(CloneFileManagerTest, InitializeRestoresTheModelSettings) {
    // Three settings are spoilt first. Bytes per line is checked through the line count: 0x3000
    // bytes make 768 lines at 16, but 3072 at 4.
    files->SetModelCode(1);
    files->SetImageSize(16);
    files->SetBytesPerLine(4);
    files->Initialize();
    EXPECT_EQ(files->GetModelCode(), 0x2336u);
    EXPECT_EQ(files->GetRevision(), 0x0100u);
    EXPECT_EQ(files->GetImageSize(), 0x3000u);
    EXPECT_EQ(files->GetLineCount(), 768u);
}

// The plain converter works on its own buffer; this one also insists that every byte is named.
class CompleteOnlyConverter : public CCloneFileConverter {
public:
    CompleteOnlyConverter() {
        SetModelCode(0x2336);
        // Two lines of 16 bytes; seen below has the same 32 places.
        SetImageSize(32);
    }
    void WriteImageByte(uint32_t address, int value) override {
        CCloneFileConverter::WriteImageByte(address, value);
        // An address past the end is passed to the base class but not marked, which keeps the
        // index inside the vector.
        if (address < seen.size()) seen[address] = true;
    }
    bool IsImageComplete() const override {
        return std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
    }
    void BackupImage() override {
        CCloneFileConverter::BackupImage();
        seenBackup = seen;
    }
    // The marks go back together with the bytes. Otherwise addresses from a refused read would
    // still count as named in the next one.
    void RestoreImage() override {
        CCloneFileConverter::RestoreImage();
        seen = seenBackup;
    }
    std::vector<bool> seen = std::vector<bool>(32, false), seenBackup;
};

TEST(CloneFileConverterTest, IncompleteImageIsNotEnoughDataAndRestored) {
    CompleteOnlyConverter converter;
    std::string status;
    EXPECT_EQ(converter.ParseLines(status, "23360000\r\n#\r\n000010" + std::string(32, '1') + "\r\n"),
              "NOT_ENOUGH_DATA");
    // The first read stored 0x11 at addresses 0 to 15 before the image was found incomplete; zero
    // here shows that it was undone.
    EXPECT_EQ(converter.ReadImageByte(0), 0x00);
    EXPECT_EQ(converter.ParseLines(status, "23360000\r\n000010" + std::string(32, '1') + "\r\n001010" +
                                               std::string(32, '2') + "\r\n"),
              "OK");
    EXPECT_EQ(converter.ReadImageByte(0x1F), 0x22);
}

// The reader notes which addresses the data lines of each read stored.
TEST(CloneFileConverterTest, CoverageOfTheLastRead) {
    CCloneFileConverter converter;
    converter.SetModelCode(0x2336);
    converter.SetImageSize(32);
    EXPECT_FALSE(converter.CoveredWholeImage()) << "before any read";
    const std::string header = "23360000\r\n#\r\n";
    const std::string first = "000010" + std::string(32, '1') + "\r\n";
    const std::string second = "001010" + std::string(32, '2') + "\r\n";
    // Covers 0x08 to 0x17, overlapping both other lines. With the first alone it leaves 0x18 to
    // 0x1F unnamed, although two lines of 16 bytes were read.
    const std::string middle = "000810" + std::string(32, '3') + "\r\n";
    const struct {
        std::string lines;
        bool whole;
    } cases[] = {
        {"", false},
        {first, false},
        {first + second, true},
        {second + middle + first, true},
        {first + middle, false},
        {second + "# a comment\r\n" + first, true},
    };
    std::string status;
    // One converter serves all cases, so each read has to start its coverage afresh; a false after
    // a true would fail otherwise.
    for (const auto& c : cases) {
        ASSERT_EQ(converter.ParseLines(status, header + c.lines), "OK") << c.lines;
        EXPECT_EQ(converter.CoveredWholeImage(), c.whole) << c.lines;
    }

    // Lines across the words of the bookkeeping, up to an image size that is no multiple of them.
    converter.SetImageSize(130);
    // A line of count bytes, all 0x55, with two digits for each.
    auto line = [](unsigned address, unsigned count) {
        char head[8];
        std::snprintf(head, sizeof head, "%04X%02X", address, count);
        return std::string(head) + std::string(2 * count, '5') + "\r\n";
    };
    std::string all, allButLast;
    for (unsigned a = 0; a < 130; a += 13) {
        all += line(a, 13);
        // Ten lines of 13 bytes fill 130 exactly. For the last one, 117 + 13 is not below 130, so
        // it gets 12 bytes and leaves out address 129 alone.
        allButLast += line(a, a + 13 < 130 ? 13 : 12);
    }
    ASSERT_EQ(converter.ParseLines(status, header + all), "OK");
    EXPECT_TRUE(converter.CoveredWholeImage());
    ASSERT_EQ(converter.ParseLines(status, header + allButLast), "OK");
    EXPECT_FALSE(converter.CoveredWholeImage());
    ASSERT_EQ(converter.ParseLines(status, header + line(0, 130)), "OK");
    EXPECT_TRUE(converter.CoveredWholeImage());

    // Coverage of given ranges; a table ends at its first pair outside the image, as for writing.
    ASSERT_EQ(converter.ParseLines(status, header + line(0, 16) + line(70, 60)), "OK");
    // The read above named 0 to 15 and 70 to 129. An empty table and a reversed pair ask for
    // nothing and count as covered. {0, 130} reaches past the image and ends its table, so the gap
    // 16 to 69 after it is not looked at; without that pair the same gap gives false.
    const struct {
        std::vector<CloneAddressRange> ranges;
        bool covered;
    } tables[] = {
        {{}, true},
        {{{0, 15}, kCloneRangeEnd}, true},
        {{{0, 16}, kCloneRangeEnd}, false},
        {{{5, 10}, {70, 129}, kCloneRangeEnd}, true},
        {{{69, 129}, kCloneRangeEnd}, false},
        {{{10, 5}, kCloneRangeEnd}, true},
        {{{0, 15}, {0, 130}, {16, 69}}, true},
        {{{0, 15}, {16, 69}, kCloneRangeEnd}, false},
    };
    for (const auto& t : tables) {
        std::string text;
        for (const CloneAddressRange& r : t.ranges)
            text += std::to_string(r.first) + "-" + std::to_string(r.last) + " ";
        EXPECT_EQ(converter.Covered(t.ranges), t.covered) << text;
    }
}

TEST(CloneFileConverterTest, WithoutRevisionAnyRevisionIsAccepted) {
    CCloneFileConverter converter;
    converter.SetModelCode(0x2336);
    std::string status;
    // No revision has been set, so the last four digits may be any number. The model code is still
    // compared.
    EXPECT_EQ(converter.ParseLines(status, "23369999\r\n"), "OK");
    EXPECT_EQ(converter.ParseLines(status, "23359999\r\n"), "MISMATCH_MODEL");
    // The digit test still comes first.
    EXPECT_EQ(converter.ParseLines(status, "2336000A\r\n"), "FORMAT_ERROR");
}

TEST(CloneFileConverterTest, DefaultsAndLineCount) {
    CCloneFileConverter converter;
    EXPECT_EQ(converter.GetImageSize(), 1024u);
    EXPECT_EQ(converter.GetBytesPerLine(), 16u);
    EXPECT_EQ(converter.GetLineCount(), 64u);
    converter.SetImageSize(1025);
    // One byte over 64 full lines needs a line of its own, so the count rounds up.
    EXPECT_EQ(converter.GetLineCount(), 65u);
    converter.SetBytesPerLine(0);
    // Zero is raised to 1, so a line count can still be worked out from it.
    EXPECT_EQ(converter.GetBytesPerLine(), 1u);
    // A write outside the image is dropped.
    converter.WriteImageByte(5000, 1);
    // Reading outside the image gives 0xFF, which cannot be told from a stored 0xFF.
    EXPECT_EQ(converter.ReadImageByte(5000), 0xFF);
}

} // namespace

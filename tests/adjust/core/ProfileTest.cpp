/*
 * Checks the settings store against real files, both the values it returns and the exact bytes it
 * writes. The fixture gives each test a new temporary folder and points the profile at a file in a
 * subfolder that does not exist yet; Write puts raw text there and Read returns it unchanged. The
 * type already held by a ProfileValue selects how the text is converted, so each variable is given
 * a value of the wanted type before loadData. The path tests at the end touch no files.
 */
#include "adjust/core/CmcProfileIO.h"
#include "adjust/core/PrivateProfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace {

// A private folder for each test's settings files.
class AdjustProfileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/adjprof.XXXXXX";
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and dir_
        // takes the finished name only after success.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        profile.SetCurrentPath(dir_ + "/Vorn");
        profile.set_Name("WKT7ZRADJ.rs");
        profile.set_Section("OPTION");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string File() const { return profile.GetMyProfile(); }
    void Write(const std::string& text) {
        // Only Write makes the subfolder, which leaves the test of a first save free to prove that
        // saveData creates it. Binary mode keeps line ends as given.
        std::filesystem::create_directories(dir_ + "/Vorn");
        std::ofstream(File(), std::ios::binary) << text;
    }
    std::string Read() const {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::string dir_;
    clsCmcProfileIO profile;
};

} // namespace

TEST_F(AdjustProfileFiles, NoFileReadsTheDefaultsAndTheFirstWriteCreatesFolderFileAndSection) {
    ProfileValue port = int16_t{5};
    // With no file the default replaces the 5 already in the variable. Without a default, as in
    // the next load, the variable keeps its value; both calls still return true.
    EXPECT_TRUE(profile.loadData("ComPort", port, ProfileValue(int16_t{1})));
    EXPECT_EQ(std::get<int16_t>(port), 1);
    ProfileValue release = int16_t{0};
    EXPECT_TRUE(profile.loadData("ComAutoRelease", release));
    EXPECT_EQ(std::get<int16_t>(release), 0);

    EXPECT_TRUE(profile.saveData("ComPort", int16_t{3}));
    EXPECT_TRUE(profile.saveData("ComAutoRelease", int16_t{2}));
    EXPECT_EQ(Read(), "[OPTION]\nComPort=3\nComAutoRelease=2\n");
    EXPECT_EQ(profile.GetMyProfile(), dir_ + "/Vorn/WKT7ZRADJ.rs");
}

TEST_F(AdjustProfileFiles, NamesIgnoreCaseAndOtherLinesAreKept) {
    // The same key also stands under [other] to show that the section is respected. The matching
    // section has spaces and lower case in its name.
    Write("; kept comment\r\n[other]\r\ncomport=9\r\n[ option ]\r\n  COMPORT =  4  "
          "\r\nDevice1=/dev/ttyUSB0\r\n\r\n[tail]\r\nx=1\r\n");
    ProfileValue port = int16_t{0};
    EXPECT_TRUE(profile.loadData("ComPort", port));
    EXPECT_EQ(std::get<int16_t>(port), 4);
    EXPECT_TRUE(profile.saveData("ComPort", int16_t{2}));
    EXPECT_TRUE(profile.saveData("ComAutoRelease", int16_t{5}));
    // A replaced line is written afresh as name=value, losing its old spacing and case. A new key
    // goes after the last entry of its section, before the blank line, and takes the CRLF ends of
    // the file.
    EXPECT_EQ(Read(),
              "; kept comment\r\n[other]\r\ncomport=9\r\n[ option ]\r\nComPort=2\r\nDevice1=/dev/ttyUSB0\r\n"
              "ComAutoRelease=5\r\n\r\n[tail]\r\nx=1\r\n");
}

TEST_F(AdjustProfileFiles, EmptyValueAndBadNumberLeaveTheVariable) {
    Write("[OPTION]\nComPort=\nComAutoRelease=abc\nBig=70000\nHex=&H10\nHalf=2.5\n");
    ProfileValue v = int16_t{7};
    // The default serves only a missing key: here the key exists with an empty value, so the load
    // fails and 7 stays.
    EXPECT_FALSE(profile.loadData("ComPort", v, ProfileValue(int16_t{1})));
    EXPECT_EQ(std::get<int16_t>(v), 7);
    EXPECT_FALSE(profile.loadData("ComAutoRelease", v, ProfileValue(int16_t{1})));
    EXPECT_EQ(std::get<int16_t>(v), 7);
    // 70000 is above 32767, the largest 16-bit value, and is refused rather than wrapped.
    EXPECT_FALSE(profile.loadData("Big", v));
    EXPECT_EQ(std::get<int16_t>(v), 7);
    // The &H prefix marks hexadecimal, so &H10 reads as 16.
    EXPECT_TRUE(profile.loadData("Hex", v));
    EXPECT_EQ(std::get<int16_t>(v), 16);
    EXPECT_TRUE(profile.loadData("Half", v));
    EXPECT_EQ(std::get<int16_t>(v), 2); // halves to the even neighbour
    ProfileValue wrongDefault = int16_t{1};
    EXPECT_FALSE(profile.loadData("ComPort", wrongDefault, ProfileValue(std::string("1"))));
    ProfileValue unsupported;
    EXPECT_FALSE(profile.loadData("ComPort", unsupported));
    EXPECT_FALSE(profile.saveData("ComPort", ProfileValue()));
}

TEST_F(AdjustProfileFiles, TypedValuesRoundTrip) {
    EXPECT_TRUE(profile.saveData("Flag", true));
    EXPECT_TRUE(profile.saveData("Long", int32_t{-123456}));
    EXPECT_TRUE(profile.saveData("Byte", uint8_t{200}));
    EXPECT_TRUE(profile.saveData("Text", std::string("hello world")));
    EXPECT_TRUE(profile.saveData("Real", 2.5));
    // Currency is held as an integer in ten-thousandths, so 12345 is written as 1.2345.
    EXPECT_TRUE(profile.saveData("Money", CurrencyValue{12345}));
    const DateValue when{2024, 2, 29, 23, 5, 9};
    EXPECT_TRUE(profile.saveData("When", when));
    // Date fields are padded with zeros to a fixed 19 characters; the hour 23, minute 5 and second
    // 9 become 23:05:09.
    EXPECT_NE(Read().find("When=2024.02.29-23:05:09\n"), std::string::npos);
    EXPECT_NE(Read().find("Money=1.2345\n"), std::string::npos);

    ProfileValue flag = false, l = int32_t{0}, b = uint8_t{0}, t = std::string(), r = 0.0,
                 m = CurrencyValue{}, d = DateValue{};
    EXPECT_TRUE(profile.loadData("Flag", flag));
    EXPECT_TRUE(profile.loadData("Long", l));
    EXPECT_TRUE(profile.loadData("Byte", b));
    EXPECT_TRUE(profile.loadData("Text", t));
    EXPECT_TRUE(profile.loadData("Real", r));
    EXPECT_TRUE(profile.loadData("Money", m));
    EXPECT_TRUE(profile.loadData("When", d));
    EXPECT_EQ(std::get<bool>(flag), true);
    EXPECT_EQ(std::get<int32_t>(l), -123456);
    EXPECT_EQ(std::get<uint8_t>(b), 200);
    EXPECT_EQ(std::get<std::string>(t), "hello world");
    EXPECT_EQ(std::get<double>(r), 2.5);
    EXPECT_EQ(std::get<CurrencyValue>(m).scaled, 12345);
    EXPECT_EQ(std::get<DateValue>(d), when);
}

TEST_F(AdjustProfileFiles, BooleansDatesAndLongValues) {
    Write("[OPTION]\nYes=yes\nNo=0\nShort=2024.02.29-23:05:0\nQuoted=\"  spaced  \"\nLong=" +
          std::string(300, 'x') + "\nTrail=abc   \n");
    // Each flag starts as the opposite of the expected result, so a load that changed nothing
    // would be noticed.
    ProfileValue yes = false, no = true;
    EXPECT_TRUE(profile.loadData("Yes", yes));
    EXPECT_TRUE(std::get<bool>(yes));
    EXPECT_TRUE(profile.loadData("No", no));
    EXPECT_FALSE(std::get<bool>(no));
    const DateValue before{2000, 1, 1, 0, 0, 0};
    ProfileValue d = before;
    EXPECT_TRUE(profile.loadData("Short", d)); // 18 characters: read, but ignored
    EXPECT_EQ(std::get<DateValue>(d), before);
    ProfileValue text = std::string();
    EXPECT_TRUE(profile.loadData("Quoted", text));
    // The quotes protect the leading spaces, but the trailing ones are still trimmed after the
    // quotes are removed.
    EXPECT_EQ(std::get<std::string>(text), "  spaced");
    EXPECT_TRUE(profile.loadData("Long", text));
    // Text is cut to 254 characters, so a longer value does not come back whole.
    EXPECT_EQ(std::get<std::string>(text), std::string(254, 'x'));
    EXPECT_TRUE(profile.loadData("Trail", text));
    EXPECT_EQ(std::get<std::string>(text), "abc");
}

// A field beyond what an integer holds ("9e99" is a number) makes no date: the value is not read.
TEST_F(AdjustProfileFiles, ADateFieldBeyondAnyIntegerIsNoDate) {
    // Both texts are 19 characters long, so they get past the length check that leaves a shorter
    // date ignored, and fail on the year field instead.
    Write("[OPTION]\nHuge=9e99.01.01-00:00:00\nLow=-9e9.01.01-00:00:00\n");
    const DateValue before{2000, 1, 1, 0, 0, 0};
    for (const char* key : {"Huge", "Low"}) {
        ProfileValue d = before;
        EXPECT_FALSE(profile.loadData(key, d)) << key;
        EXPECT_EQ(std::get<DateValue>(d), before) << key;
    }
}

TEST_F(AdjustProfileFiles, AFailedWriteLeavesTheOldFile) {
    Write("[OPTION]\nComPort=3\n");
    // The folder loses write permission while the file keeps its own. The save is therefore
    // expected to fail because it needs to create an entry in the folder, not because the old file
    // is locked.
    chmod((dir_ + "/Vorn").c_str(), 0500);
    const bool written = profile.saveData("ComPort", int16_t{4});
    // Restored before any check, so that Read works and TearDown can delete the folder whatever
    // the outcome.
    chmod((dir_ + "/Vorn").c_str(), 0700);
    if (getuid() != 0) { // root writes anyway
        EXPECT_FALSE(written);
    }
    if (!written) {
        EXPECT_EQ(Read(), "[OPTION]\nComPort=3\n");
    }
}

TEST(AdjustProfilePaths, FolderAndFileParts) {
    clsCmcProfileIO p;
    p.SetCurrentPath("/opt/tools");
    EXPECT_EQ(p.Path(), "/opt/tools/");
    p.set_Name("WKT7ZRADJ.rs");
    EXPECT_EQ(p.GetMyProfile(), "/opt/tools/WKT7ZRADJ.rs");
    p.SetCurrentPath("/");
    EXPECT_EQ(p.GetMyProfile(), "/WKT7ZRADJ.rs");

    // Sets the folder that GetPathName falls back on below for a bare file name; the result comes
    // back without the final slash.
    p.SetCurrentPath("/opt/tools/");
    EXPECT_EQ(clsCmcProfileIO::GetFileName("/dir/a.ini"), "a.ini");
    EXPECT_EQ(clsCmcProfileIO::GetFileName("a.ini"), "a.ini");
    EXPECT_EQ(clsCmcProfileIO::GetFileName("C:\\dir\\a.ini"), "a.ini");
    EXPECT_EQ(p.GetPathName("/dir/a.ini"), "/dir");
    EXPECT_EQ(p.GetPathName("/a.ini"), "/");
    EXPECT_EQ(p.GetPathName("a.ini"), "/opt/tools");
    EXPECT_EQ(p.GetPathName("dir/"), "dir");
    p.SetFullPath("/etc/x/b.rs");
    EXPECT_EQ(p.Path(), "/etc/x/");
    EXPECT_EQ(p.Name(), "b.rs");
    // The explicit length 5 keeps the embedded zero byte in the string; without it the constructor
    // would stop at "ab" and the test would prove nothing.
    EXPECT_EQ(clsCmcProfileIO::StripTerminator(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(clsCmcProfileIO::UCase16("abc"), "abc");
}

// The image the simulator serves by default, and the files it serves instead.
#include "clone/core/CloneFileConverter.h"
#include "model/DefaultImages.h"
#include "tests/adjsim/AdjustSim.h"
#include "tests/clone/core/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Packed decimal check on both halves of the byte: 0x45 passes, while 0x4A fails because its low
// half is 10.
bool Bcd(uint8_t b) {
    return (b >> 4) <= 9 && (b & 15) <= 9;
}

} // namespace

TEST(AdjSimImage, DefaultIsTheFactoryImageWithEightChannelsAndAnAlignment) {
    const std::vector<uint8_t> image = AdjSimDefaultImage();
    ASSERT_EQ(image.size(), 0x3000u);
    const CMemoryImage factory = BuildT7ZRDefaultImage(0);
    int present = 0;
    // The table at 0x400 has 40 slots of 20 bytes, and a slot whose first byte is 0xFF counts as
    // empty.
    for (size_t r = 0; r < 40; ++r) {
        const uint8_t* rec = image.data() + 0x400 + 20 * r;
        if (rec[0] == 0xFF) continue;
        ++present;
        // A gap breaks this: with slots 0, 1 and 3 in use, the third channel found has r = 3 but
        // present - 1 = 2.
        EXPECT_EQ(r, static_cast<size_t>(present - 1)) << "channels follow each other from 1";
        // Bytes 0 and 3 have their top bit masked off before the digit test, so it may be set; the
        // other four must be decimal as they stand.
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(Bcd(i % 3 == 0 ? rec[i] & 0x7F : rec[i])) << "record " << r;
    }
    EXPECT_EQ(present, 8);
    EXPECT_EQ(image[0x100] << 8 | image[0x101], 8); // bank 1 holds them
    // Apart from channels, bank and alignment it is the factory image.
    for (size_t a = 0; a < image.size(); ++a) {
        // Eight records of 20 bytes cover 0x400 to 0x49F.
        const bool channel = a >= 0x400 && a < 0x400 + 20 * 8;
        const bool bank = a == 0x100 || a == 0x101;
        const bool alignment = (a >= 0x30 && a <= 0x57) || a == 0xE2;
        if (!channel && !bank && !alignment) {
            // The assertion ends the test at the first differing address, so one shifted block
            // does not print thousands of failures.
            ASSERT_EQ(image[a], factory.Data()[a]) << std::hex << a;
        }
    }
}

TEST(AdjSimImage, LoadsCloneDataFilesAndRawImages) {
    std::vector<uint8_t> image(0x3000);
    // The byte values repeat only every 256 addresses, so data loaded a few bytes off its place
    // would not compare equal.
    for (size_t a = 0; a < image.size(); ++a) image[a] = static_cast<uint8_t>(a * 7 + 3);

    CCloneFileConverter writer;
    writer.SetModelCode(0x2336);
    writer.SetRevision(0x0100);
    writer.SetImageSize(0x3000);
    for (uint32_t a = 0; a < 0x3000; ++a) writer.WriteImageByte(a, image[a]);
    CScratchFile kdt, raw;
    kdt.Write(writer.FormatLines(kFileSaveRanges));
    // Building the string from iterators keeps zero bytes, such as the one at address 219 (219 * 7
    // + 3 = 1536).
    raw.Write(std::string(image.begin(), image.end()));

    for (const CScratchFile* file : {&kdt, &raw}) {
        std::vector<uint8_t> loaded;
        std::string error;
        EXPECT_TRUE(LoadAdjSimImage(file->Path(), loaded, error)) << error;
        EXPECT_EQ(loaded, image);
    }
}

TEST(AdjSimImage, RefusesWhatIsNeither) {
    CScratchFile shortRaw, otherModel;
    shortRaw.Write(std::string(100, '\x11'));
    // The header carries 2337 where the loadable file above is written with model code 0x2336.
    otherModel.Write("23370100\r\n#\r\n0000020102\r\n");
    for (const std::string& path : {shortRaw.Path(), otherModel.Path(), shortRaw.Path() + ".none"}) {
        // The vector starts filled so that a refusal which clears or partly overwrites the
        // caller's image is noticed.
        std::vector<uint8_t> image = {1, 2, 3};
        std::string error;
        EXPECT_FALSE(LoadAdjSimImage(path, image, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(image, (std::vector<uint8_t>{1, 2, 3}));
    }
}

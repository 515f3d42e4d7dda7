/*
 * Fills a memory image with the factory bytes of the tone sections, one function for each edition,
 * and decodes both sections into the tree. The two fill functions write their own number tables
 * and records, then share one helper for the text area. They set only the addresses they list, so
 * bytes in between, such as 0x00D0 to 0x015F, keep what the image held before.
 */
#include "SectionTestSupport.h"

#include "model/sections/FiveToneSection.h"
#include "model/sections/TwoToneSection.h"

namespace section_test {

namespace {

// The factory texts of both editions: code names, group and call names, blanks between.
void PutToneTextAreas(CMemoryImage& image) {
    // The pieces join without a gap: four code names of 12 bytes run from 0x2D54 to 0x2D84, nine
    // names of 24 bytes from there to 0x2E5C, and the last piece ends at 0x2E70.
    PutText(image, 0x2C00, "", 0x2D54 - 0x2C00);
    const char* const codeNames[] = {"CAL B", "CAL A", "RES 2", "RES 1"};
    for (uint32_t i = 0; i < 4; ++i) PutText(image, 0x2D54 + 12 * i, codeNames[i], 12);
    // Slot 0 is the group name, and slots 1 to 8 are "CALL1" to "CALL8".
    for (uint32_t i = 0; i < 9; ++i)
        PutText(image, 0x2D84 + 24 * i, i == 0 ? "GROUP" : "CALL" + std::to_string(i), 24);
    PutText(image, 0x2E5C, "", 0x2E70 - 0x2E5C);
}

} // namespace

// The factory bytes of the LMR edition wherever the tone sections keep something.
void FillLmrToneAreas(CMemoryImage& image) {
    PutHex(image, 0x0090, "FF C0 00 BF 5F 1F 00 00 00 00 00 F8 F8 0A 0E 0F");
    PutHex(image, 0x00A0, "00 00 00 04 01 00 00 00 1E 1E 1E 50 50 50 50 0A");
    PutHex(image, 0x00B0, "0A 0A 0A 0A 1E 32 1E 10 10 14 0A 0A 1E 14 05 0A");
    PutHex(image, 0x00C0, "1E 00 3C 3C 32 3C 64 00 00 00 00 00 00 00 00 00");
    PutHex(image, 0x0160, "06 40 52 80 1D ED 1F E0 21 F3 24 26 26 80 28 FA");
    PutHex(image, 0x0170, "2B AD 2E 80 3C 06 17 40 38 26 18 C6 34 BA 00 F3");
    PutHex(image, 0x0180, "01 02 0C 81 0D 47 00 F3 01 02 0C 81 0D 47 00 F3");
    PutHex(image, 0x0190, "01 02 0C 81 0D 47 05 D5 06 33 06 35 06 99 06 9E");
    PutHex(image, 0x01A0, "07 08 07 0C 07 7C 09 18 09 AA 03 86 03 BE 08 82");
    PutHex(image, 0x01B0, "09 0A 03 C1 03 FD 07 FD 08 7D 14 64 46 46 46 28");
    PutHex(image, 0x01C0, "28 64 21 08 10 0A 0A 0A 06 06 10 06 0F 0F 0A 0A");
    PutHex(image, 0x01D0, "0A 06 06 0F 06 32 08 00 00 00 08 79 08 79 08 79");
    // 32 records of 6 bytes end at 0x1A20, where the next block starts. The last four differ from
    // the others in their final two bytes.
    for (uint32_t g = 0; g < 32; ++g)
        PutHex(image, 0x1960 + 6 * g, g < 28 ? "01 FF FF FF 19 00" : "01 FF FF FF 00 30");
    PutHex(image, 0x1A20, "00 00 82 07 00");
    for (uint32_t g = 0; g < 8; ++g) PutHex(image, 0x1A25 + 9 * g, "01 00 00 00 00 00 83 06 00");
    PutToneTextAreas(image);
}

// The factory bytes of the PMR edition wherever the tone sections keep something.
void FillPmrToneAreas(CMemoryImage& image) {
    // The rows at 0x0090, 0x00B0, 0x00C0, 0x01A0 and 0x01D0 are the same as in the LMR edition;
    // the other rows differ in at least one byte.
    PutHex(image, 0x0090, "FF C0 00 BF 5F 1F 00 00 00 00 00 F8 F8 0A 0E 0F");
    PutHex(image, 0x00A0, "00 10 00 04 01 00 00 00 1E 1E 1E 50 50 50 50 46");
    PutHex(image, 0x00B0, "0A 0A 0A 0A 1E 32 1E 10 10 14 0A 0A 1E 14 05 0A");
    PutHex(image, 0x00C0, "1E 00 3C 3C 32 3C 64 00 00 00 00 00 00 00 00 00");
    PutHex(image, 0x0160, "31 86 1C 1A 1D ED 1F E0 21 F3 24 26 26 80 28 FA");
    PutHex(image, 0x0170, "2B AD 2E 80 3C 06 17 40 38 26 18 C6 34 BA 07 81");
    PutHex(image, 0x0180, "07 F9 04 42 04 86 04 89 04 D1 04 D4 05 22 05 25");
    PutHex(image, 0x0190, "05 77 05 7A 05 D2 05 D5 06 33 06 35 06 99 06 9E");
    PutHex(image, 0x01A0, "07 08 07 0C 07 7C 09 18 09 AA 03 86 03 BE 08 82");
    PutHex(image, 0x01B0, "09 0A 03 C1 03 FD 07 FD 08 7D 64 64 46 46 46 28");
    PutHex(image, 0x01C0, "28 64 21 10 10 0A 0A 0A 06 06 10 06 0F 0F 0A 0A");
    PutHex(image, 0x01D0, "0A 06 06 0F 06 32 08 00 00 00 08 79 08 79 08 79");
    for (uint32_t g = 0; g < 32; ++g) {
        const uint32_t t = 0x1960 + 6 * g;
        if (g < 9) {
            // The record number, counted from 1, is repeated as five hex digits and followed by F:
            // record 3 starts 33 33 3F FF. This works up to 9, the last record handled here.
            const int d = static_cast<int>(g + 1);
            PutHex(image, t, "00 00 00 FF 19 00");
            // These three bytes replace the zeros just written by PutHex, so they have to come
            // after it.
            image.SetByte(t, d * 0x11);
            image.SetByte(t + 1, d * 0x11);
            image.SetByte(t + 2, d * 0x10 + 0xF);
        } else {
            PutHex(image, t, g < 28 ? "00 00 0F FF 19 00" : "00 00 0F FF 00 30");
        }
    }
    PutHex(image, 0x1A20, "00 00 82 07 00");
    for (uint32_t g = 1; g <= 8; ++g) {
        // g starts at 1 because it is also the repeated digit, so the base is one record lower: g
        // = 1 gives 0x1A25, the first record's address in the LMR edition too. Record 8 starts 88
        // 88 8F FF.
        const uint32_t r = 0x1A1C + 9 * g;
        PutHex(image, r, "00 00 00 FF 00 00 83 06 00");
        image.SetByte(r, static_cast<int>(g * 0x11));
        image.SetByte(r + 1, static_cast<int>(g * 0x11));
        image.SetByte(r + 2, static_cast<int>(g * 0x10 + 0xF));
    }
    PutToneTextAreas(image);
}

// Reads the image as it stands at the call, so the fill has to come first.
void DecodeToneSections(const CodecContext& ctx) {
    DecodeTwoTone(ctx);
    DecodeFiveTone(ctx);
}

} // namespace section_test

/*
 * Covers the character editor from bits to dialog. A glyph is stored as ten 16-bit words and
 * edited as 160 separate pixels, eight per row in twenty rows; packing and unpacking convert
 * between the two. The cell helper turns a mouse position into a pixel index, and the form applies
 * toggles to the selected character while keeping the edits of the others. Nothing reaches the
 * tree until Store writes the words back.
 */
#include "editors/forms/CharEditForm.h"
#include "MchFormSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using namespace mch_test;

// Fills all words with the rest value first and then replaces word 0; the other order would lose
// the given word.
std::array<uint16_t, kGlyphWords> Words(uint16_t first, uint16_t rest = 0) {
    std::array<uint16_t, kGlyphWords> words{};
    words.fill(rest);
    words[0] = first;
    return words;
}

TEST(CharEditGlyph, BitsMapToPixelsRowByRowFromTheLeft) {
    struct Case {
        uint16_t word;
        int pixel;
    };
    // One word holds two rows, highest bit first: 0x0100 is the last pixel of row 0 and 0x0080 the
    // first of row 1. Counting the set pixels as well shows that a bit lights no second one.
    const Case cases[] = {{0x8000, 0}, {0x0100, 7}, {0x0080, 8}, {0x0001, 15}};
    for (const Case& c : cases) {
        Glyph glyph = UnpackGlyph(Words(c.word));
        int set = 0;
        for (int p = 0; p < kGlyphPixels; ++p) set += glyph[static_cast<size_t>(p)];
        EXPECT_EQ(set, 1);
        EXPECT_EQ(glyph[static_cast<size_t>(c.pixel)], 1) << std::hex << c.word;
    }
    // The fixed seed gives the same words on each run, so a failure can be repeated.
    std::mt19937 random(5);
    for (int n = 0; n < 50; ++n) {
        std::array<uint16_t, kGlyphWords> words{};
        for (uint16_t& w : words) w = static_cast<uint16_t>(random());
        EXPECT_EQ(PackGlyph(UnpackGlyph(words)), words);
    }
    // Eighteen characters are two rows of eight with their line breaks, which is exactly the text
    // of word 0.
    EXPECT_EQ(GlyphRowsText(UnpackGlyph(Words(0x8001))).substr(0, 18), "#.......\n.......#\n");
}

TEST(CharEditGlyph, CellsHitOnlyInsideTheEightByTwentyCells) {
    CGlyphCells cells(90, 164); // w 11, h 8: 88 x 160 of cells, the rest is no cell
    EXPECT_EQ(cells.w, 11);
    EXPECT_EQ(cells.h, 8);
    struct Case {
        int x, y, pixel;
    };
    // The pixel is row times 8 plus column: y 159 is row 159 / 8 = 19, so x 0 gives 152 and x 87
    // gives 159. Positions in the 2 columns and 4 lines left over by the division give -1, as do
    // negative ones.
    const Case cases[] = {{0, 0, 0},     {10, 7, 0},     {11, 0, 1},   {87, 0, 7},  {88, 0, -1},
                          {0, 159, 152}, {87, 159, 159}, {0, 160, -1}, {-1, 0, -1}, {5, 9, 8}};
    for (const Case& c : cases) EXPECT_EQ(cells.PixelAt(c.x, c.y), c.pixel) << c.x << "," << c.y;
    // Too small for a pixel per cell: nothing is hit (and nothing divides by zero).
    for (CGlyphCells tiny : {CGlyphCells(7, 164), CGlyphCells(90, 19), CGlyphCells(0, 0)}) {
        EXPECT_TRUE(tiny.Empty());
        EXPECT_EQ(tiny.PixelAt(0, 0), -1);
    }
}

class CharEdit : public ::testing::Test {
protected:
    CharEdit() : doc(kEditionLMR) {}
    CNode& Group() { return NodeAtPath(doc.Root(), "CommonSet.CharEdit"); }
    int Word(int g, int i) {
        // Node names join the glyph and word numbers, as in Char3_9 for the last word of glyph 3.
        return GetChildInt(&Group(), "Char" + std::to_string(g) + "_" + std::to_string(i));
    }
    void SetWord(int g, int i, int v) {
        SetChildInt(&Group(), "Char" + std::to_string(g) + "_" + std::to_string(i), v);
    }
    MchDoc doc;
};

TEST_F(CharEdit, EditsOfEveryCharacterAreStoredAndTogglingTwiceRestores) {
    SetWord(0, 0, 0x8000);
    // The lowest bit of word 9 is pixel 9 * 16 + 15 = 159, the last one of the glyph.
    SetWord(3, 9, 0x0001);
    CT7ZRCharEditForm form;
    form.Load(doc.Root());
    EXPECT_EQ(form.Current(), 0);
    EXPECT_EQ(form.Edit()[0], 1);
    form.Toggle(0);
    form.Toggle(9);
    form.Select(3);
    EXPECT_EQ(form.Edit()[159], 1);
    // Toggling twice must bring the loaded bit back, so word 9 is expected unchanged below while
    // pixel 1 alone alters word 0.
    form.Toggle(159);
    form.Toggle(159);
    form.Toggle(1);
    form.Select(0); // the edits of character 0 are still there
    EXPECT_EQ(form.Edit()[0], 0);
    EXPECT_EQ(form.Edit()[9], 1);
    // Indexes just outside the glyph are ignored; they must neither write out of bounds nor change
    // a pixel.
    form.Toggle(-1);
    form.Toggle(kGlyphPixels);
    form.Store(doc.Root());
    EXPECT_EQ(Word(0, 0), 0x0040); // pixel 9: row 1, column 1
    EXPECT_EQ(Word(3, 0), 0x4000);
    EXPECT_EQ(Word(3, 9), 0x0001);
    // Characters that were never selected must come out of Store untouched.
    for (int g = 0; g < kGlyphCount; ++g) {
        if (g == 0 || g == 3) continue;
        for (int i = 0; i < kGlyphWords; ++i) EXPECT_EQ(Word(g, i), 0);
    }
}

TEST_F(CharEdit, TemplateNamesEachThumbnailByItsLetter) {
    const CDialogTemplate& t = CharEditTemplate();
    EXPECT_EQ(t.id, 135);
    EXPECT_STREQ(t.caption, "Character Editor");
    // Thumbnail ids follow one another in letter order, so the first id plus 15 is P.
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, kFirstThumbnailId)), "A");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, kFirstThumbnailId + 15)), "P");
    EXPECT_EQ(FindControl(t, 29335).stringId, GlyphLetterText(15));
    const CControlTemplate& grid = FindControl(t, kCharGridId);
    EXPECT_EQ(grid.cx, 90);
    EXPECT_EQ(grid.cy, 164);
}

} // namespace

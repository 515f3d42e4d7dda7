/*
 * Moves sixteen 8 x 20 bitmaps between packed words in the node tree and one int per pixel, and
 * lays out the page that edits them. Load unpacks all the words into glyphs_, Toggle and Select
 * work on that copy, and Store packs it back, so edits reach the tree only through Store.
 * CGlyphCells turns a mouse position into the pixel index Toggle takes.
 */
#include "editors/forms/CharEditForm.h"

#include "model/NodeAccess.h"
#include "model/StringTable.h"

namespace {

using K = ControlKind;

constexpr int kThumbX[] = {8, 38, 68, 98, 128, 158};
// The label ids of the letters, by character.
constexpr int kLetterIds[kGlyphCount] = {29321, 29318, 29319, 29320, 29325, 29322, 29323, 29324,
                                         29329, 29326, 29327, 29328, 29336, 29330, 29334, 29335};

// Each thumbnail follows its letter, so the letter names it.
constexpr auto kControls = [] {
    // Entry 2k is the letter and 2k + 1 its thumbnail, with the grid last, six thumbnails to a
    // row. For k = 7 the thumbnail has id 29309 at x = 38, y = 15 + 55 = 70, and its letter sits
    // at 46, 61. The string ids from IDS_CHAR_A must be consecutive.
    std::array<CControlTemplate, 2 * kGlyphCount + 1> controls{};
    for (int k = 0; k < kGlyphCount; ++k) {
        int x = kThumbX[k % 6], y = 15 + 55 * (k / 6);
        controls[static_cast<size_t>(2 * k)] = {kLetterIds[k], K::Label, x + 8, y - 9, 17, 8, IDS_CHAR_A + k};
        controls[static_cast<size_t>(2 * k + 1)] = {kFirstThumbnailId + k, K::Custom, x, y, 24, 40};
    }
    controls[2 * kGlyphCount] = {kCharGridId, K::Custom, 205, 15, 90, 164};
    return controls;
}();

constexpr CDialogTemplate kTemplate{135, "Character Editor", 310, 185, "Arial", 9, kControls};

constexpr const char* kGroup = "CommonSet.CharEdit";

// Glyph 3, word 9 is the node "Char3_9"; both numbers count from 0.
std::string WordNode(int g, int i) {
    return "Char" + std::to_string(g) + "_" + std::to_string(i);
}

} // namespace

const CDialogTemplate& CharEditTemplate() {
    return kTemplate;
}

int GlyphLetterText(int k) {
    return IDS_CHAR_A + k;
}

Glyph UnpackGlyph(const std::array<uint16_t, kGlyphWords>& words) {
    Glyph glyph{};
    // The leftmost pixel is the highest bit: pixel 17 (row 2, column 1) is word 1, bit 14.
    // PackGlyph must use the same order.
    for (int p = 0; p < kGlyphPixels; ++p)
        glyph[static_cast<size_t>(p)] = (words[p / 16] >> (15 - p % 16)) & 1;
    return glyph;
}

std::array<uint16_t, kGlyphWords> PackGlyph(const Glyph& glyph) {
    std::array<uint16_t, kGlyphWords> words{};
    // Any nonzero pixel packs as a set bit.
    for (int p = 0; p < kGlyphPixels; ++p)
        if (glyph[static_cast<size_t>(p)])
            words[p / 16] = static_cast<uint16_t>(words[p / 16] | (1u << (15 - p % 16)));
    return words;
}

std::string GlyphRowsText(const Glyph& glyph) {
    std::string text;
    for (int row = 0; row < kGlyphRows; ++row) {
        if (row) text += '\n';
        for (int column = 0; column < kGlyphColumns; ++column)
            text += glyph[static_cast<size_t>(row * kGlyphColumns + column)] ? '#' : '.';
    }
    return text;
}

CGlyphCells::CGlyphCells(int width, int height) : w(width / kGlyphColumns), h(height / kGlyphRows) {}

int CGlyphCells::PixelAt(int x, int y) const {
    // Empty is tested first because the division below would fail on a zero cell size. In a
    // control of 90 x 164 pixels the cells are 11 x 8 and cover 88 x 160, so the strip left over
    // at the right and bottom gives -1. Point (25, 17) is column 2, row 2, pixel 18.
    if (Empty() || x < 0 || y < 0 || x >= kGlyphColumns * w || y >= kGlyphRows * h) return -1;
    return x / w + (y / h) * kGlyphColumns;
}

void CT7ZRCharEditForm::Load(CNode& root) {
    CNode* group = &NodeAtPath(root, kGroup);
    for (int g = 0; g < kGlyphCount; ++g) {
        std::array<uint16_t, kGlyphWords> words{};
        for (int i = 0; i < kGlyphWords; ++i)
            words[static_cast<size_t>(i)] = static_cast<uint16_t>(GetChildInt(group, WordNode(g, i)));
        glyphs_[static_cast<size_t>(g)] = UnpackGlyph(words);
    }
    current_ = 0;
}

void CT7ZRCharEditForm::Store(CNode& root) {
    CNode* group = &NodeAtPath(root, kGroup);
    for (int g = 0; g < kGlyphCount; ++g) {
        std::array<uint16_t, kGlyphWords> words = PackGlyph(glyphs_[static_cast<size_t>(g)]);
        for (int i = 0; i < kGlyphWords; ++i)
            SetChildInt(group, WordNode(g, i), words[static_cast<size_t>(i)]);
    }
}

void CT7ZRCharEditForm::Toggle(int pixel) {
    // PixelAt's -1 for a click beside the cells ends here without a change.
    if (pixel < 0 || pixel >= kGlyphPixels) return;
    int& p = glyphs_[static_cast<size_t>(current_)][static_cast<size_t>(pixel)];
    p = p ? 0 : 1;
}

void CT7ZRCharEditForm::Select(int k) {
    if (k >= 0 && k < kGlyphCount) current_ = k;
}

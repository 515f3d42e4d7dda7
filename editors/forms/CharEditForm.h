#pragma once
// The Character Editor page of the Common Setting sheet: the sixteen user-defined display characters
// of "CommonSet.CharEdit", each 8 columns by 20 rows, picked from thumbnails "A" to "P" and edited
// pixel by pixel in an enlarged grid.
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"

#include <array>
#include <cstdint>
#include <string>

class CNode;

// Page 135 "Character Editor".
const CDialogTemplate& CharEditTemplate();

inline constexpr int kGlyphCount = 16;
inline constexpr int kGlyphColumns = 8;
inline constexpr int kGlyphRows = 20;
inline constexpr int kGlyphPixels = kGlyphColumns * kGlyphRows;
inline constexpr int kGlyphWords = kGlyphPixels / 16;

// Pixel p = row x 8 + column; 1 set, 0 clear.
using Glyph = std::array<int, kGlyphPixels>;

// Word i of a glyph holds pixels 16i (bit 15) to 16i + 15 (bit 0): rows 2i and 2i + 1, left to right.
Glyph UnpackGlyph(const std::array<uint16_t, kGlyphWords>& words);
std::array<uint16_t, kGlyphWords> PackGlyph(const Glyph& glyph);
// A glyph as text for a screen reader: 20 lines of 8 characters, "#" set and "." clear.
std::string GlyphRowsText(const Glyph& glyph);

// The grid and the thumbnails.
inline constexpr int kCharGridId = 29301;
inline constexpr int kFirstThumbnailId = 29302; // character k is 29302 + k
// The string id of the letter of character k ("A" to "P").
int GlyphLetterText(int k);

// How a bitmap lies in a control of width x height pixels: cells of w x h (integer division). A control
// too small for one pixel per cell has no cells (w or h is 0): it paints nothing and takes no clicks.
struct CGlyphCells {
    int w = 0, h = 0;
    CGlyphCells(int width, int height);
    bool Empty() const { return w <= 0 || h <= 0; }
    // The pixel under (x, y), or -1 outside the 8 x 20 cells.
    int PixelAt(int x, int y) const;
};

class CT7ZRCharEditForm : public CForm {
public:
    void Load(CNode& root) override;
    // Writes all 160 words, changed or not.
    void Store(CNode& root) override;
    void Exchange(IDataExchange&) override {}

    // Toggles pixel p of the current character (the grid's click).
    void Toggle(int pixel);
    // Makes character k current (a thumbnail's click); its edits so far stay.
    void Select(int k);
    int Current() const { return current_; }
    // The character the grid shows.
    const Glyph& Edit() const { return GlyphOf(current_); }
    const Glyph& GlyphOf(int k) const { return glyphs_[static_cast<size_t>(k)]; }

private:
    std::array<Glyph, kGlyphCount> glyphs_{};
    int current_ = 0;
};

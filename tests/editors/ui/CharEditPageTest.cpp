// The character editor as painted and clicked: what the grid and the thumbnails show is read back
// from grabbed images, and what a screen reader hears from the grid's accessible text.
#include "editors/ui/CharEditPage.h"
#include "EditorTestSupport.h"
#include "editors/ui/GlyphView.h"
#include "model/NodeAccess.h"

#include <QApplication>
#include <QImage>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// Sets up two prepared characters and a shown page. A character is 8 by 20 pixels kept in ten
// words, 16 pixels to a word with the top bit first, so word i covers the pixel rows 2i and 2i +
// 1. For example, bit 0 of word 9 is pixel 9 * 16 + 15 = 159, the bottom-right one.
class CharEditPageView : public ::testing::Test {
protected:
    CharEditPageView() {
        // The words are set before the page is made and InitOnce runs, so that the page starts out
        // with them.
        SetWord(0, 0, 0x8000); // "A": the top-left pixel
        SetWord(1, 9, 0x0001); // "B": the bottom-right pixel
        page = std::make_unique<CT7ZRCharEditPropPage>(doc.Shell());
        page->InitOnce();
        page->show();
    }
    CNode& Group() { return NodeAtPath(doc.Root(), "CommonSet.CharEdit"); }
    std::string Name(int g, int i) { return "Char" + std::to_string(g) + "_" + std::to_string(i); }
    void SetWord(int g, int i, int v) { SetChildInt(&Group(), Name(g, i), v); }
    int Word(int g, int i) { return GetChildInt(&Group(), Name(g, i)); }

    // The centre of pixel p's cell in a view.
    static QPoint Centre(const CGlyphView& view, int p) {
        // Pixel p lies in column p % 8 and row p / 8; p = 9 is column 1 of row 1, so its centre is
        // one and a half cells from the left and from the top.
        CGlyphCells cells(view.width(), view.height());
        return {cells.w * (p % 8) + cells.w / 2, cells.h * (p / 8) + cells.h / 2};
    }
    static QColor Shown(CGlyphView& view, int p) {
        QImage image = view.grab().toImage();
        return image.pixelColor(Centre(view, p));
    }

    CTestDocument doc;
    // Declared after doc so that it is destroyed first, as it was built on the document's shell.
    std::unique_ptr<CT7ZRCharEditPropPage> page;
};

TEST_F(CharEditPageView, TheGridPaintsTheCurrentCharacterAndClicksToggleItsPixels) {
    CGlyphView& grid = *page->Grid();
    ASSERT_FALSE(CGlyphCells(grid.width(), grid.height()).Empty());
    EXPECT_EQ(Shown(grid, 0), QColor(Qt::black));
    EXPECT_EQ(Shown(grid, 1), QColor(Qt::white));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, Centre(grid, 1));
    EXPECT_EQ(Shown(grid, 1), QColor(Qt::black));
    EXPECT_EQ(Shown(*page->Thumbnail(0), 1), QColor(Qt::black)) << "the thumbnail follows";
    QTest::mouseClick(&grid, Qt::LeftButton, {}, Centre(grid, 0));
    EXPECT_EQ(Shown(grid, 0), QColor(Qt::white));
    // The rest beyond the eighth column and the twentieth row is no cell.
    CGlyphCells cells(grid.width(), grid.height());
    // Whole-number cell sizes can leave a strip on the right and at the bottom, and only then is
    // there a place to click. Taken as a cell, column 8 of row 0 would run over into pixel 8, the
    // start of the next row.
    if (grid.width() > 8 * cells.w) QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(8 * cells.w, 2));
    if (grid.height() > 20 * cells.h) QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(2, 20 * cells.h));
    page->StoreSettings();
    // Pixel 0 was cleared and pixel 1 set, which leaves the second bit from the top.
    EXPECT_EQ(Word(0, 0), 0x4000);
    for (int i = 1; i < 10; ++i) EXPECT_EQ(Word(0, i), 0);
}

TEST_F(CharEditPageView, AThumbnailClickPicksItsCharacterAndKeepsTheOthersEdits) {
    CGlyphView& grid = *page->Grid();
    // Pixel 5 is clear in both characters, so its colour shows the background alone: grey for the
    // current character, white for another.
    QColor grey(192, 192, 192);
    // The current character's thumbnail is marked; others show set pixels only.
    EXPECT_EQ(Shown(*page->Thumbnail(0), 5), grey);
    EXPECT_EQ(Shown(*page->Thumbnail(1), 5), QColor(Qt::white));
    QTest::mouseClick(page->Thumbnail(1), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(page->CharForm().Current(), 1);
    EXPECT_EQ(Shown(grid, 159), QColor(Qt::black));
    EXPECT_EQ(Shown(grid, 0), QColor(Qt::white));
    EXPECT_EQ(Shown(*page->Thumbnail(1), 5), grey);
    EXPECT_EQ(Shown(*page->Thumbnail(0), 5), QColor(Qt::white));
    EXPECT_EQ(Shown(*page->Thumbnail(0), 0), QColor(Qt::black));
    // Clears the only pixel of B and then goes back to A, so the store has to keep the edit of a
    // character that is no longer current.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, Centre(grid, 159));
    QTest::mouseClick(page->Thumbnail(0), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(Shown(grid, 0), QColor(Qt::black));
    page->StoreSettings();
    EXPECT_EQ(Word(0, 0), 0x8000);
    EXPECT_EQ(Word(1, 9), 0);
}

TEST_F(CharEditPageView, TheKeyboardMovesTheCellAndTogglesIt) {
    CGlyphView& grid = *page->Grid();
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Down);
    // One right and one down from pixel 0 is 1 + 8 = 9.
    EXPECT_EQ(grid.FocusPixel(), 9);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(page->CharForm().Edit()[9], 1);
    QTest::keyClick(page->Thumbnail(2), Qt::Key_Space);
    EXPECT_EQ(page->CharForm().Current(), 2);
}

// The thumbnail that has the focus shows a mark on its frame, the current one as well as another;
// losing the focus takes the mark away again.
TEST_F(CharEditPageView, TheFocusedThumbnailShowsAFocusMark) {
    // A Qt widget has the keyboard focus only while its window is active, so the waits for
    // hasFocus below would fail without this.
    QApplication::setActiveWindow(page.get());
    for (int k : {0, 1}) {
        CGlyphView& thumbnail = *page->Thumbnail(k);
        page->Grid()->setFocus();
        QTRY_VERIFY(page->Grid()->hasFocus());
        const QImage unfocused = thumbnail.grab().toImage();
        thumbnail.setFocus();
        QTRY_VERIFY(thumbnail.hasFocus());
        const QImage focused = thumbnail.grab().toImage();
        EXPECT_EQ(focused.pixelColor(1, focused.height() / 2), thumbnail.palette().color(QPalette::Highlight))
            << "no mark on thumbnail " << k;
        page->Grid()->setFocus();
        QTRY_VERIFY(page->Grid()->hasFocus());
        EXPECT_TRUE(thumbnail.grab().toImage() == unfocused) << "the mark stays on thumbnail " << k;
    }
}

TEST_F(CharEditPageView, TheGridTellsAScreenReaderWhatItShows) {
    CGlyphView& grid = *page->Grid();
    // The grid is told apart from the thumbnail of the character it shows.
    EXPECT_EQ(grid.accessibleName().toStdString(), "Glyph A");
    EXPECT_EQ(page->Thumbnail(0)->accessibleName().toStdString(), "A");
    EXPECT_TRUE(grid.accessibleDescription().startsWith("#.......\n........\n"));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, Centre(grid, 1));
    EXPECT_TRUE(grid.accessibleDescription().startsWith("##......\n"));
    QTest::mouseClick(page->Thumbnail(15), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(grid.accessibleName().toStdString(), "Glyph P");
    EXPECT_EQ(page->Thumbnail(15)->accessibleName(), "P");
    // Neither InitOnce nor show is called on this page, so the name has to be there from
    // construction.
    CT7ZRCharEditPropPage unshown(doc.Shell());
    EXPECT_EQ(unshown.Grid()->accessibleName().toStdString(), "Glyph A")
        << "named before the page is first shown";
}

TEST_F(CharEditPageView, AGridTooSmallForItsCellsPaintsNothingAndTakesNoClick) {
    CGlyphView& grid = *page->Grid();
    // One short of 8 by 20 each way, so a cell in whole pixels would have width and height 0.
    grid.resize(7, 19);
    QImage before = grid.grab().toImage();
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(0, 0));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(page->CharForm().Edit()[0], 1);
    EXPECT_EQ(grid.grab().toImage(), before);
    grid.resize(0, 0);
    // At size 0 there is no image to compare; the call only has to return.
    grid.repaint();
}

} // namespace

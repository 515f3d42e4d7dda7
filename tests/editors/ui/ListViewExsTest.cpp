/*
 * Renders the list with known colours and reads single pixels of the result to check selection,
 * focus and column drawing; it also checks text shortening, hit tests and the in-place cell
 * editor. SetUp gives the fixture tests one common state: four filled rows, the focus on the list
 * and row 1 current. The editor tests derive from that fixture and place the editor over cells of
 * its list. Focus changes arrive through the event loop, so the tests wait for them before they go
 * on.
 */
#include "editors/ui/ListViewExs.h"
#include "editors/ui/CellEdit.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// The four background colours differ from each other, so one pixel tells which was drawn. White
// and black also serve as text colours, so the samples are taken away from the text.
const QColor kHighlight(0, 0, 200), kHighlightText(255, 255, 255), kFace(192, 192, 192), kFaceText(0, 0, 0);
const QColor kBase(255, 255, 255), kText(0, 0, 0), kOwnBackground(255, 255, 0);

// A list of three columns (40, 60 and 50 pixels) in a window much wider than they are, beside an edit
// that can take the focus away.
class ListViewExsTest : public ::testing::Test {
protected:
    QWidget window;
    CListViewExs* list = new CListViewExs;
    QLineEdit* other = new QLineEdit;

    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(other);
        QPalette p = list->palette();
        // Active and Inactive get the same colours, so a grey selection can only come from the
        // list's own handling of the focus, not from Qt switching palette groups.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(group, QPalette::Highlight, kHighlight);
            p.setColor(group, QPalette::HighlightedText, kHighlightText);
            p.setColor(group, QPalette::Button, kFace);
            p.setColor(group, QPalette::ButtonText, kFaceText);
            p.setColor(group, QPalette::Base, kBase);
            p.setColor(group, QPalette::Text, kText);
        }
        list->setPalette(p);
        list->Model().SetColumns({{"No.", CListModel::kRight, QColor(), QColor()},
                                  {"Name", CListModel::kLeft, QColor(), kOwnBackground},
                                  {"Value", CListModel::kRight, QColor(), QColor()}});
        list->Model().ResetRows(4);
        const char* names[] = {"one", "two", "three", "four"};
        for (int r = 0; r < 4; ++r) {
            list->Model().SetCellText(r, 0, std::to_string(r + 1));
            list->Model().SetCellText(r, 1, names[r]);
        }
        // The columns now cover x = 0 to 39, 40 to 99 and 100 to 149; the fixed x values in the
        // tests (45, 60, 95, 140, 300) rely on this.
        list->header()->resizeSection(0, 40);
        list->header()->resizeSection(1, 60);
        list->header()->resizeSection(2, 50);
        window.resize(500, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        list->setCurrentIndex(list->Model().index(1, 0));
    }

    QImage Grab() { return list->viewport()->grab().toImage(); }
    int Middle(int row) const { return list->visualRect(list->Model().index(row, 0)).center().y(); }
    QColor At(const QImage& image, int x, int row) const { return image.pixelColor(x, Middle(row)); }
    // The leftmost x in [from, to) at row whose colour differs from the cell's background.
    int FirstInk(const QImage& image, int row, int from, int to) const {
        QRect r = list->visualRect(list->Model().index(row, 0));
        // The top left pixel of the scanned range serves as the background, so from must lie left
        // of the text. Without ink the result is -1.
        QColor background = image.pixelColor(from, r.top() + 1);
        for (int x = from; x < to; ++x)
            for (int y = r.top() + 1; y < r.bottom(); ++y)
                if (image.pixelColor(x, y) != background) return x;
        return -1;
    }
};

TEST_F(ListViewExsTest, TheSelectedRowIsHighlightedToTheRightEdgeOfTheWindow) {
    ASSERT_EQ(list->GetSelectedRow(), 1);
    QImage image = Grab();
    int edge = list->viewport()->width() - 2;
    EXPECT_EQ(At(image, 300, 1), kHighlight); // far right of the last column
    EXPECT_EQ(At(image, edge, 1), kHighlight);
    EXPECT_EQ(At(image, 300, 0), kBase);
    EXPECT_EQ(At(image, 300, 2), kBase);
    list->SetClientWidthFlag(false);
    EXPECT_EQ(At(Grab(), 300, 1), kBase);
}

TEST_F(ListViewExsTest, WithoutTheFocusTheSelectionTurnsGreyAndBack) {
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QImage unfocused = Grab();
    EXPECT_EQ(At(unfocused, 300, 1), kFace);
    EXPECT_EQ(At(unfocused, 45, 1), kFace); // the column's own background is not drawn on a selection
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    EXPECT_EQ(At(Grab(), 300, 1), kHighlight);
}

TEST_F(ListViewExsTest, AColumnsOwnBackgroundShowsInUnselectedRowsOnly) {
    QImage image = Grab();
    EXPECT_EQ(At(image, 95, 0), kOwnBackground); // "Name", right of its text
    EXPECT_EQ(At(image, 95, 1), kHighlight);
    EXPECT_EQ(At(image, 140, 0), kBase); // "Value" has none
}

TEST_F(ListViewExsTest, AFocusedRowIsAlwaysSelected) {
    // Clearing the selection leaves the current index on row 1, and that is the row that must come
    // back.
    list->selectionModel()->clearSelection();
    EXPECT_EQ(list->GetSelectedRow(), -1);
    EXPECT_EQ(At(Grab(), 300, 1), kHighlight); // drawn selected at once
    QTRY_COMPARE(list->GetSelectedRow(), 1);   // and selected in the list
}

TEST_F(ListViewExsTest, ARightAlignedTextThatDoesNotFitIsShortenedAndLeftAligned) {
    list->Model().SetCellText(0, 2, "7");
    list->Model().SetCellText(3, 2, "123456789012345");
    QImage image = Grab();
    // The cell starts at 40 + 60 = 100 and is 50 wide, so "7" must begin right of x = 130 and the
    // shortened number at 106 to 108.
    int cell = list->header()->sectionViewportPosition(2);
    int fits = FirstInk(image, 0, cell + 1, cell + 50);
    int shortened = FirstInk(image, 3, cell + 1, cell + 50);
    EXPECT_GT(fits, cell + 30);                                    // right-aligned
    EXPECT_GE(shortened, cell + 6);                                // 6 pixels inside
    EXPECT_LT(shortened, cell + 9);                                // and left-aligned
    EXPECT_EQ(list->Model().GetCellText(3, 2), "123456789012345"); // the stored text stays whole
}

TEST(ShortenTextTest, CutsFromTheEndUntilTheRestAndThreeDotsFit) {
    QFont font("Arial");
    font.setPixelSize(12);
    // All widths are measured with the same metrics that ShortenText gets, so the limits hold
    // whichever font is used for Arial.
    QFontMetrics m(font);
    int dots = m.horizontalAdvance("...");
    QString text = "Memory Channel";
    int whole = m.horizontalAdvance(text);
    // A text fits when its width plus the margin of 12 is no more than the given width; one pixel
    // less, at whole + 11, makes the cut start.
    EXPECT_EQ(ShortenText(text, whole + 12, 12, m), text); // just fits
    EXPECT_EQ(ShortenText("", 0, 12, m), "");
    QString cut = ShortenText(text, whole + 11, 12, m);
    ASSERT_TRUE(cut.endsWith("..."));
    QString rest = cut.chopped(3);
    EXPECT_TRUE(text.startsWith(rest));
    EXPECT_LE(m.horizontalAdvance(rest) + 12 + dots, whole + 11);
    EXPECT_GT(m.horizontalAdvance(text.left(rest.size() + 1)) + 12 + dots,
              whole + 11);                          // the longest that fits
    EXPECT_EQ(ShortenText(text, 1, 12, m), "M..."); // one character always stays
}

TEST_F(ListViewExsTest, HitTestsFindRowsAndColumnsWithinTheColumns) {
    QPoint inName(60, Middle(2));
    EXPECT_EQ(list->HitTestRow(inName), 2);
    EXPECT_EQ(list->HitTestColumn(inName), 1);
    // The highlight of a selected row is drawn out to here, but a hit counts only up to x = 149.
    EXPECT_EQ(list->HitTestRow(QPoint(300, Middle(2))), -1); // right of the columns
    EXPECT_EQ(list->HitTestColumn(QPoint(300, Middle(2))), -1);
    EXPECT_EQ(list->HitTestRow(QPoint(60, list->viewport()->height() - 2)), -1); // below the rows
}

class CellEditTest : public ListViewExsTest {
protected:
    // The base fixture's members exist before these initialisers run, so the list's viewport can
    // be the parent. As its child the editor takes cell rectangles without conversion. The spy
    // comes after the editor because it connects to it.
    CCellEdit* editor = new CCellEdit(list->viewport());
    QSignalSpy returned{editor, &CCellEdit::EditItemReturn};

    void Start(int row, int column) {
        editor->SetText(list->Model().GetCellText(row, column));
        editor->ShowAtCell(list->CellRect(row, column), row, column);
        QTRY_VERIFY(editor->hasFocus());
    }
};

TEST_F(CellEditTest, EnterReportsTheEditedTextAndHides) {
    Start(2, 1);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->geometry(), list->CellRect(2, 1));
    EXPECT_EQ(editor->text(), "three");
    editor->selectAll();
    QTest::keyClicks(editor, "drei");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(returned.count(), 1);
    EXPECT_FALSE(editor->isVisible());
    // Text() holds the text that was set or confirmed, while text() is what stands in the field;
    // the Escape test shows the two apart.
    EXPECT_EQ(editor->Text(), "drei");
    EXPECT_EQ(editor->Row(), 2);
    EXPECT_EQ(editor->Column(), 1);
}

TEST_F(CellEditTest, EscapeOrLeavingEndsTheEditWithoutAReport) {
    Start(2, 1);
    QTest::keyClicks(editor, "x");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    Start(2, 1);
    QTest::keyClicks(editor, "y");
    other->setFocus();
    QTRY_VERIFY(!editor->isVisible());
    EXPECT_EQ(returned.count(), 0);
    EXPECT_EQ(editor->Text(), "three");
}

TEST_F(CellEditTest, EachEditTakesAFontAsHighAsItsCell) {
    list->header()->resizeSection(1, 60);
    Start(0, 1);
    EXPECT_EQ(editor->font().pixelSize(), list->CellRect(0, 1).height() - 1);
    EXPECT_EQ(editor->font().family(), "Arial");
    QTest::keyClick(editor, Qt::Key_Escape);
    // A rectangle of another height shows that the size is worked out anew for the next edit: 30 -
    // 1 = 29.
    editor->ShowAtCell(QRect(0, 0, 80, 30), 1, 1);
    EXPECT_EQ(editor->font().pixelSize(), 29);
}

} // namespace

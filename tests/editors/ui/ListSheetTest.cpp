/*
 * Checks the behaviour that CListSheet gives to list sheets, through a small sheet with made-up
 * cell texts and a frame that records what it is asked. The fixture builds document, frame and
 * context, and Make() shows and focuses a sheet of 30 rows. Tests then send keys, clicks, commands
 * or document updates and look at the selection, the cells, the recorded calls and the settings
 * file. Whether the sheet counts as shown is decided by frame.shown, which tests set by hand. The
 * last tests print to a recording device and compare pages of text.
 */
#include "editors/ui/ListSheet.h"
#include "EditorTestSupport.h"
#include "docview/CommandIds.h"
#include "editors/forms/ListPrint.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"
#include "tests/support/RecordingPrinterDC.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QSettings>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// After title and alignment come the default, smallest and largest width, here 80, 30 and 200 for
// "Name". The last number is the printed width in characters, which the column paging test adds
// up.
constexpr ColumnDescriptor kColumns[] = {
    {"No.", LVCFMT_RIGHT, 40, 40, 100, -1, -1, 3},
    {"Name", LVCFMT_LEFT, 80, 30, 200, -1, -1, 10},
    {"Value", LVCFMT_CENTER, 60, 30, 200, -1, -1, 8},
    {"Note", LVCFMT_LEFT, 70, 30, 200, -1, -1, 12},
};
// The 30 is the number of rows the sheet starts with, and the section name is where the column
// widths are stored.
constexpr SheetDescriptor kSheet{"Test Sheet", 30, "Column_TestSheet", kSheetMenuChannels, kColumns};

// A sheet of 30 rows whose cells tell their row and column; it counts what the framework asks of it.
class CTestSheet : public CListSheet {
public:
    explicit CTestSheet(CViewContext& context, const SheetDescriptor& descriptor = kSheet)
        : CListSheet(context, descriptor) {}

    // Row 3, column 2 gives "r3c2", and column 0 gives the row number from 1. Setting mark changes
    // what a load delivers, so a test can tell reloaded cells from old ones. loads goes up by one
    // per row, so a full reload of the sheet adds 30.
    void LoadRow(int row) override {
        ++loads;
        for (int c = 0; c < GetColumnCount(); ++c)
            SetCellText(row, c,
                        c == 0 ? std::to_string(row + 1)
                               : "r" + std::to_string(row) + "c" + std::to_string(c) + mark);
    }
    // Notes the text that the current cell has at this moment and keeps it nowhere else, so a
    // LoadRow afterwards brings the generated text back.
    void StoreRow(int row) override { stored.push_back(GetCellText(row, GetCurrentColumn())); }
    // A negative printRows means that the print count follows the row count; a test sets it to
    // print fewer rows than the sheet has.
    int GetPrintRowCount() const override { return printRows < 0 ? GetRowCount() : printRows; }
    // refusedRow starts at -1, which matches no valid row, so by default every row from 0 up is
    // accepted.
    bool CanPointAt(int row) const override { return row >= 0 && row != refusedRow; }

    int loads = 0;
    std::string mark; // after every text but column 0's
    int printRows = -1;
    int refusedRow = -1;
    std::vector<std::string> stored;
};

// A main frame that says whether the sheet is shown and notes what the sheet asks of it.
class CNotingFrame : public CFakeShellFrame {
public:
    // Compares with a pointer that tests set, so a sheet can count as not shown while its widget
    // is still visible, and hide() alone does not change the answer.
    bool IsShownView(const CView* view) const override { return view == shown; }
    void FocusTreeView() override { ++treeFocus; }
    void RefreshBankIcons() override { ++bankIcons; }
    void TrackPopupMenu(std::span<const int> ids, const QPoint& at) override {
        // The ids are copied because a span does not own them.
        menus.emplace_back(ids.begin(), ids.end());
        menuAt = at;
    }
    const CView* shown = nullptr;
    int treeFocus = 0;
    int bankIcons = 0;
    std::vector<std::vector<int>> menus;
    QPoint menuAt;
};

class ListSheetTest : public ::testing::Test {
protected:
    // The order of these members matters: the document takes the prompt, and the context takes the
    // document, the frame and the settings of env. Destruction runs in reverse, so what is used
    // outlives its user.
    CTestEnvironment env;
    CScriptedPrompt prompt;
    CNotingFrame frame;
    CTestDocument document{kEditionLMR, &prompt};
    CViewContext context{document, frame, env.Profile(), document.Shell()};
    std::unique_ptr<CTestSheet> sheet;
    CNode& mch = NodeAtPath(document.Root(), "Mch");

    void Make() {
        sheet = std::make_unique<CTestSheet>(context);
        // Set before OnInitialUpdate(), so the sheet already counts as the shown one when it loads
        // and selects its first row.
        frame.shown = sheet.get();
        sheet->resize(600, 400);
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        sheet->setFocus();
        // Focus arrives through the event loop, so it is waited for; the key and focus checks
        // depend on it.
        QTRY_VERIFY(sheet->hasFocus());
        sheet->OnInitialUpdate();
    }
    void TearDown() override { sheet.reset(); }

    // A settings value as another program would read it from the file.
    QVariant Stored(const char* key) {
        QSettings file(env.SettingsPath(), QSettings::IniFormat);
        return file.value(key);
    }
    bool Enabled(int id) {
        CCmdUI ui(id);
        // The sheet must also claim the command as its own, whether or not it is enabled.
        EXPECT_TRUE(sheet->OnCmdMsg(id, &ui)) << id;
        return ui.IsEnabled();
    }
    bool Checked(int id) {
        CCmdUI ui(id);
        sheet->OnCmdMsg(id, &ui);
        return ui.IsChecked();
    }
    // Passing no CCmdUI makes this the command itself and not a query for its state.
    void Run(int id) { EXPECT_TRUE(sheet->OnCmdMsg(id, nullptr)) << id; }
    QPoint Cell(int row, int column) { return sheet->CellRect(row, column).center(); }
    // As the window system gives it: the press, then for the right button the menu request, then
    // the release.
    void Click(Qt::MouseButton button, QPoint at) {
        QTest::mousePress(sheet->viewport(), button, Qt::NoModifier, at);
        if (button == Qt::RightButton) {
            // QTest sends the mouse events alone, so the menu request that a window system adds
            // has to be sent by hand.
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, sheet->viewport()->mapToGlobal(at));
            QApplication::sendEvent(sheet->viewport(), &menu);
        }
        QTest::mouseRelease(sheet->viewport(), button, Qt::NoModifier, at);
    }
};

TEST_F(ListSheetTest, ColumnsComeFromTheDescriptorAndTheStoredWidthsAreClampedOnlyAtCreation) {
    // 5 is below the column's minimum of 30 and 500 above the maximum of 200, so both limits are
    // tried.
    env.Profile().WriteProfileInt("Column_TestSheet", "Width1", 5);
    env.Profile().WriteProfileInt("Column_TestSheet", "Width2", 500);
    Make();
    QHeaderView* header = sheet->header();
    EXPECT_EQ(sheet->accessibleName(), "Test Sheet");
    EXPECT_EQ(sheet->Model().columnCount(), 4);
    EXPECT_EQ(sheet->Model().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Name");
    EXPECT_EQ(header->sectionSize(0), 40);  // the default
    EXPECT_EQ(header->sectionSize(1), 30);  // raised to the minimum
    EXPECT_EQ(header->sectionSize(2), 200); // lowered to the maximum
    EXPECT_EQ(sheet->GetRowCount(), 30);
    EXPECT_EQ(sheet->GetSelectedRow(), 0);
    EXPECT_EQ(sheet->GetCellText(3, 2), "r3c2");
    // Shown again by the list frame, the sheet takes the stored widths as they are.
    document.CDocument::UpdateAllViews(nullptr, sheet.get());
    EXPECT_EQ(header->sectionSize(1), 5);
    EXPECT_EQ(header->sectionSize(2), 500);
    EXPECT_EQ(Stored("Column_TestSheet/Width1").toInt(), 5); // applying a width writes nothing
}

TEST_F(ListSheetTest, AResizedColumnIsWrittenToTheSettingsFileAtOnce) {
    Make();
    sheet->header()->resizeSection(3, 123);
    EXPECT_EQ(Stored("Column_TestSheet/Width3").toInt(), 123);
    // A width that was not touched must leave no key behind, so the default still applies to it.
    EXPECT_FALSE(Stored("Column_TestSheet/Width2").isValid());
}

TEST_F(ListSheetTest, SetRowCountKeepsTheSelectionWhereItCan) {
    Make();
    // With row 5 selected, a count of 10 keeps it, a count of 5 makes it equal to the count and so
    // no row, -1, and a count of 4 puts it past the count and falls back to row 0.
    struct Case {
        int selected, count, expected;
    } cases[] = {{5, 10, 5}, {5, 5, -1}, {5, 4, 0}, {0, 3, 0}, {2, 30, 2}};
    for (const Case& c : cases) {
        // Back to 30 rows before each case; with the 5 rows left by the second case, SelectRow(5)
        // would clear the selection instead of choosing a row.
        sheet->SetRowCount(30, 0);
        sheet->SelectRow(c.selected);
        sheet->SetRowCount(c.count, 7);
        EXPECT_EQ(sheet->GetSelectedRow(), c.expected) << c.selected << " " << c.count;
        EXPECT_EQ(sheet->GetRowBase(), 7);
    }
    sheet->SetRowCount(10, 0);
    sheet->SelectRow(3);
    sheet->SelectRow(11); // beyond the count: nothing changes
    EXPECT_EQ(sheet->GetSelectedRow(), 3);
    sheet->SelectRow(-1);
    EXPECT_EQ(sheet->GetSelectedRow(), 3);
    sheet->SelectRow(10); // the count: no row
    EXPECT_EQ(sheet->GetSelectedRow(), -1);
}

TEST_F(ListSheetTest, LeftAndRightWrapOverColumnsOneToLastAndTabGoesToTheTree) {
    Make();
    EXPECT_EQ(sheet->GetCurrentColumn(), 1);
    // Column 0 is left out of the round: Left from column 1 goes to 3, and Right from 3 goes to 1.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Left, 3},  {Qt::Key_Left, 2},  {Qt::Key_Left, 1},
        {Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Right, 1},
    };
    int scroll = sheet->horizontalScrollBar()->value();
    for (auto [key, column] : steps) {
        QTest::keyClick(sheet.get(), key);
        EXPECT_EQ(sheet->GetCurrentColumn(), column);
    }
    // The arrow keys move the current column and must not scroll the list sideways as well.
    EXPECT_EQ(sheet->horizontalScrollBar()->value(), scroll);
    QTest::keyClick(sheet.get(), Qt::Key_Tab);
    EXPECT_EQ(frame.treeFocus, 1);
}

TEST_F(ListSheetTest, EnterEditsTheCurrentCellInPlaceAndTheEditorsEnterStoresTheRow) {
    Make();
    sheet->SelectRow(4);
    QTest::keyClick(sheet.get(), Qt::Key_Right); // column 2
    QTest::keyClick(sheet.get(), Qt::Key_Return);
    CCellEdit& editor = sheet->CellEditor();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.text(), "r4c2");
    // The editor has to cover exactly the cell it edits.
    EXPECT_EQ(editor.geometry(), sheet->CellRect(4, 2));
    editor.setText(QString(200, 'x'));
    QTest::keyClick(&editor, Qt::Key_Return);
    // The test sheet's StoreRow reads the cell, so the editor's text must have been put there
    // before StoreRow is called, and the call must come once.
    ASSERT_EQ(sheet->stored.size(), 1u);
    EXPECT_EQ(sheet->stored[0], std::string(127, 'x')); // the first 127 characters reach StoreRow
    EXPECT_EQ(sheet->GetCellText(4, 2), "r4c2");        // then LoadRow shows the tree again
    EXPECT_TRUE(sheet->hasFocus());
}

TEST_F(ListSheetTest, EveryClickOnARowSelectsItFirstAndAClickOnNoRowDoesNothing) {
    Make();
    // Five rows leave an empty area under the last one, which the clicks below the rows need.
    sheet->SetRowCount(5, 0);
    sheet->SelectRow(2);
    Click(Qt::RightButton, Cell(4, 1));
    EXPECT_EQ(sheet->GetSelectedRow(), 4);
    ASSERT_EQ(frame.menus.size(), 1u);
    EXPECT_EQ(frame.menus[0], std::vector<int>(std::begin(kContextMenu131), std::end(kContextMenu131)));
    Click(Qt::RightButton, Cell(0, 2)); // row 0 too
    EXPECT_EQ(sheet->GetSelectedRow(), 0);
    EXPECT_EQ(frame.menus.size(), 2u);
    // Three pixels above the lower edge of the viewport, in the column of a real cell, so that
    // what makes the click miss is its height alone.
    QPoint below(Cell(4, 1).x(), sheet->viewport()->height() - 3);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton, Qt::MiddleButton}) {
        Click(button, below);
        // Row 0 was selected by the click before, and a click on no row must neither move nor
        // clear that.
        EXPECT_EQ(sheet->GetSelectedRow(), 0);
    }
    EXPECT_EQ(frame.menus.size(), 2u); // no menu below the rows
    Click(Qt::MiddleButton, Cell(3, 1));
    EXPECT_EQ(sheet->GetSelectedRow(), 3);
    Click(Qt::LeftButton, Cell(2, 3));
    EXPECT_EQ(sheet->GetSelectedRow(), 2);
    EXPECT_EQ(sheet->GetCurrentColumn(), 3);
    Click(Qt::LeftButton, Cell(1, 0)); // column 0 makes column 1 current
    EXPECT_EQ(sheet->GetCurrentColumn(), 1);
}

// The menu key (as the window system sends it) and Shift+F10 open the menu at the selected row, scrolled
// into view, wherever the mouse is.
TEST_F(ListSheetTest, TheContextMenuKeysOpenTheMenuAtTheSelectedRow) {
    Make();
    sheet->resize(600, 150); // a few rows in view
    const std::function<void()> keys[] = {
        [&] {
            // The event carries the point 0,0, so a menu placed by the event instead of by the
            // selected row would open in the wrong place.
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                  sheet->mapToGlobal(QPoint(0, 0)));
            QApplication::sendEvent(sheet->viewport(), &key);
        },
        [&] { QTest::keyClick(sheet.get(), Qt::Key_F10, Qt::ShiftModifier); },
    };
    // Row 3 is near the top, while row 25 is out of view in a sheet this low until it is scrolled
    // to.
    for (int row : {3, 25}) {
        for (const auto& key : keys) {
            frame.menus.clear();
            sheet->SelectRow(row);
            // Selecting may have scrolled the row into view already, so the list is put back to
            // the top and the key has to do the scrolling.
            sheet->verticalScrollBar()->setValue(0);
            key();
            ASSERT_EQ(frame.menus.size(), 1u) << row;
            // Taken after the key, because the scrolling moves the row.
            QRect shown = sheet->visualRect(sheet->Model().index(row, 0));
            ASSERT_TRUE(sheet->viewport()->rect().intersects(shown)) << row << ": not scrolled into view";
            // The whole width of the viewport is accepted; what counts is that the menu opens at
            // the height of the selected row.
            QRect rowOnScreen(sheet->viewport()->mapToGlobal(QPoint(0, shown.top())),
                              QSize(sheet->viewport()->width(), shown.height()));
            EXPECT_TRUE(rowOnScreen.contains(frame.menuAt))
                << row << ": the menu opens at " << frame.menuAt.x() << "," << frame.menuAt.y()
                << ", the row is at " << rowOnScreen.x() << "," << rowOnScreen.y() << " "
                << rowOnScreen.width() << "x" << rowOnScreen.height();
        }
    }
    frame.menus.clear();
    sheet->SelectRow(sheet->GetRowCount()); // no row: no menu
    // With no row selected there is no place to open the menu at, so neither way may ask the frame
    // for one.
    for (const auto& key : keys) key();
    EXPECT_TRUE(frame.menus.empty());
    QTest::keyClick(sheet.get(), Qt::Key_F10); // F10 alone is the menu bar's
    EXPECT_TRUE(frame.menus.empty());
}

// A sheet the list frame does not show tells a screen reader of no focused cell; shown again, its
// selected row's cell is the focused one, and the selection stays all along.
TEST_F(ListSheetTest, AHiddenSheetHasNoFocusedCellAndKeepsItsSelection) {
    Make();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(sheet.get());
    ASSERT_NE(list, nullptr);
    // (A hidden sheet that was not laid out again has no cells to tell at all.)
    auto focusedRows = [&] {
        std::vector<int> rows;
        for (int row = 0; row < sheet->GetRowCount(); ++row)
            for (int column = 0; column < sheet->GetColumnCount(); ++column)
                if (QAccessibleInterface* cell = list->tableInterface()->cellAt(row, column);
                    cell && cell->state().focused)
                    rows.push_back(row);
        return rows;
    };
    sheet->SelectRow(3);
    EXPECT_EQ(focusedRows(), std::vector<int>{3});
    sheet->hide();
    EXPECT_TRUE(focusedRows().empty());
    EXPECT_EQ(sheet->GetSelectedRow(), 3);
    sheet->SelectRow(5); // selected while hidden
    // Setting the count and reloading must not bring a focused cell back or lose row 5 while the
    // sheet is hidden.
    sheet->SetRowCount(30, 0);
    sheet->ReloadAllRows();
    EXPECT_TRUE(focusedRows().empty());
    EXPECT_EQ(sheet->GetSelectedRow(), 5);
    sheet->show();
    EXPECT_EQ(focusedRows(), std::vector<int>{5});
    EXPECT_EQ(sheet->GetSelectedRow(), 5);
    QTest::keyClick(sheet.get(), Qt::Key_Down); // the keyboard goes on from the selected row
    EXPECT_EQ(sheet->GetSelectedRow(), 6);
}

TEST_F(ListSheetTest, ADoubleClickEditsTheRow) {
    Make();
    // Row 0 is selected after Make(), so the double click itself has to select row 6 before the
    // editor opens on column 3.
    QTest::mouseDClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(6, 3));
    EXPECT_EQ(sheet->GetSelectedRow(), 6);
    EXPECT_TRUE(sheet->CellEditor().isVisible());
    EXPECT_EQ(sheet->CellEditor().Column(), 3);
}

TEST_F(ListSheetTest, ChannelAttributesPointAtTheAbsoluteRowAndShowTheirCheckMarks) {
    Make();
    // The base of 40 makes the rows part of a longer list. Commands store the absolute number
    // counted from 1: row 2 gives 40 + 2 + 1 = 43, and row 3 gives 44.
    sheet->SetRowCount(10, 40);
    sheet->SelectRow(2);
    EXPECT_TRUE(Enabled(ID_PRIO_A));
    EXPECT_FALSE(Checked(ID_PRIO_A));
    Run(ID_PRIO_A);
    EXPECT_EQ(GetChildInt(&mch, "PrioA"), 43);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(Checked(ID_PRIO_A));
    sheet->SelectRow(3);
    // The mark belongs to the channel the value points at, so it goes away when another row is
    // selected.
    EXPECT_FALSE(Checked(ID_PRIO_A));
    Run(ID_EMERGENCY);
    EXPECT_EQ(GetChildInt(&mch, "Emr"), 44);
    EXPECT_TRUE(Checked(ID_EMERGENCY));
    EXPECT_FALSE(Checked(ID_EMERGENCY_OFF));
    Run(ID_EMERGENCY_OFF);
    // 0 stands for no channel, since the stored numbers start at 1.
    EXPECT_EQ(GetChildInt(&mch, "Emr"), 0);
    // A row the sheet refuses (the channel sheets' append row): disabled, and doing nothing.
    sheet->refusedRow = 3;
    EXPECT_FALSE(Enabled(ID_PRIO_B));
    int before = GetChildInt(&mch, "PrioB");
    // Run() still expects the command to count as handled; it is the stored value that must not
    // move.
    Run(ID_PRIO_B);
    EXPECT_EQ(GetChildInt(&mch, "PrioB"), before);
    // Switching the emergency channel off points at no row, so a refused row does not disable it.
    EXPECT_TRUE(Enabled(ID_EMERGENCY_OFF));
}

TEST_F(ListSheetTest, SmarTrunkTogglesTheBanksFlagAndRefreshesTheBankIcons) {
    Make();
    // The bank number picks the value the command toggles: bank 3 uses SmTr3.
    sheet->SetBankNumber(3);
    SetChildInt(&mch, "SmTr3", 0);
    Run(ID_SMARTRUNK);
    EXPECT_EQ(GetChildInt(&mch, "SmTr3"), 1);
    EXPECT_TRUE(Checked(ID_SMARTRUNK));
    EXPECT_EQ(frame.bankIcons, 1);
    Run(ID_SMARTRUNK);
    EXPECT_EQ(GetChildInt(&mch, "SmTr3"), 0);
    EXPECT_FALSE(Checked(ID_SMARTRUNK));
}

TEST_F(ListSheetTest, RowCommandsNeedARowAndTheFlagAndPasteItsClipboardFormat) {
    Make();
    // These are the commands that the row command flag switches off together. Paste is tested
    // apart because it depends on the clipboard too.
    const int rowCommands[] = {ID_EDIT_COPY, ID_EDIT_CLEAR, ID_EDIT_DELETE,   ID_EDIT_INSERT, ID_PRIO_A,
                               ID_PRIO_B,    ID_EMERGENCY,  ID_EMERGENCY_OFF, ID_SMARTRUNK};
    for (int id : rowCommands) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ID_EDIT_MEMORY));
    EXPECT_TRUE(Enabled(ID_EDIT_CUT));
    EXPECT_TRUE(Enabled(ID_EDIT_UNDO));
    sheet->SetClipboardFormat("RD-T7ZRTestData");
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE));
    auto* data = new QMimeData;
    data->setData("RD-T7ZRTestData", QByteArray(356, '\0'));
    // The clipboard takes ownership of data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE));
    sheet->SetRowCommandFlag(0);
    for (int id : rowCommands) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE));
    // Editing the row does not depend on the flag but on a selected row, as the next step shows.
    EXPECT_TRUE(Enabled(ID_EDIT_MEMORY));
    sheet->SetRowCommandFlag(1);
    // Selecting the row count clears the selection, which disables the commands even though the
    // flag is set again.
    sheet->SelectRow(sheet->GetRowCount());
    EXPECT_FALSE(Enabled(ID_EDIT_MEMORY));
    EXPECT_FALSE(Enabled(ID_EDIT_COPY));
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE));
    // The clipboard is shared by the whole application, so it is emptied for the tests that
    // follow.
    QGuiApplication::clipboard()->clear();
}

TEST_F(ListSheetTest, OnlyTheShownSheetWritesThePositionText) {
    Make();
    sheet->SelectRow(4);
    EXPECT_EQ(frame.positionText, " - CH 5");
    sheet->SelectRow(sheet->GetRowCount());
    EXPECT_EQ(frame.positionText, "     ");
    frame.shown = nullptr;
    // The frame no longer shows this sheet, so the five spaces written before must stay.
    sheet->SelectRow(7);
    EXPECT_EQ(frame.positionText, "     ");
}

TEST_F(ListSheetTest, UpdatesFromTheDocumentReloadEveryRow) {
    Make();
    // Make() has already loaded the rows, so the counter starts again here.
    sheet->loads = 0;
    document.CDocument::UpdateAllViews(nullptr, nullptr);
    EXPECT_EQ(sheet->loads, 30);
    CTestSheet other(context);
    sheet->loads = 0;
    document.CDocument::UpdateAllViews(&other, nullptr); // a view's own change: the others decide
    EXPECT_EQ(sheet->loads, 0);
}

// A row selected while the sheet is hidden is in view once the sheet is shown.
TEST_F(ListSheetTest, ARowSelectedWhileHiddenIsInViewWhenShown) {
    Make();
    // At this height few rows fit, so row 27 is out of view unless showing the sheet scrolls to
    // it.
    sheet->resize(600, 120);
    sheet->hide();
    sheet->SelectRow(27);
    sheet->show();
    const QRect row = sheet->visualRect(sheet->Model().index(27, 0));
    // The whole row has to be in view; a row cut off at the edge does not count.
    EXPECT_TRUE(sheet->viewport()->rect().contains(row))
        << row.top() << " in " << sheet->viewport()->height();
    EXPECT_EQ(sheet->GetSelectedRow(), 27);
}

// A hidden sheet's rows are loaded once, when it is shown again, however often the document changed.
TEST_F(ListSheetTest, AHiddenSheetReloadsOnlyWhenShownAgain) {
    Make();
    // The sheet is hidden as far as the frame is concerned, though its widget stays visible. That
    // answer is what makes an update mark the rows as stale instead of loading them.
    frame.shown = nullptr;
    sheet->loads = 0;
    sheet->mark = "+";
    // Two changes in a row must still lead to one reload later.
    document.CDocument::UpdateAllViews(nullptr, nullptr);
    document.CDocument::UpdateAllViews(nullptr, nullptr);
    EXPECT_EQ(sheet->loads, 0);
    EXPECT_EQ(sheet->GetCellText(3, 2), "r3c2"); // what it showed when hidden

    // The list frame shows it: the update with the sheet as hint, then the reload as it comes into view.
    document.CDocument::UpdateAllViews(nullptr, sheet.get());
    EXPECT_EQ(sheet->loads, 0);
    frame.shown = sheet.get();
    sheet->ReloadIfStale();
    EXPECT_EQ(sheet->loads, 30);
    EXPECT_EQ(sheet->GetCellText(3, 2), "r3c2+");
    sheet->ReloadIfStale();
    EXPECT_EQ(sheet->loads, 30) << "loaded already";

    // Shown again while it is the shown one: the update reloads it, once.
    document.CDocument::UpdateAllViews(nullptr, sheet.get());
    sheet->ReloadIfStale();
    EXPECT_EQ(sheet->loads, 60);
    // Another sheet about to be shown: this one only becomes stale.
    CTestSheet other(context);
    // The hint names another sheet, so this one waits although the frame still reports it as
    // shown. The next ReloadIfStale() brings the count from 60 to 90.
    document.CDocument::UpdateAllViews(nullptr, &other);
    EXPECT_EQ(sheet->loads, 60);
    sheet->ReloadIfStale();
    EXPECT_EQ(sheet->loads, 90);
}

TEST_F(ListSheetTest, AReloadRedrawsTheNewTextsKeepsTheSelectionAndTellsScreenReaders) {
    Make();
    sheet->SelectRow(3);
    const QImage before = sheet->viewport()->grab().toImage();
    // The longer texts must change the picture, which shows that the viewport is drawn anew and
    // not just the model filled.
    sheet->mark = "+++++";
    sheet->ReloadAllRows();
    EXPECT_EQ(sheet->GetSelectedRow(), 3);
    // The current index is checked as well as the selection, because the keyboard goes on from it.
    EXPECT_EQ(sheet->currentIndex().row(), 3);
    EXPECT_EQ(sheet->selectionModel()->selectedRows().size(), 1);
    EXPECT_NE(sheet->viewport()->grab().toImage(), before);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(sheet.get());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    // A screen reader asks the accessible cell, so that has to give the new text too and not one
    // kept from before the reload.
    EXPECT_EQ(list->tableInterface()->cellAt(3, 1)->text(QAccessible::Name), "r3c1+++++");
}

// Pages of the recording printer: the texts of each page's lines.
struct PrintedPage {
    std::string title;
    std::vector<std::string> cells;
};
// Sorts the text output of each page: the first text is the title, and the rest are cells in
// drawing order, without the right header and footer. Other drawing, such as frames, is passed
// over.
std::vector<PrintedPage> Printed(const CRecordingPrinterDC& dc) {
    std::vector<PrintedPage> pages;
    for (const auto& page : dc.pages) {
        PrintedPage printed;
        for (const auto& op : page.ops) {
            if (op.kind != CRecordingPrinterDC::Op::kText) continue;
            if (printed.title.empty())
                printed.title = op.text;
            else if (op.text != kPrintHeaderRight && op.text != kPrintFooterRight)
                printed.cells.push_back(op.text);
        }
        pages.push_back(printed);
    }
    return pages;
}

TEST_F(ListSheetTest, PrintingPaginatesTheRowsUnderTheColumnHeaders) {
    Make();
    sheet->SetRowCount(200, 0);
    sheet->ReloadAllRows();
    CRecordingPrinterDC dc;
    ASSERT_TRUE(dc.StartDoc("WK-T7ZR"));
    CRect area = dc.GetPageRect();
    // One less than the row count, so a sheet that printed its row count would show on the last
    // page.
    sheet->printRows = 199;
    sheet->PrintList(dc, area);
    dc.EndDoc();

    CRect body = area;
    // Takes the space of header and footer off body, which leaves the height that the lines of the
    // list can use.
    dc.PrintHeaderFooter(body, "", "", "", "", false);
    int perPage = RowsPerPage(200, dc.GetLineStep(), body.Height());
    // Fewer than 100 rows per page makes at least three pages of the 200, so there is a page
    // between the first and the last.
    ASSERT_LT(perPage, 100);
    std::vector<PrintedPage> pages = Printed(dc);
    // The division rounds up and goes by 200, not by the 199 rows printed. With 60 rows per page
    // it would be 259 / 60, so 4 pages.
    ASSERT_EQ(pages.size(), static_cast<size_t>((200 + perPage - 1) / perPage));
    for (size_t p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(pages[p].title, "Test Sheet");
        const std::vector<std::string>& cells = pages[p].cells;
        ASSERT_GE(cells.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 4),
                  (std::vector<std::string>{"No.", "Name", "Value", "Note"}));
        // With 60 rows per page, page 1 would start at row 60, and its first cell after the four
        // headers would read "61".
        int first = static_cast<int>(p) * perPage;
        EXPECT_EQ(cells[4], std::to_string(first + 1)) << p;
    }
    // The last page stops at the print row count: row 200 is not printed.
    EXPECT_EQ(pages.back().cells.back(), "r198c3");
    // Four cells for each remaining row and for the header line. With 60 rows per page the fourth
    // page would hold 199 - 180 = 19 rows, so 4 * 20 = 80 cells.
    EXPECT_EQ(pages.back().cells.size(), 4 * (199 - (pages.size() - 1) * perPage + 1));
    // Every cell is framed, aligned as its column, and lines step down one line each.
    const auto& ops = dc.pages[0].ops;
    // The first page is full, so it has perPage rows and the header line, with four framed cells
    // in each.
    int frames = 0;
    for (const auto& op : ops) frames += op.kind == CRecordingPrinterDC::Op::kFrame;
    EXPECT_EQ(frames, 4 * (perPage + 1));
}

TEST_F(ListSheetTest, AFullLastPageLeavesAPageOfHeadersAlone) {
    Make();
    // Measures on a device of its own, so nothing of it turns up in the pages that are compared.
    CRecordingPrinterDC probe;
    probe.StartDoc("probe");
    CRect body = probe.GetPageRect();
    probe.PrintHeaderFooter(body, "", "", "", "", false);
    // A page that holds 29 rows: 30 lines of headers and rows.
    int line = probe.GetLineStep();
    CRect area = probe.GetPageRect();
    // The height taken by header and footer is added back, since printing takes it off again; what
    // remains is exactly 30 lines.
    area.bottom = area.top + (area.Height() - body.Height()) + 30 * line;
    CRecordingPrinterDC dc;
    dc.StartDoc("WK-T7ZR");
    // The page count goes by 30 and not by the 29 rows printed: (30 + 29 - 1) / 29 = 2. The rows
    // fill the first page, so the second has its headers and no row.
    sheet->printRows = 29;
    sheet->PrintList(dc, area);
    std::vector<PrintedPage> pages = Printed(dc);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].cells, (std::vector<std::string>{"No.", "Name", "Value", "Note"}));
}

TEST_F(ListSheetTest, ColumnsThatDoNotFitTheWidthGoOnFurtherPagesWithColumnZero) {
    Make();
    CRecordingPrinterDC dc;
    dc.StartDoc("WK-T7ZR");
    int w = dc.GetCharWidth('W');
    CRect area = dc.GetPageRect();
    area.right = area.left + 20 * w; // 3 + 3 + 10 fit, 8 more pass it; 3 + 8 + 12 too
    // Two rows fit on one page, so a further page can come from the columns alone.
    sheet->SetRowCount(2, 0);
    sheet->ReloadAllRows();
    sheet->PrintList(dc, area);
    std::vector<PrintedPage> pages = Printed(dc);
    // Each of the columns 1 to 3 needs a page of its own, and column 0 is repeated so that the
    // rows can still be told apart.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].cells, (std::vector<std::string>{"No.", "Name", "1", "r0c1", "2", "r1c1"}));
    EXPECT_EQ(pages[1].cells, (std::vector<std::string>{"No.", "Value", "1", "r0c2", "2", "r1c2"}));
    EXPECT_EQ(pages[2].cells, (std::vector<std::string>{"No.", "Note", "1", "r0c3", "2", "r1c3"}));
}

} // namespace

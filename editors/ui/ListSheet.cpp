/*
 * Shows one table of the document as a list described by a SheetDescriptor, and handles its
 * commands, keys, mouse, menu and printing. Cells are a copy: LoadRow fills them through
 * SetCellText, and an edit goes from the in-place editor into the cell, then through StoreRow and
 * back through LoadRow. A document change reloads the sheet that is shown and marks a hidden one
 * stale until ReloadIfStale. The selected row steers the commands, the status text and the menu,
 * so a change of it ends in SelectionMoved. SetRowCount leaves the cells empty, so the rows have
 * to be loaded after it.
 */
#include "editors/ui/ListSheet.h"

#include "clone/core/Profile.h"
#include "docview/CommandIds.h"
#include "docview/ShellFrame.h"
#include "editors/forms/ListPrint.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

namespace {
// Below the model's own limit of 511, so a text taken from the editor is not cut a second time.
constexpr int kMaxEditText = 127;
constexpr int kWidestColumn = 32767;

// The settings entry of a column, "Width0" for the first. Reading and writing both use it, so the
// two cannot drift apart.
std::string WidthEntry(int column) {
    return "Width" + std::to_string(column);
}

// Passes on what the model paints with; default widths, limits and print widths are read from the
// descriptor when needed.
std::vector<CListModel::Column> ModelColumns(const SheetDescriptor& descriptor) {
    std::vector<CListModel::Column> columns;
    for (const ColumnDescriptor& c : descriptor.columns)
        columns.push_back({c.title, c.format, ColorOf(c.textColor), ColorOf(c.backColor)});
    return columns;
}
} // namespace

// The columns come first, because the header has no sections to size before them. Virtual calls
// made from here, such as UpdateStatusText through SetRowCount, run this class's version and not a
// subclass's. No row is loaded yet.
CListSheet::CListSheet(CViewContext& context, const SheetDescriptor& descriptor)
    : CListViewExs(nullptr), CTableView(context.document, &context.frame), descriptor_(descriptor),
      shell_(context.shell), profile_(context.profile), editor_(viewport()) {
    setAccessibleName(QString::fromLatin1(descriptor.title));
    Model().SetColumns(ModelColumns(descriptor));
    header()->setMinimumSectionSize(0); // a stored width is taken as it is
    ReadColumnWidths(true);
    connect(header(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (applyingWidths_) return;
        // At once: the width is kept even if the program ends abnormally afterwards.
        profile_.WriteProfileInt(descriptor_.profileSection, WidthEntry(column), width);
        profile_.Flush();
    });
    connect(&editor_, &CCellEdit::EditItemReturn, this, [this] { OnEditItemReturn(); });
    SetRowCount(descriptor.rowCount, 0); // row 0 selected
    AddCommands();
}

// Ties each command to a handler and, where its state varies, to an updater that enables or checks
// it. Handlers that write to the document directly test CanRowCommand again instead of relying on
// the updater.
void CListSheet::AddCommands() {
    auto selected = [this](CCmdUI& ui) { ui.Enable(HasRow()); };
    auto rowCommand = [this](CCmdUI& ui) { ui.Enable(CanRowCommand()); };
    // Wraps an operation so that the list gets the focus back after it. A pointer to a virtual
    // member still calls the subclass's override.
    auto run = [this](void (CListSheet::*operation)()) {
        return [this, operation] {
            (this->*operation)();
            FocusBack();
        };
    };
    // Checks the command when the selected row is the one the named value points at. The value is
    // a number counted from 1 across the whole table: with rowBase_ 20, row 4 is number 25.
    auto pointer = [this](const char* name) {
        return [this, name](CCmdUI& ui) {
            int row = GetSelectedRow();
            ui.Enable(CanRowCommand() && CanPointAt(row));
            CNode* mch = FindByPath(shell_, "Mch");
            ui.SetCheck(ui.IsEnabled() && mch && GetChildInt(mch, name) == row + rowBase_ + 1);
        };
    };
    auto point = [this](const char* name) {
        return [this, name] {
            int row = GetSelectedRow();
            if (CanRowCommand() && CanPointAt(row)) SetChannelAttribute(name, row + rowBase_ + 1);
            FocusBack();
        };
    };
    Commands()
        .On(ID_EDIT_MEMORY, run(&CListSheet::EditItem), selected)
        .On(ID_EDIT_COPY, run(&CListSheet::CopyRow), rowCommand)
        .On(ID_EDIT_PASTE, run(&CListSheet::PasteRow),
            [this](CCmdUI& ui) {
                const QMimeData* data = QGuiApplication::clipboard()->mimeData();
                // Paste needs a sheet that has a clipboard format and a clipboard that holds data
                // in that very format; mimeData() may be null.
                bool held = !clipboardFormat_.empty() && data &&
                            data->hasFormat(QString::fromStdString(clipboardFormat_));
                ui.Enable(held && CanRowCommand());
            })
        .On(ID_EDIT_CLEAR, run(&CListSheet::ClearRow), rowCommand)
        .On(ID_EDIT_DELETE, run(&CListSheet::DeleteRow), rowCommand)
        .On(ID_EDIT_INSERT, run(&CListSheet::InsertRow), rowCommand)
        // Taken, so the keys do nothing else.
        .On(ID_EDIT_CUT, [] {})
        .On(ID_EDIT_UNDO, [] {})
        .On(ID_PRIO_A, point("PrioA"), pointer("PrioA"))
        .On(ID_PRIO_B, point("PrioB"), pointer("PrioB"))
        .On(ID_EMERGENCY, point("Emr"), pointer("Emr"))
        .On(
            ID_EMERGENCY_OFF,
            [this] {
                // Numbers start at 1, so 0 matches no row and means that none is chosen.
                if (CanRowCommand()) SetChannelAttribute("Emr", 0);
                FocusBack();
            },
            rowCommand)
        .On(
            ID_SMARTRUNK,
            [this] {
                if (CanRowCommand()) {
                    CNode* mch = FindByPath(shell_, "Mch");
                    // Each bank has its own switch, "SmTr3" for bank 3. A value of 0 becomes 1 and
                    // any other value becomes 0, which agrees with the check mark below.
                    std::string name = "SmTr" + std::to_string(GetBankNumber());
                    SetChildInt(mch, name, GetChildInt(mch, name) == 0 ? 1 : 0);
                    GetFrame()->RefreshBankIcons();
                    SetDocumentModified(shell_, true);
                }
                FocusBack();
            },
            [this](CCmdUI& ui) {
                ui.Enable(CanRowCommand());
                CNode* mch = FindByPath(shell_, "Mch");
                ui.SetCheck(ui.IsEnabled() && mch &&
                            GetChildInt(mch, "SmTr" + std::to_string(GetBankNumber())) != 0);
            });
}

// Reloads every row and not just the selected one, so that a row the value pointed at before is
// loaded again too.
void CListSheet::SetChannelAttribute(const char* name, int value) {
    SetChildInt(FindByPath(shell_, "Mch"), name, value);
    ReloadAllRows();
    SetDocumentModified(shell_, true);
}

void CListSheet::ReadColumnWidths(bool clamp) {
    // resizeSection emits sectionResized; the flag keeps the handler from writing these widths
    // back to the settings as if the user had dragged them.
    applyingWidths_ = true;
    for (int i = 0; i < GetColumnCount(); ++i) {
        const ColumnDescriptor& column = descriptor_.columns[static_cast<size_t>(i)];
        // Shown without the column's limits, a width from the settings still stays within what a
        // window can draw (X11 coordinates are 16-bit), so that the header's sums cannot overflow.
        int width = GetProfileIntIn(profile_, descriptor_.profileSection, WidthEntry(i), column.defaultWidth,
                                    0, kWidestColumn);
        // std::clamp needs its bounds in order, hence the inner max: with a minimum of 50 and a
        // maximum of 0 the column is 50 wide.
        if (clamp) width = std::clamp(width, column.minWidth, std::max(column.minWidth, column.maxWidth));
        header()->resizeSection(i, width);
    }
    applyingWidths_ = false;
}

void CListSheet::OnInitialUpdate() {
    CTableView::OnInitialUpdate();
    if (rowCount_ > 0) ScrollIntoView(Model().index(0, 0));
}

bool CListSheet::IsShown() const {
    // A sheet without a frame counts as shown, so an update loads it at once.
    return !GetFrame() || GetFrame()->IsShownView(this);
}

// A call without a sender concerns the cells: it reloads a shown sheet if the hint is null or this
// sheet, and otherwise marks the sheet stale. A hint naming this sheet also rereads the widths,
// without the columns' limits, whoever the sender is.
void CListSheet::OnUpdate(CView* sender, CView* hint) {
    if (!sender) {
        if (IsShown() && (!hint || hint == this))
            ReloadAllRows();
        else
            stale_ = true;
    }
    if (hint == this) {
        ReadColumnWidths(false);
        UpdateStatusText();
    }
}

void CListSheet::ReloadAllRows() {
    stale_ = false;
    // The rows load as one change, so the views lay out once. The row scrolled to afterwards is
    // the selected one.
    Model().ChangeAllRows([this] {
        for (int row = 0; row < rowCount_; ++row) LoadRow(row);
    });
    int selected = GetSelectedRow();
    if (selected >= 0) ScrollIntoView(Model().index(selected, 0));
    UpdateStatusText();
}

// Catches up on the reload that OnUpdate put off; without one pending it costs nothing.
void CListSheet::ReloadIfStale() {
    if (stale_) ReloadAllRows();
}

void CListSheet::ReloadRow(int row) {
    if (row < 0 || row >= rowCount_) return;
    LoadRow(row);
    // Announces the whole row, also when LoadRow left its texts as they were.
    Model().RowChanged(row);
    UpdateStatusText();
}

// rowBase is the number, counted from 0, of the table's entry in row 0. The cells are empty
// afterwards.
void CListSheet::SetRowCount(int count, int rowBase) {
    // Read before ResetRows, because a model reset drops the selection. With row 7 selected and a
    // new count of 5, row 0 is selected instead; with a count of 0 SelectRow(0) clears the
    // selection.
    int selected = GetSelectedRow();
    rowCount_ = std::max(0, count);
    rowBase_ = rowBase;
    Model().ResetRows(rowCount_);
    SelectRow(selected >= 0 && selected <= rowCount_ ? selected : 0);
    UpdateStatusText();
}

// Takes 0 up to and including rowCount_. With ten rows, 10 means no row and clears the selection;
// anything outside the range is ignored.
void CListSheet::SelectRow(int row) {
    if (row < 0 || row > rowCount_) return;
    if (row == rowCount_) {
        selectionModel()->clear();
        return;
    }
    QModelIndex index = Model().index(row, 0);
    if (isVisible()) {
        selectionModel()->setCurrentIndex(index,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        // A hidden sheet keeps no current cell (see hideEvent); showing it makes the row current.
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Only the selection changed, not the current cell, so currentChanged is not called and
        // the follow-up has to be started here.
        SelectionMoved();
    }
    ScrollIntoView(index);
}

void CListSheet::hideEvent(QHideEvent* event) {
    CListViewExs::hideEvent(event);
    // Its current cell would still tell a screen reader that it has the focus; the selection stays.
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// The counterpart of hideEvent: the selected row becomes current again. NoUpdate leaves the
// selection alone, and a valid current cell is kept.
void CListSheet::showEvent(QShowEvent* event) {
    int row = GetSelectedRow();
    if (row >= 0 && !currentIndex().isValid())
        selectionModel()->setCurrentIndex(Model().index(row, 0), QItemSelectionModel::NoUpdate);
    CListViewExs::showEvent(event);
}

void CListSheet::SetCellText(int row, int column, const std::string& text) {
    Model().SetCellText(row, column, text);
}

std::string CListSheet::GetCellText(int row, int column) const {
    return Model().GetCellText(row, column);
}

// By default the text stays as the caller passed it.
void CListSheet::GetEmptyCellText(std::string& text, int row, int column) {
    (void)text;
    (void)row;
    (void)column;
}

// Called after an edit, when the cell already holds the new text, so an override can take it from
// GetCellText.
void CListSheet::StoreRow(int row) {
    (void)row;
}

// An override copies the row's data into the cells with SetCellText. It also runs inside
// ChangeAllRows, where the model's signals are blocked.
void CListSheet::LoadRow(int row) {
    (void)row;
}

// Only opens the editor over the current cell and returns; the result arrives later in
// OnEditItemReturn. A subclass may open a dialog instead.
void CListSheet::EditItem() {
    int row = GetSelectedRow();
    if (row < 0) return;
    int column = GetCurrentColumn();
    editor_.SetText(GetCellText(row, column));
    editor_.ShowAtCell(CellRect(row, column), row, column);
}

void CListSheet::FocusBack() {
    // The in-place editor keeps the focus while it is open; losing it would end the edit.
    if (!editor_.isVisible()) setFocus();
}

void CListSheet::OnEditItemReturn() {
    // Row and column come from the editor, which remembers the cell it was opened on, and not from
    // the selection.
    int row = editor_.Row();
    SetCellText(row, editor_.Column(), editor_.Text().substr(0, kMaxEditText));
    // StoreRow has to run before LoadRow, which would otherwise overwrite the typed text with the
    // old data. Afterwards LoadRow can show what was really stored.
    StoreRow(row);
    LoadRow(row);
    Model().RowChanged(row);
    setFocus();
}

// The number is the row's place in this sheet counted from 1, so row 0 gives " - CH 1". Without a
// selection blanks replace the old text.
void CListSheet::UpdateStatusText() {
    int row = GetSelectedRow();
    ShowStatusText(row < 0 ? "     " : " - CH " + std::to_string(row + 1));
}

// The frame's text is shared, so a sheet that is not shown must not write to it while it loads or
// moves its selection.
void CListSheet::ShowStatusText(const std::string& text) {
    if (GetFrame() && GetFrame()->IsShownView(this)) GetFrame()->SetListPositionText(text);
}

std::string CListSheet::GetPrintTitle() const {
    return descriptor_.title;
}

// Qt calls this for mouse, keyboard and program moves of the current cell, which brings them
// together in SelectionMoved.
void CListSheet::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    CListViewExs::currentChanged(current, previous);
    SelectionMoved();
}

void CListSheet::SelectionMoved() {
    UpdateStatusText();
    // Whether commands are enabled and checked depends on the selected row.
    if (GetFrame()) GetFrame()->RequestCommandUpdate();
}

// Tab is caught here because QWidget's event() turns it into a focus change before keyPressEvent
// would see it. With Ctrl or Alt it goes on to the base class.
bool CListSheet::event(QEvent* event) {
    // Tab leaves the list for the navigation tree.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (GetFrame()) GetFrame()->FocusTreeView();
            return true;
        }
    }
    return CListViewExs::event(event);
}

void CListSheet::keyPressEvent(QKeyEvent* event) {
    int last = GetColumnCount() - 1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EditItem();
        // Takes the focus back after a dialog, but leaves it with the in-place editor if that has
        // just opened.
        FocusBack();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // Column 0 is never the current one; the list does not scroll.
        int c = GetCurrentColumn();
        // The move wraps within columns 1 to last. With six columns last is 5: Left from 1 goes to
        // 5, and Right from 5 goes to 1.
        if (event->key() == Qt::Key_Left)
            SetCurrentColumn(c > 1 ? c - 1 : last);
        else
            SetCurrentColumn(c < last ? c + 1 : 1);
        RepaintSelectedItems();
        return;
    }
    case Qt::Key_F10:
        // Shift+F10 is the context-menu key's twin; the window system turns only the menu key itself
        // into a menu request.
        if (event->modifiers() == Qt::ShiftModifier) {
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QPoint(), event->modifiers());
            contextMenuEvent(&menu);
            return;
        }
        CListViewExs::keyPressEvent(event);
        return;
    default:
        // The row commands are the main frame's; the list must not copy a cell on its own.
        if (event->matches(QKeySequence::Copy)) return;
        CListViewExs::keyPressEvent(event);
    }
}

// Selects the row under the mouse before the base class sees the event. Returns false when no row
// is hit; the callers then drop the event, so a click beside the rows keeps the selection.
bool CListSheet::PreTranslateMouse(QMouseEvent* event) {
    QPoint point = event->position().toPoint();
    if (!hasFocus() && GetFrame()) GetFrame()->FocusListFrame();
    int row = HitTestRow(point);
    if (row < 0) return false;
    SelectRow(row);
    return true;
}

void CListSheet::CurrentColumnFrom(const QPoint& point) {
    int column = HitTestColumn(point);
    // Column 0 and a point on no column both give column 1, as column 0 is never current.
    SetCurrentColumn(column <= 0 ? 1 : column);
    RepaintSelectedItems();
}

void CListSheet::mousePressEvent(QMouseEvent* event) {
    if (!PreTranslateMouse(event)) return;
    // The right button selects the row (above) and then only opens the menu.
    if (event->button() == Qt::RightButton) return;
    CListViewExs::mousePressEvent(event);
}

// The left button sets the current column on release, not on press; the row was already chosen by
// the press.
void CListSheet::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        CListViewExs::mouseReleaseEvent(event);
        CurrentColumnFrom(event->position().toPoint());
        return;
    }
    if (!PreTranslateMouse(event)) return;
    CListViewExs::mouseReleaseEvent(event);
}

void CListSheet::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!PreTranslateMouse(event)) return;
    if (event->button() != Qt::LeftButton) return;
    // The column is set first, because EditItem opens the editor on the current one.
    CurrentColumnFrom(event->position().toPoint());
    EditItem();
    FocusBack();
    CListViewExs::mouseDoubleClickEvent(event);
}

void CListSheet::contextMenuEvent(QContextMenuEvent* event) {
    bool mouse = event->reason() == QContextMenuEvent::Mouse;
    QPoint point = mouse ? event->pos() : viewport()->mapFromGlobal(QCursor::pos());
    // A right click on no row opens nothing.
    if (mouse && HitTestRow(point) < 0) return;
    CurrentColumnFrom(point);
    // The menu's commands act on the selected row and are tracked by the frame, so without either
    // there is no menu.
    if (!HasRow() || !GetFrame()) return;
    // The descriptor picks the menu; a sheet with any other value has none.
    std::span<const int> ids;
    if (descriptor_.contextMenu == kSheetMenuChannels)
        ids = kContextMenu131;
    else if (descriptor_.contextMenu == kSheetMenuOthers)
        ids = kContextMenu132;
    else
        return;
    QPoint at = event->globalPos();
    if (!mouse) {
        // From the keyboard the menu opens at the selected row, brought into view, not where the mouse
        // happens to be nor at the sheet's corner.
        int row = GetSelectedRow();
        ScrollIntoView(Model().index(row, 0));
        // Under the current cell, the row left in sight, or under the row's start when that cell is
        // scrolled out of sight.
        QRect cell = CellRect(row, GetCurrentColumn());
        QRect view = viewport()->rect();
        // In a view reaching from 0 to 399, a cell starting at 450 is out of sight and x becomes
        // 0. The clamp below does the same for the height: a cell ending at 305 in a view ending
        // at 299 puts the menu at 299.
        int x = cell.left() >= view.left() && cell.left() <= view.right() ? cell.left() : view.left();
        at = viewport()->mapToGlobal(QPoint(x, std::clamp(cell.bottom(), view.top(), view.bottom())));
    }
    GetFrame()->TrackPopupMenu(ids, at);
}

// Splits the table both ways: rows into pages, and columns into groups by the paper's width. All
// groups of one row range are printed before the next range, so two ranges and three groups make
// six pages.
void CListSheet::PrintList(CPrinterDC& dc, CRect area) {
    int rows = rowCount_;
    int printRows = GetPrintRowCount();
    int line = dc.GetLineStep();
    CRect body = area;
    // Runs on a copy of the area before any page is started; only the height of body is used
    // afterwards, to work out the rows per page.
    dc.PrintHeaderFooter(body, "", "", "", "", false);
    int perPage = RowsPerPage(rows, line, body.Height());
    int w = dc.GetCharWidth('W');
    std::vector<int> widths;
    // Print widths count in widths of the letter W: 10 with a W of 12 units makes 120.
    for (const ColumnDescriptor& column : descriptor_.columns) widths.push_back(column.printWidth * w);
    std::vector<std::pair<int, int>> groups = ColumnGroups(widths, area.Width());
    for (auto [first, end] : PageRows(rows, printRows, perPage)) {
        LoadRow(first);
        for (auto [firstColumn, endColumn] : groups) {
            dc.StartPage();
            std::string title = GetPrintTitle();
            // Each page starts from the full area again, so what one header and footer take away
            // does not add up over the pages.
            CRect page = area;
            dc.PrintHeaderFooter(page, title, kPrintHeaderRight, "", kPrintFooterRight, true);
            PrintListPage(dc, page, first, end, firstColumn, endColumn);
            dc.EndPage();
        }
    }
}

void CListSheet::PrintListPage(CPrinterDC& dc, CRect body, int firstRow, int endRow, int firstColumn,
                               int endColumn) {
    int line = dc.GetLineStep();
    int w = dc.GetCharWidth('W');
    // Column 0 is printed at the left of every group, so a group that starts with it goes on from
    // 1 to avoid printing it twice. Groups 0 to 4 and 4 to 7, ends excluded, print columns 0, 1,
    // 2, 3 and 0, 4, 5, 6.
    if (firstColumn == 0) firstColumn = 1;
    // Prints one line, titles and rows alike: x starts at the left edge on each call, and each
    // cell moves it on by its own width.
    auto printLine = [&](int top, auto text) {
        int x = body.left;
        auto cell = [&](int column) {
            const ColumnDescriptor& c = descriptor_.columns[static_cast<size_t>(column)];
            CRect rect{x, top, x + c.printWidth * w, top + line};
            dc.DrawCell(rect, text(column), c.format);
            x += c.printWidth * w;
        };
        cell(0);
        for (int column = firstColumn; column < endColumn; ++column) cell(column);
    };
    int top = body.top;
    printLine(
        top, [&](int column) { return std::string(descriptor_.columns[static_cast<size_t>(column)].title); });
    // The titles take the first line. With top 100 and a line of 20, the first row is at 120 and
    // the second at 140.
    for (int row = firstRow; row < endRow; ++row) {
        top += line;
        printLine(top, [&](int column) { return GetCellText(row, column); });
    }
}

#pragma once
// The table sheet every list of the editors is: a list view of the shell's document configured by a
// SheetDescriptor (editors/forms/SheetDescriptor.h), whose rows come from and go to the setting tree
// through the virtual operations below. A sheet is declared as
//
//     class T7ZRCtoneSheet : public CListSheet {
//     public:
//         explicit T7ZRCtoneSheet(CViewContext& context) : CListSheet(context, kCtoneSheet) {
//             SetRowCommandFlag(0); // no Copy, Paste, Clear, Delete, Insert, no channel attributes
//         }
//     protected:
//         void LoadRow(int row) override { SetCellText(row, 0, ...); ... }     // row from the tree
//         void EditItem() override {                                           // Enter, double click
//             int row = GetSelectedRow();
//             if (row < 0) return;
//             CT7ZRCtoneDlg dialog(Shell(), row + 1, this);
//             if (dialog.DoModal(GetFrame()->Modal()) == IDOK) ReloadRow(row);
//         }
//         void UpdateStatusText() override { ShowStatusText(...); }           // " - No.3"
//     };
//
// and registered once in program/Editors.cpp:
//     registry.RegisterSheet(kViewCtone, Made<T7ZRCtoneSheet>);
//
// The sheet handles the Edit commands (the shell's router asks the shown sheet first), the keys (Tab
// to the tree, Enter edits, Left and Right move the current column), the mouse (every click on a row
// selects it first; a click on no row does nothing), the context menu of its descriptor (from the
// keyboard, the menu key or Shift+F10, at the selected row), the column
// widths in the settings ([<profile section>] Width<n>, written when the user resizes a column), the
// row position text of the caption strip and the printing of the whole table.
#include "docview/TableView.h"
#include "editors/forms/SheetDescriptor.h"
#include "editors/ui/CellEdit.h"
#include "editors/ui/ListViewExs.h"

#include <string>

class IProfile;

class CListSheet : public CListViewExs, public CTableView {
    Q_OBJECT
public:
    CListSheet(CViewContext& context, const SheetDescriptor& descriptor);

    QWidget* GetWidget() override { return this; }
    const SheetDescriptor& Descriptor() const { return descriptor_; }
    const ShellContext& Shell() const { return shell_; }

    // CTableView: the document and the list frame.
    void OnInitialUpdate() override;
    // A change of the document (no sender) reloads the rows of the shown sheet at once; any other
    // sheet, and the one the list frame is about to show (hint), is marked stale and reloads when it
    // is shown (ReloadIfStale).
    void OnUpdate(CView* sender, CView* hint) override;
    void ReloadAllRows() override;
    void ReloadIfStale() override;
    void PrintList(CPrinterDC& dc, CRect area) override;
    std::string GetPrintTitle() const override;

    void ReloadRow(int row);
    // count empty rows; the old selection stays when it is a row of the new count, count selects
    // nothing, anything else row 0.
    void SetRowCount(int count, int rowBase);
    // Selects and focuses row (0..count - 1) alone and scrolls to it; count clears the selection; any
    // other row does nothing.
    void SelectRow(int row);
    void SetCellText(int row, int column, const std::string& text);
    std::string GetCellText(int row, int column) const;
    int GetRowCount() const { return rowCount_; }
    int GetRowBase() const { return rowBase_; }
    int GetColumnCount() const { return static_cast<int>(descriptor_.columns.size()); }
    // 1: the row commands and the channel attribute commands are enabled (the channel sheets).
    void SetRowCommandFlag(int flag) { rowCommands_ = flag; }
    int GetRowCommandFlag() const { return rowCommands_; }
    // The clipboard format of the sheet's rows (Paste is enabled when the clipboard holds it).
    void SetClipboardFormat(std::string format) { clipboardFormat_ = std::move(format); }
    const std::string& GetClipboardFormat() const { return clipboardFormat_; }
    CCellEdit& CellEditor() { return editor_; }

    // The sheet's operations; the base ones do nothing unless said otherwise.
    virtual void GetEmptyCellText(std::string& text, int row, int column);
    // The in-place editor's text back into the tree.
    virtual void StoreRow(int row);
    virtual void LoadRow(int row);
    // Base: edits the current cell of the selected row in place.
    virtual void EditItem();
    virtual void CopyRow() {}
    // row counts from 1 within the shown bank.
    virtual void ResetRow(int row) { (void)row; }
    virtual void ClearRow() {}
    virtual void PasteRow() {}
    virtual void DeleteRow() {}
    virtual void InsertRow() {}
    // Base: " - CH <selected row + 1>", five blanks without a selection.
    virtual void UpdateStatusText();
    virtual int GetPrintRowCount() const { return rowCount_; }
    // Whether Prio A, Prio B and Emergency may point at row (the channel sheets refuse their append row).
    virtual bool CanPointAt(int row) const { return row >= 0; }

    // Gives the text to the caption strip, when this sheet is the shown one.
    void ShowStatusText(const std::string& text);
    // The column widths from the settings: clamped to the descriptor's limits when the sheet is made,
    // as stored when it is shown again.
    void ReadColumnWidths(bool clamp);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void AddCommands();
    // The mouse rules before the list sees a button: false when the press is taken here.
    bool PreTranslateMouse(QMouseEvent* event);
    void CurrentColumnFrom(const QPoint& point);
    // The row position text and the commands' states follow a new selection.
    void SelectionMoved();
    void SetChannelAttribute(const char* name, int value);
    // After a command or an edit the focus returns to the sheet.
    void FocusBack();
    void OnEditItemReturn();
    void PrintListPage(CPrinterDC& dc, CRect body, int firstRow, int endRow, int firstColumn, int endColumn);
    bool HasRow() const { return GetSelectedRow() >= 0; }
    // Whether the list frame shows this sheet (a sheet without a frame counts as shown).
    bool IsShown() const;
    bool CanRowCommand() const { return HasRow() && rowCommands_; }

    const SheetDescriptor& descriptor_;
    ShellContext shell_;
    IProfile& profile_;
    CCellEdit editor_;
    int rowCount_ = 0;
    int rowBase_ = 0;
    int rowCommands_ = 1;
    std::string clipboardFormat_;
    bool applyingWidths_ = false;
    // The rows were not loaded since the document last changed.
    bool stale_ = true;
};

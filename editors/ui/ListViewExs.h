#pragma once
#include "editors/ui/ListModel.h"

#include <QStyledItemDelegate>
#include <QTreeView>

class QFontMetrics;

// text cut from its end until it fits width with margin and "..." (which is then appended); at least
// one character stays. A text that fits is kept whole.
QString ShortenText(const QString& text, int width, int margin, const QFontMetrics& metrics);

// Paints one cell of a list view: its own background in rows that are not selected, its text
// shortened with "..." and aligned as its column says (left when it had to be shortened).
class CListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// A report list that draws its rows itself: a selected row is highlighted over its whole width, to
// the right edge of the window; the selected row of a list without the focus turns button-face grey;
// the focused row is always selected; every column may have its own colours; one column is the
// current column for cell-wise work. The base of every table sheet.
class CListViewExs : public QTreeView {
    Q_OBJECT
public:
    explicit CListViewExs(QWidget* parent = nullptr);

    CListModel& Model() { return model_; }
    const CListModel& Model() const { return model_; }

    // The first selected row, or -1.
    int GetSelectedRow() const;
    // The row and column under a point of the viewport (-1 where there is none).
    int HitTestRow(const QPoint& point) const;
    int HitTestColumn(const QPoint& point) const;
    // The rectangle of a cell in viewport coordinates.
    QRect CellRect(int row, int column) const;
    void RepaintSelectedItems();
    // scrollTo, or for a hidden list when it is shown: a hidden list is not laid out for nothing.
    void ScrollIntoView(const QModelIndex& index);

    int GetCurrentColumn() const { return currentColumn_; }
    void SetCurrentColumn(int column) { currentColumn_ = column; }
    // Whether a selected row's highlight reaches the right edge of the window.
    void SetClientWidthFlag(bool on) { clientWidth_ = on; }

    // The list's colours (the palette's by default): text, and the background of unselected rows.
    void SetTextColor(const QColor& color);
    void SetTextBkColor(const QColor& color);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SelectCurrentRow();

    CListModel model_;
    CListCellDelegate delegate_;
    int currentColumn_ = 1;
    bool clientWidth_ = true;
    // What a hidden list scrolls into view when it is shown.
    QPersistentModelIndex scrollPending_;
};

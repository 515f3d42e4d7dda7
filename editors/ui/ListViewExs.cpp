/*
 * Draws a flat, single-selection report list row by row instead of using the tree view's own
 * painting, and keeps the selection on the current row. drawRow fills the bar of a row, then
 * passes each column in view to the delegate with state flags that tell it which text colour to
 * take. A change of the current row selects that row in currentChanged; drawRow queues the same
 * correction when it still finds the two apart. A scroll asked of a hidden list waits in
 * scrollPending_ until showEvent.
 */
#include "editors/ui/ListViewExs.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {
// Column 0 is drawn 2 pixels inside its cell, the others 6; a text must leave twice that free.
int InsetOf(int column) {
    return column == 0 ? 2 : 6;
}
} // namespace

// margin is the free space of both sides together. With width 100, margin 12 and dots 9 pixels
// wide, characters are dropped until the rest takes at most 79 pixels. The last character is kept
// even if the result is then too wide.
QString ShortenText(const QString& text, int width, int margin, const QFontMetrics& metrics) {
    if (text.isEmpty() || metrics.horizontalAdvance(text) + margin <= width) return text;
    const QString dots = QStringLiteral("...");
    int dotsWidth = metrics.horizontalAdvance(dots);
    QString rest = text;
    while (rest.size() > 1 && metrics.horizontalAdvance(rest) + margin + dotsWidth > width) rest.chop(1);
    return rest + dots;
}

// Fills no background for a selected row, because drawRow has already painted the bar and a cell
// colour would cover it.
void CListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    bool selected = option.state & QStyle::State_Selected;
    QColor text;
    if (selected) {
        // Highlight colours only in the focused row of a focused list; grey otherwise.
        text = option.palette.color(option.state & QStyle::State_HasFocus ? QPalette::HighlightedText
                                                                          : QPalette::ButtonText);
    } else {
        QVariant own = index.data(Qt::ForegroundRole);
        text = own.isValid() ? own.value<QColor>() : option.palette.color(QPalette::Text);
        QVariant background = index.data(Qt::BackgroundRole);
        if (background.isValid()) painter->fillRect(option.rect, background.value<QColor>());
    }
    QString full = index.data(Qt::DisplayRole).toString();
    if (full.isEmpty()) return;
    int inset = InsetOf(index.column());
    QString shown = ShortenText(full, option.rect.width(), 2 * inset, option.fontMetrics);
    Qt::Alignment align = Qt::AlignLeft;
    // Column 0 and any shortened text stay left-aligned. Without an alignment role toInt gives 0,
    // which drawText also treats as left.
    if (shown == full && index.column() > 0)
        align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    painter->save();
    painter->setPen(text);
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(inset, 0, -inset, 0),
                      align | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter->restore();
}

CListViewExs::CListViewExs(QWidget* parent) : QTreeView(parent), model_(this), delegate_(this) {
    setModel(&model_);
    setItemDelegate(&delegate_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setStretchLastSection(false);
    // drawRow takes the last logical column as the rightmost one, which holds only while sections
    // can't be moved.
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
}

// Takes the smallest row number, so the result doesn't depend on the order in which the selection
// model lists the rows.
int CListViewExs::GetSelectedRow() const {
    QModelIndexList rows = selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& index : rows)
        if (first < 0 || index.row() < first) first = index.row();
    return first;
}

// Only x counts here: a point below the last row still has a column, a point right of the last
// column has none.
int CListViewExs::HitTestColumn(const QPoint& point) const {
    return header()->logicalIndexAt(point.x());
}

int CListViewExs::HitTestRow(const QPoint& point) const {
    // A row reaches as far as its columns do.
    if (HitTestColumn(point) < 0) return -1;
    // The lookup uses the left edge of column 0, so only the height of the point decides the row.
    QModelIndex index = indexAt(QPoint(header()->sectionViewportPosition(0), point.y()));
    return index.isValid() ? index.row() : -1;
}

QRect CListViewExs::CellRect(int row, int column) const {
    // Top and height come from the row's first cell, left edge and width from the header. The left
    // edge is negative for a column scrolled out to the left.
    QRect rect = visualRect(model_.index(row, 0));
    return {header()->sectionViewportPosition(column), rect.top(), header()->sectionSize(column),
            rect.height()};
}

// The colours of the selected row depend on the focus, so both focus handlers repaint through
// here.
void CListViewExs::RepaintSelectedItems() {
    viewport()->update();
}

// Reaches the delegate through the palette that drawRow copies into each cell; a cell with its own
// foreground colour ignores it unless its row is selected.
void CListViewExs::SetTextColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

void CListViewExs::SetTextBkColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void CListViewExs::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    int row = index.row();
    bool current = currentIndex().isValid() && currentIndex().row() == row;
    bool selected = selectionModel()->isRowSelected(row, QModelIndex());
    // A selection change in the middle of painting could start further updates, so it is queued
    // and this paint only treats the row as selected. The list is the context object of the call,
    // so the call is dropped if the list is destroyed first.
    if (current && !selected) {
        // The focused row is always a selected one; the selection follows after this paint.
        QMetaObject::invokeMethod(
            const_cast<CListViewExs*>(this), [this] { const_cast<CListViewExs*>(this)->SelectCurrentRow(); },
            Qt::QueuedConnection);
        selected = true;
    }
    bool focused = hasFocus();
    int columns = model_.columnCount();
    int left = columns > 0 ? header()->sectionViewportPosition(0) : 0;
    int right =
        columns > 0 ? header()->sectionViewportPosition(columns - 1) + header()->sectionSize(columns - 1) : 0;
    // With columns ending at 300 in a viewport 500 wide, the bar ends at 500 when clientWidth_ is
    // set and at 300 otherwise. Columns wider than the viewport keep their own end.
    if (clientWidth_ && right < viewport()->width()) right = viewport()->width();
    QRect highlight(left, option.rect.top(), right - left, option.rect.height());

    const QPalette& p = palette();
    QColor fill = !selected            ? p.color(QPalette::Base)
                  : current && focused ? p.color(QPalette::Highlight)
                                       : p.color(QPalette::Button);
    painter->fillRect(highlight, fill);

    QStyleOptionViewItem cell = option;
    // The view's own flags are replaced by the ones worked out above. They must follow the same
    // cases as fill, or the delegate would put highlighted text on a grey bar or the reverse.
    cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (selected) cell.state |= QStyle::State_Selected;
    if (selected && current && focused) cell.state |= QStyle::State_HasFocus;
    cell.palette = p;
    cell.font = font();
    cell.fontMetrics = fontMetrics();
    // Only the cells in view are drawn: the others would be measured and laid out for nothing.
    const QRect shown =
        painter->hasClipping() ? painter->clipBoundingRect().toAlignedRect() : viewport()->rect();
    for (int column = 0; column < columns; ++column) {
        if (header()->isSectionHidden(column)) continue;
        cell.rect = QRect(header()->sectionViewportPosition(column), option.rect.top(),
                          header()->sectionSize(column), option.rect.height());
        if (cell.rect.right() < shown.left() || cell.rect.left() > shown.right()) continue;
        itemDelegate()->paint(painter, cell, model_.index(row, column));
    }

    // The frame comes last so that no cell background paints over it.
    if (current && focused) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = highlight;
        focus.backgroundColor = fill;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }
}

// An already selected row is left alone, so repeated calls cause no further selection changes.
void CListViewExs::SelectCurrentRow() {
    QModelIndex current = currentIndex();
    if (current.isValid() && !selectionModel()->isRowSelected(current.row(), QModelIndex()))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CListViewExs::ScrollIntoView(const QModelIndex& index) {
    if (isVisible()) {
        // Drops an older request, which would otherwise scroll away from this row at the next
        // show.
        scrollPending_ = QPersistentModelIndex();
        scrollTo(index);
        return;
    }
    // The latest request replaces the one before. The persistent index follows its row when others
    // are inserted or removed, and turns invalid if the row itself goes, so showEvent then scrolls
    // nowhere.
    scrollPending_ = index;
}

void CListViewExs::showEvent(QShowEvent* event) {
    QTreeView::showEvent(event);
    if (!scrollPending_.isValid()) return;
    const QModelIndex index = scrollPending_;
    scrollPending_ = QPersistentModelIndex();
    scrollTo(index);
}

void CListViewExs::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // A hidden list has no rows on screen to repaint; the tree view would lay out all of them first.
    if (isVisible())
        QTreeView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
    // Runs for a hidden list too, so GetSelectedRow is right before the first paint.
    SelectCurrentRow();
}

void CListViewExs::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    RepaintSelectedItems();
}

void CListViewExs::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
    RepaintSelectedItems();
}

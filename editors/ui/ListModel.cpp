/*
 * Holds a list view's cells as strings, one vector per row, and hands Qt's views their text,
 * alignment and colours. SetColumns and ResetRows empty the cells, so texts are set after them.
 * SetCellText announces one cell and RowChanged a whole row, while ChangeAllRows mutes both until
 * a full load is done.
 */
#include "editors/ui/ListModel.h"

#include <QSignalBlocker>

#include <string_view>

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. For -1 the colour is
// invalid, which data() treats as no colour of its own.
QColor ColorOf(int colorRef) {
    if (colorRef == -1) return {};
    auto c = static_cast<unsigned>(colorRef);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

namespace {
Qt::Alignment AlignmentOf(int format) {
    Qt::Alignment horizontal = format == CListModel::kRight    ? Qt::AlignRight
                               : format == CListModel::kCenter ? Qt::AlignHCenter
                                                               : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter;
}
} // namespace

void CListModel::SetColumns(std::vector<Column> columns) {
    beginResetModel();
    columns_ = std::move(columns);
    // Each row must stay as long as columns_, since GetCellText checks a column against columns_
    // only and then indexes the row.
    for (auto& row : rows_) row.assign(columns_.size(), {});
    endResetModel();
}

void CListModel::ResetRows(int count) {
    beginResetModel();
    rows_.assign(static_cast<size_t>(std::max(0, count)), std::vector<std::string>(columns_.size()));
    endResetModel();
}

void CListModel::SetCellText(int row, int column, const std::string& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    std::string& cell = rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
    // The cut text is compared, so a text that differs only past the limit counts as unchanged and
    // signals nothing.
    const std::string_view cut = std::string_view(text).substr(0, kMaxCellText);
    if (cell == cut) return;
    cell.assign(cut);
    // Inside ChangeAllRows the whole table is one change.
    if (signalsBlocked()) return;
    QModelIndex at = index(row, column);
    emit dataChanged(at, at, {Qt::DisplayRole});
}

std::string CListModel::GetCellText(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void CListModel::RowChanged(int row) {
    // Without columns the last index would be column -1, which is no valid cell.
    if (row < 0 || row >= rowCount() || columnCount() == 0) return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void CListModel::ChangeAllRows(const std::function<void()>& load) {
    // Both layout signals must go out unblocked, so the inner block ends the blocker before the
    // second one. load must not change the number of rows or columns, as the views would not hear
    // of it.
    emit layoutAboutToBeChanged();
    {
        QSignalBlocker quiet(this);
        load();
    }
    emit layoutChanged();
}

int CListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant CListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Column& column = ColumnAt(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QString::fromStdString(GetCellText(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(AlignmentOf(column.format));
    case Qt::ForegroundRole:
        return column.text.isValid() ? QVariant(column.text) : QVariant();
    case Qt::BackgroundRole:
        return column.background.isValid() ? QVariant(column.background) : QVariant();
    default:
        return {};
    }
}

QVariant CListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return QString::fromStdString(ColumnAt(section).title);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(ColumnAt(section).format));
    return {};
}

Qt::ItemFlags CListModel::flags(const QModelIndex& index) const {
    // Without ItemIsEditable the view opens no editor of its own on a cell.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

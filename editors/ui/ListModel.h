#pragma once
#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <string>
#include <vector>

// The cells of a list view: rows of texts under titled columns, each column with its alignment and
// optionally its own text and background colour (for rows that are not selected).
class CListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // A cell holds at most this many characters.
    static constexpr int kMaxCellText = 511;

    enum Format { kLeft = 0, kRight = 1, kCenter = 2 };
    struct Column {
        std::string title;
        int format = kLeft;
        QColor text;       // invalid: the list's own colour
        QColor background; // invalid: the list's own colour
    };

    using QAbstractTableModel::QAbstractTableModel;

    void SetColumns(std::vector<Column> columns);
    const Column& ColumnAt(int column) const { return columns_.at(static_cast<size_t>(column)); }
    // count empty rows in place of the old ones.
    void ResetRows(int count);
    void SetCellText(int row, int column, const std::string& text);
    std::string GetCellText(int row, int column) const;
    // Tells the views that a row's texts changed.
    void RowChanged(int row);
    // Runs load, which may set the cells of every row, as one change of the whole table: the views
    // lay it out and redraw it once, instead of once per cell or working out which rows they show.
    void ChangeAllRows(const std::function<void()>& load);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<Column> columns_;
    std::vector<std::vector<std::string>> rows_;
};

// A Windows colour value (0x00BBGGRR), -1 meaning none.
QColor ColorOf(int colorRef);

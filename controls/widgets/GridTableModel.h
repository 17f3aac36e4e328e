// A grid table as a Qt table model: one model row per table row, one model
// column per visible table column. Every text is asked of the table when it
// is shown; nothing is copied. Columns edited through their own controls
// (drop-down lists, row buttons) show no text.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

namespace axilo {

class TGridTable;

class TGridTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TGridTableModel(TGridTable* Table, QObject* Parent = nullptr);

    TGridTable* Table() const { return table_; }
    // Lets go of the table (its window closes): the model is empty then.
    void ClearTable();

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    // Horizontal: the column's header lines, joined by "\n". Vertical: the
    // row's label (every row of a group carries the group's number).
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;

    // What the grid draws, by part of the table.
    QString Text(int Row, int Column) const;
    QStringList HeaderLines(int Column) const;
    QString RowLabel(int Row) const;
    QString TopLeft() const;
    // The column at that model column is typed into (it has no editor of
    // its own).
    bool TakesText(int Column) const;

    // The table's changes, as it reports them: one cell (Position: the
    // column's position in the table), every value, or rows and columns.
    void CellChanged(int Position, int Row);
    void ValuesChanged();
    void Reset();

private:
    TGridTable* table_;
};

}  // namespace axilo

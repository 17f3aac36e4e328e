/*
 * A QAbstractTableModel over a TGridTable: rows follow RowCount and columns are only the visible
 * ones. Each cell's text and each header come from its TColumn. The model holds a plain pointer to
 * the table; ClearTable drops it, after which every query is empty. CellChanged and ValuesChanged
 * turn table changes into dataChanged signals, and Reset makes views query everything again.
 */
#include "GridTableModel.h"

#include "Table.h"
#include "TableFormController.h"

namespace axilo {

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

TGridTableModel::TGridTableModel(TGridTable* Table, QObject* Parent) : QAbstractTableModel(Parent), table_(Table) {}

void TGridTableModel::ClearTable()
{
    beginResetModel();
    // The pointer is cleared between beginResetModel and endResetModel, so views ask again and see
    // zero rows and columns.
    table_ = nullptr;
    endResetModel();
}

int TGridTableModel::rowCount(const QModelIndex& Parent) const
{
    return table_ && !Parent.isValid() ? table_->RowCount() : 0;
}

int TGridTableModel::columnCount(const QModelIndex& Parent) const
{
    return table_ && !Parent.isValid() ? table_->VisibleColumnCount() : 0;
}

QVariant TGridTableModel::data(const QModelIndex& Index, int Role) const
{
    if (Role != Qt::DisplayRole && Role != Qt::EditRole)
        return {};
    // The same text is given for display and edit, so an editor opens holding what the cell shows.
    return Text(Index.row(), Index.column());
}

QVariant TGridTableModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Role != Qt::DisplayRole)
        return {};
    // The header rows are joined into one multi-line header.
    if (Orientation == Qt::Horizontal)
        return HeaderLines(Section).join(QLatin1Char('\n'));
    return RowLabel(Section);
}

QString TGridTableModel::Text(int Row, int Column) const
{
    if (!table_ || Column < 0 || Column >= table_->VisibleColumnCount())
        return {};
    const TColumn* column = table_->VisibleColumn(Column);
    // A column with its own editor shows no text here. Rows past the column's Count are blank, so
    // a column may hold fewer values than RowCount.
    if (column->HasEditor() || Row < 0 || Row >= column->Count())
        return {};
    return Q(column->GetText(Row));
}

QStringList TGridTableModel::HeaderLines(int Column) const
{
    QStringList lines;
    if (!table_ || Column < 0 || Column >= table_->VisibleColumnCount())
        return lines;
    const TColumn* column = table_->VisibleColumn(Column);
    for (int h = 0; h < column->HeaderCount(); ++h)
        lines << Q(column->GetHeader(h));
    return lines;
}

QString TGridTableModel::RowLabel(int Row) const
{
    if (!table_ || Row < 0 || Row >= table_->RowCount())
        return {};
    // The qualified call reaches the free RowLabel function, which numbers the row from RowGroup,
    // not this member.
    return QString::number(axilo::RowLabel(Row, table_->RowGroup()));
}

QString TGridTableModel::TopLeft() const
{
    return table_ ? Q(table_->TopLeft()) : QString();
}

bool TGridTableModel::TakesText(int Column) const
{
    return table_ && Column >= 0 && Column < table_->VisibleColumnCount() &&
           !table_->VisibleColumn(Column)->HasEditor();
}

void TGridTableModel::CellChanged(int Position, int Row)
{
    // Position counts all columns, hidden ones included. A negative VisibleIndexOf means the
    // column is hidden, and the change is ignored.
    if (!table_ || Position < 0 || Position >= table_->ColumnCount())
        return;
    const int k = table_->VisibleIndexOf(table_->Column(Position));
    if (k < 0 || Row < 0 || Row >= table_->RowCount())
        return;
    const QModelIndex cell = index(Row, k);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void TGridTableModel::ValuesChanged()
{
    // One signal covers the whole grid. An empty table emits nothing, since index(-1, …) would be
    // invalid.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

void TGridTableModel::Reset()
{
    // A reset with nothing in between makes views query rows, columns and headers again.
    beginResetModel();
    endResetModel();
}

}  // namespace axilo

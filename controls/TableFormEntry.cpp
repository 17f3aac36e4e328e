/*
 * Stores typed text and drop-down choices in a grid table and marks the table changed only when
 * the stored value really differs. It also keeps the one refused entry of a user action, so that
 * action does not refuse it again.
 */
#include "TableFormEntry.h"

#include "ColumnTypes.h"
#include "Exceptions.h"
#include "Table.h"

#include <utility>

namespace axilo {

std::optional<std::string> CommitCellText(TGridTable& Table, int Position, int Row, std::string_view Text)
{
    if (Position < 0 || Position >= Table.VisibleColumnCount() || Row < 0 || Row >= Table.RowCount())
        return std::nullopt;
    TColumn& column = *Table.VisibleColumn(Position);
    if (column.HasEditor() || Text == column.GetText(Row))
        return std::nullopt;
    // Asked before the text is stored: afterwards the row holds its value.
    const bool same = column.GivesStoredValue(Row, Text);
    try {
        column.SetText(Row, Text);
    } catch (const EAssignError& e) {
        return e.Message();
    }
    if (!same)
        Table.SetChanged(true);
    return std::nullopt;
}

void ChooseListItem(TEnumColumn& Column, int Position, int Item)
{
    // The editor's Tag holds its row. The old value is read only for a valid row, so a change made
    // by ComboChange can be detected by comparing afterwards.
    const int row = Column.GetEditor(Position).Tag;
    const bool valid = row >= 0 && row < Column.Count();
    const int before = valid ? Column.GetInt(row) : 0;
    Column.ComboChange(Position, Item);
    if (valid && Column.GetInt(row) != before)
        Column.Table().SetChanged(true);
}

bool TRefusedEntry::Remember(TGridCell Cell, std::string Text)
{
    // Only the first refusal of an action is kept until Forget; later ones leave it as it is.
    if (entry_)
        return false;
    entry_ = TEntry{Cell, std::move(Text)};
    return true;
}

bool TRefusedEntry::Holds(TGridCell Cell, std::string_view Text) const
{
    return entry_ && entry_->Cell == Cell && entry_->Text == Text;
}

}  // namespace axilo

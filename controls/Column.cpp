// The cell handle and the base of the column kinds.
#include "Table.h"

#include "Checks.h"
#include "ColumnStream.h"
#include "NumberFormat.h"

#include <algorithm>
#include <utility>

namespace axilo {

namespace {

// Raises EListError naming the index that failed.
void CheckListIndex(bool ok, int index)
{
    Checks::CheckFmt<EListError>(ok, "List index out of bounds (%d)", {index});
}

}  // namespace

// ---- TData ----

int TData::Row() const
{
    // A cell stores no row number; the column looks up where this cell sits each time it is asked.
    return column_->IndexOfCell(this);
}

// Each accessor goes through the column's virtual getter or setter, so a kind that lacks the value
// raises EInvalidCast from the base versions below.
TGridTable* TData::AsTable() const { return column_->GetTable(Row()); }
long double TData::AsFloat() const { return column_->GetFloat(Row()); }
int TData::AsInteger() const { return column_->GetInt(Row()); }
std::string TData::AsString() const { return column_->GetText(Row()); }
void TData::SetFloat(long double Value) { column_->SetFloat(Row(), Value); }
void TData::SetInteger(int Value) { column_->SetInt(Row(), Value); }

// ---- TColumn ----

TColumn::TColumn(TGridTable& Table) : table_(&Table) {}

TColumn::~TColumn() = default;

void TColumn::Changed(int Row)
{
    if (OnChanged)
        OnChanged(*this, Row);
}

void TColumn::CheckRow(int Row) const
{
    CheckListIndex(Row >= 0 && Row < Count(), Row);
}

void TColumn::CheckInsertIndex(int Index) const
{
    // Index may equal Count(): inserting there appends after the last row.
    CheckListIndex(Index >= 0 && Index <= Count(), Index);
}

std::pair<int, int> TColumn::GroupOf(int Row)
{
    // A group size below 1 from OnGetRowGroup is taken as 1, so the division never meets zero.
    // With 3 rows a group, Row 7 and 8 rows gives first 6 and last min(9, 8) - 1 = 7.
    const int g = std::max(1, GetRowGroup());
    const int first = Row / g * g;
    return {first, std::min(first + g, Count()) - 1};
}

void TColumn::InsertRows(TGridTable& /*Table*/, int Index, int Count)
{
    // The index is checked once; inserting each new cell at Index + k keeps them in order, and a
    // Count of zero or less inserts none.
    CheckInsertIndex(Index);
    for (int k = 0; k < Count; ++k)
        cells_.Insert(Index + k, new TData(*this));
}

void TColumn::DeleteRow(int Row)
{
    cells_.Delete(Row);
}

int TColumn::HeaderCount() const
{
    return static_cast<int>(headers_.size());
}

std::string TColumn::GetHeader(int Index) const
{
    CheckListIndex(Index >= 0 && Index < HeaderCount(), Index);
    return headers_[static_cast<std::size_t>(Index)];
}

namespace {
[[noreturn]] void WrongType()
{
    throw EInvalidCast("Data of wrong type");
}
}  // namespace

// The base kind holds no values: typed getters and setters raise EInvalidCast, while text reads as
// empty, text writes are ignored and every text is taken to give the stored value.
TGridTable* TColumn::GetTable(int) const { WrongType(); }
long double TColumn::GetFloat(int) const { WrongType(); }
void TColumn::SetFloat(int, long double) { WrongType(); }
int TColumn::GetInt(int) const { WrongType(); }
void TColumn::SetInt(int, int) { WrongType(); }
TObject* TColumn::GetObject(int) const { WrongType(); }

std::string TColumn::GetText(int) const { return {}; }
void TColumn::SetText(int, std::string_view) {}
bool TColumn::GivesStoredValue(int, std::string_view) const { return true; }
bool TColumn::IsChanged() { return false; }
bool TColumn::IsAttached() const { return false; }

TCellEditor TColumn::GetEditor(int Position)
{
    // The base kind has no editors, so every position is out of bounds.
    throw EListError(Format("List index out of bounds (%d)", {Position}));
}

int TColumn::GetRowGroup()
{
    int count = 1;
    if (OnGetRowGroup)
        OnGetRowGroup(*this, count);
    return count;
}

void TColumn::HideForms() {}
void TColumn::ResetChanged() {}

int TColumn::GetWidth(const TTextMeasure& Canvas) const
{
    // The result is the widest header line plus two spaces, or zero when no measure function is
    // set.
    int width = 0;
    if (!Canvas.TextWidth)
        return width;
    for (int i = 0; i < HeaderCount(); ++i)
        width = std::max(width, Canvas.TextWidth(GetHeader(i) + "  "));
    return width;
}

void TColumn::SetUnits(int) {}

bool TColumn::ConvertsWithinEngineRange(int) const { return true; }

void TColumn::WriteData(TWriter& Writer) const
{
    // ReadData must read these three in this same order.
    Writer.WriteStrings(headers_);
    Writer.WriteBoolean(visible_);
    Writer.WriteBoolean(grouped_);
}

void TColumn::ReadData(TReader& Reader)
{
    headers_ = Reader.ReadStrings();
    visible_ = Reader.ReadBoolean();
    grouped_ = Reader.ReadBoolean();
}

bool TColumn::HasEditor() const { return false; }
void TColumn::AttachEditors(TTableView*, int, int) {}
void TColumn::DetachEditors() {}

void TColumn::CopyBaseTo(TColumn& Copy) const
{
    Copy.visible_ = visible_;
    Copy.headers_ = headers_;
}

}  // namespace axilo

/*
 * Defines four column kinds that keep one value per row: item numbers from a list, integers,
 * floats and strings. Text typed into a cell goes through EvaluateEntry, which turns the
 * evaluator's conversion errors into EAssignError messages, then through each kind's own range
 * checks before the value is stored. Each kind writes its settings after the base column's data
 * and reads them back in the same order, and Clone copies those settings into a new column of a
 * given table. A float column marked topDepth_ and the float column right after it form a pair:
 * SetFloat, NewValues and RowDeleting keep the top of each row equal to the bottom of the row
 * above.
 */
#include "ColumnTypes.h"

#include "ColumnStream.h"
#include "EngineRange.h"
#include "Evaluator.h"
#include "NumberFormat.h"
#include "Checks.h"
#include "IntegerHelpers.h"
#include "OneBasedStrings.h"
#include "Units.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace axilo {

namespace {

// Written before the unit category so ReadData can tell this layout from the older one, where that
// string was the unit category itself.
constexpr const char* kFloatColumnTag = "FLOATCOLUMN2";

void CheckListIndex(bool ok, int index)
{
    Checks::CheckFmt<EListError>(ok, "List index out of bounds (%d)", {index});
}

std::string IntText(int value)
{
    return Format("%d", {value});
}

// Nearest integer, halves to the even neighbour; beyond 32 bits it refuses
// rather than wrap.
int RoundToInt32(long double x)
{
    const auto refuse = [] {
        throw EAssignError(Format("Entry must be between %d and %d.", {INT_MIN, INT_MAX}));
    };
    // NaN fails both comparisons and is refused. 2147483648.0 passes this test but rounds to
    // 2147483648, above INT_MAX, and is refused below.
    if (!(x >= -2147483649.0L && x <= 2147483648.0L))
        refuse();
    const std::int64_t r = IntegerHelpers::RoundInt64(x);
    if (r < INT_MIN || r > INT_MAX)
        refuse();
    return static_cast<int>(r);
}

}  // namespace

long double EvaluateEntry(std::string_view Text)
{
    return EvaluateEntry(Text, [](std::string_view t) { return Evaluator::Evaluate(t); });
}

long double EvaluateEntry(std::string_view Text, const std::function<long double(std::string_view)>& Evaluator)
{
    try {
        return Evaluator(Text);
    } catch (const EConvertError&) {
        if (Text.empty())
            throw EAssignError("Entry cannot be blank.");
        throw EAssignError(std::string(Text) + " is not a valid number.");
    }
}

// ---- editor rows ----

int TEditorRows::Row(int Position) const
{
    CheckListIndex(Position >= 0 && Position < count_, Position);
    // Position counts from the first attached row: with TopRow 10, Position 2 is row 12. Positions
    // past the attached count raise EListError.
    return topRow_ + Position;
}

void TEditorRows::Attach(TTableView* Parent, int TopRow, int Count)
{
    parent_ = Parent;
    topRow_ = TopRow;
    count_ = Count;
}

void TEditorRows::Detach()
{
    parent_ = nullptr;
    count_ = 0;
}

// ---- enumeration ----

const TColumnClassInfo TEnumColumn::ClassInfo = {
    "TEnumColumn", &MakeColumn<TEnumColumn>, &MakeColumnFromReader<TEnumColumn>};

void TEnumColumn::SetItems(std::vector<std::string> Items)
{
    items_ = std::move(Items);
    if (OnItemsChanged)
        OnItemsChanged(*this);
}

int TEnumColumn::GetInt(int Row) const
{
    return Value(Row);
}

void TEnumColumn::SetInt(int Row, int Value)
{
    CheckRow(Row);
    const int items = static_cast<int>(items_.size());
    // Item numbers run from 1 to the list's size: with 3 items, 0 and 4 are refused, and an empty
    // list refuses every value.
    if (Value < 1 || Value > items)
        throw ERangeError(Format("Item number %d is outside the list of %d items.", {Value, items}));
    if (Grouped()) {
        // A grouped column gives every row of Row's group the same item.
        const auto [first, last] = GroupOf(Row);
        for (int r = first; r <= last; ++r)
            SetValue(r, Value);
    } else {
        SetValue(Row, Value);
    }
}

void TEnumColumn::SetValue(int Row, int Value)
{
    int& stored = TValueColumn::Value(Row);
    const int old = stored;
    if (old == Value)
        return;
    stored = Value;
    try {
        Changed(Row);
    } catch (...) {
        // The row object of the new value could not be made: the row keeps
        // its old value along with its old object.
        TValueColumn::Value(Row) = old;
        throw;
    }
}

std::string TEnumColumn::GetText(int Row) const
{
    return IntText(GetInt(Row));
}

int TEnumColumn::ItemOfText(std::string_view Text)
{
    const long double x = EvaluateEntry(Text);
    if (!OneBasedStrings::IsWholeNumber(x))
        throw EAssignError("Value must be an integer.");
    // EvaluateEntry and the whole-number test come first; the range is checked later by SetInt.
    return static_cast<int>(x);
}

void TEnumColumn::SetText(int Row, std::string_view Text)
{
    SetInt(Row, ItemOfText(Text));
}

bool TEnumColumn::GivesStoredValue(int Row, std::string_view Text) const
{
    return GivesValue(Row, [Text] { return ItemOfText(Text); });
}

int TEnumColumn::GetWidth(const TTextMeasure& Canvas) const
{
    // At least one and a half inches: 144 pixels at 96 per inch.
    return std::max(TColumn::GetWidth(Canvas), 3 * Canvas.PixelsPerInch / 2);
}

void TEnumColumn::WriteData(TWriter& Writer) const
{
    TColumn::WriteData(Writer);
    Writer.WriteStrings(items_);
}

void TEnumColumn::ReadData(TReader& Reader)
{
    TColumn::ReadData(Reader);
    items_ = Reader.ReadStrings();
}

std::unique_ptr<TColumn> TEnumColumn::Clone(TGridTable& Table) const
{
    auto copy = std::make_unique<TEnumColumn>(Table);
    CopyBaseTo(*copy);
    copy->items_ = items_;
    return copy;
}

TCellEditor TEnumColumn::GetEditor(int Position)
{
    const int row = editors_.Row(Position);
    return {row, ItemIndex(row), {}};
}

void TEnumColumn::AttachEditors(TTableView* Parent, int TopRow, int Count)
{
    // An attached set of editors may only be re-attached to the same parent.
    if (editors_.Attached() && editors_.Parent() != Parent)
        throw Exception("Error attempt to change parent with controls already allocated");
    if (!Parent)
        throw Exception("null parent");
    const int shown = std::max(0, Count);
    // Every shown row is checked before anything changes, so a bad row leaves the editors as they
    // were; a negative Count attaches none.
    for (int i = 0; i < shown; ++i)
        CheckRow(TopRow + i);
    editors_.Attach(Parent, TopRow, shown);
}

void TEnumColumn::ComboChange(int Position, int ItemIndex)
{
    const int row = editors_.Row(Position);
    if (row < 0)
        throw Exception("Unexpected row for combobox");
    // The combo's index counts from 0 and the stored item from 1: index 2 selects item 3. An
    // unchanged item sets nothing, so no change notice fires.
    if (GetInt(row) != ItemIndex + 1)
        SetInt(row, ItemIndex + 1);
}

void TEnumColumn::ComboEnter(int Position)
{
    const int row = editors_.Row(Position);
    if (OnFocusCell)
        OnFocusCell(*this, row);
}

// ---- integer ----

const TColumnClassInfo TIntColumn::ClassInfo = {
    "TIntColumn", &MakeColumn<TIntColumn>, &MakeColumnFromReader<TIntColumn>};

int TIntColumn::GetInt(int Row) const
{
    return Value(Row);
}

void TIntColumn::SetInt(int Row, int Value)
{
    StoreGrouped(Row, Value);
}

std::string TIntColumn::GetText(int Row) const
{
    return IntText(GetInt(Row));
}

int TIntColumn::ValueOfText(std::string_view Text) const
{
    const long double x = EvaluateEntry(Text);
    // Limits hold for what the user types into the window; values set
    // without it (project files) are only rounded.
    if (Table().HasForm()) {
        // A fractional part up to 1e-10 is taken as rounding noise: 3.00000000001 is accepted and
        // stored as 3.
        if (std::fabs(IntegerHelpers::FracPart(x)) > 1e-10L)
            throw EAssignError("Entry must be an integer.");
        if (x < minValue_ || x > maxValue_)
            throw EAssignError(Format("Entry must be between %d and %d.", {minValue_, maxValue_}));
    }
    // Without a form the value is only rounded, but still refused beyond 32 bits.
    return RoundToInt32(x);
}

void TIntColumn::SetText(int Row, std::string_view Text)
{
    // The row is checked before the text is evaluated, so a bad row raises EListError whatever the
    // text.
    CheckRow(Row);
    SetInt(Row, ValueOfText(Text));
}

bool TIntColumn::GivesStoredValue(int Row, std::string_view Text) const
{
    return GivesValue(Row, [this, Text] { return ValueOfText(Text); });
}

int TIntColumn::GetWidth(const TTextMeasure& Canvas) const
{
    return std::max(TColumn::GetWidth(Canvas), Canvas.PixelsPerInch / 2);
}

void TIntColumn::WriteData(TWriter& Writer) const
{
    TColumn::WriteData(Writer);
    Writer.WriteInteger(defaultValue_);
    Writer.WriteInteger(minValue_);
    Writer.WriteInteger(maxValue_);
}

void TIntColumn::ReadData(TReader& Reader)
{
    TColumn::ReadData(Reader);
    defaultValue_ = Reader.ReadInteger();
    minValue_ = Reader.ReadInteger();
    maxValue_ = Reader.ReadInteger();
}

std::unique_ptr<TColumn> TIntColumn::Clone(TGridTable& Table) const
{
    auto copy = std::make_unique<TIntColumn>(Table);
    CopyBaseTo(*copy);
    copy->defaultValue_ = defaultValue_;
    copy->minValue_ = minValue_;
    copy->maxValue_ = maxValue_;
    return copy;
}

// ---- float ----

const TColumnClassInfo TFloatColumn::ClassInfo = {
    "TFloatColumn", &MakeColumn<TFloatColumn>, &MakeColumnFromReader<TFloatColumn>};

void TFloatColumn::SetUnitCategory(std::string Value)
{
    // Read it once now, so that a unit switch later cannot fail half-way.
    ConversionFactor(1, 2, Value);
    unitCategory_ = std::move(Value);
}

TFloatColumn* TFloatColumn::FloatAt(int Position) const
{
    if (Position < 0 || Position >= Table().ColumnCount())
        return nullptr;
    return dynamic_cast<TFloatColumn*>(Table().Column(Position));
}

std::vector<long double> TFloatColumn::NewValues(TGridTable& Table, int Index, int Count)
{
    const int c = Table.IndexOfColumn(this);
    std::vector<long double> fresh(static_cast<std::size_t>(Count), defaultValue_);
    if (topDepth_) {
        // A top column that is the table's last has no bottom to copy from and fills in the
        // default.
        if (c >= 0 && c + 1 < Table.ColumnCount()) {
            const TFloatColumn* bottom = FloatAt(c + 1);
            if (!bottom)
                throw Exception("If column if a topdepth then the next column must be a float column");
            // The bottom column has not grown yet: its row d - 1 is the
            // bottom of the row above the new row d.
            for (int k = 0; k < Count; ++k) {
                const int d = Index + k;
                // Inserting at Index 2 with a bottom column of 5 rows: the new row 2 starts at
                // bottom row 1. Row 0 and a row at or past the bottom's current end keep the
                // default.
                if (d >= 1 && d <= bottom->Count() - 1)
                    fresh[static_cast<std::size_t>(k)] = bottom->Value(d - 1);
            }
        }
    } else if (const TFloatColumn* top = FloatAt(c - 1); top && top->topDepth_) {
        // The top column has grown already: its row d + 1 is the top of the
        // row below the new row d.
        for (int k = 0; k < Count; ++k) {
            const int d = Index + k;
            // With the top already grown to 6 rows, a new row 2 ends at top row 3; the last row,
            // with no row below, keeps the default.
            if (top->Count() > d + 1)
                fresh[static_cast<std::size_t>(k)] = top->Value(d + 1);
        }
    }
    return fresh;
}

void TFloatColumn::RowDeleting(int Row)
{
    // Only a row with rows on both sides is rejoined: deleting row 2 sets top row 3 to bottom row
    // 1. The value is set directly, with no change notice.
    if (topDepth_ && Row > 0 && Row < Count() - 1) {
        // The row below starts where the row above ends.
        const TFloatColumn* bottom = FloatAt(Table().IndexOfColumn(this) + 1);
        if (bottom && Row - 1 < bottom->Count())
            Value(Row + 1) = bottom->Value(Row - 1);
    }
}

std::string TFloatColumn::GetHeader(int Index) const
{
    const std::string line = TColumn::GetHeader(Index);
    // Only the last header line gets the unit, in parentheses and followed by two spaces.
    if (Index == HeaderCount() - 1 && !unitCategory_.empty())
        return Format("%s (%s)  ", {line, ExpandUnitText(unitCategory_, Table().Units())});
    return line;
}

long double TFloatColumn::GetFloat(int Row) const
{
    return Value(Row);
}

void TFloatColumn::SetFloat(int Row, long double Value)
{
    if (Grouped()) {
        // A grouped column does no depth pairing.
        StoreGrouped(Row, Value);
        return;
    }
    TValueColumn::Value(Row) = Value;
    const int c = Table().IndexOfColumn(this);
    TFloatColumn* partner = nullptr;
    int partnerRow = -1;
    if (topDepth_) {
        // The top of row Row is the bottom of row Row - 1 in the next column; the pair is made
        // only when that cell exists.
        if (Table().IsValidCell(c + 1, Row - 1)) {
            partner = FloatAt(c + 1);
            partnerRow = Row - 1;
        }
    } else if (TFloatColumn* top = FloatAt(c - 1); top && top->topDepth_ && Table().IsValidCell(c - 1, Row + 1)) {
        partner = top;
        partnerRow = Row + 1;
    }
    if (partner) {
        // The partner's value is set directly rather than through SetFloat, so the pairing does
        // not run a second time in the other direction; both columns then get their change
        // notices.
        partner->TValueColumn::Value(partnerRow) = Value;
        partner->Changed(partnerRow);
    }
    Changed(Row);
}

std::string TFloatColumn::GetText(int Row) const
{
    return FormatGeneral(GetFloat(Row), 8, 1);
}

long double TFloatColumn::ValueOfText(std::string_view Text)
{
    const long double x = EvaluateEntry(Text);
    // Refused as the project file reader would refuse it.
    if (!IsEngineValue(x))
        throw EAssignError(Format("Entry must be between %s and %s.", {FormatGeneral(-kMaxEngineValue, 8, 1),
                                                                       FormatGeneral(kMaxEngineValue, 8, 1)}));
    return x;
}

void TFloatColumn::SetText(int Row, std::string_view Text)
{
    CheckRow(Row);
    SetFloat(Row, ValueOfText(Text));
}

bool TFloatColumn::GivesStoredValue(int Row, std::string_view Text) const
{
    return GivesValue(Row, [Text] { return ValueOfText(Text); });
}

int TFloatColumn::GetWidth(const TTextMeasure& Canvas) const
{
    return std::max(TColumn::GetWidth(Canvas), Canvas.PixelsPerInch / 2);
}

void TFloatColumn::SetUnits(int Units)
{
    // The factor from the table's current units to the new ones; ConvertsWithinEngineRange can be
    // asked first with the same Units to learn whether any value would leave the engine's range.
    const long double f = ConversionFactor(Table().Units(), Units, unitCategory_);
    for (long double& v : Values())
        v *= f;
    for (int r = 0; r < Count(); ++r)
        Changed(r);
}

bool TFloatColumn::ConvertsWithinEngineRange(int Units) const
{
    const long double f = ConversionFactor(Table().Units(), Units, unitCategory_);
    return std::all_of(Values().begin(), Values().end(), [f](long double v) { return IsEngineValue(v * f); });
}

void TFloatColumn::WriteData(TWriter& Writer) const
{
    TColumn::WriteData(Writer);
    Writer.WriteBoolean(topDepth_);
    Writer.WriteString(kFloatColumnTag);
    Writer.WriteString(unitCategory_);
    Writer.WriteFloat(defaultValue_);
}

void TFloatColumn::ReadData(TReader& Reader)
{
    TColumn::ReadData(Reader);
    topDepth_ = Reader.ReadBoolean();
    std::string tag = Reader.ReadString();
    // A newer definition has the tag, then the category and the default; an older one has the
    // category in the tag's place and no default.
    if (tag == kFloatColumnTag) {
        SetUnitCategory(Reader.ReadString());
        defaultValue_ = Reader.ReadFloat();
    } else {
        // Older layout: the tag is the unit category.
        SetUnitCategory(std::move(tag));
        defaultValue_ = 0;
    }
}

std::unique_ptr<TColumn> TFloatColumn::Clone(TGridTable& Table) const
{
    auto copy = std::make_unique<TFloatColumn>(Table);
    CopyBaseTo(*copy);
    copy->topDepth_ = topDepth_;
    copy->unitCategory_ = unitCategory_;
    copy->defaultValue_ = defaultValue_;
    return copy;
}

// ---- string ----

const TColumnClassInfo TStringColumn::ClassInfo = {
    "TStringColumn", &MakeColumn<TStringColumn>, &MakeColumnFromReader<TStringColumn>};

std::string TStringColumn::GetText(int Row) const
{
    return Value(Row);
}

void TStringColumn::SetText(int Row, std::string_view Text)
{
    StoreGrouped(Row, std::string(Text));
}

bool TStringColumn::GivesStoredValue(int Row, std::string_view Text) const
{
    // Text is stored as typed, so only exact equality gives the stored value.
    return Value(Row) == Text;
}

int TStringColumn::GetWidth(const TTextMeasure& Canvas) const
{
    long double inches = static_cast<long double>(Canvas.PixelsPerInch) * widthInches_;
    // Widths from damaged definitions stay within what a grid can take.
    if (!(inches >= 0))
        inches = 0;
    inches = std::min(inches, static_cast<long double>(INT_MAX));
    const int minimum = static_cast<int>(IntegerHelpers::RoundInt64(inches));
    return std::max(TColumn::GetWidth(Canvas), minimum);
}

void TStringColumn::WriteData(TWriter& Writer) const
{
    TColumn::WriteData(Writer);
    Writer.WriteString(defaultValue_);
    Writer.WriteFloat(widthInches_);
}

void TStringColumn::ReadData(TReader& Reader)
{
    TColumn::ReadData(Reader);
    defaultValue_ = Reader.ReadString();
    widthInches_ = Reader.ReadFloat();
}

std::unique_ptr<TColumn> TStringColumn::Clone(TGridTable& Table) const
{
    auto copy = std::make_unique<TStringColumn>(Table);
    CopyBaseTo(*copy);
    copy->defaultValue_ = defaultValue_;
    copy->widthInches_ = widthInches_;
    return copy;
}

}  // namespace axilo

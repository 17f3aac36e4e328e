#include "ColumnTypes.h"

#include "ColumnStream.h"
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

constexpr const char* kFloatColumnTag = "FLOATCOLUMN2";
constexpr const char* kFlexColumnTag = "FLEXCOLUMN2";

void CheckListIndex(bool ok, int index)
{
    TvxConst::CheckFmt<EListError>(ok, "List index out of bounds (%d)", {index});
}

std::string IntText(int value)
{
    return Format("%d", {value});
}

template <class T>
void InsertCopies(std::vector<T>& values, int index, int count, const T& value)
{
    values.insert(values.begin() + index, static_cast<std::size_t>(count), value);
}

template <class T>
void EraseAt(std::vector<T>& values, int index)
{
    values.erase(values.begin() + index);
}

// Nearest integer, halves to the even neighbour; beyond 32 bits it refuses
// rather than wrap.
int RoundToInt32(long double x)
{
    const auto refuse = [] {
        throw EAssignError(Format("Entry must be between %d and %d.", {INT_MIN, INT_MAX}));
    };
    if (!(x >= -2147483649.0L && x <= 2147483648.0L))
        refuse();
    const std::int64_t r = TvxConst::RoundInt64(x);
    if (r < INT_MIN || r > INT_MAX)
        refuse();
    return static_cast<int>(r);
}

}  // namespace

long double EvaluateEntry(std::string_view Text)
{
    return EvaluateEntry(Text, [](std::string_view t) { return Misc::Evaluate(t); });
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

// ---- enumeration ----

const TColumnClassInfo TEnumColumn::ClassInfo = {
    "TEnumColumn", &MakeColumn<TEnumColumn>, &MakeColumnFromReader<TEnumColumn>};

void TEnumColumn::SetItems(std::vector<std::string> Items)
{
    items_ = std::move(Items);
    if (OnItemsChanged)
        OnItemsChanged(*this);
}

void TEnumColumn::InsertRows(TGridTable& Table, int Index, int Count)
{
    CheckInsertIndex(Index);
    if (Count <= 0)
        return;
    InsertCopies(values_, Index, Count, 1);
    TColumn::InsertRows(Table, Index, Count);
}

void TEnumColumn::DeleteRow(int Row)
{
    CheckRow(Row);
    EraseAt(values_, Row);
    TColumn::DeleteRow(Row);
}

int TEnumColumn::GetInt(int Row) const
{
    CheckRow(Row);
    return values_[static_cast<std::size_t>(Row)];
}

void TEnumColumn::SetInt(int Row, int Value)
{
    CheckRow(Row);
    const int items = static_cast<int>(items_.size());
    if (Value < 1 || Value > items)
        throw ERangeError(Format("Item number %d is outside the list of %d items.", {Value, items}));
    if (Grouped()) {
        const auto [first, last] = GroupOf(Row);
        for (int r = first; r <= last; ++r)
            SetValue(r, Value);
    } else {
        SetValue(Row, Value);
    }
}

void TEnumColumn::SetValue(int Row, int Value)
{
    const int old = values_[static_cast<std::size_t>(Row)];
    if (old == Value)
        return;
    const auto store = [&](int v) {
        values_[static_cast<std::size_t>(Row)] = v;
        for (TCellEditor& editor : editors_)
            if (editor.Tag == Row)
                editor.ItemIndex = v - 1;
    };
    store(Value);
    try {
        Changed(Row);
    } catch (...) {
        // The row object of the new value could not be made: the row keeps
        // its old value along with its old object.
        store(old);
        throw;
    }
}

std::string TEnumColumn::GetText(int Row) const
{
    return IntText(GetInt(Row));
}

void TEnumColumn::SetText(int Row, std::string_view Text)
{
    const long double x = EvaluateEntry(Text);
    if (!TvxString::IsWholeNumber(x))
        throw EAssignError("Value must be an integer.");
    SetInt(Row, static_cast<int>(x));
}

int TEnumColumn::GetWidth(const TTextMeasure& Canvas) const
{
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

TCellEditor& TEnumColumn::GetEditor(int Position)
{
    CheckListIndex(Position >= 0 && Position < static_cast<int>(editors_.size()), Position);
    return editors_[static_cast<std::size_t>(Position)];
}

void TEnumColumn::AttachEditors(TTableView* Parent, int TopRow, int Count)
{
    if (editorParent_ && editorParent_ != Parent)
        throw Exception("Error attempt to change parent with controls already allocated");
    if (!Parent)
        throw Exception("null parent");
    const int shown = std::max(0, Count);
    for (int i = 0; i < shown; ++i)
        CheckRow(TopRow + i);
    editorParent_ = Parent;
    editors_.resize(static_cast<std::size_t>(shown));
    for (int i = 0; i < shown; ++i) {
        TCellEditor& editor = editors_[static_cast<std::size_t>(i)];
        editor.Tag = TopRow + i;
        editor.ItemIndex = GetInt(TopRow + i) - 1;
    }
}

void TEnumColumn::DetachEditors()
{
    editorParent_ = nullptr;
    editors_.clear();
}

void TEnumColumn::ComboChange(int Position, int ItemIndex)
{
    TCellEditor& editor = GetEditor(Position);
    editor.ItemIndex = ItemIndex;
    const int row = editor.Tag;
    if (row < 0)
        throw Exception("Unexpected row for combobox");
    if (GetInt(row) != ItemIndex + 1)
        SetInt(row, ItemIndex + 1);
}

void TEnumColumn::ComboEnter(int Position)
{
    const int row = GetEditor(Position).Tag;
    if (OnFocusCell)
        OnFocusCell(*this, row);
}

// ---- integer ----

const TColumnClassInfo TIntColumn::ClassInfo = {
    "TIntColumn", &MakeColumn<TIntColumn>, &MakeColumnFromReader<TIntColumn>};

void TIntColumn::InsertRows(TGridTable& Table, int Index, int Count)
{
    CheckInsertIndex(Index);
    if (Count <= 0)
        return;
    InsertCopies(values_, Index, Count, defaultValue_);
    TColumn::InsertRows(Table, Index, Count);
}

void TIntColumn::DeleteRow(int Row)
{
    CheckRow(Row);
    EraseAt(values_, Row);
    TColumn::DeleteRow(Row);
}

int TIntColumn::GetInt(int Row) const
{
    CheckRow(Row);
    return values_[static_cast<std::size_t>(Row)];
}

void TIntColumn::SetInt(int Row, int Value)
{
    CheckRow(Row);
    auto [first, last] = Grouped() ? GroupOf(Row) : std::pair{Row, Row};
    for (int r = first; r <= last; ++r) {
        values_[static_cast<std::size_t>(r)] = Value;
        Changed(r);
    }
}

std::string TIntColumn::GetText(int Row) const
{
    return IntText(GetInt(Row));
}

void TIntColumn::SetText(int Row, std::string_view Text)
{
    CheckRow(Row);
    const long double x = EvaluateEntry(Text);
    // Limits hold for what the user types into the window; values set
    // without it (project files) are only rounded.
    if (Table().HasForm()) {
        if (std::fabs(TvxConst::FracPart(x)) > 1e-10L)
            throw EAssignError("Entry must be an integer.");
        if (x < minValue_ || x > maxValue_)
            throw EAssignError(Format("Entry must be between %d and %d.", {minValue_, maxValue_}));
    }
    SetInt(Row, RoundToInt32(x));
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

void TFloatColumn::InsertRows(TGridTable& Table, int Index, int Count)
{
    CheckInsertIndex(Index);
    if (Count <= 0)
        return;
    const int c = Table.IndexOfColumn(this);
    std::vector<long double> fresh(static_cast<std::size_t>(Count), defaultValue_);
    if (topDepth_) {
        if (c >= 0 && c + 1 < Table.ColumnCount()) {
            const TFloatColumn* bottom = FloatAt(c + 1);
            if (!bottom)
                throw Exception("If column if a topdepth then the next column must be a float column");
            // The bottom column has not grown yet: its row d - 1 is the
            // bottom of the row above the new row d.
            for (int k = 0; k < Count; ++k) {
                const int d = Index + k;
                if (d >= 1 && d <= bottom->Count() - 1)
                    fresh[static_cast<std::size_t>(k)] = bottom->values_[static_cast<std::size_t>(d - 1)];
            }
        }
    } else if (const TFloatColumn* top = FloatAt(c - 1); top && top->topDepth_) {
        // The top column has grown already: its row d + 1 is the top of the
        // row below the new row d.
        for (int k = 0; k < Count; ++k) {
            const int d = Index + k;
            if (top->Count() > d + 1)
                fresh[static_cast<std::size_t>(k)] = top->values_[static_cast<std::size_t>(d + 1)];
        }
    }
    values_.insert(values_.begin() + Index, fresh.begin(), fresh.end());
    TColumn::InsertRows(Table, Index, Count);
}

void TFloatColumn::DeleteRow(int Row)
{
    CheckRow(Row);
    if (topDepth_ && Row > 0 && Row < Count() - 1) {
        // The row below starts where the row above ends.
        const TFloatColumn* bottom = FloatAt(Table().IndexOfColumn(this) + 1);
        if (bottom && Row - 1 < bottom->Count())
            values_[static_cast<std::size_t>(Row + 1)] = bottom->values_[static_cast<std::size_t>(Row - 1)];
    }
    EraseAt(values_, Row);
    TColumn::DeleteRow(Row);
}

std::string TFloatColumn::GetHeader(int Index) const
{
    const std::string line = TColumn::GetHeader(Index);
    if (Index == HeaderCount() - 1 && !unitCategory_.empty())
        return Format("%s (%s)  ", {line, ExpandUnitText(unitCategory_, Table().Units())});
    return line;
}

long double TFloatColumn::GetFloat(int Row) const
{
    CheckRow(Row);
    return values_[static_cast<std::size_t>(Row)];
}

void TFloatColumn::SetFloat(int Row, long double Value)
{
    CheckRow(Row);
    if (Grouped()) {
        const auto [first, last] = GroupOf(Row);
        for (int r = first; r <= last; ++r) {
            values_[static_cast<std::size_t>(r)] = Value;
            Changed(r);
        }
        return;
    }
    values_[static_cast<std::size_t>(Row)] = Value;
    const int c = Table().IndexOfColumn(this);
    TFloatColumn* partner = nullptr;
    int partnerRow = -1;
    if (topDepth_) {
        if (Table().IsValidCell(c + 1, Row - 1)) {
            partner = FloatAt(c + 1);
            partnerRow = Row - 1;
        }
    } else if (TFloatColumn* top = FloatAt(c - 1); top && top->topDepth_ && Table().IsValidCell(c - 1, Row + 1)) {
        partner = top;
        partnerRow = Row + 1;
    }
    if (partner) {
        partner->values_[static_cast<std::size_t>(partnerRow)] = Value;
        partner->Changed(partnerRow);
    }
    Changed(Row);
}

std::string TFloatColumn::GetText(int Row) const
{
    return FormatGeneral(GetFloat(Row), 8, 1);
}

void TFloatColumn::SetText(int Row, std::string_view Text)
{
    CheckRow(Row);
    SetFloat(Row, EvaluateEntry(Text));
}

int TFloatColumn::GetWidth(const TTextMeasure& Canvas) const
{
    return std::max(TColumn::GetWidth(Canvas), Canvas.PixelsPerInch / 2);
}

void TFloatColumn::SetUnits(int Units)
{
    const long double f = ConversionFactor(Table().Units(), Units, unitCategory_);
    for (long double& v : values_)
        v *= f;
    for (int r = 0; r < Count(); ++r)
        Changed(r);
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

// ---- template list ----

const TIntWrapper& TGridTableList::Entry(int Index) const
{
    CheckListIndex(Index >= 0 && Index < Count(), Index);
    return entries_[static_cast<std::size_t>(Index)];
}

void TGridTableList::Insert(int Index, TIntWrapper Entry)
{
    CheckListIndex(Index >= 0 && Index <= Count(), Index);
    entries_.insert(entries_.begin() + Index, Entry);
}

void TGridTableList::InsertIndex(int Index, int Position)
{
    Insert(Index, {false, Position});
}

void TGridTableList::InsertIdentifier(int Index, int Id)
{
    Insert(Index, {true, Id});
}

void TGridTableList::Delete(int Index)
{
    CheckListIndex(Index >= 0 && Index < Count(), Index);
    entries_.erase(entries_.begin() + Index);
}

int TGridTableList::TableIndex(int Index) const
{
    const TIntWrapper& entry = Entry(Index);
    return entry.ByIdentifier ? IndexOfTableId(entry.Value) : entry.Value;
}

TGridTable* TGridTableList::Tables(int Index) const
{
    return TableAt(TableIndex(Index));
}

// ---- table ----

const TColumnClassInfo TTableColumn::ClassInfo = {
    "TTableColumn", &MakeColumn<TTableColumn>, &MakeColumnFromReader<TTableColumn>};

TTableColumn::~TTableColumn() = default;

std::unique_ptr<TObject> TTableColumn::MakeRowObject(TGridTable& Table, int Row)
{
    int v = 1;
    if (Table.ColumnCount() > 0 && dynamic_cast<const TEnumColumn*>(Table.Column(0)))
        v = Table.GetInt(0, Row);
    // A value without an entry (an enumeration without items) has no
    // template, the same as an empty entry.
    TGridTable* templ = v >= 1 && v <= templates_.Count() ? templates_.Tables(v - 1) : nullptr;
    if (templ)
        return TGridTable::CreateFromTemplate(&Table, Row + 1, *templ);
    std::unique_ptr<TObject> object;
    Table.DoInitRow(*this, Row, v, object);
    Table.DoSetRow(*this, object.get(), Row);
    return object;
}

void TTableColumn::CreateRowObject(TGridTable& Table, int Row)
{
    CheckRow(Row);
    // The old object stays when the new one cannot be made.
    rowObjects_[static_cast<std::size_t>(Row)] = MakeRowObject(Table, Row);
    for (TCellEditor& button : buttons_)
        if (button.Tag == Row)
            button.Caption = ButtonCaption(Row);
}

std::string TTableColumn::ButtonCaption(int Row)
{
    CheckRow(Row);
    TObject* object = rowObjects_[static_cast<std::size_t>(Row)].get();
    std::string name;
    if (const auto* sub = dynamic_cast<const TGridTable*>(object))
        name = sub->Caption();
    else
        Table().DoGetButtonCaption(*this, Row, object, name);
    return Format("%d: %s", {Row + 1, name});
}

void TTableColumn::InsertRows(TGridTable& Table, int Index, int Count)
{
    CheckInsertIndex(Index);
    if (Count <= 0)
        return;
    std::vector<std::unique_ptr<TObject>> fresh;
    for (int k = 0; k < Count; ++k)
        fresh.push_back(MakeRowObject(Table, Index + k));
    rowObjects_.insert(rowObjects_.begin() + Index, std::make_move_iterator(fresh.begin()),
                       std::make_move_iterator(fresh.end()));
    TColumn::InsertRows(Table, Index, Count);
    RenumberFrom(Index + Count);
}

void TTableColumn::DeleteRow(int Row)
{
    CheckRow(Row);
    TColumn::DeleteRow(Row);
    rowObjects_.erase(rowObjects_.begin() + Row);
    RenumberFrom(Row);
}

void TTableColumn::RenumberFrom(int Row)
{
    for (int i = std::max(0, Row); i < static_cast<int>(rowObjects_.size()); ++i) {
        TObject* object = rowObjects_[static_cast<std::size_t>(i)].get();
        if (auto* sub = dynamic_cast<TGridTable*>(object))
            sub->SetNumber(i + 1);
        else
            Table().DoSetRow(*this, object, i);
    }
}

TGridTable* TTableColumn::GetTable(int Row) const
{
    TObject* object = GetObject(Row);
    if (!object)
        return nullptr;
    auto* sub = dynamic_cast<TGridTable*>(object);
    if (!sub)
        throw EInvalidCast("Invalid class typecast");
    return sub;
}

TObject* TTableColumn::GetObject(int Row) const
{
    CheckRow(Row);
    return rowObjects_[static_cast<std::size_t>(Row)].get();
}

bool TTableColumn::IsChanged()
{
    for (int i = 0; i < static_cast<int>(rowObjects_.size()); ++i) {
        TObject* object = rowObjects_[static_cast<std::size_t>(i)].get();
        bool changed = false;
        if (auto* sub = dynamic_cast<TGridTable*>(object))
            changed = sub->IsChanged();
        else
            Table().DoGetChanged(*this, i, object, changed);
        if (changed)
            return true;
    }
    return false;
}

void TTableColumn::ResetChanged()
{
    for (int i = 0; i < static_cast<int>(rowObjects_.size()); ++i) {
        TObject* object = rowObjects_[static_cast<std::size_t>(i)].get();
        if (auto* sub = dynamic_cast<TGridTable*>(object))
            sub->ResetChanged();
        else
            Table().DoResetChanged(*this, i, object);
    }
}

void TTableColumn::HideForms()
{
    for (int i = 0; i < static_cast<int>(rowObjects_.size()); ++i) {
        TObject* object = rowObjects_[static_cast<std::size_t>(i)].get();
        if (auto* sub = dynamic_cast<TGridTable*>(object))
            sub->HideForms();
        else
            Table().DoHide(*this, i, object);
    }
}

void TTableColumn::SetUnits(int Units)
{
    for (int i = 0; i < static_cast<int>(rowObjects_.size()); ++i) {
        TObject* object = rowObjects_[static_cast<std::size_t>(i)].get();
        if (auto* sub = dynamic_cast<TGridTable*>(object))
            sub->SetUnits(Units);
        else
            Table().DoSetUnits(*this, i, object, Units);
    }
}

int TTableColumn::GetWidth(const TTextMeasure& Canvas) const
{
    return std::max(TColumn::GetWidth(Canvas), 2 * Canvas.PixelsPerInch);
}

void TTableColumn::WriteData(TWriter& Writer) const
{
    TColumn::WriteData(Writer);
    Writer.WriteString(kFlexColumnTag);
    std::vector<int> ids;
    for (int i = 0; i < templates_.Count(); ++i) {
        const TGridTable* templ = templates_.Tables(i);
        ids.push_back(templ ? templ->Identifier() : -1);
    }
    Writer.WriteIntegers(ids);
}

void TTableColumn::ReadData(TReader& Reader)
{
    TColumn::ReadData(Reader);
    const std::string tag = Reader.ReadString();
    if (tag == kFlexColumnTag) {
        for (int id : Reader.ReadIntegers())
            templates_.AddIdentifier(id);
        return;
    }
    // Older layout: one number that the table's column 0 interprets.
    const int x = Reader.ReadInteger();
    const TGridTable& table = Table();
    const auto* items = table.ColumnCount() > 0 ? dynamic_cast<const TEnumColumn*>(table.Column(0)) : nullptr;
    if (!items) {
        templates_.AddIndex(x);
        return;
    }
    const int count = static_cast<int>(items->Items().size());
    for (int k = 1; k <= count; ++k) {
        if (table.HardwiredButton())
            templates_.AddIndex(x);
        else
            templates_.AddIdentifier(k);
    }
}

std::unique_ptr<TColumn> TTableColumn::Clone(TGridTable& Table) const
{
    auto copy = std::make_unique<TTableColumn>(Table);
    CopyBaseTo(*copy);
    for (int i = 0; i < templates_.Count(); ++i)
        copy->templates_.AddIndex(templates_.TableIndex(i));
    return copy;
}

TCellEditor& TTableColumn::GetEditor(int Position)
{
    CheckListIndex(Position >= 0 && Position < static_cast<int>(buttons_.size()), Position);
    return buttons_[static_cast<std::size_t>(Position)];
}

void TTableColumn::AttachEditors(TTableView* Parent, int TopRow, int Count)
{
    if (editorParent_ && editorParent_ != Parent)
        throw Exception("Attempt to change parent with controls already allocated");
    if (!Parent)
        throw Exception("null parent");
    const int rows = this->Count();
    if (TopRow < 0 || TopRow >= rows)
        throw Exception(Format("ATopRow %d", {TopRow}));
    if (Count <= 0 || TopRow + Count > rows)
        throw Exception(Format("ACount %d", {Count}));
    editorParent_ = Parent;
    buttons_.resize(static_cast<std::size_t>(Count));
    for (int i = 0; i < Count; ++i) {
        TCellEditor& button = buttons_[static_cast<std::size_t>(i)];
        button.Tag = TopRow + i;
        button.Caption = ButtonCaption(TopRow + i);
    }
}

void TTableColumn::DetachEditors()
{
    editorParent_ = nullptr;
    buttons_.clear();
}

void TTableColumn::ButtonClick(int Position)
{
    const int row = GetEditor(Position).Tag;
    TObject* object = GetObject(row);
    if (auto* sub = dynamic_cast<TGridTable*>(object)) {
        const TTableView* form = Table().Form();
        if (form && form->IsModal())
            sub->ShowModal();
        else
            sub->Show();
    } else {
        Table().DoButtonClick(*this, row, object);
    }
}

// ---- string ----

const TColumnClassInfo TStringColumn::ClassInfo = {
    "TStringColumn", &MakeColumn<TStringColumn>, &MakeColumnFromReader<TStringColumn>};

void TStringColumn::InsertRows(TGridTable& Table, int Index, int Count)
{
    CheckInsertIndex(Index);
    if (Count <= 0)
        return;
    InsertCopies(values_, Index, Count, defaultValue_);
    TColumn::InsertRows(Table, Index, Count);
}

void TStringColumn::DeleteRow(int Row)
{
    CheckRow(Row);
    EraseAt(values_, Row);
    TColumn::DeleteRow(Row);
}

std::string TStringColumn::GetText(int Row) const
{
    CheckRow(Row);
    return values_[static_cast<std::size_t>(Row)];
}

void TStringColumn::SetText(int Row, std::string_view Text)
{
    CheckRow(Row);
    auto [first, last] = Grouped() ? GroupOf(Row) : std::pair{Row, Row};
    for (int r = first; r <= last; ++r) {
        values_[static_cast<std::size_t>(r)] = std::string(Text);
        Changed(r);
    }
}

int TStringColumn::GetWidth(const TTextMeasure& Canvas) const
{
    long double inches = static_cast<long double>(Canvas.PixelsPerInch) * widthInches_;
    // Widths from damaged definitions stay within what a grid can take.
    if (!(inches >= 0))
        inches = 0;
    inches = std::min(inches, static_cast<long double>(INT_MAX));
    const int minimum = static_cast<int>(TvxConst::RoundInt64(inches));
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

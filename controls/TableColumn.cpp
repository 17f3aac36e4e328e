// The template list and the table column: a sub-table (or an application
// object) per row, made from the template of the row's column-0 value.
#include "ColumnTypes.h"

#include "ColumnStream.h"
#include "Evaluator.h"
#include "Checks.h"
#include "IntegerHelpers.h"
#include "OneBasedStrings.h"

#include <algorithm>

namespace axilo {

namespace {

// Written by WriteData ahead of the template identifiers; ReadData compares the first string
// against it to tell this layout from the older one that stores a single integer.
constexpr const char* kFlexColumnTag = "FLEXCOLUMN2";

void CheckListIndex(bool ok, int index)
{
    Checks::CheckFmt<EListError>(ok, "List index out of bounds (%d)", {index});
}

}  // namespace

// ---- template list ----

const TIntWrapper& TGridTableList::Entry(int Index) const
{
    // Valid indexes are 0 to Count()-1; anything else raises EListError carrying the index.
    CheckListIndex(Index >= 0 && Index < Count(), Index);
    return entries_[static_cast<std::size_t>(Index)];
}

void TGridTableList::Insert(int Index, TIntWrapper Entry)
{
    // Index may equal Count(), which appends.
    CheckListIndex(Index >= 0 && Index <= Count(), Index);
    entries_.insert(entries_.begin() + Index, Entry);
}

// A position entry stores a table index as is.
void TGridTableList::InsertIndex(int Index, int Position)
{
    Insert(Index, {false, Position});
}

// An identifier entry is resolved through IndexOfTableId each time TableIndex is called.
void TGridTableList::InsertIdentifier(int Index, int Id)
{
    Insert(Index, {true, Id});
}

void TGridTableList::Delete(int Index)
{
    CheckListIndex(Index >= 0 && Index < Count(), Index);
    entries_.erase(entries_.begin() + Index);
}

// An identifier entry is looked up when this is called; a position entry returns its stored value.
int TGridTableList::TableIndex(int Index) const
{
    const TIntWrapper& entry = Entry(Index);
    return entry.ByIdentifier ? IndexOfTableId(entry.Value) : entry.Value;
}

// Callers in this file treat a null result as "no template".
TGridTable* TGridTableList::Tables(int Index) const
{
    return TableAt(TableIndex(Index));
}

// ---- table ----

const TColumnClassInfo TTableColumn::ClassInfo = {
    "TTableColumn", &MakeColumn<TTableColumn>, &MakeColumnFromReader<TTableColumn>};

TTableColumn::~TTableColumn() = default;

// v defaults to 1, so without an enumeration in column 0 every row uses the first template. With
// one, the row's 1-based item picks the template: value 3 reads templates_.Tables(2). A template
// yields a sub-table numbered Row + 1. Otherwise the table's DoInitRow hook supplies the object,
// which may stay null, and DoSetRow is then told its row.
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
    Value(Row) = MakeRowObject(Table, Row);
}

// For row index 2 with caption "Axis", this gives "3: Axis". Sub-tables give their own caption;
// other objects, including null, get theirs from the table's hook.
std::string TTableColumn::ButtonCaption(int Row)
{
    TObject* object = Value(Row).get();
    std::string name;
    if (const auto* sub = dynamic_cast<const TGridTable*>(object))
        name = sub->Caption();
    else
        Table().DoGetButtonCaption(*this, Row, object, name);
    return Format("%d: %s", {Row + 1, name});
}

// Row numbers Index to Index+Count-1 are passed to MakeRowObject, so each new object is built from
// that row's column-0 value and numbered from Index + 1.
std::vector<std::unique_ptr<TObject>> TTableColumn::NewValues(TGridTable& Table, int Index, int Count)
{
    std::vector<std::unique_ptr<TObject>> fresh;
    for (int k = 0; k < Count; ++k)
        fresh.push_back(MakeRowObject(Table, Index + k));
    return fresh;
}

// A negative Row starts at 0. Sub-tables receive 1-based numbers, while other objects go to
// DoSetRow with the 0-based row.
void TTableColumn::RenumberFrom(int Row)
{
    for (int i = std::max(0, Row); i < static_cast<int>(Values().size()); ++i) {
        TObject* object = Values()[static_cast<std::size_t>(i)].get();
        if (auto* sub = dynamic_cast<TGridTable*>(object))
            sub->SetNumber(i + 1);
        else
            Table().DoSetRow(*this, object, i);
    }
}

// An empty row gives null; a row holding a non-table object throws EInvalidCast.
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
    return Value(Row).get();
}

// Returns at the first changed row. changed starts false, so a hook that leaves it alone reports
// the row unchanged.
bool TTableColumn::IsChanged()
{
    for (int i = 0; i < static_cast<int>(Values().size()); ++i) {
        TObject* object = Values()[static_cast<std::size_t>(i)].get();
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

// As in HideForms and SetUnits, sub-tables handle the call themselves and other objects, null
// included, go to the table's hook with their row index.
void TTableColumn::ResetChanged()
{
    for (int i = 0; i < static_cast<int>(Values().size()); ++i) {
        TObject* object = Values()[static_cast<std::size_t>(i)].get();
        if (auto* sub = dynamic_cast<TGridTable*>(object))
            sub->ResetChanged();
        else
            Table().DoResetChanged(*this, i, object);
    }
}

void TTableColumn::HideForms()
{
    for (int i = 0; i < static_cast<int>(Values().size()); ++i) {
        TObject* object = Values()[static_cast<std::size_t>(i)].get();
        if (auto* sub = dynamic_cast<TGridTable*>(object))
            sub->HideForms();
        else
            Table().DoHide(*this, i, object);
    }
}

void TTableColumn::SetUnits(int Units)
{
    for (int i = 0; i < static_cast<int>(Values().size()); ++i) {
        TObject* object = Values()[static_cast<std::size_t>(i)].get();
        if (auto* sub = dynamic_cast<TGridTable*>(object))
            sub->SetUnits(Units);
        else
            Table().DoSetUnits(*this, i, object, Units);
    }
}

// Only sub-tables are asked; other objects and empty rows count as within range.
bool TTableColumn::ConvertsWithinEngineRange(int Units) const
{
    for (const auto& object : Values())
        if (const auto* sub = dynamic_cast<const TGridTable*>(object.get());
            sub && !sub->ConvertsWithinEngineRange(Units))
            return false;
    return true;
}

int TTableColumn::GetWidth(const TTextMeasure& Canvas) const
{
    // At least two inches at the canvas resolution: at 96 pixels per inch, never under 192.
    return std::max(TColumn::GetWidth(Canvas), 2 * Canvas.PixelsPerInch);
}

// Stores one identifier per template entry, in entry order, with -1 for an entry that resolves to
// no table.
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

// The copy gets position entries holding the indexes resolved now, not the identifiers.
std::unique_ptr<TColumn> TTableColumn::Clone(TGridTable& Table) const
{
    auto copy = std::make_unique<TTableColumn>(Table);
    CopyBaseTo(*copy);
    for (int i = 0; i < templates_.Count(); ++i)
        copy->templates_.AddIndex(templates_.TableIndex(i));
    return copy;
}

TCellEditor TTableColumn::GetEditor(int Position)
{
    // buttons_ maps an on-screen button position to its row; the editor column is -1.
    const int row = buttons_.Row(Position);
    return {row, -1, ButtonCaption(row)};
}

void TTableColumn::AttachEditors(TTableView* Parent, int TopRow, int Count)
{
    // Checked in this order: a different parent while buttons are attached, then a null parent,
    // then the range. TopRow+Count may not pass the row count: with 10 rows, TopRow 8 and Count 3
    // throw.
    if (buttons_.Attached() && buttons_.Parent() != Parent)
        throw Exception("Attempt to change parent with controls already allocated");
    if (!Parent)
        throw Exception("null parent");
    const int rows = this->Count();
    if (TopRow < 0 || TopRow >= rows)
        throw Exception(Format("ATopRow %d", {TopRow}));
    if (Count <= 0 || TopRow + Count > rows)
        throw Exception(Format("ACount %d", {Count}));
    buttons_.Attach(Parent, TopRow, Count);
}

void TTableColumn::ButtonClick(int Position)
{
    const int row = buttons_.Row(Position);
    TObject* object = GetObject(row);
    // A sub-table opens modally only when the owning table's form is modal. Other objects, and an
    // empty row, are handled by DoButtonClick.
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

}  // namespace axilo

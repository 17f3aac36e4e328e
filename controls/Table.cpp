/*
 * Keeps the process-wide state of grid tables and implements TGridTable over it: a registry
 * pairing column classes with type codes, the list of live tables, the identifier counter, the
 * view factory and a stack of templates being copied. A table joins the list in its constructor
 * and leaves it in its destructor. SetRowCount, InsertGroup and DeleteRowsAt change the rows of
 * every column together, and the first two take back their insertions when a column throws. The
 * editor window is reached only through form_, which OpenForm or AttachForm sets and FormClosed
 * clears.
 */
#include "Table.h"

#include "Checks.h"
#include "ColumnStream.h"
#include "ColumnTypes.h"
#include "NumberFormat.h"

#include <algorithm>
#include <utility>

namespace axilo {

namespace {

using TRegistry = std::vector<std::pair<TColumnClass, int>>;

// Made on first use with the five kinds. Left alive at exit so that tables
// destroyed late never meet a destroyed registry or table list.
TRegistry& Registry()
{
    // RegisterColumnType appends after these, so for codes 0 to 4 ColumnTypeCode and ColumnClassOf
    // find the built-in pairs first.
    static TRegistry* registry = new TRegistry{
        {&TEnumColumn::ClassInfo, 0},
        {&TIntColumn::ClassInfo, 1},
        {&TFloatColumn::ClassInfo, 2},
        {&TTableColumn::ClassInfo, 3},
        {&TStringColumn::ClassInfo, 4},
    };
    return *registry;
}

std::vector<TGridTable*>& TableList()
{
    static auto* list = new std::vector<TGridTable*>;
    return *list;
}

// Next identifier to hand out; it only moves forward.
int TableIdentifierCounter = 0;

TTableViewFactory& ViewFactory()
{
    static auto* factory = new TTableViewFactory;
    return *factory;
}

// Templates being copied right now: a template that contains a copy of
// itself, directly or through other templates, would copy without end.
std::vector<const TGridTable*>& TemplatesInCopy()
{
    static auto* list = new std::vector<const TGridTable*>;
    return *list;
}

void CheckListIndex(bool ok, int index)
{
    Checks::CheckFmt<EListError>(ok, "List index out of bounds (%d)", {index});
}

}  // namespace

TTableViewFactory SetTableViewFactory(TTableViewFactory Factory)
{
    // An empty factory makes OpenForm do nothing.
    return std::exchange(ViewFactory(), std::move(Factory));
}

// ---- registry and table list ----

void RegisterColumnType(TColumnClass Class, int Code)
{
    // Duplicates are kept; lookups return the first match, so the earliest pair for a class or
    // code wins.
    Registry().emplace_back(Class, Code);
}

void UnregisterColumnType(TColumnClass Class)
{
    auto& r = Registry();
    // Removes every pair of that class, not just the first.
    r.erase(std::remove_if(r.begin(), r.end(), [&](const auto& pair) { return pair.first == Class; }), r.end());
}

int ColumnTypeCode(TColumnClass Class)
{
    for (const auto& [cls, code] : Registry())
        if (cls == Class)
            return code;
    return -1;
}

TColumnClass ColumnClassOf(int Code)
{
    for (const auto& [cls, code] : Registry())
        if (code == Code)
            return cls;
    return nullptr;
}

int TableCount()
{
    return static_cast<int>(TableList().size());
}

TGridTable* TableAt(int Position)
{
    if (Position < 0 || Position >= TableCount())
        return nullptr;
    return TableList()[static_cast<std::size_t>(Position)];
}

int IndexOfTable(const TGridTable* Table)
{
    if (!Table)
        return -1;
    const auto& list = TableList();
    const auto it = std::find(list.begin(), list.end(), Table);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

int IndexOfTableId(int Id)
{
    if (Id < 0)
        return -1;
    const auto& list = TableList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->Identifier() == Id)
            return static_cast<int>(i);
    return -1;
}

// ---- TGridTable ----

TGridTable::TGridTable(TObject* Owner) : owner_(Owner)
{
    // A sub-table starts in its owner's unit system so its values match the owner's.
    if (const auto* ownerTable = dynamic_cast<const TGridTable*>(Owner))
        units_ = ownerTable->Units();
    // Skip values that tables took through SetIdentifier.
    while (IndexOfTableId(TableIdentifierCounter) >= 0)
        ++TableIdentifierCounter;
    // Example: counter 3 and a table that took 3 through SetIdentifier: the loop moves to 4, this
    // table gets 4 and the counter becomes 5.
    identifier_ = TableIdentifierCounter++;
    TableList().push_back(this);
}

std::unique_ptr<TGridTable> TGridTable::CreateFromTemplate(TObject* Owner, int Number, const TGridTable& Template)
{
    auto& inCopy = TemplatesInCopy();
    // Template already on the stack means this copy was reached while copying that same template.
    if (std::find(inCopy.begin(), inCopy.end(), &Template) != inCopy.end())
        throw Exception(Format("Table %d cannot hold copies of itself", {Template.Identifier()}));
    inCopy.push_back(&Template);
    // The destructor pops the entry on return and when an exception leaves, so the stack stays
    // balanced.
    struct Pop {
        ~Pop() { TemplatesInCopy().pop_back(); }
    } pop;

    auto table = std::make_unique<TGridTable>(Owner);
    table->caption_ = Template.caption_;
    table->comments_ = Template.comments_;
    table->topLeft_ = Template.topLeft_;
    // The columns added below get no rows while rowCount_ is 0; the final SetRowCount fills them
    // all at once, clipped by maxRows_ that is copied first.
    table->SetRowCount(0);
    table->SetMinRows(Template.minRows_);
    table->maxRows_ = Template.maxRows_;
    for (int i = 0; i < Template.ColumnCount(); ++i)
        table->AddColumn(Template.Column(i)->Clone(*table));
    table->SetNumber(Number);
    table->SetRowCount(table->minRows_);
    table->NotifyRefresh();
    return table;
}

TGridTable::~TGridTable()
{
    // Nothing may leave a destructor; handlers of the application that fail
    // while the rows go are not reported.
    try {
        // The window goes first, then the rows; DeleteRow may reach application handlers, which is
        // why these two steps sit inside the try.
        DropForm();
        SetRowCount(0);
    } catch (...) {
    }
    // Columns are freed after their rows and while this table is still in the list.
    columns_.Clear();
    auto& list = TableList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TGridTable::SetIdentifier(int Value)
{
    if (Value < 0)
        return;
    // Example: this table has 2, another has 5, SetIdentifier(5) gives the other 2 and this one 5.
    // Every other table holding Value gets the old identifier.
    for (TGridTable* table : TableList())
        if (table != this && table->identifier_ == Value)
            table->identifier_ = identifier_;
    identifier_ = Value;
}

void TGridTable::SetMinRows(int Value)
{
    if (Value <= 0) {
        if (!loading_)
            throw Exception("Value must be greater than 0");
        Value = 1;
    }
    minRows_ = Value;
}

void TGridTable::SetHelpPicture(const THelpPicture& Value)
{
    helpPicture_ = Value;
    if (form_)
        form_->PictureChanged();
}

bool TGridTable::IsValidCell(int Column, int Row) const
{
    // Row is checked against that column's own Count, not rowCount_.
    return Column >= 0 && Column < ColumnCount() && Row >= 0 && Row < this->Column(Column)->Count();
}

TColumn& TGridTable::AddColumn(std::unique_ptr<TColumn> Column)
{
    // The column's table reference is fixed at construction, so a column made for another table
    // would call back into the wrong one.
    Checks::Check<Exception>(Column && &Column->Table() == this, "Column made for another table");
    TColumn* column = Column.get();
    // Ownership passes to columns_ before wiring, so a failure below frees the column by deleting
    // it from the list.
    columns_.Add(Column.release());
    try {
        // The handlers capture this; the column calls back into this table through them.
        column->OnChanged = [this](TColumn& c, int row) { ColumnChanged(c, row); };
        column->OnFocusCell = [this](TColumn& c, int row) { FocusCell(c, row); };
        column->OnGetRowGroup = [this](TColumn&, int& count) { count = GetRowGroup(); };
        if (auto* e = dynamic_cast<TEnumColumn*>(column))
            e->OnItemsChanged = [this](TColumn& c) { EnumItemsChanged(c); };
        // Adds groups of rowGroup_ rows at the end until the column has at least rowCount_ rows.
        while (column->Count() < rowCount_)
            column->InsertRows(*this, column->Count(), rowGroup_);
        // Editors are attached only while a window is attached (editorParent_ is set by AttachForm
        // and cleared by DetachForm).
        if (form_ && editorParent_)
            column->AttachEditors(editorParent_, form_->TopDataRow(), form_->ShownRowCount());
    } catch (...) {
        // The caller's column is freed here, so after the rethrow no pointer to it remains valid.
        columns_.Delete(columns_.IndexOf(column));
        throw;
    }
    return *column;
}

void TGridTable::SetRowCount(int Count)
{
    // Example: Count -3 becomes 0; with maxRows_ 10, Count 12 becomes 10.
    Count = std::max(0, Count);
    if (maxRows_ > 0)
        Count = std::min(Count, maxRows_);
    const int oldCount = rowCount_;
    // Each column's row count before the change, used by the rollback below.
    std::vector<int> before;
    for (int i = 0; i < ColumnCount(); ++i)
        before.push_back(Column(i)->Count());
    rowCount_ = Count;
    try {
        for (int i = 0; i < ColumnCount(); ++i) {
            TColumn& column = *Column(i);
            while (column.Count() > Count)
                column.DeleteRow(column.Count() - 1);
            while (column.Count() < Count)
                column.InsertRows(*this, column.Count(), rowGroup_);
        }
    } catch (...) {
        // Rows that could not be made in every column are made in none.
        rowCount_ = oldCount;
        // Each column is trimmed back to its count from before; rowCount_ was restored above.
        for (int i = 0; i < ColumnCount(); ++i) {
            TColumn& column = *Column(i);
            while (column.Count() > before[static_cast<std::size_t>(i)])
                column.DeleteRow(column.Count() - 1);
        }
        throw;
    }
}

void TGridTable::InsertGroup(const std::vector<int>& At)
{
    int done = 0;
    try {
        for (; done < ColumnCount(); ++done)
            Column(done)->InsertRows(*this, At[static_cast<std::size_t>(done)], rowGroup_);
    } catch (...) {
        // Only the columns before done took the group; the failing column is left to its own
        // InsertRows.
        for (int i = 0; i < done; ++i)
            for (int k = 0; k < rowGroup_; ++k)
                Column(i)->DeleteRow(At[static_cast<std::size_t>(i)]);
        throw;
    }
    // rowCount_ grows only after every column has taken the group.
    rowCount_ += rowGroup_;
}

void TGridTable::AddRows()
{
    std::vector<int> at;
    // Each column's own count, so the group lands at the end of each column.
    for (int i = 0; i < ColumnCount(); ++i)
        at.push_back(Column(i)->Count());
    InsertGroup(at);
    NotifyRefresh();
}

void TGridTable::InsertRowsAt(int Row)
{
    // Rounds down to the start of the group: rowGroup_ 3 and Row 7 give first 6. first equal to
    // rowCount_ inserts at the end.
    const int first = Row / rowGroup_ * rowGroup_;
    CheckListIndex(Row >= 0 && first <= rowCount_, Row);
    InsertGroup(std::vector<int>(static_cast<std::size_t>(ColumnCount()), first));
    NotifyRefresh();
}

void TGridTable::DeleteRowsAt(int Row)
{
    CheckListIndex(Row >= 0 && Row < rowCount_, Row);
    // Deleting at first repeatedly removes the whole group, as later rows shift down: Row 7 with
    // rowGroup_ 3 removes rows 6, 7 and 8.
    const int first = Row / rowGroup_ * rowGroup_;
    rowCount_ = std::max(0, rowCount_ - rowGroup_);
    for (int k = 0; k < rowGroup_; ++k)
        for (int i = 0; i < ColumnCount(); ++i)
            if (first < Column(i)->Count())
                Column(i)->DeleteRow(first);
    NotifyRefresh();
}

void TGridTable::SetUnits(int Units)
{
    if (Units == units_)
        return;
    for (int i = 0; i < ColumnCount(); ++i)
        Column(i)->SetUnits(Units);
    // units_ changes only after every column converted, so a throwing column leaves the table's
    // Units as before.
    units_ = Units;
    NotifyRefresh();
}

bool TGridTable::ConvertsWithinEngineRange(int Units) const
{
    if (Units == units_)
        return true;
    for (int i = 0; i < ColumnCount(); ++i)
        if (!Column(i)->ConvertsWithinEngineRange(Units))
            return false;
    return true;
}

bool TGridTable::IsChanged()
{
    // The table's own flag, or any column that reports a change.
    if (changed_)
        return true;
    for (int i = 0; i < ColumnCount(); ++i)
        if (Column(i)->IsChanged())
            return true;
    return false;
}

void TGridTable::SetChanged(bool Value)
{
    // True marks only the table; false clears the columns too, through ResetChanged.
    if (Value)
        changed_ = true;
    else
        ResetChanged();
}

void TGridTable::ResetChanged()
{
    changed_ = false;
    for (int i = 0; i < ColumnCount(); ++i)
        Column(i)->ResetChanged();
}

void TGridTable::SetNumber(int Number)
{
    number_ = Number;
    if (form_)
        form_->CaptionChanged();
}

std::string TGridTable::NumberPrefix() const
{
    std::string prefix;
    // Built from the top owner down: owner prefix " 2" and number 3 give " 2 3".
    if (const auto* ownerTable = dynamic_cast<const TGridTable*>(owner_))
        prefix = ownerTable->NumberPrefix();
    if (number_ != 0)
        prefix += Format(" %d", {number_});
    return prefix;
}

void TGridTable::Show()
{
    OpenForm(false);
}

void TGridTable::ShowModal()
{
    OpenForm(true);
}

void TGridTable::OpenForm(bool Modal)
{
    // No visible columns means no window.
    if (VisibleColumnCount() == 0)
        return;
    if (!form_) {
        const TTableViewFactory& factory = ViewFactory();
        // A window already made is reused, so only the first Show calls the factory; a missing
        // factory or a null result leaves form_ null.
        if (!factory)
            return;
        form_ = factory(*this, Modal);
        if (!form_)
            return;
    }
    form_->ShowView(Modal);
}

void TGridTable::CloseForm()
{
    if (form_)
        form_->CloseView();
}

void TGridTable::AttachForm(TTableView& Form, std::function<void(int Column, int Row)> CellChangedHandler,
                            std::function<void()> RefreshHandler)
{
    form_ = &Form;
    // editorParent_ marks editors as attached; DetachForm clears it but keeps form_.
    editorParent_ = &Form;
    onCellChanged_ = std::move(CellChangedHandler);
    onRefresh_ = std::move(RefreshHandler);
    for (int i = 0; i < ColumnCount(); ++i)
        if (Column(i)->HasEditor())
            Column(i)->AttachEditors(&Form, Form.TopDataRow(), Form.ShownRowCount());
}

void TGridTable::DetachForm()
{
    for (int i = 0; i < ColumnCount(); ++i)
        if (Column(i)->HasEditor())
            Column(i)->DetachEditors();
    editorParent_ = nullptr;
}

void TGridTable::FormClosed()
{
    DetachForm();
    // Clears every link to the window; the window frees itself after this call.
    onCellChanged_ = nullptr;
    onRefresh_ = nullptr;
    form_ = nullptr;
}

void TGridTable::DropForm()
{
    if (!form_)
        return;
    // The pointer is kept and form_ cleared through FormClosed before Drop, so the table holds no
    // link to the window while it goes.
    TTableView* form = form_;
    FormClosed();
    form->Drop();
}

void TGridTable::HideForms()
{
    DropForm();
    // Windows of sub-tables are reached through the columns.
    for (int i = 0; i < ColumnCount(); ++i)
        Column(i)->HideForms();
}

void TGridTable::NotifyRefresh()
{
    if (onRefresh_)
        onRefresh_();
}

TColumn* TGridTable::VisibleColumn(int Index) const
{
    int seen = 0;
    // A negative Index or one past the visible columns ends in the EListError below.
    if (Index >= 0)
        for (int i = 0; i < ColumnCount(); ++i)
            if (Column(i)->Visible() && seen++ == Index)
                return Column(i);
    throw EListError("Index out of bounds");
}

int TGridTable::VisibleColumnCount() const
{
    int count = 0;
    for (int i = 0; i < ColumnCount(); ++i)
        if (Column(i)->Visible())
            ++count;
    return count;
}

int TGridTable::VisibleIndexOf(const TColumn* Column) const
{
    int seen = 0;
    for (int i = 0; i < ColumnCount(); ++i) {
        const TColumn* c = this->Column(i);
        if (!c->Visible())
            continue;
        if (c == Column)
            return seen;
        ++seen;
    }
    return -1;
}

int TGridTable::MaxHeaderCount() const
{
    int count = 0;
    for (int i = 0; i < ColumnCount(); ++i)
        if (Column(i)->Visible())
            count = std::max(count, Column(i)->HeaderCount());
    return count;
}

void TGridTable::ColumnChanged(TColumn& Column, int Row)
{
    const int position = IndexOfColumn(&Column);
    // A change in an enumeration column at position 0 makes the first table column renew that
    // row's object; break stops after the first one.
    if (position == 0 && dynamic_cast<TEnumColumn*>(&Column)) {
        for (int i = 0; i < ColumnCount(); ++i)
            if (auto* tableColumn = dynamic_cast<TTableColumn*>(this->Column(i))) {
                tableColumn->CreateRowObject(*this, Row);
                break;
            }
    }
    // The handler gets the position among all columns, not the visible index.
    if (onCellChanged_)
        onCellChanged_(position, Row);
}

void TGridTable::FocusCell(TColumn& Column, int Row)
{
    if (form_)
        form_->FocusCell(VisibleIndexOf(&Column) + 1, Row + MaxHeaderCount());
}

void TGridTable::EnumItemsChanged(TColumn& Column)
{
    // Only the items of column 0 decide the template count.
    if (IndexOfColumn(&Column) == 0)
        SyncTemplates();
}

void TGridTable::SyncTemplates()
{
    if (ColumnCount() == 0)
        return;
    int wanted = 1;
    // When column 0 is no enumeration, each table column keeps one template.
    if (const auto* e = dynamic_cast<const TEnumColumn*>(Column(0)))
        wanted = static_cast<int>(e->Items().size());
    for (int i = 0; i < ColumnCount(); ++i)
        if (auto* tableColumn = dynamic_cast<TTableColumn*>(Column(i))) {
            TGridTableList& templates = tableColumn->Templates();
            while (templates.Count() < wanted)
                templates.AddIndex(-1);
            while (templates.Count() > wanted)
                templates.Delete(templates.Count() - 1);
        }
}

void TGridTable::DoButtonClick(TColumn& Column, int Row, TObject* Data)
{
    if (OnButtonClick)
        OnButtonClick(this, IndexOfColumn(&Column), Row, Data);
}

void TGridTable::DoGetButtonCaption(TColumn& Column, int Row, TObject* Data, std::string& Caption)
{
    if (OnGetButtonCaption)
        OnGetButtonCaption(this, IndexOfColumn(&Column), Row, Data, Caption);
}

void TGridTable::DoGetChanged(TColumn& Column, int Row, TObject* Data, bool& Changed)
{
    if (OnGetChanged)
        OnGetChanged(this, IndexOfColumn(&Column), Row, Data, Changed);
}

void TGridTable::DoHide(TColumn& Column, int Row, TObject* Data)
{
    if (OnHide)
        OnHide(this, IndexOfColumn(&Column), Row, Data);
}

void TGridTable::DoInitRow(TColumn& Column, int Row, int EnumType, std::unique_ptr<TObject>& Data)
{
    if (OnInitRow)
        OnInitRow(this, IndexOfColumn(&Column), Row, EnumType, Data);
}

void TGridTable::DoSetRow(TColumn& Column, TObject* Data, int Row)
{
    if (OnSetRow)
        OnSetRow(this, IndexOfColumn(&Column), Data, Row);
}

void TGridTable::DoResetChanged(TColumn& Column, int Row, TObject* Data)
{
    if (OnResetChanged)
        OnResetChanged(this, IndexOfColumn(&Column), Row, Data);
}

void TGridTable::DoSetUnits(TColumn& Column, int Row, TObject* Data, int Units)
{
    if (OnSetUnits)
        OnSetUnits(this, IndexOfColumn(&Column), Row, Data, Units);
}

}  // namespace axilo

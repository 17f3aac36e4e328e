/*
 * Exercises the axilo grid table through its public behaviour: the column type registry, the
 * global table list and identifier counter, row counts and grouped row operations, template
 * sub-tables copied into the rows of a table column, unit switching, the changed state,
 * application row objects and the editor window seam. SoilTables builds a layer table whose
 * enumeration column chooses which template each row's sub-table copies. A recording FakeView
 * stands in for the window through a factory that the WindowTest fixture installs and later
 * restores. The global table list and counters are shared by all tests, so tests compare them only
 * against values read at their own start.
 */
#include "ColumnTypes.h"
#include "Exceptions.h"
#include "Table.h"
#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using axilo::TColumn;
using axilo::TEnumColumn;
using axilo::TFloatColumn;
using axilo::TGridTable;
using axilo::TIntColumn;
using axilo::TStringColumn;
using axilo::TTableColumn;

using axilo::test::Add;
using axilo::test::MessageOf;

// Adds a float column with the given headers through the support helper and sets its unit category
// string, which decides how SetUnits converts that column's cells. The column is returned so
// callers can keep configuring it.
TFloatColumn& AddFloat(TGridTable& table, std::vector<std::string> headers, const std::string& category)
{
    TFloatColumn& f = Add<TFloatColumn>(table, std::move(headers));
    f.SetUnitCategory(category);
    return f;
}

// The editor window as a test double: records what the table asks of it.
class FakeView : public axilo::TTableView {
public:
    // Keeps a pointer to the table but does not own it; the table is only read and called back
    // through it.
    explicit FakeView(TGridTable& table) : table_(&table) {}

    // Counts the call and remembers the modal flag that IsModal later reports. It raises the row
    // count to at least MinRows before attaching, which is why a freshly shown empty layer table
    // has one row. It then attaches itself with two callbacks: one records each reported cell
    // change and the other counts refreshes.
    void ShowView(bool modal) override
    {
        ++shows;
        modal_ = modal;
        table_->SetRowCount(std::max(table_->RowCount(), table_->MinRows()));
        table_->AttachForm(
            *this, [this](int c, int r) { cellChanges.emplace_back(c, r); }, [this] { ++refreshes; });
    }
    // Reports FormClosed only when allowClose is set, so a test can act out a window that refuses
    // to close; the table then keeps its form.
    void CloseView() override
    {
        ++closeRequests;
        if (allowClose)
            table_->FormClosed();
    }
    // Only records the drop, so tests can check that HideForms and table destruction reach the
    // window.
    void Drop() override { dropped = true; }
    bool IsModal() const override { return modal_; }
    int TopDataRow() const override { return 0; }
    // Caps the shown rows at 10, however many rows the table has.
    int ShownRowCount() const override { return std::min(table_->RowCount(), 10); }
    // Records the caption as the table builds it: caption, a blank, then the number prefix. With
    // prefix " 3" this gives two blanks before the digit.
    void CaptionChanged() override { captions.push_back(table_->Caption() + " " + table_->NumberPrefix()); }
    void PictureChanged() override { ++pictures; }
    void FocusCell(int column, int row) override { focus = {column, row}; }

    // Lets the fixture's ViewOf find the view that belongs to a given table by comparing pointers.
    TGridTable* Table() const { return table_; }

    // Counters and records the tests read back; each starts empty or at zero when the view is
    // made.
    int shows = 0;
    int closeRequests = 0;
    int refreshes = 0;
    int pictures = 0;
    // Read by CloseView; tests switch it off to keep the window open.
    bool allowClose = true;
    bool dropped = false;
    std::vector<std::pair<int, int>> cellChanges;
    std::vector<std::string> captions;
    // Stays at {-1, -1} until the table asks for a cell to be focused.
    std::pair<int, int> focus{-1, -1};

private:
    TGridTable* table_;
    bool modal_ = false;
};

// Two soil templates and a layer table whose column 2 holds a copy of the
// template of each row's soil type, in the shape of the program's tables.
struct SoilTables {
    // Template tables come first so their identifiers exist before the layer table's column refers
    // to them.
    TGridTable sand;
    TGridTable clay;
    TGridTable rock;  // a template table without visible columns
    TGridTable layers;

    // Column 0 of layers is the soil type enumeration with three items, column 1 the depth, column
    // 2 the table column and column 3 the side friction. The template entries line up by position
    // with the enumeration items: value 1 copies sand, 2 copies clay, and 3 meets the index -1
    // entry, so its row holds no sub-table. New rows start with value 1, so they get a sand copy.
    SoilTables()
    {
        MakeTemplate(sand, "Sand Layer Data", {{"Total Unit Weight", "F/L2^3"}, {"Friction Angle", ""}});
        MakeTemplate(clay, "Clay Layer Data",
                     {{"Total Unit Weight", "F/L2^3"}, {"Cohesion", "F/L2^2"}, {"Nc", ""}});
        // Only sand gets comments, so a test can tell that comments are copied into each
        // sub-table.
        sand.SetComments("Sand comments");

        layers.SetCaption("Soil Layer Data");
        layers.SetMaxRows(20);
        Add<TEnumColumn>(layers, {"Soil Type"}).SetItems({"sand", "clay", "none"});
        AddFloat(layers, {"Depth at Bottom ", "of each Layer"}, "L2");
        TTableColumn& t = Add<TTableColumn>(layers, {"Layer  Data"});
        t.Templates().AddIdentifier(sand.Identifier());
        t.Templates().AddIdentifier(clay.Identifier());
        t.Templates().AddIndex(-1);
        AddFloat(layers, {"Max. Side ", "Friction"}, "F/L2^2");
    }

    // Minimum and maximum rows are both 2, so every copy has exactly the Top and Bottom rows that
    // the top-left caption names. Each pair gives a column header and its unit category; an empty
    // category marks a column that unit switches leave alone.
    static void MakeTemplate(TGridTable& table, const std::string& caption,
                             const std::vector<std::pair<std::string, std::string>>& columns)
    {
        table.SetCaption(caption);
        table.SetTopLeft("Location, 1=Top, 2=Bottom");
        table.SetMinRows(2);
        table.SetMaxRows(2);
        for (const auto& [header, category] : columns)
            AddFloat(table, {header}, category);
    }

    // Returns the row's sub-table from column 2, or nullptr when the row's soil type has an empty
    // template entry.
    TGridTable* Sub(int row) const { return layers.Cell(2, row)->AsTable(); }
};

// ---- registry and table list ----

TEST(TableTest, ColumnTypeRegistry)
{
    // The five built-in column classes have the fixed codes 0 to 4.
    EXPECT_EQ(axilo::ColumnTypeCode(&TEnumColumn::ClassInfo), 0);
    EXPECT_EQ(axilo::ColumnTypeCode(&TIntColumn::ClassInfo), 1);
    EXPECT_EQ(axilo::ColumnTypeCode(&TFloatColumn::ClassInfo), 2);
    EXPECT_EQ(axilo::ColumnTypeCode(&TTableColumn::ClassInfo), 3);
    EXPECT_EQ(axilo::ColumnTypeCode(&TStringColumn::ClassInfo), 4);
    // Code and class lookups round-trip for every built-in code, and codes outside 0..4 give
    // nullptr.
    for (int code = 0; code <= 4; ++code)
        EXPECT_EQ(axilo::ColumnTypeCode(axilo::ColumnClassOf(code)), code);
    EXPECT_EQ(axilo::ColumnClassOf(5), nullptr);
    EXPECT_EQ(axilo::ColumnClassOf(-1), nullptr);

    // A class that has not been registered has no code and reports -1.
    const axilo::TColumnClassInfo custom{"TCustom", nullptr, nullptr};
    EXPECT_EQ(axilo::ColumnTypeCode(&custom), -1);
    // Registering one class under two codes makes both codes find it, while the lookup from class
    // to code returns the first code registered. Unregistering removes every code of that class
    // and leaves the built-in codes in place.
    axilo::RegisterColumnType(&custom, 9);
    axilo::RegisterColumnType(&custom, 10);
    EXPECT_EQ(axilo::ColumnClassOf(9), &custom);
    EXPECT_EQ(axilo::ColumnClassOf(10), &custom);
    EXPECT_EQ(axilo::ColumnTypeCode(&custom), 9);  // the first pair
    axilo::UnregisterColumnType(&custom);
    EXPECT_EQ(axilo::ColumnTypeCode(&custom), -1);
    EXPECT_EQ(axilo::ColumnClassOf(10), nullptr);
    EXPECT_EQ(axilo::ColumnClassOf(3), &TTableColumn::ClassInfo);
}

// Identifiers come from a counter, so two tables made one after the other get consecutive values.
// Setting a value that another table holds swaps the two values; -1 is ignored, and a table's own
// value moves nothing.
TEST(TableTest, IdentifiersAreHandedOutAndSwapped)
{
    TGridTable a;
    TGridTable b;
    EXPECT_EQ(b.Identifier(), a.Identifier() + 1);

    const int idA = a.Identifier();
    const int idB = b.Identifier();
    a.SetIdentifier(idB);
    EXPECT_EQ(a.Identifier(), idB);
    EXPECT_EQ(b.Identifier(), idA);
    a.SetIdentifier(-1);
    EXPECT_EQ(a.Identifier(), idB);
    a.SetIdentifier(idB);  // its own value: nothing moves
    EXPECT_EQ(a.Identifier(), idB);
    EXPECT_EQ(b.Identifier(), idA);
}

// c takes the value the counter would hand out next, so the counter skips it: d gets next + 1 and
// e gets next + 2, and all three stay distinct.
TEST(TableTest, CounterSkipsValuesThatTablesTook)
{
    TGridTable c;
    const int next = c.Identifier() + 1;
    c.SetIdentifier(next);  // the value the counter hands out next
    TGridTable d;
    TGridTable e;
    EXPECT_EQ(d.Identifier(), next + 1);
    EXPECT_EQ(e.Identifier(), next + 2);
    const std::set<int> ids{c.Identifier(), d.Identifier(), e.Identifier()};
    EXPECT_EQ(ids.size(), 3u);
}

// The list keeps tables in creation order. Destroying one removes it, so later tables move up one
// place and its identifier is no longer found. Out-of-range positions, null and -1 give nullptr or
// -1 instead of throwing.
TEST(TableTest, TableListInCreationOrder)
{
    const int before = axilo::TableCount();
    auto a = std::make_unique<TGridTable>();
    TGridTable b;
    EXPECT_EQ(axilo::TableCount(), before + 2);
    const int posA = axilo::IndexOfTable(a.get());
    EXPECT_EQ(axilo::IndexOfTable(&b), posA + 1);
    EXPECT_EQ(axilo::TableAt(posA), a.get());
    EXPECT_EQ(axilo::IndexOfTableId(b.Identifier()), posA + 1);
    EXPECT_EQ(axilo::TableAt(-1), nullptr);
    EXPECT_EQ(axilo::TableAt(axilo::TableCount()), nullptr);
    EXPECT_EQ(axilo::IndexOfTable(nullptr), -1);
    EXPECT_EQ(axilo::IndexOfTableId(-1), -1);

    const int idA = a->Identifier();
    a.reset();
    EXPECT_EQ(axilo::IndexOfTable(&b), posA);  // moved up one place
    EXPECT_EQ(axilo::IndexOfTableId(idA), -1);
    EXPECT_EQ(axilo::TableCount(), before + 1);
}

// ---- properties ----

TEST(TableTest, MinRowsAndRowGroup)
{
    // During loading a stored 0 becomes 1 instead of throwing; outside loading, any value of 0 or
    // less throws and keeps the old value.
    TGridTable t;
    t.SetLoading(true);
    t.SetMinRows(0);  // stored form data with 0 loads as 1
    EXPECT_EQ(t.MinRows(), 1);
    t.SetLoading(false);
    t.SetMinRows(3);
    EXPECT_EQ(MessageOf([&] { t.SetMinRows(0); }), "Value must be greater than 0");
    EXPECT_EQ(MessageOf([&] { t.SetMinRows(-2); }), "Value must be greater than 0");
    EXPECT_EQ(t.MinRows(), 3);
    EXPECT_EQ(t.RowCount(), 0);  // setting MinRows adds no rows

    // A row group of 0 is held at 1.
    t.SetRowGroup(0);
    EXPECT_EQ(t.RowGroup(), 1);
    t.SetRowGroup(3);
    EXPECT_EQ(t.RowGroup(), 3);
}

// A table made with an owner reports the owner's unit system: 2 for the SI table, and the default
// 1 for the English one.
TEST(TableTest, UnitsComeFromAnOwningTable)
{
    TGridTable english;
    TGridTable si;
    si.SetUnits(2);
    EXPECT_EQ(english.Units(), 1);
    EXPECT_EQ(TGridTable(&si).Units(), 2);
    EXPECT_EQ(TGridTable(&english).Units(), 1);
}

// ---- rows ----

TEST(TableTest, SetRowCountKeepsEveryColumnAtTheCount)
{
    // The cases run one after another on the same table, and each sets MaxRows before asking for
    // rows. A negative count gives 0, MaxRows 0 sets no limit, and larger requests are clipped to
    // MaxRows. After each case every column's count must equal RowCount.
    TGridTable t;
    Add<TIntColumn>(t);
    Add<TStringColumn>(t);
    Add<TFloatColumn>(t);
    struct Case {
        int maxRows;
        int asked;
        int expected;
    };
    const std::vector<Case> cases = {
        {0, 4, 4},
        {0, 2, 2},
        {0, -5, 0},
        {0, 50, 50},          // MaxRows 0: no limit
        {20, 1000000, 20},    // held to MaxRows
        {20, 20, 20},
        {20, 7, 7},
    };
    for (const Case& c : cases) {
        t.SetMaxRows(c.maxRows);
        t.SetRowCount(c.asked);
        EXPECT_EQ(t.RowCount(), c.expected) << c.asked;
        for (int i = 0; i < t.ColumnCount(); ++i)
            EXPECT_EQ(t.Column(i)->Count(), c.expected) << c.asked;
    }
}

// Each case builds a fresh four-row table with row group 2 and values 10 to 13, because each
// operation changes the table. Insert and delete first move the row back to the start of its group
// and then act on a whole group. For example, insert at 3 goes to row 2 and puts two new rows
// there, giving {10, 11, 0, 0, 12, 13}. Delete at 3 removes rows 2 and 3.
TEST(TableTest, RowOperationsWorkOnWholeGroups)
{
    struct Case {
        const char* what;
        void (*op)(TGridTable&);
        std::vector<int> expected;  // values of the rows after the operation; 0 is a new row
    };
    const std::vector<Case> cases = {
        {"insert at 3", [](TGridTable& t) { t.InsertRowsAt(3); }, {10, 11, 0, 0, 12, 13}},
        {"insert at 2", [](TGridTable& t) { t.InsertRowsAt(2); }, {10, 11, 0, 0, 12, 13}},
        {"insert at 1", [](TGridTable& t) { t.InsertRowsAt(1); }, {0, 0, 10, 11, 12, 13}},
        {"delete at 3", [](TGridTable& t) { t.DeleteRowsAt(3); }, {10, 11}},
        {"delete at 0", [](TGridTable& t) { t.DeleteRowsAt(0); }, {12, 13}},
        {"add", [](TGridTable& t) { t.AddRows(); }, {10, 11, 12, 13, 0, 0}},
    };
    for (const Case& c : cases) {
        TGridTable t;
        t.SetRowGroup(2);
        Add<TIntColumn>(t);
        Add<TStringColumn>(t);
        t.SetRowCount(4);
        for (int r = 0; r < 4; ++r)
            t.Cell(0, r)->SetInteger(10 + r);
        c.op(t);
        EXPECT_EQ(t.RowCount(), static_cast<int>(c.expected.size())) << c.what;
        std::vector<int> values;
        for (int r = 0; r < t.Column(0)->Count(); ++r)
            values.push_back(t.Cell(0, r)->AsInteger());
        EXPECT_EQ(values, c.expected) << c.what;
        EXPECT_EQ(t.Column(1)->Count(), t.RowCount()) << c.what;
    }
}

// A cell handle stays the same object as rows move. Inserting one row at 0 moves it from row 2 to
// row 3, and deleting row 1 moves it back to row 2. Its value stays with it, and Cell at the new
// position returns the same pointer.
TEST(TableTest, CellHandlesFollowTheirRow)
{
    TGridTable t;
    Add<TIntColumn>(t);
    t.SetRowCount(3);
    t.Cell(0, 2)->SetInteger(42);
    axilo::TData* handle = t.Cell(0, 2);
    t.InsertRowsAt(0);
    EXPECT_EQ(handle->Row(), 3);
    EXPECT_EQ(handle->AsInteger(), 42);
    EXPECT_EQ(t.Cell(0, 3), handle);
    t.DeleteRowsAt(1);
    EXPECT_EQ(handle->Row(), 2);
}

// Insert accepts rows 0..RowCount and delete accepts 0..RowCount-1. A refused row throws
// EListError and leaves both the table and its column counts as they were.
TEST(TableTest, RowOperationsOutsideTheRowsChangeNothing)
{
    TGridTable t;
    Add<TIntColumn>(t);
    t.SetRowCount(2);
    EXPECT_THROW(t.InsertRowsAt(-1), axilo::EListError);
    EXPECT_THROW(t.InsertRowsAt(3), axilo::EListError);
    EXPECT_THROW(t.DeleteRowsAt(2), axilo::EListError);
    EXPECT_THROW(t.DeleteRowsAt(-1), axilo::EListError);
    EXPECT_EQ(t.RowCount(), 2);
    EXPECT_EQ(t.Column(0)->Count(), 2);
    t.InsertRowsAt(2);  // just past the last row: appends
    EXPECT_EQ(t.RowCount(), 3);
}

// ---- sub-tables ----

TEST(TableTest, EveryRowGetsACopyOfItsTemplate)
{
    // Only the copied properties are checked here. Sand is given a row group of 2, a resize
    // handler and a value of 99 so that the test can show these do not reach the copies. Each copy
    // is numbered from its row plus one, is owned by the layer table and has its own identifier.
    SoilTables s;
    s.sand.SetRowGroup(2);
    s.sand.OnResize = [](axilo::TObject*) {};
    s.sand.SetRowCount(2);
    s.sand.Cell(0, 0)->SetFloat(99);
    s.layers.SetRowCount(2);

    for (int row = 0; row < 2; ++row) {
        TGridTable* sub = s.Sub(row);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->Caption(), "Sand Layer Data");
        EXPECT_EQ(sub->Comments(), "Sand comments");
        EXPECT_EQ(sub->TopLeft(), "Location, 1=Top, 2=Bottom");
        EXPECT_EQ(sub->MinRows(), 2);
        EXPECT_EQ(sub->MaxRows(), 2);
        EXPECT_EQ(sub->RowCount(), 2);
        EXPECT_EQ(sub->Number(), row + 1);
        EXPECT_EQ(sub->Owner(), &s.layers);
        EXPECT_NE(sub->Identifier(), s.sand.Identifier());
        // Not copied: row group, events and values.
        EXPECT_EQ(sub->RowGroup(), 1);
        EXPECT_FALSE(sub->OnResize);
        EXPECT_EQ(sub->Cell(0, 0)->AsFloat(), 0.0L);
        ASSERT_EQ(sub->ColumnCount(), 2);
        EXPECT_EQ(sub->Column(0)->Headers(), (std::vector<std::string>{"Total Unit Weight"}));
        EXPECT_EQ(dynamic_cast<TFloatColumn&>(*sub->Column(0)).UnitCategory(), "F/L2^3");
    }
    EXPECT_NE(s.Sub(0), s.Sub(1));
}

// Setting the same soil type again keeps the sub-table and its values. A different type destroys
// the old copy, so its identifier disappears from the table list. The replacement comes from the
// other template, keeps the row's number, and holds fresh values.
TEST(TableTest, ChangingTheSoilTypeReplacesTheSubTable)
{
    SoilTables s;
    s.layers.SetRowCount(2);
    TGridTable* sand0 = s.Sub(0);
    sand0->Cell(0, 1)->SetFloat(120);

    // The same type again keeps the sub-table and its values.
    s.layers.Cell(0, 0)->SetInteger(1);
    EXPECT_EQ(s.Sub(0), sand0);
    EXPECT_EQ(sand0->Cell(0, 1)->AsFloat(), 120.0L);

    const int oldId = sand0->Identifier();
    s.layers.Cell(0, 0)->SetInteger(2);
    TGridTable* clay0 = s.Sub(0);
    ASSERT_NE(clay0, nullptr);
    EXPECT_EQ(axilo::IndexOfTableId(oldId), -1);  // the sand copy is gone
    EXPECT_EQ(clay0->Caption(), "Clay Layer Data");
    EXPECT_EQ(clay0->ColumnCount(), 3);
    EXPECT_EQ(clay0->RowCount(), 2);
    EXPECT_EQ(clay0->Number(), 1);
    EXPECT_EQ(clay0->Cell(1, 1)->AsFloat(), 0.0L);
    EXPECT_EQ(s.Sub(1)->Caption(), "Sand Layer Data");  // the other layer keeps its own

    // An item whose template entry is empty holds no sub-table.
    s.layers.Cell(0, 1)->SetInteger(3);
    EXPECT_EQ(s.Sub(1), nullptr);
}

// Values 10, 4, 0 and -1 all fall outside the three items numbered 1 to 3. Each is refused with
// ERangeError, and both the stored value 2 and the clay sub-table stay as they were.
TEST(TableTest, SoilTypeOutsideTheItemsIsRefusedAndKeepsTheSubTable)
{
    SoilTables s;
    s.layers.SetRowCount(1);
    s.layers.Cell(0, 0)->SetInteger(2);
    TGridTable* clay0 = s.Sub(0);
    for (int code : {10, 4, 0, -1}) {
        try {
            s.layers.Cell(0, 0)->SetInteger(code);
            ADD_FAILURE() << code << " was accepted";
        } catch (const axilo::ERangeError& e) {
            EXPECT_EQ(e.Message(), "Item number " + std::to_string(code) + " is outside the list of 3 items.");
        }
        EXPECT_EQ(s.layers.Cell(0, 0)->AsInteger(), 2);
        EXPECT_EQ(s.Sub(0), clay0);
    }
}

// Inserting at row 1 shifts the existing sub-tables down one row and renumbers them 3 and 4; the
// new row gets a fresh copy numbered 2. Deleting that row moves them back and renumbers them 2 and
// 3.
TEST(TableTest, RowsAreRenumberedWhenRowsAboveMove)
{
    SoilTables s;
    s.layers.SetRowCount(3);
    TGridTable* t0 = s.Sub(0);
    TGridTable* t1 = s.Sub(1);
    TGridTable* t2 = s.Sub(2);

    s.layers.InsertRowsAt(1);
    EXPECT_EQ(s.Sub(0), t0);
    EXPECT_EQ(s.Sub(2), t1);
    EXPECT_EQ(s.Sub(3), t2);
    EXPECT_EQ(t0->Number(), 1);
    EXPECT_EQ(s.Sub(1)->Number(), 2);  // the new layer's fresh copy
    EXPECT_EQ(t1->Number(), 3);
    EXPECT_EQ(t2->Number(), 4);

    s.layers.DeleteRowsAt(1);
    EXPECT_EQ(s.Sub(1), t1);
    EXPECT_EQ(t1->Number(), 2);
    EXPECT_EQ(t2->Number(), 3);
}

// The prefix collects the numbers from the outermost owner inward, each as a blank and its digits.
// A number of 0 contributes nothing, so an unnumbered outer table gives "".
TEST(TableTest, NumberPrefixOutermostFirst)
{
    TGridTable outer;
    TGridTable inner(&outer);
    EXPECT_EQ(outer.NumberPrefix(), "");
    inner.SetNumber(3);
    EXPECT_EQ(inner.NumberPrefix(), " 3");
    outer.SetNumber(2);
    EXPECT_EQ(inner.NumberPrefix(), " 2 3");
    inner.SetNumber(0);
    EXPECT_EQ(inner.NumberPrefix(), " 2");
}

// Filling the rows fails before any row is added, so the row count and both column counts stay 0.
TEST(TableTest, TemplateThatContainsItselfIsRefused)
{
    // Directly: the table column's template is the table itself.
    TGridTable a;
    Add<TEnumColumn>(a).SetItems({"x"});
    Add<TTableColumn>(a).Templates().AddTable(&a);
    EXPECT_EQ(MessageOf([&] { a.SetRowCount(1); }),
              "Table " + std::to_string(a.Identifier()) + " cannot hold copies of itself");
    EXPECT_EQ(a.RowCount(), 0);
    EXPECT_EQ(a.Column(0)->Count(), 0);
    EXPECT_EQ(a.Column(1)->Count(), 0);

    // Through another template: b holds copies of c, which holds copies of b.
    TGridTable b;
    TGridTable c;
    // Neither table holds copies of itself directly, but a copy of c would need a copy of b, which
    // again needs a copy of c. The message names c's identifier, and the copies made before the
    // cycle was found are destroyed again.
    Add<TTableColumn>(b).Templates().AddTable(&c);
    Add<TTableColumn>(c).Templates().AddTable(&b);
    const int before = axilo::TableCount();
    EXPECT_EQ(MessageOf([&] { b.SetRowCount(1); }),
              "Table " + std::to_string(c.Identifier()) + " cannot hold copies of itself");
    EXPECT_EQ(b.RowCount(), 0);
    EXPECT_EQ(axilo::TableCount(), before);  // the half-made copies are gone
}

// ---- units ----

TEST(TableTest, UnitSwitchConvertsDepthFirstWithoutMarkingChanges)
{
    // Switching units converts float cells by their category string, in the layer table and in
    // each sub-table, and leaves the column with no category as it was. The switch does not mark
    // the tables changed. Switching back restores the original values to within 1e-12.
    SoilTables s;
    s.layers.SetRowCount(2);
    s.layers.Cell(1, 0)->SetFloat(10);    // ft
    s.layers.Cell(3, 0)->SetFloat(100);   // lb/ft2
    s.Sub(0)->Cell(0, 0)->SetFloat(120);  // lb/ft3
    s.Sub(0)->Cell(1, 0)->SetFloat(30);   // degrees, no category

    s.layers.SetUnits(2);
    EXPECT_EQ(s.layers.Units(), 2);
    EXPECT_EQ(s.Sub(0)->Units(), 2);
    EXPECT_EQ(s.Sub(1)->Units(), 2);
    // 10 ft * 0.3048 = 3.048 m
    EXPECT_NEAR(static_cast<double>(s.layers.Cell(1, 0)->AsFloat()), 3.048, 1e-9);
    // 100 / (224.8089237 / 3.280839895^2) = 100 / 20.8854324 = 4.7880263 kN/m2
    EXPECT_NEAR(static_cast<double>(s.layers.Cell(3, 0)->AsFloat()), 4.7880263, 1e-7);
    // 120 / (224.8089237 / 3.280839895^3) = 120 / 6.3658798 = 18.850497 kN/m3
    EXPECT_NEAR(static_cast<double>(s.Sub(0)->Cell(0, 0)->AsFloat()), 18.850497, 1e-6);
    EXPECT_EQ(s.Sub(0)->Cell(1, 0)->AsFloat(), 30.0L);
    EXPECT_FALSE(s.layers.IsChanged());

    s.layers.SetUnits(1);
    EXPECT_NEAR(static_cast<double>(s.layers.Cell(1, 0)->AsFloat()), 10.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(s.layers.Cell(3, 0)->AsFloat()), 100.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(s.Sub(0)->Cell(0, 0)->AsFloat()), 120.0, 1e-12);
    EXPECT_FALSE(s.layers.IsChanged());
}

// The sub-table is switched to system 2 on its own first. Asking the layer table for system 1,
// which it already uses, returns without visiting its sub-tables. The later switch to 2 converts
// each table from its own system, so the sub-table, already in system 2, keeps its value.
TEST(TableTest, UnitSwitchToTheCurrentSystemDoesNothingEvenInSubTables)
{
    SoilTables s;
    s.layers.SetRowCount(1);
    TGridTable* sub = s.Sub(0);
    sub->Cell(0, 0)->SetFloat(120);
    sub->SetUnits(2);  // the sub-table alone: 18.850497
    const long double si = sub->Cell(0, 0)->AsFloat();

    s.layers.SetUnits(1);  // already 1: the sub-table is not touched
    EXPECT_EQ(sub->Units(), 2);
    EXPECT_EQ(sub->Cell(0, 0)->AsFloat(), si);

    s.layers.Cell(1, 0)->SetFloat(10);
    s.layers.SetUnits(2);  // each table from its own system: the sub-table is SI already
    EXPECT_EQ(sub->Cell(0, 0)->AsFloat(), si);
    EXPECT_NEAR(static_cast<double>(s.layers.Cell(1, 0)->AsFloat()), 3.048, 1e-9);
}

// A copy made later, whether for a new row or after a type change, takes the current units of the
// table that owns it.
TEST(TableTest, NewSubTablesTakeTheUnitsOfTheirTable)
{
    SoilTables s;
    s.layers.SetUnits(2);
    s.layers.SetRowCount(1);
    EXPECT_EQ(s.Sub(0)->Units(), 2);
    s.layers.Cell(0, 0)->SetInteger(2);
    EXPECT_EQ(s.Sub(0)->Units(), 2);
}

// ---- changed state ----

TEST(TableTest, ChangedStateReachesIntoSubTables)
{
    // IsChanged also looks into the sub-tables, while Changed reports only the table's own flag.
    // Clearing the flag on the layer table clears it in the sub-tables too.
    SoilTables s;
    s.layers.SetRowCount(2);
    EXPECT_FALSE(s.layers.Changed());
    s.layers.Cell(1, 0)->SetFloat(5);  // values written through handles do not count
    s.Sub(1)->Cell(0, 0)->SetFloat(5);
    EXPECT_FALSE(s.layers.IsChanged());

    s.Sub(1)->SetChanged(true);
    EXPECT_TRUE(s.layers.IsChanged());
    EXPECT_FALSE(s.layers.Changed());

    s.layers.SetChanged(true);
    EXPECT_TRUE(s.layers.Changed());
    s.layers.SetChanged(false);
    EXPECT_FALSE(s.layers.IsChanged());
    EXPECT_FALSE(s.Sub(1)->Changed());
}

// ---- application row objects ----

struct AppObject : axilo::TObject {
    // The static alive count goes up with each object made and down with each destroyed, so tests
    // can check that row objects are freed.
    explicit AppObject(int type) : type(type) { ++alive; }
    ~AppObject() override { --alive; }
    int type;
    bool dirty = false;
    static int alive;
};
int AppObject::alive = 0;

class AppObjectTest : public ::testing::Test {
protected:
    // The table column has no templates, so its rows hold objects made by OnInitRow instead of
    // table copies. Each handler records its calls into the fixture's vectors. Setting failInit
    // makes OnInitRow throw before it makes an object.
    AppObjectTest()
    {
        Add<TEnumColumn>(table).SetItems({"a", "b"});
        Add<TTableColumn>(table);  // no templates: rows hold the application's objects
        table.SyncTemplates();
        // The type passed in is the row's enumeration value; new rows arrive with 1.
        table.OnInitRow = [this](axilo::TObject* sender, int col, int row, int type,
                                 std::unique_ptr<axilo::TObject>& data) {
            EXPECT_EQ(sender, &table);
            EXPECT_EQ(col, 1);
            if (failInit)
                throw axilo::Exception("no object");
            data = std::make_unique<AppObject>(type);
            inits.emplace_back(row, type);
        };
        table.OnSetRow = [this](axilo::TObject*, int col, axilo::TObject* data, int row) {
            EXPECT_EQ(col, 1);
            setRows.emplace_back(data, row);
        };
        table.OnGetButtonCaption = [](axilo::TObject*, int, int, axilo::TObject*, std::string& caption) {
            caption = "Pile group";
        };
        // Changed is reported only for an existing object whose dirty flag is set; a row without
        // an object counts as unchanged.
        table.OnGetChanged = [](axilo::TObject*, int, int, axilo::TObject* data, bool& changed) {
            changed = data && static_cast<AppObject*>(data)->dirty;
        };
        table.OnResetChanged = [](axilo::TObject*, int, int, axilo::TObject* data) {
            if (data)
                static_cast<AppObject*>(data)->dirty = false;
        };
        table.OnSetUnits = [this](axilo::TObject*, int, int row, axilo::TObject*, int units) {
            unitCalls.emplace_back(row, units);
        };
        table.OnHide = [this](axilo::TObject*, int, int row, axilo::TObject*) { hidden.push_back(row); };
        table.OnButtonClick = [this](axilo::TObject*, int, int row, axilo::TObject* data) {
            clicks.emplace_back(row, data);
        };
    }

    // Casts without checking, on the assumption that every object in column 1 was made by this
    // fixture's OnInitRow.
    AppObject* Object(int row) { return static_cast<AppObject*>(table.Column(1)->GetObject(row)); }

    TGridTable table;
    bool failInit = false;
    std::vector<std::pair<int, int>> inits;
    std::vector<std::pair<axilo::TObject*, int>> setRows;
    std::vector<std::pair<int, int>> unitCalls;
    std::vector<int> hidden;
    std::vector<std::pair<int, axilo::TObject*>> clicks;
};

// The button caption is the row number plus one, a colon and a blank, then the handler's text.
// Asking for a table from a cell that holds an application object throws EInvalidCast.
// SetChanged(false) reaches OnResetChanged, while SetUnits and HideForms call their handlers once
// for each row in order.
TEST_F(AppObjectTest, ObjectsAreMadeNumberedAndAskedThroughTheEvents)
{
    const int alive = AppObject::alive;
    table.SetRowCount(2);
    EXPECT_EQ(AppObject::alive, alive + 2);
    EXPECT_EQ(inits, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}));
    ASSERT_EQ(setRows.size(), 2u);
    EXPECT_EQ(setRows[1], std::make_pair(static_cast<axilo::TObject*>(Object(1)), 1));

    auto& column = dynamic_cast<TTableColumn&>(*table.Column(1));
    EXPECT_EQ(column.ButtonCaption(1), "2: Pile group");
    EXPECT_THROW(table.Cell(1, 0)->AsTable(), axilo::EInvalidCast);

    EXPECT_FALSE(table.IsChanged());
    Object(1)->dirty = true;
    EXPECT_TRUE(table.IsChanged());
    table.SetChanged(false);
    EXPECT_FALSE(Object(1)->dirty);

    table.SetUnits(2);
    EXPECT_EQ(unitCalls, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
    table.HideForms();
    EXPECT_EQ(hidden, (std::vector<int>{0, 1}));

    // A new first row: the object made for it, then the old rows reported at
    // their new positions.
    AppObject* old0 = Object(0);
    setRows.clear();
    // Three row reports follow: first the new row 0, then the old objects at rows 1 and 2.
    table.InsertRowsAt(0);
    ASSERT_EQ(setRows.size(), 3u);
    EXPECT_EQ(setRows[1], std::make_pair(static_cast<axilo::TObject*>(old0), 1));
    EXPECT_EQ(setRows[2].second, 2);

    // A change of the enumeration makes a new object of that type.
    table.Cell(0, 0)->SetInteger(2);
    EXPECT_EQ(Object(0)->type, 2);

    // Dropping every row destroys every object, so the live count returns to where it started.
    table.SetRowCount(0);
    EXPECT_EQ(AppObject::alive, alive);
}

// When OnInitRow throws, growing to three rows and AddRows both leave one row in each column. A
// failed type change keeps both the old object and the old value 1. The one object made before the
// failure is the only one still alive.
TEST_F(AppObjectTest, AFailingInitRowLeavesTheTableAsItWas)
{
    const int alive = AppObject::alive;
    table.SetRowCount(1);
    failInit = true;
    EXPECT_EQ(MessageOf([&] { table.SetRowCount(3); }), "no object");
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.Column(0)->Count(), 1);
    EXPECT_EQ(table.Column(1)->Count(), 1);
    EXPECT_EQ(MessageOf([&] { table.AddRows(); }), "no object");
    EXPECT_EQ(table.Column(0)->Count(), 1);
    // A failed replacement keeps the old object.
    AppObject* old = Object(0);
    EXPECT_EQ(MessageOf([&] { table.Cell(0, 0)->SetInteger(2); }), "no object");
    EXPECT_EQ(Object(0), old);
    EXPECT_EQ(table.Cell(0, 0)->AsInteger(), 1);
    EXPECT_EQ(AppObject::alive, alive + 1);
}

// With no OnInitRow or caption handler, rows hold null and the button caption has only the row
// prefix.
TEST(TableTest, WithoutHandlersRowsHoldNothing)
{
    TGridTable t;
    Add<TTableColumn>(t);
    t.SyncTemplates();
    t.SetRowCount(2);
    EXPECT_EQ(t.Cell(0, 1)->AsTable(), nullptr);
    EXPECT_EQ(t.Column(0)->GetObject(1), nullptr);
    EXPECT_EQ(dynamic_cast<TTableColumn&>(*t.Column(0)).ButtonCaption(1), "2: ");
}

// ---- the editor window seam ----

class WindowTest : public ::testing::Test {
protected:
    // The factory ignores its flag argument; a view learns whether it is modal from ShowView. The
    // destructor puts back the previous factory so that no later test reaches this fixture's
    // views.
    WindowTest()
    {
        previous_ = axilo::SetTableViewFactory([this](TGridTable& table, bool) {
            views_.push_back(std::make_unique<FakeView>(table));
            return views_.back().get();
        });
    }
    ~WindowTest() override { axilo::SetTableViewFactory(previous_); }

    // Searches linearly and returns nullptr when no view was made for that table.
    FakeView* ViewOf(const TGridTable* table) const
    {
        for (const auto& v : views_)
            if (v->Table() == table)
                return v.get();
        return nullptr;
    }

    // Views outlive the tables of a test: they are members of the fixture.
    std::vector<std::unique_ptr<FakeView>> views_;

private:
    axilo::TTableViewFactory previous_;
};

// Show makes no window while the table has no visible column, and a hidden column does not count.
// A second Show reuses the existing view and only calls ShowView again. CloseForm asks the view
// each time, but the form goes away only after the view reports FormClosed.
TEST_F(WindowTest, ShowOpensOneWindowAndOnlyWithVisibleColumns)
{
    SoilTables s;
    s.rock.Show();  // no visible column
    Add<TIntColumn>(s.rock).SetVisible(false);
    s.rock.Show();
    EXPECT_TRUE(views_.empty());
    EXPECT_FALSE(s.rock.HasForm());

    s.layers.Show();
    ASSERT_EQ(views_.size(), 1u);
    FakeView* view = ViewOf(&s.layers);
    EXPECT_TRUE(s.layers.HasForm());
    EXPECT_EQ(s.layers.Form(), view);
    EXPECT_EQ(s.layers.EditorParent(), view);
    EXPECT_EQ(s.layers.RowCount(), 1);  // raised to MinRows by the window
    EXPECT_FALSE(view->IsModal());
    s.layers.Show();
    EXPECT_EQ(views_.size(), 1u);
    EXPECT_EQ(view->shows, 2);

    view->allowClose = false;
    s.layers.CloseForm();
    EXPECT_TRUE(s.layers.HasForm());
    view->allowClose = true;
    s.layers.CloseForm();
    EXPECT_FALSE(s.layers.HasForm());
    EXPECT_EQ(s.layers.EditorParent(), nullptr);
    EXPECT_EQ(view->closeRequests, 2);
}

// Inserting a layer above changes the second sub-table's number from 2 to 3, and the table passes
// the new caption to its open window; deleting that layer brings it back to 2.
TEST_F(WindowTest, CaptionFollowsTheNumber)
{
    SoilTables s;
    s.layers.SetRowCount(3);
    TGridTable* second = s.Sub(1);
    second->Show();
    FakeView* view = ViewOf(second);
    ASSERT_NE(view, nullptr);
    s.layers.InsertRowsAt(0);
    ASSERT_FALSE(view->captions.empty());
    EXPECT_EQ(view->captions.back(), "Sand Layer Data  3");  // caption, a blank, then " 3"
    s.layers.DeleteRowsAt(0);
    EXPECT_EQ(view->captions.back(), "Sand Layer Data  2");
}

// Showing the layer table attaches the editors of both columns. Row 1's list shows item index 0,
// which is soil type 1, and its button caption names the copied template.
TEST_F(WindowTest, RowButtonsAndDropDownLists)
{
    SoilTables s;
    s.layers.SetRowCount(2);
    s.layers.Show();
    FakeView* view = ViewOf(&s.layers);
    auto& types = dynamic_cast<TEnumColumn&>(*s.layers.Column(0));
    auto& data = dynamic_cast<TTableColumn&>(*s.layers.Column(2));
    EXPECT_TRUE(types.IsAttached());
    EXPECT_TRUE(data.IsAttached());
    EXPECT_EQ(types.GetEditor(1).Tag, 1);
    EXPECT_EQ(types.GetEditor(1).ItemIndex, 0);
    EXPECT_EQ(data.GetEditor(1).Caption, "2: Sand Layer Data");

    // Choosing clay in the second list renews that layer's sub-table and the
    // button caption, and reports the changed cell.
    view->cellChanges.clear();
    // ComboChange passes a zero-based item index: item 1 is stored as value 2 and reported as a
    // change of cell (0, 1). Choosing the value the cell already holds reports nothing.
    types.ComboChange(1, 1);
    EXPECT_EQ(s.layers.Cell(0, 1)->AsInteger(), 2);
    EXPECT_EQ(s.Sub(1)->Caption(), "Clay Layer Data");
    EXPECT_EQ(data.GetEditor(1).Caption, "2: Clay Layer Data");
    EXPECT_EQ(view->cellChanges, (std::vector<std::pair<int, int>>{{0, 1}}));
    types.ComboChange(1, 1);  // the same choice again changes nothing
    EXPECT_EQ(view->cellChanges.size(), 1u);

    // Focus goes to the list's cell: grid column 1, below the two header rows.
    types.ComboEnter(1);
    EXPECT_EQ(view->focus, std::make_pair(1, 1 + 2));

    // A row button opens the layer's sub-table.
    data.ButtonClick(0);
    FakeView* subView = ViewOf(s.Sub(0));
    ASSERT_NE(subView, nullptr);
    EXPECT_FALSE(subView->IsModal());

    // HideForms drops the windows of the table and of its open sub-table and detaches the editors.
    s.layers.HideForms();
    EXPECT_TRUE(view->dropped);
    EXPECT_TRUE(subView->dropped);
    EXPECT_FALSE(s.layers.HasForm());
    EXPECT_FALSE(s.Sub(0)->HasForm());
    EXPECT_FALSE(types.IsAttached());
}

// A button in a modal window opens the sub-table's window modally as well.
TEST_F(WindowTest, ButtonOfAModalWindowOpensTheSubTableModally)
{
    SoilTables s;
    s.layers.ShowModal();
    dynamic_cast<TTableColumn&>(*s.layers.Column(2)).ButtonClick(0);
    FakeView* subView = ViewOf(s.Sub(0));
    ASSERT_NE(subView, nullptr);
    EXPECT_TRUE(subView->IsModal());
}

// The two views are made directly and never shown; they serve only as parents. A call is refused
// when the parent is null, the top row is outside the rows, the count is 0, or the top row plus
// the count passes the rows. For example, top row 1 with count 2 needs three rows, but the table
// has two. The two column types word the parent-change message differently.
TEST_F(WindowTest, EditorErrors)
{
    SoilTables s;
    s.layers.SetRowCount(2);
    FakeView one(s.layers);
    FakeView other(s.layers);
    auto& types = dynamic_cast<TEnumColumn&>(*s.layers.Column(0));
    auto& data = dynamic_cast<TTableColumn&>(*s.layers.Column(2));
    struct Case {
        const char* what;
        std::function<void()> attach;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"list without parent", [&] { types.AttachEditors(nullptr, 0, 2); }, "null parent"},
        {"button without parent", [&] { data.AttachEditors(nullptr, 0, 2); }, "null parent"},
        {"top row past the rows", [&] { data.AttachEditors(&one, 2, 1); }, "ATopRow 2"},
        {"negative top row", [&] { data.AttachEditors(&one, -1, 1); }, "ATopRow -1"},
        {"no rows shown", [&] { data.AttachEditors(&one, 0, 0); }, "ACount 0"},
        {"more rows than the table", [&] { data.AttachEditors(&one, 1, 2); }, "ACount 2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageOf(c.attach), c.message) << c.what;

    types.AttachEditors(&one, 0, 2);
    data.AttachEditors(&one, 0, 2);
    // After the list is laid out anew with one row from row 1, editor 0 belongs to row 1 and
    // editor 1 no longer exists.
    types.AttachEditors(&one, 1, 1);  // the same parent may lay them out anew
    EXPECT_EQ(types.GetEditor(0).Tag, 1);
    EXPECT_EQ(MessageOf([&] { types.AttachEditors(&other, 0, 2); }),
              "Error attempt to change parent with controls already allocated");
    EXPECT_EQ(MessageOf([&] { data.AttachEditors(&other, 0, 2); }),
              "Attempt to change parent with controls already allocated");
    EXPECT_THROW(types.GetEditor(1), axilo::EListError);
}

// Setting the row count does not refresh the window. AddRows, InsertRowsAt, DeleteRowsAt and a
// real unit switch each refresh it once, while a switch to the current system does not. A new help
// picture is passed to the view and stored.
TEST_F(WindowTest, RefreshAfterRowOperationsAndUnitsButNotRowCount)
{
    SoilTables s;
    s.layers.Show();
    FakeView* view = ViewOf(&s.layers);
    int expected = view->refreshes;
    s.layers.SetRowCount(3);
    EXPECT_EQ(view->refreshes, expected);
    s.layers.AddRows();
    EXPECT_EQ(view->refreshes, ++expected);
    s.layers.InsertRowsAt(1);
    EXPECT_EQ(view->refreshes, ++expected);
    s.layers.DeleteRowsAt(1);
    EXPECT_EQ(view->refreshes, ++expected);
    s.layers.SetUnits(2);
    EXPECT_EQ(view->refreshes, ++expected);
    s.layers.SetUnits(2);
    EXPECT_EQ(view->refreshes, expected);

    s.layers.SetHelpPicture({1, 2, 3});
    EXPECT_EQ(view->pictures, 1);
    EXPECT_EQ(s.layers.HelpPicture(), (axilo::THelpPicture{1, 2, 3}));
}

// The view belongs to the fixture and outlives the table, so its dropped flag can still be read
// after the table is destroyed.
TEST_F(WindowTest, DestroyingATableDropsItsWindow)
{
    auto table = std::make_unique<TGridTable>();
    Add<TIntColumn>(*table);
    table->Show();
    FakeView* view = ViewOf(table.get());
    ASSERT_NE(view, nullptr);
    table.reset();
    EXPECT_TRUE(view->dropped);
}

// Hidden columns are left out of the visible count, the visible positions and the header count.
// Visible positions outside 0..count-1 throw "Index out of bounds", and Column past the last
// column throws EListError.
TEST(TableTest, VisibleColumns)
{
    TGridTable t;
    TColumn& a = Add<TIntColumn>(t, {"a"});
    TColumn& b = Add<TIntColumn>(t, {"b1", "b2", "b3"});
    TColumn& c = Add<TIntColumn>(t, {"c1", "c2"});
    EXPECT_EQ(t.VisibleColumnCount(), 3);
    EXPECT_EQ(t.MaxHeaderCount(), 3);
    b.SetVisible(false);
    EXPECT_EQ(t.VisibleColumnCount(), 2);
    EXPECT_EQ(t.VisibleColumn(0), &a);
    EXPECT_EQ(t.VisibleColumn(1), &c);
    EXPECT_EQ(t.VisibleIndexOf(&c), 1);
    EXPECT_EQ(t.VisibleIndexOf(&b), -1);
    EXPECT_EQ(t.MaxHeaderCount(), 2);  // hidden columns do not count
    EXPECT_EQ(MessageOf([&] { t.VisibleColumn(2); }), "Index out of bounds");
    EXPECT_EQ(MessageOf([&] { t.VisibleColumn(-1); }), "Index out of bounds");
    EXPECT_THROW(t.Column(3), axilo::EListError);
}

}  // namespace

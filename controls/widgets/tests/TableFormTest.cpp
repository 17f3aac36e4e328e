/*
 * Exercises the table window TTableForm through the tables it shows. Each test builds a
 * TGridTable, either the small PlainTable or the soil-layer table of SoilTables with its sand and
 * clay templates, and opens it with Show or ShowModal inside the fixture's QMdiArea. It then
 * drives the grid, its editor, the drop-down lists and the row buttons with QTest keys, clicks,
 * drags and wheel turns, and checks both the window (cursor, rows and columns shown, geometry) and
 * the table (stored values, changed flags). Every information message goes through the hook into
 * messages_, so a refused entry is counted instead of blocking on a box. Grid coordinates are
 * (column, row), with fixed header rows above and a fixed numbering column at the left, so data
 * column k is grid column k + 1 and data row r is grid row r + HeaderRows.
 */
#include "TableForm.h"

#include "ColumnTypes.h"
#include "DecimalSeparator.h"
#include "InfoBox.h"
#include "MessageBoxes.h"
#include "ShownBoxes.h"
#include "Table.h"
#include "WheelTesting.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using axilo::TColumn;
using axilo::TEnumColumn;
using axilo::TFloatColumn;
using axilo::TGridTable;
using axilo::TIntColumn;
using axilo::TTableColumn;
using axilo::TTableForm;

// Creates a column of type C bound to the table, gives it the headers (one string per header line)
// and hands ownership to AddColumn; the static_cast back to C assumes the reference AddColumn
// returns is the column just added.
template <class C>
C& Add(TGridTable& table, std::vector<std::string> headers)
{
    auto column = std::make_unique<C>(table);
    column->SetHeaders(std::move(headers));
    return static_cast<C&>(table.AddColumn(std::move(column)));
}

// A float column with an optional unit category and a default value; most columns keep 0, while
// the two resistance-factor columns of SoilTables default to 1.
TFloatColumn& AddFloat(TGridTable& table, std::vector<std::string> headers, const std::string& category = "",
                       long double defaultValue = 0)
{
    TFloatColumn& f = Add<TFloatColumn>(table, std::move(headers));
    f.SetUnitCategory(category);
    f.SetDefaultValue(defaultValue);
    return f;
}

// An integer column with limits; with 0 and 100, typing 101 is refused with "Entry must be between
// 0 and 100." and typing 2.5 is refused as a non-integer.
TIntColumn& AddInt(TGridTable& table, std::vector<std::string> headers, int minValue, int maxValue)
{
    TIntColumn& c = Add<TIntColumn>(table, std::move(headers));
    c.SetMinValue(minValue);
    c.SetMaxValue(maxValue);
    return c;
}

// A run of n spaces; SoilTables pads the soil-type and layer-data headers with it.
std::string Blanks(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The soil-layer table of the program with two of its templates: a layer
// of sand or of clay gets a two-row parameter table; the other soil types
// have none here.
struct SoilTables {
    // Template of a sand layer's parameters. It and clay are declared before layers, which keeps
    // their addresses through AddTable, so both are built before layers and destroyed after it.
    TGridTable sand;
    TGridTable clay;
    TGridTable layers;

    SoilTables()
    {
        sand.SetCaption("Sand Layer Data");
        // Minimum and maximum both 2 fix the row count at the top and bottom rows; with such
        // limits the row buttons are hidden (first case of RowButtonsShowAndEnableByTheRowLimits).
        sand.SetMinRows(2);
        sand.SetMaxRows(2);
        sand.SetTopLeft("Location, 1=Top, 2=Bottom");
        // The unit category ties the column to SetUnits, which refills its unit header and
        // converts its values, as UnitSwitchRefillsHeadersAndValues shows for another category.
        AddFloat(sand, {"Total Unit Weight", " "}, "F/L2^3");
        AddFloat(sand, {"  ", "Friction Angle"});
        AddInt(sand, {"Blow Counts", "-Optional-"}, 0, 100);
        AddFloat(sand, {"  ", "Ko  "});
        AddFloat(sand, {"  ", "Beta  "});
        // "\r" separates lines of the comment; the window shows it as a line break in its comments
        // label.
        sand.SetComments(
            "The user may optionally enter blow counts only in cases the friction angle is not readily "
            "available.\rIf the user intends to use Ko for side-friction computation, please leave Beta as zero. ");

        clay.SetCaption("Clay Layer Data");
        clay.SetMinRows(2);
        clay.SetMaxRows(2);
        clay.SetTopLeft("Location, 1=Top, 2=Bottom");
        AddFloat(clay, {"Total Unit Weight", " "}, "F/L2^3");
        AddFloat(clay, {"Cohesion", " "}, "F/L2^2");
        AddInt(clay, {"Blow Counts", "-Optional-"}, 0, 100);
        AddFloat(clay, {"Alpha", "Factor"});
        AddFloat(clay, {"Bearing Capacity", "Coefficient, Nc"});

        layers.SetCaption("Soil Layer Data");
        // No minimum is set, and with one row the Delete Row button is greyed
        // (AnAltChordTypesNothingIntoACellOrAList asserts this).
        layers.SetMaxRows(20);
        layers.SetTopLeft("Layer");
        layers.SetComments(
            "Max. Side Friction and Max. End Bearing:\r\u00b7 If entries are left as zero, the program assumes no "
            "limits in side friction and end bearing computed by the program.");
        // Column 0. A layer stores the 1-based position of its item: sand is 1, clay 2, and the
        // eighth item, picked by typing G, is 8; the combo's currentIndex is one less than the
        // stored value.
        auto& soil = Add<TEnumColumn>(layers, {Blanks(20) + "Soil Type" + Blanks(22)});
        soil.SetItems({"sand (FHWA Spec.)", "clay (FHWA Spec.)", "shale (Reese &Aurora)",
                       "strong rock (FHWA - use either side friction or end bearing)",
                       "decomposed rock/gravel (FHWA Spec.)", "weak rock (FHWA Spec.)",
                       "strong rock (side friction+end bearing)", "gravelly sand (Rollins et al)",
                       "gravel (Rollins et al)"});
        // Column 1, the depth; it is the first column that takes typing, so the cursor starts in
        // grid column 2.
        AddFloat(layers, {"Depth at Bottom ", "of each Layer"}, "L2");
        // Column 2, whose cells are buttons opening each row's parameter table; SubTable reads
        // that table back from this column.
        auto& data = Add<TTableColumn>(layers, {Blanks(19) + "Layer  Data", Blanks(15)});
        data.Templates().AddTable(&sand);
        data.Templates().AddTable(&clay);
        // Called once both templates are registered; from then on a row whose soil type is sand or
        // clay gets a table built from the matching template.
        layers.SyncTemplates();
        AddFloat(layers, {"Max. Side ", "Friction"}, "F/L2^2");
        AddFloat(layers, {"Max. End ", "Bearing"}, "F/L2^2");
        // The two resistance factors default to 1 rather than 0.
        AddFloat(layers, {"LRFD Resistance Factor", "(Side Friction)"}, "", 1.0L);
        AddFloat(layers, {"LRFD Resistance Factor", "(End Bearing)"}, "", 1.0L);
    }

    // The parameter table of data row row (0-based), or nullptr when its soil type has no
    // template; callers assert before using it.
    TGridTable* SubTable(int row) const { return layers.Column(2)->GetTable(row); }
};

// A document area on screen, TTableForm as every table's window, and the
// information boxes recorded instead of shown.
class TableFormTest : public ::testing::Test {
protected:
    // Installed before any window opens, so every message raised by a commit, a refused move or a
    // close lands in messages_, and onMessage_ (when set) runs on each.
    void SetUp() override
    {
        previousHook_ = axilo::SetInformationHook([this](QWidget*, const std::string& message) {
            messages_.push_back(message);
            if (onMessage_)
                onMessage_();
        });
        // The previous factory is kept so TearDown can put it back; from here on Show builds a
        // TTableForm for a table.
        previousFactory_ = axilo::InstallTableForms();
        area_ = std::make_unique<QMdiArea>();
        area_->resize(1600, 1000);
        area_->show();
        area_->activateWindow();
        // ASSERT ends SetUp and fails the test when the area never becomes active; later checks on
        // focus and active subwindows depend on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(area_.get()));
        // Set last, once the area is shown and active, so every table opened afterwards appears as
        // one of its subwindows.
        axilo::SetTableFormArea(area_.get());
    }

    // Undoes SetUp in reverse order: pending window deletions run while the area and the form
    // factory still exist, then the area goes, then the factory and the hook are restored.
    void TearDown() override
    {
        Flush();
        axilo::SetTableFormArea(nullptr);
        area_.reset();
        axilo::SetTableViewFactory(previousFactory_);
        axilo::SetInformationHook(previousHook_);
    }

    // Windows free themselves later; let them go.
    static void Flush()
    {
        // Deletions posted with deleteLater are not run by processEvents alone when no event loop
        // returns to them, so they are delivered explicitly first; processEvents then handles
        // whatever those deletions posted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // nullptr when the table has no window or its window is not a TTableForm.
    static TTableForm* FormOf(const TGridTable& table) { return dynamic_cast<TTableForm*>(table.Form()); }

    // Shows the table and returns its form. EXPECT rather than ASSERT because an ASSERT cannot be
    // used in a function returning a value; callers assert the result where they go on to use it.
    static TTableForm* Open(TGridTable& table)
    {
        table.Show();
        TTableForm* form = FormOf(table);
        EXPECT_NE(form, nullptr);
        return form;
    }

    // Replaces the text of the current cell by typing.
    static void Type(TTableForm* form, const char* text)
    {
        QLineEdit* editor = form->Grid()->Editor();
        ASSERT_TRUE(editor->isVisible());
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
    }

    // Return in the editor commits the cell and moves the cursor.
    static void Enter(TTableForm* form) { QTest::keyClick(form->Grid()->Editor(), Qt::Key_Return); }

    // Declared first, so the decimal point is '.' before anything else of the fixture is set up;
    // "12.5" and "2.5" are read with it whatever the locale.
    axilo::DecimalSeparatorScope separator_{'.'};
    axilo::InformationHook previousHook_;
    axilo::TTableViewFactory previousFactory_;
    std::vector<std::string> messages_;
    // Extra work the hook runs on each message; empty unless a test sets it.
    std::function<void()> onMessage_;
    std::unique_ptr<QMdiArea> area_;
};

// Two float columns and an integer column limited to 0..100; one header
// line each, so data row r is grid row r + 1.
struct PlainTable {
    // Declared before the three references, so the table exists when the initialiser list adds its
    // columns: a is data column 0 (grid 1), b data column 1 (grid 2), n data column 2 (grid 3).
    TGridTable table;
    TFloatColumn& a;
    TFloatColumn& b;
    TIntColumn& n;

    explicit PlainTable(int rows)
        : a(AddFloat(table, {"A"})), b(AddFloat(table, {"B"})), n(AddInt(table, {"N"}, 0, 100))
    {
        table.SetCaption("Plain");
        table.SetMaxRows(20);
        // Set after the maximum, within 0..20.
        table.SetRowCount(rows);
    }
};

// The typed "2*50" is evaluated and stored as 100, the cell then shows the value rather than the
// expression, and Enter moves one row down in the same column.
TEST_F(TableFormTest, TypedExpressionIsStoredAsItsValueAndEnterMovesDown)
{
    PlainTable t(3);
    TTableForm* form = Open(t.table);
    ASSERT_NE(form, nullptr);
    auto* grid = form->Grid();
    // The cursor opens on the first data cell: grid column 1, grid row 1.
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_TRUE(grid->Editor()->hasFocus());

    Type(form, "2*50");
    Enter(form);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(t.a.GetFloat(0), 100);
    EXPECT_EQ(grid->Cell(1, 1), "100");
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_TRUE(t.table.Changed());
}

TEST_F(TableFormTest, EnterWalksDownThenAcrossThenBackToTheFirstColumn)
{
    PlainTable t(3);
    TTableForm* form = Open(t.table);
    auto* grid = form->Grid();
    struct Step {
        int col, row, toCol, toRow;
    };
    // Each step is (from column, from row, to column, to row) with three data rows: inside a
    // column Enter goes down; from the last row it goes to the top of the next column; from the
    // last cell it goes back to (1, 1).
    for (const Step s : std::vector<Step>{{1, 1, 1, 2}, {1, 3, 2, 1}, {2, 3, 3, 1}, {3, 3, 1, 1}}) {
        grid->PlaceCurrent(s.col, s.row);
        Enter(form);
        EXPECT_EQ(grid->Col(), s.toCol) << s.col << "," << s.row;
        EXPECT_EQ(grid->Row(), s.toRow) << s.col << "," << s.row;
    }
}

// One refused entry: what is typed into which grid column and the message it must raise.
struct BadEntry {
    const char* name;
    int col;  // grid column
    const char* typed;
    const char* message;  // the whole message, or its start for the evaluator's
    bool wholeMessage;
};

TEST_F(TableFormTest, RefusedEntryKeepsTheCellAndTheWindowOpenUntilMended)
{
    // Three cases are malformed or blank text with the evaluator's message, matched by its start;
    // the others carry a whole fixed message, covering an arithmetic fault, an integer column's
    // two rules and the float range.
    const std::vector<BadEntry> cases = {
        {"malformed", 1, "2*", "Entry could not be evaluated:\r", false},
        {"letters", 1, "abc", "Entry could not be evaluated:\r", false},
        {"blank", 2, "", "Entry could not be evaluated:\r", false},
        {"arithmetic fault", 1, "1/0", "Division by zero", true},
        {"fraction in an integer column", 3, "2.5", "Entry must be an integer.", true},
        {"integer above its limit", 3, "101", "Entry must be between 0 and 100.", true},
        // The project file could not be read back with it.
        {"beyond the engine's range", 1, "1e39", "Entry must be between -3.4028234E38 and 3.4028234E38.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        // A fresh table and window per case, so a refused cell of one case cannot block the next.
        PlainTable t(3);
        // Values in data row 1 (grid row 2), the row being edited, to show a refused entry stores
        // nothing into any column.
        t.a.SetFloat(1, 4);
        t.b.SetFloat(1, 5);
        t.n.SetInt(1, 6);
        TTableForm* form = Open(t.table);
        auto* grid = form->Grid();
        grid->PlaceCurrent(c.col, 2);
        Type(form, c.typed);
        Enter(form);
        ASSERT_EQ(messages_.size(), 1u);
        if (c.wholeMessage)
            EXPECT_EQ(messages_[0], c.message);
        else
            EXPECT_EQ(messages_[0].rfind(c.message, 0), 0u) << messages_[0];
        EXPECT_EQ(grid->Col(), c.col);
        EXPECT_EQ(grid->Row(), 2);
        EXPECT_EQ(grid->Cell(c.col, 2), c.typed);
        EXPECT_EQ(grid->Editor()->text(), c.typed);
        EXPECT_EQ(t.a.GetFloat(1), 4);
        EXPECT_EQ(t.b.GetFloat(1), 5);
        EXPECT_EQ(t.n.GetInt(1), 6);

        // Other cells cannot be reached, and the window does not close.
        grid->MoveTo(1, 3);
        EXPECT_EQ(grid->Row(), 2);
        form->Window()->close();
        EXPECT_TRUE(t.table.HasForm());
        EXPECT_TRUE(form->Window()->isVisible());
        EXPECT_EQ(messages_.size(), 3u);

        // A good entry typed after a refusal lets CloseForm commit and close without a message;
        // Column(c.col - 1) maps the grid column to its data column.
        Type(form, "7");
        t.table.CloseForm();
        EXPECT_FALSE(t.table.HasForm());
        EXPECT_EQ(messages_.size(), 3u);
        EXPECT_EQ(t.table.Column(c.col - 1)->GetText(1), "7");
        // Deletes the closed window before the next case builds its own table.
        Flush();
    }
}

TEST_F(TableFormTest, WalkingOverACellKeepsDigitsTheCellDoesNotShow)
{
    PlainTable t(2);
    // The cell shows eight significant digits, "1.2345679"; walking over it with Enter must not
    // write that rounded text back or mark the table changed.
    t.a.SetFloat(0, 1.23456789012L);
    TTableForm* form = Open(t.table);
    EXPECT_EQ(form->Grid()->Cell(1, 1), "1.2345679");
    Enter(form);
    EXPECT_EQ(form->Grid()->Row(), 2);
    EXPECT_EQ(t.a.GetFloat(0), 1.23456789012L);
    EXPECT_FALSE(t.table.Changed());  // nothing was changed
}

// A commit marks the table changed only when the cell's value is new: the
// save question must not come after nothing changed.
TEST_F(TableFormTest, OnlyANewValueMarksTheTableChanged)
{
    struct Case {
        const char* name;
        int col;            // grid column: 1 float, 3 integer
        const char* typed;  // nullptr: the cell is only walked over
        bool changed;
    };
    // The float cell holds 100, the integer cell 6.
    const Case cases[] = {
        {"walked over", 1, nullptr, false},
        {"the text shown typed again", 1, "100", false},
        {"the same value written otherwise", 1, "2*50", false},
        {"the same integer with a fraction of zero", 3, "6.0", false},
        {"a new value", 1, "101", true},
        {"a new integer", 3, "7", true},
    };
    // A fresh table per case: each starts with 100 in the float cell and 6 in the integer cell of
    // data row 0, and unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainTable t(2);
        t.a.SetFloat(0, 100);
        t.n.SetInt(0, 6);
        TTableForm* form = Open(t.table);
        form->Grid()->PlaceCurrent(c.col, 1);
        if (c.typed)
            Type(form, c.typed);
        Enter(form);
        EXPECT_EQ(form->Grid()->Row(), 2);
        EXPECT_TRUE(messages_.empty());
        EXPECT_EQ(t.table.Changed(), c.changed);
        // Both flags are checked; a commit of an equal value, "2*50" for 100 or "6.0" for 6, sets
        // neither.
        EXPECT_EQ(t.table.IsChanged(), c.changed);
        t.table.CloseForm();
        Flush();
    }
}

TEST_F(TableFormTest, TwelveRowsOpenAsTenWithAScrollBar)
{
    // Twelve rows open as ten shown; the scroll bar's maximum is 12 - 10 = 2, the top row with
    // rows 2..11 shown.
    PlainTable t(12);
    TTableForm* form = Open(t.table);
    auto* grid = form->Grid();
    EXPECT_EQ(form->Controller().VisibleRows(), 10);
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_EQ(grid->FullyVisibleRows(), 10);
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 2);  // rows 2..11 at the bottom
    // One header row and ten data rows of (height + line), and the border.
    EXPECT_EQ(grid->height(), (grid->RowHeight() + 1) * 11 + 5);

    // Exactly ten rows fit without a scroll bar.
    PlainTable ten(10);
    TTableForm* tenForm = Open(ten.table);
    EXPECT_EQ(tenForm->Controller().VisibleRows(), 10);
    EXPECT_FALSE(tenForm->Grid()->verticalScrollBar()->isVisible());
}

TEST_F(TableFormTest, AddGrowsTheViewAndKeepsTheNewRowInView)
{
    PlainTable three(3);
    TTableForm* form = Open(three.table);
    const int heightBefore = form->height();
    // With three rows all shown, Add grows the view by one row and the window by one row height
    // plus one line.
    QTest::mouseClick(form->BtnAdd(), Qt::LeftButton);
    EXPECT_EQ(three.table.RowCount(), 4);
    EXPECT_EQ(form->Controller().VisibleRows(), 4);
    EXPECT_EQ(form->TopDataRow(), 0);
    EXPECT_FALSE(form->Grid()->verticalScrollBar()->isVisible());
    EXPECT_EQ(form->height(), heightBefore + form->Grid()->RowHeight() + 1);
    EXPECT_TRUE(three.table.Changed());

    PlainTable ten(10);
    TTableForm* tenForm = Open(ten.table);
    // At ten rows the view stays at ten and scrolls by one (top data row 1), so the eleventh row
    // is the last shown; column 0 shows row numbers, hence "11".
    QTest::mouseClick(tenForm->BtnAdd(), Qt::LeftButton);
    EXPECT_EQ(ten.table.RowCount(), 11);
    EXPECT_EQ(tenForm->Controller().VisibleRows(), 10);
    EXPECT_EQ(tenForm->TopDataRow(), 1);
    EXPECT_TRUE(tenForm->Grid()->verticalScrollBar()->isVisible());
    auto* grid = tenForm->Grid();
    EXPECT_EQ(grid->Cell(0, grid->TopRow() + 9), "11");  // the new row is the last one shown
    EXPECT_TRUE(messages_.empty());
}

TEST_F(TableFormTest, RowButtonsCommitTheTypedCellFirst)
{
    PlainTable t(2);
    TTableForm* form = Open(t.table);
    // The typed "7" is committed before Add runs, so it lands in data row 0.
    Type(form, "7");
    QTest::mouseClick(form->BtnAdd(), Qt::LeftButton);
    EXPECT_EQ(t.a.GetFloat(0), 7);
    EXPECT_EQ(t.table.RowCount(), 3);

    form->Grid()->PlaceCurrent(2, 1);
    // An unparsable entry makes each of Insert, Delete and Add refuse with one message, three in
    // all, leaving the row count and the typed text as they were.
    Type(form, "oops");
    QTest::mouseClick(form->BtnIns(), Qt::LeftButton);
    QTest::mouseClick(form->BtnDel(), Qt::LeftButton);
    QTest::mouseClick(form->BtnAdd(), Qt::LeftButton);
    EXPECT_EQ(messages_.size(), 3u);
    EXPECT_EQ(t.table.RowCount(), 3);
    EXPECT_EQ(form->Grid()->Cell(2, 1), "oops");
}

TEST_F(TableFormTest, InsertAndDeleteWorkAtTheCursorRow)
{
    PlainTable t(3);
    for (int r = 0; r < 3; ++r)
        t.a.SetFloat(r, r + 1);
    TTableForm* form = Open(t.table);
    auto* grid = form->Grid();
    // Grid row 2 is data row 1; Insert puts a zero row there and moves the value 2 to data row 2
    // (grid row 3).
    grid->PlaceCurrent(1, 2);  // data row 1
    QTest::mouseClick(form->BtnIns(), Qt::LeftButton);
    ASSERT_EQ(t.table.RowCount(), 4);
    EXPECT_EQ(t.a.GetFloat(1), 0);
    EXPECT_EQ(t.a.GetFloat(2), 2);
    EXPECT_EQ(form->Controller().VisibleRows(), 4);  // every row was shown: the view grows
    EXPECT_EQ(grid->Cell(1, 3), "2");

    // Deleting data row 0 (value 1) leaves the inserted 0 on top and 3 in the last row, whose
    // number in column 0 is now "3".
    grid->PlaceCurrent(1, 1);
    QTest::mouseClick(form->BtnDel(), Qt::LeftButton);
    ASSERT_EQ(t.table.RowCount(), 3);
    EXPECT_EQ(t.a.GetFloat(0), 0);
    EXPECT_EQ(grid->Cell(1, 1), "0");
    EXPECT_EQ(grid->Cell(0, 3), "3");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(TableFormTest, RowButtonsShowAndEnableByTheRowLimits)
{
    struct Case {
        int minRows, maxRows, rows;
        bool visible, add, del;
    };
    // Each case is (minimum, maximum, rows, buttons shown, Add and Insert enabled, Delete
    // enabled): equal limits hide the buttons, a full table disables Add and Insert, a table at
    // its minimum disables Delete, and a maximum of 0 does not block Add.
    const std::vector<Case> cases = {
        {2, 2, 2, false, false, false},
        {1, 20, 20, true, false, true},
        {1, 20, 1, true, true, false},
        {1, 0, 4, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minRows << "/" << c.maxRows << "/" << c.rows);
        TGridTable table;
        AddFloat(table, {"X"});
        table.SetMinRows(c.minRows);
        table.SetMaxRows(c.maxRows);
        table.SetRowCount(c.rows);
        TTableForm* form = Open(table);
        // isVisibleTo checks the button against its form, apart from whether the form itself is
        // shown.
        EXPECT_EQ(form->BtnAdd()->isVisibleTo(form), c.visible);
        EXPECT_EQ(form->BtnDel()->isVisibleTo(form), c.visible);
        EXPECT_EQ(form->BtnAdd()->isEnabled(), c.add);
        EXPECT_EQ(form->BtnIns()->isEnabled(), c.add);
        EXPECT_EQ(form->BtnDel()->isEnabled(), c.del);
    }
}

TEST_F(TableFormTest, PairedDepthsShowBothCellsOfAnEntry)
{
    TGridTable table;
    // The top-depth column pairs with the bottom column: typing the top of data row 1 shows and
    // stores as the bottom of data row 0.
    AddFloat(table, {"Top"}, "L2").SetTopDepth(true);
    AddFloat(table, {"Bottom"}, "L2");
    table.SetRowCount(3);
    TTableForm* form = Open(table);
    auto* grid = form->Grid();
    grid->PlaceCurrent(1, 2);  // top of row 1
    Type(form, "12.5");
    Enter(form);
    EXPECT_EQ(grid->Cell(2, 1), "12.5");  // bottom of row 0
    EXPECT_EQ(table.Column(1)->GetFloat(0), 12.5L);
}

TEST_F(TableFormTest, UnitSwitchRefillsHeadersAndValues)
{
    TGridTable table;
    AddFloat(table, {"Cohesion", " "}, "F/L2^2").SetDefaultValue(100);
    table.SetRowCount(1);
    TTableForm* form = Open(table);
    // With headers {"Cohesion", " "}, grid row 1 is the second header line, which holds the unit
    // of the current unit system.
    EXPECT_EQ(form->Grid()->Cell(1, 1), "  (lbs/ft^2)  ");
    table.SetUnits(2);
    EXPECT_EQ(form->Grid()->Cell(1, 1), "  (kN/m^2)  ");
    // 100 lb/ft^2 = 100 / (224.8089237 / 3.280839895^2) = 100 / 20.885434 kN/m^2,
    // 4.7880263 to 8 digits.
    EXPECT_EQ(form->Grid()->Cell(1, 2), "4.7880263");
}

// A solid-colour image of the given size encoded as PNG in memory and returned as help-picture
// bytes.
axilo::THelpPicture PngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return axilo::THelpPicture(bytes.begin(), bytes.end());
}

TEST_F(TableFormTest, CommentAndPictureFollowTheButtons)
{
    PlainTable t(2);
    t.table.SetComments("First line\rSecond line");
    t.table.SetHelpPicture(PngBytes(40, 30));
    TTableForm* form = Open(t.table);
    const int m = form->Margin();
    QLabel* label = form->CommentsLabel();
    QLabel* image = form->HelpImage();
    ASSERT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), "First line\nSecond line");
    // Layout runs down the window: the buttons, then the comments label one margin below them,
    // then the picture one margin below the label, then one margin to the window's bottom.
    EXPECT_EQ(label->y(), form->BtnAdd()->geometry().bottom() + 1 + m);
    ASSERT_TRUE(image->isVisible());
    EXPECT_EQ(image->size(), QSize(40, 30));
    EXPECT_EQ(image->y(), label->geometry().bottom() + 1 + m);
    EXPECT_EQ(form->height(), image->geometry().bottom() + 1 + m);

    // A new picture lays the window out again; one that cannot be read
    // shows nothing.
    t.table.SetHelpPicture(PngBytes(40, 80));
    EXPECT_EQ(form->height(), image->y() + 80 + m);
    // Bytes that are not an image hide the picture, and the window ends one margin below the
    // label.
    t.table.SetHelpPicture({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    EXPECT_FALSE(image->isVisible());
    EXPECT_EQ(form->height(), label->geometry().bottom() + 1 + m);

    // With neither comments nor a picture, the window ends one margin below the buttons.
    PlainTable bare(2);
    TTableForm* bareForm = Open(bare.table);
    EXPECT_FALSE(bareForm->CommentsLabel()->isVisible());
    EXPECT_EQ(bareForm->height(), bareForm->BtnAdd()->geometry().bottom() + 1 + bareForm->Margin());
}

TEST_F(TableFormTest, SoilTypeColumnIsEditedOnlyThroughItsLists)
{
    SoilTables s;
    s.layers.SetRowCount(3);
    TTableForm* form = Open(s.layers);
    auto* grid = form->Grid();
    // The soil-layer table has two header lines, so its first data row is grid row 2.
    const int hr = form->Controller().HeaderRows();
    ASSERT_EQ(hr, 2);
    // The cursor starts in the first column that takes typing: the depth.
    EXPECT_EQ(grid->Col(), 2);
    // The soil-type column takes no cursor; it is edited only through its list.
    EXPECT_FALSE(grid->MoveTo(1, hr));
    EXPECT_EQ(grid->Col(), 2);
    // CellEditor takes (visible column, shown row): (0, 0) is the first row's soil-type list, (2,
    // 1) the second row's button.
    auto* combo = qobject_cast<QComboBox*>(form->CellEditor(0, 0));
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->count(), 9);
    EXPECT_EQ(combo->geometry().topLeft(),
              grid->geometry().topLeft() + QPoint(2, 2) + grid->CellRect(1, hr).topLeft());
    auto* button = qobject_cast<QPushButton*>(form->CellEditor(2, 1));
    ASSERT_NE(button, nullptr);
    // The button text is the layer number and the caption of its parameter table; a new layer's
    // type is sand.
    EXPECT_EQ(button->text(), "2: Sand Layer Data");

    // Enter and the arrows pass over the columns with lists and buttons.
    grid->PlaceCurrent(2, hr + 2);
    Enter(form);
    EXPECT_EQ(grid->Col(), 4);
    EXPECT_EQ(grid->Row(), hr);
    // Left from column 4 skips the button column back to 2; from 2 it stays, as column 1 holds the
    // lists.
    QTest::keyClick(grid->Editor(), Qt::Key_Left);
    EXPECT_EQ(grid->Col(), 2);
    QTest::keyClick(grid->Editor(), Qt::Key_Left);
    EXPECT_EQ(grid->Col(), 2);
}

TEST_F(TableFormTest, ChoiceInAListRenewsTheSubTableAndCaptionsFollowRenumbering)
{
    SoilTables s;
    s.layers.SetRowCount(2);
    TTableForm* form = Open(s.layers);
    const int hr = form->Controller().HeaderRows();
    EXPECT_EQ(form->Window()->windowTitle(), "Soil Layer Data ");

    // The button of layer 2 opens its sand table.
    QTest::mouseClick(form->CellEditor(2, 1), Qt::LeftButton);
    TGridTable* sub = s.SubTable(1);
    ASSERT_NE(sub, nullptr);
    TTableForm* subForm = FormOf(*sub);
    ASSERT_NE(subForm, nullptr);
    EXPECT_EQ(subForm->Window()->windowTitle(), "Sand Layer Data  2");
    EXPECT_EQ(subForm->Grid()->Cell(0, 0), "Location, 1=Top, 2=Bottom");

    // A layer inserted above it makes it layer 3.
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->Window()));
    form->Grid()->PlaceCurrent(2, hr);
    QTest::mouseClick(form->BtnIns(), Qt::LeftButton);
    ASSERT_EQ(s.layers.RowCount(), 3);
    // The parameter table moves with its layer to data row 2, and its window title and button
    // follow the new number.
    EXPECT_EQ(s.SubTable(2), sub);
    EXPECT_EQ(subForm->Window()->windowTitle(), "Sand Layer Data  3");
    EXPECT_EQ(qobject_cast<QPushButton*>(form->CellEditor(2, 2))->text(), "3: Sand Layer Data");

    // Clay for layer 3: a fresh clay table; the sand table and its window go.
    s.layers.SetChanged(false);
    const QPointer<QWidget> subWindow = subForm->Window();
    auto* combo = qobject_cast<QComboBox*>(form->CellEditor(0, 2));
    ASSERT_NE(combo, nullptr);
    // Down moves the list from sand (index 0) to clay (index 1), stored as 2.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(s.layers.Column(0)->GetInt(2), 2);
    ASSERT_NE(s.SubTable(2), nullptr);
    EXPECT_EQ(s.SubTable(2)->Caption(), "Clay Layer Data");
    EXPECT_EQ(s.SubTable(2)->Number(), 3);
    // The old sand window goes through a later deletion, so it is null only after the flush.
    Flush();
    EXPECT_TRUE(subWindow.isNull());
    EXPECT_EQ(qobject_cast<QPushButton*>(form->CellEditor(2, 2))->text(), "3: Clay Layer Data");
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(s.layers.IsChanged());  // a new soil type is a change to save
    EXPECT_TRUE(messages_.empty());
}

TEST_F(TableFormTest, DeletingWhileScrolledKeepsTheShownRowsWithinTheTable)
{
    SoilTables s;
    s.layers.SetRowCount(12);
    TTableForm* form = Open(s.layers);
    auto* grid = form->Grid();
    const int hr = form->Controller().HeaderRows();
    // Rows 2..11 are shown; the cursor goes to the last data row, 11.
    grid->SetTopLeft(1, hr + 2);
    ASSERT_EQ(form->TopDataRow(), 2);
    grid->PlaceCurrent(2, hr + 11);
    QTest::mouseClick(form->BtnDel(), Qt::LeftButton);
    EXPECT_TRUE(messages_.empty());
    // After the delete 11 rows remain and ten are shown, so the top must drop to 1 for rows 1..10;
    // shown row 9 is then data row 10, layer 11.
    ASSERT_EQ(s.layers.RowCount(), 11);
    EXPECT_EQ(form->TopDataRow(), 1);
    EXPECT_EQ(form->Controller().VisibleRows(), 10);
    auto* last = qobject_cast<QPushButton*>(form->CellEditor(2, 9));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text(), "11: Sand Layer Data");
    EXPECT_EQ(grid->Cell(0, grid->TopRow() + 9), "11");
}

TEST_F(TableFormTest, DraggingTheRightBorderSnapsToWholeColumns)
{
    TGridTable table;
    table.SetCaption("Wide");
    // Eight wide two-line columns, too many for half the window's width.
    for (int k = 0; k < 8; ++k)
        AddFloat(table, {"Column number " + std::to_string(k + 1), "of the table"}, "F/L2^2");
    table.SetRowCount(3);
    TTableForm* form = Open(table);
    QWidget* window = form->Window();
    auto* grid = form->Grid();
    const int fullWidth = window->width();
    ASSERT_EQ(form->Controller().VisibleCols(), 8);

    // The mouse is first moved onto the border, 2 pixels inside the right edge, because the border
    // is found by hovering; then a press, a move to toX and a release drag it.
    const auto drag = [&](int toX) {
        const QPoint from(window->width() - 2, window->height() / 2);
        QTest::mouseMove(window, from);  // the border is found by hovering
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, QPoint(toX, from.y()));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(toX, from.y()));
    };
    // Half the width snaps to a whole number of columns, with a horizontal scroll bar for the
    // rest.
    drag(fullWidth / 2);
    const int cols = form->Controller().VisibleCols();
    EXPECT_GT(cols, 0);
    EXPECT_LT(cols, 8);
    EXPECT_TRUE(grid->horizontalScrollBar()->isVisible());
    EXPECT_EQ(grid->FullyVisibleCols(), cols);
    EXPECT_LT(window->width(), fullWidth * 3 / 4);
    // The grid holds whole columns: the fixed one and the shown ones.
    int expected = 3 + grid->ColWidth(0) + 1;
    for (int c = 1; c <= cols; ++c)
        expected += grid->ColWidth(c) + 1;
    EXPECT_EQ(grid->width(), expected);

    // Dragging past the full width shows all eight columns again and goes no wider than before.
    drag(fullWidth + 200);
    EXPECT_EQ(form->Controller().VisibleCols(), 8);
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_EQ(window->width(), fullWidth);
}

TEST_F(TableFormTest, DraggingTheBottomBorderUpShowsFewerRowsWithTheirEditors)
{
    SoilTables s;
    s.layers.SetRowCount(12);
    TTableForm* form = Open(s.layers);
    QWidget* window = form->Window();
    auto* grid = form->Grid();
    ASSERT_EQ(form->Controller().VisibleRows(), 10);
    const int fullHeight = window->height();
    const QPoint from(window->width() / 2, window->height() - 2);
    // The same hover-press-drag on the bottom border, 2 pixels above the lower edge, up to half
    // the height.
    QTest::mouseMove(window, from);
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, QPoint(from.x(), fullHeight / 2));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(from.x(), fullHeight / 2));

    const int rows = form->Controller().VisibleRows();
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 10);
    EXPECT_LT(window->height(), fullHeight);
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
    EXPECT_EQ(grid->FullyVisibleRows(), rows);
    // One drop-down list and one button per shown row, none for the rest.
    EXPECT_NE(form->CellEditor(0, rows - 1), nullptr);
    EXPECT_EQ(form->CellEditor(0, rows), nullptr);
    EXPECT_EQ(form->CellEditor(2, rows), nullptr);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(TableFormTest, ScrollingMovesTheListsAndButtonsToTheRowsInView)
{
    SoilTables s;
    s.layers.SetRowCount(12);
    // Data row 3 (layer 4) is set to clay, value 2.
    s.layers.Column(0)->SetInt(3, 2);  // layer 4 is clay
    TTableForm* form = Open(s.layers);
    // After scrolling to 2, shown row 1 is data row 3, so its list and button must show layer 4's
    // clay.
    form->Grid()->verticalScrollBar()->setValue(2);
    EXPECT_EQ(form->TopDataRow(), 2);
    auto* combo = qobject_cast<QComboBox*>(form->CellEditor(0, 1));
    auto* button = qobject_cast<QPushButton*>(form->CellEditor(2, 1));
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(button->text(), "4: Clay Layer Data");
    EXPECT_EQ(form->Grid()->Cell(0, form->Grid()->TopRow() + 1), "4");
}

TEST_F(TableFormTest, ClickingACellMovesTheCursorThere)
{
    PlainTable t(3);
    TTableForm* form = Open(t.table);
    auto* grid = form->Grid();
    Type(form, "3*3");
    // A click on another cell commits the typed "3*3" as 9 and moves the cursor there.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, 3).center());
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(t.a.GetFloat(0), 9);
    // Fixed cells take no cursor.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(0, 1).center());
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 3);
}

TEST_F(TableFormTest, LeavingTheGridWithABadEntryTakesTheFocusBack)
{
    PlainTable t(2);
    TTableForm* form = Open(t.table);
    QLineEdit* editor = form->Grid()->Editor();
    ASSERT_TRUE(editor->hasFocus());
    Type(form, "4**");
    // Tab with a refused entry raises one message and keeps the focus and the text in the editor.
    QTest::keyClick(editor, Qt::Key_Tab);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(editor->text(), "4**");

    // Once the entry is good, Tab commits 8 and the focus leaves the editor.
    Type(form, "4*2");
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_FALSE(editor->hasFocus());
    EXPECT_EQ(t.a.GetFloat(0), 8);
}

TEST_F(TableFormTest, DeactivatingWithABadEntryBringsTheWindowBack)
{
    PlainTable first(2);
    PlainTable second(2);
    TTableForm* a = Open(first.table);
    TTableForm* b = Open(second.table);
    auto* windowA = qobject_cast<QMdiSubWindow*>(a->Window());
    auto* windowB = qobject_cast<QMdiSubWindow*>(b->Window());
    area_->setActiveSubWindow(windowA);
    ASSERT_EQ(area_->activeSubWindow(), windowA);
    Type(a, "2+");
    // Activating another subwindow while the cell is bad raises one message and gives the
    // activation back to A.
    area_->setActiveSubWindow(windowB);
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_EQ(area_->activeSubWindow(), windowA);
    EXPECT_EQ(a->Grid()->Cell(1, 1), "2+");

    // The application's commit step stores a good entry and leaves no
    // control of the window active.
    Type(a, "3+4");
    ASSERT_TRUE(a->Grid()->Editor()->hasFocus());
    // FormDeactivate commits "3+4" as 7 with no message and takes the focus out of the editor.
    a->FormDeactivate();
    EXPECT_EQ(first.a.GetFloat(0), 7);
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_FALSE(a->Grid()->Editor()->hasFocus());
}

TEST_F(TableFormTest, ModalWindowRunsUntilItCloses)
{
    PlainTable t(2);
    bool wasModal = false;
    // ShowModal blocks until the window closes, so the work is queued before it and runs inside
    // its event loop; closing the window commits "5*5" as 25.
    QTimer::singleShot(0, [&] {
        TTableForm* form = FormOf(t.table);
        ASSERT_NE(form, nullptr);
        wasModal = form->IsModal() && form->Window()->isModal();
        Type(form, "5*5");
        form->Window()->close();
    });
    t.table.ShowModal();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(t.table.HasForm());
    EXPECT_EQ(t.a.GetFloat(0), 25);
}

TEST_F(TableFormTest, SubTableOfAModalWindowOpensModallyToo)
{
    SoilTables s;
    s.layers.SetRowCount(1);
    bool subWasModal = false;
    // The outer queued call runs in the layers window's modal loop; the inner one is queued before
    // the button click, which blocks, and runs inside the sub-table's own modal loop, closing it
    // so the click returns.
    QTimer::singleShot(0, [&] {
        TTableForm* form = FormOf(s.layers);
        ASSERT_NE(form, nullptr);
        QTimer::singleShot(0, [&] {
            TTableForm* sub = FormOf(*s.SubTable(0));
            ASSERT_NE(sub, nullptr);
            subWasModal = sub->IsModal() && sub->Window()->isModal();
            sub->Window()->close();
        });
        QTest::mouseClick(form->CellEditor(2, 0), Qt::LeftButton);  // runs until the sub-table closes
        EXPECT_FALSE(s.SubTable(0)->HasForm());
        form->Window()->close();
    });
    s.layers.ShowModal();
    EXPECT_TRUE(subWasModal);
    EXPECT_FALSE(s.layers.HasForm());
}

TEST_F(TableFormTest, EmbeddedWindowSitsBorderlessAtTheHostsCorner)
{
    QWidget host;
    host.resize(900, 600);
    host.show();
    PlainTable t(2);
    // With a parent set, the form is embedded in the host: it is its own Window(), not a top-level
    // window, at the host's top-left.
    t.table.SetFormParent(&host);
    TTableForm* form = Open(t.table);
    EXPECT_EQ(form->parentWidget(), &host);
    EXPECT_EQ(form->Window(), form);
    EXPECT_FALSE(form->isWindow());
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_TRUE(form->isVisible());
    t.table.CloseForm();
    EXPECT_FALSE(t.table.HasForm());
}

TEST_F(TableFormTest, DestroyedTableTakesItsWindowAlong)
{
    auto t = std::make_unique<PlainTable>(2);
    TTableForm* form = Open(t->table);
    const QPointer<QWidget> window = form->Window();
    ASSERT_EQ(area_->subWindowList().size(), 1);
    // Destroying the table removes its window; the subwindow goes through a deferred deletion,
    // hence the flush.
    t.reset();
    Flush();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(area_->subWindowList().isEmpty());
}

TEST_F(TableFormTest, ModelMessagesGoThroughTheInformationHook)
{
    // InfoBox turns "\r" into "\n" before the message reaches the hook.
    axilo::InfoBox("first\rsecond");
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "first\nsecond");
}

// The soil-layer window with a layer's sand table beside it, left in the
// build folder as a picture to look at.
TEST_F(TableFormTest, PictureOfTheSoilLayerWindows)
{
    SoilTables s;
    s.layers.SetRowCount(4);
    // Four layers with depths; data row 1 is set to clay (2), data row 3 to type 6, and column 3,
    // the maximum side friction, to 2500 in data row 1.
    const long double depths[] = {10, 25, 32.5, 60};
    for (int r = 0; r < 4; ++r)
        s.layers.Column(1)->SetFloat(r, depths[r]);
    s.layers.Column(0)->SetInt(1, 2);
    s.layers.Column(0)->SetInt(3, 6);
    s.layers.Column(3)->SetFloat(1, 2500);
    TTableForm* form = Open(s.layers);
    ASSERT_NE(form, nullptr);
    // Opens layer 1's sand table and fills two of its cells while its window is open.
    QTest::mouseClick(form->CellEditor(2, 0), Qt::LeftButton);
    TGridTable* sand = s.SubTable(0);
    ASSERT_NE(FormOf(*sand), nullptr);
    sand->Column(0)->SetFloat(0, 120);
    sand->Column(1)->SetFloat(0, 32);
    // Places the sand window below the layers window so that both show in one grab.
    FormOf(*sand)->Window()->move(40, form->Window()->height() + 30);
    QCoreApplication::processEvents();

    const QPixmap picture = area_->grab();
    // AXILO_WIDGETS_PICTURES is a folder path given to the compiler; the save must succeed there.
    const QString path = QDir(QStringLiteral(AXILO_WIDGETS_PICTURES)).filePath(QStringLiteral("table_form.png"));
    ASSERT_TRUE(picture.save(path)) << path.toStdString();
    EXPECT_TRUE(messages_.empty());
}

}  // namespace

// A drag of the right border goes on over several moves; the height the
// snapping gave the window (room for a horizontal scroll bar) is not a drag
// of the bottom border, so the rows shown stay as they were.
TEST_F(TableFormTest, DraggingTheSideBorderKeepsTheRowsShown)
{
    // Ten rows all fit, so there is no vertical scroll bar before or after the drag.
    SoilTables s;
    s.layers.SetRowCount(10);
    TTableForm* form = Open(s.layers);
    QWidget* window = form->Window();
    auto* grid = form->Grid();
    ASSERT_EQ(form->Controller().VisibleRows(), 10);
    const int fullWidth = window->width();
    const QPoint from(window->width() - 2, window->height() / 2);
    QTest::mouseMove(window, from);
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // Three moves during one press, from three quarters to half the width, so each step's new
    // height must not count as a bottom-border drag.
    for (const int x : {fullWidth * 3 / 4, fullWidth * 2 / 3, fullWidth / 2})
        QTest::mouseMove(window, QPoint(x, from.y()));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(fullWidth / 2, from.y()));

    EXPECT_LT(form->Controller().VisibleCols(), 8);
    EXPECT_TRUE(grid->horizontalScrollBar()->isVisible());
    EXPECT_EQ(form->Controller().VisibleRows(), 10);
    EXPECT_EQ(grid->FullyVisibleRows(), 10);
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    EXPECT_TRUE(messages_.empty());
}

// Minimised, the table window is an icon the size of any other window's.
TEST_F(TableFormTest, MinimisedWindowIsAnIconLikeAnyOther)
{
    SoilTables s;
    s.layers.SetRowCount(10);
    TTableForm* form = Open(s.layers);
    auto* window = qobject_cast<QMdiSubWindow*>(form->Window());
    ASSERT_NE(window, nullptr);
    // Another subwindow of the area, minimised, gives the size an icon should have.
    QMdiSubWindow* other = area_->addSubWindow(new QWidget);
    other->resize(400, 300);
    other->show();
    other->showMinimized();
    window->showMinimized();
    QApplication::processEvents();

    ASSERT_TRUE(window->isMinimized());
    EXPECT_EQ(window->size(), other->size());
    EXPECT_FALSE(form->isVisible());

    // Restored, it is the window it was.
    window->showNormal();
    QApplication::processEvents();
    // Restored, the window shows its ten rows again at full height.
    EXPECT_EQ(form->Controller().VisibleRows(), 10);
    EXPECT_GT(window->height(), 10 * form->Grid()->RowHeight());
    delete other;
}

// A bad cell and one click on another window of the area, with the message
// in a real box: one box, the cursor back in the cell, nothing stored, and
// the table window stays in front.
TEST_F(TableFormTest, BadCellThenOneClickOnAnotherWindowShowsOneBox)
{
    PlainTable t(2);
    TTableForm* form = Open(t.table);
    // A second subwindow with its own edit, placed away from the table window, to click into.
    auto* otherEdit = new QLineEdit;
    QMdiSubWindow* other = area_->addSubWindow(otherEdit);
    other->move(900, 600);
    other->show();
    auto* window = qobject_cast<QMdiSubWindow*>(form->Window());
    area_->setActiveSubWindow(window);
    form->Grid()->Editor()->setFocus(Qt::OtherFocusReason);
    Type(form, "4**");
    {
        // Within this block real boxes replace the fixture's hook; leaving the block puts the
        // fixture's hook back.
        axilo::test::TShownBoxes boxes;
        // One click on the other window commits the bad cell; exactly one box follows, and the
        // focus and the activation come back to the table.
        QTest::mouseClick(otherEdit, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(boxes.messages.size(), 1u);
    }
    EXPECT_EQ(QApplication::focusWidget(), form->Grid()->Editor());
    EXPECT_EQ(area_->activeSubWindow(), window);
    EXPECT_EQ(form->Grid()->Cell(1, 1), "4**");
    EXPECT_EQ(t.a.GetFloat(0), 0);
}

// The wheel over a drop-down list the user has not focused scrolls the grid,
// as over any other cell, and changes no layer: a layer's soil type (and
// with it its parameter table) changes only by a deliberate pick.
TEST_F(TableFormTest, WheelOverAnUnfocusedListScrollsTheGridAndChangesNoLayer)
{
    SoilTables s;
    s.layers.SetRowCount(12);
    // Data row 3 (layer 4) is clay, so it has a parameter table to keep.
    s.layers.Column(0)->SetInt(3, 2);  // layer 4 is clay
    TTableForm* form = Open(s.layers);
    auto* window = qobject_cast<QMdiSubWindow*>(form->Window());
    // Layer 4's parameter window is open and holds a value.
    QTest::mouseClick(form->CellEditor(2, 3), Qt::LeftButton);
    TGridTable* clay = s.SubTable(3);
    ASSERT_NE(clay, nullptr);
    ASSERT_NE(FormOf(*clay), nullptr);
    clay->Column(1)->SetFloat(0, 2500);
    const QPointer<QWidget> clayWindow = FormOf(*clay)->Window();
    area_->setActiveSubWindow(window);
    s.layers.SetChanged(false);
    // The soil type of every row, to compare before and after each turn.
    const auto types = [&] {
        std::vector<int> v;
        for (int r = 0; r < s.layers.RowCount(); ++r)
            v.push_back(s.layers.Column(0)->GetInt(r));
        return v;
    };
    const std::vector<int> before = types();
    // Flushes pending deletions first, so a parameter window removed by a change would already be
    // gone; an ASSERT here leaves only the lambda, hence the HasFatalFailure check in the loop.
    const auto expectLayersAsTheyWere = [&] {
        Flush();
        EXPECT_EQ(types(), before);
        EXPECT_FALSE(clayWindow.isNull());
        EXPECT_FALSE(s.layers.IsChanged());
        ASSERT_EQ(s.SubTable(3), clay);
        EXPECT_EQ(clay->Column(1)->GetFloat(0), 2500);
    };

    // Ten of the twelve layers are shown: the grid scrolls by two at most.
    struct Turn {
        const char* over;
        int position;  // visible column: 0 the soil types, 2 the row buttons
        int index;     // shown row
        int notches;   // towards the user
        int top;       // first data row shown after it
    };
    // From top 0: one notch to 1; two more would be 3 but stop at the limit 2; one back to 1;
    // three back stop at 0.
    const Turn turns[] = {
        {"layer 4's list", 0, 3, 1, 1},
        {"a list, past the bottom", 0, 3, 2, 2},
        {"a row button", 2, 0, -1, 1},
        {"the last list shown, past the top", 0, 9, -3, 0},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.over);
        // TurnWheel sends the notches to the list or button itself; with the list unfocused they
        // must scroll the grid instead.
        axilo::test::TurnWheel(form->CellEditor(t.position, t.index), t.notches);
        EXPECT_EQ(form->TopDataRow(), t.top);
        expectLayersAsTheyWere();
        if (HasFatalFailure())
            return;
    }
    // The lists show the layers of the rows they lie over.
    auto* combo = qobject_cast<QComboBox*>(form->CellEditor(0, 3));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentIndex(), 1);

    // A table that cannot scroll: the wheel does nothing.
    SoilTables few;
    few.layers.SetRowCount(3);
    TTableForm* fewForm = Open(few.layers);
    few.layers.SetChanged(false);
    axilo::test::TurnWheel(fewForm->CellEditor(0, 1), 2);
    EXPECT_EQ(fewForm->TopDataRow(), 0);
    EXPECT_EQ(few.layers.Column(0)->GetInt(1), 1);
    EXPECT_FALSE(few.layers.IsChanged());
    few.layers.CloseForm();
    Flush();

    // Once the user has focused the list, it takes the wheel: layer 4 turns
    // to shale, its clay table and window go.
    area_->setActiveSubWindow(window);
    // A list focused by the user takes the wheel: one notch moves layer 4 from clay (2) to shale
    // (3), dropping its clay table and window, and the grid does not scroll.
    combo->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(combo->hasFocus());
    axilo::test::TurnWheel(combo, 1);
    Flush();
    EXPECT_EQ(form->TopDataRow(), 0);
    EXPECT_EQ(s.layers.Column(0)->GetInt(3), 3);
    EXPECT_TRUE(clayWindow.isNull());
    EXPECT_TRUE(s.layers.IsChanged());
    // A pick by key renews the row again: a fresh clay table.
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(s.layers.Column(0)->GetInt(3), 2);
    ASSERT_NE(s.SubTable(3), nullptr);
    EXPECT_EQ(s.SubTable(3)->Column(1)->GetFloat(0), 0);
    EXPECT_EQ(types()[3], 2);
    EXPECT_TRUE(messages_.empty());
}

// An Alt chord is a command: one that matches no enabled access key types
// nothing into a cell (neither in the soil-layer window nor in a parameter
// window) nor into a drop-down list, while the same key without Alt, and a
// character typed with AltGr, are text as ever.
TEST_F(TableFormTest, AnAltChordTypesNothingIntoACellOrAList)
{
    SoilTables s;
    s.layers.SetRowCount(1);
    TTableForm* form = Open(s.layers);
    const int hr = form->Controller().HeaderRows();
    // With one row, Delete Row is greyed, so Alt+D has no button to click.
    ASSERT_FALSE(form->BtnDel()->isEnabled());
    QLineEdit* editor = form->Grid()->Editor();
    ASSERT_EQ(form->Grid()->Col(), 2);  // the depth

    struct Chord {
        const char* name;
        char key;
        Qt::KeyboardModifiers modifiers;
        const char* shows;  // the cell's text after "5" and the chord
    };
    // Each chord follows "5" in the depth cell: chords with Alt add nothing, while a plain key and
    // AltGr's character, with or without Alt, are typed.
    const Chord chords[] = {
        {"Alt+D, Delete Row greyed", 'd', Qt::AltModifier, "5"},
        {"Alt+E", 'e', Qt::AltModifier, "5"},
        {"Shift+Alt+E", 'E', Qt::AltModifier | Qt::ShiftModifier, "5"},
        {"Alt+2", '2', Qt::AltModifier, "5"},
        {"Alt+Space", ' ', Qt::AltModifier, "5"},
        {"D without Alt", 'd', Qt::NoModifier, "5d"},
        {"AltGr's @", '@', Qt::GroupSwitchModifier, "5@"},
        {"AltGr's @ with Alt held too", '@', Qt::AltModifier | Qt::GroupSwitchModifier, "5@"},
    };
    for (const Chord& c : chords) {
        SCOPED_TRACE(c.name);
        Type(form, "5");
        QTest::keyClick(editor, c.key, c.modifiers);
        EXPECT_EQ(editor->text().toStdString(), c.shows);
        EXPECT_EQ(form->Grid()->Cell(2, hr).toStdString(), c.shows);
        EXPECT_EQ(s.layers.RowCount(), 1);
    }

    // Alt+E and Enter on a cell whose text is selected store nothing, in
    // this window and in a parameter window.
    Type(form, "12.5");
    Enter(form);
    ASSERT_EQ(s.layers.Column(1)->GetFloat(0), 12.5L);
    form->Grid()->PlaceCurrent(2, hr);
    editor->selectAll();
    QTest::keyClick(editor, 'e', Qt::AltModifier);
    Enter(form);
    EXPECT_EQ(s.layers.Column(1)->GetFloat(0), 12.5L);

    // The same in layer 1's sand window: Alt+E then Enter leaves its first cell at 0.
    QTest::mouseClick(form->CellEditor(2, 0), Qt::LeftButton);
    TTableForm* sand = FormOf(*s.SubTable(0));
    ASSERT_NE(sand, nullptr);
    ASSERT_TRUE(sand->Grid()->Editor()->hasFocus());
    sand->Grid()->Editor()->selectAll();
    QTest::keyClick(sand->Grid()->Editor(), 'e', Qt::AltModifier);
    Enter(sand);
    EXPECT_EQ(s.SubTable(0)->Column(0)->GetFloat(0), 0);
    EXPECT_EQ(sand->Grid()->Cell(1, sand->Controller().HeaderRows()), "0");

    // An access key that matches an enabled button still works, and types
    // nothing either.
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->Window()));
    form->Grid()->PlaceCurrent(2, hr);
    editor->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(editor->hasFocus());
    // Alt+A matches the Add button's access key; the row is added a moment later, so the check
    // waits, and the depth cell keeps "12.5".
    QTest::keyClick(editor, 'a', Qt::AltModifier);
    // The button clicks itself a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.layers.RowCount() == 2; }));
    EXPECT_EQ(form->Grid()->Cell(2, hr), "12.5");

    // A focused soil-type list: Alt+G picks nothing; G picks gravelly sand.
    auto* combo = qobject_cast<QComboBox*>(form->CellEditor(0, 0));
    ASSERT_NE(combo, nullptr);
    combo->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(combo->hasFocus());
    // With the list focused, Alt+G picks nothing; plain G moves from sand to the next item
    // beginning with G, the eighth, stored as 8.
    QTest::keyClick(combo, 'g', Qt::AltModifier);
    EXPECT_EQ(s.layers.Column(0)->GetInt(0), 1);
    QTest::keyClick(combo, 'g');
    EXPECT_EQ(s.layers.Column(0)->GetInt(0), 8);
    EXPECT_TRUE(messages_.empty());
}

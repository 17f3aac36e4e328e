/*
 * Tests TSoilTables: its per-soil-type parameter templates, the layer table D with its columns and
 * defaults, the fresh parameter table a layer gets when its soil type changes, the LRFD columns
 * and comments, the LRFD copy of D, the changed state, unit switches, and identifiers shared
 * between two sets of tables. Shape and Describe turn a table's columns into one string, so that a
 * template's whole column layout is checked by a single EXPECT. Each test builds its own
 * TSoilTables, and most call Reset first; Reset gives D one default layer and gives every template
 * two rows.
 */
#include "SoilTables.h"

#include "ProgramData.h"

#include "ColumnTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using axilo::TEnumColumn;
using axilo::TFloatColumn;
using axilo::TGridTable;
using axilo::TIntColumn;
using axilo::TSoilTables;
namespace LayerColumn = axilo::LayerColumn;
namespace SoilType = axilo::SoilType;

// What a column holds: 'f' float (with its unit category), 'i' integer
// (with its limits), 'e' enumeration.
struct ColumnShape {
    // 'f', 'i' or 'e' as described above, or '?' for a column of any other class.
    char Kind;
    // The float column's unit category; empty for the other kinds.
    std::string Category;
    // Min and Max are filled only for 'i' and stay 0 otherwise.
    int Min = 0;
    int Max = 0;
};

// Tries the float, integer and enumeration column classes in that order for each column. A column
// of any other class becomes '?' rather than being dropped, so the described string shows it.
std::vector<ColumnShape> Shape(const TGridTable& t)
{
    std::vector<ColumnShape> shape;
    for (int c = 0; c < t.ColumnCount(); ++c) {
        if (const auto* f = dynamic_cast<const TFloatColumn*>(t.Column(c)))
            shape.push_back({'f', f->UnitCategory()});
        else if (const auto* i = dynamic_cast<const TIntColumn*>(t.Column(c)))
            shape.push_back({'i', "", i->MinValue(), i->MaxValue()});
        else if (dynamic_cast<const TEnumColumn*>(t.Column(c)))
            shape.push_back({'e', ""});
        else
            shape.push_back({'?', ""});
    }
    return shape;
}

// Each column becomes its kind letter and one trailing space; a float adds its category in
// parentheses, and an integer adds its limits. For example, a float of "F/L2^3", then an integer
// of 0..100, then a float with no category give "f(F/L2^3) i(0..100) f() ". An enumeration gives
// just "e ".
std::string Describe(const std::vector<ColumnShape>& shape)
{
    std::string s;
    for (const ColumnShape& c : shape) {
        s += c.Kind;
        if (c.Kind == 'f')
            s += "(" + c.Category + ")";
        if (c.Kind == 'i')
            s += "(" + std::to_string(c.Min) + ".." + std::to_string(c.Max) + ")";
        s += " ";
    }
    return s;
}

// The columns decide what the project file holds in which unit, and the
// unit categories decide what a unit switch converts: a wrong category gives
// wrong numbers in SI projects.
TEST(SoilTablesTest, TemplatesHaveTheColumnsOfTheirSoilType)
{
    // Soil is the value passed to Template, Id the Identifier expected, Columns the Describe
    // string, and LocationLabel whether the top-left cell reads "Location, 1=Top, 2=Bottom".
    struct Case {
        int Soil;
        int Id;
        const char* Caption;
        const char* Columns;
        bool LocationLabel;
    };
    // The two gravel types have identifiers 31 and 32, no location label, and an integer column
    // whose limits span the whole int range.
    const std::vector<Case> cases = {
        {SoilType::Sand, 1, "Sand Layer Data", "f(F/L2^3) f() i(0..100) f() f() ", true},
        {SoilType::Clay, 2, "Clay Layer Data", "f(F/L2^3) f(F/L2^2) i(0..100) f() f() ", true},
        {SoilType::Shale, 3, "Shale Layer Data", "f(F/L2^3) f(F/L2^2) i(0..100) f() f() ", true},
        {SoilType::StrongRock, 4, "Strong Rock Layer Data",
         "f(F/L2^2) f(F/L2^2) f(L2) f(L2) f(L2) f(F/L^2) f() ", true},
        {SoilType::DecomposedRock, 5, "Decomposed Geo. Layer Data", "f(F/L2^3) i(0..100) f() f(F/L^2) f(L2) ",
         true},
        {SoilType::WeakRock, 6, "Weak Rock Layer Data", "f(F/L2^2) e f(L) f() f(L2) f(F/L^2) f() ", true},
        {SoilType::StrongRockBoth, 7, "Strong Rock Layer Data",
         "f(F/L2^2) f(F/L2^2) f(L2) f(L2) f(L2) f(F/L^2) f() ", true},
        {SoilType::GravellySand, 31, "Gravelly Sand Layer Data", "f(F/L2^3) i(-2147483648..2147483647) f() ",
         false},
        {SoilType::Gravel, 32, "Gravel Layer Data", "f(F/L2^3) i(-2147483648..2147483647) f() ", false},
    };
    TSoilTables tables;
    for (const Case& c : cases) {
        // Names the caption in any failure, because all nine cases run in one test.
        SCOPED_TRACE(c.Caption);
        const TGridTable& t = tables.Template(c.Soil);
        EXPECT_EQ(t.Identifier(), c.Id);
        EXPECT_EQ(t.Caption(), c.Caption);
        EXPECT_EQ(Describe(Shape(t)), c.Columns);
        EXPECT_EQ(t.MinRows(), 2);
        EXPECT_EQ(t.MaxRows(), 2);
        EXPECT_EQ(t.TopLeft(), c.LocationLabel ? "Location, 1=Top, 2=Bottom" : "");
        // Templates hold no rows until Reset, which gives them two.
        EXPECT_EQ(t.RowCount(), 0);  // filled by Reset
    }
    // The two strong-rock types are told apart by two header texts only.
    EXPECT_EQ(tables.Template(SoilType::StrongRock).Column(3)->Headers(),
              (std::vector<std::string>{"Dicontinuity", "Thickness"}));
    EXPECT_EQ(tables.Template(SoilType::StrongRockBoth).Column(3)->Headers(),
              (std::vector<std::string>{"Discontinuity", "Thickness"}));
    EXPECT_EQ(tables.Template(SoilType::StrongRockBoth).Column(6)->Headers(),
              (std::vector<std::string>{"", "RQD,%"}));
    // Column 1 of the weak-rock template is the 'e' in its Describe string.
    const auto& icond = dynamic_cast<const TEnumColumn&>(*tables.Template(SoilType::WeakRock).Column(1));
    EXPECT_EQ(icond.Items().size(), 4u);
    EXPECT_EQ(icond.Items()[3], "Smooth Surface w/open joints");
    // 0 and 10 lie outside the template range, and both throw ERangeError.
    EXPECT_THROW(tables.Template(0), axilo::ERangeError);
    EXPECT_THROW(tables.Template(10), axilo::ERangeError);
}

TEST(SoilTablesTest, LayerTableColumnsAndDefaults)
{
    TSoilTables tables;
    TGridTable& d = tables.D();
    EXPECT_EQ(d.Identifier(), axilo::kLayerTableId);
    EXPECT_EQ(d.Caption(), "Soil Layer Data");
    EXPECT_EQ(d.MaxRows(), 20);
    EXPECT_EQ(d.MinRows(), 1);
    EXPECT_EQ(d.TopLeft(), "Layer");
    ASSERT_EQ(d.ColumnCount(), 7);
    // The header is compared with its padding: 20 spaces before the text and 22 after.
    EXPECT_EQ(d.Column(0)->Headers()[0], std::string(20, ' ') + "Soil Type" + std::string(22, ' '));
    const auto& soil = dynamic_cast<const TEnumColumn&>(*d.Column(LayerColumn::SoilType));
    ASSERT_EQ(soil.Items().size(), 9u);
    EXPECT_EQ(soil.Items()[2], "shale (Reese &Aurora)");
    EXPECT_EQ(soil.Items()[8], "gravel (Rollins et al)");
    EXPECT_EQ(dynamic_cast<const TFloatColumn&>(*d.Column(LayerColumn::Bottom)).UnitCategory(), "L2");
    EXPECT_EQ(dynamic_cast<const TFloatColumn&>(*d.Column(LayerColumn::MaxSide)).UnitCategory(), "F/L2^2");
    EXPECT_EQ(dynamic_cast<const TFloatColumn&>(*d.Column(LayerColumn::MaxBase)).UnitCategory(), "F/L2^2");

    // Reset leaves one sand layer with its bottom at 0 and both resistance factors at 1. That
    // layer's parameter table has two rows and the sand template's comments.
    tables.Reset();
    ASSERT_EQ(tables.LayerCount(), 1);
    EXPECT_EQ(tables.SoilTypeOf(0), SoilType::Sand);
    EXPECT_EQ(tables.BottomOf(0), 0.0L);
    EXPECT_EQ(d.Cell(LayerColumn::RFSide, 0)->AsFloat(), 1.0L);
    EXPECT_EQ(d.Cell(LayerColumn::RFTip, 0)->AsFloat(), 1.0L);
    ASSERT_NE(tables.ParametersOf(0), nullptr);
    EXPECT_EQ(tables.ParametersOf(0)->Caption(), "Sand Layer Data");
    EXPECT_EQ(tables.ParametersOf(0)->RowCount(), 2);
    EXPECT_EQ(tables.ParametersOf(0)->Comments(), tables.Template(SoilType::Sand).Comments());
    for (int soil = 1; soil <= SoilType::Count; ++soil)
        EXPECT_EQ(tables.Template(soil).RowCount(), 2);
}

TEST(SoilTablesTest, ChangingTheSoilTypeGivesAFreshParameterTable)
{
    TSoilTables tables;
    tables.Reset();
    TGridTable& d = tables.D();
    d.SetRowCount(3);
    d.Cell(LayerColumn::Bottom, 0)->SetFloat(10);
    d.Cell(LayerColumn::Bottom, 1)->SetFloat(25);
    d.Cell(LayerColumn::Bottom, 2)->SetFloat(40);
    tables.ParametersOf(1)->Cell(0, 0)->SetFloat(115);  // sand unit weight

    d.Cell(LayerColumn::SoilType, 1)->SetInteger(SoilType::Clay);
    TGridTable* clay = tables.ParametersOf(1);
    ASSERT_NE(clay, nullptr);
    EXPECT_EQ(clay->Caption(), "Clay Layer Data");
    EXPECT_EQ(clay->Number(), 2);
    EXPECT_EQ(clay->RowCount(), 2);
    for (int c = 0; c < clay->ColumnCount(); ++c)
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(clay->Cell(c, row)->AsString(), "0") << c;

    // Tops follow the bottoms of the layers above.
    EXPECT_EQ(tables.TopOf(0), 0.0L);
    // TopOf(1) is BottomOf(0), which is 10; TopOf(2) is BottomOf(1), which is 25.
    EXPECT_EQ(tables.TopOf(1), 10.0L);
    EXPECT_EQ(tables.TopOf(2), 25.0L);
}

// Hiding RFSide and RFTip drops D's visible columns from 7 to 5. Showing them again brings back
// the values they had.
TEST(SoilTablesTest, LrfdColumnsAreShownOnlyUnderLrfdAndKeepTheirValues)
{
    TSoilTables tables;
    tables.Reset();
    TGridTable& d = tables.D();
    d.Cell(LayerColumn::RFSide, 0)->SetFloat(0.55L);
    d.Cell(LayerColumn::RFTip, 0)->SetFloat(0.5L);

    tables.ShowLrfdColumns(false);
    EXPECT_FALSE(d.Column(LayerColumn::RFSide)->Visible());
    EXPECT_FALSE(d.Column(LayerColumn::RFTip)->Visible());
    EXPECT_EQ(d.VisibleColumnCount(), 5);
    tables.ShowLrfdColumns(true);
    EXPECT_TRUE(d.Column(LayerColumn::RFSide)->Visible());
    EXPECT_TRUE(d.Column(LayerColumn::RFTip)->Visible());
    EXPECT_EQ(d.Cell(LayerColumn::RFSide, 0)->AsFloat(), 0.55L);
    EXPECT_EQ(d.Cell(LayerColumn::RFTip, 0)->AsFloat(), 0.5L);

    // Lines within the comments are separated by "\r".
    const std::string asd = "Max. Side Friction and Max. End Bearing:\r\xC2\xB7 If entries are left as zero, the "
                            "program assumes no limits in side friction and end bearing computed by the program.";
    EXPECT_EQ(d.Comments(), asd);  // set when the tables are made
    // True appends the LRFD paragraph to the base text, and false restores the base text alone.
    tables.SetLayerComments(true);
    EXPECT_EQ(d.Comments(), asd + "\rLRFD Resistance Factors\r\xC2\xB7 Options for entering LRFD resistance "
                                  "factors for side friction and for for tip resistance in each layer.");
    tables.SetLayerComments(false);
    EXPECT_EQ(d.Comments(), asd);
}

// The table the main window measures D's widest window on: D's columns
// and texts as LRFD shows them, in D's units, while D stays as it is.
TEST(SoilTablesTest, LayerTableInLrfdIsDUnderLrfdAndLeavesDAlone)
{
    // D is set to units 2 with the LRFD columns hidden, so every way the copy differs from D can
    // be seen.
    TSoilTables tables;
    tables.Reset();
    tables.SetUnits(2);
    tables.ShowLrfdColumns(false);
    TGridTable& d = tables.D();
    // Clears D's changed flag, so the closing IsChanged check fails if building the LRFD table
    // marks anything as changed.
    d.ResetChanged();
    const std::string comments = d.Comments();

    // Gives a separate table with kMaxLayers rows, all seven columns visible, and the LRFD
    // comments, in D's units.
    const auto lrfd = tables.LayerTableInLrfd(axilo::kMaxLayers);
    ASSERT_NE(lrfd, nullptr);
    EXPECT_EQ(lrfd->Caption(), d.Caption());
    EXPECT_EQ(lrfd->ColumnCount(), d.ColumnCount());
    EXPECT_EQ(lrfd->VisibleColumnCount(), 7);
    EXPECT_TRUE(lrfd->Column(LayerColumn::RFSide)->Visible());
    EXPECT_TRUE(lrfd->Column(LayerColumn::RFTip)->Visible());
    EXPECT_EQ(lrfd->Comments(), TSoilTables::LayerComments(true));
    EXPECT_EQ(lrfd->RowCount(), axilo::kMaxLayers);
    EXPECT_EQ(lrfd->Units(), 2);

    // D keeps its 5 visible columns, its comments and its single row.
    EXPECT_EQ(d.VisibleColumnCount(), 5);
    EXPECT_EQ(d.Comments(), comments);
    EXPECT_EQ(d.RowCount(), 1);
    EXPECT_FALSE(tables.IsChanged());
}

// Growing D by SetRowCount does not count as a change.
TEST(SoilTablesTest, ChangedStateCoversEveryLayerTable)
{
    TSoilTables tables;
    tables.Reset();
    tables.D().SetRowCount(2);
    EXPECT_FALSE(tables.IsChanged());
    // A change in any layer's parameter table makes the whole set changed, and ResetChanged clears
    // all of them.
    tables.ParametersOf(1)->SetChanged(true);
    EXPECT_TRUE(tables.IsChanged());
    tables.ResetChanged();
    EXPECT_FALSE(tables.IsChanged());
    // The templates are covered too.
    tables.Template(SoilType::Gravel).SetChanged(true);
    EXPECT_TRUE(tables.IsChanged());
}

// Values whose columns carry a unit category are converted; the angle in a float column with no
// category and the resistance factor keep their numbers.
TEST(SoilTablesTest, UnitSwitchConvertsLayerAndParameterValues)
{
    TSoilTables tables;
    tables.Reset();
    TGridTable& d = tables.D();
    d.Cell(LayerColumn::Bottom, 0)->SetFloat(10);
    d.Cell(LayerColumn::RFSide, 0)->SetFloat(0.6L);
    tables.ParametersOf(0)->Cell(0, 0)->SetFloat(120);  // lb/ft3
    tables.ParametersOf(0)->Cell(1, 0)->SetFloat(32);   // degrees

    // Worked numbers: 10 ft / 3.2808399 ft per m = 3.048 m, and 120 / 6.3659 ≈ 18.85.
    tables.SetUnits(axilo::kSI);
    // 10 ft / 3.2808399 ft per m; 120 lb/ft3 / 6.3659 (lb/ft3 per kN/m3).
    EXPECT_NEAR(static_cast<double>(tables.BottomOf(0)), 3.048, 1e-9);
    EXPECT_NEAR(static_cast<double>(tables.ParametersOf(0)->Cell(0, 0)->AsFloat()), 18.85, 0.01);
    EXPECT_EQ(tables.ParametersOf(0)->Cell(1, 0)->AsFloat(), 32.0L);
    EXPECT_EQ(d.Cell(LayerColumn::RFSide, 0)->AsFloat(), 0.6L);
    // A layer added in SI starts in SI.
    d.SetRowCount(2);
    EXPECT_EQ(tables.ParametersOf(1)->Units(), axilo::kSI);

    // Switching back gives the entered 10 and 120 within 1e-12.
    tables.SetUnits(axilo::kEnglish);
    EXPECT_NEAR(static_cast<double>(tables.BottomOf(0)), 10.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(tables.ParametersOf(0)->Cell(0, 0)->AsFloat()), 120.0, 1e-12);
}

// The template Identifiers are process-wide; a second set of tables takes
// them over. The first set's layers must still get their tables, also after
// the second set is gone.
TEST(SoilTablesTest, LayersGetTablesWhileAnotherSetHoldsTheIdentifiers)
{
    // The second set takes over the template identifiers; inside its scope, its clay template
    // still has Identifier 2.
    TSoilTables first;
    first.Reset();
    {
        TSoilTables second;
        second.Reset();
        EXPECT_EQ(second.Template(SoilType::Clay).Identifier(), 2);
    }
    // After the second set is destroyed, a layer added to the first set still gets a full
    // weak-rock table. Reset still gives the first layer a sand table.
    first.D().SetRowCount(2);
    first.D().Cell(LayerColumn::SoilType, 1)->SetInteger(SoilType::WeakRock);
    ASSERT_NE(first.ParametersOf(1), nullptr);
    EXPECT_EQ(first.ParametersOf(1)->Caption(), "Weak Rock Layer Data");
    EXPECT_EQ(first.ParametersOf(1)->ColumnCount(), 7);
    first.Reset();
    ASSERT_NE(first.ParametersOf(0), nullptr);
    EXPECT_EQ(first.ParametersOf(0)->Caption(), "Sand Layer Data");
}

}  // namespace

// Rules of the data-entry windows without any window.
#include "DataEntry.h"

#include "SoilTables.h"

#include "DataEdit.h"
#include "Evaluator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace axilo {
namespace {

using DataEntry::EField;
using DataEntry::EWindow;

// Searches the window's field list by Field id; throwing makes a test that names a field not in
// that window fail at once instead of returning a reference to nothing.
const DataEntry::TFieldSpec& FieldOf(EWindow Window, EField Field)
{
    for (const auto& f : DataEntry::Fields(Window))
        if (f.Field == Field)
            return f;
    throw std::runtime_error("field not in window");
}

// The label a field shows, as the numeric edit builds it.
std::string Label(EWindow Window, EField Field, int Units)
{
    const auto& f = FieldOf(Window, Field);
    // Units 1 gives the English words, 2 the SI ones, from the field's own caption and unit
    // string.
    return DataEdit::LabelText(f.Caption, f.UnitsString, Units);
}

TEST(DataEntryFields, LabelsCarryTheUnitWordsOfEachSystem)
{
    struct Case {
        EWindow window;
        EField field;
        const char* english;
        const char* si;
    };
    // Fields without a unit, such as the ratio, read the same in both systems, and the '&' in a
    // caption comes through LabelText unchanged.
    const Case cases[] = {
        {EWindow::ShaftProperties, EField::MinDiameter, "Minimum Shaft Diameter, B, to be Considered (ft)",
         "Minimum Shaft Diameter, B, to be Considered (m)"},
        {EWindow::ShaftProperties, EField::BellRatio, "&Ratio of Base Diameter to Shaft Diameter,  Bb/B",
         "&Ratio of Base Diameter to Shaft Diameter,  Bb/B"},
        {EWindow::ShaftProperties, EField::BellAngle, "&Angle of Bell with Respect to Vertical,  Ang  (deg)",
         "&Angle of Bell with Respect to Vertical,  Ang  (deg)"},
        {EWindow::ShaftProperties, EField::ElasticModulus, "&Modulus of Elasticity of Drilled Shaft  (lbs/in²)",
         "&Modulus of Elasticity of Drilled Shaft  (kN/m²)"},
        {EWindow::DesignLoad, EField::DesignLoad, "Enter the &design load (tons)", "Enter the &design load (kN)"},
        {EWindow::ControlOptions, EField::OutputIncrement, "Output Increment (ft)", "Output Increment (m)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Label(c.window, c.field, 1), c.english);
        EXPECT_EQ(Label(c.window, c.field, 2), c.si);
    }
}

TEST(DataEntryFields, EachWindowEditsItsOwnProjectValues)
{
    // The field list decides what a window loads and stores: a field in the
    // wrong window would store into a value the user never saw.
    struct Case {
        EWindow window;
        std::vector<EField> fields;
    };
    // Order matters: the got list is compared element by element. Title has no numeric field, and
    // UpliftReductionFactor is listed in two windows.
    const Case cases[] = {
        {EWindow::ShaftProperties,
         {EField::MinDiameter, EField::MaxDiameter, EField::BellRatio, EField::BellAngle, EField::TopExclusion,
          EField::BottomExclusion, EField::ElasticModulus}},
        {EWindow::WaterTable, {EField::WaterTableDepth}},
        {EWindow::ShaftLength, {EField::ShaftLength, EField::UpliftReductionFactor}},
        {EWindow::DesignLoad, {EField::DesignLoad, EField::UpliftReductionFactor}},
        {EWindow::SafetyFactor, {EField::FSSide, EField::FSBase}},
        {EWindow::ControlOptions, {EField::OutputIncrement}},
        {EWindow::Title, {}},
    };
    for (const auto& c : cases) {
        std::vector<EField> got;
        for (const auto& f : DataEntry::Fields(c.window))
            got.push_back(f.Field);
        EXPECT_EQ(got, c.fields) << DataEntry::WindowCaption(c.window);
    }
}

TEST(DataEntryFields, EveryFieldReachesItsOwnProjectValue)
{
    // Writing field k through Value must change that member and no other.
    const EField all[] = {EField::MinDiameter,   EField::MaxDiameter,  EField::BellRatio,
                          EField::BellAngle,     EField::TopExclusion, EField::BottomExclusion,
                          EField::ElasticModulus, EField::WaterTableDepth, EField::ShaftLength,
                          EField::DesignLoad,    EField::UpliftReductionFactor, EField::FSSide,
                          EField::FSBase,        EField::OutputIncrement};
    for (EField f : all) {
        TProjectValues v;
        // A copy of the defaults; counting how many of the fourteen fields differ afterwards must
        // give exactly one, the field just written.
        const TProjectValues before = v;
        // The non-const Value gives a reference into v that can be assigned; std::as_const selects
        // the const overload to read it back.
        DataEntry::Value(v, f) = 123.5L;
        EXPECT_EQ(DataEntry::Value(std::as_const(v), f), 123.5L);
        int changed = 0;
        for (EField g : all)
            changed += DataEntry::Value(v, g) != DataEntry::Value(before, g);
        EXPECT_EQ(changed, 1);
    }
}

TEST(DataEntryFields, LimitsAreTheUpperOnesOfTheProjectFields)
{
    struct Case {
        EWindow window;
        EField field;
        long double max;
    };
    // kNone marks a field with no upper limit.
    const Case cases[] = {
        {EWindow::ShaftProperties, EField::MinDiameter, 30},
        {EWindow::ShaftProperties, EField::MaxDiameter, 30},
        {EWindow::ShaftProperties, EField::BellRatio, 10},
        {EWindow::ShaftProperties, EField::BellAngle, 90},
        {EWindow::ShaftProperties, EField::TopExclusion, DataEntry::kNone},
        {EWindow::ShaftProperties, EField::BottomExclusion, 100},
        {EWindow::ShaftProperties, EField::ElasticModulus, 3E8L},
        {EWindow::ShaftLength, EField::UpliftReductionFactor, 1},
        {EWindow::DesignLoad, EField::UpliftReductionFactor, 1},
        {EWindow::SafetyFactor, EField::FSSide, DataEntry::kNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldOf(c.window, c.field).MaxVal, c.max) << FieldOf(c.window, c.field).Caption;
}

TEST(DataEntryFields, OnlyWindowsOfProjectUnitsRefreshOnUnitSwitch)
{
    EXPECT_TRUE(DataEntry::RefreshesOnUnitSwitch(EWindow::ShaftProperties));
    EXPECT_TRUE(DataEntry::RefreshesOnUnitSwitch(EWindow::WaterTable));
    EXPECT_TRUE(DataEntry::RefreshesOnUnitSwitch(EWindow::ShaftLength));
    EXPECT_TRUE(DataEntry::RefreshesOnUnitSwitch(EWindow::DesignLoad));
    EXPECT_TRUE(DataEntry::RefreshesOnUnitSwitch(EWindow::SafetyFactor));
    EXPECT_FALSE(DataEntry::RefreshesOnUnitSwitch(EWindow::ControlOptions));
    EXPECT_FALSE(DataEntry::RefreshesOnUnitSwitch(EWindow::Title));
}

TEST(DataEntryLoading, StoringTheLoadingGroup)
{
    struct Case {
        const char* what;
        EWindow window;
        long double length, load;  // before; the main field is already stored
        int control;
        bool uplift;
        long double factor;
        long double wantLength, wantLoad;
        int wantControl, wantType;
        long double wantFactor;
    };
    // The setup puts LoadingType 2 and factor 0.5 in first, so a case that stored nothing would
    // show. First case traced: the length window with length 30 clears the load to 0 and sets
    // control 2; no uplift gives type 1 and factor 1. A zero main field leaves the other value and
    // the control as they were.
    const Case cases[] = {
        {"positive length zeroes the load", EWindow::ShaftLength, 30, 100, 1, false, 0.8L, 30, 0, 2, 1, 1},
        {"zero length leaves the load", EWindow::ShaftLength, 0, 100, 1, false, 1, 0, 100, 1, 1, 1},
        {"positive load zeroes the length", EWindow::DesignLoad, 30, 100, 2, false, 1, 0, 100, 1, 1, 1},
        {"zero load leaves the length", EWindow::DesignLoad, 30, 0, 2, false, 1, 30, 0, 2, 1, 1},
        {"uplift keeps the factor shown", EWindow::DesignLoad, 0, 50, 1, true, 0.8L, 0, 50, 1, 2, 0.8L},
        {"uplift in the length window", EWindow::ShaftLength, 25, 0, 2, true, 0.6L, 25, 0, 2, 2, 0.6L},
        {"compression stores 1 whatever is shown", EWindow::ShaftLength, 25, 0, 2, false, 0.6L, 25, 0, 2, 1, 1},
    };
    for (const auto& c : cases) {
        TProjectValues v;
        v.ShaftLength = c.length;
        v.DesignLoad = c.load;
        v.DesignControl = c.control;
        v.LoadingType = 2;
        v.UpliftReductionFactor = 0.5L;
        DataEntry::StoreLoading(v, c.window, c.uplift, c.factor);
        EXPECT_EQ(v.ShaftLength, c.wantLength) << c.what;
        EXPECT_EQ(v.DesignLoad, c.wantLoad) << c.what;
        EXPECT_EQ(v.DesignControl, c.wantControl) << c.what;
        EXPECT_EQ(v.LoadingType, c.wantType) << c.what;
        EXPECT_EQ(v.UpliftReductionFactor, c.wantFactor) << c.what;
    }
}

TEST(DataEntryLoading, ReductionFactorFollowsTheLoadingTypeOnlyInTheLengthWindow)
{
    // In the length window the factor is enabled only for uplift; in the load window it always is.
    EXPECT_FALSE(DataEntry::ReductionFactorEnabled(EWindow::ShaftLength, false));
    EXPECT_TRUE(DataEntry::ReductionFactorEnabled(EWindow::ShaftLength, true));
    EXPECT_TRUE(DataEntry::ReductionFactorEnabled(EWindow::DesignLoad, false));
    EXPECT_TRUE(DataEntry::ReductionFactorEnabled(EWindow::DesignLoad, true));
}

TEST(DataEntryOptions, SandTipButtons)
{
    // Option 1 is button 0, option 0 is button 1, and any other value selects no button (-1).
    EXPECT_EQ(DataEntry::SandTipButton(1), 0);
    EXPECT_EQ(DataEntry::SandTipButton(0), 1);
    EXPECT_EQ(DataEntry::SandTipButton(2), -1);
    EXPECT_EQ(DataEntry::SandTipButton(-1), -1);
    // The selected button decides whatever the project held.
    EXPECT_EQ(DataEntry::SandTipOption(0, 0), 1);
    EXPECT_EQ(DataEntry::SandTipOption(1, 1), 0);
    EXPECT_EQ(DataEntry::SandTipOption(0, 7), 1);
    // Storing what was shown gives back every option, an unknown one too.
    for (const int option : {1, 0, 2, 7, -1})
        EXPECT_EQ(DataEntry::SandTipOption(DataEntry::SandTipButton(option), option), option) << option;
}

TEST(DataEntryStore, UntouchedFieldKeepsTheProjectValueToTheLastBit)
{
    // 100 tons switched to SI: the 18 digits a field shows do not hold
    // every bit of an extended value, so storing the shown text back would
    // change the project (and ask to save) although the user changed nothing.
    const long double kN = 100 * (1 / 0.1124044745L);
    const QString shown = QString::fromStdString(DataEdit::FormatValue(false, kN));
    const long double reread = Evaluator::Evaluate(shown.toStdString());
    // The premise of the test: if the shown text ever read back exactly, the next check would
    // prove nothing.
    ASSERT_NE(reread, kN);
    // While the field still holds the text it was loaded with, the project's own value is kept bit
    // for bit. Once the text changes, the value evaluated from it is stored.
    EXPECT_EQ(DataEntry::StoredValue(shown, shown, kN, reread), kN);
    EXPECT_EQ(DataEntry::StoredValue(shown, "1.2", kN, 1.2L), 1.2L);
}

TEST(DataEntryProject, EveryEditedValueReachesTheProjectAndMarksItModified)
{
    TSoilTables tables;
    // The project data is built over the soil tables, as the program does.
    TProgramData project(tables);
    ASSERT_FALSE(project.IsModified());
    // Distinct values, so that a value stored into the wrong field shows.
    TProjectValues v;
    // Units and DesignMethod come from the project, so the comparison below turns only on the
    // values set here.
    v.Units = project.Units();
    v.DesignMethod = project.DesignMethod();
    v.Title = "Pier 7";
    v.OutputIncrement = 2;
    v.DesignControl = DesignControl::DesignLoad;
    v.LoadingType = LoadingType::Uplift;
    v.UpliftReductionFactor = 0.8L;
    v.MinDiameter = 3;
    v.MaxDiameter = 8;
    v.BellRatio = 2.5L;
    v.BellAngle = 45;
    v.TopExclusion = 5;
    v.BottomExclusion = 4;
    v.ElasticModulus = 4E6L;
    v.WaterTableDepth = 12;
    v.ShaftLength = 0;
    v.FSSide = 2.25L;
    v.FSBase = 3.5L;
    v.DesignLoad = 150;
    // Option 0 is one SandTipButton maps to a button, so it survives the store.
    v.SandTipOption = 0;
    StoreProjectValues(project, v);
    // The round trip through StoreProjectValues and ProjectValues must give back every member, and
    // storing changed values must mark the project modified.
    EXPECT_EQ(ProjectValues(project), v);
    EXPECT_TRUE(project.IsModified());
}

}  // namespace
}  // namespace axilo

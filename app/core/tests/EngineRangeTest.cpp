// What a numeric field or a table cell accepts, the project file keeps: the
// entry checks and the project file reader hold the same range, and a unit
// switch never takes a value out of it.
#include "DataEntry.h"
#include "EngineRange.h"
#include "ProgramData.h"
#include "ProjectSamples.h"

#include "ColumnTypes.h"
#include "DataEdit.h"
#include "DecimalSeparator.h"
#include "Exceptions.h"
#include "NumberFormat.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace axilo {
namespace {

using DataEntry::EWindow;
using test::ReadText;

constexpr EWindow kWindows[] = {EWindow::ShaftProperties, EWindow::WaterTable,   EWindow::ShaftLength,
                                EWindow::DesignLoad,      EWindow::SafetyFactor, EWindow::ControlOptions};

// A field as its window sets it up.
TDataEditModel FieldModel(const DataEntry::TFieldSpec& Spec)
{
    TDataEditModel m;
    m.SetMaxVal(Spec.MaxVal);
    m.SetMinVal(DataEntry::kMinVal);
    return m;
}

struct EngineRange : ::testing::Test {
    TSoilTables tables;
    TProgramData data{tables};
    QTemporaryDir dir;

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Saves the project, reads it into a second project and saves that:
    // the reader must take the file without a message and give it back
    // unchanged. Returns the first file's text.
    std::string SavedAndReadBack()
    {
        data.SetFileName(Path("first.axd"));
        EXPECT_EQ(data.SaveToFile(), "");
        TSoilTables otherTables;
        TProgramData other(otherTables);
        EXPECT_EQ(other.CreateFromFile(Path("first.axd"), true), "");
        other.SetFileName(Path("again.axd"));
        EXPECT_EQ(other.SaveToFile(), "");
        const std::string first = ReadText(Path("first.axd"));
        EXPECT_EQ(ReadText(Path("again.axd")), first);
        return first;
    }
};

// The limit is the largest float (3.40282347E38) cut to the 8 significant
// digits the file carries; rounding it would give 3.4028235E38, beyond it.
TEST_F(EngineRange, TheLimitIsTheLargestFloatToEightDigits)
{
    const DecimalSeparatorScope separator('.');  // the texts are written with a point
    EXPECT_EQ(FloatToText(kMaxEngineValue), "3.4028234E38");
    EXPECT_LE(kMaxEngineValue, static_cast<long double>(std::numeric_limits<float>::max()));
    // The next value of 8 digits lies beyond the largest float.
    EXPECT_GT(3.4028235e38L, static_cast<long double>(std::numeric_limits<float>::max()));
}

// Every field of every window: its largest and its smallest accepted value
// (the field's own limit or the engine's) is saved and read back.
TEST_F(EngineRange, TheExtremeValueOfEveryFieldIsSavedAndReadBack)
{
    for (EWindow window : kWindows)
        for (const auto& spec : DataEntry::Fields(window))
            for (const long double limit : {spec.MaxVal, DataEntry::kMinVal}) {
                SCOPED_TRACE(std::string(spec.Caption) + " at " + DataEdit::FormatValue(false, limit));
                TDataEditModel field = FieldModel(spec);
                field.SetText(DataEdit::FormatValue(false, limit));
                const TValidationOutcome accepted = field.Validate();
                ASSERT_TRUE(accepted.Valid) << accepted.Message;

                TProjectValues values = data.Values();
                DataEntry::Value(values, spec.Field) = accepted.Value;
                data.StoreValues(values);
                SavedAndReadBack();
                data.Create();
            }
}

// Every float and integer cell of every soil type: the largest and the
// smallest value a cell takes are saved and read back.
TEST_F(EngineRange, TheExtremeValueOfEveryCellIsSavedAndReadBack)
{
    for (const bool largest : {true, false}) {
        SCOPED_TRACE(largest ? "largest" : "smallest");
        data.Create();
        test::FillEveryType(data);
        std::vector<TGridTable*> grids = {&tables.D()};
        for (int layer = 0; layer < tables.LayerCount(); ++layer)
            grids.push_back(tables.ParametersOf(layer));
        int cells = 0;
        for (TGridTable* t : grids)
            for (int c = 0; c < t->ColumnCount(); ++c) {
                TColumn* column = t->Column(c);
                std::string text;
                if (dynamic_cast<TFloatColumn*>(column))
                    text = FormatGeneral(largest ? kMaxEngineValue : -kMaxEngineValue, 8, 1);
                else if (auto* integers = dynamic_cast<TIntColumn*>(column))
                    text = std::to_string(largest ? integers->MaxValue() : integers->MinValue());
                else
                    continue;  // soil types and list items name an item
                for (int row = 0; row < t->RowCount(); ++row) {
                    SCOPED_TRACE(t->Caption() + " column " + std::to_string(c) + " " + text);
                    EXPECT_NO_THROW(column->SetText(row, text));
                    ++cells;
                }
            }
        EXPECT_GT(cells, 100);
        const std::string saved = SavedAndReadBack();
        EXPECT_NE(saved.find(largest ? " 3.4028234E38 " : " -3.4028234E38 "), std::string::npos);
    }
}

// Just beyond the range: a field refuses with its limit message and shows
// the limit; a cell refuses with its message and keeps its value.
TEST_F(EngineRange, ValuesBeyondTheEngineAreRefusedOnEntry)
{
    const DecimalSeparatorScope separator('.');  // the texts are written with a point
    struct Case {
        const char* text;
        const char* fieldMessage;
    };
    const Case cases[] = {
        {"1e39", "Entry must be less than or equal to 3.4028234E38"},
        {"3.4028235e38", "Entry must be less than or equal to 3.4028234E38"},
        {"-3.4028235e38", "Entry must be greater than or equal to -3.4028234E38"},
        {"-1e300*1e300", "Entry must be greater than or equal to -3.4028234E38"},
    };
    const auto& water = DataEntry::Fields(EWindow::WaterTable)[0];
    TFloatColumn& bottom = dynamic_cast<TFloatColumn&>(*tables.D().Column(LayerColumn::Bottom));
    bottom.SetFloat(0, 12.5L);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TDataEditModel field = FieldModel(water);
        field.SetText(c.text);
        const TValidationOutcome refused = field.Validate();
        EXPECT_FALSE(refused.Valid);
        EXPECT_EQ(refused.Message, c.fieldMessage);

        try {
            bottom.SetText(0, c.text);
            ADD_FAILURE() << "accepted";
        } catch (const EAssignError& e) {
            EXPECT_EQ(e.Message(), "Entry must be between -3.4028234E38 and 3.4028234E38.");
        }
        EXPECT_EQ(bottom.GetFloat(0), 12.5L);
    }
}

// A switch that would take a value beyond the range is not made: 2E38 ft
// is 6.1E37 m (x 1/3.2808), but 2E38 m would be 6.6E38 ft; 2E38 kN/m2 is
// 2.9E37 psi (x 0.145), but 2E38 psi would be 1.4E39 kN/m2.
TEST_F(EngineRange, AUnitSwitchBeyondTheRangeIsNotMade)
{
    struct Case {
        const char* what;
        int units;
        void (*set)(TProgramData&, long double);
        bool fits;
    };
    const Case cases[] = {
        {"water table in ft", kEnglish, [](TProgramData& d, long double v) { d.SetWaterTableDepth(v); }, true},
        {"water table in m", kSI, [](TProgramData& d, long double v) { d.SetWaterTableDepth(v); }, false},
        {"modulus in kN/m2", kSI, [](TProgramData& d, long double v) { d.SetElasticModulus(v); }, true},
        {"modulus in psi", kEnglish, [](TProgramData& d, long double v) { d.SetElasticModulus(v); }, false},
        {"design load in kN", kSI, [](TProgramData& d, long double v) { d.SetDesignLoad(v); }, true},
        {"design load in tons", kEnglish, [](TProgramData& d, long double v) { d.SetDesignLoad(v); }, false},
        {"layer bottom in ft", kEnglish,
         [](TProgramData& d, long double v) { d.Tables().D().Cell(LayerColumn::Bottom, 0)->SetFloat(v); }, true},
        {"layer bottom in m", kSI,
         [](TProgramData& d, long double v) { d.Tables().D().Cell(LayerColumn::Bottom, 0)->SetFloat(v); }, false},
        {"unit weight in lb/ft3", kEnglish,
         [](TProgramData& d, long double v) { d.Tables().ParametersOf(0)->Cell(0, 1)->SetFloat(v); }, true},
        {"unit weight in kN/m3", kSI,
         [](TProgramData& d, long double v) { d.Tables().ParametersOf(0)->Cell(0, 1)->SetFloat(v); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data.Create();
        data.SetUnits(c.units);
        c.set(data, 2e38L);
        const int other = c.units == kSI ? kEnglish : kSI;
        EXPECT_TRUE(data.CanSetUnits(c.units));
        EXPECT_EQ(data.CanSetUnits(other), c.fits);
        if (c.fits) {
            data.SetUnits(other);
            SavedAndReadBack();
        }
    }
}

// Every scalar the unit switch converts, taken from the conversion itself,
// at the edge of the range in both signs: a value whose converted value is
// just within (1e-15 below the limit over the factor) is switched, and one
// just beyond is not, where the switch enlarges the value (ft to m makes it
// smaller: the limit itself converts). A scalar converted but left out of
// the check fails here. The switch converts nothing else: in a project
// whose other reals are nonzero, only the listed scalars change.
TEST_F(EngineRange, EveryConvertedScalarIsCheckedAtTheEdgeOfTheRange)
{
    // The literal, so that a changed constant cannot move the test with it.
    constexpr long double kLimit = 3.4028234e38L;
    constexpr long double kNear = 1e-15L;
    TProjectValues base;
    base.BellRatio = 2;
    base.BellAngle = 45;
    base.OutputIncrement = 2;
    base.UpliftReductionFactor = 0.7L;
    ASSERT_FALSE(ScalarConversions().empty());
    int refused = 0;
    for (std::size_t i = 0; i < ScalarConversions().size(); ++i) {
        const TScalarConversion& c = ScalarConversions()[i];
        for (const int from : {kEnglish, kSI}) {
            const int to = from == kSI ? kEnglish : kSI;
            const long double factor = to == kSI ? 1.0L / c.EnglishPerSI : c.EnglishPerSI;
            struct Probe {
                long double value;
                bool fits;
            };
            std::vector<Probe> probes;
            if (factor > 1) {
                const long double edge = kLimit / factor;
                probes = {{edge * (1 - kNear), true}, {-edge * (1 - kNear), true},
                          {edge * (1 + kNear), false}, {-edge * (1 + kNear), false}};
            } else {
                probes = {{kLimit, true}, {-kLimit, true}};
            }
            for (const Probe& p : probes) {
                SCOPED_TRACE("conversion " + std::to_string(i) + " from units " + std::to_string(from) + " at " +
                             FloatToText(p.value));
                data.Create();
                data.SetUnits(from);
                TProjectValues values = base;
                values.*c.Field = p.value;
                data.StoreValues(values);
                const TProjectValues before = data.Values();

                EXPECT_EQ(data.CanSetUnits(to), p.fits);
                if (!p.fits) {
                    ++refused;
                    continue;
                }
                data.SetUnits(to);
                const TProjectValues after = data.Values();
                EXPECT_LE(std::fabs(after.*c.Field), kLimit);
                EXPECT_NEAR(static_cast<double>(after.*c.Field / p.value), static_cast<double>(factor),
                            1e-15 * static_cast<double>(factor));
                TProjectValues expected = before;
                expected.Units = to;
                for (const TScalarConversion& other : ScalarConversions())
                    expected.*other.Field = after.*other.Field;
                EXPECT_TRUE(after == expected) << "the switch changed a value that is not in the conversions";
                SavedAndReadBack();
            }
        }
    }
    // Each scalar enlarged one way or the other: two refusals each.
    EXPECT_EQ(refused, 2 * static_cast<int>(ScalarConversions().size()));
}

}  // namespace
}  // namespace axilo

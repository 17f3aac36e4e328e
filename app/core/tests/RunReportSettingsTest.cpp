// The settings of a run read from its report, on reports that the engine
// writes for the test, and their comparison with the project's.
#include "RunReportSettings.h"

#include "DecimalSeparator.h"
#include "NumberFormat.h"
#include "ProgramData.h"
#include "ProjectSamples.h"
#include "RunControl.h"
#include "SoilTables.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace axilo::test {
namespace {

// The C library's locale for the life of the object.
class CLocaleScope {
public:
    explicit CLocaleScope(const char* name) : saved_(std::setlocale(LC_ALL, nullptr)), ok_(std::setlocale(LC_ALL, name))
    {
    }
    ~CLocaleScope() { std::setlocale(LC_ALL, saved_.c_str()); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;
    bool Ok() const { return ok_; }

private:
    std::string saved_;
    bool ok_;
};

class RunReportSettingsTest : public ::testing::Test {
protected:
    // Saves Data as Name.axd in the test's folder and runs the engine on it
    // as the program does; the report's path.
    QString Run(TProgramData& Data, const QString& Name)
    {
        Data.SetFileName(dir.filePath(Name + ".axd"));
        EXPECT_EQ(Data.SaveToFile(), "");
        const RunFiles files = RunFiles::ForProject(Data.FileName());
        EXPECT_TRUE(TEngineRun(AXILO_ENGINE_LIBRARY).Run(files).EngineCalled());
        return files.Report;
    }

    // The report of one of the engine's own fixture projects.
    QString RunFixture(const char* Fixture)
    {
        const QString project = dir.filePath(Fixture);
        QFile::remove(project);
        EXPECT_TRUE(QFile::copy(QString(AXILO_ENGINE_FIXTURES "/") + Fixture, project));
        const RunFiles files = RunFiles::ForProject(project);
        EXPECT_TRUE(TEngineRun(AXILO_ENGINE_LIBRARY).Run(files).EngineCalled());
        return files.Report;
    }

    static RunSettings Read(const QString& Report)
    {
        const RunSettingsRead read = ReadRunSettings(ReadText(Report));
        EXPECT_TRUE(read.Settings) << read.Error;
        return read.Settings.value_or(RunSettings{});
    }

    QTemporaryDir dir;
};

// Every soil type (ten layers, "LAYER NO10"), in each unit system, design
// method, loading and design control: what the report states is what the
// project held, so the results of a run are always shown after it. The
// title copies a header line of the other unit system, which must not count.
TEST_F(RunReportSettingsTest, ReportStatesTheSettingsOfTheProjectThatRan)
{
    for (int units : {kEnglish, kSI})
        for (int method : {DesignMethod::ASD, DesignMethod::LRFD})
            for (int loading : {LoadingType::Compression, LoadingType::Uplift})
                for (bool byLength : {true, false}) {
                    const QString name = QStringLiteral("u%1m%2l%3%4").arg(units).arg(method).arg(loading).arg(byLength);
                    SCOPED_TRACE(name.toStdString());
                    TSoilTables tables;
                    TProgramData data(tables);
                    FillEveryType(data);
                    data.SetTitle(units == kSI ? "WATER TABLE DEPTH =      10.0 FT." : "WATER TABLE DEPTH =       3.0 M");
                    data.SetDesignMethod(method);
                    data.SetLoadingType(loading);
                    if (!byLength) {
                        data.SetShaftLength(0);
                        data.SetDesignLoad(300);
                    }
                    data.SetUnits(units);
                    const RunSettings run = Read(Run(data, name));

                    EXPECT_EQ(run.Units, units);
                    EXPECT_EQ(run.DesignMethod, method);
                    EXPECT_EQ(run.LoadingType, loading);
                    EXPECT_TRUE(run.MinDiameter.Agrees(data.MinDiameter())) << run.MinDiameter.Text;
                    EXPECT_EQ(run.FSSide.has_value(), method == DesignMethod::ASD);
                    EXPECT_EQ(run.FSBase.has_value(), method == DesignMethod::ASD);
                    ASSERT_EQ(run.Layers.size(), 10u);
                    for (int i = 0; i < 10; ++i) {
                        EXPECT_EQ(run.Layers[i].SoilName, ReportSoilName(tables.SoilTypeOf(i))) << i;
                        EXPECT_TRUE(run.Layers[i].Bottom.Agrees(tables.BottomOf(i))) << i;
                    }
                    EXPECT_EQ(SettingsDifference(run, GraphSettingsOf(data), SoilLayersOf(tables)), "");
                }
}

// Two reports read value by value against their projects' input (engine
// fixtures echo_english.axd and echo_si.axd).
TEST_F(RunReportSettingsTest, ReadsTheValuesAsPrinted)
{
    const RunSettings en = Read(RunFixture("echo_english.axd"));
    EXPECT_EQ(en.Units, kEnglish);
    EXPECT_EQ(en.DesignMethod, DesignMethod::ASD);
    EXPECT_EQ(en.LoadingType, LoadingType::Compression);
    EXPECT_EQ(en.MinDiameter.Text, "3.000");
    EXPECT_EQ(en.MinDiameter.Value, 3.0L);
    EXPECT_NEAR(double(en.MinDiameter.Step), 0.001, 1e-15);
    ASSERT_TRUE(en.FSSide && en.FSBase);
    EXPECT_EQ(en.FSSide->Text, "2.50");
    EXPECT_EQ(en.FSBase->Text, "3.00");
    const std::vector<std::string> enNames = {"CLAY", "SAND", "CLAY SHALE", "STRONG ROCK", "DECOMPOSED ROCK"};
    const std::vector<long double> enBottoms = {5, 25, 40, 55, 70};
    ASSERT_EQ(en.Layers.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(en.Layers[i].SoilName, enNames[i]);
        EXPECT_EQ(en.Layers[i].Bottom.Value, enBottoms[i]);
    }
    // "0.500E+01": three digits of the mantissa, the last worth 0.01.
    EXPECT_NEAR(double(en.Layers[0].Bottom.Step), 0.01, 1e-15);
    EXPECT_NEAR(double(en.Layers[1].Bottom.Step), 0.1, 1e-15);

    const RunSettings si = Read(RunFixture("echo_si.axd"));
    EXPECT_EQ(si.Units, kSI);
    EXPECT_EQ(si.DesignMethod, DesignMethod::LRFD);
    EXPECT_EQ(si.LoadingType, LoadingType::Uplift);
    EXPECT_EQ(si.MinDiameter.Text, "0.914");  // 0.9144 m
    EXPECT_FALSE(si.FSSide || si.FSBase);
    const std::vector<std::string> siNames = {"SAND", "GRAVELLEY SAND", "GRAVEL", "STRONG ROCK", "WEAK ROCK"};
    ASSERT_EQ(si.Layers.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(si.Layers[i].SoilName, siNames[i]);
        EXPECT_EQ(si.Layers[i].Bottom.Text, std::to_string(4 * (i + 1)));  // 4 to 20 m
    }
}

// Each setting differing in turn, and values at the edge of what the report
// prints: the project value agrees within half the last printed digit.
TEST_F(RunReportSettingsTest, FirstSettingThatDiffersIsNamed)
{
    // echo_english.axd: ASD, compression, diameter 3 ft, FS 2.5 and 3,
    // clay to 5, sand to 25, shale to 40, strong rock to 55, decomposed rock
    // to 70 ft.
    const RunSettings en = Read(RunFixture("echo_english.axd"));
    const GraphSettings enProject{kEnglish, DesignMethod::ASD, LoadingType::Compression, 3, 2.5L, 3};
    const std::vector<SoilLayer> enLayers{{2, 5}, {1, 25}, {3, 40}, {4, 55}, {5, 70}};
    // echo_si.axd: LRFD, uplift, diameter 0.9144 m, sand to 4, gravelly sand
    // to 8, gravel to 12, strong rock to 16, weak rock to 20 m.
    const RunSettings si = Read(RunFixture("echo_si.axd"));
    const GraphSettings siProject{kSI, DesignMethod::LRFD, LoadingType::Uplift, 0.9144L, 2.5L, 3};
    const std::vector<SoilLayer> siLayers{{1, 4}, {8, 8}, {9, 12}, {7, 16}, {6, 20}};

    using Change = std::function<void(GraphSettings&, std::vector<SoilLayer>&)>;
    struct Case {
        const char* name;
        bool siRun;
        Change change;
        std::string difference;
    };
    const std::vector<Case> cases = {
        {"as run", false, [](auto&, auto&) {}, ""},
        {"SI as run", true, [](auto&, auto&) {}, ""},
        {"units", false, [](auto& s, auto&) { s.Units = kSI; }, "units English in the run, SI in the project"},
        {"units SI", true, [](auto& s, auto&) { s.Units = kEnglish; }, "units SI in the run, English in the project"},
        {"method", false, [](auto& s, auto&) { s.DesignMethod = DesignMethod::LRFD; },
         "design method ASD in the run, LRFD in the project"},
        {"method SI", true, [](auto& s, auto&) { s.DesignMethod = DesignMethod::ASD; },
         "design method LRFD in the run, ASD in the project"},
        {"loading", false, [](auto& s, auto&) { s.LoadingType = LoadingType::Uplift; },
         "loading compression in the run, uplift in the project"},
        {"loading SI", true, [](auto& s, auto&) { s.LoadingType = LoadingType::Compression; },
         "loading uplift in the run, compression in the project"},
        {"diameter", false, [](auto& s, auto&) { s.MinDiameter = 4; },
         "smallest diameter 3.000 ft in the run, 4.000 ft in the project"},
        // "3.000": the last digit is 0.001, so 3.0005 prints as the run's.
        {"diameter half a digit up", false, [](auto& s, auto&) { s.MinDiameter = 3.0005L; }, ""},
        {"diameter half a digit down", false, [](auto& s, auto&) { s.MinDiameter = 2.9995L; }, ""},
        // The project's value at the report's precision.
        {"diameter beyond half a digit", false, [](auto& s, auto&) { s.MinDiameter = 3.0006L; },
         "smallest diameter 3.000 ft in the run, 3.001 ft in the project"},
        // "0.914" m for 0.9144.
        {"SI diameter", true, [](auto& s, auto&) { s.MinDiameter = 0.9146L; },
         "smallest diameter 0.914 m in the run, 0.915 m in the project"},
        {"SI diameter below its digits", true, [](auto& s, auto&) { s.MinDiameter = 0.9136L; }, ""},
        {"side factor", false, [](auto& s, auto&) { s.FSSide = 2.51L; },
         "factor of safety on side friction 2.50 in the run, 2.51 in the project"},
        {"side factor half a digit", false, [](auto& s, auto&) { s.FSSide = 2.505L; }, ""},
        {"base factor", false, [](auto& s, auto&) { s.FSBase = 2; },
         "factor of safety on base capacity 3.00 in the run, 2.00 in the project"},
        // LRFD prints no factor of safety: nothing to compare.
        {"factors under LRFD", true, [](auto& s, auto&) { s.FSSide = 9; s.FSBase = 9; }, ""},
        {"one layer less", false, [](auto&, auto& l) { l.pop_back(); },
         "number of soil layers 5 in the run, 4 in the project"},
        {"one layer more", true, [](auto&, auto& l) { l.push_back({2, 30}); },
         "number of soil layers 5 in the run, 6 in the project"},
        {"soil type", false, [](auto&, auto& l) { l[1].Type = 2; }, "soil of layer 2 SAND in the run, CLAY in the project"},
        {"SI soil type", true, [](auto&, auto& l) { l[4].Type = 5; },
         "soil of layer 5 WEAK ROCK in the run, DECOMPOSED ROCK in the project"},
        {"unknown soil type", false, [](auto&, auto& l) { l[0].Type = 12; },
         "soil of layer 1 CLAY in the run, type 12 in the project"},
        // Both strong rocks print "STRONG ROCK": the report cannot tell them.
        {"strong rock of the other kind", false, [](auto&, auto& l) { l[3].Type = 7; }, ""},
        // "0.250E+02": the last digit is 0.1.
        {"bottom", false, [](auto&, auto& l) { l[1].Bottom = 26; }, "bottom of layer 2 25 ft in the run, 26 ft in the project"},
        {"bottom half a digit", false, [](auto&, auto& l) { l[1].Bottom = 25.05L; }, ""},
        {"bottom beyond half a digit", false, [](auto&, auto& l) { l[1].Bottom = 25.06L; },
         "bottom of layer 2 25 ft in the run, 25.1 ft in the project"},
        // "0.500E+01": the last digit is 0.01.
        {"shallow bottom", false, [](auto&, auto& l) { l[0].Bottom = 5.006L; },
         "bottom of layer 1 5 ft in the run, 5.01 ft in the project"},
        {"SI bottom", true, [](auto&, auto& l) { l[4].Bottom = 20.2L; },
         "bottom of layer 5 20 m in the run, 20.2 m in the project"},
        {"SI bottom half a digit", true, [](auto&, auto& l) { l[0].Bottom = 4.005L; }, ""},
        // The first difference is named: units before the diameter.
        {"units and diameter", false,
         [](auto& s, auto&) {
             s.Units = kSI;
             s.MinDiameter = 0.9144L;
         },
         "units English in the run, SI in the project"},
    };
    // Both numbers at the report's precision in the program's decimal
    // separator, as the fields show numbers, whatever the C library's locale
    // (the differences above are written with a point).
    for (const auto& [locale, separator] : {std::pair{"", '.'}, std::pair{"", ','}, std::pair{"de_DE.UTF-8", ','}}) {
        SCOPED_TRACE(std::string(locale) + " " + separator);
        std::optional<CLocaleScope> c;
        if (*locale) {
            c.emplace(locale);
            if (!c->Ok()) {
                if (std::getenv("AXILO_REQUIRE_COMMA_LOCALE"))
                    ADD_FAILURE() << locale << " is not installed (tools/install-deps.sh makes it)";
                continue;
            }
        }
        const DecimalSeparatorScope scope(separator);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            GraphSettings project = c.siRun ? siProject : enProject;
            std::vector<SoilLayer> layers = c.siRun ? siLayers : enLayers;
            c.change(project, layers);
            std::string shown = c.difference;
            std::replace(shown.begin(), shown.end(), '.', separator);
            EXPECT_EQ(SettingsDifference(c.siRun ? si : en, project, layers), shown);
        }
    }
}

// A project's value at the report's precision, with more digits only where
// it would read as the run's: fixed-point fields keep their decimals, an
// exponent field's value rounds to its last digit, a field of stars takes
// its decimals. The message compares a value that differs; these show the
// digits also where the precision alone would not tell them apart.
TEST(PrintedNumberTest, ProjectValueIsWrittenAtThePrecisionOfTheReport)
{
    PrintedNumber fixed;  // "3.000"
    fixed.Text = "3.000";
    fixed.Value = 3;
    fixed.Step = 0.001L;
    fixed.Decimals = 3;
    PrintedNumber exponent;  // "0.250E+02"
    exponent.Text = "25";
    exponent.Value = 25;
    exponent.Step = 0.1L;
    exponent.Exponent = true;
    PrintedNumber large;  // "0.125E+06"
    large.Text = "125000";
    large.Value = 125000;
    large.Step = 100;
    large.Exponent = true;
    PrintedNumber stars;  // F5.2 overflowed
    stars.Text = "*****";
    stars.Overflow = true;
    stars.Width = 5;
    stars.Decimals = 2;
    struct Case {
        const PrintedNumber* number;
        long double project;
        const char* text;
    };
    const std::vector<Case> cases = {
        {&fixed, 3.0006L, "3.001"},
        {&fixed, 4, "4.000"},
        {&fixed, 123456.78949L, "123456.789"},
        {&fixed, -0.0006L, "-0.001"},
        // Within half a digit: one more decimal, then another, until it
        // reads other than the run's.
        {&fixed, 3.0004L, "3.0004"},
        {&fixed, 3.00004L, "3.00004"},
        {&exponent, 25.06L, "25.1"},
        {&exponent, 26, "26"},
        {&exponent, 99.96L, "100"},
        {&exponent, 0.04L, "0"},
        {&exponent, 25.04L, "25.04"},
        {&large, 126040, "126000"},
        {&large, 125020, "125020"},
        {&stars, 50, "50.00"},
        {&stars, 2.5L, "2.50"},
        {&fixed, std::numeric_limits<long double>::infinity(), "INF"},
    };
    for (char separator : {'.', ','}) {
        const DecimalSeparatorScope scope(separator);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.number->Text << " " << c.text << " " << separator);
            EXPECT_EQ(c.number->AsPrinted(c.project), c.text);
        }
    }
}

// A factor of safety too wide for its field prints as "*****": it agrees
// with a project value that does not fit the field either.
TEST_F(RunReportSettingsTest, FactorTooWideForItsFieldAgreesOnlyWithOneAsWide)
{
    const DecimalSeparatorScope point('.');  // the message is written with a point
    TSoilTables tables;
    TProgramData data(tables);
    FillEveryType(data);
    data.SetDesignMethod(DesignMethod::ASD);
    data.SetFSSide(150);
    const RunSettings run = Read(Run(data, "wide"));
    ASSERT_TRUE(run.FSSide);
    EXPECT_TRUE(run.FSSide->Overflow);
    EXPECT_EQ(run.FSSide->Text, "*****");
    GraphSettings project = GraphSettingsOf(data);
    EXPECT_EQ(SettingsDifference(run, project, SoilLayersOf(tables)), "");
    project.FSSide = 120;
    EXPECT_EQ(SettingsDifference(run, project, SoilLayersOf(tables)), "");
    project.FSSide = 50;
    EXPECT_EQ(SettingsDifference(run, project, SoilLayersOf(tables)),
              "factor of safety on side friction ***** in the run, 50.00 in the project");
}

// A report cut anywhere before the first column headings states no
// settings; cut after them it does.
TEST_F(RunReportSettingsTest, ReportCutShortStatesNoSettings)
{
    const std::string report = ReadText(RunFixture("echo_english.axd"));
    const std::size_t headings = report.find("     LENGTH  VOLUME");
    ASSERT_NE(headings, std::string::npos);
    for (const char* cutBefore : {"NUMBER OF LAYERS", "WATER TABLE DEPTH", "SOIL INFORMATION", "LAYER NO 3",
                                  "AT THE BOTTOM", "DRILLED SHAFT INFORMATION", "DIAMETER OF STEM", "PREDICTED RESULTS",
                                  "QBD", "     LENGTH  VOLUME"}) {
        SCOPED_TRACE(cutBefore);
        const std::size_t at = report.find(cutBefore);
        ASSERT_NE(at, std::string::npos);
        EXPECT_FALSE(ReadRunSettings(std::string_view(report).substr(0, at)).Settings);
    }
    // Within the heading line: its fourth column (QB or WT) tells the loading.
    EXPECT_FALSE(ReadRunSettings(std::string_view(report).substr(0, headings + 24)).Settings);
    const std::size_t lineEnd = report.find('\n', headings);
    EXPECT_TRUE(ReadRunSettings(std::string_view(report).substr(0, lineEnd)).Settings);
    EXPECT_FALSE(ReadRunSettings("").Settings);
    EXPECT_FALSE(ReadRunSettings("report of an earlier run\r\n").Settings);
}

// The message: the report missing, cut short, or stating other settings.
TEST_F(RunReportSettingsTest, RefusalSaysWhyAndThatTheProjectMustRunAgain)
{
    const QString report = RunFixture("echo_english.axd");
    const GraphSettings project{kEnglish, DesignMethod::ASD, LoadingType::Compression, 3, 2.5L, 3};
    const std::vector<SoilLayer> layers{{2, 5}, {1, 25}, {3, 40}, {4, 55}, {5, 70}};
    EXPECT_EQ(RunSettingsRefusal(report, project, layers), "");

    GraphSettings si = project;
    si.Units = kSI;
    EXPECT_EQ(RunSettingsRefusal(report, si, layers),
              "The results beside the project were computed with other settings: units English in the run, SI in "
              "the project.\rThe project must be run again to see its graphs.");

    const std::string text = ReadText(report);
    WriteText(report, text.substr(0, text.find("DIAMETER OF STEM")));
    EXPECT_EQ(RunSettingsRefusal(report, project, layers),
              "The results beside the project cannot be tied to the settings of their run: the run's report " +
                  report.toStdString() + " does not state them.\rThe project must be run again to see its graphs.");

    ASSERT_TRUE(QFile::remove(report));
    EXPECT_EQ(RunSettingsRefusal(report, project, layers),
              "The results beside the project cannot be tied to the settings of their run: the run's report " +
                  report.toStdString() +
                  " cannot be read (No such file or directory).\rThe project must be run again to see its graphs.");
}

// Diameters, factors and layer bottoms on and around half a printed digit
// (1.0015 ft, 5.505 ft, 0.3005 m, ...), in both unit systems: after the
// engine's single precision, the conversion of SI values to feet and back,
// and its rounding, a run always agrees with the project that ran.
TEST_F(RunReportSettingsTest, ValuesAtHalfAPrintedDigitAgreeWithTheirRun)
{
    for (int units : {kEnglish, kSI})
        for (int k = 0; k < 40; ++k) {
            SCOPED_TRACE(std::to_string(units) + " " + std::to_string(k));
            TSoilTables tables;
            TProgramData data(tables);
            FillEveryType(data);
            data.SetUnits(units);
            TGridTable& d = tables.D();
            long double bottom = 0;
            for (int layer = 0; layer < d.RowCount(); ++layer) {
                bottom += 1 + 0.0005L * (37 * k + 101 * layer % 997);
                d.Cell(LayerColumn::Bottom, layer)->SetFloat(bottom);
            }
            data.SetMinDiameter(units == kSI ? 0.3L + 0.0005L * k : 1 + 0.0015L * k);
            data.SetMaxDiameter(data.MinDiameter());
            data.SetShaftLength(bottom / 2);
            data.SetFSSide(1 + 0.005L * k);
            data.SetFSBase(1 + 0.015L * k);
            const RunSettings run = Read(Run(data, QStringLiteral("half%1_%2").arg(units).arg(k)));
            EXPECT_EQ(SettingsDifference(run, GraphSettingsOf(data), SoilLayersOf(tables)), "");
        }
}

}  // namespace
}  // namespace axilo::test

#include "ProgramData.h"

#include "DecimalSeparator.h"
#include "ProjectSamples.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using axilo::TGridTable;
using axilo::TProgramData;
using axilo::TSoilTables;
using axilo::test::ReadText;
using axilo::test::WriteText;
namespace LayerColumn = axilo::LayerColumn;
namespace SoilType = axilo::SoilType;

struct ProjectTest : ::testing::Test {
    TSoilTables tables;
    TProgramData data{tables};
    QTemporaryDir dir;

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Saves under name and gives the file's text.
    std::string Saved(const char* name)
    {
        data.SetFileName(Path(name));
        EXPECT_EQ(data.SaveToFile(), "");
        return ReadText(Path(name));
    }
};

TEST_F(ProjectTest, NewProjectHasTheDefaults)
{
    EXPECT_EQ(data.FileName(), "NewShaft.axd");
    EXPECT_EQ(data.Title(), "New Pile");
    EXPECT_EQ(data.Units(), axilo::kEnglish);
    EXPECT_EQ(data.DesignControl(), axilo::DesignControl::ShaftLength);
    EXPECT_EQ(data.DesignMethod(), axilo::DesignMethod::ASD);
    EXPECT_EQ(data.FSSide(), 2.5L);
    EXPECT_EQ(data.FSBase(), 3.0L);
    EXPECT_EQ(data.SettlementFlag(), 1);
    EXPECT_EQ(data.SandTipOption(), 1);
    EXPECT_TRUE(data.CurrentFormat());
    EXPECT_TRUE(data.NeedsSaveAs());
    EXPECT_FALSE(data.IsModified());
    EXPECT_EQ(tables.LayerCount(), 1);
}

// Worked from the file layout: title; unit line "1 "; record 3 with design
// control 1 (the shaft length is 0), compression, uplift factor 1, output
// increment 1, sand-tip option 1, ASD; seven zeros; one layer, water table
// 0, load 0, factors of safety 2.5 and 3; the sand layer at depth 0 with
// its two rows (fillers, zeros, LRFD factors 1) and the beta selector.
TEST_F(ProjectTest, NewProjectSavedGivesTheExactFile)
{
    data.SetModified(true);
    const std::string expected =
        "New Pile\r\n"
        "1 \r\n"
        "1 1 1 1 1 2\r\n"
        "0 0 0 0 0 0 0\r\n"
        "1 0 0 2.5 3\r\n"
        "1 0 \r\n"
        "0.0 0 0 0.0 0 0 0 1 1 \r\n"
        "0.0 0 0 0.0 0 0 0 1 1 \r\n"
        "2 \r\n"
        "0 0 \r\n";
    EXPECT_EQ(Saved("new.axd"), expected);
    EXPECT_FALSE(data.IsModified());
    EXPECT_FALSE(data.NeedsSaveAs());
    EXPECT_EQ(data.DesignControl(), axilo::DesignControl::DesignLoad);
}

TEST_F(ProjectTest, SaveKeepsOnlyTheSelectedLengthOrLoad)
{
    struct Case {
        long double Length, Load;
        const char* Record3Start;
        const char* Record5;
        long double LengthAfter, LoadAfter;
    };
    const std::vector<Case> cases = {
        {30, 100, "2 ", "1 0 30 2.5 3", 30, 0},
        {0, 100, "1 ", "1 0 100 2.5 3", 0, 100},
        {-5, 100, "1 ", "1 0 100 2.5 3", 0, 100},  // only a positive length counts
    };
    for (const Case& c : cases) {
        data.SetShaftLength(c.Length);
        data.SetDesignLoad(c.Load);
        const std::string text = Saved("length.axd");
        const auto lines = axilo::test::Lines(text);
        EXPECT_EQ(lines[2].rfind(c.Record3Start, 0), 0u) << lines[2];
        EXPECT_EQ(lines[4], c.Record5);
        EXPECT_EQ(data.ShaftLength(), c.LengthAfter);
        EXPECT_EQ(data.DesignLoad(), c.LoadAfter);
    }
}

TEST_F(ProjectTest, SandCoefficientLineFollowsTheBottomKo)
{
    struct Case {
        long double KoTop, KoBottom, BetaTop, BetaBottom;
        const char* Selector;
        const char* Coefficients;
    };
    const std::vector<Case> cases = {
        {0.5L, 0.45L, 0, 0, "1 ", "0.5 0.45 "},
        {0.5L, 0, 0.3L, 0.35L, "2 ", "0.3 0.35 "},  // a top Ko alone does not count
        {0, 0, 0, 0, "2 ", "0 0 "},
    };
    for (const Case& c : cases) {
        TGridTable* sand = tables.ParametersOf(0);
        sand->Cell(3, 0)->SetFloat(c.KoTop);
        sand->Cell(3, 1)->SetFloat(c.KoBottom);
        sand->Cell(4, 0)->SetFloat(c.BetaTop);
        sand->Cell(4, 1)->SetFloat(c.BetaBottom);
        const auto lines = axilo::test::Lines(Saved("sand.axd"));
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_EQ(lines[8], c.Selector);
        EXPECT_EQ(lines[9], c.Coefficients);
    }
}

// Every soil type with every value: what is saved opens with the same values
// in every cell and field, and saving the opened project gives the same file.
TEST_F(ProjectTest, EveryValueOfEverySoilTypeSurvivesSaveAndOpen)
{
    axilo::test::FillEveryType(data);
    const std::string first = Saved("every.axd");
    EXPECT_EQ(data.SettlementFlag(), 0);  // rock layers give one curve

    TSoilTables otherTables;  // takes the Identifiers over; each set keeps its own templates
    TProgramData other(otherTables);
    ASSERT_EQ(other.CreateFromFile(Path("every.axd"), true), "");
    EXPECT_FALSE(other.IsModified());
    EXPECT_FALSE(other.NeedsSaveAs());

    EXPECT_EQ(other.Title(), data.Title());
    EXPECT_EQ(other.Units(), data.Units());
    EXPECT_EQ(other.DesignControl(), axilo::DesignControl::ShaftLength);
    EXPECT_EQ(other.LoadingType(), data.LoadingType());
    EXPECT_EQ(other.SandTipOption(), data.SandTipOption());
    EXPECT_EQ(other.DesignMethod(), data.DesignMethod());
    const auto same = [](long double a, long double b) { return axilo::FloatToText(a) == axilo::FloatToText(b); };
    EXPECT_TRUE(same(other.UpliftReductionFactor(), data.UpliftReductionFactor()));
    EXPECT_TRUE(same(other.OutputIncrement(), data.OutputIncrement()));
    EXPECT_TRUE(same(other.MinDiameter(), data.MinDiameter()));
    EXPECT_TRUE(same(other.MaxDiameter(), data.MaxDiameter()));
    EXPECT_TRUE(same(other.BellRatio(), data.BellRatio()));
    EXPECT_TRUE(same(other.BellAngle(), data.BellAngle()));
    EXPECT_TRUE(same(other.TopExclusion(), data.TopExclusion()));
    EXPECT_TRUE(same(other.BottomExclusion(), data.BottomExclusion()));
    EXPECT_TRUE(same(other.ElasticModulus(), data.ElasticModulus()));
    EXPECT_TRUE(same(other.WaterTableDepth(), data.WaterTableDepth()));
    EXPECT_TRUE(same(other.ShaftLength(), data.ShaftLength()));
    EXPECT_TRUE(same(other.FSSide(), data.FSSide()));
    EXPECT_TRUE(same(other.FSBase(), data.FSBase()));

    ASSERT_EQ(otherTables.LayerCount(), tables.LayerCount());
    for (int layer = 0; layer < tables.LayerCount(); ++layer) {
        SCOPED_TRACE("layer " + std::to_string(layer + 1));
        for (int c : {0, 1, 3, 4, 5, 6})
            EXPECT_EQ(otherTables.D().Cell(c, layer)->AsString(), tables.D().Cell(c, layer)->AsString()) << c;
        const TGridTable* p = tables.ParametersOf(layer);
        const TGridTable* q = otherTables.ParametersOf(layer);
        ASSERT_EQ(q->Caption(), p->Caption());
        EXPECT_EQ(q->Number(), layer + 1);
        for (int c = 0; c < p->ColumnCount(); ++c)
            for (int row = 0; row < 2; ++row)
                EXPECT_EQ(q->Cell(c, row)->AsString(), p->Cell(c, row)->AsString()) << "column " << c << " row " << row;
    }

    other.SetFileName(Path("again.axd"));
    ASSERT_EQ(other.SaveToFile(), "");
    EXPECT_EQ(ReadText(Path("again.axd")), first);
}

TEST_F(ProjectTest, UnitSwitchConvertsTheScalarsAndBack)
{
    data.SetMinDiameter(3);
    data.SetMaxDiameter(6);
    data.SetTopExclusion(5);
    data.SetBottomExclusion(2);
    data.SetWaterTableDepth(10);
    data.SetShaftLength(30);
    data.SetElasticModulus(1000);
    data.SetDesignLoad(100);
    data.SetBellRatio(2);
    data.SetBellAngle(45);
    data.SetOutputIncrement(2);
    tables.D().Cell(LayerColumn::Bottom, 0)->SetFloat(40);
    int emitted = 0;
    QObject::connect(&data, &TProgramData::UnitsChanged, [&](int) { ++emitted; });

    data.SetUnits(axilo::kSI);
    EXPECT_EQ(emitted, 1);
    // 3 ft x (1/3.280839895) = 0.9144 m (the factor is 1/0.3048 to ten
    // digits, so within 1e-9); 1000 psi x 6.894757888 = 6894.757888 kN/m2;
    // 100 tons x (1/0.1124044745) = 889.6442997 kN.
    EXPECT_NEAR(static_cast<double>(data.MinDiameter()), 0.9144, 1e-9);
    EXPECT_NEAR(static_cast<double>(data.MaxDiameter()), 1.8288, 1e-9);
    EXPECT_NEAR(static_cast<double>(data.ShaftLength()), 9.144, 1e-9);
    EXPECT_NEAR(static_cast<double>(data.ElasticModulus()), 6894.757888, 1e-5);
    EXPECT_NEAR(static_cast<double>(data.DesignLoad()), 889.6442997, 1e-6);
    EXPECT_NEAR(static_cast<double>(tables.BottomOf(0)), 12.192, 1e-9);
    EXPECT_EQ(data.BellRatio(), 2.0L);
    EXPECT_EQ(data.BellAngle(), 45.0L);
    EXPECT_EQ(data.OutputIncrement(), 2.0L);

    // The system in force: nothing changes.
    const long double before = data.MinDiameter();
    data.SetUnits(axilo::kSI);
    EXPECT_EQ(data.MinDiameter(), before);
    EXPECT_EQ(data.Units(), axilo::kSI);

    data.SetUnits(axilo::kEnglish);
    for (auto [value, expected] : {std::pair{data.MinDiameter(), 3.0L}, {data.MaxDiameter(), 6.0L},
                                   {data.TopExclusion(), 5.0L}, {data.BottomExclusion(), 2.0L},
                                   {data.WaterTableDepth(), 10.0L}, {data.ShaftLength(), 30.0L},
                                   {data.ElasticModulus(), 1000.0L}, {data.DesignLoad(), 100.0L},
                                   {tables.BottomOf(0), 40.0L}})
        EXPECT_EQ(axilo::FloatToText(value), axilo::FloatToText(expected));

    // Out-of-range systems are clamped.
    data.SetUnits(7);
    EXPECT_EQ(data.Units(), axilo::kSI);
    data.SetUnits(0);
    EXPECT_EQ(data.Units(), axilo::kEnglish);
    EXPECT_EQ(axilo::FloatToText(data.MinDiameter()), "3");
}

TEST_F(ProjectTest, OlderLayoutOpensWithTheDefaultsOfItsMissingItems)
{
    const QString fixtures = QString::fromLatin1(AXILO_APP_FIXTURES);

    ASSERT_EQ(data.CreateFromFile(fixtures + "/older_four_items.axd", false), "");
    EXPECT_FALSE(data.CurrentFormat());
    EXPECT_EQ(data.SandTipOption(), 1);
    EXPECT_EQ(data.DesignMethod(), axilo::DesignMethod::ASD);
    EXPECT_EQ(data.DesignControl(), axilo::DesignControl::ShaftLength);
    EXPECT_EQ(data.ShaftLength(), 30.0L);
    EXPECT_EQ(data.MinDiameter(), 3.0L);
    ASSERT_EQ(tables.LayerCount(), 1);
    EXPECT_EQ(tables.BottomOf(0), 40.0L);
    const TGridTable* sand = tables.ParametersOf(0);
    EXPECT_EQ(sand->Cell(0, 1)->AsFloat(), 120.0L);
    EXPECT_EQ(sand->Cell(1, 0)->AsFloat(), 32.0L);
    EXPECT_EQ(sand->Cell(2, 1)->AsInteger(), 18);
    // Rows of seven items have no LRFD factors: they keep 1.0.
    EXPECT_EQ(tables.D().Cell(LayerColumn::RFSide, 0)->AsFloat(), 1.0L);
    EXPECT_EQ(tables.D().Cell(LayerColumn::RFTip, 0)->AsFloat(), 1.0L);

    ASSERT_EQ(data.CreateFromFile(fixtures + "/older_five_items.axd", false), "");
    EXPECT_EQ(data.SandTipOption(), 0);
    EXPECT_EQ(data.DesignMethod(), axilo::DesignMethod::ASD);
    EXPECT_EQ(data.DesignControl(), axilo::DesignControl::DesignLoad);
    EXPECT_EQ(data.LoadingType(), axilo::LoadingType::Uplift);
    EXPECT_EQ(data.DesignLoad(), 150.0L);
    EXPECT_EQ(data.ShaftLength(), 0.0L);
    EXPECT_EQ(data.MinDiameter(), 2.5L);
    EXPECT_EQ(tables.SoilTypeOf(0), SoilType::Clay);
    EXPECT_EQ(tables.ParametersOf(0)->Cell(1, 1)->AsFloat(), 1500.0L);
    EXPECT_EQ(tables.ParametersOf(0)->Cell(3, 0)->AsFloat(), 0.6L);
    EXPECT_EQ(tables.ParametersOf(0)->Cell(3, 1)->AsFloat(), 0.5L);
}

// The older-layout filter stays chosen in the Open dialog, so a current
// project is often opened with it: a record 3 of six items is the current
// layout whatever was asked, and the project reads and saves as written.
TEST_F(ProjectTest, SixItemRecordThreeIsCurrentWhateverTheLayoutAsked)
{
    axilo::test::FillEveryType(data);  // LRFD, sand-tip option 0, factors per layer
    const std::string written = Saved("current.axd");
    ASSERT_EQ(axilo::test::Lines(written)[2], "2 2 0.75 2.5 0 1");

    TSoilTables otherTables;
    TProgramData other(otherTables);
    ASSERT_EQ(other.CreateFromFile(Path("current.axd"), false), "");
    EXPECT_EQ(other.DesignMethod(), axilo::DesignMethod::LRFD);
    EXPECT_EQ(other.SandTipOption(), 0);
    EXPECT_TRUE(other.CurrentFormat());  // its plot data have the current rows
    EXPECT_EQ(other.MinDiameter(), 3.0L);
    EXPECT_EQ(other.MaxDiameter(), 6.5L);
    ASSERT_EQ(otherTables.LayerCount(), 10);
    for (int layer = 0; layer < 10; ++layer) {
        SCOPED_TRACE("layer " + std::to_string(layer + 1));
        EXPECT_EQ(otherTables.D().Cell(LayerColumn::RFSide, layer)->AsString(),
                  tables.D().Cell(LayerColumn::RFSide, layer)->AsString());
        EXPECT_EQ(otherTables.D().Cell(LayerColumn::RFTip, layer)->AsString(),
                  tables.D().Cell(LayerColumn::RFTip, layer)->AsString());
    }

    // Saved again, the file on disk is unchanged: design method 1 stays.
    other.SetFileName(Path("again.axd"));
    ASSERT_EQ(other.SaveToFile(), "");
    EXPECT_EQ(ReadText(Path("again.axd")), written);
}

// Damaged files: the located message, what was read before the fault kept,
// the rest at the new-project values, and no overwriting of the file.
TEST_F(ProjectTest, DamagedFilesGiveTheirMessagesAndAreNeverOverwritten)
{
    const std::vector<std::string> base = {
        "Damaged-file base", "1 ", "2 1 0.7 1 1 2", "3 0 0 0 0 0 3000000", "2 10 30 2.5 3",
        "2 10 ", "0.0 120 0.0 1000 0 0 0 1 1 ", "0.0 120 0.0 1500 0 0 0 1 1 ", "0 0 ",
        "1 40 ", "0.0 115 32 0.0 12 0 0 1 1 ", "0.0 120 34 0.0 18 0 0 1 1 ", "2 ", "0 0 "};
    struct Case {
        const char* Name;
        std::vector<std::string> Lines;
        std::string Message;
        int Layers;               // rows of D afterwards
        long double MinDiameter;  // read before the fault or the default 0
        int SecondLayerType;      // when two layers
    };
    const auto edited = [&](int line, const std::string& text) {
        auto lines = base;
        lines[static_cast<std::size_t>(line - 1)] = text;
        return lines;
    };
    const auto weakRock = [&](const std::string& row) {
        auto lines = std::vector<std::string>(base.begin(), base.begin() + 9);
        lines.insert(lines.end(), {"6 40 ", row, row});
        return lines;
    };
    const std::vector<Case> cases = {
        {"truncated in the layers", std::vector<std::string>(base.begin(), base.begin() + 8),
         "This file either invalid or incomplete.", 2, 3, SoilType::Sand},
        {"letter in a number", edited(4, "3 O 0 0 0 0 3000000"),
         "Error on Line 4 Item 2\rA floating point number was expected but not found.", 1, 3, 0},
        {"real for an integer", edited(3, "2.5 1 0.7 1 1 2"),
         "Error on Line 3 Item 1\rAn integer was expected but not found.", 1, 0, 0},
        {"25 layers", edited(5, "25 10 30 2.5 3"),
         "Error on Line 5 Item 1\rThe number of soil layers must be from 1 to 20.", 1, 3, 0},
        {"no layers", edited(5, "0 10 30 2.5 3"),
         "Error on Line 5 Item 1\rThe number of soil layers must be from 1 to 20.", 1, 3, 0},
        {"soil code 12", edited(10, "12 40 "), "Error on Line 10 Item 1\rThe soil type must be from 1 to 9.", 2, 3,
         SoilType::Sand},
        {"interface condition 7", weakRock("20830 7 6.89 30 3 0 27778 100 0 1 1 "),
         "Error on Line 11 Item 2\rThe interface condition must be from 1 to 4.", 2, 3, SoilType::WeakRock},
        {"empty file", {}, "This file either invalid or incomplete.", 1, 0, 0},
        // A value beyond single precision would be saved as text that no
        // longer reads as a number.
        {"value beyond single precision", edited(4, "3 1.18973149E4932 0 0 0 0 3000000"),
         "Error on Line 4 Item 2\rThe number is beyond the range of the engine's values.", 1, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string text;
        for (const std::string& line : c.Lines)
            text += line + "\r\n";
        WriteText(Path("damaged.axd"), text);

        EXPECT_EQ(data.CreateFromFile(Path("damaged.axd"), true), c.Message);
        EXPECT_EQ(data.FileName(), Path("damaged.axd"));
        EXPECT_TRUE(data.NeedsSaveAs());
        EXPECT_FALSE(data.IsModified());
        EXPECT_EQ(data.MinDiameter(), c.MinDiameter);
        ASSERT_EQ(tables.LayerCount(), c.Layers);
        for (int soil = 1; soil <= SoilType::Count; ++soil)
            EXPECT_EQ(tables.Template(soil).RowCount(), 2);
        if (c.Layers == 2) {
            // The clay layer before the fault keeps its values.
            EXPECT_EQ(tables.SoilTypeOf(0), SoilType::Clay);
            EXPECT_EQ(tables.ParametersOf(0)->Cell(1, 1)->AsFloat(), 1500.0L);
            EXPECT_EQ(tables.SoilTypeOf(1), c.SecondLayerType);
            EXPECT_NE(tables.ParametersOf(1), nullptr);
        } else {
            EXPECT_EQ(tables.SoilTypeOf(0), SoilType::Sand);
            EXPECT_NE(tables.ParametersOf(0), nullptr);
        }

        // Save does not write over the unread rest of the file.
        EXPECT_NE(data.SaveToFile(), "");
        EXPECT_EQ(ReadText(Path("damaged.axd")), text);
        data.SetFileName(Path("rescued.axd"));
        EXPECT_FALSE(data.NeedsSaveAs());
        EXPECT_EQ(data.SaveToFile(), "");
        TSoilTables checkTables;
        TProgramData check(checkTables);
        EXPECT_EQ(check.CreateFromFile(Path("rescued.axd"), true), "");
        EXPECT_EQ(checkTables.LayerCount(), c.Layers);
    }

    EXPECT_NE(data.CreateFromFile(Path("no such file.axd"), true).find("cannot be opened"), std::string::npos);
    EXPECT_TRUE(data.NeedsSaveAs());
    EXPECT_EQ(tables.LayerCount(), 1);
}

// Files hold "." whatever the separator the user's locale gives, and the
// user's separator is back afterwards, also after a failed read.
TEST_F(ProjectTest, FilesUseADotWhateverTheUsersSeparator)
{
    axilo::SetDecimalSeparator(',');
    data.SetMinDiameter(2.5L);
    data.SetElasticModulus(3.6e6L);
    tables.D().Cell(LayerColumn::Bottom, 0)->SetFloat(12.75L);
    tables.ParametersOf(0)->Cell(1, 0)->SetFloat(32.5L);
    const std::string text = Saved("comma.axd");
    EXPECT_EQ(axilo::DecimalSeparator(), ',');
    EXPECT_EQ(text.find(','), std::string::npos);
    EXPECT_NE(text.find("2.5 0 0 0 0 0 3600000"), std::string::npos);
    EXPECT_NE(text.find("1 12.75 "), std::string::npos);

    ASSERT_EQ(data.CreateFromFile(Path("comma.axd"), true), "");
    EXPECT_EQ(axilo::DecimalSeparator(), ',');
    EXPECT_EQ(data.MinDiameter(), 2.5L);
    EXPECT_EQ(tables.BottomOf(0), 12.75L);
    EXPECT_EQ(tables.ParametersOf(0)->Cell(1, 0)->AsFloat(), 32.5L);

    WriteText(Path("broken.axd"), "t\r\n1\r\n2 1 0,7");
    EXPECT_NE(data.CreateFromFile(Path("broken.axd"), true), "");
    EXPECT_EQ(axilo::DecimalSeparator(), ',');
    axilo::SetDecimalSeparator('.');
}

TEST_F(ProjectTest, TitleIsWrittenAsOneLine)
{
    data.SetTitle(QString::fromUtf8("Pier 4\r\nnorth abutment\nrev. \xC3\xA9"));
    EXPECT_EQ(data.Title(), QString::fromUtf8("Pier 4 north abutment rev. \xC3\xA9"));
    const auto lines = axilo::test::Lines(Saved("title.axd"));
    EXPECT_EQ(lines[0], "Pier 4 north abutment rev. \xC3\xA9");
    EXPECT_EQ(lines[1], "1 ");
    ASSERT_EQ(data.CreateFromFile(Path("title.axd"), true), "");
    EXPECT_EQ(data.Title(), QString::fromUtf8("Pier 4 north abutment rev. \xC3\xA9"));
}

// Files from the older platform hold the title in Windows-1252: it shows as
// written and saves as UTF-8. A UTF-8 title comes back byte for byte.
TEST_F(ProjectTest, TitleIsReadInItsEncodingAndSavedAsUtf8)
{
    const std::string rest = Saved("new.axd").substr(std::string("New Pile\r\n").size());
    struct Case {
        const char* what;
        std::string titleBytes;
        QString title;
        std::string savedBytes;
    };
    const std::vector<Case> cases = {
        {"Windows-1252 (B0 degree, FC u umlaut)", "45\xB0 Pfahl M\xFCller", QString::fromUtf8("45° Pfahl Müller"),
         "45\xC2\xB0 Pfahl M\xC3\xBCller"},
        {"UTF-8", "45\xC2\xB0 Pfahl M\xC3\xBCller \xE2\x82\xAC", QString::fromUtf8("45° Pfahl Müller €"),
         "45\xC2\xB0 Pfahl M\xC3\xBCller \xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText(Path("title.axd"), c.titleBytes + "\r\n" + rest);
        ASSERT_EQ(data.CreateFromFile(Path("title.axd"), true), "");
        EXPECT_EQ(data.Title(), c.title);
        EXPECT_EQ(data.Title().size(), c.title.size());
        EXPECT_EQ(Saved("saved.axd"), c.savedBytes + "\r\n" + rest);
    }
}

// A failed write reports why, leaves what was on disk and keeps the
// project modified.
TEST_F(ProjectTest, FailedSaveOverAFolderReportsAndStaysModified)
{
    // The target is a folder: nothing can replace it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.axd")));
    WriteText(Path("folder.axd/inside.txt"), "kept");
    data.SetFileName(Path("folder.axd"));
    data.SetModified(true);
    const std::string message = data.SaveToFile();
    EXPECT_NE(message.find("could not be saved"), std::string::npos);
    EXPECT_TRUE(data.IsModified());
    EXPECT_TRUE(QFileInfo(Path("folder.axd")).isDir());
    EXPECT_EQ(ReadText(Path("folder.axd/inside.txt")), "kept");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden).size(), 0);
}

// A name of 250 characters is within the file system's 255 bytes, but the
// name and a six-letter temporary suffix was not: every save after the
// first failed. The second and third saves write the new water table.
TEST_F(ProjectTest, AProjectUnderTheLongestNamesIsSavedAgain)
{
    for (int length : {250, 255}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(static_cast<std::size_t>(length) - 4, 'n') + ".axd";
        data.SetFileName(Path(name.c_str()));
        for (long double depth : {1.5L, 2.5L, 3.5L}) {
            data.SetWaterTableDepth(depth);
            data.SetModified(true);
            ASSERT_EQ(data.SaveToFile(), "");
            EXPECT_FALSE(data.IsModified());
            TSoilTables otherTables;
            TProgramData other(otherTables);
            ASSERT_EQ(other.CreateFromFile(Path(name.c_str()), true), "");
            EXPECT_EQ(other.WaterTableDepth(), depth);
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
}

// A project that cannot be saved says why in the system's words.
TEST_F(ProjectTest, AFailedSaveNamesItsCause)
{
    struct Case {
        std::string name;
        const char* reason;
    };
    const Case cases[] = {
        {std::string(252, 'n') + ".axd", "\rFile name too long\r"},
        {"missing/old.axd", "\rNo such file or directory\r"},
    };
    for (const Case& c : cases) {
        data.SetFileName(Path(c.name.c_str()));
        const std::string message = data.SaveToFile();
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(message.find("Unknown error"), std::string::npos) << message;
    }
}

// The superuser passes a folder's permission bits through these capabilities.
// For its lifetime this lowers them from the calling thread's effective set
// (they stay permitted and come back at the end), so that the bits refuse root
// as they refuse any user; for other users it changes nothing.
class PermissionBitsHold {
public:
    PermissionBitsHold()
    {
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        for (unsigned cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionBitsHold()
    {
        if (lowered_)
            syscall(SYS_capset, &header_, saved_);
    }
    PermissionBitsHold(const PermissionBitsHold&) = delete;
    PermissionBitsHold& operator=(const PermissionBitsHold&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// A folder that takes no new files: the old project file stays whole.
TEST_F(ProjectTest, FailedSaveInALockedFolderLeavesTheOldFile)
{
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    WriteText(Path("locked/old.axd"), "old project\r\n");
    QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner);
    data.SetFileName(Path("locked/old.axd"));
    data.SetModified(true);
    {
        const PermissionBitsHold asAnyUser;
        // The folder really refuses a new file (CI runs as root).
        ASSERT_FALSE(QFile(Path("locked/probe")).open(QIODevice::WriteOnly));
        EXPECT_NE(data.SaveToFile(), "");
    }
    QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadText(Path("locked/old.axd")), "old project\r\n");
    EXPECT_TRUE(data.IsModified());
}

TEST_F(ProjectTest, ModifiedIsTheOwnFlagOrAnyTableChange)
{
    EXPECT_FALSE(data.IsModified());
    tables.ParametersOf(0)->SetChanged(true);
    EXPECT_TRUE(data.IsModified());
    data.SetModified(false);
    EXPECT_FALSE(data.IsModified());
    EXPECT_FALSE(tables.IsChanged());
    data.SetModified(true);
    data.Create();
    EXPECT_FALSE(data.IsModified());
}

}  // namespace

// The engine reads every project file the program writes: a project of each
// soil type is saved, in English and in SI units, and the engine library is
// run on it as the program runs it.
#include "ProgramData.h"

#include "ProjectSamples.h"
#include "DynamicLibrary.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using axilo::TGridTable;
using axilo::TProgramData;
using axilo::TSoilTables;
namespace LayerColumn = axilo::LayerColumn;
namespace SoilType = axilo::SoilType;

// Top and bottom values of a layer's parameter columns, in English units.
struct LayerValues {
    int Soil;
    std::vector<long double> Top;
    std::vector<long double> Bottom;
};

const std::vector<LayerValues>& TypicalLayers()
{
    static const std::vector<LayerValues> layers = {
        {SoilType::Sand, {115, 32, 12, 0, 0}, {120, 34, 18, 0, 0}},
        {SoilType::Clay, {120, 1000, 0, 0, 0}, {120, 1500, 0, 0, 0}},
        {SoilType::Shale, {125, 8000, 0, 0.45L, 0}, {128, 9000, 0, 0.45L, 0}},
        {SoilType::StrongRock, {720000, 576000, 2, 0.01L, 3, 2000000, 80},
         {864000, 576000, 3, 0.02L, 3, 2500000, 90}},
        {SoilType::DecomposedRock, {130, 60, 0.3L, 30000, 3}, {135, 80, 0.3L, 45000, 3}},
        {SoilType::WeakRock, {20830, 1, 6.89L, 30, 3, 27778, 100}, {20830, 1, 6.89L, 30, 3, 27778, 100}},
        {SoilType::StrongRockBoth, {72000, 576000, 1, 0.01L, 3, 1000000, 80},
         {72000, 576000, 1, 0.01L, 3, 1000000, 80}},
        {SoilType::GravellySand, {120, 30, 0}, {125, 40, 0}},
        {SoilType::Gravel, {125, 30, 0}, {130, 35, 0}},
    };
    return layers;
}

void SetRow(TGridTable& P, int Row, const std::vector<long double>& Values)
{
    for (int c = 0; c < P.ColumnCount(); ++c) {
        if (dynamic_cast<axilo::TFloatColumn*>(P.Column(c)))
            P.Cell(c, Row)->SetFloat(Values[static_cast<std::size_t>(c)]);
        else
            P.Cell(c, Row)->SetInteger(static_cast<int>(Values[static_cast<std::size_t>(c)]));
    }
}

// Stiff clay to 10 ft over the layer under test to 60 ft; a 30 ft shaft of
// 3 and 3.5 ft diameter tipped in it.
void MakeProject(TProgramData& Data, const LayerValues& Layer)
{
    Data.SetTitle(QStringLiteral("Engine reads soil type %1").arg(Layer.Soil));
    Data.SetMinDiameter(3);
    Data.SetMaxDiameter(3.5L);
    Data.SetElasticModulus(3e6L);
    Data.SetWaterTableDepth(10);
    Data.SetShaftLength(30);
    TSoilTables& tables = Data.Tables();
    tables.D().SetRowCount(2);
    tables.D().Cell(LayerColumn::SoilType, 0)->SetInteger(SoilType::Clay);
    tables.D().Cell(LayerColumn::Bottom, 0)->SetFloat(10);
    SetRow(*tables.ParametersOf(0), 0, {120, 2000, 0, 0, 0});
    SetRow(*tables.ParametersOf(0), 1, {120, 2000, 0, 0, 0});
    tables.D().Cell(LayerColumn::SoilType, 1)->SetInteger(Layer.Soil);
    tables.D().Cell(LayerColumn::Bottom, 1)->SetFloat(60);
    SetRow(*tables.ParametersOf(1), 0, Layer.Top);
    SetRow(*tables.ParametersOf(1), 1, Layer.Bottom);
}

// Runs the engine as the program does: names.dat in the project's folder,
// that folder current, the entry called with 13.
int RunEngine(const std::filesystem::path& Folder, const std::string& Base)
{
    {
        std::ofstream names(Folder / "names.dat", std::ios::binary);
        names << "2012.7.5\r\n0\r\n";
        for (const char* ext : {".axd", ".axo", ".axp", ".axr"})
            names << (Folder / (Base + ext)).string() << "\r\n";
    }
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(Folder);
    axilo::TDynamicLibrary library;
    library.SetFileName(AXILO_ENGINE_LIBRARY);
    library.Open();
    auto entry = reinterpret_cast<std::int32_t (*)(std::int32_t)>(library.GetProc("_IAXILO"));
    const int flag = entry ? entry(13) : -1;
    library.Close();
    std::filesystem::current_path(previous);
    return flag;
}

TEST(EngineReadsProjectTest, EverySoilTypeInEnglishAndSIRunsWithoutErrors)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path folder = dir.path().toStdString();
    for (const LayerValues& layer : TypicalLayers()) {
        for (int units : {axilo::kEnglish, axilo::kSI}) {
            const std::string base = "type" + std::to_string(layer.Soil) + (units == axilo::kSI ? "si" : "en");
            SCOPED_TRACE(base);
            TSoilTables tables;
            TProgramData data(tables);
            MakeProject(data, layer);
            data.SetUnits(units);
            data.SetFileName(QString::fromStdString((folder / (base + ".axd")).string()));
            ASSERT_EQ(data.SaveToFile(), "");

            EXPECT_EQ(RunEngine(folder, base), 0) << axilo::test::ReadText(dir.filePath(QString::fromStdString(base + ".axr")));
            const std::string report = axilo::test::ReadText(dir.filePath(QString::fromStdString(base + ".axo")));
            EXPECT_NE(report.find(data.Title().toStdString()), std::string::npos);
            // Plot header: 2 diameters (3 and 3.5 ft, INT(0.5 / 0.5) + 1), 30
            // one-foot rows of the 30 ft shaft + 2, and the curve mode: one
            // curve (0) for a rock or geomaterial tip, as the save set the
            // project's flag, else three (3).
            const std::string plot = axilo::test::ReadText(dir.filePath(QString::fromStdString(base + ".axp")));
            std::istringstream header(plot);
            int diameters = 0, points = 0, mode = -1;
            header >> diameters >> points >> mode;
            EXPECT_EQ(diameters, 2);
            EXPECT_EQ(points, 32);
            const bool rockTip = SoilType::IsRockOrGeomaterial(layer.Soil);
            EXPECT_EQ(mode, rockTip ? 0 : 3);
            EXPECT_EQ(data.SettlementFlag(), rockTip ? 0 : 1);
        }
    }
}

}  // namespace

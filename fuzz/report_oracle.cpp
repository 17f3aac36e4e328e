#include "report_oracle.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "ProgramData.h"
#include "ResultGraphs.h"
#include "RunReportSettings.h"
#include "SoilTables.h"
#include "report_changes.h"

namespace axilo::fuzz {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fault(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

const char* changeName(ReportChange change) {
    switch (change) {
    case ReportChange::UnitWord: return "the water table's unit word";
    case ReportChange::Loading: return "the loading's column heading";
    case ReportChange::Diameter: return "the stem diameter";
    case ReportChange::SideFactor: return "the factor of safety on side friction";
    case ReportChange::BaseFactor: return "the factor of safety on base capacity";
    case ReportChange::FirstSoil: return "the first layer's soil";
    case ReportChange::FirstBottom: return "the first layer's bottom";
    }
    return "?";
}

}  // namespace

void checkReportAgreesWithProject(const fs::path& projectFile, const fs::path& reportFile) {
    if (!fs::is_regular_file(reportFile)) return;
    TSoilTables tables;
    TProgramData project(tables);
    if (!project.CreateFromFile(QString::fromStdString(projectFile.string()), true).empty()) return;
    const GraphSettings settings = GraphSettingsOf(project);
    const std::vector<SoilLayer> layers = SoilLayersOf(tables);

    const std::string refusal =
        RunSettingsRefusal(QString::fromStdString(reportFile.string()), settings, layers);
    if (!refusal.empty()) fault("the report of the project's run is refused: " + refusal);

    std::ifstream in(reportFile, std::ios::binary);
    const std::string report{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const ReportChange change : kReportChanges) {
        const std::optional<ChangedReport> changed = changedReport(report, change);
        if (!changed) continue;
        const RunSettingsRead read = ReadRunSettings(changed->text);
        if (read.Settings && SettingsDifference(*read.Settings, settings, layers).empty())
            fault(std::string("the report with ") + changeName(change) + " changed still agrees with the project: \"" +
                  changed->line + "\"");
    }
}

}  // namespace axilo::fuzz

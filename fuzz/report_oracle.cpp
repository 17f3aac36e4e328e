#include "report_oracle.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The words of each line but the first (the title), lines without a word
// left out.
std::vector<std::vector<std::string_view>> itemLines(std::string_view text) {
    std::vector<std::vector<std::string_view>> lines;
    bool title = true;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (std::exchange(title, false)) continue;
        std::vector<std::string_view> words;
        for (std::size_t at = line.find_first_not_of(" \t\r"); at != std::string_view::npos;) {
            const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
            words.push_back(line.substr(at, end - at));
            at = line.find_first_not_of(" \t\r", end);
        }
        if (!words.empty()) lines.push_back(std::move(words));
    }
    return lines;
}

bool sameItem(std::string_view a, std::string_view b) {
    if (a == b) return true;
    long double x = 0, y = 0;
    const auto ra = std::from_chars(a.data(), a.data() + a.size(), x);
    const auto rb = std::from_chars(b.data(), b.data() + b.size(), y);
    return ra.ec == std::errc() && ra.ptr == a.data() + a.size() && rb.ec == std::errc() &&
           rb.ptr == b.data() + b.size() && x == y;
}

// True when the two project texts hold the same items line by line, the
// numbers by their values: the engine reads from the one what it would read
// from the other.
bool sameItems(std::string_view a, std::string_view b) {
    const auto x = itemLines(a);
    const auto y = itemLines(b);
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].size() != y[i].size()) return false;
        for (std::size_t j = 0; j < x[i].size(); ++j)
            if (!sameItem(x[i][j], y[i][j])) return false;
    }
    return true;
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
    // The program runs the engine on its own save of a project: only a file
    // that holds what that save writes is judged (an item the program reads
    // otherwise than the engine, such as units 3 taken as SI, is no run of
    // the program's).
    const fs::path saved = projectFile.parent_path() / "program.axd";
    project.SetFileName(QString::fromStdString(saved.string()));
    if (const std::string msg = project.SaveToFile(); !msg.empty()) fault("the project read does not save: " + msg);
    if (!sameItems(readFile(projectFile), readFile(saved))) return;
    const GraphSettings settings = GraphSettingsOf(project);
    const std::vector<SoilLayer> layers = SoilLayersOf(tables);

    const std::string refusal =
        RunSettingsRefusal(QString::fromStdString(reportFile.string()), settings, layers);
    if (!refusal.empty()) fault("the report of the project's run is refused: " + refusal);

    const std::string report = readFile(reportFile);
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

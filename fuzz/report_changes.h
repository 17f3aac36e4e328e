// A run's report changed in one of the lines that state its settings, so
// that it states other settings than the run's: the water table's unit word,
// the loading in the first diameter's column headings, a digit of the first
// stem diameter, of a factor of safety, of the first layer's bottom, or the
// first layer's soil. The lines are found by the report's own layout (its
// underlined headings), with no help from the program's reader of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace axilo::fuzz {

enum class ReportChange {
    UnitWord,    // "FT." -> "XX.", "M" -> "XX"
    Loading,     // the fourth column heading, "QB" <-> "WT"
    Diameter,    // the first "DIAMETER OF STEM"
    SideFactor,  // the factors of safety (ASD reports only)
    BaseFactor,
    FirstSoil,    // "LAYER NO 1----CLAY" -> "...----SAND", any other -> CLAY
    FirstBottom,  // the depth under the first layer's "AT THE BOTTOM"
};
inline constexpr ReportChange kReportChanges[] = {
    ReportChange::UnitWord,   ReportChange::Loading,   ReportChange::Diameter,    ReportChange::SideFactor,
    ReportChange::BaseFactor, ReportChange::FirstSoil, ReportChange::FirstBottom,
};

struct ChangedReport {
    std::string text;  // the whole report with the one line changed
    std::string line;  // that line as changed, for messages
};

// The report with that one line changed, or nothing when the report has no
// such line (an LRFD report has no factors of safety) or its number is a
// field of stars. A digit is changed by 4 or 5 units of its place, the first
// nonzero digit of the number's mantissa (of a zero, its last digit to 5):
// the value moves by 4 units of its last digit at least, so that it no
// longer states what the unchanged line stated.
std::optional<ChangedReport> changedReport(std::string_view report, ReportChange change);

// The number text with its digit changed as above; nothing for a field of
// stars or a text without digits.
std::optional<std::string> changedNumber(std::string_view number);

}  // namespace axilo::fuzz

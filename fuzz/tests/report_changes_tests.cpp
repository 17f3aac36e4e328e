/*
 * Tests changedReport and changedNumber against a hand-written head of an ASD report. Each case
 * builds its expected text with withLine, which replaces one line below NUMBER OF LAYERS, so a
 * change that fell on the look-alike title lines would not match. The changedNumber tests give the
 * digit rule that the report cases follow for their numbers.
 */
#include "report_changes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace axilo::fuzz {
namespace {

// The head of an ASD report whose title imitates two setting lines; the
// lines that state the settings are the underlined headings below it.
const std::string kReport =
    "     WATER TABLE DEPTH =       3.0 FT.\r\n"
    "\r\n"
    "     NUMBER OF LAYERS =    2\r\n"
    "     ------------------\r\n"
    "     WATER TABLE DEPTH =      12.5 FT.\r\n"
    "     -------------------\r\n"
    "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY = 2.50\r\n"
    "     -------------------------------------------------------\r\n"
    "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY = 3.00\r\n"
    "     ------------------------------------------------------\r\n"
    "     SOIL INFORMATION\r\n"
    "     ---------------\r\n"
    "     LAYER NO 1----CLAY\r\n"
    "       AT THE TOP\r\n"
    "       DEPTH, FT                                         = 0.000E+00\r\n"
    "       AT THE BOTTOM\r\n"
    "       DEPTH, FT                                         = 0.500E+01\r\n"
    "    LAYER NO  2----STRONG ROCK\r\n"
    "       AT THE BOTTOM\r\n"
    "       DEPTH, FT                                          = 0.400E+02\r\n"
    "     DRILLED SHAFT INFORMATION\r\n"
    "     -------------------------\r\n"
    "      DIAMETER OF STEM          =    3.000  FT.\r\n"
    "     LENGTH  VOLUME     QS      QB      QU       QBD      QDN      QU/VOLUME\r\n"
    "      DIAMETER OF STEM          =    3.500  FT.\r\n"
    "     LENGTH  VOLUME     QS      QB      QU       QBD      QDN      QU/VOLUME\r\n";

// The report with line `from` replaced by `to`.
std::string withLine(const std::string& from, const std::string& to) {
    // Searching from NUMBER OF LAYERS skips the title's copy, and the "\r\n" makes the match a
    // whole line. Replacing only from.size() bytes keeps the line end, so an empty to leaves an
    // empty line. A from that is not there makes at npos, and replace throws std::out_of_range.
    std::string text = kReport;
    const std::size_t at = text.find(from + "\r\n", text.find("NUMBER OF LAYERS"));
    text.replace(at, from.size(), to);
    return text;
}

TEST(ChangedReport, ChangesTheOneLineOfEachSettingBelowTheTitle) {
    struct Case {
        ReportChange change;
        std::string from, to;
    };
    // Of two like lines, the first below the title changes: the stem diameter 3.000 moves, and the
    // second 3.500 line stays. The numbers follow changedNumber (2.50 to 7.50, 0.500E+01 to
    // 0.100E+01), FT. becomes XX. with its dot kept, and the loading heading's QB becomes WT.
    const std::vector<Case> cases = {
        {ReportChange::UnitWord, "     WATER TABLE DEPTH =      12.5 FT.", "     WATER TABLE DEPTH =      12.5 XX."},
        {ReportChange::Loading, "     LENGTH  VOLUME     QS      QB      QU       QBD      QDN      QU/VOLUME",
         "     LENGTH  VOLUME     QS      WT      QU       QBD      QDN      QU/VOLUME"},
        {ReportChange::Diameter, "      DIAMETER OF STEM          =    3.000  FT.",
         "      DIAMETER OF STEM          =    8.000  FT."},
        {ReportChange::SideFactor, "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY = 2.50",
         "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY = 7.50"},
        {ReportChange::BaseFactor, "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY = 3.00",
         "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY = 8.00"},
        {ReportChange::FirstSoil, "     LAYER NO 1----CLAY", "     LAYER NO 1----SAND"},
        {ReportChange::FirstBottom, "       DEPTH, FT                                         = 0.500E+01",
         "       DEPTH, FT                                         = 0.100E+01"},
    };
    for (const Case& c : cases) {
        const std::optional<ChangedReport> changed = changedReport(kReport, c.change);
        ASSERT_TRUE(changed) << c.from;
        EXPECT_EQ(changed->line, c.to);
        EXPECT_EQ(changed->text, withLine(c.from, c.to));
    }
}

TEST(ChangedReport, OtherUnitsLoadingsAndSoilsChangeToo) {
    // An SI unit word M becomes XX too, with no dot to keep.
    std::string si = withLine("     WATER TABLE DEPTH =      12.5 FT.", "     WATER TABLE DEPTH =       3.8 M");
    EXPECT_EQ(changedReport(si, ReportChange::UnitWord)->line, "     WATER TABLE DEPTH =       3.8 XX");
    const std::string uplift = "     LENGTH  VOLUME    QS     WT        QU      LRFD QS  LRFD QB   LRFD QU";
    std::string lrfd = kReport;
    // Replaces the first LENGTH heading up to its line end, keeping the "\r\n"; the heading with
    // WT is then turned back to its QB form.
    lrfd.replace(lrfd.find("     LENGTH"), lrfd.find("\r\n", lrfd.find("     LENGTH")) - lrfd.find("     LENGTH"),
                 uplift);
    EXPECT_EQ(changedReport(lrfd, ReportChange::Loading)->line,
              "     LENGTH  VOLUME    QS     QB        QU      LRFD QS  LRFD QB   LRFD QU");
    // A first layer of STRONG ROCK becomes CLAY, as CLAY became SAND above, and the layer label
    // keeps its own spacing.
    const std::string sand = withLine("     LAYER NO 1----CLAY", "    LAYER NO  1----STRONG ROCK");
    EXPECT_EQ(changedReport(sand, ReportChange::FirstSoil)->line, "    LAYER NO  1----CLAY");
}

TEST(ChangedReport, NothingWhereTheReportHasNoSuchLineOrNumber) {
    // Blanking the side factor line leaves the base factor line, whose change is still found.
    const std::string lrfd = withLine("     FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY = 2.50", "");
    EXPECT_FALSE(changedReport(lrfd, ReportChange::SideFactor));
    EXPECT_TRUE(changedReport(lrfd, ReportChange::BaseFactor));
    // A field of stars holds no digit to move.
    const std::string stars = withLine("      DIAMETER OF STEM          =    3.000  FT.",
                                       "      DIAMETER OF STEM          = *********  FT.");
    EXPECT_FALSE(changedReport(stars, ReportChange::Diameter));
    // A unit word other than FT. or M, here YD., gives no change.
    const std::string otherUnit = withLine("     WATER TABLE DEPTH =      12.5 FT.", "     WATER TABLE DEPTH =      12.5 YD.");
    EXPECT_FALSE(changedReport(otherUnit, ReportChange::UnitWord));
    // A report cut short: no heading of the water table, no setting at all.
    const std::string cut = kReport.substr(0, kReport.find("     WATER TABLE DEPTH =      12.5"));
    for (const ReportChange change : kReportChanges) EXPECT_FALSE(changedReport(cut, change));
}

TEST(ChangedNumber, MovesTheFirstNonzeroDigitByFourOrFiveUnits) {
    struct Case {
        const char* number;
        std::optional<std::string> changed;
    };
    // A first nonzero digit up to 4 gains 5, and one of 5 or more loses 4 (3 to 8, 9 to 5, and 7
    // to 3 in -0.750). With no nonzero digit, the last digit before the exponent becomes 5
    // (0.000E+00 to 0.005E+00). Stars, empty text and a bare exponent have no digit to move.
    const std::vector<Case> cases = {
        {"3.000", "8.000"},         {"9.000", "5.000"},         {"0.500E+01", "0.100E+01"},
        {"-0.750", "-0.350"},       {"0.000E+00", "0.005E+00"}, {"0.000", "0.005"},
        {"0.004E+09", "0.009E+09"}, {"*****", std::nullopt},    {"", std::nullopt},
        {"E+01", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(changedNumber(c.number), c.changed) << c.number;
}

}  // namespace
}  // namespace axilo::fuzz

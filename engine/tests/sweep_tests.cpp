#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "support.h"
#include "sweep.h"

namespace axilo {
namespace {

using test::lines;
using test::runProject;

TEST(Sweep, DiameterCount) {
    struct Case {
        float dstart, dialim;
        int count;
    };
    // Diameters run from DSTART by 0.5 ft while below DIALIM + 0.02.
    const std::vector<Case> cases = {
        {3.0f, 4.5f, 4},   // 3, 3.5, 4, 4.5 (4.5 < 4.52)
        {3.0f, 4.49f, 4},  // 4.5 < 4.51 still
        {3.0f, 4.45f, 3},  // 4.5 > 4.47
        {3.0f, 3.0f, 1},   // DIALIM 0 was raised to DSTART when read
        {2.0f, 2.47f, 1},  // 2.5 > 2.49
        {1.0e6f, 1.0e6f, 1},  // 1e6 + 0.02 is 1e6 in single precision: still one diameter
    };
    for (const auto& c : cases) {
        EXPECT_EQ(diameterCount(c.dstart, c.dialim), c.count) << c.dstart << " " << c.dialim;
    }
}

// DIAM 3 ft, J 30, QS 120, QB 90, FS 2.5 and 3:
// V = 30 x (3.142 x 9 / 4) / 27 = 30 x 7.0695 / 27 = 7.855 cu yd;
// QU = 210; QBD = 120 + 90/3 = 150; QDN = 120/2.5 + 90/3 = 78; QU/V = 26.734.
// SI: 30 ft / 3.2808 = 9.144 m; 7.855 / 1.3078 = 6.006 cu m; forces / 0.1124:
// 1067.6, 800.7, 1868.3, 1334.5, 693.95 -> 694.0; QU/V x 1.3078 / 0.1124 = 311.06.
TEST(Sweep, ResultRowLayouts) {
    const float V = 30.0f * (3.142f * 9.0f / 4.0f) / 27.0f;
    const float QV = 210.0f / V;
    EXPECT_EQ(resultRow(false, 30.0f, V, 120.0f, 90.0f, 210.0f, 150.0f, 78.0f, QV),
              "     30.0     7.85   120.00    90.00   210.00   150.00    78.00     26.73\n");
    const float f = 0.1124f;
    EXPECT_EQ(resultRow(true, 30.0f / 3.2808f, V / 1.3078f, 120.0f / f, 90.0f / f, 210.0f / f, 150.0f / f,
                        78.0f / f, QV / (f / 1.3078f)),
              "      9.1      6.0   1067.6    800.7   1868.3   1334.5    694.0    311.06\n");
}

// The result rows of a report: eight numbers each.
std::vector<std::vector<double>> numericRows(const std::string& text) { return test::numberRows(text, 8); }

// One clay layer, everything given so that the numbers can be worked by hand:
// cu 2000 psf, alpha 0.5, Nc 9, TOPLEN 5, BS 0, straight shaft.
std::string clayProject(const std::string& rec3, const std::string& rec4, const std::string& rec5,
                        const std::string& unit = "1") {
    return "Clay by hand\n" + unit + "\n" + rec3 + "\n" + rec4 + "\n" + rec5 +
           "\n2 60\n9 120 0.0 2000 0 0 0 0.6 0.7\n9 120 0.0 2000 0 0 0 0.6 0.7\n0.5 0.5\n";
}

// Clay, 3 ft shaft: f = 0.5 x 2000 / 2000 = 0.5 tsf, PERIM = 3.142 x 3 = 9.426 ft,
// QS(j) = 9.426 x 0.5 x (j - 5) = 4.713 (j - 5) tons. Base: cu 1 tsf x Nc 9 = 9 tsf
// on ABASE 7.0695 sq ft = 63.6255 tons at every step, so every base-zone average
// is the same. The first tabulated length is NINT(0 + 5 + 0) + 1 = 6 ft.
TEST(Sweep, ProposedDepthModeThreeDiameters) {
    const auto r = runProject(clayProject("2 1 0.7 5 1 2", "3 4 0 0 5 0 3000000", "1 100 30.5 2.5 3"));
    EXPECT_EQ(r.flag, 0) << r.notes;
    // Proposed depth 30.5: rows run to 31 ft; interpolated rows at 10, 15, ... 30 ft
    // (5 is not above BS + TOPLEN + HBELL = 5) for each of the diameters 3, 3.5, 4.
    const auto rows = numericRows(r.report);
    ASSERT_EQ(rows.size(), 15u);
    for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(rows[k][0], 10.0 + 5 * k);
    // z = 20 ft, 3 ft shaft: QS = 4.713 x 15 = 70.695; QB 63.63; QU 134.32;
    // QBD = 70.695 + 21.209 = 91.90; QDN = 28.278 + 21.209 = 49.49;
    // V = 20 x 7.0695 / 27 = 5.2367; QU/V = 25.65.
    EXPECT_NEAR(rows[2][1], 5.24, 0.006);
    EXPECT_NEAR(rows[2][2], 70.70, 0.011);
    EXPECT_NEAR(rows[2][3], 63.63, 0.006);
    EXPECT_NEAR(rows[2][4], 134.32, 0.011);
    EXPECT_NEAR(rows[2][5], 91.90, 0.011);
    EXPECT_NEAR(rows[2][6], 49.49, 0.011);
    EXPECT_NEAR(rows[2][7], 25.65, 0.011);
    // 3.5 ft shaft at 30 ft: QS = 3.142 x 3.5 x 0.5 x 25 = 137.46; base 9 x 9.6212 = 86.59.
    EXPECT_NEAR(rows[9][2], 137.46, 0.011);
    EXPECT_NEAR(rows[9][3], 86.59, 0.011);

    // Plot data: three blocks, each 1 + 2 + 2 x NROWS + 15 x curves lines, with
    // NROWS = 31 - 6 + 1 = 26 rows (6 .. 31 ft).
    const auto plot = lines(r.plot);
    std::size_t at = 0;
    for (int d = 0; d < 3; ++d) {
        ASSERT_LT(at, plot.size());
        std::istringstream head(plot[at]);
        int ndiam = 0, npts = 0, lsmode = -1;
        head >> ndiam >> npts >> lsmode;
        EXPECT_EQ(ndiam, 3);
        EXPECT_EQ(npts, 28);
        at += 1 + 2 + 2 * 26 + 15 * (lsmode > 1 ? 3 : 1);
    }
    EXPECT_EQ(at, plot.size());
    // Second leading row starts with TL(0) = 6 ft; the first row holds 6 ft,
    // QS(6) = 4.713, QB 63.63, QU 68.34, QS/FST 1.885 on its first line.
    EXPECT_EQ(plot[2].substr(0, 11), "  0.600E+01");
    EXPECT_EQ(plot[3], "  0.600E+01  0.471E+01  0.636E+02  0.683E+02  0.189E+01");
    // Second line: QB/FSB = 21.21 and QDN = 1.885 + 21.209 = 23.09.
    EXPECT_EQ(plot[4], "  0.212E+02  0.231E+02");
}

// Design load 100 tons, 3 ft shaft: QDN(j) = 4.713 (j - 5)/2.5 + 21.2085 exceeds 100 first at
// j = 47 (QDN = 79.18 + 21.21 = 100.39; at 46 it is 98.50). The table ends there.
TEST(Sweep, DesignLoadModeStopsAtTheFirstRowAboveTheLoad) {
    const auto r = runProject(clayProject("1 1 0.7 1 1 2", "3 3 0 0 5 0 3000000", "1 100 100 2.5 3"));
    EXPECT_EQ(r.flag, 0) << r.notes;
    const auto rows = numericRows(r.report);
    ASSERT_FALSE(rows.empty());
    EXPECT_DOUBLE_EQ(rows.front()[0], 6.0);
    EXPECT_DOUBLE_EQ(rows.back()[0], 47.0);
    EXPECT_NEAR(rows.back()[6], 100.39, 0.011);
    EXPECT_NE(r.report.find("THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE"), std::string::npos);
    EXPECT_NE(r.report.find("ESTIMATED SHAFT LENGTH =  47. FT."), std::string::npos);
}

// A design load that the profile cannot carry: the run ends after the first
// diameter with the message and flag 3, and no plot block is written.
TEST(Sweep, DesignLoadNeverReached) {
    const auto r = runProject(clayProject("1 1 0.7 1 1 2", "3 4 0 0 5 0 3000000", "1 100 5000 2.5 3"));
    EXPECT_EQ(r.flag, 3);
    EXPECT_NE(r.notes.find("   *********** NEED ANOTHER SOIL LAYER ************"), std::string::npos);
    EXPECT_NE(r.report.find("   *********** NEED ANOTHER SOIL LAYER ************"), std::string::npos);
    EXPECT_EQ(r.plot, "");
    EXPECT_EQ(r.report.find("MOST EFFICIENT"), std::string::npos);
}

// LRFD: side uses the layer's RFSIDE (0.6) and base its RFTIP (0.7).
// At 20 ft: LRFD QS = 0.6 x 70.695 = 42.42; LRFD QB = 0.7 x 63.6255 = 44.54; sum 86.96.
TEST(Sweep, LrfdColumnsUseTheEnteredFactors) {
    const auto r = runProject(clayProject("2 1 0.7 5 1 1", "3 3 0 0 5 0 3000000", "1 100 30 2.5 3"));
    EXPECT_EQ(r.flag, 0) << r.notes;
    const auto rows = numericRows(r.report);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_NEAR(rows[2][5], 42.42, 0.011);
    EXPECT_NEAR(rows[2][6], 44.54, 0.011);
    EXPECT_NEAR(rows[2][7], 86.96, 0.011);
    EXPECT_NE(r.report.find("LRFD QS  LRFD QB   LRFD QU"), std::string::npos);
}

// Uplift: the base column is the shaft weight, WT = V x 27 x 150 / 2000 with no
// buoyancy (water at 100 ft); at 20 ft V = 5.2367 cu yd, WT = 10.604 tons. Side
// resistance is reduced by the uplift factor 0.7: QS = 0.7 x 70.695 = 49.49.
// QBD = QS + WT, QDN = QS/2.5 + WT (FSB becomes 1).
TEST(Sweep, UpliftColumns) {
    const auto r = runProject(clayProject("2 2 0.7 5 1 2", "3 3 0 0 5 0 3000000", "1 100 30 2.5 3"));
    EXPECT_EQ(r.flag, 0) << r.notes;
    const auto rows = numericRows(r.report);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_NEAR(rows[2][2], 49.49, 0.011);
    EXPECT_NEAR(rows[2][3], 10.60, 0.011);
    EXPECT_NEAR(rows[2][5], 49.49 + 10.60, 0.02);
    EXPECT_NEAR(rows[2][6], 49.49 / 2.5 + 10.60, 0.02);
    EXPECT_NE(r.report.find("QS      WT      QU"), std::string::npos);
}

// SI: the same clay in kN/m2 (2000 psf = 95.763 kPa), 0.9144 m shaft, 18.288 m deep.
// Lengths print in m, forces in kN: at z = 6 m (19.685 ft) the 3 ft shaft has
// QS = 4.713 x (19.685 - 5) = 69.21 tons = 615.8 kN (interpolated between 19 and 20 ft).
TEST(Sweep, SiProject) {
    const std::string in =
        "Clay SI\n2\n2 1 0.7 1 1 2\n0.9144 0.9144 0 0 1.524 0 20684000\n1 30 9.3 2.5 3\n"
        "2 18.288\n9 18.85 0.0 95.763 0 0 0 1 1\n9 18.85 0.0 95.763 0 0 0 1 1\n0.5 0.5\n";
    const auto r = runProject(in);
    EXPECT_EQ(r.flag, 0) << r.notes;
    const auto rows = numericRows(r.report);
    ASSERT_FALSE(rows.empty());
    // Rows at 2 .. 9 m (z above 5 ft = 1.524 m; at most the proposed 9.3 m).
    EXPECT_DOUBLE_EQ(rows.front()[0], 2.0);
    EXPECT_DOUBLE_EQ(rows.back()[0], 9.0);
    const auto& six = rows[4];
    EXPECT_DOUBLE_EQ(six[0], 6.0);
    EXPECT_NEAR(six[2], 615.8, 1.0);
    EXPECT_NE(r.report.find("( KN )"), std::string::npos);
}

// TOPLEN 0: the first rows are 1 and 2 ft. An output length at or below TL(1)
// lies on the straight line from zero through row 1: at z = 1 ft, half of the
// 2 ft row: QS = 0.5 x 4.713 x 2 = 4.713, QB = 0.5 x 63.6255 = 31.81.
TEST(Sweep, StraightLineFromZeroBelowTheSecondRow) {
    const auto r = runProject(clayProject("2 1 0.7 1 1 2", "3 3 0 0 0 0 3000000", "1 100 4 2.5 3"));
    EXPECT_EQ(r.flag, 0) << r.notes;
    const auto rows = numericRows(r.report);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_DOUBLE_EQ(rows[0][0], 1.0);
    EXPECT_NEAR(rows[0][2], 4.71, 0.011);
    EXPECT_NEAR(rows[0][3], 31.81, 0.011);
    EXPECT_NEAR(rows[0][4], 36.53, 0.011);
    // z = 2 ft is row 1 itself.
    EXPECT_NEAR(rows[1][2], 9.43, 0.011);
    EXPECT_NEAR(rows[1][3], 63.63, 0.011);
}

// DIALIM 4.49 with DSTART 3: four diameters are analysed, and every block's
// header says four (the count the reader is told is the count written).
TEST(Sweep, PlotHeaderCountsTheDiametersWritten) {
    const auto r = runProject(clayProject("2 1 0.7 5 1 2", "3 4.49 0 0 5 0 3000000", "1 100 20 2.5 3"));
    EXPECT_EQ(r.flag, 0) << r.notes;
    int blocks = 0;
    const auto plot = lines(r.plot);
    for (std::size_t at = 0; at < plot.size(); ++blocks) {
        std::istringstream head(plot[at]);
        int ndiam = 0, npts = 0, lsmode = -1;
        head >> ndiam >> npts >> lsmode;
        EXPECT_EQ(ndiam, 4);
        at += 2 * npts - 1 + 15 * (lsmode > 1 ? 3 : 1);  // header, two leading rows, 2 lines a row
    }
    EXPECT_EQ(blocks, 4);
    EXPECT_NE(r.report.find("DIAMETER OF STEM          =    4.500  FT."), std::string::npos);
}

struct Block {
    int ndiam = 0, npts = 0, lsmode = -1;
    std::vector<std::string> lines;
};

// Splits a plot data file into its diameter blocks using each header's counts.
std::vector<Block> plotBlocks(const std::string& text) {
    std::vector<Block> blocks;
    const auto all = lines(text);
    for (std::size_t at = 0; at < all.size();) {
        Block b;
        std::istringstream head(all[at]);
        head >> b.ndiam >> b.npts >> b.lsmode;
        const std::size_t n = 2 * b.npts - 1 + 15 * (b.lsmode > 1 ? 3 : 1);
        if (b.npts < 2 || at + n > all.size()) {
            ADD_FAILURE() << "block at line " << at + 1 << " is cut short";
            break;
        }
        b.lines.assign(all.begin() + at, all.begin() + at + n);
        blocks.push_back(b);
        at += n;
    }
    return blocks;
}

// A sand tip in design-load mode: three t-z curves per diameter, so every
// block carries LSMODE 3 and 45 load-settlement lines, the report shows the
// three result tables, and TZDATA.DAT is written.
TEST(Sweep, SandTipDesignLoadRunsTheThreeLoadTransferCurves) {
    const auto r = runProject(test::fixture("sample/sample.axd"));
    EXPECT_EQ(r.flag, 0) << r.notes;
    const auto blocks = plotBlocks(r.plot);
    ASSERT_EQ(blocks.size(), 5u);  // 3, 3.5, 4, 4.5, 5 ft
    for (const auto& b : blocks) {
        EXPECT_EQ(b.ndiam, 5);
        EXPECT_EQ(b.lsmode, 3);
    }
    // The 3 ft shaft reaches 100 tons at 39 ft (QDN 101.96; 97.68 at 38 ft):
    // rows 6 .. 39, NPTS 36.
    EXPECT_EQ(blocks[0].npts, 36);
    EXPECT_EQ(blocks[0].lines[blocks[0].lines.size() - 45 - 2].substr(0, 11), "  0.390E+02");
    for (const char* section : {"RESULT FROM TREND (AVERAGED) LINE", "RESULT FROM UPPER-BOUND LINE",
                                "RESULT FROM LOWER-BOUND LINE"}) {
        std::size_t n = 0;
        for (auto p = r.report.find(section); p != std::string::npos; p = r.report.find(section, p + 1)) ++n;
        EXPECT_EQ(n, 5u) << section;
    }
    EXPECT_FALSE(r.tzdata.empty());
    for (const std::string& text : {r.report, r.plot, r.notes})
        for (const char* bad : {"nan", "NaN", "inf", "*****"}) EXPECT_EQ(text.find(bad), std::string::npos) << bad;
}

// A clay layer of 10 ft under a 3 ft shaft with TOPLEN 5 leaves no row whose
// base zone lies in the profile (JE = 9 - 6 - 0 - 1 = 2 < J0 = 6): the run says
// so, prints no interpolated rows, no zero load-settlement table and no best
// shaft, and the plot block has no capacity rows.
TEST(Sweep, ADiameterWithoutRowsReportsNoResults) {
    const std::string in =
        "Too shallow\n1\n2 1 0.7 1 1 2\n3 3 0 0 5 0 3000000\n1 100 8 2.5 3\n"
        "2 10\n9 120 0.0 2000 0 0 0 1 1\n9 120 0.0 2000 0 0 0 1 1\n0.5 0.5\n";
    const auto r = runProject(in);
    EXPECT_NE(r.notes.find("INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR"), std::string::npos);
    EXPECT_TRUE(numericRows(r.report).empty());
    EXPECT_EQ(r.report.find("TOP  LOAD     TOP MOVEMENT"), std::string::npos);
    EXPECT_EQ(r.report.find("MOST EFFICIENT"), std::string::npos);
    const auto blocks = plotBlocks(r.plot);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].npts, 2);
}

// A run with a diameter that gets no row at all is no complete run: flag 6 and a
// run note, whether the only diameter or one of several is short of soil.
// TOPLEN 5, so J0 = 6 and JE = (bottom of the clay) - NBZONE - 1:
//   clay 0-10 ft, 3 ft stem: JE = 10 - 6 - 1 = 3 < 6, no row;
//   clay 0-20 ft: 6.5 ft stem (NBZONE 13) JE = 6, one row; 7 ft (NBZONE 14) JE = 5, none.
//   3 to 7 ft are 9 diameters.
TEST(Sweep, DiametersWithoutRowsMakeTheRunFlagged) {
    struct Case {
        const char* what;
        const char* maxDiameter;
        const char* bottom;
        const char* note;
    };
    const std::vector<Case> cases = {
        {"the only diameter", "3", "10", "FOR 1 OF THE 1 DIAMETERS: THE RUN IS INCOMPLETE"},
        {"the last of nine", "7", "20", "FOR 1 OF THE 9 DIAMETERS: THE RUN IS INCOMPLETE"},
    };
    for (const Case& c : cases) {
        const std::string in = std::string("Short of soil\n1\n2 1 0.7 1 1 2\n3 ") + c.maxDiameter +
                               " 0 0 5 0 3000000\n1 100 8 2.5 3\n2 " + c.bottom +
                               "\n9 120 0.0 2000 0 0 0 1 1\n9 120 0.0 2000 0 0 0 1 1\n0.5 0.5\n";
        const auto r = runProject(in);
        EXPECT_EQ(r.flag, 6) << c.what << "\n" << r.notes;
        EXPECT_NE(r.notes.find(c.note), std::string::npos) << c.what << "\n" << r.notes;
    }
    // A complete run keeps flag 0 and writes no such note.
    const auto whole = runProject(clayProject("2 1 0.7 5 1 2", "3 4 0 0 5 0 3000000", "1 100 30.5 2.5 3"));
    EXPECT_EQ(whole.flag, 0);
    EXPECT_EQ(whole.notes.find("NO SHAFT LENGTH"), std::string::npos);
}

// An output increment far below the row spacing is not refused, but its table
// stops at 100000 rows with a note instead of flooding the report (or
// overflowing the row count).
TEST(Sweep, TinyOutputIncrementIsBounded) {
    const auto r = runProject(clayProject("2 1 0.7 1E-9 1 2", "3 3 0 0 5 0 3000000", "1 100 8 2.5 3"));
    EXPECT_NE(r.notes.find("THE OUTPUT INCREMENT IS TOO SMALL: THE INTERPOLATED TABLE STOPS AFTER 100000 ROWS"),
              std::string::npos)
        << r.notes;
    EXPECT_LT(lines(r.report).size(), 100000u + 1000u);
}

// The cap on interpolated rows holds for the run, not for each diameter. It
// counts the rows the table steps through, printed or not: with TOPLEN 49 ft and a
// proposed depth of 50 ft each of the three diameters (3, 3.5, 4 ft) has the one
// row of 50 ft, and an output increment of 0.001 ft steps through 50 / 0.001 + 1 =
// 50001 rows, of which those above 49 ft, about 1000, are printed. 3 x 50001 passes
// the cap of 100000: the first diameter prints its 1000 rows, the second those of
// its remaining 49999 (z up to 49.999 ft, 999 rows), the third none; one note.
TEST(Sweep, InterpolatedRowsAreCappedForTheWholeRun) {
    const auto r = runProject(clayProject("2 1 0.7 0.001 1 2", "3 4 0 0 49 0 3000000", "1 100 50 2.5 3"));
    EXPECT_EQ(r.flag, 0) << r.notes;
    const std::string note = "THE OUTPUT INCREMENT IS TOO SMALL: THE INTERPOLATED TABLE STOPS AFTER 100000 ROWS";
    const auto first = r.notes.find(note);
    EXPECT_NE(first, std::string::npos) << r.notes;
    EXPECT_EQ(r.notes.find(note, first + 1), std::string::npos) << "noted once";
    // Rows per diameter: split the report at each diameter's shaft information.
    std::vector<std::size_t> perDiameter;
    for (const auto& l : lines(r.report)) {
        if (l.find("DRILLED SHAFT INFORMATION") != std::string::npos) perDiameter.push_back(0);
        if (!perDiameter.empty() && !numericRows(l).empty()) ++perDiameter.back();
    }
    ASSERT_EQ(perDiameter.size(), 3u);
    EXPECT_NEAR(static_cast<double>(perDiameter[0]), 1000, 2);
    EXPECT_NEAR(static_cast<double>(perDiameter[1]), 999, 2);
    EXPECT_EQ(perDiameter[2], 0u);
    EXPECT_EQ(plotBlocks(r.plot).size(), 3u);  // every diameter still gets its plot block
}

// A clay layer of 0.3 ft rounds to no step. The load-transfer analysis leaves it
// out as the walk does, so the run completes with exactly the results of the
// profile without it; only the note on the thin layer tells them apart. At the
// bottom (60 to 60.3 ft) it used to end the run with flag 2; in the middle (30 to
// 30.3 ft) it put unset depths into the side profile.
TEST(Sweep, AThinLayerWithoutStepsIsLeftOutOfTheLoadTransfer) {
    const std::string head = "Thin layer\n1\n2 1 0.7 5 1 2\n3 3 0 0 5 0 3000000\n";
    const std::string clay = "9 120 0.0 2000 0 0 0 1 1\n9 120 0.0 2000 0 0 0 1 1\n0.5 0.5\n";
    struct Case {
        const char* what;
        std::string withThin, without;
    };
    const std::vector<Case> cases = {
        {"at the bottom", "2 100 30 2.5 3\n2 60\n" + clay + "2 60.3\n" + clay, "1 100 30 2.5 3\n2 60\n" + clay},
        {"in the middle", "3 100 30 2.5 3\n2 30\n" + clay + "2 30.3\n" + clay + "2 60\n" + clay,
         "2 100 30 2.5 3\n2 30\n" + clay + "2 60\n" + clay},
    };
    const auto tail = [](const std::string& report) {
        const auto at = report.find("RESULT FROM TREND (AVERAGED) LINE");
        return at == std::string::npos ? std::string() : report.substr(at);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto thin = runProject(head + c.withThin);
        const auto without = runProject(head + c.without);
        EXPECT_EQ(thin.flag, 0) << thin.notes;
        EXPECT_EQ(without.flag, 0) << without.notes;
        EXPECT_NE(thin.notes.find("LAYER NO 2 TAKES NO STEPS"), std::string::npos) << thin.notes;
        EXPECT_EQ(thin.report.find("BEYOND THE EXTENT"), std::string::npos);
        EXPECT_FALSE(thin.plot.empty());
        EXPECT_EQ(thin.plot, without.plot);
        EXPECT_EQ(thin.tzdata, without.tzdata);
        EXPECT_FALSE(tail(thin.report).empty());
        EXPECT_EQ(tail(thin.report), tail(without.report));
    }
}

}  // namespace
}  // namespace axilo

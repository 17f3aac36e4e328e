// One project in English units and the same project in SI units give the same
// results, within what the two reports print.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "constants.h"
#include "support.h"

namespace axilo {
namespace {

using test::runProject;

// A number for the input file, with digits enough that reading it back and
// converting it gives the English value to single precision.
std::string num(double v) {
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 10);
    return std::string(buf, r.ptr);
}

// Clay 0-20 ft (cu 1000 -> 1500 psf, 120 pcf) over sand 20-50 ft (phi 30 -> 34,
// N 15 -> 25, 115 -> 120 pcf, beta computed), water at 10 ft, 3 ft shaft, proposed
// depth 31 ft, rows printed every 5 ft, Ec 3,000,000 lb/sq in. The SI file holds
// each value divided by the factor the engine multiplies SI input by.
struct Values {
    double outinc = 5, diam = 3, ec = 3000000, wtd = 10, depth = 31, clayBottom = 20, sandBottom = 50;
    double cuTop = 1000, cuBot = 1500, gClay = 120, gSandTop = 115, gSandBot = 120;
};

std::string project(bool si) {
    const Values v;
    const double L = si ? kFtPerM : 1.0, S = si ? kPsfPerKPa : 1.0, G = si ? kPcfPerKNm3 : 1.0;
    // Moduli: English lb/sq in x 144 / 2000, SI kN/sq m x 20.885 / 2000.
    const double E = si ? v.ec * 144.0 / kPsfPerKPa : v.ec;
    std::string p = std::string("Units agreement\n") + (si ? "2" : "1") + "\n";
    p += "2 1 0.7 " + num(v.outinc / L) + " 1 2\n";
    p += num(v.diam / L) + " 0 0 0 0 0 " + num(E) + "\n";
    p += "2 " + num(v.wtd / L) + " " + num(v.depth / L) + " 2.5 3\n";
    p += "2 " + num(v.clayBottom / L) + "\n";
    p += "0.0 " + num(v.gClay / G) + " 0.0 " + num(v.cuTop / S) + " 0 0 0 1 1\n";
    p += "0.0 " + num(v.gClay / G) + " 0.0 " + num(v.cuBot / S) + " 0 0 0 1 1\n0 0\n";
    p += "1 " + num(v.sandBottom / L) + "\n";
    p += "0.0 " + num(v.gSandTop / G) + " 30 0.0 15 0 0 1 1\n";
    p += "0.0 " + num(v.gSandBot / G) + " 34 0.0 25 0 0 1 1\n2\n0 0\n";
    return p;
}

TEST(UnitsAgreement, EnglishAndSiProjectsGiveTheSameResults) {
    const auto en = runProject(project(false));
    const auto si = runProject(project(true));
    ASSERT_EQ(en.flag, 0) << en.notes;
    ASSERT_EQ(si.flag, 0) << si.notes;

    // Interpolated rows at 5, 10, ... 30 ft (1.524, 3.048, ... 9.144 m): length,
    // volume, QS, QB, QU, QBD, QDN, QU/VOLUME. English prints F8.1, F8.2, F9.2 x 5,
    // F9.2; SI F8.1, F8.1, F9.1 x 5 (kN), F9.2. Each SI value is turned into English
    // units and must agree within half a printed unit of each report, plus 1e-4 of
    // the value for the single-precision arithmetic.
    const auto enRows = test::numberRows(en.report, 8), siRows = test::numberRows(si.report, 8);
    ASSERT_EQ(enRows.size(), 6u) << en.report;
    ASSERT_EQ(siRows.size(), enRows.size()) << si.report;
    const double perVolume = kTonsPerKN / kCuYdPerCuM;
    const double toEnglish[8] = {kFtPerM, kCuYdPerCuM, kTonsPerKN, kTonsPerKN, kTonsPerKN,
                                 kTonsPerKN, kTonsPerKN, perVolume};
    const double siHalfUnit[8] = {0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.005};
    const double enHalfUnit[8] = {0.05, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005};
    for (std::size_t r = 0; r < enRows.size(); ++r) {
        EXPECT_DOUBLE_EQ(enRows[r][0], 5.0 * static_cast<double>(r + 1));
        for (int c = 0; c < 8; ++c) {
            const double english = enRows[r][c];
            const double fromSi = siRows[r][c] * toEnglish[c];
            const double tol = enHalfUnit[c] + siHalfUnit[c] * toEnglish[c] + 1e-4 * std::fabs(english);
            EXPECT_NEAR(fromSi, english, tol) << "row " << r << ", column " << c;
        }
    }

    // The three load-transfer tables: top load, top movement, tip load, tip
    // movement as E17.4 and E16.4 (four digits). English tons and inches; SI kN
    // (tons x 2000 lb x 4.448 N/lb) and metres (inches / 39.37).
    const auto enLs = test::numberRows(en.report, 4), siLs = test::numberRows(si.report, 4);
    ASSERT_EQ(enLs.size(), 45u);
    ASSERT_EQ(siLs.size(), 45u);
    const double toTons = 1.0 / (2.0 * kKNPerKip), toInches = kInPerM;
    for (std::size_t r = 0; r < enLs.size(); ++r) {
        for (int c = 0; c < 4; ++c) {
            const double english = enLs[r][c];
            const double fromSi = siLs[r][c] * (c % 2 == 0 ? toTons : toInches);
            // Half a unit of the fourth digit in each table: up to 5e-4 of the value
            // each, and the moduli of the two files agree to about 1e-4.
            EXPECT_NEAR(fromSi, english, 1.2e-3 * std::fabs(english) + 1e-12)
                << "load-settlement row " << r << ", column " << c;
        }
    }
}

}  // namespace
}  // namespace axilo

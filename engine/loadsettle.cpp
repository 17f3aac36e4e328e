/*
 * Shared steps of the single-curve load-settlement methods: zeroing a curve, converting curve 1
 * from feet and tons to report units, discarding a curve with non-finite values, and writing the
 * heading and the top-load table.
 */
#include "loadsettle.h"

#include <cmath>

#include "constants.h"
#include "runtime/format.h"
#include "state.h"

namespace axilo {

using rt::kReport;

void clearCurve(LsStore& ls, int m) {
    // The chained assignment zeroes all four columns at points 1 to 15; index 0 is left untouched.
    for (int k = 1; k <= kLsPoints; ++k) ls.PTOP[m][k] = ls.WTOP[m][k] = ls.PTIP[m][k] = ls.WTIP[m][k] = 0.0f;
}

// English lengths are multiplied by kInPerFt; SI lengths are divided by kFtPerM.
float reportLength(bool si, float ft) { return si ? ft / kFtPerM : ft * kInPerFt; }

float reportLoad(bool si, float tons) { return si ? tons * kKNPerTon : tons; }

void curveToReportUnits(LsStore& ls, bool si, bool movedOnly) {
    for (int k = 1; k <= kLsPoints; ++k) {
        // With movedOnly, a point whose top movement is zero, negative or NaN keeps all four
        // values unconverted.
        if (movedOnly && !(ls.WTOP[1][k] > 0.0f)) continue;
        ls.WTOP[1][k] = reportLength(si, ls.WTOP[1][k]);
        ls.WTIP[1][k] = reportLength(si, ls.WTIP[1][k]);
        ls.PTOP[1][k] = reportLoad(si, ls.PTOP[1][k]);
        ls.PTIP[1][k] = reportLoad(si, ls.PTIP[1][k]);
    }
}

bool keepFiniteCurve(LsStore& ls) {
    for (int k = 1; k <= kLsPoints; ++k) {
        // One non-finite value in any column at any point clears the whole curve.
        if (!std::isfinite(ls.PTOP[1][k]) || !std::isfinite(ls.WTOP[1][k]) || !std::isfinite(ls.PTIP[1][k]) ||
            !std::isfinite(ls.WTIP[1][k])) {
            clearCurve(ls, 1);
            return false;
        }
    }
    return true;
}

void loadSettlementHeading(Engine& e) {
    e.units.write(kReport, rt::fmt("(//15X,'       LOAD SETTLEMENT RELATIONSHIP      '/15X,"
                                   "'------------------------------------------   ')"));
}

void singleCurveTable(Engine& e) {
    const LsStore& ls = e.ls;
    if (e.h.si()) {
        e.units.write(kReport, rt::Line()
                                   .nl()
                                   .x(22).a("TOP  LOAD     TOP MOVEMENT        ").nl()
                                   .x(22).a("   kN              M             ")
                                   .str());
    } else {
        e.units.write(kReport, rt::Line()
                                   .nl()
                                   .x(22).a("TOP  LOAD     TOP MOVEMENT     ").nl()
                                   .x(22).a("   TONS             IN.       ")
                                   .str());
    }
    // One row per point, load and movement each in E17.4 after 13 blanks.
    for (int k = 1; k <= kLsPoints; ++k)
        e.units.write(kReport, rt::Line().x(13).e(17, 4, ls.PTOP[1][k]).e(17, 4, ls.WTOP[1][k]).str());
}

}  // namespace axilo

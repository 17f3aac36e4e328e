/*
 * Builds the shaft geometry of one diameter pass and writes that pass's headings. firstDiameter
 * sets the pass diameter to DSTART. startDiameterPass then rebuilds every other geometry value
 * from Engine::g.DIAM with shaftGeometry, and writes the shaft information, the result legend and
 * the column headings to the report and console, in that order. The headings depend on the units,
 * load direction and design method in Engine::h.
 */
#include "geometry.h"

#include <cmath>
#include <string_view>

#include "constants.h"
#include "input_data.h"
#include "runtime/format.h"
#include "state.h"

namespace axilo {

using rt::kConsole;
using rt::kReport;

Geometry shaftGeometry(float DIAM, float RATIO, float BELANG, float DSTART) {
    Geometry g;
    g.DIAM = DIAM;
    // DRATIO scales socket diameters to this pass: a 6 ft shaft with DSTART 4 ft gives 1.5, and a
    // DSTART that is not positive gives 1.
    g.DRATIO = DSTART > 0.0f ? DIAM / DSTART : 1.0f;
    g.ASTEM = kPiGeometry * DIAM * DIAM / 4.0f;
    // A ratio of 1 or less (negative included) is a straight shaft.
    if (RATIO > 1.0f) {
        g.DBASE = RATIO * DIAM;
        g.ABASE = kPiGeometry * g.DBASE * g.DBASE / 4.0f;
        // The toe is 0.25 ft for a stem up to 3.52 ft and 0.5 ft above that.
        g.HTOE = DIAM <= 3.52f ? 0.25f : 0.5f;
        // Bell height is the radial spread over the tangent of the bell angle, plus the toe. DIAM
        // 3, RATIO 2 and BELANG 30 give DBASE 6, then 3 / (2 x 0.577) = 2.60, plus 0.25 = 2.85 ft.
        g.HBELL = (g.DBASE - DIAM) / (2.0f * std::tan(BELANG / kDegPerRad)) + g.HTOE;
        // Truncated cone from stem to base on a cylindrical toe, cu ft to cu yd.
        g.VUNDR = (kPiGeometry * (g.HBELL - g.HTOE) / 3.0f *
                       (DIAM * DIAM / 4.0f + DIAM * g.DBASE / 4.0f + g.DBASE * g.DBASE / 4.0f) +
                   g.HTOE * g.ABASE) /
                  27.0f;
    } else {
        // A straight shaft's base is as wide as the stem; HBELL, HTOE and VUNDR keep their
        // defaults.
        g.DBASE = DIAM;
        g.ABASE = kPiGeometry * g.DBASE * g.DBASE / 4.0f;
    }
    g.PERIM = kPiGeometry * DIAM;
    // A base far wider than any profile is deep (the walk then stops the run)
    // must still give a row count that an int holds.
    const float zone = 2.0f * g.DBASE;
    // The base zone is two base diameters deep, truncated to whole rows: DBASE 6.5 ft gives 13.
    g.NBZONE = zone < 1.0e9f ? static_cast<int>(zone) : 1000000000;
    // One percent of the stem area in sq in: a 3 ft stem gives 7.07 sq ft x 0.01 x 144 = 10.18.
    g.ASTEEL = 0.01f * kPiGeometry * DIAM * DIAM / 4.0f * 144.0f;
    return g;
}

void firstDiameter(Engine& e) {
    // Clears the geometry of any previous diameter and zeroes entry 1's depth.
    e.g = Geometry{};
    e.g.DIAM = e.h.DSTART;
    e.lay.DEPTH[1] = 0.0f;
}

std::string shaftInformation(const Engine& e) {
    const Geometry& g = e.g;
    const Header& h = e.h;
    const bool si = h.si();
    // SI lengths are divided by feet per metre, the steel area goes to sq m and the underream
    // volume to cu m. The bell angle and Ec, shown as read, are not converted.
    const float length = si ? kFtPerM : 1.0f;
    const char* lengthUnit = si ? "M" : "FT.";
    rt::Line out;
    out.nl(2).x(5).a("DRILLED SHAFT INFORMATION").nl().x(5).rep(25, "-").nl(2);
    auto line = [&](std::string_view label, float v, std::string_view unit) {
        out.x(6).a(label).f(9, 3, v).x(2).a(unit).nl();
    };
    line("DIAMETER OF STEM          =", g.DIAM / length, lengthUnit);
    line("DIAMETER OF BASE          =", g.DBASE / length, lengthUnit);
    line("END OF STEM TO BASE       =", g.HBELL / length, lengthUnit);
    line("ANGLE OF BELL             =", h.BELANG, "DEG.");
    line("IGNORED TOP PORTION       =", h.TOPLEN / length, lengthUnit);
    line("IGNORED BOTTOM PORTION    =", h.BS / length, lengthUnit);
    line("AREA OF ONE PERCENT STEEL =", si ? g.ASTEEL * kSqMPerSqIn : g.ASTEEL,
         si ? "SQ. M" : "SQ.IN.");
    out.x(6).a("ELASTIC MODULUS, Ec       =").e(10, 3, h.EcRead).x(1).a(si ? "KN/SQ M" : "LB/SQ IN").nl();
    line("VOLUME OF UNDERREAM       =", si ? g.VUNDR / kCuYdPerCuM : g.VUNDR,
         si ? "CU. M" : "CU.YDS.");
    out.nl();  // with str(): two blank lines
    return out.str();
}

std::string resultLegend(const Engine& e) {
    static constexpr std::string_view kAsd[] = {
        "QS     = ULTIMATE SIDE RESISTANCE;",
        "QB     = ULTIMATE BASE RESISTANCE;",
        "WT     = WEIGHT OF DRILLED SHAFT (FOR UPLIFT CAPACITY ONLY);",
        "QU     = TOTAL ULTIMATE RESISTANCE;",
        "QBD    = TOTAL ALLOWABLE LOAD USING A FACTOR OF SAFETY",
        "         APPLIED TO THE ULTIMATE BASE RESISTANCE;",
        "QDN    = TOTAL ALLOWABLE LOAD USING FACTORS OF SAFETY",
        "         APPLIED TO THE ULTIMATE SIDE RESISTANCE AND",
        "         THE ULTIMATE BASE RESISTANCE.",
    };
    static constexpr std::string_view kLrfd[] = {
        "QS      = ULTIMATE SIDE RESISTANCE;",
        "QB      = ULTIMATE BASE RESISTANCE;",
        "WT      = WEIGHT OF DRILLED SHAFT (UPLIFT CAPACITY ONLY);",
        "QU      = TOTAL ULTIMATE RESISTANCE;",
        "LRFD QS = TOTAL SIDE FRICTION USING LRFD RESISTANCE FACTOR",
        "          TO THE ULTIMATE SIDE RESISTANCE;",
        "LRFD QB = TOTAL BASE BEARING USING LRFD RESISTANCE FACTOR",
        "          TO THE ULTIMATE BASE RESISTANCE",
        "LRFD QU = TOTAL CAPACITY WITH LRFD RESISTANCE FACTOR.",
    };
    rt::Line out;
    out.nl(2).x(5).a("PREDICTED RESULTS").nl().x(5).rep(17, "-").nl(2);
    bool first = true;
    // Each line after the first is preceded by a newline, so the legend ends without one; LRFD
    // runs get the LRFD wording.
    for (std::string_view text : e.h.DESMETH == 1 ? kLrfd : kAsd) {
        if (!first) out.nl();
        out.x(5).a(text);
        first = false;
    }
    return out.str();
}

std::string columnHeadings(const Engine& e) {
    const bool si = e.h.si();
    // Any load direction other than 1 counts as uplift here, and the base column is then headed WT
    // instead of QB.
    const bool uplift = e.h.LOADDIR != 1;
    const bool lrfd = e.h.DESMETH == 1;
    const char* base = uplift ? "WT" : "QB";
    rt::Line out;
    out.nl();
    // SI and English headings use different spacings and unit captions, so the two branches are
    // kept separate.
    if (si) {
        out.x(5).a("LENGTH").x(2).a("VOLUME").x(4).a("QS").x(5).a(base).x(8).a("QU");
        if (lrfd)
            out.x(6).a("LRFD QS").x(2).a("LRFD QB").x(3).a("LRFD QU");
        else
            out.x(7).a("QBD").x(5).a("QDN").x(5).a("QU/VOLUME");
        out.nl();
        out.x(6).a("( M ) ").x(1).a("(CU.M ) ").x(1).a("( KN )").x(3).a("( KN )").x(2).a("( KN )");
        out.x(3).a("( KN )").x(3).a("( KN )").x(2).a(lrfd ? "( KN ) " : "( KN /CU.M) ");
    } else {
        out.x(5).a("LENGTH").x(2).a("VOLUME").x(5).a("QS").x(6).a(base).x(6).a("QU");
        if (lrfd)
            // The English uplift heading names its seventh column WT.
            out.x(5).a("LRFD QS").x(uplift ? 6 : 2).a(uplift ? "WT" : "LRFD QB").x(3).a("LRFD QU");
        else
            out.x(7).a("QBD").x(6).a("QDN").x(6).a("QU/VOLUME");
        out.nl();
        out.x(5).a("(FEET)").x(2).a("(CU.YDS)").x(1).a("(TONS)").x(3).a("(TONS)").x(2).a("(TONS)");
        out.x(3).a("(TONS)").x(3).a("(TONS)");
        if (lrfd)
            out.x(4).a("(TONS)");
        else
            out.x(2).a("(TONS/CU.YDS)");
    }
    return out.str();
}

void startDiameterPass(Engine& e) {
    // Nothing of the previous diameter survives: the geometry is made afresh.
    e.g = shaftGeometry(e.g.DIAM, e.h.RATIO, e.h.BELANG, e.h.DSTART);
    e.units.write({kConsole, kReport}, shaftInformation(e));
    e.units.write({kConsole, kReport}, resultLegend(e));
    e.units.write({kConsole, kReport}, columnHeadings(e));
}

}  // namespace axilo

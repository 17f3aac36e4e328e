// What the capacity tables hand to the load-settlement methods, and the
// store of load-settlement points they fill for the plot data file.
#pragma once

#include <array>

namespace axilo {

struct Engine;

constexpr int kMaxRows = 500;
constexpr int kLsPoints = 15;

// Values left at each tabulated row for the load-settlement methods.
struct Handover {
    std::array<float, kMaxRows + 1> FSPSI{};  // unit side resistance, lb/sq in, by row j
    std::array<float, kMaxRows + 1> LIN{};    // row length, in, by row j
    int JLAST = 0;
    float QTIPMX = 0;  // base resistance of the last tabulated row (WT in uplift), tons
    float QBTIP = 0;
    float QSTIP = 0;   // side resistance of the last tabulated row, tons
    float LTIP = 0;    // shaft length handed to the methods, ft
    int ITIP = 1;      // tip layer entry
    int NROCK = 0;
    int NROWS = 0;     // tabulated rows of the diameter
};

// Load-settlement points: curve m = 1 trend (or the single curve), 2 upper
// bound, 3 lower bound; point k = 1..15. Tons and inches (English) or kN and
// metres (SI). Indexed [m][k] with 1-based indices as the methods name them.
struct LsStore {
    std::array<std::array<float, kLsPoints + 1>, 4> PTOP{}, WTOP{}, PTIP{}, WTIP{};
    int LSMODE = 0;

    void clear() { *this = LsStore{}; }
};

// ---------------------------------------------------------------- the steps every single-curve method shares

// Curve m of the store set to zero.
void clearCurve(LsStore& ls, int m);

// A point of a single curve from ft and tons into the report's units: inches
// and tons in English projects, metres and kN in SI projects.
float reportLength(bool si, float ft);
float reportLoad(bool si, float tons);

// Every point of curve 1 (or, with `movedOnly`, every point whose top movement
// is above zero) from ft and tons into the report's units, all four columns.
void curveToReportUnits(LsStore& ls, bool si, bool movedOnly);

// A curve 1 holding a value that is not finite is set to zero. False when it
// was: the caller then says why in its run note.
bool keepFiniteCurve(LsStore& ls);

// "LOAD SETTLEMENT RELATIONSHIP" heading over a single load-settlement table.
void loadSettlementHeading(Engine& e);

// The report's TOP LOAD / TOP MOVEMENT table of a single curve (curve 1).
void singleCurveTable(Engine& e);

}  // namespace axilo

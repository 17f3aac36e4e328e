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

}  // namespace axilo

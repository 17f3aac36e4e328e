// The sweep of stem diameters: per diameter the walk, the tabulated rows with
// their end tests, the interpolated table, then the load-settlement dispatch
// and the plot block; after the last diameter the most efficient shaft.
#pragma once

#include <array>
#include <string>

#include "loadsettle.h"

namespace axilo {

struct Engine;

using TabArray = std::array<float, kMaxRows>;

// The tabulated rows of one diameter, index t = 0 .. NROWS - 1, output units.
struct Table {
    TabArray TL{}, TQS{}, TQB{}, TQBD{}, TQU{}, TQDN{}, TV{}, TQV{};
    TabArray LQS{}, LQB{}, LQU{};  // LRFD side, base and total
    int NROWS = 0;
};

// Number of diameters the sweep analyses: DSTART, DSTART + 0.5, ... while
// below DIALIM + 0.02 (ft).
int diameterCount(float DSTART, float DIALIM);

// One row of the result table, in output units, laid out for the project's units.
std::string resultRow(bool si, float L, float V, float QS, float QB, float QU, float v6,
                      float v7, float v8);

// Runs every diameter of the sweep and the closing notes.
void sweepDiameters(Engine& e);

}  // namespace axilo

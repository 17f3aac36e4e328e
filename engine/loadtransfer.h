// Load-settlement of a shaft tipped in soil by the load-transfer (t-z) method:
// side and base curves along the shaft, then for 15 assumed tip movements a
// walk up the shaft, segment by segment, balancing load transfer against the
// shaft's elastic shortening.
#pragma once

#include <array>
#include <cstdint>

#include "tzcurves.h"

namespace axilo {

struct Engine;

constexpr int kTzDataUnit = 8;      // TZDATA.DAT
constexpr const char* kTzDataFile = "TZDATA.DAT";  // in the current folder, the project's
constexpr int kTzMaxPasses = 200;   // repetitions of one segment before giving up
constexpr int32_t kTzNotSettled = 3;  // IERR when a segment does not settle

// One curve mode (e.ls.LSMODE 1 trend, 2 upper bound, 3 lower bound) of the
// current diameter. Reads the geometry (e.g), BS, the shaft modulus as read,
// the walk's per-layer results (e.w) and the tabulated rows (e.ho: NROWS,
// LTIP, QTIPMX, LIN, FSPSI, JLAST). Writes TZDATA.DAT in the current folder,
// a report section, a run note, and curve LSMODE of the store. A failed check
// sets IERR (2, 4 or kTzNotSettled) and returns at once; the caller then stops.
void TZSETL(Engine& e);

// The parts of TZSETL, in the order it runs them.

// Inch-pound working data, side profile and curve depths into e.tz. False
// when the shaft or the profile gives nothing to analyse.
bool tzWorkingData(Engine& e);

// The 15 assumed tip movements (in) of a shaft of stem diameter D (in),
// entries 1..15.
std::array<float, 16> tipMovements(float D);

// Base load (lb) at tip movement wt on the base curve; beyond its last point
// the last point's load.
float tipLoad(const Engine& e, float wt);

// Load transfer (lb/sq in) of one side curve at movement w.
float curveAt(const TzCurve& c, float w);

// Load transfer (lb/sq in) at depth z for movement w, from the side curves
// in number order; above the first curve it falls linearly to zero.
float loadTransfer(const Engine& e, float z, float w);

// Axial stiffness AE (lb) at depth z: the stem's down to Lx, then linear to
// the base's at L.
float axialStiffness(const Engine& e, float z);

// One segment of length dL with its midpoint at z, from the node below it
// (load Qbelow, movement Wbelow), starting from the trial movement w. Reads
// each curve on its own; TZSETL balances its segments with the same numbers
// from what it works out once per segment.
struct Segment {
    float Q = 0, W = 0;  // load and movement at the node above
    float w = 0;         // settled movement at the midpoint
    int passes = 0;
    bool settled = false;
};
Segment settleSegment(const Engine& e, float z, float dL, float Qbelow, float Wbelow, float w,
                      int maxPasses = kTzMaxPasses);

}  // namespace axilo

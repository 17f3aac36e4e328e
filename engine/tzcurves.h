// Load-transfer curves of the t-z analysis: the normalised side (t-z) and
// base (q-w) curves scaled to the shaft, the two depth profiles that give the
// side limits, and the unit labels of the load-transfer output.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace axilo {

struct Engine;

constexpr int kTzPoints = 10;  // points of every side and base curve

// One side curve, points 1..npts (entry 0 unused): movement w (in) and unit
// load transfer t (lb/sq in).
struct TzCurve {
    int number = 0;
    float depth = 0;  // Z, in
    int type = 0;     // soil type of its layer
    float tmax = 0;   // lb/sq in
    int npts = 0;
    std::array<float, kTzPoints + 1> w{}, t{};
};

struct TzLabels {
    std::string L, F, S;  // length, force, stress; three characters each
};

// Working data of one t-z call, in inches, pounds and lb/sq in. Rebuilt by
// every call, so nothing of one curve mode or diameter reaches the next.
struct TzData {
    TzLabels lab;
    float D = 0, Db = 0;  // stem and base diameter
    float L = 0;          // shaft length
    float Lx = 0;         // depth below which segments take no side load
    float Qtip = 0;       // base capacity, lb
    float E = 0;          // shaft modulus, lb/sq in
    std::vector<float> ZP, FP;   // side profile, points 1..2NL (entry 0 unused)
    std::vector<TzCurve> side;   // side curves 1..5NL (entry 0 unused)
    std::array<float, kTzPoints + 1> wb{}, qb{};  // base curve, points 1..10
};

// Unit labels from the project's unit system into e.tz.lab.
void UNLABL(Engine& e);

// Side curve k from its tmax, e.tz.D and the curve mode e.ls.LSMODE.
void TZSID1(Engine& e, int k);  // clay family: every type but sand
void TZSID2(Engine& e, int k);  // sand family

// Base curve from e.tz.D, Db, Qtip and the curve mode.
void QWBAS1(Engine& e);  // sand family
// Clay family; first checks the base depth e.tz.L against the side profile:
// beyond it, a warning in the report and the run notes, IERR 4, no curve.
void QWBAS2(Engine& e);

// Unit side resistance (lb/sq in) at depth z (in) from the side profile. A
// depth 0.1 in or more below its deepest point writes a warning to the report,
// sets IERR 2 and gives 0.
float STRIN2(Engine& e, float z);

// Unit side resistance (lb/sq in) at depth z (in) from the current diameter's
// tabulated rows. A row's depth is its length less BS + HBELL, so the value
// comes from the step at depth z; above the first row it falls linearly to
// zero at the ground, below the last row it holds the last row's value.
float PRFIN2(const Engine& e, float z);

// The tabulated rows as PRFIN2 reads them, gathered once for many depths: the
// rows that hold a length, in row order, with their depths (in), values
// (lb/sq in), and the deepest depth of the rows up to each.
struct RowProfile {
    std::vector<float> depth, value, deepest;
};
RowProfile rowProfile(const Engine& e);
float PRFIN2(const RowProfile& rows, float z);

}  // namespace axilo

// The walk down the soil profile in one-foot steps for the current diameter:
// unit side resistance of every step, its accumulation, the base resistance a
// tip at that depth would have, and the table of computed rows.
#pragma once

#include <array>

#include "input_data.h"
#include "loadsettle.h"  // kMaxRows

namespace axilo {

struct Engine;

// Rows indexed by shaft length j in whole feet, 1..kMaxRows (entry 0 unused).
using RowArray = std::array<float, kMaxRows + 1>;
using RowIntArray = std::array<int, kMaxRows + 1>;

// Everything the walk of one diameter produces. Made afresh at the start of
// every diameter, so no diameter depends on the ones before it.
struct Walk {
    // Computed rows: ultimate side (tons, cumulative), base of the step (tons),
    // unit side resistance (tsf), length (ft), volume (cu yd), LRFD side (tons,
    // cumulative), and the rock flag as it stood when the row was made.
    RowArray QS{}, QB{}, F{}, L{}, V{}, QSLR{};
    RowIntArray ROCK{};
    RowArray ZROW{};  // depth z of the step that made the row (ft): the row's length less BS + HBELL before rounding
    int JR = 0;  // row of the last step of the walk; 0 when no step was taken

    // Layer depths as walked (ft): bottoms below TOPLEN rounded to whole feet,
    // never above the bottom of the layer over them; TOPD(i) = DEPTH(i - 1).
    // The depths as read stay in Engine::lay.
    LayerArray DEPTH{}, TOPD{};

    // Per-layer results, by layer entry: depth of the first and last step
    // (ft), unit side resistance there (tsf), and at the last step the depth
    // plus BS + HBELL, the type and the cumulative side resistance.
    LayerArray XTOP{}, XBOT{}, FSTOP{}, FSBOT{}, ZLAY{}, QSL{};
    LayerIntArray KSOIL{}, ITYPL{};
    LayerIntArray NSTEP{};  // steps the layer took; 0 leaves its per-layer results unset

    float SIGV = 0;     // effective vertical stress at the current step, psf
    float QS6TOP = 0;   // side resistance at the first weak-rock step, tons
    int rockFlag = 1;   // 1 until the first strong-rock step
    float QUDEEP = 0;   // strength (psf) of the deepest rock step; 0 for types 5 or none

    // The current step, as the base routines and the intermediate-geomaterial
    // routines read it.
    int ILAY = 0;      // layer entry
    float Z = 0;       // depth of the step bottom, ft
    float DZL = 0;     // distance below the layer top used for interpolation, ft
    float GAM = 0;     // unit weight, pcf
    float BLOW = 0;    // blow count
    float PHI = 0;     // friction angle, radians
    float QU = 0;      // rock strength for side resistance (smaller of rock and concrete), psf
    float SSTR = 0;    // unit shear strength, psf
    float QBROW = 0;   // base resistance of the step, tons
    float QSPREV = 0;  // cumulative side resistance of the previous step
    float QSLRPREV = 0;
};

// Walks the profile for the current diameter (Engine::g set for it; BS as
// read in Header::BS is rounded to whole feet into Geometry::BS). False when the
// profile cannot be walked: a run note is written and IERR is set.
bool walkProfile(Engine& e);

// The walked depths (Walk::DEPTH, Walk::TOPD) from the depths as read.
void roundLayerDepths(Engine& e);

// Effective vertical stress (psf) at the depth TOPLEN, summed over every layer
// above it.
float stressAtTopExclusion(const Engine& e);

// Value of a layer item at the current step (layer Walk::ILAY, Walk::DZL).
float stepValue(const Engine& e, const TopBottom& item);

// As stepValue, but a value below both ends of the layer takes the top value.
float stepValueNotBelowEnds(const Engine& e, const TopBottom& item);

// Friction angle of sand (degrees) from the blow count and the effective
// vertical stress in psf.
float PHISPT(float N, float sigv);

}  // namespace axilo

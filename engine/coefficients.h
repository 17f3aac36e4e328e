// The layer coefficients a run uses: the side friction coefficient (alpha, beta
// or K) and the bearing capacity factor Nc, worked out by the methods' depth
// rules where the input leaves them to the program. The read, the echo and the
// walk all take them from here.
#pragma once

#include "input_data.h"

namespace axilo {

struct Engine;

// The coefficients a run uses, worked out once from the layer storage after
// the read (the storage keeps what was read): COEF and NC computed where both
// given values lie below 1e-5, no friction angle for clay and clay shale, beta
// mode for gravelly sand and gravel. Indexed by layer entry like Layers.
struct Coefficients {
    TopBottom COEF;           // K, beta or alpha
    TopBottom NC;             // bearing capacity factor of clay and clay shale
    TopBottom PHI;            // friction angle, degrees
    LayerArray KBSEL{};       // 1 K, above 1 beta
    LayerIntArray ICOMP{};    // 1 where COEF was computed
};

// Engine::co from the layer storage (which stays as read).
void deriveCoefficients(Engine& e);

// Side friction coefficient of a layer at depth z (ft) with the row's CU (lb/sq ft)
// and blow count: alpha for clay and clay shale, beta for sand in beta mode,
// gravelly sand and gravel, and 0.25 for every other case.
float sideFrictionCoefficient(float SOIL, float KBSEL, float z, float CU, float BLOWS);

// The depth rule of a computed coefficient for every type but clay, at depth z
// (ft) with blow count N: beta of sand in beta mode (KBSEL above 1), then the
// limits 0.25 .. 1.2 for every such type, then beta of gravelly sand (8) and
// gravel (9) from the depth in metres. `start` is the value the rule starts
// from: 0 where the pair is computed, the pair's interpolated value at a walk
// step (so a sand in K mode keeps it within the limits). deriveCoefficients and
// the walk both call it, so that the two can never differ.
float computedCoefficient(int type, float KBSEL, float z, float N, float start);

// Bearing capacity factor Nc of clay (at most 9) and clay shale (at most 7) at depth z.
float bearingCapacityNc(float SOIL, float z, float DSTART);

}  // namespace axilo

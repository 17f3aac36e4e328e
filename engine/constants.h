// Every constant that more than one engine module uses, and the few small
// numeric helpers they share. Several values are deliberate roundings that the
// methods were calibrated with: they are named here so that nobody "corrects"
// one copy and moves the results.
#pragma once

#include <algorithm>

namespace axilo {

// ---------------------------------------------------------------- pi

// Pi as the shaft geometry, the walk's perimeters and the socket diameter tests
// take it (areas, perimeters, volumes of every diameter pass).
constexpr float kPiGeometry = 3.142f;
// Pi as the load-transfer and intermediate-geomaterial methods take it.
constexpr float kPiSettlement = 3.1416f;
// Pi / 4 for circular areas in the base, socket and settlement formulas.
constexpr float kQuarterPi = 0.7854f;

constexpr float kDegPerRad = 57.29f;  // degrees per radian, rounded as the methods use it

// ---------------------------------------------------------------- soil and water

constexpr float kWaterUnitWeight = 62.4f;    // pcf
constexpr float kWaterTonsPerCuFt = 0.0312f;  // 62.4 pcf in tons/cu ft (uplift buoyancy)
constexpr float kConcreteUnitWeight = 150.0f;  // pcf (shaft weight, fluid-concrete stress)

// Atmospheric pressure, psf. The alpha rule of clay divides by 2116.8; the
// intermediate-geomaterial correlations were set up with 2115.7. Both stay.
constexpr float kAtmosphereAlpha = 2116.8f;
constexpr float kAtmosphereGeomaterial = 2115.7f;

// A pair (or a value) below this counts as not given: a computed coefficient,
// no friction angle, no undrained strength.
constexpr float kNotGiven = 1e-5f;

// ---------------------------------------------------------------- units

constexpr float kLbPerTon = 2000.0f;
constexpr float kInPerFt = 12.0f;
constexpr float kSqInPerSqFt = 144.0f;

// Input of SI projects into internal units.
constexpr float kFtPerM = 3.2808f;
constexpr float kPcfPerKNm3 = 6.3659f;
constexpr float kPsfPerKPa = 20.885f;
constexpr float kTonsPerKN = 0.1124f;
// Output factors of the result tables and echo of SI projects.
constexpr float kLbPerKN = 224.8f;
constexpr float kCuYdPerCuM = 1.3078f;
constexpr float kSqMPerSqIn = 0.00064516f;

// Load-settlement points of SI projects. The single-curve methods multiply tons
// by 8.896 kN (rounded from 2000 lb x 4.448 N/lb); the load-transfer method
// works in pounds and multiplies them by 4.448 / 1000.
constexpr float kKNPerTon = 8.896f;
constexpr float kKNPerKip = 4.448f;
constexpr float kInPerM = 39.37f;   // load-transfer movements, inches to metres
constexpr float kMPerIn = 0.0254f;  // the same conversion the other way round
constexpr float kKPaPerPsi = 6.894f;  // shaft modulus of SI projects into lb/sq in
constexpr float kKPaPerPsiTzData = 6.895f;  // load transfer of TZDATA.DAT into kPa: rounded the other way
// The weak-rock method takes the slump of SI projects in inches with the exact factor.
constexpr float kInPerMExact = 1000.0f / 25.4f;
// The weak-rock base stiffness works in kPa: 95.76 kPa per tsf, and its result
// returns to psf with the chart's own 20.88 (not the input factor 20.885).
constexpr float kKPaPerTsf = 2.0f * 47.88f;
constexpr float kPsfPerKPaChart = 20.88f;

// ---------------------------------------------------------------- helpers

// v limited to lo .. hi.
constexpr float bounded(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }

}  // namespace axilo

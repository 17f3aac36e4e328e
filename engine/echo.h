// Echo of the input data and the derived layer coefficients.
#pragma once

#include <string>

namespace axilo {

struct Engine;

void echoTitle(Engine& e);             // after record 1
void echoHeader(Engine& e);            // after record 5: load or depth, uplift, layers, water
void echoDepthWarning(Engine& e);      // proposed depth below the last layer
void deriveCoefficients(Engine& e);    // COEF and NC computed where both values are 0
void echoSafetyFactors(Engine& e);     // ASD only
void echoSoilInformation(Engine& e);   // every layer block; converts SI rock items per layer

// Side friction coefficient of a layer at depth z (ft) with the row's CU (lb/sq ft)
// and blow count: alpha for clay and clay shale, beta for sand in beta mode,
// gravelly sand and gravel, and 0.25 for every other case.
float sideFrictionCoefficient(float SOIL, float KBSEL, float z, float CU, float BLOWS);

// Bearing capacity factor Nc of clay (at most 9) and clay shale (at most 7) at depth z.
float bearingCapacityNc(float SOIL, float z, float DSTART);

// The echo of layer entry i, in the project's units, as one block of lines.
std::string layerBlock(const Engine& e, int i);

}  // namespace axilo

// Base (end-bearing) resistance: the value of each walk step, and the value of
// a tabulated shaft length averaged over the zone below its tip.
#pragma once

namespace axilo {

struct Engine;

// Each reads the current step of the walk (Engine::w: ILAY, DZL, BLOW, PHI)
// and leaves the base resistance in tons in Walk::QBROW.
void QBCLAY(Engine& e);  // clay and clay shale
void QBROCK(Engine& e);  // strong rock
void QBSAND(Engine& e);  // sand, gravelly sand, gravel

// The step's base resistance: the routine of its type, the strong-rock rules,
// the layer's QBMAX limits and uplift. Types 5 and 6 keep the QBROW their own
// capacity routines left.
void baseOfStep(Engine& e);

// Base resistance (tons) of a shaft J ft long in compression: the weighted
// mean of the computed rows over the base zone below the tip.
float baseZoneAverage(const Engine& e, int J);

// Uplift replaces the base resistance by the weight of a shaft J ft long
// (tons), less the buoyancy of the stem below the water table.
float shaftWeight(const Engine& e, int J);

}  // namespace axilo

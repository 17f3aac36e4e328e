// Everything one engine call knows. Made fresh for each call so that nothing
// outlives a run.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "coefficients.h"
#include "geometry.h"
#include "igm_cohesive.h"
#include "input_data.h"
#include "loadsettle.h"
#include "runtime/reader.h"
#include "runtime/units.h"
#include "sweep.h"
#include "tzcurves.h"
#include "walk.h"

namespace axilo {

// Values the run works out from its input, kept apart from the input as read.
struct RunState {
    // Base factor of safety in use: as read, and 1 once uplift puts the shaft
    // weight in the place of the base resistance (for the rest of the run).
    float FSB = 0;
    // Depth (ft) the intermediate-geomaterial routines take: the proposed depth
    // in length mode; in design-load mode the walk sets it at every type-5 or
    // type-6 step to the middle of that layer plus TOPLEN (0 before one).
    float DGH = 0;
};

struct Engine {
    int32_t IERR = 0;
    std::string version;  // 12 characters from names.dat
    rt::Units units;
    rt::RecordReader in{std::string()};

    Header h;               // as read, in internal units
    Layers lay;
    Coefficients co;        // the layer coefficients in use
    RunState run;           // what the run works out beyond the input
    Geometry g;             // the current diameter pass
    Walk w;                 // the walk down the profile for the current diameter
    Handover ho;            // values of the tabulated rows for the load-settlement methods
    LsStore ls;             // load-settlement points of the current diameter
    TzData tz;              // working data of the current t-z call
    Table tab;              // tabulated rows of the current diameter
    IgmState igm;           // weak-rock routines across the steps of one diameter
};

// Writes a plain run note (unit 4) and stops the run with a nonzero flag.
void stopRun(Engine& e, const std::string& note);

// The last layer entry in use, never beyond the layer storage.
inline int lastEntry(const Engine& e) { return std::min(e.h.NLAYER, kMaxEntries); }

}  // namespace axilo

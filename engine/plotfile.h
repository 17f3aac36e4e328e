// The load-settlement dispatch by the material at the tip, and the block of
// one diameter in the plot data file.
#pragma once

#include <string>

namespace axilo {

struct Engine;

// Runs the load-settlement method for the tip of the diameter's last row.
// False when a failed analysis ends the run (IERR is then set).
bool dispatchLoadSettlement(Engine& e);

// The diameter's block of the plot data file (and, for a single curve, the
// report's TOP LOAD / TOP MOVEMENT table).
void writePlotBlock(Engine& e, int NDIAM);

}  // namespace axilo

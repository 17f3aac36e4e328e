/*
 * Reads the input and, only when that succeeds, sweeps the shaft diameters.
 */
#include "run_control.h"

#include "input.h"
#include "state.h"
#include "sweep.h"

namespace axilo {

void ANALYZ(Engine& e) {
    if (!readInput(e)) return;
    sweepDiameters(e);
}

}  // namespace axilo

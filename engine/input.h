// The input data file: the reading phase.
#pragma once

#include "input_data.h"

namespace axilo {

struct Engine;

// Reads unit 5 into the header and layer storage, echoing as it goes and
// leaving every quantity in internal units. False when the file cannot be used;
// a run note names the record and item, and IERR is set.
bool readInput(Engine& e);

}  // namespace axilo

// The load-settlement dispatch: the method that suits the material at the tip
// of the diameter's last tabulated row.
#pragma once

namespace axilo {

struct Engine;

// Runs the load-settlement method for the tip of the diameter's last row.
// False when a failed analysis ends the run (IERR is then set).
bool dispatchLoadSettlement(Engine& e);

}  // namespace axilo

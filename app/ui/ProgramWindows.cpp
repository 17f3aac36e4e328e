#include "ProgramWindows.h"

#include "MainWindow.h"

namespace axilo {

void RegisterProgramWindows(MainWindow& Main)
{
    // Each data-entry window and the elevation view register here as they
    // are built; until then their commands stay disabled.
    (void)Main;
}

}  // namespace axilo

// The one place where the main window learns which window class opens for
// each child-window command.
#pragma once

namespace axilo {

class MainWindow;

// Sets the factory of every child window the program has.
void RegisterProgramWindows(MainWindow& Main);

}  // namespace axilo

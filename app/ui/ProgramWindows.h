// The one place where the main window learns which window class opens for
// each child-window command.
#pragma once

#include "ProgramFolder.h"

#include <QString>

namespace axilo {

class MainWindow;

// Sets the factory of every child window the program has, and the run on
// EngineLibrary with its result graphs, whose windows open in Main's
// document area.
void RegisterProgramWindows(MainWindow& Main, const QString& EngineLibrary = EngineLibraryPath());

}  // namespace axilo

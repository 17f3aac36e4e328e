// Where the program finds what it ships beside itself: the engine library
// and the help documents lie in the program's own folder.
#pragma once

#include <QString>

namespace axilo {

// The folder of the running program.
QString ProgramFolder();

// The engine library that a run loads.
QString EngineLibraryPath();

}  // namespace axilo

// The data-entry windows in the main window: their factories for the Data
// menu's commands, on the main window's project and editor setting.
#pragma once

#include "DataEntryForm.h"

namespace axilo {

class MainWindow;

// The windows' view of the main window: the project's saved values, the
// store that marks the project modified, the editor's command.
TDataEntryContext DataEntryContext(MainWindow& Main);

// Sets the factory of the title, drilled-shaft properties, control options,
// design load, shaft length, water table and factor of safety windows. The
// windows that show values in project units follow the Units menu.
void RegisterDataEntryWindows(MainWindow& Main);

}  // namespace axilo

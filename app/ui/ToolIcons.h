// Pictures of the tool-bar buttons and the program, drawn at start-up.
#pragma once

#include <QIcon>

namespace axilo {

enum class TToolIcon {
    NewFile,
    OpenFile,
    SaveFile,
    Run,
    SoilLayers,
    ViewOutput,
    SoilProfile,
    CombinedPlot,
    LoadSettlement,
};

QIcon ToolIcon(TToolIcon Kind);
// A drilled shaft standing in layered ground.
QIcon ProgramIcon();

}  // namespace axilo

#include "ProgramWindows.h"

#include "DataEntryWindows.h"
#include "MainWindow.h"
#include "PlotHardCopy.h"
#include "ResultsController.h"
#include "SideView.h"

namespace axilo {

void RegisterProgramWindows(MainWindow& Main, const QString& EngineLibrary)
{
    // The project object lives as long as the main window: New and Open
    // refill it, so a view set on it once follows every project.
    Main.SetChildFactory(TChildKind::ElevationView, [](MainWindow& M) -> QWidget* {
        auto* view = new TDlgSideView;
        view->SetProgramData(&M.Project());
        return view;
    });
    // The run and the result graphs, before any project is opened, so that
    // a project's plot data are read with it; then printing and saving for
    // every plot window.
    InstallResults(Main, EngineLibrary);
    InstallPlotHardCopy();
    RegisterDataEntryWindows(Main);
}

}  // namespace axilo

#include "ResultsController.h"

#include "MainActions.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "PlotFileReader.h"
#include "PlotForm.h"
#include "ProgramFolder.h"
#include "RunControl.h"
#include "RunFiles.h"
#include "RunReportSettings.h"

#include <QAction>
#include <QApplication>
#include <QFile>

#include <utility>

namespace axilo {

std::vector<std::pair<QAction*, ResultGraph>> GraphCommands(const TMainActions& a)
{
    return {
        {a.SkinFriction, ResultGraph::Skin},
        {a.TipResistance, ResultGraph::Tip},
        {a.TotalCapacity, ResultGraph::Total},
        {a.FSSkinFriction, ResultGraph::DesignSkin},
        {a.FSTipResistance, ResultGraph::DesignTip},
        {a.FSTotalCapacity, ResultGraph::DesignTotal},
        {a.Combined, ResultGraph::Combine},
        {a.CombinedFS, ResultGraph::CombineDesign},
        {a.LoadSettlement, ResultGraph::Axial},
        {a.UpperBound, ResultGraph::Upper},
        {a.LowerBound, ResultGraph::Lower},
        {a.CombinedSettlement, ResultGraph::CombinedSettle},
        {a.ToolCombinedPlot, ResultGraph::Combine},
        {a.ToolLoadSettlement, ResultGraph::Axial},
    };
}

TResultsController::TResultsController(MainWindow& Main, QString EngineLibrary)
    : QObject(&Main), main_(Main), engineLibrary_(std::move(EngineLibrary))
{
    const TMainActions& a = Main.Actions();
    Main.OnCommand(a.Run, [this] { Run(); });
    Main.OnCommand(a.ToolRun, [this] { Run(); });
    a.Run->setEnabled(true);
    a.ToolRun->setEnabled(true);

    for (const auto& [action, graph] : GraphCommands(a))
        Main.OnCommand(action, [this, graph = graph] { graphs_.Graph(graph).Show(); });

    Main.SetPlotReader([this](const QString& file, bool showErrors) { return ReadPlotFile(file, showErrors); });
    // Curve names, shown curves and graph titles were the project's before.
    connect(&Main.Document(), &TProjectDocument::ProjectReplaced, this, [this] { graphs_.ClearProject(); });
}

QString TResultsController::DefaultEngineLibrary()
{
    return EngineLibraryPath();
}

void TResultsController::Run()
{
    // A project saved under one of its run's own names is refused before
    // the save, which would already rewrite it.
    if (const std::string clash = RunFileClash(main_.Project().FileName()); !clash.empty()) {
        ShowInformation(&main_, clash);
        return;
    }
    // Save As while the project has no name of its own; a cancelled or
    // failed save (which has said so) ends the run. A project file changed
    // on disk is asked about first: when the user takes the file on disk,
    // the run goes on with it, as the file edited with Edit Input Text is
    // what a run after the edit is meant to analyse, and the project shown
    // is then that file.
    if (!main_.FileSave())
        return;

    TEngineRun run(engineLibrary_);
    run.SetWaitHooks([] { QApplication::setOverrideCursor(Qt::WaitCursor); },
                     [] { QApplication::restoreOverrideCursor(); });
    const RunOutcome outcome = run.Run(RunFiles::ForProject(main_.Project().FileName()));
    // A run that stopped before the engine's call kept the earlier results:
    // their graphs, their open windows and the Graphics menu stay. Once
    // those files are gone, so are their graphs; the open windows go as soon
    // as no new results will take their place.
    if (outcome.EarlierResultsRemoved) {
        main_.SetPlotLoaded(false);
        if (!outcome.HasResults())
            graphs_.ClearResults();
    }
    ShowInformation(&main_, outcome.Message);
    // Results that could not be written whole were removed: nothing to read.
    // Read whole, they refill the graphs and their open windows.
    if (outcome.HasResults()) {
        main_.ReadPlotData(true);
        if (!main_.PlotLoaded())
            graphs_.ClearResults();
    }
}

bool TResultsController::ReadPlotFile(const QString& PlotFile, bool ShowErrors)
{
    TProgramData& project = main_.Project();
    const PlotReadResult read =
        axilo::ReadPlotFile(QFile::encodeName(PlotFile).toStdString(), project.CurrentFormat());
    if (!read.Ok) {
        if (ShowErrors)
            ShowInformation(&main_, std::string(kPlotReadErrorMessage) + "\r" + read.Error);
        return false;
    }
    // The plot data carry none of the settings that label them: results of
    // a run with other settings than the project's are not shown as its own,
    // whether or not reading errors are shown.
    const GraphSettings settings = GraphSettingsOf(project);
    const std::vector<SoilLayer> layers = SoilLayersOf(main_.Tables());
    if (const std::string refusal =
            RunSettingsRefusal(RunFilePath(PlotFile, kReportExtension), settings, layers);
        !refusal.empty()) {
        ShowInformation(&main_, refusal);
        return false;
    }
    project.SetSettlementFlag(read.Data.SettlementFlag());
    graphs_.Fill(read.Data, settings, layers);
    return true;
}

TResultsController& InstallResults(MainWindow& Main, QString EngineLibrary)
{
    InstallPlotForms(Main.MdiArea());
    return *new TResultsController(Main, std::move(EngineLibrary));
}

}  // namespace axilo

// Running the engine from the main window and showing its results: the
// Run Analysis command and its tool-bar button, the reading of the plot
// data into the thirteen result graphs (after a run and when a project is
// opened), and the graph commands of the Graphics menu and the tool bar.
#pragma once

#include "ResultGraphs.h"

#include <QObject>
#include <QString>

#include <utility>
#include <vector>

class QAction;

namespace axilo {

class MainWindow;
struct TMainActions;

// The graph commands of the Graphics menu and the two tool-bar buttons,
// each with the graph it shows.
std::vector<std::pair<QAction*, ResultGraph>> GraphCommands(const TMainActions& Actions);

class TResultsController : public QObject {
    Q_OBJECT

public:
    // Wires itself into Main, whose child it becomes. EngineLibrary is the
    // engine's file, by default the one in the program's own folder.
    explicit TResultsController(MainWindow& Main, QString EngineLibrary = DefaultEngineLibrary());

    static QString DefaultEngineLibrary();

    TResultGraphs& Graphs() { return graphs_; }

    // Run Analysis: save, run the engine under the wait cursor, say how it
    // went, read the plot data.
    void Run();

    // Reads a plot data file into the graphs and sets the project's
    // settlement flag; true when the whole file was read. A file that cannot
    // be read leaves the graphs as they were and, with ShowErrors, says why.
    // Results whose run (its report beside the file) had other settings than
    // the project's are not read either; that is always said.
    bool ReadPlotFile(const QString& PlotFile, bool ShowErrors);

private:
    MainWindow& main_;
    QString engineLibrary_;
    TResultGraphs graphs_;
};

// Installs the run and the result graphs into the main window; the graphs'
// plot windows open in its document area.
TResultsController& InstallResults(MainWindow& Main,
                                   QString EngineLibrary = TResultsController::DefaultEngineLibrary());

}  // namespace axilo

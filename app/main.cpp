// The program axilo2012: the process's start-up setting (PrepareProcess),
// the application object, the message boxes, the program's icon, the main
// window, the engine library beside the program, the start-up project, and
// the elevation view, which opens at start. The
// rest of the wiring is not here: the main window installs the table
// windows' factory and maps the commands to windows; RegisterProgramWindows
// (ProgramWindows.cpp) registers the elevation view, the run and the result
// graphs (whose controller installs the plot windows' factory), the graphs'
// printing and saving, and the data-entry windows.
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "ProcessStart.h"
#include "ProgramFolder.h"
#include "ProgramInfo.h"
#include "ProgramWindows.h"
#include "ToolIcons.h"
#include "WorkerThreads.h"

#include <QApplication>
#include <QScreen>

namespace {

int Run(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The program's title, which message boxes show. It is not set as the
    // display name: that would be appended to the main window's caption.
    QApplication::setApplicationName(QLatin1String(axilo::kApplicationTitle));
    QApplication::setApplicationVersion(QLatin1String(axilo::kVersionText));
    QApplication::setWindowIcon(axilo::ProgramIcon());

    axilo::InstallInformationBoxes();

    axilo::MainWindow main;
    axilo::RegisterProgramWindows(main, axilo::EngineLibraryPath());
    const QStringList arguments = QApplication::arguments();
    main.Start(arguments.value(1));
    if (const QScreen* screen = main.screen())
        main.resize(main.StartSize(screen->availableGeometry().size()));
    main.show();
    main.ShowChild(axilo::TChildKind::ElevationView);
    return app.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    axilo::PrepareProcess();
    const int result = Run(argc, argv);
    // No thread that drew is still ending when the process exits.
    axilo::EndWorkerThreads();
    return result;
}

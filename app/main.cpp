// The program axilo2012: the application object, the main window with its
// start-up project, and the elevation view, which opens at start.
#include "MainWindow.h"
#include "ProgramInfo.h"
#include "ProgramWindows.h"
#include "ToolIcons.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The program's title, which message boxes show. It is not set as the
    // display name: that would be appended to the main window's caption.
    QApplication::setApplicationName(QLatin1String(axilo::kApplicationTitle));
    QApplication::setApplicationVersion(QLatin1String(axilo::kVersionText));
    QApplication::setWindowIcon(axilo::ProgramIcon());

    axilo::MainWindow main;
    axilo::RegisterProgramWindows(main);
    const QStringList arguments = QApplication::arguments();
    main.Start(arguments.value(1));
    main.show();
    main.ShowChild(axilo::TChildKind::ElevationView);
    return app.exec();
}

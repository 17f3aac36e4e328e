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
    QApplication::setOrganizationName(QStringLiteral("Tarvix"));
    QApplication::setApplicationName(QStringLiteral("AXILO"));
    QApplication::setApplicationVersion(QLatin1String(axilo::kVersionText));
    QApplication::setApplicationDisplayName(QLatin1String(axilo::kApplicationTitle));
    QApplication::setWindowIcon(axilo::ProgramIcon());

    axilo::MainWindow main;
    axilo::RegisterProgramWindows(main);
    const QStringList arguments = QApplication::arguments();
    main.Start(arguments.value(1));
    main.show();
    main.ShowChild(axilo::TChildKind::ElevationView);
    return app.exec();
}

/*
 * Gives the running program's folder through Qt and joins the engine library's file name to it.
 */
#include "ProgramFolder.h"

#include "RunControl.h"

#include <QCoreApplication>
#include <QDir>

namespace axilo {

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString EngineLibraryPath()
{
    return QDir(ProgramFolder()).filePath(QLatin1String(kEngineLibraryFile));
}

}  // namespace axilo

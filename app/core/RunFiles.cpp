/*
 * Swaps the project file's extension for the run file's, and a dot counts only when it comes after
 * the last slash.
 */
#include "RunFiles.h"

namespace axilo {

QString RunFilePath(const QString& ProjectFile, const char* Extension)
{
    const qsizetype slash = ProjectFile.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = ProjectFile.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > slash ? ProjectFile.left(dot) : ProjectFile;
    return base + QLatin1String(Extension);
}

}  // namespace axilo

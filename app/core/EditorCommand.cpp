/*
 * Builds the program and argument list that opens a file in the configured editor, and the message
 * shown when that fails. Both functions trim the editor setting first, so a setting of blanks
 * counts as unset.
 */
#include "EditorCommand.h"

#include "ExternalLinks.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace axilo {

std::optional<TEditorCommand> EditorCommand(const QString& EditorPath, const QString& File)
{
    const QString path = EditorPath.trimmed();
    if (path.isEmpty())
        return std::nullopt;
    TEditorCommand command;
    // An existing file is taken whole, so a path such as /opt/my editor/ed is not split at its
    // blank.
    if (QFileInfo(path).isFile()) {
        command.Program = path;
    } else {
        QStringList words = QProcess::splitCommand(path);
        if (words.isEmpty())
            return std::nullopt;
        command.Program = words.takeFirst();
        command.Arguments = words;
    }
    command.Arguments.append(File);
    return command;
}

QString EditorNotStartedText(const QString& EditorPath, const QString& File)
{
    const QString first = QLatin1String(kEditorFailedMessage);
    const QString path = EditorPath.trimmed();
    if (path.isEmpty())
        return first + QLatin1Char('\r') + NotOpenedText(QUrl::fromLocalFile(File));
    return first + QStringLiteral("\rThe text editor \"%1\" could not be started for:\r%2\r"
                                  "Set another under Data > Control Options.")
                       .arg(path, QDir::toNativeSeparators(File));
}

}  // namespace axilo

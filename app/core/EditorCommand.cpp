#include "EditorCommand.h"

#include <QFileInfo>
#include <QProcess>

namespace axilo {

std::optional<TEditorCommand> EditorCommand(const QString& EditorPath, const QString& File)
{
    const QString path = EditorPath.trimmed();
    if (path.isEmpty())
        return std::nullopt;
    TEditorCommand command;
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

}  // namespace axilo

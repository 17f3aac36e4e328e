// The external text editor ("Word Processor" in the settings) as a program
// and its arguments. The file always travels as one argument of its own;
// nothing goes through a shell.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace axilo {

struct TEditorCommand {
    QString Program;
    QStringList Arguments;
};

// Nothing when EditorPath is blank: the desktop's default application
// opens the file then. A path naming an existing file is the program
// itself, blanks and all; anything else is split like a command line
// (quotes group words), so that an editor can take options.
std::optional<TEditorCommand> EditorCommand(const QString& EditorPath, const QString& File);

// The first line of the box when the editor could not be started.
inline constexpr const char* kEditorFailedMessage = "An error occurred in running the Word Processor";

// The whole box when nothing was started for File: the editor command as
// set, or, when it is blank, why the desktop opened nothing.
QString EditorNotStartedText(const QString& EditorPath, const QString& File);

}  // namespace axilo

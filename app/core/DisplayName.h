// How a project's file name is shown: in the main window's caption, the
// Save As title, and the name the command line gives.
#pragma once

#include <QString>

namespace axilo {

// The file name without its folder; when its extension is ".axd" (in any
// case) everything from the first "." on is dropped; then a first letter a
// to z becomes upper case when more than one character is left.
// /data/my.site.axd gives My, /data/pile.txt Pile.txt, a.axd a.
QString DisplayName(const QString& FileName);

// The main window's caption: "AXILO 2012.7.5 - " and the display name.
QString MainCaption(const QString& FileName);

// The project file named by a command-line argument: ".axd" is appended
// when the file name has no "." (dots in folder names do not count), and
// the result is absolute, taken from the current folder.
QString CommandLineProjectPath(const QString& Argument);

}  // namespace axilo

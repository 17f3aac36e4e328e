// Where a graph may be saved. The file dialog asks this before the Save
// Attributes dialog, and the writer asks it again when it writes, so that a
// file chosen in the dialog is never found wanting only after the bitmap
// was sized, and a read-only file is never replaced. The project's Save
// dialog asks it too (ProjectSaveRefusal).
#pragma once

#include <QString>

#include <string>

namespace axilo {

// IsReadOnlyPath (AtomicFile.h) of a file name of the program.
bool IsReadOnlyFile(const QString& FileName);

// Empty when a bitmap may be saved to FileName: its folder exists and the
// file is new or may be replaced. Otherwise the refusal to show, naming
// the file.
std::string SaveTargetRefusal(const QString& FileName);

// The name of the PDF file the print dialog proposes for a graph: its
// caption with ".pdf", each "/" and NUL (which no file name may hold) made
// "-", cut to the 255 bytes a file name may take; "print.pdf" for a graph
// without a caption. The dialog puts it in a folder of its own, so a
// leading "-" or a name of dots needs nothing.
QString PrintFileName(const QString& Caption);

inline constexpr const char* kFolderMissingMessage = "%s\rThe folder does not exist.\rChoose an existing folder.";
inline constexpr const char* kReadOnlyFileMessage = "%s\rThe file is read-only.\rChoose another file name.";

}  // namespace axilo

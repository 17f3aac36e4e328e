// The files of a run share the project file's folder and base name.
#pragma once

#include <QString>

namespace axilo {

inline constexpr const char* kReportExtension = ".axo";
inline constexpr const char* kPlotDataExtension = ".axp";
inline constexpr const char* kRunNotesExtension = ".axr";

// ProjectFile with its extension (from the last "." of the file name on)
// replaced by Extension, or Extension appended when it has none.
QString RunFilePath(const QString& ProjectFile, const char* Extension);

}  // namespace axilo

// Fixed texts of the program: its title, version label, release date and
// the prefix of the main window's caption.
#pragma once

#include <QDate>

namespace axilo {

inline constexpr const char* kApplicationTitle = "Axilo 2012";
// Also the first line of the run-control file and the About box's version.
inline constexpr const char* kVersionText = "2012.7.5";
inline constexpr const char* kCaptionPrefix = "AXILO 2012.7.5 - ";
// The release date as the update check sends it (month/day/year).
inline constexpr const char* kReleaseDateText = "11/07/12";
// Default extension of project files, without the dot.
inline constexpr const char* kProjectExtension = "axd";

// 7 November 2012, the date that kReleaseDateText stands for; shown in the
// user's own date format.
inline QDate ReleaseDate()
{
    return QDate(2012, 11, 7);
}

}  // namespace axilo

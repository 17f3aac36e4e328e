// The title line of a project file, its one line of free text. Files made on
// the older platform hold it in the Windows code page (Windows-1252); files
// written here hold UTF-8.
#pragma once

#include <QString>

#include <string_view>

namespace axilo {

// Windows-1252 bytes as text: Latin-1, except 27 printable characters in
// 0x80..0x9F. The five bytes that code page leaves undefined (81, 8D, 8F, 90,
// 9D) become the control characters of the same number, as Windows converts
// them.
QString FromWindows1252(std::string_view Bytes);

// A title line as read from a project file: UTF-8 when the bytes are valid
// UTF-8 (plain ASCII is), otherwise Windows-1252. A leading byte-order mark
// of UTF-8 belongs to the file, not to the title.
QString DecodeTitleLine(std::string_view Bytes);

}  // namespace axilo

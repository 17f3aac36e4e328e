// The run files of a names.dat as the fuzz harnesses see them, worked out
// with no help from the engine: which lines are the four paths, and which
// entry of the run folder each path leads to. The harnesses judge an engine
// run by it: two paths of one entry must stop the run before it writes, and
// a run writes nothing but its own outputs.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace axilo::fuzz {

// The load-transfer curves the engine writes beside names.dat.
inline constexpr const char* kTzDataName = "TZDATA.DAT";

// The input data file, the report, the plot data file, the run notes.
using RunPaths = std::array<std::string, 4>;

// The four paths as the engine's reader takes them: lines end at '\n' with
// one '\r' before it dropped; line 1 is the label, then an integer that may
// follow blank lines (an integer of int range, optionally signed, ended by
// a blank, a comma or the line's end), then the next four lines with their
// trailing blanks and tabs removed, none of them empty. Nothing when the
// engine reads no four paths from the text.
std::optional<RunPaths> runPaths(std::string_view namesDat);

// The entry of the run folder that `path` leads to: the system ends a name
// at its first NUL byte; a link of `links` (name to target, both plain names
// of the folder) leads to its target. Nothing for a name that is empty
// there. The paths hold no '/', so every one is a name inside the folder,
// or "." or "..".
std::optional<std::string> entryOf(const std::string& path,
                                   const std::map<std::string, std::string>& links);

// Two of the run's files that are one entry: two of the four paths, or one
// of them and names.dat or TZDATA.DAT (kTzDataName). The pair's names (quoted, a NUL byte shown as \0), else nothing.
std::optional<std::string> oneEntryTwice(const RunPaths& paths,
                                         const std::map<std::string, std::string>& links);

// What an entry of the run folder is before the run.
enum class EntryKind { File, Link, Other };
using FolderEntries = std::map<std::string, EntryKind>;

// True when the four paths are certainly usable for the run in a folder of
// these entries: no two name one entry (oneEntryTwice), and each is a plain
// name (no NUL byte, no '/', not "." or "..", at most 255 bytes) of an entry
// that is a regular file or no entry yet; through a link of `links`, the
// same of its target, which is no link itself. The input must be an
// existing regular file (the harness's own, readable); an output may be a
// file not yet made, also through a link. Anything else (a link into
// another folder, a folder, a link to a link) is not judged usable, though
// the system might use it.
bool usablePaths(const RunPaths& paths, const std::map<std::string, std::string>& links,
                 const FolderEntries& entries);

}  // namespace axilo::fuzz

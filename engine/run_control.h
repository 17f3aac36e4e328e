// One engine call: the run-control file, the run files, the report head.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace axilo {

struct Engine;

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
using Clock = std::function<LocalTime()>;
LocalTime systemLocalTime();

// The error flags this module and the sweep set (the load-transfer analysis
// sets 2 to 4 of its own; every nonzero flag tells the program to say that
// there may be errors).
constexpr int32_t kInputError = 5;       // the input data cannot be used
constexpr int32_t kNoTabulatedRow = 6;   // a diameter got no tabulated row at all
constexpr int32_t kInternalError = 7;    // something inside the engine threw
// names.dat, the input or a run file could not be used: nothing of the run
// stands (a run file that could not be opened or written whole is said in
// the run notes by kResultsNotWrittenNote, and the result files are removed).
constexpr int32_t kRunFileError = 1;

// The run notes' line for results that could not be written, followed by the
// file's path with its folder and the system's reason ("... : No space left
// on device").
constexpr const char* kResultsNotWrittenNote = "THE RESULTS COULD NOT BE WRITTEN: ";

// Runs the whole call for the entry's argument, in the current folder. Nothing
// it runs throws past it: an exception becomes a run note and kInternalError,
// and the run files are closed.
int32_t runEngine(int32_t arg, const Clock& clock);

// The exported entry's last guard: the result of `run`, or kInternalError for
// anything it throws (even where no run note can be written any more).
int32_t guardedEntry(const std::function<int32_t()>& run) noexcept;

// Two names of one file as the file system sees it: an existing file by its
// identity (links, and letter case where the file system ignores it), a
// file still to be made by where its name leads (links followed, also one
// whose target is still to be made, "." and ".." resolved). A names.dat
// that names one file twice is refused by this rule; the program keeps the
// same rule of its own, and both are tested on one table of cases
// (tests/data/same_file_cases.txt).
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// A path split as the report prints it: drive ("C:"), folder (to the last
// separator, '/' or '\'), base name, extension (from the last dot).
struct PathParts {
    std::string drive, dir, name, ext;
};
PathParts splitPath(const std::string& path);

// The time-and-date block on the report.
void DATTIM(Engine& e, const LocalTime& t);

// The analysis: reads the input, echoes it and runs every diameter.
void ANALYZ(Engine& e);

}  // namespace axilo

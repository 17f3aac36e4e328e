// One engine call: the run-control file, the run files, the report head.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace axilo {

struct Engine;

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
using Clock = std::function<LocalTime()>;
LocalTime systemLocalTime();

// The error flag of a run whose input data cannot be used.
constexpr int32_t kInputError = 5;

// Runs the whole call for the entry's argument, in the current folder.
int32_t runEngine(int32_t arg, const Clock& clock);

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

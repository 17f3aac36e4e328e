// One whole engine call in a folder of the fuzz process's own, with the
// files it leaves behind checked for non-finite number text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace axilo::fuzz {

// names.dat naming job.axd, job.axo, job.axp and job.axr in the run folder.
extern const char* const kJobNames;

// Symbolic links of the run folder: name to target, both plain names of the
// folder (a target need not exist).
using Links = std::map<std::string, std::string>;

// Writes names.dat, job.axd and the links into the empty scratch folder,
// runs the engine there (the process's folder is restored afterwards) and
// aborts when
// - a file stays open after the call;
// - any file of the folder holds the text of a non-finite number that is not
//   an echo of the two inputs;
// - names.dat gives no four run files (run_files.h), or names one entry of
//   the folder twice, and the result is not 1 or an entry of the folder was
//   made, changed or removed;
// - the run made, changed or removed an entry that is none of its outputs
//   (the report, the plot data, the run notes, TZDATA.DAT): names.dat, the
//   input data file and the links stay byte for byte what they were;
// - names.dat gives four paths that the run can certainly use (usablePaths
//   of run_files.h) and the result is 1, or the report, the plot data or
//   the run notes was not made.
// When `plotData` names a file of the folder, every word of it must also be
// a number. `inspect`, when given, is called with the run folder and the
// engine's result after these checks, before the folder is emptied again.
struct RunOutcome {
    int32_t flag = 0;                // what the engine returned
    std::vector<std::string> files;  // names of the files in the folder afterwards
};
using Inspect = std::function<void(const std::filesystem::path& folder, int32_t flag)>;
RunOutcome runEngineChecked(const std::string& namesDat, const std::string& project,
                            const char* plotData = nullptr, const Links& links = {},
                            const Inspect& inspect = {});

}  // namespace axilo::fuzz

// One whole engine call in a folder of the fuzz process's own, with the
// files it leaves behind checked for non-finite number text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace axilo::fuzz {

// names.dat naming job.axd, job.axo, job.axp and job.axr in the run folder.
extern const char* const kJobNames;

// Writes names.dat and job.axd into the empty scratch folder, runs the
// engine there (the process's folder is restored afterwards) and aborts when
// a file stays open after the call or when any file of the folder holds the
// text of a non-finite number that is not an echo of the two inputs. When
// `plotData` names a file of the folder, every word of it must also be a
// number. The folder is emptied again before returning.
struct RunOutcome {
    int32_t flag = 0;                // what the engine returned
    std::vector<std::string> files;  // names of the files in the folder afterwards
};
RunOutcome runEngineChecked(const std::string& namesDat, const std::string& project,
                            const char* plotData = nullptr);

}  // namespace axilo::fuzz

// A whole engine run on an arbitrary run-control file (names.dat) beside a
// fixed, valid input data file job.axd. A names.dat of fewer than six lines
// must give the result 1 with no run file opened: the folder keeps only the
// two files written before the call.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine_run.h"

namespace {

// Clay over sand, English units, ASD, design load given; one diameter, so that
// the time of each input goes to reading names.dat and opening the run files.
const char* const kProject =
    "Sample shaft: clay over sand\r\n"
    "1\r\n"
    "1 1 0.7 1.0 1 2 \r\n"
    "3 3 0 0 5 0 3000000 \r\n"
    "2 10 100 2.5 3 \r\n"
    "2 20 \r\n"
    "0.0 120 0.0 1000 0 0 0 1 1 \r\n"
    "0.0 120 0.0 1500 0 0 0 1 1 \r\n"
    "0 0 \r\n"
    "1 50 \r\n"
    "0.0 115 30 0.0 15 0 0 1 1 \r\n"
    "0.0 120 34 0.0 25 0 0 1 1 \r\n"
    "2 \r\n"
    "0 0 \r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string names(reinterpret_cast<const char*>(data), size);
    // The paths are the engine's to open and write: without '/' every one of
    // them names a file inside the run folder ('\' and drive letters are
    // plain name characters here, and still exercise the path splitting).
    std::replace(names.begin(), names.end(), '/', '\\');
    const auto outcome = axilo::fuzz::runEngineChecked(names, kProject);

    // Lines as the engine counts them: a last line needs no line end.
    const auto lineCount = std::count(names.begin(), names.end(), '\n') +
                           (!names.empty() && names.back() != '\n' ? 1 : 0);
    if (lineCount < 6 && (outcome.flag != 1 || outcome.files.size() != 2)) {
        std::fprintf(stderr, "names.dat of %d lines: result %d, %d files in the folder\n",
                     static_cast<int>(lineCount), static_cast<int>(outcome.flag),
                     static_cast<int>(outcome.files.size()));
        std::abort();
    }
    return 0;
}

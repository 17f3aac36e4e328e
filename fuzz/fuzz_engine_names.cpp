// A whole engine run on an arbitrary run-control file (names.dat) beside a
// fixed, valid input data file job.axd and three links: to job.axd, to
// names.dat, and to made.axo, which no run makes unless it writes through the
// link. The checks of every engine run (engine_run.h) judge what the run
// wrote against the four paths of names.dat: a names.dat with no four paths,
// or with two names of one file (the input as the report, two outputs in one
// file, names.dat or TZDATA.DAT as a run file, "." twice, a link and its
// target), gives 1 with nothing written; any other run writes its outputs
// only, and one whose four paths are certainly usable (plain names of the
// folder, the input a file, each output a file or still to be made, also
// through a link) is not refused and makes them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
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
    static const axilo::fuzz::Links links{
        {"link.axd", "job.axd"}, {"link.dat", "names.dat"}, {"link.axo", "made.axo"}};
    axilo::fuzz::runEngineChecked(names, kProject, nullptr, links);
    return 0;
}

// A whole engine run on an arbitrary input data file. Besides the checks of
// every run, the plot data file must hold numbers only: the program reads it
// word by word as numbers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string project(reinterpret_cast<const char*>(data), size);
    axilo::fuzz::runEngineChecked(axilo::fuzz::kJobNames, project, "job.axp");
    return 0;
}

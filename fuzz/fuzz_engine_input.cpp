// A whole engine run on an arbitrary input data file. Besides the checks of
// every run, the plot data file must hold numbers only: the program reads it
// word by word as numbers; and the report of a complete run (result 0) of a
// project that the program reads whole must state that project's settings,
// as the program judges them (report_oracle.h).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine_run.h"
#include "report_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string project(reinterpret_cast<const char*>(data), size);
    axilo::fuzz::runEngineChecked(axilo::fuzz::kJobNames, project, "job.axp", {},
                                  [](const std::filesystem::path& folder, int32_t flag) {
                                      if (flag == 0)
                                          axilo::fuzz::checkReportAgreesWithProject(folder / "job.axd",
                                                                                    folder / "job.axo");
                                  });
    return 0;
}

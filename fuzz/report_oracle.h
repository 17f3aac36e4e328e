// The settings a complete run's report states, judged against the project
// it ran as the program reads that project: the truth that the program's
// reader of the report (which decides whether results are shown beside a
// project) is held to.
#pragma once

#include <filesystem>

namespace axilo::fuzz {

// Aborts when
// - the program refuses the report (RunSettingsRefusal) beside the project
//   file it was written for, or
// - the report changed in one setting line (report_changes.h) still agrees
//   with that project.
// Nothing is checked when the program's reader does not read the project
// whole (a message), when the file holds other items than the program's
// save of what it read (saved beside it as program.axd), or when there is
// no report.
void checkReportAgreesWithProject(const std::filesystem::path& projectFile,
                                  const std::filesystem::path& reportFile);

}  // namespace axilo::fuzz

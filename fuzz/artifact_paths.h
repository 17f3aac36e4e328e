// libFuzzer writes crash and timeout inputs relative to the current folder at
// the moment it writes them, which an engine run has changed to its scratch
// folder: relative artifact paths are made absolute at start-up instead.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace axilo::fuzz {

// The command line with -artifact_prefix= and -exact_artifact_path= made
// absolute against `startFolder`, and, when no -artifact_prefix= is given, one
// added for `startFolder` itself (libFuzzer's default is the current folder).
// argv[0] and every other argument stay as they are.
std::vector<std::string> withAbsoluteArtifactPaths(const std::vector<std::string>& args,
                                                   const std::filesystem::path& startFolder);

}  // namespace axilo::fuzz

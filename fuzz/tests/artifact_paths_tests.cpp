/*
 * Checks withAbsoluteArtifactPaths, which makes libFuzzer's artifact options absolute against a
 * start folder, here /work/run.
 */
#include "artifact_paths.h"

#include <gtest/gtest.h>

namespace axilo::fuzz {
namespace {

TEST(ArtifactPaths, RelativePathsBecomeAbsoluteAtStartUp) {
    struct Case {
        const char* what;
        std::vector<std::string> given, wanted;
    };
    // The first argument is the program name and passes through even when it looks like an option.
    // With no -artifact_prefix, one is inserted right after it, set to the folder with a trailing
    // '/'. A relative prefix gains the folder in front and keeps a name part such as crash-, and
    // -exact_artifact_path is rewritten the same way.
    const std::vector<Case> cases = {
        {"no prefix: the start folder",
         {"fuzz_engine_input", "corpus"},
         {"fuzz_engine_input", "-artifact_prefix=/work/run/", "corpus"}},
        {"a relative folder prefix",
         {"fuzz", "-artifact_prefix=crashes/", "-timeout=30"},
         {"fuzz", "-artifact_prefix=/work/run/crashes/", "-timeout=30"}},
        {"a relative name prefix keeps its form",
         {"fuzz", "-artifact_prefix=out/crash-"},
         {"fuzz", "-artifact_prefix=/work/run/out/crash-"}},
        {"an absolute prefix stays",
         {"fuzz", "-artifact_prefix=/tmp/a/"},
         {"fuzz", "-artifact_prefix=/tmp/a/"}},
        {"an exact path, no prefix",
         {"fuzz", "-exact_artifact_path=one.bin", "x.axd"},
         {"fuzz", "-artifact_prefix=/work/run/", "-exact_artifact_path=/work/run/one.bin", "x.axd"}},
        {"the program name is no option", {"-artifact_prefix=x"}, {"-artifact_prefix=x", "-artifact_prefix=/work/run/"}},
    };
    for (const Case& c : cases) EXPECT_EQ(withAbsoluteArtifactPaths(c.given, "/work/run"), c.wanted) << c.what;
}

}  // namespace
}  // namespace axilo::fuzz

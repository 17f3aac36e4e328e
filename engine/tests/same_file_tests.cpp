// The engine's rule for two paths that name one file, run on the table of
// cases that the program's own rule is tested on too.
#include <gtest/gtest.h>

#include <filesystem>

#include "SameFileCases.h"
#include "run_control.h"
#include "support.h"

namespace axilo {
namespace {

using test::TempDir;

// The table says what each pair is; sameFile must say so in both orders.
TEST(SameFile, TheTableOfPathPairsSharedWithTheProgram) {
    if (TempDir probe; !test::TellsLetterCasesApart(probe.file("")))
        GTEST_SKIP() << "the table assumes a file system that tells letter cases apart";
    const auto cases = test::ReadSameFileCases(AXILO_SHARED_TEST_DATA "/same_file_cases.txt");
    ASSERT_FALSE(cases.empty());
    for (const test::SameFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.pairs.empty());
        TempDir dir;
        ASSERT_NO_FATAL_FAILURE(test::MakeSameFileEntries(dir.file(""), c));
        for (const test::PathPair& p : c.pairs) {
            EXPECT_EQ(sameFile(dir.file(p.a), dir.file(p.b)), p.same) << p.a << " and " << p.b;
            EXPECT_EQ(sameFile(dir.file(p.b), dir.file(p.a)), p.same) << p.b << " and " << p.a;
        }
    }
}

}  // namespace
}  // namespace axilo

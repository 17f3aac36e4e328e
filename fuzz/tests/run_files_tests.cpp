#include "run_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace axilo::fuzz {
namespace {

using namespace std::string_literals;

TEST(RunPaths, TakesTheFourLinesAfterTheIntegerAsTheEngineReadsThem) {
    struct Case {
        const char* what;
        std::string namesDat;
        std::optional<RunPaths> wanted;
    };
    const RunPaths job{"job.axd", "job.axo", "job.axp", "job.axr"};
    const std::vector<Case> cases = {
        {"CR LF", "2012.7.5\r\n0\r\njob.axd\r\njob.axo\r\njob.axp\r\njob.axr\r\n", job},
        {"LF, no end on the last line, more lines after", "v\n13\njob.axd\njob.axo\njob.axp\njob.axr\nextra", job},
        {"no end on the fourth path", "v\n0\njob.axd\njob.axo\njob.axp\njob.axr", job},
        {"trailing blanks and tabs go, leading blanks stay", "v\n0\n job.axd \t\r\njob.axo\t\njob.axp\njob.axr  \n",
         RunPaths{" job.axd", "job.axo", "job.axp", "job.axr"}},
        {"one CR only is the line end", "v\n0\njob.axd\r\r\njob.axo\njob.axp\njob.axr\n",
         RunPaths{"job.axd\r", "job.axo", "job.axp", "job.axr"}},
        {"blank lines before the integer", "v\n\n  \t\n -5 , 7\njob.axd\njob.axo\njob.axp\njob.axr\n", job},
        {"the integer ended by a comma", "v\n+12,x\njob.axd\njob.axo\njob.axp\njob.axr\n", job},
        {"a NUL byte stays in the path", "v\n0\njob.axd\0x\njob.axo\njob.axp\njob.axr\n"s,
         RunPaths{"job.axd\0x"s, "job.axo", "job.axp", "job.axr"}},
        {"five lines", "v\n0\njob.axd\njob.axo\njob.axp\n", std::nullopt},
        {"an empty path", "v\n0\njob.axd\n  \njob.axp\njob.axr\n", std::nullopt},
        {"a word for the integer", "v\nx\njob.axd\njob.axo\njob.axp\njob.axr\n", std::nullopt},
        {"a real for the integer", "v\n1.0\njob.axd\njob.axo\njob.axp\njob.axr\n", std::nullopt},
        {"an integer beyond int", "v\n2147483648\njob.axd\njob.axo\njob.axp\njob.axr\n", std::nullopt},
        {"a sign alone", "v\n-\njob.axd\njob.axo\njob.axp\njob.axr\n", std::nullopt},
        {"an empty item before the integer", "v\n,0\njob.axd\njob.axo\njob.axp\njob.axr\n", std::nullopt},
        {"nothing after the label", "v\n", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(runPaths(c.namesDat), c.wanted) << c.what;
    EXPECT_EQ(runPaths("v\n2147483647\na\nb\nc\nd\n"), (RunPaths{"a", "b", "c", "d"})) << "the largest int";
}

TEST(OneEntryTwice, FindsTwoNamesOfOneEntryOfTheFolder) {
    const std::map<std::string, std::string> links{{"link.axd", "job.axd"}, {"link.axo", "made.axo"}};
    struct Case {
        RunPaths paths;
        std::optional<std::string> pair;  // nothing: every file its own
    };
    const std::vector<Case> cases = {
        {{"job.axd", "job.axo", "job.axp", "job.axr"}, std::nullopt},
        {{"job.axd", "job.axd", "job.axp", "job.axr"}, "\"job.axd\" and \"job.axd\""s},
        {{"job.axd", "job.axo", "job.axo", "job.axr"}, "\"job.axo\" and \"job.axo\""s},
        {{"job.axd", "job.axo", "job.axp", "names.dat"}, "\"names.dat\" and \"names.dat\""s},
        {{"names.dat", "job.axo", "job.axp", "job.axr"}, "\"names.dat\" and \"names.dat\""s},
        {{"job.axd", "TZDATA.DAT", "job.axp", "job.axr"}, "\"TZDATA.DAT\" and \"TZDATA.DAT\""s},
        {{"job.axd", "job.axo", ".", "."}, "\".\" and \".\""s},
        {{"job.axd", "..", "job.axp", ".."}, "\"..\" and \"..\""s},
        {{"link.axd", "job.axd", "job.axp", "job.axr"}, "\"link.axd\" and \"job.axd\""s},
        {{"job.axd", "link.axo", "made.axo", "job.axr"}, "\"link.axo\" and \"made.axo\""s},
        {{"job.axd", "job.axo\0a"s, "job.axo\0b"s, "job.axr"}, R"("job.axo\0a" and "job.axo\0b")"s},
        // The system tells letter case apart; an empty name names nothing.
        {{"job.axd", "JOB.AXD", "tzdata.dat", "Names.dat"}, std::nullopt},
        {{"job.axd", "\0a"s, "\0b"s, "job.axr"}, std::nullopt},
        {{"job.axd", ".", "..", "job.axr"}, std::nullopt},
        {{"link.axo", "link.axd", "job.axp", "job.axr"}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(oneEntryTwice(c.paths, links), c.pair) << c.paths[0] << " " << c.paths[1] << " " << c.paths[2];
}

}  // namespace
}  // namespace axilo::fuzz

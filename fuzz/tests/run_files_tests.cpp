/*
 * Tests for three run-file helpers. runPaths turns the text of a names file into four run paths,
 * oneEntryTwice reports two of those paths that name one folder entry (following a map of links),
 * and usablePaths decides whether a set of paths can serve a run, given the links and the folder's
 * entries. Each test walks a table of cases and streams the case's description into any failure
 * message, so a failing row can be told apart from the rest.
 */
#include "run_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace axilo::fuzz {
namespace {

using namespace std::string_literals;

// The first line is a label and is skipped, as are blank lines before the integer. The integer may
// carry a sign and leading blanks, and may end at a comma. The next four lines are the paths:
// trailing blanks and tabs are cut, and only a single CR right before LF counts as part of the
// line end. Any missing path line, any path that is empty after trimming, or any integer that is
// malformed or out of range gives nullopt.
TEST(RunPaths, TakesTheFourLinesAfterTheIntegerAsTheEngineReadsThem) {
    struct Case {
        const char* what;
        std::string namesDat;
        std::optional<RunPaths> wanted;
    };
    // The result most cases expect: the four names exactly as written, with line ends and trailing
    // blanks removed.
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
    // Compares whole optionals, so a case that wants nullopt fails if any paths come back, and the
    // reverse.
    for (const Case& c : cases) EXPECT_EQ(runPaths(c.namesDat), c.wanted) << c.what;
    // Pairs with the 2147483648 case above: the integer must fit a 32-bit int, and its largest
    // value is still accepted.
    EXPECT_EQ(runPaths("v\n2147483647\na\nb\nc\nd\n"), (RunPaths{"a", "b", "c", "d"})) << "the largest int";
}

// The reported pair is both names quoted, joined by "and", with a NUL shown as \0. names.dat and
// TZDATA.DAT count even when only one path names them, so they clash with files the folder already
// holds. "." and ".." clash only with themselves. Links are followed, and two links to different
// targets do not clash.
TEST(OneEntryTwice, FindsTwoNamesOfOneEntryOfTheFolder) {
    // Each link name maps to its target, so link.axd and job.axd are one entry.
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

// Inputs must already exist as a file, directly or through one link. Outputs may be new files,
// older files, or links to files not yet made. Names longer than 255 bytes, a slash, a NUL, ".",
// "..", a folder, a link to a link, a link into a missing folder, two outputs in one file, and
// names.dat reached through a link are all refused.
TEST(UsablePaths, OnlyPlainNamesOfAFileToReadAndFilesToWrite) {
    const std::map<std::string, std::string> links{{"link.axd", "job.axd"},       {"link.axo", "made.axo"},
                                                   {"link.axp", "missing/made.axp"}, {"link.dat", "names.dat"},
                                                   {"link.lnk", "link.axo"}};
    // The folder's contents as the helper sees them. "folder" is of kind Other, so it is neither a
    // file to read nor a file to write over.
    const FolderEntries entries{{"names.dat", EntryKind::File}, {"job.axd", EntryKind::File},
                                {"old.axo", EntryKind::File},   {"folder", EntryKind::Other},
                                {"link.axd", EntryKind::Link},  {"link.axo", EntryKind::Link},
                                {"link.axp", EntryKind::Link},  {"link.dat", EntryKind::Link},
                                {"link.lnk", EntryKind::Link}};
    // Sits on the 255-byte limit; the case after it adds one byte to cross it.
    const std::string longest(255, 'a');
    struct Case {
        const char* what;
        RunPaths paths;
        bool usable;
    };
    const std::vector<Case> cases = {
        {"the run's own names", {"job.axd", "job.axo", "job.axp", "job.axr"}, true},
        {"an output over an older file", {"job.axd", "old.axo", "job.axp", "job.axr"}, true},
        {"the input through a link", {"link.axd", "job.axo", "job.axp", "job.axr"}, true},
        {"a link to a file not yet made", {"job.axd", "link.axo", "job.axp", "job.axr"}, true},
        {"a name of 255 bytes", {"job.axd", longest, "job.axp", "job.axr"}, true},
        {"a name of 256 bytes", {"job.axd", longest + "b", "job.axp", "job.axr"}, false},
        {"a link into a missing folder", {"job.axd", "job.axo", "link.axp", "job.axr"}, false},
        {"a link to a link", {"job.axd", "job.axo", "job.axp", "link.lnk"}, false},
        {"an input not made", {"none.axd", "job.axo", "job.axp", "job.axr"}, false},
        {"an input that is no file", {"folder", "job.axo", "job.axp", "job.axr"}, false},
        {"an output that is a folder", {"job.axd", "folder", "job.axp", "job.axr"}, false},
        {"the run folder as an output", {"job.axd", "job.axo", ".", "job.axr"}, false},
        {"its parent as an output", {"job.axd", "job.axo", "job.axp", ".."}, false},
        {"a path into a folder", {"job.axd", "folder/job.axo", "job.axp", "job.axr"}, false},
        {"a NUL byte in a name", {"job.axd", "job.axo\0x"s, "job.axp", "job.axr"}, false},
        {"two outputs in one file", {"job.axd", "job.axo", "job.axo", "job.axr"}, false},
        {"names.dat through a link", {"job.axd", "job.axo", "job.axp", "link.dat"}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(usablePaths(c.paths, links, entries), c.usable) << c.what;
}

}  // namespace
}  // namespace axilo::fuzz

// The engine's rule for two paths that name one file, run on the table of
// cases that the program's own rule is tested on too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_control.h"
#include "support.h"

namespace axilo {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

struct PathPair {
    std::string a, b;
    bool same = false;
};

struct SameFileCase {
    std::string what;
    std::vector<std::vector<std::string>> setup;  // a keyword and its names
    std::vector<PathPair> pairs;
};

// The table's cases; a line it does not know fails the test.
std::vector<SameFileCase> readCases(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<SameFileCase> cases;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#') continue;
        std::vector<std::string> names;
        for (std::string w; words >> w;) names.push_back(w);
        if (keyword == "case") {
            std::string what;
            for (const std::string& w : names) what += (what.empty() ? "" : " ") + w;
            cases.push_back({what, {}, {}});
            continue;
        }
        const bool known = !cases.empty() && (((keyword == "file" || keyword == "dir") && names.size() == 1) ||
                                              ((keyword == "link" || keyword == "hardlink" ||
                                                keyword == "same" || keyword == "apart") &&
                                               names.size() == 2));
        if (!known) {
            ADD_FAILURE() << path << ":" << number << ": " << line;
            continue;
        }
        if (keyword == "same" || keyword == "apart")
            cases.back().pairs.push_back({names[0], names[1], keyword == "same"});
        else {
            names.insert(names.begin(), keyword);
            cases.back().setup.push_back(names);
        }
    }
    return cases;
}

void makeEntry(const TempDir& dir, const std::vector<std::string>& s) {
    std::error_code ec;
    if (s[0] == "file")
        std::ofstream(dir.file(s[1]), std::ios::binary) << s[1];
    else if (s[0] == "dir")
        fs::create_directories(dir.file(s[1]), ec);
    else if (s[0] == "link")
        fs::create_symlink(s[2], dir.file(s[1]), ec);
    else
        fs::create_hard_link(dir.file(s[2]), dir.file(s[1]), ec);
    ASSERT_FALSE(ec) << s[0] << " " << s[1] << ": " << ec.message();
    ASSERT_TRUE(fs::exists(fs::symlink_status(dir.file(s[1])))) << s[1];
}

// The table says what each pair is; sameFile must say so in both orders.
TEST(SameFile, TheTableOfPathPairsSharedWithTheProgram) {
    {
        TempDir probe;
        std::ofstream(probe.file("case")) << "x";
        if (fs::exists(probe.file("CASE")))
            GTEST_SKIP() << "the table assumes a file system that tells letter cases apart";
    }
    const auto cases = readCases(AXILO_SHARED_TEST_DATA "/same_file_cases.txt");
    ASSERT_FALSE(cases.empty());
    for (const SameFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.pairs.empty());
        TempDir dir;
        for (const auto& s : c.setup) ASSERT_NO_FATAL_FAILURE(makeEntry(dir, s));
        for (const PathPair& p : c.pairs) {
            EXPECT_EQ(sameFile(dir.file(p.a), dir.file(p.b)), p.same) << p.a << " and " << p.b;
            EXPECT_EQ(sameFile(dir.file(p.b), dir.file(p.a)), p.same) << p.b << " and " << p.a;
        }
    }
}

}  // namespace
}  // namespace axilo

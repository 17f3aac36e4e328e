// The table of "two paths, one file" cases (tests/data/same_file_cases.txt)
// as the engine's tests and the program's tests read it: each side checks
// its own rule on the same cases, read and set up by this one header
// (standard library and GoogleTest only, so that the engine's tests can use
// it too).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace axilo::test {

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
inline std::vector<SameFileCase> ReadSameFileCases(const std::string& path)
{
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<SameFileCase> cases;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#')
            continue;
        std::vector<std::string> names;
        for (std::string w; words >> w;)
            names.push_back(w);
        if (keyword == "case") {
            std::string what;
            for (const std::string& w : names)
                what += (what.empty() ? "" : " ") + w;
            cases.push_back({what, {}, {}});
            continue;
        }
        const bool one = keyword == "file" || keyword == "dir";
        const bool two = keyword == "link" || keyword == "hardlink" || keyword == "same" || keyword == "apart";
        if (cases.empty() || !((one && names.size() == 1) || (two && names.size() == 2))) {
            ADD_FAILURE() << path << ":" << number << ": " << line;
            continue;
        }
        if (keyword == "same" || keyword == "apart") {
            cases.back().pairs.push_back({names[0], names[1], keyword == "same"});
        } else {
            names.insert(names.begin(), keyword);
            cases.back().setup.push_back(names);
        }
    }
    return cases;
}

// Makes what the case's setup lines say in the folder Dir.
inline void MakeSameFileEntries(const std::filesystem::path& Dir, const SameFileCase& c)
{
    namespace fs = std::filesystem;
    for (const std::vector<std::string>& s : c.setup) {
        std::error_code ec;
        const fs::path name = Dir / s[1];
        if (s[0] == "file")
            std::ofstream(name, std::ios::binary) << s[1];
        else if (s[0] == "dir")
            fs::create_directories(name, ec);
        else if (s[0] == "link")
            fs::create_symlink(s[2], name, ec);
        else
            fs::create_hard_link(Dir / s[2], name, ec);
        ASSERT_FALSE(ec) << s[0] << " " << s[1] << ": " << ec.message();
        ASSERT_TRUE(fs::exists(fs::symlink_status(name))) << s[1];
    }
}

// True when the file system of the empty folder Dir tells letter cases
// apart, as the table assumes.
inline bool TellsLetterCasesApart(const std::filesystem::path& Dir)
{
    std::ofstream(Dir / "case") << "x";
    const bool apart = !std::filesystem::exists(Dir / "CASE");
    std::error_code ec;
    std::filesystem::remove(Dir / "case", ec);
    return apart;
}

}  // namespace axilo::test

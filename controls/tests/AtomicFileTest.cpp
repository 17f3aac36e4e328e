#include "AtomicFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

struct AtomicFile : ::testing::Test {
    std::string dir;

    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "axilo-atomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        ::chmod(dir.c_str(), 0700);
        fs::remove_all(dir);
    }

    std::string Path(const std::string& name) const { return dir + "/" + name; }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const std::string& path, const std::string& text, mode_t mode)
    {
        std::ofstream(path, std::ios::binary) << text;
        ::chmod(path.c_str(), mode);
    }
    static mode_t Mode(const std::string& path)
    {
        struct stat st {};
        ::lstat(path.c_str(), &st);
        return st.st_mode;
    }
    // Names in the folder: a save leaves no temporary file behind.
    int Entries() const
    {
        return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
};

// The largest name the file system takes (255 bytes): the temporary file
// has a short name of its own, so the file is saved again and again.
TEST_F(AtomicFile, AFileOfTheLongestNameIsSavedAgain)
{
    const std::string path = Path(std::string(251, 'n') + ".axd");
    for (const char* text : {"first", "second", "third"}) {
        EXPECT_EQ(axilo::WriteFileAtomically(path, text), "");
        EXPECT_EQ(Read(path), text);
    }
    EXPECT_EQ(Entries(), 1);
}

// A replaced file keeps its mode; a new one gets 0666 less the mask.
TEST_F(AtomicFile, PermissionsAreKeptOrThoseOfANewFile)
{
    for (mode_t mode : {0600, 0640, 0664, 0755}) {
        const std::string path = Path("kept" + std::to_string(mode));
        Put(path, "old", mode);
        EXPECT_EQ(axilo::WriteFileAtomically(path, "new"), "");
        EXPECT_EQ(Read(path), "new");
        EXPECT_EQ(Mode(path) & 07777, mode);
    }
    const mode_t mask = ::umask(022);
    EXPECT_EQ(axilo::WriteFileAtomically(Path("fresh"), "new"), "");
    ::umask(mask);
    EXPECT_EQ(Mode(Path("fresh")) & 07777, 0644u);
}

// Every failure names its cause as the system gives it and leaves the old
// file whole, with no temporary file beside it.
TEST_F(AtomicFile, AFailedSaveNamesItsCauseAndKeepsTheOldFile)
{
    Put(Path("readonly"), "kept", 0444);
    fs::create_directory(Path("folder"));
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {Path("readonly"), "The file is read-only."},
        {Path("missing/file"), "No such file or directory"},
        {Path("folder"), "Is a directory"},
        {Path(std::string(256, 'n')), "File name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.substr(dir.size()));
        EXPECT_EQ(axilo::WriteFileAtomically(c.path, "new"), c.reason);
    }
    EXPECT_EQ(Read(Path("readonly")), "kept");
    EXPECT_EQ(Mode(Path("readonly")) & 07777, 0444u);
    EXPECT_EQ(Entries(), 2);
}

// An unfinished file is dropped: cancelled or abandoned, nothing changes.
TEST_F(AtomicFile, AnUnfinishedFileLeavesNothing)
{
    Put(Path("kept"), "old", 0644);
    {
        axilo::TAtomicFile file(Path("kept"));
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("new", 3));
        EXPECT_EQ(Entries(), 2);
        file.Cancel();
        EXPECT_EQ(Entries(), 1);
    }
    {
        axilo::TAtomicFile file(Path("kept"));
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("new", 3));
    }
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(Read(Path("kept")), "old");
}

// A symbolic link stays a link; the file it names gets the new text.
TEST_F(AtomicFile, ALinkedFileIsReplacedThroughItsLink)
{
    Put(Path("target"), "old", 0644);
    fs::create_symlink(Path("target"), Path("link"));
    EXPECT_EQ(axilo::WriteFileAtomically(Path("link"), "new"), "");
    EXPECT_TRUE(S_ISLNK(Mode(Path("link"))));
    EXPECT_EQ(Read(Path("target")), "new");
}

}  // namespace

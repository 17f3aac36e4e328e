#include "runtime/units.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace axilo::rt {
namespace {

namespace fs = std::filesystem;

class UnitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("axilo_units_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const char* name) const { return (dir_ / name).string(); }

    static std::string contents(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void put(const std::string& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }

    fs::path dir_;
};

TEST_F(UnitsTest, OpeningEmptiesAnOldFile) {
    put(path("run.axo"), "old report, longer than the new one\n");
    Units u;
    ASSERT_TRUE(u.openWrite(kReport, path("run.axo")));
    EXPECT_TRUE(u.isOpen(kReport));
    u.write(kReport, "new\r\nline\n");
    u.close(kReport);
    EXPECT_FALSE(u.isOpen(kReport));
    EXPECT_EQ(contents(path("run.axo")), "new\r\nline\n");  // bytes as written

    ASSERT_TRUE(u.openWrite(kReport, path("run.axo")));
    u.close(kReport);
    EXPECT_EQ(contents(path("run.axo")), "");  // emptied even with nothing written
}

TEST_F(UnitsTest, ConsoleAndUnopenedUnitsWriteNothing) {
    Units u;
    u.write(kConsole, "banner\n");
    u.write(7, "to nowhere\n");
    EXPECT_FALSE(u.openWrite(kConsole, path("console.txt")));
    EXPECT_FALSE(fs::exists(path("console.txt")));

    ASSERT_TRUE(u.openWrite(kNotes, path("run.axr")));
    u.write({kNotes, kConsole, kReport}, "warning\n");  // report not open
    u.close(kNotes);
    u.write(kNotes, "after close\n");
    EXPECT_EQ(contents(path("run.axr")), "warning\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(UnitsTest, OneTextToSeveralUnits) {
    Units u;
    ASSERT_TRUE(u.openWrite(kReport, path("run.axo")));
    ASSERT_TRUE(u.openWrite(kNotes, path("run.axr")));
    u.write({kReport, kNotes}, "both\n");
    u.write(kReport, "report only\n");
    u.closeAll();
    EXPECT_FALSE(u.isOpen(kReport));
    EXPECT_EQ(contents(path("run.axo")), "both\nreport only\n");
    EXPECT_EQ(contents(path("run.axr")), "both\n");
}

TEST_F(UnitsTest, ReopeningAUnitClosesItsFirstFile) {
    Units u;
    ASSERT_TRUE(u.openWrite(kPlot, path("names.dat")));
    u.write(kPlot, "first\n");
    ASSERT_TRUE(u.openWrite(kPlot, path("run.axp")));
    u.write(kPlot, "second\n");
    u.closeAll();
    EXPECT_EQ(contents(path("names.dat")), "first\n");
    EXPECT_EQ(contents(path("run.axp")), "second\n");
}

TEST_F(UnitsTest, FailedOpenLeavesTheUnitClosed) {
    Units u;
    EXPECT_FALSE(u.openWrite(kReport, path("no such folder/run.axo")));
    EXPECT_FALSE(u.isOpen(kReport));
    u.write(kReport, "ignored\n");
}

TEST_F(UnitsTest, DestructorFlushesAndCloses) {
    {
        Units u;
        ASSERT_TRUE(u.openWrite(kReport, path("run.axo")));
        u.write(kReport, "kept\n");
    }
    EXPECT_EQ(contents(path("run.axo")), "kept\n");
}

}  // namespace
}  // namespace axilo::rt

/*
 * Tests Units, which maps numbered output units to files. Plain files opened for writing or
 * appending take text at once. A held unit keeps its text, including text made later by a
 * callback, until it is finished at closeAll() or when the unit moves to another file. As a
 * result, only the last version of a file rewritten several times reaches disk. A fixture gives
 * each test its own temporary folder. The tests also cover the console and unopened units
 * swallowing text, the first write or close failure being kept with its path and reason, and
 * removal of opened files by file identity.
 */
#include "runtime/units.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace axilo::rt {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder named from the process id and the test name, emptied at the start and
// removed at the end, so tests never see each other's files.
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

    // Reads a file's exact bytes. A missing file reads as empty, which is how tests check that a
    // file was never written.
    static std::string contents(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Writes a file from scratch in binary; the temporary stream closes at the end of the
    // statement.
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

    // Opening again truncates the file at once, before any write.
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
    // Only run.axr exists: neither the refused console opening nor the unopened unit 7 created a
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(UnitsTest, OneTextToSeveralUnits) {
    Units u;
    ASSERT_TRUE(u.openWrite(kReport, path("run.axo")));
    ASSERT_TRUE(u.openWrite(kNotes, path("run.axr")));
    u.write({kReport, kNotes}, "both\n");
    u.write(kReport, "report only\n");
    // closeAll closes every unit and leaves each file with the text sent to it, in order.
    u.closeAll();
    EXPECT_FALSE(u.isOpen(kReport));
    EXPECT_EQ(contents(path("run.axo")), "both\nreport only\n");
    EXPECT_EQ(contents(path("run.axr")), "both\n");
}

TEST_F(UnitsTest, ReopeningAUnitClosesItsFirstFile) {
    Units u;
    ASSERT_TRUE(u.openWrite(kPlot, path("names.dat")));
    u.write(kPlot, "first\n");
    // The second openWrite on kPlot first closes names.dat, so its text is complete and the new
    // file starts empty.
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
    // Text for a unit whose opening failed is ignored.
    u.write(kReport, "ignored\n");
}

TEST_F(UnitsTest, DestructorFlushesAndCloses) {
    {
        Units u;
        ASSERT_TRUE(u.openWrite(kReport, path("run.axo")));
        u.write(kReport, "kept\n");
    }
    // Leaving the scope ran the destructor, which closed the unit and pushed out its buffered
    // text.
    EXPECT_EQ(contents(path("run.axo")), "kept\n");
}

// A held file written three times over in one run, as TZDATA.DAT is: the
// file exists (emptied) from the first opening, only the last version
// reaches it, at closeAll(), and text made later is made only for that one.
TEST_F(UnitsTest, HeldFileKeepsOnlyItsLastVersion) {
    put(path("TZDATA.DAT"), "from an earlier run\n");
    int made = 0;
    // table() builds a text-making callback that counts each call in made, so the test can see
    // which versions were ever produced.
    auto table = [&made](std::string text) {
        return [&made, text] {
            ++made;
            return text;
        };
    };
    Units u;
    for (const char* version : {"first", "second", "third"}) {
        // Each openHeld of the same path empties the file again. It replaces the held text with an
        // empty version, so the previous version's parts are dropped unwritten.
        ASSERT_TRUE(u.openHeld(8, path("TZDATA.DAT")));
        EXPECT_TRUE(u.isOpen(8));
        u.write(8, std::string("note of the ") + version + "\n");
        u.writeLater(8, table(std::string("table of the ") + version + "\n"));
        u.write(8, "1\n");
        u.close(8);
        EXPECT_FALSE(u.isOpen(8));
        u.write(8, "after close\n");
        u.writeLater(8, table("after close\n"));
        // Nothing reaches the file before closeAll. The writes after close are ignored, and the
        // file stays as the latest opening emptied it.
        EXPECT_EQ(contents(path("TZDATA.DAT")), "");
    }
    // No callback has run yet, and the tables of the first and second versions are never made at
    // all.
    EXPECT_EQ(made, 0);
    u.closeAll();
    EXPECT_EQ(contents(path("TZDATA.DAT")), "note of the third\ntable of the third\n1\n");
    EXPECT_EQ(made, 1);
}

TEST_F(UnitsTest, HeldVersionIsWrittenWhenTheUnitMovesOn) {
    struct Case {
        const char* what;
        void (*next)(Units&, const std::string&);
        bool reopened;  // the unit's new file opened
        bool atOnce;    // the held version written before the units end
    };
    const std::vector<Case> cases = {
        {"held elsewhere", [](Units& u, const std::string& p) { u.openHeld(8, p + "/other.dat"); }, true, true},
        {"opened plainly", [](Units& u, const std::string& p) { u.openWrite(8, p + "/other.dat"); }, true, true},
        {"held where it cannot be", [](Units& u, const std::string& p) { u.openHeld(8, p + "/no such folder/x"); },
         false, true},
        {"destroyed", [](Units&, const std::string&) {}, false, false},
    };
    // Each case holds TZDATA.DAT with a callback, closes it, then moves unit 8 on. If unit 8 is
    // reopened, plainly or held, even when that opening fails, the held version must reach the
    // file at once. Otherwise it is written when the object is destroyed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(path("TZDATA.DAT"));
        fs::remove(path("other.dat"));
        {
            Units u;
            ASSERT_TRUE(u.openHeld(8, path("TZDATA.DAT")));
            u.writeLater(8, [] { return std::string("curves\n"); });
            u.close(8);
            c.next(u, dir_.string());
            // This write lands in other.dat only if the unit's new file opened; after a failed
            // opening it is dropped.
            u.write(8, "next\n");
            if (c.atOnce) {
                EXPECT_EQ(contents(path("TZDATA.DAT")), "curves\n");
            }
        }
        EXPECT_EQ(contents(path("TZDATA.DAT")), "curves\n");
        EXPECT_EQ(contents(path("other.dat")), c.reopened ? "next\n" : "");
    }
}

TEST_F(UnitsTest, TextMadeLaterGoesAtOnceToAnOrdinaryFile) {
    Units u;
    ASSERT_TRUE(u.openWrite(kReport, path("run.axo")));
    u.write(kReport, "a\n");
    u.writeLater(kReport, [] { return std::string("b\n"); });
    u.write(kReport, "c\n");
    u.close(kReport);
    EXPECT_EQ(contents(path("run.axo")), "a\nb\nc\n");
    // The console takes no deferred text and makes no file, so only run.axo stays in the folder.
    u.writeLater(kConsole, [] { return std::string("nowhere\n"); });
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// Every write and close is checked. /dev/full takes an opening and refuses
// every byte with ENOSPC: text larger than the stream's buffer fails in the
// write itself, a short text only when the close pushes it out, a held file
// when closeAll() writes its version. The first failure is kept with its
// path and the system's reason; the other units are untouched.
TEST_F(UnitsTest, AFailedWriteOrCloseIsKeptWithItsPathAndReason) {
    struct Case {
        const char* what;
        void (*run)(Units&);
        int unit;
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"a write larger than the buffer",
         [](Units& u) {
             ASSERT_TRUE(u.openWrite(kPlot, "/dev/full"));
             // 65536 bytes, more than the stream keeps in its buffer, so fwrite must reach the
             // device at once and fail there.
             u.write(kPlot, std::string(1 << 16, 'x'));
             EXPECT_TRUE(u.failed(kPlot));  // at the write, before any close
         },
         kPlot, "/dev/full", "No space left on device"},
        {"a short text that fails at the close",
         [](Units& u) {
             ASSERT_TRUE(u.openWrite(kReport, "/dev/full"));
             u.write(kReport, "one line\n");
             EXPECT_FALSE(u.failed());  // still in the buffer
             u.close(kReport);
         },
         kReport, "/dev/full", "No space left on device"},
        {"a held version written at closeAll()",
         [](Units& u) {
             ASSERT_TRUE(u.openHeld(8, "/dev/full"));
             u.writeLater(8, [] { return std::string("curves\n"); });
             u.close(8);
             EXPECT_FALSE(u.failed());
             u.closeAll();
         },
         8, "/dev/full", "No space left on device"},
        {"a file that cannot be opened",
         [](Units& u) { EXPECT_FALSE(u.openWrite(kNotes, "/nonexistent folder of axilo/run.axr")); }, kNotes,
         "/nonexistent folder of axilo/run.axr", "No such file or directory"},
        {"a held file that cannot be opened",
         [](Units& u) { EXPECT_FALSE(u.openHeld(8, "/nonexistent folder of axilo/TZDATA.DAT")); }, 8,
         "/nonexistent folder of axilo/TZDATA.DAT", "No such file or directory"},
    };
    // Each case runs beside kInput, which holds a good file. Unit 9 then fails as well. The checks
    // show that the first failure stays recorded, that unit 9 does not replace it, and that
    // kInput's text is whole.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Units u;
        ASSERT_TRUE(u.openWrite(kInput, path("other.txt")));
        u.write(kInput, "whole\n");
        c.run(u);
        // A second failure does not replace the first.
        ASSERT_TRUE(u.openWrite(9, "/dev/full"));
        u.write(9, std::string(1 << 16, 'y'));
        u.closeAll();
        ASSERT_TRUE(u.failed());
        EXPECT_TRUE(u.failed(c.unit));
        EXPECT_FALSE(u.failed(kInput));
        EXPECT_EQ(u.failure()->unit, c.unit);
        EXPECT_EQ(u.failure()->path, c.path);
        EXPECT_EQ(u.failure()->reason, c.reason);
        EXPECT_EQ(contents(path("other.txt")), "whole\n");
    }
}

TEST_F(UnitsTest, WholeFilesReportNoFailureAndAppendingKeepsTheText) {
    put(path("run.axr"), "first line\n");
    Units u;
    // openAppend keeps the existing first line and adds after it.
    ASSERT_TRUE(u.openAppend(kNotes, path("run.axr")));
    ASSERT_TRUE(u.openHeld(8, path("TZDATA.DAT")));
    u.write(kNotes, "added\n");
    u.writeLater(8, [] { return std::string("curves\n"); });
    u.closeAll();
    EXPECT_FALSE(u.failed());
    EXPECT_FALSE(u.failure().has_value());
    EXPECT_EQ(contents(path("run.axr")), "first line\nadded\n");
    // opened() lists each path that was opened successfully, plain or held.
    EXPECT_EQ(u.opened(), (std::set<std::string>{path("run.axr"), path("TZDATA.DAT")}));
}

// Only a file this object opened for writing is removed, by the name that
// leads to it: through a link, the file written, never the link. A path it
// could not open, or one that leads elsewhere by now, is left alone.
TEST_F(UnitsTest, RemoveOpenedTakesTheFileWrittenAndNeverTheLink) {
    put(path("earlier.axo"), "an earlier report\n");
    put(path("other.axp"), "other\n");
    fs::create_symlink("earlier.axo", path("link.axo"));
    fs::create_symlink("made.axr", path("new.axr"));
    fs::create_symlink("other.axp", path("moved.axp"));
    fs::create_directory(path("folder"));
    fs::create_symlink("folder", path("folder.axd"));
    Units u;
    ASSERT_TRUE(u.openWrite(kReport, path("link.axo")));   // empties earlier.axo
    ASSERT_TRUE(u.openWrite(kNotes, path("new.axr")));     // makes made.axr
    ASSERT_TRUE(u.openWrite(kPlot, path("plain.axp")));
    ASSERT_TRUE(u.openHeld(8, path("moved.axp")));         // empties other.axp
    ASSERT_FALSE(u.openWrite(9, path("folder.axd")));
    u.closeAll();
    // moved.axp leads to another file now.
    fs::remove(path("moved.axp"));
    put(path("elsewhere.axp"), "not the run's\n");
    fs::create_symlink("elsewhere.axp", path("moved.axp"));

    struct Case {
        const char* path;
        bool removed;
    };
    const Case cases[] = {
        {"link.axo", true}, {"new.axr", true}, {"plain.axp", true},
        {"moved.axp", false}, {"folder.axd", false}, {"other.axp", false},
    };
    // link.axo, new.axr and plain.axp lead to files whose device and inode match those taken at
    // opening. moved.axp now leads to elsewhere.axp, and folder.axd never opened. other.axp was
    // opened only under the name moved.axp, so these three stay.
    for (const Case& c : cases) EXPECT_EQ(u.removeOpened(path(c.path)), c.removed) << c.path;

    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir_)) left.insert(entry.path().filename().string());
    // The links remain while earlier.axo, made.axr and plain.axp are gone, because removal takes
    // the resolved target, not the name passed in.
    EXPECT_EQ(left, (std::set<std::string>{"link.axo", "new.axr", "moved.axp", "other.axp", "elsewhere.axp",
                                           "folder", "folder.axd"}));
    EXPECT_EQ(contents(path("elsewhere.axp")), "not the run's\n");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("link.axo"))));
}

}  // namespace
}  // namespace axilo::rt

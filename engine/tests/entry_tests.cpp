#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <locale>
#include <functional>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "run_control.h"
#include "support.h"

namespace axilo {
namespace {

using test::fixture;
using test::lines;
using test::readFile;
using test::TempDir;
using test::writeFile;

using EntryFn = int32_t (*)(int32_t);

// The shared library exports the entry under both names, and a wrong argument
// returns 1 without touching the folder.
TEST(Entry, BothExportedNamesRefuseAWrongArgumentWithoutTouchingFiles) {
    void* lib = dlopen(AXILO_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    TempDir dir;
    test::writeNames(dir);
    writeFile(dir.file("job.axd"), fixture("sample/sample.axd"));
    for (const char* name : {"IAXILO", "_IAXILO"}) {
        auto entry = reinterpret_cast<EntryFn>(dlsym(lib, name));
        ASSERT_NE(entry, nullptr) << name;
        for (int32_t arg : {12, 0, -13, 14}) EXPECT_EQ(entry(arg), 1) << name << " " << arg;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("job.axo")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("job.axp")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("job.axr")));
    dlclose(lib);
}

TEST(Entry, MissingOrShortNamesDatOpensNothing) {
    const std::vector<std::string> cases = {
        "",                                    // no names.dat at all (file not written)
        "2012.7.5\n0\n",                       // no paths
        "2012.7.5\n0\nA.axd\nA.axo\nA.axp\n",  // five lines
        "2012.7.5\nX\nA.axd\nA.axo\nA.axp\nA.axr\n",  // reserved item not an integer
        "2012.7.5\n0\nA.axd\n\nA.axp\nA.axr\n",       // an empty path line
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        TempDir dir;
        if (k > 0) writeFile(dir.file("names.dat"), cases[k]);
        writeFile(dir.file("A.axd"), fixture("sample/sample.axd"));
        writeFile(dir.file("A.axr"), "old notes\n");
        EXPECT_EQ(runEngine(13, test::fixedTime), 1) << "case " << k;
        EXPECT_FALSE(std::filesystem::exists(dir.file("A.axo"))) << "case " << k;
        EXPECT_FALSE(std::filesystem::exists(dir.file("A.axp"))) << "case " << k;
        EXPECT_EQ(readFile(dir.file("A.axr")), "old notes\n") << "case " << k;
    }
}

TEST(Entry, MissingInputFileIsAnErrorAndIsNeverCreated) {
    TempDir dir;
    test::writeNames(dir);
    EXPECT_NE(runEngine(13, test::fixedTime), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("job.axd")));
    EXPECT_NE(readFile(dir.file("job.axr")).find("THE INPUT DATA FILE CANNOT BE OPENED"), std::string::npos);
}

// Nothing thrown inside the run leaves the entry: the run says so in its notes
// and report, returns flag 7 and closes its files; the next call runs normally.
// The clock is the run's first outside call, so a throwing clock takes the
// exception through the same path as any other.
TEST(Entry, AnExceptionInsideTheRunBecomesARunNoteAndAFlag) {
    struct Case {
        const char* what;
        std::function<LocalTime()> clock;
        const char* note;
    };
    const std::vector<Case> cases = {
        {"runtime error", []() -> LocalTime { throw std::runtime_error("clock failed"); },
         "AN INTERNAL ERROR STOPPED THE RUN: clock failed"},
        {"allocation failure", []() -> LocalTime { throw std::bad_alloc(); },
         "AN INTERNAL ERROR STOPPED THE RUN: std::bad_alloc"},
        {"not an exception class", []() -> LocalTime { throw 42; },
         "AN INTERNAL ERROR STOPPED THE RUN: UNKNOWN EXCEPTION"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        test::writeNames(dir);
        writeFile(dir.file("job.axd"), fixture("sample/sample.axd"));
        EXPECT_EQ(runEngine(13, c.clock), kInternalError) << c.what;
        const std::string notes = readFile(dir.file("job.axr"));
        const std::string report = readFile(dir.file("job.axo"));
        EXPECT_NE(notes.find(c.note), std::string::npos) << c.what << "\n" << notes;
        // The report was closed with everything written to it: its head and the note.
        EXPECT_NE(report.find("VERTICALLY LOADED DRILLED SHAFT ANALYSIS"), std::string::npos) << c.what;
        EXPECT_NE(report.find(c.note), std::string::npos) << c.what;
        EXPECT_EQ(runEngine(13, test::fixedTime), 0) << c.what;
    }
}

// The exported entry's own guard, as IAXILO calls it.
TEST(Entry, TheEntryGuardLetsNothingThrownPass) {
    EXPECT_EQ(guardedEntry([] { return int32_t{4}; }), 4);
    EXPECT_EQ(guardedEntry([]() -> int32_t { throw std::bad_alloc(); }), kInternalError);
    EXPECT_EQ(guardedEntry([]() -> int32_t { throw std::logic_error("x"); }), kInternalError);
    EXPECT_EQ(guardedEntry([]() -> int32_t { throw "text"; }), kInternalError);
}

// The run's number text never follows the locale: under a decimal-comma locale
// (C and C++ global locale both) every file is the same, byte for byte, as under
// the "C" locale.
TEST(Entry, ADecimalCommaLocaleChangesNoNumberText) {
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        try {
            std::locale probe(name);
            comma = name;
            break;
        } catch (const std::runtime_error&) {
        }
    }
    if (!comma) {
        // CI installs one (tools/install-deps.sh) and says so: there it must run.
        if (std::getenv("AXILO_REQUIRE_COMMA_LOCALE")) FAIL() << "no locale with a decimal comma is installed";
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    for (const char* project : {"sample/sample.axd", "rock_type4_si.axd", "igm_weakrock_english.axd"}) {
        SCOPED_TRACE(project);
        const test::RunResult plain = test::runProject(fixture(project));
        test::RunResult local;
        {
            const std::locale oldCpp;
            const std::string oldC = std::setlocale(LC_ALL, nullptr);
            std::locale::global(std::locale(comma));  // sets the C locale too
            ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));
            local = test::runProject(fixture(project));
            std::locale::global(oldCpp);
            std::setlocale(LC_ALL, oldC.c_str());
        }
        // Each run has a temporary folder of its own, named on the path line.
        const auto withoutFolder = [](const std::string& report) {
            const auto at = report.find("Path to file locations");
            return at == std::string::npos ? report : report.substr(0, at) + report.substr(report.find('\n', at));
        };
        EXPECT_EQ(local.flag, plain.flag);
        EXPECT_EQ(withoutFolder(local.report), withoutFolder(plain.report));
        EXPECT_EQ(local.plot, plain.plot);
        EXPECT_EQ(local.notes, plain.notes);
        EXPECT_EQ(local.tzdata, plain.tzdata);
        EXPECT_NE(plain.report.find('.'), std::string::npos);
    }
}

TEST(Entry, RunFilesAreEmptiedWhenOpened) {
    TempDir dir;
    test::writeNames(dir);
    writeFile(dir.file("job.axd"), fixture("sample/sample.axd"));
    writeFile(dir.file("job.axp"), "stale plot data from an earlier run\n");
    writeFile(dir.file("job.axr"), "stale warning\n");
    runEngine(13, test::fixedTime);
    EXPECT_EQ(readFile(dir.file("job.axr")).find("stale"), std::string::npos);
    EXPECT_EQ(readFile(dir.file("job.axp")).find("stale"), std::string::npos);
}

// The head is laid out by hand from its format: a rule of 73 '=' after 5
// blanks, blank, 20 blanks + label text + 12-character version, blank, title
// line, blank, rule, two blanks; then the file-name block (5 blanks, 30-char
// label) and two blank lines; then the time-and-date block.
TEST(Entry, ReportHeadFileNamesAndDateAreLaidOutExactly) {
    TempDir dir;
    test::writeNames(dir);
    writeFile(dir.file("job.axd"), fixture("sample/sample.axd"));
    runEngine(13, test::fixedTime);
    const auto got = lines(readFile(dir.file("job.axo")));
    const std::string eq = "     " + std::string(73, '=');
    const std::string dash = "     " + std::string(73, '-');
    const std::string folder = dir.file("").string();
    const std::vector<std::string> want = {
        eq,
        "",
        "                      AXILO for Windows, Version 2012.7.5    ",
        "",
        "                    VERTICALLY LOADED DRILLED SHAFT ANALYSIS",
        "",
        eq,
        "",
        "",
        "     Path to file locations      : " + folder,
        "     Name of input data file     : job.axd",
        "     Name of output file         : job.axo",
        "     Name of plot output file    : job.axp",
        "     Name of runtime file        : job.axr",
        "",
        "",
        dash,
        "                          Time and Date of Analysis",
        dash,
        "",
        "               Date:  March 05, 2026     Time:  09:07:03",
        "",
    };
    ASSERT_GE(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(got[k], want[k]) << "line " << k + 1;
}

TEST(Entry, VersionLabelIsCutOrPaddedToTwelve) {
    TempDir dir;
    writeFile(dir.file("names.dat"), "2012.7.5-long-label-x\n0\n" + dir.file("job.axd").string() + "\n" +
                                         dir.file("job.axo").string() + "\n" + dir.file("job.axp").string() +
                                         "\n" + dir.file("job.axr").string() + "\n");
    writeFile(dir.file("job.axd"), fixture("sample/sample.axd"));
    runEngine(13, test::fixedTime);
    EXPECT_EQ(lines(readFile(dir.file("job.axo")))[2], "                      AXILO for Windows, Version 2012.7.5-lon");
}

// What a folder holds: each entry's name with its text, or where a link
// points, or "(other)" for what cannot be read as text.
std::map<std::string, std::string> folderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink())
            out[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            out[name] = readFile(entry.path());
        else
            out[name] = "(other)";
    }
    return out;
}

// A names.dat that names one file twice (directly, through a link, through
// "." or "..", or as one of the engine's own files names.dat and TZDATA.DAT)
// would have the run empty the project it reads or write one result over
// another: flag 1, and no file is written, made or removed. The sample's tip
// is sand, so a run that went ahead would write TZDATA.DAT.
TEST(Entry, ANamesDatThatNamesOneFileTwiceTouchesNothing) {
    struct Case {
        const char* what;
        std::string_view input, report, plot, notes;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"input is the report", "job.axd", "job.axd", "job.axp", "job.axr"},
        {"input is the plot data", "job.axd", "job.axo", "job.axd", "job.axr"},
        {"input is the run notes", "job.axd", "job.axo", "job.axp", "job.axd"},
        {"report is the plot data", "job.axd", "job.axo", "job.axo", "job.axr"},
        {"plot data are the run notes", "job.axd", "job.axo", "new.axp", "new.axp"},
        {"report is the run notes, through '.' and '..'", "job.axd", "new.axo", "job.axp", "sub/../new.axo"},
        {"report reached through a link to the input", "job.axd", "link.axo", "job.axp", "job.axr"},
        {"run notes through a link whose target is still to be made", "job.axd", "job.axo", "made.axp",
         "dangling.axr"},
        {"input is TZDATA.DAT", "TZDATA.DAT", "job.axo", "job.axp", "job.axr"},
        {"report is names.dat", "job.axd", "names.dat", "job.axp", "job.axr"},
        // The system opens a name up to a NUL byte: both would be new.axo.
        {"report and plot data apart only past a NUL byte", "job.axd", "new.axo\0a"sv, "new.axo\0b"sv, "job.axr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeFile(dir.file("job.axd"), fixture("sample/sample.axd"));
        writeFile(dir.file("TZDATA.DAT"), fixture("sample/sample.axd"));
        writeFile(dir.file("job.axr"), "notes of an earlier run\n");
        std::filesystem::create_directory(dir.file("sub"));
        std::filesystem::create_symlink("job.axd", dir.file("link.axo"));
        std::filesystem::create_symlink("made.axp", dir.file("dangling.axr"));
        // Absolute and relative names mixed, as a hand-written file may have them.
        writeFile(dir.file("names.dat"), std::string("2012.7.5\r\n0\r\n") + dir.file(std::string(c.input)).string() +
                                             "\r\n" + std::string(c.report) + "\r\n" +
                                             dir.file(std::string(c.plot)).string() + "\r\n" + std::string(c.notes) +
                                             "\r\n");
        const auto before = folderContents(dir.file(""));

        EXPECT_EQ(runEngine(13, test::fixedTime), 1);
        EXPECT_EQ(folderContents(dir.file("")), before);
    }
}

// An input that is no regular file stops the run at once with flag 1: a pipe
// would wait for a writer (or never end), a device may never end. Should the
// run wait all the same, the test gives the pipe a writer, so that it ends.
TEST(Entry, AnInputThatIsNoRegularFileGivesFlagOneAtOnce) {
    struct Case {
        const char* what;
        const char* input;       // in the folder, or an absolute path
        bool namesDatIsTheInput; // names.dat itself is the file
    };
    const Case cases[] = {
        {"a pipe", "pipe.axd", false},
        {"a device", "/dev/null", false},
        {"a folder", "folder.axd", false},
        {"names.dat a pipe", "names.dat", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::filesystem::create_directory(dir.file("folder.axd"));
        const std::filesystem::path input = c.input[0] == '/' ? std::filesystem::path(c.input) : dir.file(c.input);
        if (c.namesDatIsTheInput)
            ASSERT_EQ(mkfifo(dir.file("names.dat").c_str(), 0600), 0);
        else {
            ASSERT_TRUE(c.input[0] == '/' || std::string(c.input) == "folder.axd" ||
                        mkfifo(input.c_str(), 0600) == 0);
            writeFile(dir.file("names.dat"), "2012.7.5\r\n0\r\n" + input.string() + "\r\n" +
                                                 dir.file("job.axo").string() + "\r\n" +
                                                 dir.file("job.axp").string() + "\r\n" +
                                                 dir.file("job.axr").string() + "\r\n");
        }
        const std::filesystem::path pipe = c.namesDatIsTheInput ? dir.file("names.dat") : input;

        auto run = std::async(std::launch::async, [] { return runEngine(13, test::fixedTime); });
        const bool atOnce = run.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        if (!atOnce) {
            // The run waits for a writer: one comes and goes at once.
            const int fd = open(pipe.c_str(), O_WRONLY);
            if (fd >= 0) close(fd);
        }
        EXPECT_TRUE(atOnce) << "the run waited on the input";
        EXPECT_EQ(run.get(), 1);
        if (!c.namesDatIsTheInput) {
            EXPECT_NE(readFile(dir.file("job.axr")).find("THE INPUT DATA FILE CANNOT BE OPENED"), std::string::npos);
        }
    }
}

// One engine call in the current folder, in a child process whose files
// may grow to `limit` bytes: with SIGXFSZ ignored, a write beyond it fails
// with EFBIG, as on a file system that is full. The child's flag, or -1.
int runWithFileSizeLimit(rlim_t limit) {
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit fsize{};
        if (getrlimit(RLIMIT_FSIZE, &fsize) != 0) _exit(100);
        fsize.rlim_cur = limit;
        if (setrlimit(RLIMIT_FSIZE, &fsize) != 0) _exit(101);
        _exit(runEngine(13, test::fixedTime));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A run whose files do not fit is no result: flag 1, the report, the plot
// data and TZDATA.DAT removed (even those that fitted, which belong to a
// run that failed), and the run notes say which file and why. The sample
// writes a report of about 37 KB (the first file to outgrow each limit
// below: its head and echo come before any plot data), plot data of about
// 22 KB, TZDATA.DAT of about 8 KB and notes of 180 bytes.
TEST(Entry, ARunWhoseFilesCannotBeWrittenLeavesOnlyANoteAndFlagOne) {
    const test::RunResult plain = test::runProject(fixture("sample/sample.axd"));
    ASSERT_EQ(plain.flag, 0);
    ASSERT_GT(plain.report.size(), 24000u);
    ASSERT_LT(plain.plot.size(), 24000u);
    ASSERT_GT(plain.notes.size(), 150u);
    enum class Notes { Appended, OnlyTheNote, None };
    struct Case {
        const char* what;
        rlim_t limit;
        Notes notes;
    };
    const Case cases[] = {
        {"only the report too large", 24000, Notes::Appended},
        {"every result file too large", 4096, Notes::Appended},
        {"the notes too large but not the note", 150, Notes::OnlyTheNote},
        {"not a byte may be written", 0, Notes::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        test::writeNames(dir);
        writeFile(dir.file("job.axd"), fixture("sample/sample.axd"));
        const std::string namesDat = readFile(dir.file("names.dat"));

        EXPECT_EQ(runWithFileSizeLimit(c.limit), 1);

        for (const char* gone : {"job.axo", "job.axp", "TZDATA.DAT"})
            EXPECT_FALSE(std::filesystem::exists(dir.file(gone))) << gone;
        const std::string note =
            "     THE RESULTS COULD NOT BE WRITTEN: " + dir.file("job.axo").string() + ": File too large\n";
        switch (c.notes) {
        case Notes::Appended: EXPECT_EQ(readFile(dir.file("job.axr")), plain.notes + note); break;
        case Notes::OnlyTheNote:
            ASSERT_LT(note.size(), c.limit);
            EXPECT_EQ(readFile(dir.file("job.axr")), note);
            break;
        case Notes::None: EXPECT_FALSE(std::filesystem::exists(dir.file("job.axr"))); break;
        }
        EXPECT_EQ(readFile(dir.file("job.axd")), fixture("sample/sample.axd"));
        EXPECT_EQ(readFile(dir.file("names.dat")), namesDat);
    }
}

// A run file that cannot be opened for writing gets the same note, naming
// the file and the system's reason; the files the run did open are removed,
// what it could not open is left alone.
TEST(Entry, ARunFileThatCannotBeOpenedIsNamedWithItsReason) {
    TempDir dir;
    test::writeNames(dir);
    writeFile(dir.file("job.axd"), fixture("sample/sample.axd"));
    std::filesystem::create_directory(dir.file("job.axp"));  // the plot data's name is taken by a folder

    EXPECT_EQ(runEngine(13, test::fixedTime), 1);

    EXPECT_EQ(readFile(dir.file("job.axr")),
              "     THE RESULTS COULD NOT BE WRITTEN: " + dir.file("job.axp").string() + ": Is a directory\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("job.axo")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("job.axp")));
}

// The clean-up of a failed run goes through the links of its file names:
// the file that the run made or emptied through a link is removed, and the
// link, which the user made, stays; a link that the run could not even open
// leaves both it and where it leads alone. The second case is the one the
// names.dat fuzz target found (fuzz/regressions/engine_names).
TEST(Entry, AFailedRunRemovesWhatItWroteThroughALinkAndKeepsTheLink) {
    using Folder = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        const char* report;  // link.axo leads to `target`
        const char* notes;
        const char* target;
        Folder after;  // besides job.axd and names.dat
    };
    const std::string earlier = "an earlier report\n";  // 18 bytes
    const Case cases[] = {
        {"the report a link to an earlier report; the plot data's name a folder", "link.axo", "job.axr",
         "earlier.axo",
         {{"link.axo", "-> earlier.axo"},
          {"job.axp", "(other)"},
          {"job.axr", "     THE RESULTS COULD NOT BE WRITTEN: @job.axp: Is a directory\n"}}},
        {"the report a link to a file still to be made; the run notes' name a folder", "link.axo", ".",
         "made.axo", {{"link.axo", "-> made.axo"}}},
        {"the report a link to a folder, which the run cannot open", "link.axo", "job.axr", "earlier.d",
         {{"link.axo", "-> earlier.d"},
          {"earlier.d", "(other)"},
          {"job.axr", "     THE RESULTS COULD NOT BE WRITTEN: @link.axo: Is a directory\n"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeFile(dir.file("job.axd"), fixture("sample/sample.axd"));
        if (std::string(c.target) == "earlier.axo") {
            writeFile(dir.file("earlier.axo"), earlier);
            ASSERT_EQ(std::filesystem::file_size(dir.file("earlier.axo")), 18u);
            std::filesystem::create_directory(dir.file("job.axp"));
        } else if (std::string(c.target) == "earlier.d") {
            std::filesystem::create_directory(dir.file("earlier.d"));
        }
        std::filesystem::create_symlink(c.target, dir.file("link.axo"));
        const std::string namesDat = "2012.7.5\r\n0\r\n" + dir.file("job.axd").string() + "\r\n" +
                                     dir.file(c.report).string() + "\r\n" + dir.file("job.axp").string() +
                                     "\r\n" + c.notes + "\r\n";
        writeFile(dir.file("names.dat"), namesDat);

        EXPECT_EQ(runEngine(13, test::fixedTime), 1);

        Folder want = c.after;
        want["job.axd"] = fixture("sample/sample.axd");
        want["names.dat"] = namesDat;
        for (auto& [name, text] : want)
            if (const auto at = text.find('@'); at != std::string::npos) text.replace(at, 1, dir.file("").string());
        EXPECT_EQ(folderContents(dir.file("")), want);
    }
}

// A TZDATA.DAT that cannot be made fails the run as every run file does:
// flag 1, one note naming it with its folder and the system's reason, the report and the
// plot data removed; what stands at that name, which the run could not
// open, stays. The read-only file needs a user other than root (for whom
// the permissions do not stop a write): the run is made in a child process
// that gives up root when it has it.
TEST(Entry, ATzDataFileThatCannotBeMadeFailsTheRunWithOneNote) {
    const test::RunResult plain = test::runProject(fixture("sample/sample.axd"));
    ASSERT_EQ(plain.flag, 0);
    ASSERT_FALSE(plain.tzdata.empty());  // the sample's tip is sand
    ASSERT_EQ(plain.notes.find("TZDATA"), std::string::npos);
    struct Case {
        const char* what;
        bool folder;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder of that name", true, "Is a directory"},
        {"a read-only earlier file", false, "Permission denied"},
    };
    const std::string earlier = "load transfer of an earlier run\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        test::writeNames(dir);
        writeFile(dir.file("job.axd"), fixture("sample/sample.axd"));
        if (c.folder) {
            std::filesystem::create_directory(dir.file("TZDATA.DAT"));
        } else {
            writeFile(dir.file("TZDATA.DAT"), earlier);
            std::filesystem::permissions(dir.file("TZDATA.DAT"), std::filesystem::perms::owner_read |
                                                                      std::filesystem::perms::group_read |
                                                                      std::filesystem::perms::others_read);
        }
        std::filesystem::permissions(dir.file(""), std::filesystem::perms::all);  // for the child's user
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            constexpr uid_t kNobody = 65534;
            if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(100);
            _exit(runEngine(13, test::fixedTime));
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));

        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(readFile(dir.file("job.axr")),
                  plain.notes + "     THE RESULTS COULD NOT BE WRITTEN: " + dir.file("TZDATA.DAT").string() + ": " +
                      c.reason + "\n");
        EXPECT_FALSE(std::filesystem::exists(dir.file("job.axo")));
        EXPECT_FALSE(std::filesystem::exists(dir.file("job.axp")));
        if (c.folder)
            EXPECT_TRUE(std::filesystem::is_directory(dir.file("TZDATA.DAT")));
        else
            EXPECT_EQ(readFile(dir.file("TZDATA.DAT")), earlier);
    }
}

TEST(Entry, SplitPathAcceptsBothSeparators) {
    struct Case {
        std::string path, drive, dir, name, ext;
    };
    const std::vector<Case> cases = {
        {"C:\\Jobs\\Pier 3\\Pier3.axd", "C:", "\\Jobs\\Pier 3\\", "Pier3", ".axd"},
        {"/home/eng/jobs/pier.3/P.axo", "", "/home/eng/jobs/pier.3/", "P", ".axo"},
        {"\\\\server\\share\\a.b.axr", "", "\\\\server\\share\\", "a.b", ".axr"},
        {"relative.axp", "", "", "relative", ".axp"},
        {"noext", "", "", "noext", ""},
        {"x.toolongext", "", "", "x", ".tool"},  // the extension field holds 5 characters
    };
    for (const auto& c : cases) {
        const PathParts p = splitPath(c.path);
        EXPECT_EQ(p.drive, c.drive) << c.path;
        EXPECT_EQ(p.dir, c.dir) << c.path;
        EXPECT_EQ(p.name, c.name) << c.path;
        EXPECT_EQ(p.ext, c.ext) << c.path;
    }
}

TEST(Entry, DateBlockPadsFieldsAndSkipsAnUnreadableClock) {
    struct Case {
        LocalTime t;
        std::string dateLine;  // empty: no date line
    };
    const std::vector<Case> cases = {
        {{2012, 11, 7, 23, 59, 58}, "               Date:  November 07, 2012     Time:  23:59:58"},
        {{1999, 1, 31, 0, 0, 0}, "               Date:  January 31, 1999     Time:  00:00:00"},
        {{2026, 0, 5, 9, 7, 3}, ""},
        {{2026, 13, 5, 9, 7, 3}, ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        test::writeNames(dir);
        writeFile(dir.file("job.axd"), fixture("sample/sample.axd"));
        runEngine(13, [&] { return c.t; });
        const auto got = lines(readFile(dir.file("job.axo")));
        ASSERT_GE(got.size(), 22u);
        EXPECT_EQ(got[17], "                          Time and Date of Analysis");
        if (c.dateLine.empty()) {
            EXPECT_EQ(got[19], "");
            EXPECT_EQ(got[20].find("Date:"), std::string::npos);
        } else {
            EXPECT_EQ(got[20], c.dateLine);
            EXPECT_EQ(got[21], "");
        }
    }
}

}  // namespace
}  // namespace axilo

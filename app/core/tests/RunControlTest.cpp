#include "RunControl.h"

#include "FileSizeLimit.h"
#include "ProcessStart.h"
#include "SameFileCases.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

using namespace axilo;

namespace {

std::string ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "(missing)";
    return f.readAll().toStdString();
}

void WriteAll(const QString& path, const std::string& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

// Whether the engine is mapped into this process. (Once loaded it stays
// mapped: the library holds unique symbols, which the loader never unloads.)
bool EngineLoaded()
{
    void* h = dlopen(AXILO_ENGINE_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    if (h)
        dlclose(h);
    return h != nullptr;
}

// The sample project (clay over sand) copied into a fresh folder whose name
// holds a blank, as user folders often do.
class EngineRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("my piles"));
        folder = dir.path() + "/my piles";
        WriteAll(folder + "/Pier 3.axd", ReadAll(AXILO_ENGINE_FIXTURES "/sample/sample.axd"));
        files = RunFiles::ForProject(folder + "/Pier 3.axd");
    }

    QTemporaryDir dir;
    QString folder;
    RunFiles files;
};

}  // namespace

TEST(RunFilesTest, RunFilesShareTheProjectBaseName)
{
    struct Case {
        QString project, report, plot, notes, folder;
    };
    const std::vector<Case> cases = {
        {"/jobs/Pier 3/Pier3.axd", "/jobs/Pier 3/Pier3.axo", "/jobs/Pier 3/Pier3.axp", "/jobs/Pier 3/Pier3.axr",
         "/jobs/Pier 3"},
        // Only the last extension is replaced, whatever its case.
        {"/jobs/bridge.v2.AXD", "/jobs/bridge.v2.axo", "/jobs/bridge.v2.axp", "/jobs/bridge.v2.axr", "/jobs"},
    };
    for (const Case& c : cases) {
        const RunFiles f = RunFiles::ForProject(c.project);
        EXPECT_EQ(f.Input, c.project);
        EXPECT_EQ(f.Report, c.report);
        EXPECT_EQ(f.Plot, c.plot);
        EXPECT_EQ(f.Notes, c.notes);
        EXPECT_EQ(f.Folder, c.folder);
        EXPECT_EQ(f.NamesFile, c.folder + "/names.dat");
    }
}

TEST(RunFilesTest, NamesDatHoldsLabelReservedIntegerAndFourPaths)
{
    const RunFiles f = RunFiles::ForProject("/jobs/Pier 3/Pier \"A\".axd");
    EXPECT_EQ(NamesDatText(f),
              "2012.7.5\r\n"
              "0\r\n"
              "/jobs/Pier 3/Pier \"A\".axd\r\n"
              "/jobs/Pier 3/Pier \"A\".axo\r\n"
              "/jobs/Pier 3/Pier \"A\".axp\r\n"
              "/jobs/Pier 3/Pier \"A\".axr\r\n");
}

TEST_F(EngineRunTest, SuccessfulRunWritesResultsUnloadsAndRemovesNamesDat)
{
    std::vector<std::string> events;
    TEngineRun run(AXILO_ENGINE_LIBRARY);
    run.SetWaitHooks([&] { events.push_back(EngineLoaded() ? "begin, loaded" : "begin, not loaded"); },
                     [&] { events.push_back("end"); });

    const RunOutcome out = run.Run(files);

    EXPECT_EQ(out.Status, RunStatus::Completed);
    EXPECT_EQ(out.EngineResult, 0);
    EXPECT_EQ(out.Message, "Computations are completed.\rPlease, check output file for results or error messages.");
    EXPECT_EQ(events, (std::vector<std::string>{"begin, loaded", "end"}));
    EXPECT_FALSE(QFile::exists(files.NamesFile));
    EXPECT_EQ(QDir::currentPath(), files.Folder);
    // The engine found the project through names.dat: its report names it.
    EXPECT_NE(ReadAll(files.Report).find("Name of input data file     : Pier 3.axd"), std::string::npos);
    EXPECT_EQ(ReadAll(files.Plot).substr(0, 18), "     5    36     3");
}

TEST_F(EngineRunTest, NonzeroEngineResultGivesTheSecondMessage)
{
    // A design load that the profile never carries ends the run with a
    // nonzero flag ("NEED ANOTHER SOIL LAYER").
    std::string project = ReadAll(files.Input);
    const auto at = project.find("2 10 100 2.5 3");
    ASSERT_NE(at, std::string::npos);
    project.replace(at, 14, "2 10 100000 2.5 3");
    WriteAll(files.Input, project);

    const RunOutcome out = TEngineRun(AXILO_ENGINE_LIBRARY).Run(files);

    EXPECT_EQ(out.Status, RunStatus::CompletedWithErrors);
    EXPECT_NE(out.EngineResult, 0);
    EXPECT_EQ(out.Message,
              "Computations are completed, but there may be errors.\r"
              "Please, check output file for results or error messages.");
    EXPECT_NE(ReadAll(files.Notes).find("NEED ANOTHER SOIL LAYER"), std::string::npos);
    EXPECT_FALSE(QFile::exists(files.NamesFile));
}

TEST_F(EngineRunTest, FailedLoadCallsNothingAndKeepsTheEarlierResults)
{
    // An engine missing from the folder, and a library that loads but lacks
    // the entry, are both failed loads: the run stops before the call, and
    // the report, plot data and run notes of the earlier run stay byte for
    // byte.
    for (const QString& library : {folder + "/libAxilo2012_DLL.so", QString(AXILO_TESTLIB_NO_ENTRY)}) {
        SCOPED_TRACE(library.toStdString());
        const std::vector<std::pair<QString, std::string>> earlier = {
            {files.Report, "report of an earlier run\r\n"},
            {files.Plot, "     5    36     3\r\n"},
            {files.Notes, "notes of an earlier run\r\n"},
        };
        for (const auto& [path, text] : earlier)
            WriteAll(path, text);
        int waits = 0;
        TEngineRun run(library);
        run.SetWaitHooks([&] { ++waits; }, [&] { ++waits; });

        const RunOutcome out = run.Run(files);

        EXPECT_EQ(out.Status, RunStatus::LoadFailed);
        EXPECT_FALSE(out.EngineCalled());
        EXPECT_FALSE(out.EarlierResultsRemoved);
        EXPECT_EQ(out.Message, "Attempt to initialize DLL failed");
        EXPECT_EQ(waits, 0);
        for (const auto& [path, text] : earlier)
            EXPECT_EQ(ReadAll(path), text) << path.toStdString();
        EXPECT_EQ(ReadAll(files.NamesFile), NamesDatText(files));
        EXPECT_FALSE(TEngineRun::Running());
    }
}

TEST_F(EngineRunTest, ResultsPartlyRemovedBeforeTheCallAreReported)
{
    // The report can go, the plot data cannot (a folder in its place): the
    // engine is not called, and the outcome says that earlier results were
    // lost, so the window drops their graphs.
    WriteAll(files.Report, "report of an earlier run");
    ASSERT_TRUE(QDir(folder).mkdir("Pier 3.axp"));
    int calls = 0;
    TEngineRun run(AXILO_ENGINE_LIBRARY);
    run.SetWaitHooks([&] { ++calls; }, {});

    const RunOutcome out = run.Run(files);

    EXPECT_EQ(out.Status, RunStatus::NotStarted);
    EXPECT_TRUE(out.EarlierResultsRemoved);
    EXPECT_FALSE(QFile::exists(files.Report));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(QFile::exists(files.NamesFile));
}

TEST_F(EngineRunTest, RunStopsBeforeTheCallWhenItsFilesCannotBePrepared)
{
    // An earlier result that cannot be removed (a folder in its place).
    int calls = 0;
    TEngineRun run(AXILO_ENGINE_LIBRARY);
    run.SetWaitHooks([&] { ++calls; }, {});
    ASSERT_TRUE(QDir(folder).mkdir("Pier 3.axp"));
    RunOutcome out = run.Run(files);
    EXPECT_EQ(out.Status, RunStatus::NotStarted);
    EXPECT_EQ(out.Message, "The results of an earlier run could not be removed:\r" + files.Plot.toStdString());
    EXPECT_FALSE(QFile::exists(files.NamesFile));

    // names.dat cannot be written into a folder that does not exist.
    const RunFiles gone = RunFiles::ForProject(folder + "/no such folder/Pier 3.axd");
    out = run.Run(gone);
    EXPECT_EQ(out.Status, RunStatus::NotStarted);
    EXPECT_EQ(out.Message.rfind("The run-control file could not be written:\r" + gone.NamesFile.toStdString(), 0), 0u)
        << out.Message;
    EXPECT_EQ(calls, 0);
}

TEST_F(EngineRunTest, PathsThatNamesDatCannotCarryAreRefused)
{
    // A line break would shift the paths that follow: the engine would write
    // its report where the rest of the name points. A final blank would be
    // dropped by the engine, naming another file.
    for (const QString& name : {QString("Pier\nB.axd"), QString("Pier.axd ")}) {
        const RunFiles f = RunFiles::ForProject(folder + "/" + name);
        WriteAll(f.Input, ReadAll(files.Input));
        WriteAll(f.Plot, "results of an earlier run");
        int calls = 0;
        TEngineRun run(AXILO_ENGINE_LIBRARY);
        run.SetWaitHooks([&] { ++calls; }, {});
        const RunOutcome out = run.Run(f);
        EXPECT_EQ(out.Status, RunStatus::NotStarted);
        EXPECT_EQ(out.Message, "The run-control file cannot name this file:\r" + f.Input.toStdString());
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(QFile::exists(f.NamesFile));
        EXPECT_TRUE(QFile::exists(f.Plot));  // nothing touched
    }
}

TEST_F(EngineRunTest, ASecondRunDuringTheCallIsRefused)
{
    TEngineRun run(AXILO_ENGINE_LIBRARY);
    RunOutcome inner;
    run.SetWaitHooks([&] { inner = run.Run(files); }, {});

    const RunOutcome outer = run.Run(files);

    EXPECT_EQ(inner.Status, RunStatus::AlreadyRunning);
    EXPECT_EQ(inner.Message, "Attempt to reinitialize DLL");
    EXPECT_EQ(outer.Status, RunStatus::Completed);
    EXPECT_FALSE(TEngineRun::Running());
}

// A run that cannot write its results never says that it completed: the
// engine removes what it could not write whole and notes the file and the
// reason, which the message repeats (the engine's note and the program's
// reading of it are tested together here). With no note and no report left
// (the run notes' name leads into a folder that does not exist), the message
// says so without a reason. The sample's report is about 37 KB.
TEST_F(EngineRunTest, ResultsThatCannotBeWrittenAreNeverReportedAsCompleted)
{
    const std::string tail = "Any results of an earlier run were removed before this run.\r"
                             "Please, mend the cause and run the project again.";
    WriteAll(files.Report, "report of an earlier run\r\n");
    WriteAll(files.Plot, "     5    36     3\r\n");
    WriteAll(files.Notes, "notes of an earlier run\r\n");
    {
        test::FileSizeLimit limit(16384);
        ASSERT_TRUE(limit.Lowered());
        const RunOutcome out = TEngineRun(AXILO_ENGINE_LIBRARY).Run(files);
        EXPECT_EQ(out.Status, RunStatus::ResultsNotWritten);
        EXPECT_EQ(out.EngineResult, 1);
        EXPECT_TRUE(out.EngineCalled());
        EXPECT_FALSE(out.HasResults());
        EXPECT_TRUE(out.EarlierResultsRemoved);
        EXPECT_EQ(out.Message, "The results of the run could not be written:\r" + files.Report.toStdString() +
                                   ": File too large\r" + tail);
    }
    EXPECT_FALSE(QFile::exists(files.Report));
    EXPECT_FALSE(QFile::exists(files.Plot));
    EXPECT_FALSE(QFile::exists(files.TzDataFile));
    EXPECT_FALSE(QFile::exists(files.NamesFile));

    // The notes' name is a link into a folder that does not exist.
    QFile::remove(files.Notes);
    ASSERT_TRUE(QFile::link(folder + "/gone/notes.axr", files.Notes));
    const RunOutcome out = TEngineRun(AXILO_ENGINE_LIBRARY).Run(files);
    EXPECT_EQ(out.Status, RunStatus::ResultsNotWritten);
    EXPECT_EQ(out.Message, "The results of the run could not be written.\r" + tail);
    EXPECT_FALSE(QFile::exists(files.Report));
    EXPECT_FALSE(QFile::exists(files.Plot));
}

// A load-transfer data file that cannot be made (a folder took its name) is
// a run file like the others: the run is not reported as completed, and the
// message names the file with its folder, as it names the report, and the
// system's reason.
TEST_F(EngineRunTest, ATzDataFileThatCannotBeMadeIsNeverReportedAsCompleted)
{
    ASSERT_TRUE(QDir(folder).mkdir(kTzDataFileName));
    const RunOutcome out = TEngineRun(AXILO_ENGINE_LIBRARY).Run(files);
    EXPECT_EQ(out.Status, RunStatus::ResultsNotWritten);
    EXPECT_EQ(out.EngineResult, 1);
    EXPECT_EQ(out.Message, "The results of the run could not be written:\r" + files.TzDataFile.toStdString() +
                               ": Is a directory\r"
                               "Any results of an earlier run were removed before this run.\r"
                               "Please, mend the cause and run the project again.");
    EXPECT_FALSE(QFile::exists(files.Report));
    EXPECT_FALSE(QFile::exists(files.Plot));
    EXPECT_TRUE(QFileInfo(files.TzDataFile).isDir());
}

// The program's own start-up step keeps it alive under a file-size limit
// (ulimit -f): a write beyond it fails instead of the system's signal
// killing the process mid-run, and the run ends as on a full disk, with no
// result file left. The child starts with the signal's default action, as a
// program started from a shell does, so only the start-up step can save it.
TEST_F(EngineRunTest, TheProgramsStartUpStepLetsARunOutliveAFileSizeLimit)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        PrepareProcess();
        rlimit fsize{};
        if (getrlimit(RLIMIT_FSIZE, &fsize) != 0)
            _exit(100);
        fsize.rlim_cur = 16384;  // below the sample's report of about 37 KB
        if (setrlimit(RLIMIT_FSIZE, &fsize) != 0)
            _exit(101);
        const RunOutcome out = TEngineRun(AXILO_ENGINE_LIBRARY).Run(files);
        _exit(out.Status == RunStatus::ResultsNotWritten ? out.EngineResult : 102);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_FALSE(QFile::exists(files.Report));
    EXPECT_FALSE(QFile::exists(files.Plot));
    EXPECT_FALSE(QFile::exists(files.TzDataFile));
    EXPECT_NE(ReadAll(files.Notes).find("THE RESULTS COULD NOT BE WRITTEN: " + files.Report.toStdString() +
                                        ": File too large"),
              std::string::npos);
}

// The engine's note read from the run notes: the file and the reason, to
// the end of its line, wherever the note stands; nothing without it.
TEST(RunFilesTest, TheResultsNotWrittenNoteIsReadFromTheRunNotes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notes = dir.filePath("job.axr");
    struct Case {
        const char* notes;  // null: no notes file
        std::optional<std::string> read;
    };
    const Case cases[] = {
        {"     THE RESULTS COULD NOT BE WRITTEN: /jobs/p 1.axo: No space left on device\n",
         "/jobs/p 1.axo: No space left on device"},
        {" 15 34 0 34\n     THE RESULTS COULD NOT BE WRITTEN: TZDATA.DAT: File too large\r\n 15 30\n",
         "TZDATA.DAT: File too large"},
        {"     THE RESULTS COULD NOT BE WRITTEN: /a.axp: Input/output error", "/a.axp: Input/output error"},
        {" 15 34 0 34\n     NEED ANOTHER SOIL LAYER\n", std::nullopt},
        {"", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes ? c.notes : "(no notes)");
        QFile::remove(notes);
        if (c.notes)
            WriteAll(notes, c.notes);
        EXPECT_EQ(ResultsNotWrittenNote(notes), c.read);
    }
}

namespace {

// What a folder holds: each entry's name with its bytes, or where a link
// points.
std::map<QString, std::string> FolderContents(const QString& folder)
{
    std::map<QString, std::string> out;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isSymLink())
            out[entry.fileName()] = "-> " + entry.symLinkTarget().toStdString();
        else if (entry.isFile())
            out[entry.fileName()] = ReadAll(entry.filePath());
        else
            out[entry.fileName()] = "(folder)";
    }
    return out;
}

std::string ClashMessage(const QString& project, const char* what)
{
    return project.toStdString() + "\rThis file is also the run's " + what +
           ": a run would destroy the project.\rSave the project as an .axd file.";
}

}  // namespace

// A project saved under one of its run's own names would be removed,
// emptied or written over by the run. The run refuses before anything is
// written or removed: one message naming the file and which run file it
// is, the engine never loaded, the folder byte for byte as it was. Names
// are compared as the file system resolves them: a link to a run file, or
// a path through "..", is that run file.
TEST_F(EngineRunTest, AProjectSavedAsOneOfItsRunFilesIsRefusedAndKeptWhole)
{
    struct Case {
        const char* project;  // as the run is given it, relative to the folder
        const char* saved;    // the file that holds the project
        const char* what;
    };
    const Case cases[] = {
        {"pier.axo", "pier.axo", "report (.axo)"},
        {"pier.axp", "pier.axp", "plot data (.axp)"},
        {"pier.axr", "pier.axr", "run notes (.axr)"},
        {"names.dat", "names.dat", "run-control file (names.dat)"},
        {"TZDATA.DAT", "TZDATA.DAT", "load-transfer data (TZDATA.DAT)"},
        // pier.axd is a link to pier.axo, the run's report.
        {"pier.axd", "pier.axo", "report (.axo)"},
        // Given relative to the current folder, through a folder and "..".
        {"sub/../names.dat", "names.dat", "run-control file (names.dat)"},
    };
    const std::string project = ReadAll(files.Input);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QString at = scratch.path();
        ASSERT_TRUE(QDir(at).mkdir("sub"));
        WriteAll(at + "/" + c.saved, project);
        if (QString(c.project) == "pier.axd") {
            ASSERT_TRUE(QFile::link("pier.axo", at + "/pier.axd"));
        }
        ASSERT_TRUE(QDir::setCurrent(at));
        const auto before = FolderContents(at);
        int calls = 0;
        TEngineRun run(AXILO_ENGINE_LIBRARY);
        run.SetWaitHooks([&] { ++calls; }, {});

        const RunOutcome out = run.Run(RunFiles::ForProject(c.project));

        EXPECT_EQ(out.Status, RunStatus::NotStarted);
        EXPECT_FALSE(out.EarlierResultsRemoved);
        // The message names the project file by its absolute path, ".." resolved.
        EXPECT_EQ(out.Message, ClashMessage(QDir::cleanPath(at + "/" + c.project), c.what));
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(FolderContents(at), before);
        ASSERT_TRUE(QDir::setCurrent(folder));
    }
}

// The rule the Save dialog asks too, where the file may not exist yet. A
// name is only its run's file when the file system resolves it so: letter
// case counts where the file system tells cases apart, as here.
TEST(RunFilesTest, RunFileClashNamesTheRunFileTheProjectWouldBe)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString at = dir.path();
    ASSERT_TRUE(QDir(at).mkdir("sub"));
    WriteAll(at + "/pier.axd", "project");
    WriteAll(at + "/other.axo", "a report");
    ASSERT_TRUE(QFile::link("other.axo", at + "/link.axd"));
    ASSERT_TRUE(QFile::link("still to be made.axp", at + "/dangling.axd"));
    // Run files of another project that a file name of this one resolves to.
    ASSERT_TRUE(QFile::link("pier.axd", at + "/names.dat"));

    struct Case {
        const char* project;
        const char* what;  // null: no clash
    };
    const Case cases[] = {
        {"new.axo", "report (.axo)"},
        {"sub/../new.axr", "run notes (.axr)"},
        {"TZDATA.DAT", "load-transfer data (TZDATA.DAT)"},
        {"dangling.axd", nullptr},  // resolves to still to be made.axp, not to dangling.axp
        {"link.axd", nullptr},      // other.axo is not link.axo
        {"pier.axd", "run-control file (names.dat)"},  // names.dat leads to it
        {"new.axd", nullptr},
        {"pier.AXO", nullptr},
        {"tzdata.dat", nullptr},
        {"names.dat.axd", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        const QString path = at + "/" + c.project;
        EXPECT_EQ(RunFileClash(path), c.what ? ClashMessage(QDir::cleanPath(path), c.what) : std::string());
    }
}

namespace {

// Which of the run files of Project the file Other is, by name; null when
// it is none of them.
const char* RunFileKind(const QString& Project, const QString& Other)
{
    const RunFiles f = RunFiles::ForProject(Project);
    const std::pair<QString, const char*> kinds[] = {
        {f.Report, "report (.axo)"},
        {f.Plot, "plot data (.axp)"},
        {f.Notes, "run notes (.axr)"},
        {f.NamesFile, "run-control file (names.dat)"},
        {f.TzDataFile, "load-transfer data (TZDATA.DAT)"},
    };
    for (const auto& [file, kind] : kinds)
        if (QDir::cleanPath(file) == QDir::cleanPath(Other))
            return kind;
    return nullptr;
}

}  // namespace

// The table says what each pair is: SameFile says so in both orders, and
// where one path of a pair is a run file of the other, the refusal before
// the save names that run file exactly when the two are one file.
TEST(RunFilesTest, TheTableOfPathPairsSharedWithTheEngine)
{
    if (QTemporaryDir probe; !test::TellsLetterCasesApart(QFile::encodeName(probe.path()).toStdString()))
        GTEST_SKIP() << "the table assumes a file system that tells letter cases apart";
    const std::vector<test::SameFileCase> cases =
        test::ReadSameFileCases(AXILO_SHARED_TEST_DATA "/same_file_cases.txt");
    ASSERT_FALSE(cases.empty());
    int refusalsAsked[2] = {0, 0};  // pairs apart, pairs one file
    for (const test::SameFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.pairs.empty());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString at = dir.path();
        ASSERT_NO_FATAL_FAILURE(test::MakeSameFileEntries(QFile::encodeName(at).toStdString(), c));
        for (const test::PathPair& p : c.pairs) {
            const QString a = QString::fromStdString(p.a);
            const QString b = QString::fromStdString(p.b);
            const std::string pair = p.a + " and " + p.b;
            EXPECT_EQ(SameFile(at + "/" + a, at + "/" + b), p.same) << pair;
            EXPECT_EQ(SameFile(at + "/" + b, at + "/" + a), p.same) << pair;
            for (const auto& [project, other] : {std::pair(a, b), std::pair(b, a)}) {
                const QString path = at + "/" + project;
                const char* kind = RunFileKind(path, at + "/" + other);
                if (!kind)
                    continue;
                const std::string clash = RunFileClash(path);
                ++refusalsAsked[p.same];
                if (p.same)
                    EXPECT_EQ(clash, ClashMessage(QDir::cleanPath(path), kind)) << pair;
                else
                    EXPECT_EQ(clash.find(kind), std::string::npos) << pair << ": " << clash;
            }
        }
    }
    // The table holds run files of a project both apart from it and one with it.
    EXPECT_GT(refusalsAsked[0], 0);
    EXPECT_GT(refusalsAsked[1], 0);
}

// axilo-run, the developer driver, run as a program: it exits with the
// engine's flag and says what the flag means (and, where the results could
// not be written, the engine's note), and a file-size limit does not kill it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "support.h"

namespace axilo {
namespace {

using test::fixture;
using test::readFile;
using test::TempDir;
using test::writeFile;

struct DriverRun {
    int exitCode = -1;  // -1: the driver did not end by itself
    int signal = 0;     // the signal that ended it
    std::string out;    // what it printed on standard output
};

// Runs axilo-run on `folder` (or with no arguments at all) in a child process that starts with the file-size signal's default
// action, as from a shell, with the file-size limit lowered when given.
DriverRun runDriver(const std::string& folder, std::optional<rlim_t> limit = std::nullopt, bool noArguments = false) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        if (limit) {
            rlimit fsize{};
            if (getrlimit(RLIMIT_FSIZE, &fsize) != 0) _exit(120);
            fsize.rlim_cur = *limit;
            if (setrlimit(RLIMIT_FSIZE, &fsize) != 0) _exit(121);
        }
        close(pipeFds[0]);
        dup2(pipeFds[1], STDOUT_FILENO);
        if (noArguments)
            execl(AXILO_RUN_PROGRAM, "axilo-run", static_cast<char*>(nullptr));
        else
            execl(AXILO_RUN_PROGRAM, "axilo-run", AXILO_ENGINE_LIBRARY, folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    DriverRun run;
    char buf[4096];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) run.out.append(buf, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return run;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

// The sample with one line of the input replaced.
std::string sampleWithLine(int number, const std::string& line) {
    std::string text = fixture("sample/sample.axd");
    std::size_t begin = 0;
    for (int n = 1; n < number; ++n) begin = text.find('\n', begin) + 1;
    const std::size_t end = text.find('\n', begin);
    return text.replace(begin, end - begin, line);
}

const char* const kCheck = "Please, check the run notes and the output file for error messages.\n";

// Each flag reaches the caller as the exit code, with its meaning; the
// driver's own failures have codes of their own. An earlier run's note
// that its results could not be written is not repeated for a run that did
// not even read names.dat.
TEST(Driver, ExitsWithTheEnginesFlagAndSaysWhatItMeans) {
    struct Case {
        const char* what;
        std::string input;  // empty: no names.dat
        int exitCode;
        std::string out;
    };
    const Case cases[] = {
        {"a complete run", fixture("sample/sample.axd"), 0, "Flag 0: a complete run.\n"},
        {"a design load never reached", sampleWithLine(5, "1 100 5000 2.5 3"), 3,
         std::string("Flag 3: a design load never reached (or a load-transfer segment that does not settle).\n") +
             kCheck},
        {"a maximum diameter above 100 ft", sampleWithLine(4, "3 100.01 0 0 5 0 3000000"), 5,
         std::string("Flag 5: input data that cannot be used.\n") + kCheck},
        {"no names.dat", "", 1,
         std::string("Flag 1: a wrong argument, an unusable names.dat, or an input or run file that could not be "
                     "opened or written (then no results stand).\n") +
             kCheck},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeFile(dir.file("job.axr"), "     THE RESULTS COULD NOT BE WRITTEN: an earlier run's\n");
        if (!c.input.empty()) {
            test::writeNames(dir);
            writeFile(dir.file("job.axd"), c.input);
        }
        const DriverRun run = runDriver(dir.file("").string());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, c.out);
    }

    const DriverRun usage = runDriver("", std::nullopt, true);
    EXPECT_EQ(usage.exitCode, 64);
    EXPECT_EQ(usage.out, "");
}

// Under a file-size limit below the sample's report (about 37 KB) the
// driver lives (it ignores the signal itself: the child starts with the
// default action), exits with the engine's flag 1 and prints the engine's
// note; no cut result file is left.
TEST(Driver, AFileSizeLimitEndsTheRunWithFlagOneAndTheNote) {
    TempDir dir;
    test::writeNames(dir);
    writeFile(dir.file("job.axd"), fixture("sample/sample.axd"));

    const DriverRun run = runDriver(dir.file("").string(), 16384);

    ASSERT_EQ(run.signal, 0) << "the driver was killed";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Flag 1: a wrong argument, an unusable names.dat, or an input or run file that could not be "
                       "opened or written (then no results stand).\n"
                       "Run notes: THE RESULTS COULD NOT BE WRITTEN: " +
                           dir.file("job.axo").string() + ": File too large\n" + kCheck);
    for (const char* gone : {"job.axo", "job.axp", "TZDATA.DAT"})
        EXPECT_FALSE(std::filesystem::exists(dir.file(gone))) << gone;
}

}  // namespace
}  // namespace axilo

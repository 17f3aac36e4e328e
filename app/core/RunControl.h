// One run of the analysis engine on a saved project: the run files beside
// the project, the run-control file names.dat, and the engine library loaded
// for the one call and unloaded after it. Messages are returned, not shown:
// the window decides how to show them.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace axilo {

// The reserved integer of the second line; the engine reads and ignores it.
inline constexpr int kRunReservedValue = 0;
inline constexpr const char* kNamesFileName = "names.dat";
// The load-transfer data the engine writes into the project folder.
inline constexpr const char* kTzDataFileName = "TZDATA.DAT";
// The engine library, looked for in the program's own folder.
inline constexpr const char* kEngineLibraryFile = "libAxilo2012_DLL.so";
inline constexpr const char* kEngineEntryName = "_IAXILO";
inline constexpr std::int32_t kEngineRunArgument = 13;

inline constexpr const char* kRunCompletedMessage =
    "Computations are completed.\rPlease, check output file for results or error messages.";
inline constexpr const char* kRunMayHaveErrorsMessage =
    "Computations are completed, but there may be errors.\r"
    "Please, check output file for results or error messages.";
// The engine's line in the run notes when it could not write its results
// whole, followed by the file and the system's reason; it then removed its
// result files and returned a nonzero flag.
inline constexpr const char* kResultsNotWrittenNote = "THE RESULTS COULD NOT BE WRITTEN: ";
// The file and the reason, from that note.
inline constexpr const char* kResultsNotWrittenMessage =
    "The results of the run could not be written:\r%s\r"
    "Any results of an earlier run were removed before this run.\r"
    "Please, mend the cause and run the project again.";
// No note and no report: the engine could not even say why.
inline constexpr const char* kResultsNotWrittenNoReasonMessage =
    "The results of the run could not be written.\r"
    "Any results of an earlier run were removed before this run.\r"
    "Please, mend the cause and run the project again.";
inline constexpr const char* kLoadFailedMessage = "Attempt to initialize DLL failed";
inline constexpr const char* kReinitializeMessage = "Attempt to reinitialize DLL";
// A project file that is one of its own run's files: the file, then which.
inline constexpr const char* kRunFileClashMessage =
    "%s\rThis file is also the run's %s: a run would destroy the project.\rSave the project as an .axd file.";

// The files of one run: the project file and, with its extension replaced,
// the report, the plot data and the run notes; names.dat and the engine's
// load-transfer data in its folder.
struct RunFiles {
    QString Input;
    QString Report;
    QString Plot;
    QString Notes;
    QString Folder;
    QString NamesFile;
    QString TzDataFile;

    // From the full path of the project file (".axd").
    static RunFiles ForProject(const QString& projectFile);
};

// Two names of one file: existing files by their identity (links, and
// letter case where the file system ignores it), others by where they lead
// (links followed, also one whose target is still to be made, "." and ".."
// resolved). The engine keeps the same rule of its own for the paths of
// names.dat; both are tested on one table of cases
// (tests/data/same_file_cases.txt).
bool SameFile(const QString& a, const QString& b);

// The six lines of names.dat, each ending in CR LF.
std::string NamesDatText(const RunFiles& files);

// Empty when a run of the project saved as ProjectFile leaves the project
// file alone. Otherwise the refusal to show: the file is one that the run
// writes or removes (its report, plot data or run notes, names.dat or the
// load-transfer data), as the file system resolves the names: links, "."
// and "..", and letter case as the file system treats it. The file need
// not exist yet (the Save dialog asks before it is written).
std::string RunFileClash(const QString& ProjectFile);

// What follows the engine's note kResultsNotWrittenNote in the run notes
// (the file and the system's reason), or nothing when the notes hold none.
std::optional<std::string> ResultsNotWrittenNote(const QString& NotesFile);

enum class RunStatus {
    Completed,            // the engine returned 0
    CompletedWithErrors,  // the engine returned another value
    ResultsNotWritten,    // the engine was called but could not write its results: none stand
    NotStarted,           // the project is a run file, or a path, earlier results, names.dat or the folder would not do
    LoadFailed,           // no library, or no entry in it: nothing was called
    AlreadyRunning,       // a run is under way (the call was re-entered)
};

struct RunOutcome {
    RunStatus Status = RunStatus::NotStarted;
    std::int32_t EngineResult = 0;  // meaningful when the engine was called
    std::string Message;            // for the information box; "\r" breaks lines
    // The results of the earlier run were (at least in part) removed, so
    // graphs read from them no longer stand for files on disk. Always true
    // once the engine was called.
    bool EarlierResultsRemoved = false;

    bool EngineCalled() const { return HasResults() || Status == RunStatus::ResultsNotWritten; }
    // The run's report and plot data are there to be read.
    bool HasResults() const
    {
        return Status == RunStatus::Completed || Status == RunStatus::CompletedWithErrors;
    }
};

// Runs the engine library at LibraryPath on a saved project:
// 0. refuses a project file that is one of the run's own files
//    (RunFileClash), and paths that names.dat cannot carry (a line break,
//    a final blank);
// 1. writes names.dat into the project folder and makes that folder the
//    current folder (the engine reads names.dat from there);
// 2. loads the library and resolves its entry; a library without the entry
//    counts as a failed load;
// 3. removes the report, plot data and run notes of an earlier run, so the
//    run never shows old results as new;
// 4. calls the entry once with 13 between the wait hooks;
// 5. unloads the library and removes names.dat;
// 6. with a nonzero flag, looks in the run notes for the engine's note that
//    its results could not be written (ResultsNotWritten, with the file and
//    reason), and counts a run that left no report at all the same way.
// Everything that can fail comes before the removal: a failure there stops
// the run with its message and leaves the earlier results as they were.
// After a failed load names.dat stays in the folder for inspection.
class TEngineRun {
public:
    explicit TEngineRun(QString libraryPath);

    // Called just before and just after the engine call (the wait cursor).
    void SetWaitHooks(std::function<void()> begin, std::function<void()> end);

    RunOutcome Run(const RunFiles& files);

    // True while a run holds the engine loaded.
    static bool Running();

private:
    QString libraryPath_;
    std::function<void()> beginWait_;
    std::function<void()> endWait_;
};

}  // namespace axilo

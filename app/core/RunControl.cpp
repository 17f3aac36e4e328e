#include "RunControl.h"

#include "AtomicFile.h"
#include "Exceptions.h"
#include "NumberFormat.h"
#include "ProgramInfo.h"
#include "RunFiles.h"
#include "DynamicLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace axilo {

namespace {

bool running = false;

// Marks the run as under way for its lifetime.
class RunningFlag {
public:
    RunningFlag() { running = true; }
    ~RunningFlag() { running = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;
};

RunOutcome NotStarted(std::string message)
{
    return {RunStatus::NotStarted, 0, std::move(message)};
}

std::string Text(const QString& s)
{
    return QFile::encodeName(s).toStdString();
}

// The engine reads each path as one line and drops its trailing blanks: a
// path with a line break or a final blank would name another file.
bool FitsOnALine(const QString& path)
{
    return !path.contains(QLatin1Char('\n')) && !path.contains(QLatin1Char('\r')) && !path.endsWith(QLatin1Char(' ')) &&
           !path.endsWith(QLatin1Char('\t'));
}

namespace fs = std::filesystem;

// Where a path leads: links followed (also one whose target is still to be
// made, which a write would create), "." and ".." resolved.
fs::path Resolved(const fs::path& path)
{
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hop) {
        const fs::path target = fs::read_symlink(p, ec);
        if (ec)
            break;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    const fs::path canonical = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : canonical;
}

}  // namespace

bool SameFile(const QString& a, const QString& b)
{
    const fs::path pa(QFile::encodeName(a).toStdString());
    const fs::path pb(QFile::encodeName(b).toStdString());
    std::error_code ec;
    const bool aExists = fs::exists(pa, ec);
    const bool bExists = fs::exists(pb, ec);
    if (aExists && bExists)
        return fs::equivalent(pa, pb, ec);
    return !aExists && !bExists && Resolved(pa) == Resolved(pb);
}

std::string RunFileClash(const QString& ProjectFile)
{
    const RunFiles files = RunFiles::ForProject(ProjectFile);
    const std::pair<QString, const char*> written[] = {
        {files.Report, "report (.axo)"},
        {files.Plot, "plot data (.axp)"},
        {files.Notes, "run notes (.axr)"},
        {files.NamesFile, "run-control file (names.dat)"},
        {files.TzDataFile, "load-transfer data (TZDATA.DAT)"},
    };
    for (const auto& [file, what] : written) {
        if (SameFile(files.Input, file))
            return Format(kRunFileClashMessage, {QDir::toNativeSeparators(files.Input).toStdString(), what});
    }
    return {};
}

std::optional<std::string> ResultsNotWrittenNote(const QString& NotesFile)
{
    QFile notes(NotesFile);
    if (!notes.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = notes.readAll();
    const qsizetype at = text.indexOf(kResultsNotWrittenNote);
    if (at < 0)
        return std::nullopt;
    const qsizetype from = at + qsizetype(std::char_traits<char>::length(kResultsNotWrittenNote));
    qsizetype end = from;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r')
        ++end;
    return text.mid(from, end - from).trimmed().toStdString();
}

RunFiles RunFiles::ForProject(const QString& projectFile)
{
    const QFileInfo project(QFileInfo(projectFile).absoluteFilePath());
    RunFiles files;
    files.Input = project.filePath();
    files.Report = RunFilePath(files.Input, kReportExtension);
    files.Plot = RunFilePath(files.Input, kPlotDataExtension);
    files.Notes = RunFilePath(files.Input, kRunNotesExtension);
    files.Folder = project.absolutePath();
    files.NamesFile = project.dir().filePath(kNamesFileName);
    files.TzDataFile = project.dir().filePath(kTzDataFileName);
    return files;
}

std::string NamesDatText(const RunFiles& files)
{
    std::string text;
    for (const std::string& line :
         {std::string(kVersionText), std::to_string(kRunReservedValue), Text(files.Input),
          Text(files.Report), Text(files.Plot), Text(files.Notes)})
        text += line + "\r\n";
    return text;
}

TEngineRun::TEngineRun(QString libraryPath) : libraryPath_(std::move(libraryPath)) {}

void TEngineRun::SetWaitHooks(std::function<void()> begin, std::function<void()> end)
{
    beginWait_ = std::move(begin);
    endWait_ = std::move(end);
}

bool TEngineRun::Running()
{
    return running;
}

RunOutcome TEngineRun::Run(const RunFiles& files)
{
    if (running)
        return {RunStatus::AlreadyRunning, 0, kReinitializeMessage};
    RunningFlag flag;

    // Before anything is written or removed: the project must outlive its run.
    if (std::string clash = RunFileClash(files.Input); !clash.empty())
        return NotStarted(std::move(clash));
    for (const QString& path : {files.Input, files.Report, files.Plot, files.Notes}) {
        if (!FitsOnALine(path))
            return NotStarted("The run-control file cannot name this file:\r" + Text(path));
    }
    if (const std::string reason =
            WriteFileAtomically(QFile::encodeName(files.NamesFile).toStdString(), NamesDatText(files));
        !reason.empty())
        return NotStarted("The run-control file could not be written:\r" + Text(files.NamesFile) + "\r" + reason);

    // The engine opens names.dat in the current folder: running it anywhere
    // else would read another project's run-control file.
    if (!QDir::setCurrent(files.Folder))
        return NotStarted("The project folder could not be made the current folder:\r" + Text(files.Folder));

    using Entry = std::int32_t (*)(std::int32_t);
    TDynamicLibrary library;
    Entry entry = nullptr;
    try {
        library.SetFileName(QFile::encodeName(libraryPath_).toStdString());
        library.Open();
        if (library.IsOpen())
            entry = reinterpret_cast<Entry>(library.GetProc(kEngineEntryName));
    } catch (const EDLLError&) {
        entry = nullptr;
    }
    if (!entry)
        return {RunStatus::LoadFailed, 0, kLoadFailedMessage};

    // Only now, with the engine ready to be called, do the earlier results
    // go: a run that stops before the call leaves them as they were, and a
    // run that calls the engine never shows old results as new.
    RunOutcome stopped;
    for (const QString& old : {files.Report, files.Plot, files.Notes}) {
        if (!QFile::exists(old))
            continue;
        if (!QFile::remove(old)) {
            // The engine will not be called: names.dat goes with the run.
            stopped.Message = "The results of an earlier run could not be removed:\r" + Text(old);
            QFile::remove(files.NamesFile);
            return stopped;
        }
        stopped.EarlierResultsRemoved = true;
    }

    if (beginWait_)
        beginWait_();
    const std::int32_t result = entry(kEngineRunArgument);
    if (endWait_)
        endWait_();

    library.Close();
    QFile::remove(files.NamesFile);
    if (result == 0)
        return {RunStatus::Completed, result, kRunCompletedMessage, true};
    // The engine removes what it could not write whole and says why in the
    // run notes; with no note and no report it could not even say that.
    if (const auto why = ResultsNotWrittenNote(files.Notes))
        return {RunStatus::ResultsNotWritten, result, Format(kResultsNotWrittenMessage, {*why}), true};
    if (!QFile::exists(files.Report))
        return {RunStatus::ResultsNotWritten, result, kResultsNotWrittenNoReasonMessage, true};
    return {RunStatus::CompletedWithErrors, result, kRunMayHaveErrorsMessage, true};
}

}  // namespace axilo

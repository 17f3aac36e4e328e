#include "RunControl.h"

#include "AtomicFile.h"
#include "Exceptions.h"
#include "ProgramInfo.h"
#include "RunFiles.h"
#include "DynamicLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

}  // namespace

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
    return {RunStatus::CompletedWithErrors, result, kRunMayHaveErrorsMessage, true};
}

}  // namespace axilo

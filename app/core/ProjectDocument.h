// TProjectDocument: the life of the one open project, without any window.
// It owns the project data and the soil tables, and says what New, Open,
// Save and Save As do, when the save question is asked and what each answer
// leads to; it keeps the recent files, the current folder (a project's
// folder once it is opened) and whether plot data are loaded, and signals
// when they change.
//
// What needs the user or the windows (the questions, the file dialogs, the
// messages, the child windows that must store or close) it asks of a
// TProjectHost: the main window is one, tests script one.
#pragma once

#include "ProgramData.h"
#include "RecentFiles.h"
#include "SoilTables.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace axilo {

// The answers to "Do you want to save any changes?".
enum class TSaveAnswer { Yes, No, Cancel };

// The answers when Save finds the project's file changed on disk.
enum class TDiskFileAnswer { UseDiskFile, WriteOver, Cancel };

// Filters of the Open dialog, in order; the second reads the older project
// layout.
namespace OpenFilter {
inline constexpr int CurrentLayout = 0;
inline constexpr int OlderLayout = 1;
inline constexpr int AllFiles = 2;
}  // namespace OpenFilter

// Empty when the project may be saved as FileName: its folder exists, the
// file is new or may be replaced (not read-only, whoever runs the program),
// and it is none of the files its own run writes or removes. Otherwise the
// refusal to show, naming the file.
std::string ProjectSaveRefusal(const QString& FileName);

// What the document asks of the user and of the windows that show it.
class TProjectHost {
public:
    virtual ~TProjectHost() = default;

    // "Do you want to save any changes?" with Yes, No and Cancel.
    virtual TSaveAnswer AskSaveChanges() = 0;
    // The Open dialog, starting on Filter (OpenFilter), which takes the
    // filter chosen; empty when cancelled.
    virtual QString AskOpenFile(int& Filter) = 0;
    // The Save dialog preset to FileName, with Title; empty when cancelled.
    virtual QString AskSaveFile(const QString& FileName, const QString& Title) = 0;
    // The project's file FileName holds other contents than the program
    // last read from it or wrote to it: use the file on disk, write the
    // project over it, or cancel.
    virtual TDiskFileAnswer AskDiskFileChanged(const QString& FileName) = 0;
    // An information box; "\r" breaks lines.
    virtual void ShowMessage(const std::string& Message) = 0;
    // The active child window stores its pending edits; false when it
    // refused (it has said why).
    virtual bool CommitActiveChild() = 0;
    // Closes every child window; false when one refused and stays open.
    virtual bool CloseChildWindows() = 0;
};

class TProjectDocument : public QObject {
    Q_OBJECT

public:
    // A new project. Host must outlive the document.
    explicit TProjectDocument(TProjectHost& Host, QObject* Parent = nullptr);
    ~TProjectDocument() override;

    TProgramData& Project() { return *project_; }
    const TProgramData& Project() const { return *project_; }
    TSoilTables& Tables() { return *tables_; }
    const QString& FileName() const { return project_->FileName(); }

    // The project data's own flag or any soil table's change.
    bool IsModified() const { return project_->IsModified(); }
    void SetModified(bool Value) { project_->SetModified(Value); }

    // The start-up project: the file that a command-line Argument names
    // (".axd" appended to a name without "."), read in the current layout,
    // when it exists; else the new project. The current folder stays.
    void Start(const QString& Argument);

    // ---- the save question ----
    // True when the project may be replaced or the program closed: nothing
    // to save, "No", or "Yes" and the save succeeded. Cancel, a cancelled
    // Save As and a failed save keep the project.
    bool QuerySave();
    // A close request: the active child window commits, then QuerySave.
    bool QueryClose();
    // True while the save question, Save or Save As is under way: their
    // questions and dialogs may be up, and only the answers decide what
    // happens to the project.
    bool SaveUnderWay() const { return saveSteps_ > 0; }

    // ---- commands; each returns true when it did what it says ----
    // After QuerySave, with every child window closed: a new project with no
    // plot data. The LRFD columns follow the design method in any case.
    bool New();
    // After QuerySave: the Open dialog, then OpenFile.
    bool Open();
    // After QuerySave: the recent file Index (from 0), as OpenFile.
    bool OpenRecent(int Index);
    // Opens Path (the caller has asked QuerySave) in the layout of the Open
    // dialog's last filter, once every child window closed: its folder
    // becomes the current folder and it moves to the top of the recent files.
    bool OpenFile(const QString& Path);
    // A file dropped on the program: once the active child window has
    // stored its pending entry, after QuerySave and with every child window
    // closed, opened in the current layout, its folder made current; not
    // added to the recent files.
    bool OpenDropped(const QString& Path);
    // Writes the project; through SaveAs while it has no name of its own.
    // When its file changed on disk since the program read or wrote it
    // (FileChangedOnDisk), asks first: the file on disk then takes the
    // project's place as Open would load it (every child window closed;
    // true when it was read whole), is written over, or is left as it is
    // (false): it is never written over unasked.
    bool Save();
    // The Save dialog; the project is written under the chosen name, which
    // then becomes its name. A name ProjectSaveRefusal refuses, or one that
    // could not be written, leaves the project as it was (name, caption,
    // modified). The recent files stay as they are.
    bool SaveAs();

    // True when the file Save would write holds other contents than the
    // program last read from it or wrote to it (the contents are compared,
    // not the time): another copy of the program, a text editor or a copy
    // changed it. A file removed since is not changed, as writing it anew
    // loses nothing; one that cannot be read is. False while Save goes
    // through Save As.
    bool FileChangedOnDisk() const;

    // Filter last chosen in the Open dialog (OpenFilter); it also decides
    // the layout of a recent file.
    int OpenFilter() const { return openFilter_; }

    // ---- recent files and folder ----
    const TRecentFiles& RecentFiles() const { return recent_; }
    // The list as stored in the settings (no signal).
    void AssignRecentFiles(const QStringList& Entries) { recent_.Assign(Entries); }
    void ClearRecentFiles() { recent_.Clear(); }
    // The current folder: the last opened project's, or the run's.
    static QString Folder();

    // ---- results ----
    bool PlotLoaded() const { return plotLoaded_; }
    void SetPlotLoaded(bool Value);
    // Reads a plot data file; true when the whole file was read. Messages
    // only when ShowErrors.
    using TPlotReader = std::function<bool(const QString& PlotFile, bool ShowErrors)>;
    void SetPlotReader(TPlotReader Reader) { plotReader_ = std::move(Reader); }
    // Reads the project's plot data file when it exists; PlotLoaded tells
    // whether it was read whole.
    void ReadPlotData(bool ShowErrors);

    // The two LRFD columns of the soil-layer table follow the design method.
    void ApplyLrfdColumns();

signals:
    // The project has another file name (new, opened, Save As).
    void FileNameChanged(const QString& FileName);
    // Another project took the place of the one before (New, Open), before
    // its plot data are read: nothing set for the earlier one's results
    // belongs to it.
    void ProjectReplaced();
    void PlotLoadedChanged(bool Loaded);
    // The recent-file list changed and is to be stored.
    void RecentFilesChanged();

private:
    void Load(const QString& Path, bool CurrentLayout);
    bool ReloadFromDisk();
    bool Write();
    void RememberDiskFile();

    TProjectHost& host_;
    std::unique_ptr<TSoilTables> tables_;
    std::unique_ptr<TProgramData> project_;
    TRecentFiles recent_;
    int openFilter_ = OpenFilter::CurrentLayout;
    // A digest of the project file's contents as the program last read or
    // wrote them; none for a project without a file of its own.
    std::optional<QByteArray> diskContents_;
    int saveSteps_ = 0;
    bool plotLoaded_ = false;
    TPlotReader plotReader_;
};

}  // namespace axilo

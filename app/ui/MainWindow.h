// The main window: the frame of the document area in which every other
// window of the program opens (the About box aside). It holds the project
// document (ProjectDocument.h: the project data, the soil tables and their
// life: new, open, save, the save question, recent files), asks the user
// for it with its dialogs and shows its name in the caption; it has the
// menus and the tool bar, keeps the external editor's command and the
// recent-file list in the settings, opens the data-entry windows on first
// use, and hands help documents and the update check to the desktop.
//
// Every command first commits the active child window (its pending entry
// is stored or refused); a refused entry stops the command. Commands of
// other windows are wired the same way with OnCommand.
#pragma once

#include "AppSettings.h"
#include "Desktop.h"
#include "ExternalLinks.h"
#include "MainActions.h"
#include "ProgramData.h"
#include "ProjectDocument.h"
#include "RecentFiles.h"
#include "SoilTables.h"
#include "Table.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QMdiArea;
class QMdiSubWindow;

namespace axilo {

class TAboutBox;

// The child windows made on first use, one of each at a time.
enum class TChildKind {
    Title,
    ShaftProperties,
    ControlOptions,
    DesignLoad,
    ShaftLength,
    WaterTable,
    FactorOfSafety,
    ElevationView,
};
inline constexpr int kChildKinds = 8;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(std::unique_ptr<TAppSettings> Settings = std::make_unique<TAppSettings>(),
                        QWidget* Parent = nullptr);
    ~MainWindow() override;

    // The start-up step: reads the settings, opens the project that the
    // command-line Argument names (a new project when it is empty or names
    // no file), sets the caption and the LRFD columns.
    void Start(const QString& Argument);
    // The size the window opens at, in Available (the room the screen
    // gives): its default size, larger where the widest data-entry window,
    // Soil Layer Data under LRFD, would not open whole in the document area.
    QSize StartSize(const QSize& Available);

    // ---- the project: its document ----
    TProjectDocument& Document() { return *document_; }
    TProgramData& Project() { return document_->Project(); }
    TSoilTables& Tables() { return document_->Tables(); }
    bool IsModified() const { return document_->IsModified(); }
    void SetModified(bool Value) { document_->SetModified(Value); }
    void UpdateCaption();
    // The two LRFD columns of the soil-layer table follow the design method.
    void ApplyLrfdColumns() { document_->ApplyLrfdColumns(); }

    // ---- commands: the document's, asking the user through the dialogs ----
    void FileNew() { document_->New(); }
    void FileOpen() { document_->Open(); }
    // False when nothing was saved (Save As cancelled, or writing failed:
    // the message has been shown), or when the file changed on disk and the
    // user cancelled. True also when the user chose the file on disk, which
    // is then the project.
    bool FileSave() { return document_->Save(); }
    bool FileSaveAs() { return document_->SaveAs(); }
    void OpenRecent(int Index) { document_->OpenRecent(Index); }
    // Opens Path (the caller has asked QuerySave): its folder becomes the
    // current folder and it moves to the top of the recent files. False
    // when a child window refused to close.
    bool OpenFileName(const QString& Path) { return document_->OpenFile(Path); }
    // A file dropped on the window: opened when the user allows it, not
    // added to the recent files.
    bool HandleDroppedFile(const QString& Path) { return document_->OpenDropped(Path); }
    // True when the project may be replaced or the program closed: nothing
    // to save, "No", or "Yes" and the save succeeded.
    bool QuerySave() { return document_->QuerySave(); }
    // The active child window's deactivation step; false when it refused.
    bool CommitActiveChild();
    // Closes every child window; false when one refused (it stays open).
    bool CloseAllChildren();
    void ChooseUnits(int Units);
    void ChooseDesignMethod(int Method);
    void ChooseDesignControl(int Control);
    void ArrangeIcons();

    // Runs Handler when Action is triggered (menu, shortcut or tool bar),
    // after the active child window committed. Run Analysis, its tool-bar
    // button and the graph commands start disabled: the run and the graphs
    // enable them when they connect.
    void OnCommand(QAction* Action, std::function<void()> Handler);
    const TMainActions& Actions() const { return *actions_; }
    QMdiArea* MdiArea() const { return mdi_; }
    TAboutBox* AboutBox() const { return about_; }

    // ---- child windows made on first use ----
    // Factory makes the window (a QWidget, shown in a document-area frame);
    // its commands stay disabled until a factory is set.
    using TChildFactory = std::function<QWidget*(MainWindow& Main)>;
    void SetChildFactory(TChildKind Kind, TChildFactory Factory);
    // Makes the window when there is none, shows it and brings it to the
    // front; nullptr without a factory.
    QWidget* ShowChild(TChildKind Kind);
    // The open window of that kind, or nullptr.
    QWidget* Child(TChildKind Kind) const;
    void CloseChild(TChildKind Kind);
    // Puts a window into the document area; it is freed when closed.
    QMdiSubWindow* AddChildWindow(QWidget* Window);

    // ---- results ----
    bool PlotLoaded() const { return document_->PlotLoaded(); }
    // The tool-bar buttons Combined Plot and Load vs. Settlement follow it.
    void SetPlotLoaded(bool Value) { document_->SetPlotLoaded(Value); }
    // Reads a plot data file into the graphs; true when the whole file was
    // read. Messages only when ShowErrors.
    using TPlotReader = TProjectDocument::TPlotReader;
    void SetPlotReader(TPlotReader Reader) { document_->SetPlotReader(std::move(Reader)); }
    // Reads the project's plot data file when it exists.
    void ReadPlotData(bool ShowErrors) { document_->ReadPlotData(ShowErrors); }

    // ---- the desktop ----
    const QString& EditorPath() const { return editorPath_; }
    void SetEditorPath(const QString& Value) { editorPath_ = Value; }
    // Opens File in the external editor, or with the desktop's default
    // application when no editor is set.
    void OpenInEditor(const QString& File);
    void OpenHelpDocument(THelpDocument Document);
    // Hands Url to the desktop; one box over Parent when nothing started.
    bool OpenOnDesktop(const QUrl& Url, QWidget* Parent);
    void CheckForUpdates();
    // The folder of the help documents: the program's own.
    void SetProgramFolder(const QString& Folder) { programFolder_ = Folder; }

    const TRecentFiles& RecentFiles() const { return document_->RecentFiles(); }
    const TAppSettings& Settings() const { return *settings_; }
    void WriteSettings();
    // Filter last chosen in the Open dialog (TMainDialogs::TOpenFilter).
    int OpenFilter() const { return document_->OpenFilter(); }

    void SetDialogs(std::unique_ptr<TMainDialogs> Dialogs) { dialogs_ = std::move(Dialogs); }
    void SetShell(std::unique_ptr<TShell> Shell) { shell_ = std::move(Shell); }
    TShell& Shell() { return *shell_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Files dropped anywhere on the window or its children (application-
    // wide, as an edit box would otherwise take the file's name as text);
    // requests to close the window while a save step asks the user.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Wire();
    // Commits when Menu opens and then runs Step; a refusal closes it.
    void OnMenuOpening(QMenu* Menu, std::function<void()> Step);
    void FileMenuStep();
    void DataMenuStep();
    void ComputationMenuStep();
    void GraphicsMenuStep();
    void WindowMenuStep();
    void UpdateChildCommands();
    void ReadSettings();
    QString ProjectRunFile(const char* Extension) const;
    QList<QMdiSubWindow*> OpenChildren() const;

    class THost;

    std::unique_ptr<TAppSettings> settings_;
    std::unique_ptr<TMainDialogs> dialogs_;
    std::unique_ptr<TShell> shell_;
    // The document asks the user through it: it outlives the document.
    std::unique_ptr<THost> host_;
    std::unique_ptr<TProjectDocument> document_;
    std::unique_ptr<TMainActions> actions_;
    TTableViewFactory previousTableViews_;
    QMdiArea* mdi_ = nullptr;
    TAboutBox* about_ = nullptr;

    std::array<TChildFactory, kChildKinds> factories_;
    std::array<QPointer<QMdiSubWindow>, kChildKinds> children_;
    QList<QMdiSubWindow*> windowItems_;  // the windows the Window menu lists

    QString editorPath_;
    QString programFolder_;
};

}  // namespace axilo

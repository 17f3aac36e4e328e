/*
 * Holds the program's main window. It owns the settings, dialogs, shell, project document and the
 * host through which the document asks the user questions, and it builds the document area and the
 * action set. Every command and every menu opening first commits the active child window, and a
 * child that refuses blocks the command. Child windows come from per-kind factories and are
 * tracked per kind by a QPointer, so a visible one is reused instead of rebuilt. Each menu
 * refreshes its items in its own step just before it shows. Closing goes through the document,
 * then the settings, then the children, and an application-wide event filter refuses close
 * requests during a save and takes dropped local files.
 */
#include "MainWindow.h"

#include "AboutBox.h"
#include "AreaWindows.h"
#include "ChildWindow.h"
#include "DisplayName.h"
#include "DocumentArea.h"
#include "EditorCommand.h"
#include "IconArrangement.h"
#include "MessageBoxes.h"
#include "ProgramFolder.h"
#include "ProgramInfo.h"
#include "ProjectValues.h"
#include "ResultsController.h"
#include "RunFiles.h"
#include "TableForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace axilo {

namespace {

// Used as the starting size in the constructor and as one of the inputs to StartSize.
constexpr QSize kDefaultSize(1000, 720);

// The kind's enum value is the index into the per-kind arrays factories_ and children_.
std::size_t Slot(TChildKind kind)
{
    return static_cast<std::size_t>(kind);
}

TAreaSize AreaSize(const QSize& Size)
{
    return {Size.width(), Size.height()};
}

// The size of the soil-layer window in a document area, its frame
// included, at its widest: under LRFD, with the most layers a project has
// (more than it shows, so with its scroll bar), in either unit system.
// Measured on the window itself, laid out in an area of its own that is
// never shown.
QSize LayerWindowSize(const TSoilTables& Tables)
{
    const auto table = Tables.LayerTableInLrfd(kMaxLayers);
    QMdiArea area;
    QSize size;
    // expandedTo keeps the larger of each dimension separately: 600x400 in English and 580x420 in
    // SI give 600x420.
    for (int units : {kEnglish, kSI}) {
        table->SetUnits(units);
        auto* form = new TTableForm(*table, false, &area);
        form->ShowView(false);
        size = size.expandedTo(form->Window()->size());
        // The window frees itself when closed (the area at the latest).
        table->CloseForm();
    }
    return size;
}

// The first dropped local file, or empty.
QString DroppedFile(const QMimeData* mime)
{
    // Only the first URL counts, and a non-local one such as an http address yields empty, so the
    // drop falls through to the normal event handling.
    if (!mime || !mime->hasUrls() || mime->urls().isEmpty())
        return {};
    const QUrl first = mime->urls().first();
    return first.isLocalFile() ? first.toLocalFile() : QString();
}

}  // namespace

// The document's questions go to the window's dialogs and document area.
class MainWindow::THost : public TProjectHost {
public:
    explicit THost(MainWindow& Main) : main_(Main) {}

    TSaveAnswer AskSaveChanges() override { return main_.dialogs_->AskSaveChanges(&main_); }
    QString AskOpenFile(int& Filter) override { return main_.dialogs_->OpenProject(&main_, Filter); }
    QString AskSaveFile(const QString& FileName, const QString& Title) override
    {
        return main_.dialogs_->SaveProject(&main_, FileName, Title);
    }
    TDiskFileAnswer AskDiskFileChanged(const QString& FileName) override
    {
        return main_.dialogs_->AskDiskFileChanged(&main_, FileName);
    }
    void ShowMessage(const std::string& Message) override { ShowInformation(&main_, Message); }
    bool CommitActiveChild() override { return main_.CommitActiveChild(); }
    bool CloseChildWindows() override { return main_.CloseAllChildren(); }

private:
    MainWindow& main_;
};

// The document is given *host_, so host_ must be built first; members are initialised in the order
// they are declared.
MainWindow::MainWindow(std::unique_ptr<TAppSettings> Settings, QWidget* Parent)
    : QMainWindow(Parent),
      settings_(std::move(Settings)),
      dialogs_(std::make_unique<TMainDialogs>()),
      shell_(std::make_unique<TShell>()),
      host_(std::make_unique<THost>(*this)),
      document_(std::make_unique<TProjectDocument>(*host_)),
      programFolder_(ProgramFolder())
{
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("DocumentArea");
    // Windows that lie partly outside the visible area can be scrolled to.
    LetAreaScroll(mdi_);
    setCentralWidget(mdi_);
    // Table editor windows open in the document area.
    previousTableViews_ = InstallTableForms(mdi_);

    actions_ = std::make_unique<TMainActions>(*this);
    about_ = new TAboutBox(settings_->WebAddress(), settings_->HelpDeskAddress(),
                           [this](const QUrl& url) { return OpenOnDesktop(url, about_); }, this);
    setAcceptDrops(true);
    // On the application, the filter sees events of every object: drag events aimed at child
    // widgets and close events sent to the window handle.
    qApp->installEventFilter(this);
    resize(kDefaultSize);
    Wire();
    UpdateCaption();
}

// Activating the layout first makes size() minus the area's contents the space taken by the menus,
// tool bar and frames. A 1000x720 window whose area content is 990x640 gives 10x80.
QSize MainWindow::StartSize(const QSize& Available)
{
    // The menus and the tool bar laid out around the document area.
    ensurePolished();
    if (QLayout* l = layout())
        l->activate();
    const QSize chrome = size() - mdi_->contentsRect().size();
    const TAreaSize frame = FrameSizeFor(AreaSize(LayerWindowSize(Tables())), AreaSize(chrome),
                                         AreaSize(kDefaultSize), AreaSize(Available));
    return {frame.Width, frame.Height};
}

// Sub-windows are deleted explicitly while the project and tables they show still exist; the
// previous table-view factory is restored only afterwards.
MainWindow::~MainWindow()
{
    // Windows that show the project and its tables go before them.
    const QList<QMdiSubWindow*> children = mdi_->subWindowList();
    for (QMdiSubWindow* sub : children)
        delete sub;
    SetTableViewFactory(previousTableViews_);
}

// ---------------------------------------------------------------------------
// Wiring

void MainWindow::OnCommand(QAction* Action, std::function<void()> Handler)
{
    // The handler runs only when the active child commits; otherwise the command does nothing and
    // the child keeps the focus.
    connect(Action, &QAction::triggered, this, [this, handler = std::move(Handler)] {
        if (CommitActiveChild())
            handler();
    });
}

void MainWindow::OnMenuOpening(QMenu* Menu, std::function<void()> Step)
{
    // aboutToShow cannot cancel the menu, so a refusal closes it instead.
    connect(Menu, &QMenu::aboutToShow, this, [this, Menu, step = std::move(Step)] {
        if (!CommitActiveChild()) {
            // The refusing window has the focus back; the menu does not stay.
            // The menu bar took the keyboard to open the menu: the refused
            // entry gets it back, so the user can type the correction.
            const QPointer<QWidget> entry = focusWidget();
            // aboutToShow comes before the menu appears, so the close waits for the event loop.
            // The QPointer drops a focus widget that was deleted meanwhile.
            QTimer::singleShot(0, Menu, [this, Menu, entry] {
                Menu->close();
                if (entry && entry->isVisible()) {
                    activateWindow();
                    entry->setFocus(Qt::OtherFocusReason);
                }
            });
            return;
        }
        // The Help menu passes an empty step, so opening it only commits.
        if (step)
            step();
    });
}

void MainWindow::Wire()
{
    const TMainActions& a = *actions_;

    connect(document_.get(), &TProjectDocument::FileNameChanged, this, &MainWindow::UpdateCaption);
    connect(document_.get(), &TProjectDocument::RecentFilesChanged, this, &MainWindow::WriteSettings);
    connect(document_.get(), &TProjectDocument::PlotLoadedChanged, this, [this](bool Loaded) {
        actions_->ToolCombinedPlot->setEnabled(Loaded);
        actions_->ToolLoadSettlement->setEnabled(Loaded);
    });

    OnMenuOpening(a.FileMenu, [this] { FileMenuStep(); });
    OnCommand(a.New, [this] { FileNew(); });
    OnCommand(a.Open, [this] { FileOpen(); });
    OnCommand(a.Save, [this] { FileSave(); });
    OnCommand(a.SaveAs, [this] { FileSaveAs(); });
    for (int i = 0; i < TMainActions::kRecentItems; ++i)
        OnCommand(a.Recent[i], [this, i] { OpenRecent(i); });
    // Exit skips the commit wrapper; closeEvent decides through the document.
    connect(a.Exit, &QAction::triggered, this, &QWidget::close);

    OnMenuOpening(a.DataMenu, [this] { DataMenuStep(); });
    OnCommand(a.Title, [this] { ShowChild(TChildKind::Title); });
    OnCommand(a.EnglishUnits, [this] { ChooseUnits(kEnglish); });
    OnCommand(a.SIUnits, [this] { ChooseUnits(kSI); });
    OnCommand(a.ASD, [this] { ChooseDesignMethod(DesignMethod::ASD); });
    OnCommand(a.LRFD, [this] { ChooseDesignMethod(DesignMethod::LRFD); });
    OnCommand(a.ShaftProperties, [this] { ShowChild(TChildKind::ShaftProperties); });
    // The soil-layer window comes from the tables, not from a child factory.
    OnCommand(a.SoilLayers, [this] { Tables().D().Show(); });
    OnCommand(a.FactorOfSafety, [this] { ShowChild(TChildKind::FactorOfSafety); });
    OnCommand(a.SpecifyLength, [this] { ChooseDesignControl(DesignControl::ShaftLength); });
    OnCommand(a.SpecifyLoad, [this] { ChooseDesignControl(DesignControl::DesignLoad); });
    OnCommand(a.WaterTable, [this] { ShowChild(TChildKind::WaterTable); });
    OnCommand(a.ControlOptions, [this] { ShowChild(TChildKind::ControlOptions); });

    OnMenuOpening(a.ComputationMenu, [this] { ComputationMenuStep(); });
    OnCommand(a.EditInput, [this] { OpenInEditor(Project().FileName()); });
    OnCommand(a.EditRunNotes, [this] { OpenInEditor(ProjectRunFile(kRunNotesExtension)); });
    OnCommand(a.EditOutput, [this] { OpenInEditor(ProjectRunFile(kReportExtension)); });
    OnCommand(a.ViewElevation, [this] { ShowChild(TChildKind::ElevationView); });
    // Run and its tool button are disabled and get no handler here.
    a.Run->setEnabled(false);
    a.ToolRun->setEnabled(false);

    OnMenuOpening(a.GraphicsMenu, [this] { GraphicsMenuStep(); });
    // All graph entries start disabled; GraphicsMenuStep decides on each opening.
    for (QAction* item : a.GraphicsItems)
        item->setEnabled(false);

    OnMenuOpening(a.WindowMenu, [this] { WindowMenuStep(); });
    OnCommand(a.Cascade, [this] { CascadeArea(mdi_); });
    OnCommand(a.ArrangeIcons, [this] { ArrangeIcons(); });
    for (int i = 0; i < TMainActions::kWindowItems; ++i)
        OnCommand(a.Windows[i], [this, i] {
            // The index refers to the list taken when the Window menu last opened; an index past
            // its end or an empty entry does nothing.
            if (i < windowItems_.size() && windowItems_[i]) {
                QMdiSubWindow* sub = windowItems_[i];
                if (sub->isMinimized())
                    sub->showNormal();
                mdi_->setActiveSubWindow(sub);
                sub->raise();
            }
        });

    OnMenuOpening(a.HelpMenu, {});
    OnCommand(a.Contents, [this] { OpenHelpDocument(THelpDocument::Contents); });
    OnCommand(a.UsersManual, [this] { OpenHelpDocument(THelpDocument::UsersManual); });
    OnCommand(a.TechnicalManual, [this] { OpenHelpDocument(THelpDocument::TechnicalManual); });
    OnCommand(a.About, [this] { about_->exec(); });
    OnCommand(a.CheckUpdates, [this] { CheckForUpdates(); });

    OnCommand(a.ToolNew, [this] { FileNew(); });
    OnCommand(a.ToolOpen, [this] { FileOpen(); });
    OnCommand(a.ToolSave, [this] { FileSave(); });
    OnCommand(a.ToolSoilLayers, [this] { Tables().D().Show(); });
    OnCommand(a.ToolViewOutput, [this] { OpenInEditor(ProjectRunFile(kReportExtension)); });
    OnCommand(a.ToolSoilProfile, [this] { ShowChild(TChildKind::ElevationView); });

    // Disables child commands whose factory is not yet registered; SetChildFactory repeats this.
    UpdateChildCommands();
}

// ---------------------------------------------------------------------------
// Start-up, settings, caption

void MainWindow::Start(const QString& Argument)
{
    // Settings are read before the document starts, so the recent list is in place when it opens
    // its first project.
    ReadSettings();
    document_->Start(Argument);
    UpdateCaption();
}

void MainWindow::ReadSettings()
{
    TAppSettings::TStored stored;
    // A missing file keeps the defaults, and a read error clears the editor path and the recent
    // list. A successful read keeps the current editor path when the stored one is empty.
    switch (settings_->Read(stored)) {
    case TAppSettings::TReadStatus::Read:
        if (!stored.EditorPath.isEmpty())
            editorPath_ = stored.EditorPath;
        document_->AssignRecentFiles(stored.RecentFiles);
        break;
    case TAppSettings::TReadStatus::Missing:
        break;
    case TAppSettings::TReadStatus::Error:
        editorPath_.clear();
        document_->ClearRecentFiles();
        break;
    }
}

void MainWindow::WriteSettings()
{
    // A settings file that cannot be written costs only the list.
    settings_->Write(editorPath_, RecentFiles().Slots());
}

void MainWindow::UpdateCaption()
{
    setWindowTitle(MainCaption(document_->FileName()));
}

// ---------------------------------------------------------------------------
// Projects

void MainWindow::ChooseUnits(int Units)
{
    // Qt has already moved the check mark to the clicked item, so a refused change checks the
    // current unit's item again.
    if (!Project().CanSetUnits(Units)) {
        ShowInformation(this, kUnitsNotSwitchedMessage);
        (Project().Units() == kSI ? actions_->SIUnits : actions_->EnglishUnits)->setChecked(true);
        return;
    }
    // The project is marked modified only when the value actually changes; choosing the current
    // units again changes nothing.
    if (Units != Project().Units())
        SetModified(true);
    Project().SetUnits(Units);
}

void MainWindow::ChooseDesignMethod(int Method)
{
    if (Method != Project().DesignMethod())
        SetModified(true);
    Project().SetDesignMethod(Method);
    // LRFD columns and layer comments follow the method even when it did not change.
    ApplyLrfdColumns();
    Tables().SetLayerComments(Method == DesignMethod::LRFD);
}

void MainWindow::ChooseDesignControl(int Control)
{
    Project().SetDesignControl(Control);
    const bool length = Control == DesignControl::ShaftLength;
    // The chosen control's window opens before the other one closes.
    ShowChild(length ? TChildKind::ShaftLength : TChildKind::DesignLoad);
    CloseChild(length ? TChildKind::DesignLoad : TChildKind::ShaftLength);
}

QString MainWindow::ProjectRunFile(const char* Extension) const
{
    return RunFilePath(document_->FileName(), Extension);
}

// ---------------------------------------------------------------------------
// Child windows

QList<QMdiSubWindow*> MainWindow::OpenChildren() const
{
    // A closed window may wait for its deletion a moment: it is hidden.
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (!sub->isHidden())
            open.append(sub);
    return open;
}

bool MainWindow::CommitActiveChild()
{
    // With no open child there is nothing to commit. Otherwise the area's current sub-window
    // commits.
    if (OpenChildren().isEmpty())
        return true;
    return CommitChild(mdi_->currentSubWindow());
}

bool MainWindow::CloseAllChildren()
{
    // Stops at the first window that refuses; windows already closed stay closed.
    for (QMdiSubWindow* sub : OpenChildren())
        if (!sub->close())
            return false;
    return true;
}

QMdiSubWindow* MainWindow::AddChildWindow(QWidget* Window)
{
    // A window laid out by hand keeps its size; the frame goes around it.
    const bool sized = Window->testAttribute(Qt::WA_Resized);
    const QSize inner = Window->size();
    QMdiSubWindow* sub = mdi_->addSubWindow(Window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // When Window is already a QMdiSubWindow, addSubWindow returns it, and its size is left alone.
    if (sized && sub != Window) {
        const QMargins m = sub->contentsMargins();
        sub->resize(inner.width() + m.left() + m.right(), inner.height() + m.top() + m.bottom());
    }
    return sub;
}

void MainWindow::SetChildFactory(TChildKind Kind, TChildFactory Factory)
{
    factories_[Slot(Kind)] = std::move(Factory);
    UpdateChildCommands();
}

void MainWindow::UpdateChildCommands()
{
    const TMainActions& a = *actions_;
    const auto has = [this](TChildKind k) { return static_cast<bool>(factories_[Slot(k)]); };
    a.Title->setEnabled(has(TChildKind::Title));
    a.ShaftProperties->setEnabled(has(TChildKind::ShaftProperties));
    a.ControlOptions->setEnabled(has(TChildKind::ControlOptions));
    a.WaterTable->setEnabled(has(TChildKind::WaterTable));
    // Factor of safety needs a factory and the ASD design method.
    a.FactorOfSafety->setEnabled(has(TChildKind::FactorOfSafety) &&
                                 Project().DesignMethod() == DesignMethod::ASD);
    a.ViewElevation->setEnabled(has(TChildKind::ElevationView));
    a.ToolSoilProfile->setEnabled(has(TChildKind::ElevationView));
}

QWidget* MainWindow::Child(TChildKind Kind) const
{
    // A hidden sub-window counts as closed, since it may only be waiting for deletion.
    const QPointer<QMdiSubWindow>& sub = children_[Slot(Kind)];
    return sub && !sub->isHidden() ? sub->widget() : nullptr;
}

QWidget* MainWindow::ShowChild(TChildKind Kind)
{
    QPointer<QMdiSubWindow>& sub = children_[Slot(Kind)];
    bool placed = true;
    // A missing or hidden window is rebuilt from its factory, and no factory or a null result
    // returns null. placed tells ShowInArea whether the window already had a place in the area.
    if (!sub || sub->isHidden()) {
        const TChildFactory& make = factories_[Slot(Kind)];
        QWidget* window = make ? make(*this) : nullptr;
        if (!window)
            return nullptr;
        sub = AddChildWindow(window);
        placed = false;
    }
    ShowInArea(sub, placed);
    return sub->widget();
}

void MainWindow::CloseChild(TChildKind Kind)
{
    if (QPointer<QMdiSubWindow>& sub = children_[Slot(Kind)]; sub && !sub->isHidden())
        sub->close();
}

void MainWindow::ArrangeIcons()
{
    // Only minimized children move; at holds one position per icon, in the same order as icons.
    QList<QMdiSubWindow*> icons;
    std::vector<QSize> sizes;
    for (QMdiSubWindow* sub : OpenChildren())
        if (sub->isMinimized()) {
            icons.append(sub);
            sizes.push_back(sub->size());
        }
    const std::vector<QPoint> at = IconPositions(mdi_->viewport()->size(), sizes);
    for (qsizetype i = 0; i < icons.size(); ++i)
        icons[i]->move(at[static_cast<std::size_t>(i)]);
}

// ---------------------------------------------------------------------------
// Menu steps

void MainWindow::FileMenuStep()
{
    const TMainActions& a = *actions_;
    const TRecentFiles& recent = RecentFiles();
    const QString folder = TProjectDocument::Folder();
    for (int i = 0; i < TMainActions::kRecentItems; ++i) {
        // Only the first Count() slots show, up to kRecentItems: three recent files show slots 0
        // to 2 and the separator.
        const bool shown = i < recent.Count();
        a.Recent[i]->setVisible(shown);
        if (shown)
            a.Recent[i]->setText(RecentFileCaption(i + 1, recent.Entry(i), folder));
    }
    a.RecentSeparator->setVisible(recent.Count() > 0);
}

void MainWindow::DataMenuStep()
{
    const TMainActions& a = *actions_;
    UpdateChildCommands();
    const TProgramData& project = Project();
    (project.Units() == kSI ? a.SIUnits : a.EnglishUnits)->setChecked(true);
    a.ASD->setChecked(project.DesignMethod() == DesignMethod::ASD);
    a.LRFD->setChecked(project.DesignMethod() == DesignMethod::LRFD);
    a.SpecifyLoad->setChecked(project.DesignControl() == DesignControl::DesignLoad);
    a.SpecifyLength->setChecked(project.DesignControl() == DesignControl::ShaftLength);
}

void MainWindow::ComputationMenuStep()
{
    const TMainActions& a = *actions_;
    // Each editor command is enabled only if its file exists on disk when the menu opens.
    a.EditInput->setEnabled(QFileInfo::exists(Project().FileName()));
    a.EditRunNotes->setEnabled(QFileInfo::exists(ProjectRunFile(kRunNotesExtension)));
    a.EditOutput->setEnabled(QFileInfo::exists(ProjectRunFile(kReportExtension)));
}

void MainWindow::GraphicsMenuStep()
{
    const TMainActions& a = *actions_;
    // Graphs need loaded plot data and the plot-data file on disk.
    const bool shown = PlotLoaded() && QFileInfo::exists(ProjectRunFile(kPlotDataExtension));
    for (QAction* item : a.GraphicsItems)
        item->setEnabled(shown);
    // Nor a graph that the run does not have (no bounds, for one).
    for (const auto& [item, graph] : GraphCommands(a))
        if (!RunHasGraph(graph, Project().SettlementFlag()))
            item->setEnabled(false);
}

void MainWindow::WindowMenuStep()
{
    const TMainActions& a = *actions_;
    // The snapshot is what the Window item handlers index.
    windowItems_ = OpenChildren();
    for (int i = 0; i < TMainActions::kWindowItems; ++i) {
        const bool shown = i < windowItems_.size();
        a.Windows[i]->setVisible(shown);
        if (shown)
            a.Windows[i]->setText(windowItems_[i]->windowTitle().replace(QLatin1Char('&'), QLatin1String("&&")));
    }
    a.WindowSeparator->setVisible(!windowItems_.isEmpty());
}

// ---------------------------------------------------------------------------
// The desktop

void MainWindow::OpenInEditor(const QString& File)
{
    // A configured editor gets the absolute path; without an editor command the desktop's default
    // opener is used.
    const QString file = QFileInfo(File).absoluteFilePath();
    bool started = false;
    if (const std::optional<TEditorCommand> command = EditorCommand(editorPath_, file))
        started = shell_->StartProgram(command->Program, command->Arguments);
    else
        started = shell_->OpenUrl(QUrl::fromLocalFile(file));
    if (!started)
        ShowInformation(this, EditorNotStartedText(editorPath_, file).toStdString());
}

bool MainWindow::OpenOnDesktop(const QUrl& Url, QWidget* Parent)
{
    // Only a refusal is known here: what a started opener does later is
    // the desktop's affair.
    const bool started = shell_->OpenUrl(Url);
    if (!started)
        ShowInformation(Parent, NotOpenedText(Url).toStdString());
    return started;
}

void MainWindow::OpenHelpDocument(THelpDocument Document)
{
    // The help file is looked up in the program folder, and a missing file is reported instead of
    // opened.
    const QString path = QDir(programFolder_).filePath(HelpDocumentFile(Document));
    if (!QFileInfo(path).isFile()) {
        ShowInformation(this, tr("The document was not found:\r%1").arg(QDir::toNativeSeparators(path)).toStdString());
        return;
    }
    OpenOnDesktop(QUrl::fromLocalFile(path), this);
}

void MainWindow::CheckForUpdates()
{
    // Without a usable update address the user is told which settings key and file to edit.
    const std::optional<QUrl> url = UpdateCheckUrl(settings_->UpdateAddress());
    if (!url) {
        ShowInformation(this, tr("No address for the update check is set.\rSet \"%1\" in the group \"%2\" of %3 "
                                 "to an http or https address.")
                                  .arg(QLatin1String(TAppSettings::kUpdateAddressKey),
                                       QLatin1String(TAppSettings::kGroup), settings_->FileName())
                                  .toStdString());
        return;
    }
    OpenOnDesktop(*url, this);
}

// ---------------------------------------------------------------------------
// Window events

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The document decides first. The settings are then written even if a child window later
    // refuses to close.
    if (!document_->QueryClose()) {
        event->ignore();
        return;
    }
    WriteSettings();
    if (!CloseAllChildren()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool MainWindow::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type type = Event->type();
    // While the save question, its Save As or a save's own question is up,
    // only the answer decides whether the program closes. Any other request
    // to close it (the title-bar button, a close from elsewhere) is refused
    // here, before the window sees it: a second request inside a close
    // under way would be granted without asking.
    if (type == QEvent::Close && document_ && document_->SaveUnderWay() &&
        (Watched == this || (windowHandle() && Watched == windowHandle()))) {
        Event->ignore();
        return true;
    }
    // Past this point only drag and drop events on widgets of this window are handled.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QMainWindow::eventFilter(Watched, Event);
    auto* target = qobject_cast<QWidget*>(Watched);
    if (!target || target->window() != this)
        return QMainWindow::eventFilter(Watched, Event);
    auto* drop = static_cast<QDropEvent*>(Event);
    const QString file = DroppedFile(drop->mimeData());
    if (file.isEmpty())
        return QMainWindow::eventFilter(Watched, Event);
    // Enter and move are accepted too, so the cursor shows that a drop is allowed; only the drop
    // opens the file.
    drop->acceptProposedAction();
    // Handled whether or not the user lets the project go.
    if (type == QEvent::Drop)
        HandleDroppedFile(file);
    return true;
}

}  // namespace axilo

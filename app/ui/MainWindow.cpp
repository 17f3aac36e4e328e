#include "MainWindow.h"

#include "AboutBox.h"
#include "AreaWindows.h"
#include "ChildWindow.h"
#include "DisplayName.h"
#include "EditorCommand.h"
#include "IconArrangement.h"
#include "MessageBoxes.h"
#include "ProgramInfo.h"
#include "RunFiles.h"
#include "TableForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace axilo {

namespace {

std::size_t Slot(TChildKind kind)
{
    return static_cast<std::size_t>(kind);
}

// The first dropped local file, or empty.
QString DroppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().isEmpty())
        return {};
    const QUrl first = mime->urls().first();
    return first.isLocalFile() ? first.toLocalFile() : QString();
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<TAppSettings> Settings, QWidget* Parent)
    : QMainWindow(Parent),
      settings_(std::move(Settings)),
      tables_(std::make_unique<TSoilTables>()),
      dialogs_(std::make_unique<TMainDialogs>()),
      shell_(std::make_unique<TShell>()),
      programFolder_(QCoreApplication::applicationDirPath())
{
    project_ = std::make_unique<TProgramData>(*tables_);
    tables_->SetLayerComments(false);

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("DocumentArea");
    // Windows that lie partly outside the visible area can be scrolled to.
    LetAreaScroll(mdi_);
    setCentralWidget(mdi_);
    // Table editor windows open in the document area.
    SetTableFormArea(mdi_);
    previousTableViews_ = InstallTableForms();

    actions_ = std::make_unique<TMainActions>(*this);
    about_ = new TAboutBox(settings_->WebAddress(), settings_->HelpDeskAddress(),
                           [this](const QUrl& url) { return shell_->OpenUrl(url); }, this);
    setAcceptDrops(true);
    qApp->installEventFilter(this);
    resize(1000, 720);
    Wire();
    UpdateCaption();
}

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
    connect(Action, &QAction::triggered, this, [this, handler = std::move(Handler)] {
        if (CommitActiveChild())
            handler();
    });
}

void MainWindow::OnMenuOpening(QMenu* Menu, std::function<void()> Step)
{
    connect(Menu, &QMenu::aboutToShow, this, [this, Menu, step = std::move(Step)] {
        if (!CommitActiveChild()) {
            // The refusing window has the focus back; the menu does not stay.
            QTimer::singleShot(0, Menu, &QMenu::close);
            return;
        }
        if (step)
            step();
    });
}

void MainWindow::Wire()
{
    const TMainActions& a = *actions_;

    OnMenuOpening(a.FileMenu, [this] { FileMenuStep(); });
    OnCommand(a.New, [this] { FileNew(); });
    OnCommand(a.Open, [this] { FileOpen(); });
    OnCommand(a.Save, [this] { FileSave(); });
    OnCommand(a.SaveAs, [this] { FileSaveAs(); });
    for (int i = 0; i < TMainActions::kRecentItems; ++i)
        OnCommand(a.Recent[i], [this, i] { OpenRecent(i); });
    connect(a.Exit, &QAction::triggered, this, &QWidget::close);

    OnMenuOpening(a.DataMenu, [this] { DataMenuStep(); });
    OnCommand(a.Title, [this] { ShowChild(TChildKind::Title); });
    OnCommand(a.EnglishUnits, [this] { ChooseUnits(kEnglish); });
    OnCommand(a.SIUnits, [this] { ChooseUnits(kSI); });
    OnCommand(a.ASD, [this] { ChooseDesignMethod(DesignMethod::ASD); });
    OnCommand(a.LRFD, [this] { ChooseDesignMethod(DesignMethod::LRFD); });
    OnCommand(a.ShaftProperties, [this] { ShowChild(TChildKind::ShaftProperties); });
    OnCommand(a.SoilLayers, [this] { tables_->D().Show(); });
    OnCommand(a.FactorOfSafety, [this] { ShowChild(TChildKind::FactorOfSafety); });
    OnCommand(a.SpecifyLength, [this] { ChooseDesignControl(DesignControl::ShaftLength); });
    OnCommand(a.SpecifyLoad, [this] { ChooseDesignControl(DesignControl::DesignLoad); });
    OnCommand(a.WaterTable, [this] { ShowChild(TChildKind::WaterTable); });
    OnCommand(a.ControlOptions, [this] { ShowChild(TChildKind::ControlOptions); });

    OnMenuOpening(a.ComputationMenu, [this] { ComputationMenuStep(); });
    OnCommand(a.EditInput, [this] { OpenInEditor(project_->FileName()); });
    OnCommand(a.EditRunNotes, [this] { OpenInEditor(ProjectRunFile(kRunNotesExtension)); });
    OnCommand(a.EditOutput, [this] { OpenInEditor(ProjectRunFile(kReportExtension)); });
    OnCommand(a.ViewElevation, [this] { ShowChild(TChildKind::ElevationView); });
    a.Run->setEnabled(false);
    a.ToolRun->setEnabled(false);

    OnMenuOpening(a.GraphicsMenu, [this] { GraphicsMenuStep(); });
    for (QAction* item : a.GraphicsItems)
        item->setEnabled(false);

    OnMenuOpening(a.WindowMenu, [this] { WindowMenuStep(); });
    OnCommand(a.Cascade, [this] { CascadeArea(mdi_); });
    OnCommand(a.ArrangeIcons, [this] { ArrangeIcons(); });
    for (int i = 0; i < TMainActions::kWindowItems; ++i)
        OnCommand(a.Windows[i], [this, i] {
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
    OnCommand(a.ToolSoilLayers, [this] { tables_->D().Show(); });
    OnCommand(a.ToolViewOutput, [this] { OpenInEditor(ProjectRunFile(kReportExtension)); });
    OnCommand(a.ToolSoilProfile, [this] { ShowChild(TChildKind::ElevationView); });

    UpdateChildCommands();
}

// ---------------------------------------------------------------------------
// Start-up, settings, caption

void MainWindow::Start(const QString& Argument)
{
    ReadSettings();
    if (!Argument.isEmpty()) {
        const QString path = CommandLineProjectPath(Argument);
        // The current folder stays as it is.
        if (QFileInfo(path).isFile())
            LoadProject(path, true);
    }
    UpdateCaption();
    ApplyLrfdColumns();
}

void MainWindow::ReadSettings()
{
    TAppSettings::TStored stored;
    switch (settings_->Read(stored)) {
    case TAppSettings::TReadStatus::Read:
        if (!stored.EditorPath.isEmpty())
            editorPath_ = stored.EditorPath;
        recent_.Assign(stored.RecentFiles);
        break;
    case TAppSettings::TReadStatus::Missing:
        break;
    case TAppSettings::TReadStatus::Error:
        editorPath_.clear();
        recent_.Clear();
        break;
    }
}

void MainWindow::WriteSettings()
{
    // A settings file that cannot be written costs only the list.
    settings_->Write(editorPath_, recent_.Slots());
}

void MainWindow::UpdateCaption()
{
    setWindowTitle(MainCaption(project_->FileName()));
}

void MainWindow::ApplyLrfdColumns()
{
    tables_->ShowLrfdColumns(project_->DesignMethod() == DesignMethod::LRFD);
}

// ---------------------------------------------------------------------------
// Projects

void MainWindow::LoadProject(const QString& Path, bool CurrentLayout)
{
    const std::string message = project_->CreateFromFile(Path, CurrentLayout);
    if (!message.empty())
        ShowInformation(this, message);
    UpdateCaption();
    ReadPlotData(false);
}

void MainWindow::FileNew()
{
    if (QuerySave() && CloseAllChildren()) {
        project_->Create();
        UpdateCaption();
        // A new project has no results.
        SetPlotLoaded(false);
    }
    ApplyLrfdColumns();
}

void MainWindow::FileOpen()
{
    if (!QuerySave())
        return;
    const QString path = dialogs_->OpenProject(this, openFilter_);
    if (!path.isEmpty())
        OpenFileName(path);
}

void MainWindow::OpenRecent(int Index)
{
    const QString path = recent_.Entry(Index);
    if (!path.isEmpty() && QuerySave())
        OpenFileName(path);
}

bool MainWindow::OpenFileName(const QString& Path)
{
    if (!CloseAllChildren())
        return false;
    const QString path = QFileInfo(Path).absoluteFilePath();
    QDir::setCurrent(QFileInfo(path).absolutePath());
    LoadProject(path, openFilter_ != TMainDialogs::OlderLayout);
    if (recent_.MoveToTop(path))
        WriteSettings();
    ApplyLrfdColumns();
    return true;
}

bool MainWindow::HandleDroppedFile(const QString& Path)
{
    if (!QuerySave() || !CloseAllChildren())
        return false;
    const QString path = QFileInfo(Path).absoluteFilePath();
    QDir::setCurrent(QFileInfo(path).absolutePath());
    LoadProject(path, true);
    ApplyLrfdColumns();
    return true;
}

bool MainWindow::SaveProject()
{
    const std::string message = project_->SaveToFile();
    if (!message.empty()) {
        ShowInformation(this, message);
        return false;
    }
    return true;
}

bool MainWindow::FileSave()
{
    if (project_->NeedsSaveAs())
        return FileSaveAs();
    return SaveProject();
}

bool MainWindow::FileSaveAs()
{
    const QString title = tr("Save %1 As").arg(DisplayName(project_->FileName()));
    const QString chosen = dialogs_->SaveProject(this, project_->FileName(), title);
    if (chosen.isEmpty())
        return false;
    project_->SetFileName(QFileInfo(chosen).absoluteFilePath());
    UpdateCaption();
    return SaveProject();
}

bool MainWindow::QuerySave()
{
    if (!IsModified())
        return true;
    switch (dialogs_->AskSaveChanges(this)) {
    case TMainDialogs::TAnswer::Yes:
        // A save that is cancelled or fails keeps the project.
        return FileSave();
    case TMainDialogs::TAnswer::No:
        return true;
    case TMainDialogs::TAnswer::Cancel:
        break;
    }
    return false;
}

void MainWindow::ChooseUnits(int Units)
{
    if (Units != project_->Units())
        SetModified(true);
    project_->SetUnits(Units);
}

void MainWindow::ChooseDesignMethod(int Method)
{
    if (Method != project_->DesignMethod())
        SetModified(true);
    project_->SetDesignMethod(Method);
    ApplyLrfdColumns();
    tables_->SetLayerComments(Method == DesignMethod::LRFD);
}

void MainWindow::ChooseDesignControl(int Control)
{
    project_->SetDesignControl(Control);
    const bool length = Control == DesignControl::ShaftLength;
    ShowChild(length ? TChildKind::ShaftLength : TChildKind::DesignLoad);
    CloseChild(length ? TChildKind::DesignLoad : TChildKind::ShaftLength);
}

QString MainWindow::ProjectRunFile(const char* Extension) const
{
    return RunFilePath(project_->FileName(), Extension);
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
    if (OpenChildren().isEmpty())
        return true;
    return CommitChild(mdi_->currentSubWindow());
}

bool MainWindow::CloseAllChildren()
{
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
    a.FactorOfSafety->setEnabled(has(TChildKind::FactorOfSafety) &&
                                 project_->DesignMethod() == DesignMethod::ASD);
    a.ViewElevation->setEnabled(has(TChildKind::ElevationView));
    a.ToolSoilProfile->setEnabled(has(TChildKind::ElevationView));
}

QWidget* MainWindow::Child(TChildKind Kind) const
{
    const QPointer<QMdiSubWindow>& sub = children_[Slot(Kind)];
    return sub && !sub->isHidden() ? sub->widget() : nullptr;
}

QWidget* MainWindow::ShowChild(TChildKind Kind)
{
    QPointer<QMdiSubWindow>& sub = children_[Slot(Kind)];
    bool placed = true;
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
    const QString folder = QDir::currentPath();
    for (int i = 0; i < TMainActions::kRecentItems; ++i) {
        const bool shown = i < recent_.Count();
        a.Recent[i]->setVisible(shown);
        if (shown)
            a.Recent[i]->setText(RecentFileCaption(i + 1, recent_.Entry(i), folder));
    }
    a.RecentSeparator->setVisible(recent_.Count() > 0);
}

void MainWindow::DataMenuStep()
{
    const TMainActions& a = *actions_;
    UpdateChildCommands();
    (project_->Units() == kSI ? a.SIUnits : a.EnglishUnits)->setChecked(true);
    a.ASD->setChecked(project_->DesignMethod() == DesignMethod::ASD);
    a.LRFD->setChecked(project_->DesignMethod() == DesignMethod::LRFD);
    a.SpecifyLoad->setChecked(project_->DesignControl() == DesignControl::DesignLoad);
    a.SpecifyLength->setChecked(project_->DesignControl() == DesignControl::ShaftLength);
}

void MainWindow::ComputationMenuStep()
{
    const TMainActions& a = *actions_;
    a.EditInput->setEnabled(QFileInfo::exists(project_->FileName()));
    a.EditRunNotes->setEnabled(QFileInfo::exists(ProjectRunFile(kRunNotesExtension)));
    a.EditOutput->setEnabled(QFileInfo::exists(ProjectRunFile(kReportExtension)));
}

void MainWindow::GraphicsMenuStep()
{
    const TMainActions& a = *actions_;
    const bool shown = plotLoaded_ && QFileInfo::exists(ProjectRunFile(kPlotDataExtension));
    for (QAction* item : a.GraphicsItems)
        item->setEnabled(shown);
    // One load-settlement curve per diameter: no bounds to show.
    if (project_->SettlementFlag() == 0)
        for (QAction* bound : {a.UpperBound, a.LowerBound, a.CombinedSettlement})
            bound->setEnabled(false);
}

void MainWindow::WindowMenuStep()
{
    const TMainActions& a = *actions_;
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
// Results

void MainWindow::SetPlotLoaded(bool Value)
{
    plotLoaded_ = Value;
    actions_->ToolCombinedPlot->setEnabled(Value);
    actions_->ToolLoadSettlement->setEnabled(Value);
}

void MainWindow::ReadPlotData(bool ShowErrors)
{
    const QString plotFile = ProjectRunFile(kPlotDataExtension);
    SetPlotLoaded(plotReader_ && QFileInfo::exists(plotFile) && plotReader_(plotFile, ShowErrors));
}

// ---------------------------------------------------------------------------
// The desktop

void MainWindow::OpenInEditor(const QString& File)
{
    const QString file = QFileInfo(File).absoluteFilePath();
    bool started = false;
    if (const std::optional<TEditorCommand> command = EditorCommand(editorPath_, file))
        started = shell_->StartProgram(command->Program, command->Arguments);
    else
        started = shell_->OpenUrl(QUrl::fromLocalFile(file));
    if (!started)
        ShowInformation(this, "An error occurred in running the Word Processor");
}

void MainWindow::OpenHelpDocument(THelpDocument Document)
{
    const QString path = QDir(programFolder_).filePath(HelpDocumentFile(Document));
    if (!QFileInfo(path).isFile()) {
        ShowInformation(this, tr("The document was not found:\r%1").arg(QDir::toNativeSeparators(path)).toStdString());
        return;
    }
    // What the desktop does with it is its own affair.
    shell_->OpenUrl(QUrl::fromLocalFile(path));
}

void MainWindow::CheckForUpdates()
{
    const std::optional<QUrl> url = UpdateCheckUrl(settings_->UpdateAddress());
    if (!url) {
        ShowInformation(this, tr("No address for the update check is set.\rSet \"%1\" in the group \"%2\" of %3 "
                                 "to an http or https address.")
                                  .arg(QLatin1String(TAppSettings::kUpdateAddressKey),
                                       QLatin1String(TAppSettings::kGroup), settings_->FileName())
                                  .toStdString());
        return;
    }
    shell_->OpenUrl(*url);
}

// ---------------------------------------------------------------------------
// Window events

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!CommitActiveChild() || !QuerySave()) {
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
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QMainWindow::eventFilter(Watched, Event);
    auto* target = qobject_cast<QWidget*>(Watched);
    if (!target || target->window() != this)
        return QMainWindow::eventFilter(Watched, Event);
    auto* drop = static_cast<QDropEvent*>(Event);
    const QString file = DroppedFile(drop->mimeData());
    if (file.isEmpty())
        return QMainWindow::eventFilter(Watched, Event);
    drop->acceptProposedAction();
    // Handled whether or not the user lets the project go.
    if (type == QEvent::Drop)
        HandleDroppedFile(file);
    return true;
}

}  // namespace axilo

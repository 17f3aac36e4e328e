#include "ProjectDocument.h"

#include "DisplayName.h"
#include "RunControl.h"
#include "RunFiles.h"
#include "SaveTarget.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace axilo {

namespace {

// A digest of the file's contents; none when it cannot be read.
std::optional<QByteArray> ContentsDigest(const QString& Path)
{
    QFile file(Path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

// Counts a save step under way for as long as it lives.
class TSaveStep {
public:
    explicit TSaveStep(int& Steps) : steps_(Steps) { ++steps_; }
    ~TSaveStep() { --steps_; }
    TSaveStep(const TSaveStep&) = delete;
    TSaveStep& operator=(const TSaveStep&) = delete;

private:
    int& steps_;
};

}  // namespace

std::string ProjectSaveRefusal(const QString& FileName)
{
    if (std::string refusal = SaveTargetRefusal(FileName); !refusal.empty())
        return refusal;
    return RunFileClash(FileName);
}

TProjectDocument::TProjectDocument(TProjectHost& Host, QObject* Parent)
    : QObject(Parent), host_(Host), tables_(std::make_unique<TSoilTables>())
{
    project_ = std::make_unique<TProgramData>(*tables_);
    tables_->SetLayerComments(false);
}

TProjectDocument::~TProjectDocument() = default;

void TProjectDocument::Start(const QString& Argument)
{
    if (!Argument.isEmpty()) {
        const QString path = CommandLineProjectPath(Argument);
        // The current folder stays as it is.
        if (QFileInfo(path).isFile())
            Load(path, true);
    }
    ApplyLrfdColumns();
}

// ---------------------------------------------------------------------------
// The save question

bool TProjectDocument::QuerySave()
{
    if (!IsModified())
        return true;
    const TSaveStep step(saveSteps_);
    switch (host_.AskSaveChanges()) {
    case TSaveAnswer::Yes:
        // A save that is cancelled or fails keeps the project.
        return Save();
    case TSaveAnswer::No:
        return true;
    case TSaveAnswer::Cancel:
        break;
    }
    return false;
}

bool TProjectDocument::QueryClose()
{
    return host_.CommitActiveChild() && QuerySave();
}

// ---------------------------------------------------------------------------
// New, Open

void TProjectDocument::Load(const QString& Path, bool CurrentLayout)
{
    // Taken before reading: a file changed while it is read then counts as
    // changed since, and the next save asks.
    const std::optional<QByteArray> contents = ContentsDigest(Path);
    const std::string message = project_->CreateFromFile(Path, CurrentLayout);
    diskContents_ = contents;
    if (!message.empty())
        host_.ShowMessage(message);
    emit FileNameChanged(project_->FileName());
    emit ProjectReplaced();
    ReadPlotData(false);
}

bool TProjectDocument::New()
{
    const bool replaced = QuerySave() && host_.CloseChildWindows();
    if (replaced) {
        project_->Create();
        diskContents_.reset();
        emit FileNameChanged(project_->FileName());
        emit ProjectReplaced();
        // A new project has no results.
        SetPlotLoaded(false);
    }
    ApplyLrfdColumns();
    return replaced;
}

bool TProjectDocument::Open()
{
    if (!QuerySave())
        return false;
    const QString path = host_.AskOpenFile(openFilter_);
    return !path.isEmpty() && OpenFile(path);
}

bool TProjectDocument::OpenRecent(int Index)
{
    const QString path = recent_.Entry(Index);
    return !path.isEmpty() && QuerySave() && OpenFile(path);
}

bool TProjectDocument::OpenFile(const QString& Path)
{
    if (!host_.CloseChildWindows())
        return false;
    const QString path = QFileInfo(Path).absoluteFilePath();
    QDir::setCurrent(QFileInfo(path).absolutePath());
    Load(path, openFilter_ != OpenFilter::OlderLayout);
    if (recent_.MoveToTop(path))
        emit RecentFilesChanged();
    ApplyLrfdColumns();
    return true;
}

bool TProjectDocument::OpenDropped(const QString& Path)
{
    // A value typed and not yet stored belongs to the project the question
    // is about: the active window stores it first, as before Open.
    if (!host_.CommitActiveChild() || !QuerySave() || !host_.CloseChildWindows())
        return false;
    const QString path = QFileInfo(Path).absoluteFilePath();
    QDir::setCurrent(QFileInfo(path).absolutePath());
    Load(path, true);
    ApplyLrfdColumns();
    return true;
}

QString TProjectDocument::Folder()
{
    return QDir::currentPath();
}

// ---------------------------------------------------------------------------
// Save, Save As

void TProjectDocument::RememberDiskFile()
{
    diskContents_ = ContentsDigest(project_->FileName());
}

bool TProjectDocument::FileChangedOnDisk() const
{
    if (project_->NeedsSaveAs())
        return false;
    const QString& path = project_->FileName();
    if (!QFileInfo::exists(path))
        return false;
    const std::optional<QByteArray> now = ContentsDigest(path);
    return !now || !diskContents_ || *now != *diskContents_;
}

bool TProjectDocument::ReloadFromDisk()
{
    if (!host_.CloseChildWindows())
        return false;
    // A copy: loading first gives the project a new project's name.
    const QString path = project_->FileName();
    Load(path, project_->CurrentFormat());
    ApplyLrfdColumns();
    // A file not read to its end has said why; what was read is shown, and
    // nothing may take it for the whole project.
    return !project_->NeedsSaveAs();
}

bool TProjectDocument::Write()
{
    const std::string message = project_->SaveToFile();
    if (!message.empty()) {
        host_.ShowMessage(message);
        return false;
    }
    RememberDiskFile();
    return true;
}

bool TProjectDocument::Save()
{
    const TSaveStep step(saveSteps_);
    if (project_->NeedsSaveAs())
        return SaveAs();
    if (FileChangedOnDisk()) {
        switch (host_.AskDiskFileChanged(project_->FileName())) {
        case TDiskFileAnswer::UseDiskFile:
            return ReloadFromDisk();
        case TDiskFileAnswer::WriteOver:
            break;
        case TDiskFileAnswer::Cancel:
            return false;
        }
    }
    return Write();
}

bool TProjectDocument::SaveAs()
{
    const TSaveStep step(saveSteps_);
    const QString title = QStringLiteral("Save %1 As").arg(DisplayName(project_->FileName()));
    const QString chosen = host_.AskSaveFile(project_->FileName(), title);
    if (chosen.isEmpty())
        return false;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    // Asked again: the file may have changed since the dialog accepted it.
    if (const std::string refusal = ProjectSaveRefusal(path); !refusal.empty()) {
        host_.ShowMessage(refusal);
        return false;
    }
    // A name that could not be written is not taken: Save and the save
    // question keep writing where the project was.
    if (const std::string message = project_->SaveToFileAs(path); !message.empty()) {
        host_.ShowMessage(message);
        return false;
    }
    RememberDiskFile();
    emit FileNameChanged(project_->FileName());
    return true;
}

// ---------------------------------------------------------------------------
// Results, soil tables

void TProjectDocument::SetPlotLoaded(bool Value)
{
    if (Value == plotLoaded_)
        return;
    plotLoaded_ = Value;
    emit PlotLoadedChanged(Value);
}

void TProjectDocument::ReadPlotData(bool ShowErrors)
{
    const QString plotFile = RunFilePath(project_->FileName(), kPlotDataExtension);
    SetPlotLoaded(plotReader_ && QFileInfo::exists(plotFile) && plotReader_(plotFile, ShowErrors));
}

void TProjectDocument::ApplyLrfdColumns()
{
    tables_->ShowLrfdColumns(project_->DesignMethod() == DesignMethod::LRFD);
}

}  // namespace axilo

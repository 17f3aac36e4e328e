#include "ProjectDocument.h"

#include "DisplayName.h"
#include "RunControl.h"
#include "RunFiles.h"
#include "SaveTarget.h"

#include <QDir>
#include <QFileInfo>

namespace axilo {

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
    const std::string message = project_->CreateFromFile(Path, CurrentLayout);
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

bool TProjectDocument::Write()
{
    const std::string message = project_->SaveToFile();
    if (!message.empty()) {
        host_.ShowMessage(message);
        return false;
    }
    return true;
}

bool TProjectDocument::Save()
{
    if (project_->NeedsSaveAs())
        return SaveAs();
    return Write();
}

bool TProjectDocument::SaveAs()
{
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

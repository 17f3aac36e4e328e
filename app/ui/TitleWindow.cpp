#include "TitleWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace axilo {

TdlgTitle::TdlgTitle(TDataEntryContext Context, QWidget* Parent)
    : TDataEntryForm(DataEntry::EWindow::Title, std::move(Context), Parent)
{
    auto* main = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Enter line of text for project description:"), this);
    // A single-line box: Enter starts no new line.
    title_ = new QLineEdit(this);
    title_->setMaxLength(DataEntry::kTitleMaxLength);
    title_->setMinimumWidth(title_->fontMetrics().averageCharWidth() * 60);
    label->setBuddy(title_);
    main->addWidget(label);
    main->addWidget(title_);
}

void TdlgTitle::LoadControls(const TProjectValues& Values)
{
    title_->setText(Values.Title);
}

void TdlgTitle::StoreControls(TProjectValues& Values)
{
    // Stored (and the project marked modified) only when it differs, case
    // included.
    Values.Title = title_->text();
}

}  // namespace axilo

#include "OptionsWindow.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace axilo {

namespace {

// Programs on Linux carry no extension: the first filter shows the files
// the user may run, the second every file. A program need not be writable
// by the user, so read-only files are not refused.
QString ChooseProgramFile(QWidget* Parent, const QString& Start)
{
    QFileDialog dialog(Parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString programs = QStringLiteral("Programs (*)");
    dialog.setNameFilters({programs, QStringLiteral("All Files (*)")});
    const QDir::Filters runnable = QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDot;
    const QDir::Filters all = QDir::AllDirs | QDir::Files | QDir::NoDot;
    dialog.setFilter(runnable);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& filter) { dialog.setFilter(filter == programs ? runnable : all); });
    if (!Start.isEmpty()) {
        const QFileInfo start(Start);
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

TProgramChooser& Chooser()
{
    static TProgramChooser chooser = ChooseProgramFile;
    return chooser;
}

}  // namespace

TProgramChooser SetProgramChooser(TProgramChooser Chooser_)
{
    if (!Chooser_)
        Chooser_ = ChooseProgramFile;
    return std::exchange(Chooser(), std::move(Chooser_));
}

TDlgOptions::TDlgOptions(TDataEntryContext Context, QWidget* Parent)
    : TDataEntryForm(DataEntry::EWindow::ControlOptions, std::move(Context), Parent)
{
    auto* main = new QVBoxLayout(this);

    auto* editorRow = new QGridLayout;
    auto* editorLabel = new QLabel(tr("&Text Editor:"), this);
    editor_ = new QLineEdit(this);
    editor_->setMinimumWidth(260);
    editorLabel->setBuddy(editor_);
    browse_ = new QPushButton(tr("&Browse..."), this);
    connect(browse_, &QPushButton::clicked, this, &TDlgOptions::BrowseClick);
    editorRow->addWidget(editorLabel, 0, 0, 1, 2);
    editorRow->addWidget(editor_, 1, 0);
    editorRow->addWidget(browse_, 1, 1);
    main->addLayout(editorRow);

    auto* fieldRow = new QGridLayout;
    for (const auto& spec : DataEntry::Fields(Kind()))
        AddField(spec, fieldRow, 0);
    main->addLayout(fieldRow);

    auto* group = new QGroupBox(tr("End Bearing in Sands"), this);
    auto* groupLayout = new QVBoxLayout(group);
    linear_ = new QRadioButton(tr("Use linear interpolation from zero at ground to "), group);
    auto* linearMore = new QLabel(tr("maximum values at 10 pile diameters."), group);
    // The second line starts under the first line's text.
    linearMore->setIndent(linear_->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, linear_) +
                          linear_->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, linear_));
    maximum_ = new QRadioButton(tr("Use maximum values at any depth"), group);
    // Exclusive: a click (or Space) on the selected button leaves it
    // selected; the user can only move the choice to the other.
    sandTip_ = new QButtonGroup(this);
    sandTip_->addButton(linear_, 0);
    sandTip_->addButton(maximum_, 1);
    groupLayout->addWidget(linear_);
    groupLayout->addWidget(linearMore);
    groupLayout->addWidget(maximum_);
    main->addWidget(group);
}

void TDlgOptions::BrowseClick()
{
    const QString chosen = Chooser()(this, editor_->text());
    if (!chosen.isEmpty())
        editor_->setText(chosen);
}

void TDlgOptions::LoadControls(const TProjectValues& Values)
{
    editor_->setText(Context().EditorPath());
    const int button = DataEntry::SandTipButton(Values.SandTipOption);
    // An exclusive group cannot clear its selection: it is let go while
    // neither is shown for an unknown option.
    sandTip_->setExclusive(false);
    linear_->setChecked(button == 0);
    maximum_->setChecked(button == 1);
    sandTip_->setExclusive(true);
}

void TDlgOptions::StoreControls(TProjectValues& Values)
{
    Context().SetEditorPath(editor_->text());
    Values.SandTipOption = DataEntry::SandTipOption(sandTip_->checkedId(), Values.SandTipOption);
}

}  // namespace axilo

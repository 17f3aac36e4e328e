/*
 * Implements the main window's questions, file dialogs and desktop hand-offs with Qt message
 * boxes, file dialogs, desktop services and detached processes. Each question turns the box's
 * result into the program's own answer enum, and any result not chosen explicitly counts as
 * Cancel.
 */
#include "Desktop.h"

#include "MessageBoxes.h"
#include "SaveFileDialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace axilo {

TMainDialogs::TAnswer TMainDialogs::AskSaveChanges(QWidget* Parent)
{
    TCopyableMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                            QObject::tr("Do you want to save any changes?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Parent);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    // Escape or closing the box gives neither Yes nor No, so it counts as Cancel.
    default:
        return TAnswer::Cancel;
    }
}

TDiskFileAnswer TMainDialogs::AskDiskFileChanged(QWidget* Parent, const QString& FileName)
{
    TCopyableMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                            QObject::tr("%1 has been changed on disk since this program opened or last saved it.\n\n"
                                        "Use the file on disk in place of the project shown here, write this "
                                        "project over it, or cancel?")
                                .arg(QDir::toNativeSeparators(FileName)),
                            QMessageBox::NoButton, Parent);
    const QPushButton* useDisk = box.addButton(QObject::tr("&Use File on Disk"), QMessageBox::AcceptRole);
    const QPushButton* writeOver = box.addButton(QObject::tr("&Write Over It"), QMessageBox::DestructiveRole);
    // Enter and Escape both leave the file on disk as it is.
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    // The answer comes from which button was clicked, not from exec's return value, because the
    // two added buttons carry roles rather than standard button codes.
    if (box.clickedButton() == useDisk)
        return TDiskFileAnswer::UseDiskFile;
    if (box.clickedButton() == writeOver)
        return TDiskFileAnswer::WriteOver;
    return TDiskFileAnswer::Cancel;
}

QString TMainDialogs::OpenProject(QWidget* Parent, int& Filter)
{
    const QStringList filters = {QStringLiteral("AXILO 2012(*.axd)"), QStringLiteral("AXILO 6.0(*.axd)"),
                                 QStringLiteral("All Files(*.*)")};
    QFileDialog dialog(Parent, QObject::tr("Open"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("axd"));
    dialog.setNameFilters(filters);
    // An out-of-range Filter falls back to the first entry; for example, Filter 5 starts on the
    // AXILO 2012 filter.
    dialog.selectNameFilter(filters.value(Filter, filters.first()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Written back only when the dialog is accepted, and the list's order fixes the index; a
    // filter that is not found gives -1, which is clamped to 0.
    Filter = std::max<int>(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));
    return dialog.selectedFiles().first();
}

QString TMainDialogs::SaveProject(QWidget* Parent, const QString& FileName, const QString& Title)
{
    // A missing folder, a read-only file and a name the run itself writes
    // are refused while the dialog is open.
    TSaveFileDialog dialog(Parent, ProjectSaveRefusal);
    dialog.setWindowTitle(Title);
    dialog.setDefaultSuffix(QStringLiteral("axd"));
    dialog.setNameFilters({QStringLiteral("AXILO 7.0(*.axd)"), QStringLiteral("All File(*.*)")});
    // Presets the proposed name, so the dialog opens on the given file name.
    dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

bool TShell::OpenUrl(const QUrl& Url)
{
    // False when the desktop has no handler that accepts the url.
    return QDesktopServices::openUrl(Url);
}

bool TShell::StartProgram(const QString& Program, const QStringList& Arguments)
{
    // The new process is not waited for; false only when it fails to start.
    return QProcess::startDetached(Program, Arguments);
}

}  // namespace axilo

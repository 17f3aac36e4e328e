// The main window's questions and file dialogs, and what it hands to the
// desktop (documents, addresses, the external editor). Tests put scripted
// versions in their place.
#pragma once

#include "ProjectDocument.h"

#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace axilo {

class TMainDialogs {
public:
    virtual ~TMainDialogs() = default;

    using TAnswer = TSaveAnswer;
    // "Do you want to save any changes?" with Yes, No and Cancel.
    virtual TAnswer AskSaveChanges(QWidget* Parent);
    // The project's file FileName changed on disk since the program read or
    // wrote it: use the file on disk, write over it, or cancel.
    virtual TDiskFileAnswer AskDiskFileChanged(QWidget* Parent, const QString& FileName);

    // Filters of the Open dialog; the second reads the older project layout.
    enum TOpenFilter {
        CurrentLayout = OpenFilter::CurrentLayout,
        OlderLayout = OpenFilter::OlderLayout,
        AllFiles = OpenFilter::AllFiles
    };
    // The Open dialog, starting on Filter, which takes the filter last
    // chosen; empty when cancelled.
    virtual QString OpenProject(QWidget* Parent, int& Filter);
    // The Save dialog preset to FileName, with Title; empty when cancelled.
    virtual QString SaveProject(QWidget* Parent, const QString& FileName, const QString& Title);
};

class TShell {
public:
    virtual ~TShell() = default;
    // Hands a document or address to the desktop; false when it refused.
    virtual bool OpenUrl(const QUrl& Url);
    // Starts a program with its arguments, without waiting and without a
    // shell; false when it could not be started.
    virtual bool StartProgram(const QString& Program, const QStringList& Arguments);
};

}  // namespace axilo

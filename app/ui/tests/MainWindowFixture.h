// A main window on a settings file of its own in a temporary folder, with
// scripted dialogs, a shell that records what it is handed, and the
// information boxes collected instead of shown.
#pragma once

#include "ChildWindow.h"
#include "DataEntryWindows.h"
#include "Desktop.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "ScriptedAnswers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Readable values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}';
}
inline void PrintTo(const QUrl& u, std::ostream* os)
{
    *os << u.toString().toStdString();
}

namespace axilo::test {

struct TScriptedDialogs : TMainDialogs {
    std::deque<TAnswer> answers;    // empty: the test did not expect the question
    std::deque<QString> openNames;  // one per Open dialog; empty string: cancelled
    std::deque<QString> saveNames;  // one per Save dialog
    std::deque<TDiskFileAnswer> diskAnswers;  // empty: the file was not expected to change
    int questions = 0;
    int diskQuestions = 0;
    int openDialogs = 0;
    int saveDialogs = 0;
    int openFilterChosen = -1;      // the filter the user picks, -1: leave it
    QString lastSaveTitle;

    TAnswer AskSaveChanges(QWidget*) override
    {
        ++questions;
        return NextAnswer(answers, "save question", TAnswer::Cancel);
    }
    TDiskFileAnswer AskDiskFileChanged(QWidget*, const QString&) override
    {
        ++diskQuestions;
        return NextAnswer(diskAnswers, "question about the file on disk", TDiskFileAnswer::Cancel);
    }
    QString OpenProject(QWidget*, int& Filter) override
    {
        ++openDialogs;
        if (openFilterChosen >= 0)
            Filter = openFilterChosen;
        QString name = openNames.empty() ? QString() : openNames.front();
        if (!openNames.empty())
            openNames.pop_front();
        return name;
    }
    QString SaveProject(QWidget*, const QString&, const QString& Title) override
    {
        ++saveDialogs;
        lastSaveTitle = Title;
        QString name = saveNames.empty() ? QString() : saveNames.front();
        if (!saveNames.empty())
            saveNames.pop_front();
        return name;
    }
};

struct TRecordingShell : TShell {
    QList<QUrl> urls;
    QList<QStringList> programs;  // program, then its arguments
    bool succeeds = true;

    bool OpenUrl(const QUrl& Url) override
    {
        urls.append(Url);
        return succeeds;
    }
    bool StartProgram(const QString& Program, const QStringList& Arguments) override
    {
        programs.append(QStringList{Program} + Arguments);
        return succeeds;
    }
};

// A data-entry window stand-in: counts its commits and can refuse them or
// refuse to close, as a window with an invalid entry does.
class TFakeChild : public QWidget, public TChildWindow {
public:
    explicit TFakeChild(const QString& Title) { setWindowTitle(Title); }
    int commits = 0;
    bool refuseCommit = false;
    bool refuseClose = false;

    bool CommitEdits() override
    {
        ++commits;
        return !refuseCommit;
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (refuseClose)
            event->ignore();
        else
            event->accept();
    }
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedFolder = QDir::currentPath();
        previousHook = SetInformationHook(
            [this](QWidget*, const std::string& message) { messages.push_back(message); });
    }

    void TearDown() override
    {
        window.reset();
        SetInformationHook(previousHook);
        QDir::setCurrent(savedFolder);
    }

    QString IniFile() const { return dir.filePath("AXILO.ini"); }

    // A window on this test's settings, started with Argument.
    MainWindow& Open(const QString& Argument = {})
    {
        window.reset();
        window = std::make_unique<MainWindow>(std::make_unique<TAppSettings>(IniFile()));
        auto d = std::make_unique<TScriptedDialogs>();
        dialogs = d.get();
        window->SetDialogs(std::move(d));
        auto s = std::make_unique<TRecordingShell>();
        shell = s.get();
        window->SetShell(std::move(s));
        window->SetProgramFolder(dir.filePath("program"));
        window->Start(Argument);
        return *window;
    }

    // A shown and active main window started with Argument, its data-entry
    // windows registered, at a size where they open in view.
    MainWindow& StartShown(const QString& Argument = {})
    {
        MainWindow& main = Open(Argument);
        RegisterDataEntryWindows(main);
        main.resize(1100, 800);
        main.show();
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        return main;
    }

    // A copy of the sample project under Name in the temporary folder.
    QString CopySample(const QString& Name, const QString& Folder = {}) const
    {
        const QString folder = Folder.isEmpty() ? dir.path() : Folder;
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(Name);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(AXILO_ENGINE_FIXTURES "/sample/sample.axd", path));
        return path;
    }

    // Shows W as the active window, so that its shortcuts work.
    static void ShowActive(MainWindow& W)
    {
        W.show();
        QApplication::setActiveWindow(&W);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&W));
    }

    // Puts a fake child window into the document area.
    TFakeChild* AddFake(const QString& Title)
    {
        auto* child = new TFakeChild(Title);
        window->AddChildWindow(child)->show();
        window->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
        return child;
    }

    QTemporaryDir dir;
    QString savedFolder;
    InformationHook previousHook;
    std::vector<std::string> messages;
    std::unique_ptr<MainWindow> window;
    TScriptedDialogs* dialogs = nullptr;
    TRecordingShell* shell = nullptr;
};

}  // namespace axilo::test

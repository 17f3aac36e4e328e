// The project's life without a window: the save question and what each
// answer leads to, child windows that refuse to close, Open with its
// layout, the recent files and the folder, Save and Save As, plot data.
#include "ProjectDocument.h"

#include "ColumnTypes.h"
#include "ProjectSamples.h"
#include "ScriptedAnswers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace axilo {
namespace {

// Answers from a script and counts what was asked.
struct TScriptedHost : TProjectHost {
    std::deque<TSaveAnswer> answers;  // empty: the question was not expected
    std::deque<QString> openNames;    // one per Open dialog; empty string: cancelled
    std::deque<QString> saveNames;    // one per Save dialog
    int openFilterChosen = -1;        // the filter the user picks, -1: leave it
    bool refuseCommit = false;
    bool refuseClose = false;
    std::function<void()> onCommit;  // what the active window stores
    std::deque<TDiskFileAnswer> diskAnswers;  // empty: the file was not expected to change
    std::vector<QString> diskQuestions;       // the file each was about


    int questions = 0;
    int openDialogs = 0;
    int saveDialogs = 0;
    int closes = 0;
    int commits = 0;
    QString lastSaveTitle;
    std::vector<std::string> messages;

    TSaveAnswer AskSaveChanges() override
    {
        ++questions;
        return test::NextAnswer(answers, "save question", TSaveAnswer::Cancel);
    }
    QString AskOpenFile(int& Filter) override
    {
        ++openDialogs;
        if (openFilterChosen >= 0)
            Filter = openFilterChosen;
        return Next(openNames);
    }
    QString AskSaveFile(const QString&, const QString& Title) override
    {
        ++saveDialogs;
        lastSaveTitle = Title;
        return Next(saveNames);
    }
    TDiskFileAnswer AskDiskFileChanged(const QString& FileName) override
    {
        diskQuestions.push_back(FileName);
        return test::NextAnswer(diskAnswers, "question about the file on disk", TDiskFileAnswer::Cancel);
    }
    void ShowMessage(const std::string& Message) override { messages.push_back(Message); }
    bool CommitActiveChild() override
    {
        ++commits;
        if (onCommit && !refuseCommit)
            onCommit();
        return !refuseCommit;
    }
    bool CloseChildWindows() override
    {
        ++closes;
        return !refuseClose;
    }

    static QString Next(std::deque<QString>& names)
    {
        if (names.empty())
            return {};
        QString name = names.front();
        names.pop_front();
        return name;
    }
};

class ProjectDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedFolder = QDir::currentPath();
        QObject::connect(&doc, &TProjectDocument::FileNameChanged, [this](const QString& f) { names.append(f); });
        QObject::connect(&doc, &TProjectDocument::RecentFilesChanged, [this] { ++recentChanges; });
        QObject::connect(&doc, &TProjectDocument::PlotLoadedChanged, [this](bool l) { plotSignals.push_back(l); });
    }
    void TearDown() override { QDir::setCurrent(savedFolder); }

    // A copy of the sample project (two layers, ASD) under Name.
    QString CopySample(const QString& Name, const QString& Folder = {}) const
    {
        const QString folder = Folder.isEmpty() ? dir.path() : Folder;
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(Name);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(AXILO_ENGINE_FIXTURES "/sample/sample.axd", path));
        return QFileInfo(path).absoluteFilePath();
    }

    // An unsaved new project with an edit of its own, as after the title
    // window stored one.
    void EditNewProject()
    {
        doc.Project().SetTitle("Pier 7");
        doc.SetModified(true);
    }

    QTemporaryDir dir;
    QString savedFolder;
    TScriptedHost host;
    TProjectDocument doc{host};
    QStringList names;
    int recentChanges = 0;
    std::vector<bool> plotSignals;
};

// What the save question lets through, for every command that asks it.
TEST_F(ProjectDocumentTest, EachAnswerToTheSaveQuestionDecidesEveryCommandThatAsksIt)
{
    struct Answer {
        const char* what;
        TSaveAnswer answer;
        bool saveAsChosen;  // Save As gets a name (else it is cancelled)
        bool writable;      // ... in a folder that exists
        bool goesOn;
    };
    const Answer answers[] = {
        {"Cancel", TSaveAnswer::Cancel, false, false, false},
        {"No", TSaveAnswer::No, false, false, true},
        {"Yes, Save As cancelled", TSaveAnswer::Yes, false, false, false},
        {"Yes, the save fails", TSaveAnswer::Yes, true, false, false},
        {"Yes, saved", TSaveAnswer::Yes, true, true, true},
    };
    const QString other = CopySample("other.axd");
    struct Command {
        const char* what;
        std::function<bool(TProjectDocument&, TScriptedHost&)> run;
        QString fileAfter;  // the project's file when the command went on
    };
    const Command commands[] = {
        {"the question alone", [](TProjectDocument& d, TScriptedHost&) { return d.QuerySave(); }, {}},
        {"New", [](TProjectDocument& d, TScriptedHost&) { return d.New(); }, "NewShaft.axd"},
        {"Open",
         [&](TProjectDocument& d, TScriptedHost& h) {
             h.openNames.push_back(other);
             return d.Open();
         },
         other},
        {"a drop", [&](TProjectDocument& d, TScriptedHost&) { return d.OpenDropped(other); }, other},
        {"closing", [](TProjectDocument& d, TScriptedHost&) { return d.QueryClose(); }, {}},
    };
    int n = 0;
    for (const Command& c : commands)
        for (const Answer& a : answers) {
            const std::string what = std::string(c.what) + ", " + a.what;
            TScriptedHost h;
            TProjectDocument d(h);
            d.Project().SetTitle("Pier 7");
            d.SetModified(true);
            h.answers.push_back(a.answer);
            const QString target = dir.filePath(a.writable ? QStringLiteral("saved%1.axd").arg(++n)
                                                           : QStringLiteral("no such folder/saved.axd"));
            if (a.saveAsChosen)
                h.saveNames.push_back(target);

            EXPECT_EQ(c.run(d, h), a.goesOn) << what;
            EXPECT_EQ(h.questions, 1) << what;
            EXPECT_EQ(h.saveDialogs, a.answer == TSaveAnswer::Yes ? 1 : 0) << what;
            EXPECT_EQ(h.messages.size(), a.saveAsChosen && !a.writable ? 1u : 0u) << what;
            if (a.goesOn && !c.fileAfter.isEmpty()) {
                EXPECT_EQ(d.FileName(), c.fileAfter) << what;
                EXPECT_FALSE(d.IsModified()) << what;
            } else if (!a.goesOn) {
                // The project stays as it was, edits and all.
                EXPECT_EQ(d.Project().Title(), "Pier 7") << what;
                EXPECT_TRUE(d.IsModified()) << what;
                EXPECT_EQ(h.openDialogs, 0) << what;
                EXPECT_EQ(h.closes, 0) << what;
            }
            if (a.writable) {
                EXPECT_TRUE(QFile::exists(target)) << what;
            }
        }
}

TEST_F(ProjectDocumentTest, AnUnchangedProjectIsLetGoWithoutTheQuestion)
{
    EXPECT_TRUE(doc.QuerySave());
    EXPECT_TRUE(doc.QueryClose());
    EXPECT_TRUE(doc.New());
    EXPECT_EQ(host.questions, 0);
}

TEST_F(ProjectDocumentTest, ClosingStopsAtAChildWindowThatRefusesItsEntryBeforeAsking)
{
    EditNewProject();
    host.refuseCommit = true;
    EXPECT_FALSE(doc.QueryClose());
    EXPECT_EQ(host.questions, 0);
}

// A child window that holds an invalid entry will not close: the project
// it shows is not replaced.
TEST_F(ProjectDocumentTest, AChildWindowThatRefusesToCloseStopsNewOpenAndADrop)
{
    const QString project = CopySample("pier.axd", dir.filePath("jobs"));
    struct Command {
        const char* what;
        std::function<bool()> run;
    };
    const Command commands[] = {
        {"New", [&] { return doc.New(); }},
        {"Open",
         [&] {
             host.openNames.push_back(project);
             return doc.Open();
         }},
        {"a recent file", [&] { return doc.OpenRecent(0); }},
        {"a drop", [&] { return doc.OpenDropped(project); }},
    };
    doc.AssignRecentFiles({project});
    doc.Project().SetTitle("Pier 7");
    for (const Command& c : commands) {
        host.refuseClose = true;
        names.clear();
        recentChanges = 0;
        EXPECT_FALSE(c.run()) << c.what;
        EXPECT_EQ(doc.FileName(), "NewShaft.axd") << c.what;
        EXPECT_EQ(doc.Project().Title(), "Pier 7") << c.what;
        EXPECT_EQ(QDir::currentPath(), savedFolder) << c.what;
        EXPECT_TRUE(names.isEmpty()) << c.what;
        EXPECT_EQ(recentChanges, 0) << c.what;
    }
    EXPECT_EQ(host.questions, 0);  // nothing was modified

    // Once the window lets go, each goes on.
    host.refuseClose = false;
    for (const Command& c : commands) {
        doc.Project().SetTitle("Pier 7");
        EXPECT_TRUE(c.run()) << c.what;
        EXPECT_NE(doc.Project().Title(), "Pier 7") << c.what;
    }
    EXPECT_EQ(doc.FileName(), project);
}

// A value typed into the active window and not yet stored is the
// project's: a drop has that window store it before the save question.
TEST_F(ProjectDocumentTest, ADropHasTheActiveWindowStoreItsEntryBeforeAsking)
{
    const QString other = CopySample("other.axd");
    // A refused entry stops the drop before anything is asked or closed.
    host.refuseCommit = true;
    EXPECT_FALSE(doc.OpenDropped(other));
    EXPECT_EQ(host.commits, 1);
    EXPECT_EQ(host.questions, 0);
    EXPECT_EQ(host.closes, 0);
    EXPECT_EQ(doc.FileName(), "NewShaft.axd");

    // The stored entry is a change: the question comes, Cancel keeps it.
    host.refuseCommit = false;
    host.onCommit = [this] { EditNewProject(); };
    host.answers.push_back(TSaveAnswer::Cancel);
    EXPECT_FALSE(doc.OpenDropped(other));
    EXPECT_EQ(host.commits, 2);
    EXPECT_EQ(host.questions, 1);
    EXPECT_EQ(doc.FileName(), "NewShaft.axd");
    EXPECT_EQ(doc.Project().Title(), "Pier 7");
    EXPECT_TRUE(doc.IsModified());

    // No: the dropped project opens.
    host.answers.push_back(TSaveAnswer::No);
    EXPECT_TRUE(doc.OpenDropped(other));
    EXPECT_EQ(host.questions, 2);
    EXPECT_EQ(doc.FileName(), other);
}

TEST_F(ProjectDocumentTest, NewAppliesTheLrfdColumnsEvenWhenItStops)
{
    doc.Start({});  // ASD: the columns are hidden
    TGridTable& d = doc.Tables().D();
    doc.Project().SetDesignMethod(DesignMethod::LRFD);
    ASSERT_FALSE(d.Column(LayerColumn::RFSide)->Visible());
    host.refuseClose = true;
    EXPECT_FALSE(doc.New());
    EXPECT_TRUE(d.Column(LayerColumn::RFSide)->Visible());
    EXPECT_TRUE(d.Column(LayerColumn::RFTip)->Visible());

    host.refuseClose = false;
    EXPECT_TRUE(doc.New());  // ASD again
    EXPECT_FALSE(d.Column(LayerColumn::RFSide)->Visible());
}

TEST_F(ProjectDocumentTest, OpenTakesTheChosenLayoutTheFolderAndTheTopOfTheRecentFiles)
{
    const QString sub = dir.filePath("jobs");
    const QString first = CopySample("first.axd", sub);
    const QString second = CopySample("second.axd");

    host.openNames.push_back(first);
    EXPECT_TRUE(doc.Open());
    EXPECT_TRUE(doc.Project().CurrentFormat());
    EXPECT_EQ(QDir::currentPath(), QDir(sub).canonicalPath());
    EXPECT_EQ(TProjectDocument::Folder(), QDir(sub).canonicalPath());
    EXPECT_EQ(names, QStringList({first}));
    EXPECT_EQ(recentChanges, 1);

    // The older layout, chosen once, holds for the recent files too; a
    // cancelled dialog opens nothing.
    host.openFilterChosen = OpenFilter::OlderLayout;
    host.openNames.push_back(QString());
    EXPECT_FALSE(doc.Open());
    EXPECT_EQ(doc.OpenFilter(), OpenFilter::OlderLayout);
    EXPECT_EQ(doc.FileName(), first);
    // An older project in its place (a current one says its own layout).
    ASSERT_TRUE(QFile::remove(first));
    ASSERT_TRUE(QFile::copy(AXILO_APP_FIXTURES "/older_five_items.axd", first));
    EXPECT_TRUE(doc.OpenRecent(0));
    EXPECT_FALSE(doc.Project().CurrentFormat());
    EXPECT_EQ(recentChanges, 1);  // already the first entry

    // A drop is read in the current layout and not remembered.
    EXPECT_TRUE(doc.OpenDropped(second));
    EXPECT_TRUE(doc.Project().CurrentFormat());
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(doc.RecentFiles().Entries(), QStringList({first}));

    // Opened from a relative name: the list holds the absolute path.
    host.openFilterChosen = OpenFilter::CurrentLayout;
    host.openNames.push_back(QStringLiteral("second.axd"));
    EXPECT_TRUE(doc.Open());
    EXPECT_EQ(doc.RecentFiles().Entries(), QStringList({second, first}));
    EXPECT_EQ(recentChanges, 2);
    EXPECT_FALSE(doc.OpenRecent(5));  // no such entry
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ProjectDocumentTest, AnUnreadableFileSaysWhyAndKeepsItsName)
{
    const QString broken = dir.filePath("broken.axd");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Pier\r\n1 \r\n1 1 x\r\n");
    }
    EXPECT_TRUE(doc.OpenDropped(broken));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("Error on Line 3"), std::string::npos) << host.messages[0];
    EXPECT_EQ(doc.FileName(), QFileInfo(broken).absoluteFilePath());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ProjectDocumentTest, SaveGoesThroughSaveAsUntilTheProjectHasAName)
{
    EditNewProject();
    // Save As cancelled: nothing changes.
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(host.lastSaveTitle, "Save NewShaft As");
    EXPECT_EQ(doc.FileName(), "NewShaft.axd");
    EXPECT_TRUE(names.isEmpty());
    EXPECT_TRUE(doc.IsModified());

    const QString target = dir.filePath("new pier.axd");
    host.saveNames.push_back(target);
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(host.saveDialogs, 2);
    EXPECT_EQ(doc.FileName(), target);
    EXPECT_EQ(names, QStringList({target}));
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(doc.IsModified());

    // Now it has one: Save writes without asking; Save As leaves the
    // recent files alone.
    doc.SetModified(true);
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(host.saveDialogs, 2);
    EXPECT_FALSE(doc.IsModified());
    host.saveNames.push_back(dir.filePath("copy.axd"));
    EXPECT_TRUE(doc.SaveAs());
    EXPECT_EQ(host.lastSaveTitle, "Save New pier As");
    EXPECT_EQ(doc.RecentFiles().Count(), 0);
    EXPECT_EQ(recentChanges, 0);
}

TEST_F(ProjectDocumentTest, AFailedSaveSaysWhyAndKeepsTheProjectModified)
{
    EditNewProject();
    host.saveNames.push_back(dir.filePath("no such folder/pier.axd"));
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(doc.IsModified());
}

// A Save As whose write fails takes nothing from the chosen name: the
// project keeps its earlier name (no caption change), its recent files, its
// edits and whether Save must ask for a name, so that a later Save and the
// save question write where the project was. The chosen name is a folder,
// which passes the dialog's checks and cannot be written.
TEST_F(ProjectDocumentTest, ASaveAsThatCannotBeWrittenLeavesTheProjectUnderItsEarlierName)
{
    const QString folderName = dir.filePath("a folder.axd");
    ASSERT_TRUE(QDir().mkpath(folderName));
    const QString broken = dir.filePath("broken.axd");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Pier\r\n1 \r\n1 1 x\r\n");
    }
    struct Case {
        const char* what;
        QString opened;      // empty: a new project
        bool needsSaveAs;    // Save must ask for a name
    };
    const Case cases[] = {
        {"an opened project", CopySample("pier.axd"), false},
        {"a new project", QString(), true},
        {"a project not read to its end", QFileInfo(broken).absoluteFilePath(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TScriptedHost h;
        TProjectDocument d(h);
        QStringList changes;
        QObject::connect(&d, &TProjectDocument::FileNameChanged, [&](const QString& f) { changes.append(f); });
        if (!c.opened.isEmpty()) {
            h.openNames.push_back(c.opened);
            ASSERT_TRUE(d.Open());
        }
        const QString earlier = d.FileName();
        const QStringList recent = d.RecentFiles().Entries();
        d.Project().SetTitle("Pier 7");
        d.SetModified(true);
        changes.clear();
        h.messages.clear();
        h.saveNames.push_back(folderName);

        EXPECT_FALSE(d.SaveAs());

        ASSERT_EQ(h.messages.size(), 1u);
        EXPECT_EQ(h.messages[0].rfind("The project could not be saved as " + folderName.toStdString() + "\r", 0), 0u)
            << h.messages[0];
        EXPECT_EQ(d.FileName(), earlier);
        EXPECT_TRUE(changes.isEmpty());
        EXPECT_EQ(d.RecentFiles().Entries(), recent);
        EXPECT_TRUE(d.IsModified());
        EXPECT_EQ(d.Project().NeedsSaveAs(), c.needsSaveAs);
        EXPECT_TRUE(QFileInfo(folderName).isDir());
        // Save goes where the project was: the file itself, or the dialog.
        const int dialogs = h.saveDialogs;
        EXPECT_EQ(d.Save(), !c.needsSaveAs);
        EXPECT_EQ(h.saveDialogs, dialogs + (c.needsSaveAs ? 1 : 0));
        if (!c.needsSaveAs) {
            QFile saved(c.opened);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            EXPECT_TRUE(saved.readAll().startsWith("Pier 7"));
        }
    }
}

// Save As asks what the Save dialog asks (a name chosen there may have
// changed since): a missing folder, a read-only file (0444: refused even to
// root, who could write it) and a name the project's own run writes are
// refused with one message, and nothing changes, on disk or in the project.
TEST_F(ProjectDocumentTest, SaveAsRefusesWhatTheSaveDialogRefuses)
{
    const QString readOnly = dir.filePath("ro.axd");
    {
        QFile f(readOnly);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    const auto mode = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(readOnly, mode));
    const QString tzData = dir.filePath("TZDATA.DAT");
    {
        QFile f(tzData);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    const QString at = dir.path();
    struct Case {
        QString chosen;
        std::string message;
    };
    const Case cases[] = {
        {readOnly, (at + "/ro.axd").toStdString() + "\rThe file is read-only.\rChoose another file name."},
        {at + "/missing/pier.axd",
         (at + "/missing/pier.axd").toStdString() + "\rThe folder does not exist.\rChoose an existing folder."},
        {at + "/pier.axo", (at + "/pier.axo").toStdString() +
                               "\rThis file is also the run's report (.axo): a run would destroy the project."
                               "\rSave the project as an .axd file."},
        {tzData, tzData.toStdString() +
                     "\rThis file is also the run's load-transfer data (TZDATA.DAT): a run would destroy the project."
                     "\rSave the project as an .axd file."},
    };
    EditNewProject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        host.messages.clear();
        host.saveNames.push_back(c.chosen);
        EXPECT_FALSE(doc.SaveAs());
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(doc.FileName(), "NewShaft.axd");
        EXPECT_TRUE(doc.IsModified());
    }
    EXPECT_TRUE(names.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(at + "/pier.axo"));
    for (const QString& kept : {readOnly, tzData}) {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "kept");
    }
    EXPECT_EQ(QFile::permissions(readOnly) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              mode);
    QFile::setPermissions(readOnly, mode | QFileDevice::WriteOwner);
}

TEST_F(ProjectDocumentTest, StartOpensTheProjectTheCommandLineNames)
{
    const QString project = CopySample("pier.axd");
    struct Case {
        QString argument;
        QString file;
    };
    const Case cases[] = {
        {project.chopped(4), project},  // ".axd" appended
        {project, project},
        {dir.filePath("missing"), "NewShaft.axd"},  // no message
        {dir.filePath("pier.dat"), "NewShaft.axd"},  // taken unchanged
        {QString(), "NewShaft.axd"},
    };
    for (const Case& c : cases) {
        TScriptedHost h;
        TProjectDocument d(h);
        d.Start(c.argument);
        EXPECT_EQ(d.FileName(), c.file) << c.argument.toStdString();
        EXPECT_TRUE(h.messages.empty()) << c.argument.toStdString();
        EXPECT_EQ(d.RecentFiles().Count(), 0) << c.argument.toStdString();
    }
    EXPECT_EQ(QDir::currentPath(), savedFolder);
}

TEST_F(ProjectDocumentTest, PlotDataBesideTheProjectAreReadWhenItOpensAndDroppedByNew)
{
    const QString project = CopySample("pier.axd");
    const QString plot = dir.filePath("pier.axp");
    QStringList read;
    bool readsWhole = true;
    doc.SetPlotReader([&](const QString& file, bool showErrors) {
        read.append(file);
        EXPECT_FALSE(showErrors);
        return readsWhole;
    });

    // No plot data file: nothing is read.
    EXPECT_TRUE(doc.OpenDropped(project));
    EXPECT_TRUE(read.isEmpty());
    EXPECT_FALSE(doc.PlotLoaded());
    EXPECT_TRUE(plotSignals.empty());

    {
        QFile f(plot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(doc.OpenDropped(project));
    EXPECT_EQ(read, QStringList({plot}));
    EXPECT_TRUE(doc.PlotLoaded());

    // A file that is not read whole leaves the graphs off.
    readsWhole = false;
    EXPECT_TRUE(doc.OpenDropped(project));
    EXPECT_FALSE(doc.PlotLoaded());

    readsWhole = true;
    EXPECT_TRUE(doc.OpenDropped(project));
    EXPECT_TRUE(doc.New());
    EXPECT_FALSE(doc.PlotLoaded());
    EXPECT_EQ(plotSignals, std::vector<bool>({true, false, true, false}));
}

// ---------------------------------------------------------------------------
// A project file changed on disk since the program read or wrote it

// Another copy of the program opens Path, gives the project Title and saves.
void SaveInAnotherCopy(const QString& Path, const QString& Title)
{
    const QString folder = QDir::currentPath();
    TScriptedHost h;
    TProjectDocument other(h);
    ASSERT_TRUE(other.OpenDropped(Path));
    other.Project().SetTitle(Title);
    other.SetModified(true);
    ASSERT_TRUE(other.Save());
    QDir::setCurrent(folder);
}

// Path opened in D and retitled "Mine", not saved yet, while another copy
// of the program saves it retitled "Theirs".
void EditWhileAnotherCopySaves(TProjectDocument& D, const QString& Path)
{
    ASSERT_TRUE(D.OpenDropped(Path));
    D.Project().SetTitle("Mine");
    D.SetModified(true);
    SaveInAnotherCopy(Path, "Theirs");
}

TEST_F(ProjectDocumentTest, SaveAsksBeforeWritingOverAFileChangedOnDiskAndDoesWhatTheAnswerSays)
{
    struct Case {
        const char* what;
        TDiskFileAnswer answer;
        bool saved;              // Save's result
        const char* titleAfter;  // the project's title afterwards
        bool theirsKept;         // the file on disk is the other copy's
        bool modifiedAfter;
        int childClosesAfter;    // Use the file on disk replaces the project
    };
    const Case cases[] = {
        {"use the file on disk", TDiskFileAnswer::UseDiskFile, true, "Theirs", true, false, 1},
        {"write over it", TDiskFileAnswer::WriteOver, true, "Mine", false, false, 0},
        {"cancel", TDiskFileAnswer::Cancel, false, "Mine", true, true, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = CopySample(QStringLiteral("pier%1.axd").arg(++n));
        TScriptedHost h;
        TProjectDocument d(h);
        int replaced = 0;
        QObject::connect(&d, &TProjectDocument::ProjectReplaced, [&replaced] { ++replaced; });
        ASSERT_NO_FATAL_FAILURE(EditWhileAnotherCopySaves(d, path));
        const QByteArray theirs = test::FileBytes(path);
        ASSERT_EQ(test::TitleOnDisk(path), "Theirs");
        const int closesBefore = h.closes;
        const int replacedBefore = replaced;

        EXPECT_TRUE(d.FileChangedOnDisk()) << c.what;
        h.diskAnswers.push_back(c.answer);
        EXPECT_EQ(d.Save(), c.saved) << c.what;
        EXPECT_EQ(h.diskQuestions, std::vector<QString>({path})) << c.what;
        EXPECT_EQ(d.Project().Title(), c.titleAfter) << c.what;
        EXPECT_EQ(d.IsModified(), c.modifiedAfter) << c.what;
        EXPECT_EQ(h.closes - closesBefore, c.childClosesAfter) << c.what;
        EXPECT_EQ(replaced - replacedBefore, c.childClosesAfter) << c.what;
        if (c.theirsKept) {
            EXPECT_EQ(test::FileBytes(path), theirs) << c.what;
        } else {
            EXPECT_EQ(test::TitleOnDisk(path), "Mine") << c.what;
        }
        EXPECT_EQ(d.FileName(), path) << c.what;
        EXPECT_TRUE(h.messages.empty()) << c.what;

        // The file is the program's own again after the first two answers:
        // the next save writes without asking. After Cancel it asks again.
        EXPECT_EQ(d.FileChangedOnDisk(), !c.saved) << c.what;
        h.diskAnswers.push_back(TDiskFileAnswer::WriteOver);
        d.Project().SetTitle("Mine again");
        d.SetModified(true);
        EXPECT_TRUE(d.Save()) << c.what;
        EXPECT_EQ(h.diskQuestions.size(), c.saved ? 1u : 2u) << c.what;
        h.diskAnswers.clear();
        EXPECT_EQ(test::TitleOnDisk(path), "Mine again") << c.what;
        EXPECT_FALSE(d.FileChangedOnDisk()) << c.what;
    }
}

// Contents count, not the file's time; a removed file is written anew.
TEST_F(ProjectDocumentTest, OnlyOtherContentsOnDiskAreAChange)
{
    struct Case {
        const char* what;
        std::function<void(const QString& path)> change;
        bool changed;
    };
    const Case cases[] = {
        {"another copy of the program saved it",
         [](const QString& path) { SaveInAnotherCopy(path, "Theirs"); }, true},
        {"edited in a text editor",
         [](const QString& path) {
             // Record 5: the water table 10 ft down becomes 12.
             const QByteArray bytes = test::FileBytes(path);
             ASSERT_TRUE(bytes.contains("\n2 10 100 2.5 3"));
             test::WriteBytes(path, QByteArray(bytes).replace("\n2 10 100 2.5 3", "\n2 12 100 2.5 3"));
         },
         true},
        {"another project copied over it",
         [](const QString& path) {
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::copy(AXILO_ENGINE_FIXTURES "/echo_english.axd", path));
         },
         true},
        {"emptied", [](const QString& path) { test::WriteBytes(path, {}); }, true},
        {"written again with the same contents, an hour later",
         [](const QString& path) {
             test::WriteBytes(path, test::FileBytes(path));
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
         },
         false},
        {"removed", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = CopySample(QStringLiteral("pier%1.axd").arg(++n));
        TScriptedHost h;
        TProjectDocument d(h);
        ASSERT_TRUE(d.OpenDropped(path));
        EXPECT_FALSE(d.FileChangedOnDisk()) << c.what;
        c.change(path);
        const QByteArray outside = QFile::exists(path) ? test::FileBytes(path) : QByteArray();
        EXPECT_EQ(d.FileChangedOnDisk(), c.changed) << c.what;

        // Asked when changed (and cancelled: the outside version stays);
        // else written without a question, a removed file anew.
        if (c.changed)
            h.diskAnswers.push_back(TDiskFileAnswer::Cancel);
        d.Project().SetTitle("Mine");
        EXPECT_EQ(d.Save(), !c.changed) << c.what;
        EXPECT_EQ(h.diskQuestions.size(), c.changed ? 1u : 0u) << c.what;
        if (c.changed) {
            EXPECT_EQ(test::FileBytes(path), outside) << c.what;
        } else {
            EXPECT_EQ(test::TitleOnDisk(path), "Mine") << c.what;
        }
    }
}

// The program's own reads and writes are what it compares with: no
// question follows any of them while nobody else touches the file.
TEST_F(ProjectDocumentTest, NoQuestionWhileOnlyTheProgramReadsAndWritesTheFile)
{
    const QString first = CopySample("first.axd");
    const QString second = CopySample("second.axd");
    const auto saveUnchangedAndChanged = [this](const char* after) {
        EXPECT_FALSE(doc.FileChangedOnDisk()) << after;
        EXPECT_TRUE(doc.Save()) << after;  // unchanged project
        doc.Project().SetTitle(QStringLiteral("Edited after %1").arg(QLatin1String(after)));
        doc.SetModified(true);
        EXPECT_TRUE(doc.Save()) << after;
        EXPECT_TRUE(doc.Save()) << after;  // twice in a row
        EXPECT_EQ(test::TitleOnDisk(doc.FileName()), QByteArray("Edited after ") + after);
    };

    doc.Start(first);
    saveUnchangedAndChanged("start");
    host.openNames.push_back(second);
    EXPECT_TRUE(doc.Open());
    saveUnchangedAndChanged("Open");
    EXPECT_TRUE(doc.OpenRecent(0));
    saveUnchangedAndChanged("a recent file");
    EXPECT_TRUE(doc.OpenDropped(first));
    saveUnchangedAndChanged("a drop");
    host.saveNames.push_back(dir.filePath("third.axd"));
    EXPECT_TRUE(doc.SaveAs());
    saveUnchangedAndChanged("Save As");
    // Yes to the save question writes; the next save does not ask either.
    doc.SetModified(true);
    host.answers.push_back(TSaveAnswer::Yes);
    EXPECT_TRUE(doc.QuerySave());
    saveUnchangedAndChanged("the save question");

    // A new project saved over a file that exists: the Save dialog asked.
    EXPECT_TRUE(doc.New());
    host.saveNames.push_back(first);
    EXPECT_TRUE(doc.Save());
    saveUnchangedAndChanged("New");
    EXPECT_TRUE(host.diskQuestions.empty());
    EXPECT_TRUE(host.messages.empty());
}

// Save As writes where the user chose (the dialog asks before replacing a
// file), whatever became of the project's earlier file.
TEST_F(ProjectDocumentTest, SaveAsIsNotAskedAboutTheFileOnDisk)
{
    const QString path = CopySample("pier.axd");
    ASSERT_TRUE(doc.OpenDropped(path));
    SaveInAnotherCopy(path, "Theirs");
    for (const QString& target : {dir.filePath("copy.axd"), path}) {
        host.saveNames.push_back(target);
        doc.Project().SetTitle("Mine");
        EXPECT_TRUE(doc.SaveAs());
        EXPECT_EQ(test::TitleOnDisk(target), "Mine");
    }
    EXPECT_TRUE(host.diskQuestions.empty());
    EXPECT_FALSE(doc.FileChangedOnDisk());
}

// Yes to "Do you want to save any changes?" meets the changed file too;
// the command that asked goes on only when the answer lets it.
TEST_F(ProjectDocumentTest, TheSaveQuestionsSaveAsksAboutTheFileOnDiskToo)
{
    struct Case {
        TDiskFileAnswer answer;
        bool goesOn;
        bool theirsKept;
    };
    const Case cases[] = {
        {TDiskFileAnswer::UseDiskFile, true, true},
        {TDiskFileAnswer::WriteOver, true, false},
        {TDiskFileAnswer::Cancel, false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = CopySample(QStringLiteral("pier%1.axd").arg(++n));
        TScriptedHost h;
        TProjectDocument d(h);
        ASSERT_NO_FATAL_FAILURE(EditWhileAnotherCopySaves(d, path));
        h.answers.push_back(TSaveAnswer::Yes);
        h.diskAnswers.push_back(c.answer);
        const int closesBefore = h.closes;

        EXPECT_EQ(d.New(), c.goesOn);
        EXPECT_EQ(h.diskQuestions.size(), 1u);
        EXPECT_EQ(test::TitleOnDisk(path), c.theirsKept ? "Theirs" : "Mine");
        EXPECT_EQ(d.FileName(), c.goesOn ? QString("NewShaft.axd") : path);
        if (!c.goesOn) {
            EXPECT_EQ(d.Project().Title(), "Mine");
            EXPECT_TRUE(d.IsModified());
            EXPECT_EQ(h.closes, closesBefore);
        }
    }
}

// "Use the file on disk" reads it as Open would, in the layout the project
// was read in; a file it cannot read whole is kept, and a window that will
// not close keeps the project. Neither is taken for a save.
TEST_F(ProjectDocumentTest, UsingTheFileOnDiskReadsItAsOpenWouldAndWritesNothing)
{
    // An older project (record 3 without the design method), opened as
    // such, then retitled in a text editor.
    const QString older = dir.filePath("older.axd");
    ASSERT_TRUE(QFile::copy(AXILO_APP_FIXTURES "/older_four_items.axd", older));
    host.openFilterChosen = OpenFilter::OlderLayout;
    host.openNames.push_back(older);
    ASSERT_TRUE(doc.Open());
    ASSERT_FALSE(doc.Project().CurrentFormat());
    doc.Project().SetTitle("Mine");
    doc.Project().SetDesignMethod(DesignMethod::LRFD);
    doc.ApplyLrfdColumns();
    doc.SetModified(true);
    QByteArray bytes = test::FileBytes(older);
    bytes.replace("Older project, four items in record 3", "Theirs");
    test::WriteBytes(older, bytes);

    host.diskAnswers.push_back(TDiskFileAnswer::UseDiskFile);
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(doc.Project().Title(), "Theirs");
    EXPECT_FALSE(doc.Project().CurrentFormat());
    EXPECT_EQ(doc.Project().DesignMethod(), DesignMethod::ASD);
    EXPECT_EQ(doc.Project().Values().MinDiameter, 3);
    EXPECT_EQ(doc.Project().Values().WaterTableDepth, 10);
    EXPECT_FALSE(doc.Tables().D().Column(LayerColumn::RFSide)->Visible());
    EXPECT_EQ(test::FileBytes(older), bytes);
    EXPECT_EQ(doc.FileName(), older);
    EXPECT_EQ(recentChanges, 1);  // the Open only
    EXPECT_TRUE(host.messages.empty());

    // A child window refuses to close: the project stays, nothing written.
    const QString path = CopySample("pier.axd");
    ASSERT_NO_FATAL_FAILURE(EditWhileAnotherCopySaves(doc, path));
    host.refuseClose = true;
    host.diskAnswers.push_back(TDiskFileAnswer::UseDiskFile);
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(doc.Project().Title(), "Mine");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(test::TitleOnDisk(path), "Theirs");
    host.refuseClose = false;

    // The file on disk ends early: read as far as it goes and said so; the
    // project then needs Save As, so the rest is never written over.
    const QByteArray cut = test::FileBytes(path).left(60);
    test::WriteBytes(path, cut);
    host.diskAnswers.push_back(TDiskFileAnswer::UseDiskFile);
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(test::FileBytes(path), cut);
    EXPECT_TRUE(doc.Project().NeedsSaveAs());
    EXPECT_FALSE(doc.Save());  // Save As, cancelled
    EXPECT_EQ(host.saveDialogs, 1);
    EXPECT_EQ(test::FileBytes(path), cut);
    EXPECT_EQ(host.diskQuestions.size(), 3u);
}

// While the save question, a save or Save As asks the user, the document
// says so (a close request then waits); afterwards, whatever the answer,
// it does not.
TEST_F(ProjectDocumentTest, TheSaveStepsSayTheyAreUnderWayWhileTheyAsk)
{
    std::vector<std::string> asked;
    struct TWatchingHost : TScriptedHost {
        std::function<void(const char*)> asking;
        TSaveAnswer AskSaveChanges() override
        {
            asking("the save question");
            return TScriptedHost::AskSaveChanges();
        }
        QString AskSaveFile(const QString& FileName, const QString& Title) override
        {
            asking("Save As");
            return TScriptedHost::AskSaveFile(FileName, Title);
        }
        TDiskFileAnswer AskDiskFileChanged(const QString& FileName) override
        {
            asking("the file on disk");
            return TScriptedHost::AskDiskFileChanged(FileName);
        }
    } h;
    TProjectDocument d(h);
    h.asking = [&](const char* what) {
        EXPECT_TRUE(d.SaveUnderWay()) << what;
        asked.emplace_back(what);
    };
    EXPECT_FALSE(d.SaveUnderWay());

    // The question, its Save As cancelled; a Save As that cannot write.
    d.SetModified(true);
    h.answers.push_back(TSaveAnswer::Yes);
    EXPECT_FALSE(d.QueryClose());
    EXPECT_FALSE(d.SaveUnderWay());
    h.saveNames.push_back(dir.filePath("no such folder/pier.axd"));
    EXPECT_FALSE(d.SaveAs());
    EXPECT_FALSE(d.SaveUnderWay());

    // The file on disk changed: the question, then cancelled.
    d.SetModified(false);
    const QString path = CopySample("pier.axd");
    ASSERT_TRUE(d.OpenDropped(path));
    SaveInAnotherCopy(path, "Theirs");
    h.diskAnswers.push_back(TDiskFileAnswer::Cancel);
    EXPECT_FALSE(d.Save());
    EXPECT_FALSE(d.SaveUnderWay());
    EXPECT_EQ(asked, std::vector<std::string>({"the save question", "Save As", "Save As", "the file on disk"}));
}

}  // namespace
}  // namespace axilo

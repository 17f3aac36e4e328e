// The project's life without a window: the save question and what each
// answer leads to, child windows that refuse to close, Open with its
// layout, the recent files and the folder, Save and Save As, plot data.
#include "ProjectDocument.h"

#include "ColumnTypes.h"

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
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected save question";
            return TSaveAnswer::Cancel;
        }
        const TSaveAnswer a = answers.front();
        answers.pop_front();
        return a;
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

}  // namespace
}  // namespace axilo

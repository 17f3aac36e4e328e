// No close and no save loses work: while a save step asks the user, no
// other request closes the program; and Save and the run's save ask before
// writing over a project file that changed on disk since the program read
// or wrote it.
#include "ModalTesting.h"
#include "ProjectSamples.h"
#include "ResultsFixture.h"
#include "RunFiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <utility>

namespace axilo::test {
namespace {

using TAnswer = TMainDialogs::TAnswer;

// What a text editor does: the project's first line (its title) becomes
// Title, the rest stays.
void RetitleOnDisk(const QString& Path, const QByteArray& Title)
{
    QByteArray bytes = FileBytes(Path);
    bytes.replace(0, bytes.indexOf('\n'), Title + '\r');
    WriteBytes(Path, bytes);
}

// Scripted dialogs that, while the chosen one is up, run Interrupt once.
struct TInterruptedDialogs : TScriptedDialogs {
    enum class TDialog { Question, SaveAs, DiskFile };
    TDialog at = TDialog::Question;
    std::function<void()> interrupt;

    void During(TDialog Dialog)
    {
        if (Dialog == at && interrupt)
            std::exchange(interrupt, {})();
    }
    TAnswer AskSaveChanges(QWidget* Parent) override
    {
        During(TDialog::Question);
        return TScriptedDialogs::AskSaveChanges(Parent);
    }
    QString SaveProject(QWidget* Parent, const QString& FileName, const QString& Title) override
    {
        During(TDialog::SaveAs);
        return TScriptedDialogs::SaveProject(Parent, FileName, Title);
    }
    TDiskFileAnswer AskDiskFileChanged(QWidget* Parent, const QString& FileName) override
    {
        During(TDialog::DiskFile);
        return TScriptedDialogs::AskDiskFileChanged(Parent, FileName);
    }
};

class WorkKeptTest : public MainWindowTest {
protected:
    // A shown window whose dialogs can be interrupted.
    MainWindow& OpenInterruptible(const QString& Argument = {})
    {
        MainWindow& w = Open(Argument);
        auto d = std::make_unique<TInterruptedDialogs>();
        interrupted = d.get();
        dialogs = d.get();
        w.SetDialogs(std::move(d));
        ShowActive(w);
        return w;
    }

    TInterruptedDialogs* interrupted = nullptr;
};

// The ways a request to close the program reaches the main window.
struct TCloseRequest {
    const char* what;
    std::function<void(MainWindow&)> send;
};
const TCloseRequest kCloseRequests[] = {
    {"the window system's close (the title-bar button)",
     [](MainWindow& w) {
         QCloseEvent e;
         QCoreApplication::sendEvent(w.windowHandle(), &e);
         EXPECT_FALSE(e.isAccepted());
     }},
    {"a close event to the window",
     [](MainWindow& w) {
         QCloseEvent e;
         QCoreApplication::sendEvent(&w, &e);
         EXPECT_FALSE(e.isAccepted());
     }},
    {"close()", [](MainWindow& w) { w.close(); }},
    {"every window closed", [](MainWindow&) { QApplication::closeAllWindows(); }},
};

TEST_F(WorkKeptTest, WhileASaveStepAsksNoOtherCloseRequestEndsTheProgram)
{
    using TDialog = TInterruptedDialogs::TDialog;
    struct Case {
        const char* what;
        TDialog at;             // the dialog up when the request comes
        TAnswer answer;         // to the save question
        QString saveAs;         // chosen in Save As (empty: cancelled)
        bool changedOnDisk;     // a project with a file that changed
        TDiskFileAnswer disk;   // ... and the answer about it
        bool closes;            // what the answers decide
    };
    const QString saved = dir.filePath("saved.axd");
    const Case cases[] = {
        {"Cancel to the question", TDialog::Question, TAnswer::Cancel, {}, false, {}, false},
        {"No to the question", TDialog::Question, TAnswer::No, {}, false, {}, true},
        {"Yes, Save As cancelled", TDialog::SaveAs, TAnswer::Yes, {}, false, {}, false},
        {"Yes, saved through Save As", TDialog::SaveAs, TAnswer::Yes, saved, false, {}, true},
        {"Yes, the file on disk changed: cancel", TDialog::DiskFile, TAnswer::Yes, {}, true,
         TDiskFileAnswer::Cancel, false},
        {"Yes, the file on disk changed: write over it", TDialog::DiskFile, TAnswer::Yes, {}, true,
         TDiskFileAnswer::WriteOver, true},
    };
    struct Command {
        const char* what;
        std::function<void(MainWindow&)> run;
    };
    const Command commands[] = {
        {"File > Exit", [](MainWindow& w) { w.Actions().Exit->trigger(); }},
        {"a first close request", [](MainWindow& w) { w.close(); }},
    };
    for (const Command& command : commands)
        for (const Case& c : cases)
            for (const TCloseRequest& request : kCloseRequests) {
                const std::string what = std::string(command.what) + ", " + c.what + ", " + request.what;
                QFile::remove(saved);
                const QString project = c.changedOnDisk ? CopySample("pier.axd") : QString();
                MainWindow& w = OpenInterruptible(project);
                w.Project().SetTitle("Mine");
                w.SetModified(true);
                if (c.changedOnDisk)
                    RetitleOnDisk(project, "Theirs");
                dialogs->answers.push_back(c.answer);
                if (c.at == TDialog::SaveAs)
                    dialogs->saveNames.push_back(c.saveAs);
                if (c.changedOnDisk)
                    dialogs->diskAnswers.push_back(c.disk);
                interrupted->at = c.at;
                bool stayed = false;
                interrupted->interrupt = [&] {
                    request.send(w);
                    stayed = w.isVisible() && w.windowHandle() && w.windowHandle()->isVisible();
                };

                command.run(w);

                EXPECT_TRUE(stayed) << what;
                EXPECT_FALSE(interrupted->interrupt) << what << ": the dialog was not reached";
                EXPECT_EQ(dialogs->questions, 1) << what;
                EXPECT_EQ(w.isVisible(), !c.closes) << what;
                if (c.changedOnDisk) {
                    EXPECT_EQ(TitleOnDisk(project), c.closes ? "Mine" : "Theirs") << what;
                }
                EXPECT_EQ(QFile::exists(saved), !c.saveAs.isEmpty()) << what;
            }
}

// The question of New stays New's: a close request while it is up changes
// nothing, and the answer decides as ever.
TEST_F(WorkKeptTest, ACloseRequestDuringNewsQuestionChangesNothing)
{
    for (TAnswer answer : {TAnswer::Cancel, TAnswer::No})
        for (const TCloseRequest& request : kCloseRequests) {
            const std::string what = std::string(request.what) + (answer == TAnswer::No ? ", No" : ", Cancel");
            const QString project = CopySample("pier.axd");
            MainWindow& w = OpenInterruptible(project);
            w.SetModified(true);
            dialogs->answers.push_back(answer);
            interrupted->interrupt = [&] { request.send(w); };

            w.Actions().New->trigger();

            EXPECT_FALSE(interrupted->interrupt) << what;
            EXPECT_EQ(dialogs->questions, 1) << what;
            EXPECT_TRUE(w.isVisible()) << what;
            EXPECT_EQ(w.Project().FileName(), answer == TAnswer::No ? QString("NewShaft.axd") : project) << what;
        }
}

// The question names the file; each button gives its answer, and Enter
// and Escape leave the file on disk as it is.
TEST(TheQuestionAboutTheFileOnDisk, NamesTheFileAndEachButtonGivesItsAnswer)
{
    const QString file = QStringLiteral("/projects/pier 7.axd");
    struct Case {
        const char* what;
        std::function<void(QMessageBox&)> act;
        TDiskFileAnswer answer;
    };
    const auto click = [](const char* text) {
        return [text](QMessageBox& box) {
            for (QAbstractButton* b : box.buttons())
                if (b->text() == QLatin1String(text)) {
                    b->click();
                    return;
                }
            ADD_FAILURE() << "no button " << text;
            box.reject();
        };
    };
    const Case cases[] = {
        {"Use File on Disk", click("&Use File on Disk"), TDiskFileAnswer::UseDiskFile},
        {"Write Over It", click("&Write Over It"), TDiskFileAnswer::WriteOver},
        {"Cancel", click("Cancel"), TDiskFileAnswer::Cancel},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, TDiskFileAnswer::Cancel},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, TDiskFileAnswer::Cancel},
    };
    for (const Case& c : cases) {
        QString text;
        OnModal<QMessageBox>([&](QMessageBox& box) {
            text = box.text();
            EXPECT_EQ(box.buttons().size(), 3) << c.what;
            EXPECT_TRUE(box.grab().save(QStringLiteral(AXILO_PICTURES "/disk_file_question.png")));
            c.act(box);
        });
        EXPECT_EQ(TMainDialogs().AskDiskFileChanged(nullptr, file), c.answer) << c.what;
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(file))) << text.toStdString();
    }
}

// File > Save on a project whose file another copy of the program, a text
// editor or a copy changed: asked first, and the answer decides.
TEST_F(WorkKeptTest, SaveAsksBeforeWritingOverAFileChangedOnDisk)
{
    struct Case {
        const char* what;
        TDiskFileAnswer answer;
        const char* titleShown;  // in the project, and the title window open before
        const char* titleOnDisk;
        bool modified;
    };
    const Case cases[] = {
        {"use the file on disk", TDiskFileAnswer::UseDiskFile, "Theirs", "Theirs", false},
        {"write over it", TDiskFileAnswer::WriteOver, "Mine", "Mine", false},
        {"cancel", TDiskFileAnswer::Cancel, "Mine", "Theirs", true},
    };
    for (const Case& c : cases) {
        const QString project = CopySample("pier.axd");
        MainWindow& w = StartShown(project);
        w.Project().SetTitle("Mine");
        w.SetModified(true);
        const QPointer<QWidget> titleWindow = w.ShowChild(TChildKind::Title);
        ASSERT_TRUE(titleWindow);
        RetitleOnDisk(project, "Theirs");
        dialogs->diskAnswers.push_back(c.answer);

        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);

        EXPECT_EQ(dialogs->diskQuestions, 1) << c.what;
        EXPECT_EQ(w.Project().Title(), c.titleShown) << c.what;
        EXPECT_EQ(TitleOnDisk(project), c.titleOnDisk) << c.what;
        EXPECT_EQ(w.IsModified(), c.modified) << c.what;
        EXPECT_EQ(w.windowTitle(), "AXILO 2012.7.5 - Pier") << c.what;
        // The file on disk takes the project's place as Open would: the
        // windows that showed the earlier one close.
        EXPECT_EQ(titleWindow.isNull() || !titleWindow->isVisible(),
                  c.answer == TDiskFileAnswer::UseDiskFile)
            << c.what;
        EXPECT_TRUE(messages.empty()) << c.what;
    }
}

class RunKeepsTheFileOnDiskTest : public ResultsWindowTest {};

// Computation > Edit Input Text, the file edited, then Run: the run's save
// asks; the run goes on with the project the answer chose, or not at all.
TEST_F(RunKeepsTheFileOnDiskTest, TheRunsSaveAsksAndTheAnswerDecidesWhatIsRun)
{
    struct Case {
        const char* what;
        TDiskFileAnswer answer;
        bool runs;
        const char* titleRun;  // the report's title, which the project shows after
        const char* titleNotRun;
    };
    const Case cases[] = {
        {"use the file on disk", TDiskFileAnswer::UseDiskFile, true, "Theirs", "Mine"},
        {"write over it", TDiskFileAnswer::WriteOver, true, "Mine", "Theirs"},
        {"cancel", TDiskFileAnswer::Cancel, false, "Mine", "Theirs"},
    };
    int n = 0;
    for (const Case& c : cases) {
        messages.clear();
        ShowSample(QStringLiteral("pier%1.axd").arg(++n));
        MainWindow& w = *window;
        const QString report = RunFilePath(project, kReportExtension);
        w.Project().SetTitle("Mine");
        w.SetModified(true);
        emit w.Actions().ComputationMenu->aboutToShow();
        w.Actions().EditInput->trigger();
        ASSERT_EQ(shell->urls.size() + shell->programs.size(), 1);
        RetitleOnDisk(project, "Theirs");
        const QByteArray edited = FileBytes(project);
        dialogs->diskAnswers.push_back(c.answer);

        w.Actions().Run->trigger();

        EXPECT_EQ(dialogs->diskQuestions, 1) << c.what;
        EXPECT_EQ(QFile::exists(report), c.runs) << c.what;
        EXPECT_EQ(messages.size(), c.runs ? 1u : 0u) << c.what;
        EXPECT_EQ(w.Project().Title(), c.titleRun) << c.what;
        if (c.answer == TDiskFileAnswer::WriteOver) {
            EXPECT_EQ(TitleOnDisk(project), "Mine") << c.what;
        } else {
            EXPECT_EQ(FileBytes(project), edited) << c.what;
        }
        if (!c.runs)
            continue;
        EXPECT_TRUE(FileBytes(report).contains(QByteArray(" ") + c.titleRun + " ")) << c.what;
        EXPECT_FALSE(FileBytes(report).contains(QByteArray(" ") + c.titleNotRun + " ")) << c.what;
        EXPECT_TRUE(w.PlotLoaded()) << c.what;

        // The program's own save and run: the next run asks nothing.
        w.Actions().Run->trigger();
        EXPECT_EQ(dialogs->diskQuestions, 1) << c.what;
        EXPECT_EQ(messages.size(), 2u) << c.what;
    }
}

}  // namespace
}  // namespace axilo::test

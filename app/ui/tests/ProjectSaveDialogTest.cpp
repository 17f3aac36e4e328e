// The project's Save dialog (the real one, not a scripted stand-in): what
// it refuses while it stays open, and what it lets through.
#include "MainWindowFixture.h"
#include "SaveDialogTesting.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace axilo::test {
namespace {

// Runs Step on the modal file dialog once it shows.
void WhenDialogShown(std::function<void(QFileDialog*)> Step)
{
    QTimer::singleShot(0, [Step] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        Step(d);
    });
}

QByteArray Contents(const QString& Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

class ProjectSaveDialog : public MainWindowTest {};

// A read-only file (0444: refused even to root, who could write it), a
// folder that does not exist, and a name the project's own run writes are
// refused while the dialog is open, before the overwrite question: one
// message naming the file, the dialog stays open with the focus in its file
// name, and nothing on disk changes.
TEST_F(ProjectSaveDialog, RefusesAReadOnlyFileAMissingFolderAndTheRunsOwnFiles)
{
    const QString at = dir.path();
    const auto readOnlyMode = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    struct Case {
        const char* name;
        bool exists;      // a file "kept" is there
        bool readOnly;
        std::string tail; // the message after the file's line
    };
    const Case cases[] = {
        {"ro.axd", true, true, "\rThe file is read-only.\rChoose another file name."},
        {"missing/pier.axd", false, false, "\rThe folder does not exist.\rChoose an existing folder."},
        {"pier.axo", false, false,
         "\rThis file is also the run's report (.axo): a run would destroy the project.\r"
         "Save the project as an .axd file."},
        {"names.dat", true, false,
         "\rThis file is also the run's run-control file (names.dat): a run would destroy the project.\r"
         "Save the project as an .axd file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        const QString file = at + "/" + c.name;
        if (c.exists) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("kept");
        }
        if (c.readOnly) {
            ASSERT_TRUE(QFile::setPermissions(file, readOnlyMode));
        }
        // Any other box that showed (the overwrite question) is answered.
        axilo::test::TModalAnswerer answerer;
        axilo::test::TChosenFile choice;
        WhenDialogShown([&](QFileDialog* d) { choice = axilo::test::ChooseFile(d, file); });

        const QString chosen = TMainDialogs().SaveProject(nullptr, "NewShaft.axd", "Save NewShaft As");

        EXPECT_TRUE(chosen.isEmpty());
        EXPECT_TRUE(choice.stayedOpen);
        EXPECT_TRUE(choice.focusInName);
        EXPECT_TRUE(answerer.others.empty()) << answerer.others.front().toStdString();
        EXPECT_EQ(messages, std::vector<std::string>{file.toStdString() + c.tail});
        EXPECT_EQ(Contents(file), c.exists ? QByteArray("kept") : QByteArray("(missing)"));
        if (c.readOnly) {
            EXPECT_EQ(QFile::permissions(file) &
                          ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                      readOnlyMode);
            QFile::setPermissions(file, readOnlyMode | QFileDevice::WriteOwner);
        }
    }
}

// A name of the project's own is taken: a new file at once, an existing
// writable one after the overwrite question. A name without an extension
// gets ".axd"; one with an extension keeps it.
TEST_F(ProjectSaveDialog, TakesANewNameAndAWritableFileAfterAsking)
{
    const QString at = dir.path();
    {
        QFile f(at + "/old.axd");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    struct Case {
        const char* typed;
        const char* chosen;
        bool asked;  // the overwrite question showed
    };
    const Case cases[] = {
        {"pier", "pier.axd", false},
        {"pier.txt", "pier.txt", false},
        {"old.axd", "old.axd", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        int questions = 0;
        QTimer answerer;
        answerer.setInterval(20);
        QObject::connect(&answerer, &QTimer::timeout, [&questions] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++questions;
                box->button(QMessageBox::Yes)->click();
            }
        });
        answerer.start();
        WhenDialogShown([&](QFileDialog* d) {
            d->selectFile(at + "/" + c.typed);
            static_cast<QDialog*>(d)->accept();
        });

        const QString chosen = TMainDialogs().SaveProject(nullptr, "NewShaft.axd", "Save NewShaft As");

        EXPECT_EQ(chosen, at + "/" + c.chosen);
        EXPECT_EQ(questions, c.asked ? 1 : 0);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(Contents(at + "/old.axd"), "kept");  // the dialog itself writes nothing
    }
}

// A Save As whose write fails leaves the caption as it was, and Ctrl+S
// then saves under the earlier name.
TEST_F(ProjectSaveDialog, AFailedSaveAsKeepsTheCaptionAndTheEarlierFile)
{
    const QString project = CopySample("pier.axd");
    MainWindow& main = Open(project);
    const QString caption = main.windowTitle();
    ASSERT_EQ(caption, "AXILO 2012.7.5 - Pier");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.axd"));
    dialogs->saveNames.push_back(dir.filePath("folder.axd"));

    main.Actions().SaveAs->trigger();

    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(main.windowTitle(), caption);
    EXPECT_EQ(main.Project().FileName(), project);
    main.Actions().Save->trigger();
    EXPECT_EQ(dialogs->saveDialogs, 1);
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace axilo::test

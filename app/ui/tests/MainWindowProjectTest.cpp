// Projects in the main window: start-up, the command line, Open and the
// recent files, the save question, dropped files.
#include "MainWindowFixture.h"

#include "DataEditWidget.h"
#include "DisplayName.h"
#include "ProgramData.h"
#include "TableForm.h"
#include "WaterTableWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTextStream>

#include <functional>
#include <string>

namespace axilo::test {
namespace {

using TAnswer = TMainDialogs::TAnswer;

// Open() with no argument starts on the default project. The caption is built from the file name
// "NewShaft.axd" without its extension, not from the title "New Pile". The project starts
// unmodified, with no recent files, no editor path and no message shown.
TEST_F(MainWindowTest, FirstStartShowsTheNewProject)
{
    MainWindow& w = Open();
    EXPECT_EQ(w.windowTitle(), "AXILO 2012.7.5 - NewShaft");
    EXPECT_EQ(w.Project().FileName(), "NewShaft.axd");
    EXPECT_EQ(w.Project().Title(), "New Pile");
    EXPECT_FALSE(w.IsModified());
    EXPECT_EQ(w.RecentFiles().Count(), 0);
    EXPECT_TRUE(w.EditorPath().isEmpty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, CommandLineNamesTheProject)
{
    // The sample is copied into the test folder, so each argument below can point at a real file
    // or a missing one.
    const QString project = CopySample("pier.axd");
    struct Case {
        QString argument;
        QString caption;
        QString file;
    };
    // A missing file and a ".dat" name both fall back to the new project without a message. The
    // ".dat" name keeps its extension and gets no ".axd", so it names no existing file.
    const Case cases[] = {
        {project.chopped(4), "AXILO 2012.7.5 - Pier", project},  // ".axd" appended
        {project, "AXILO 2012.7.5 - Pier", project},
        {dir.filePath("missing"), "AXILO 2012.7.5 - NewShaft", "NewShaft.axd"},  // no message
        {dir.filePath("pier.dat"), "AXILO 2012.7.5 - NewShaft", "NewShaft.axd"},  // taken unchanged
    };
    // Each case opens a fresh window. Only the messages are cleared by hand between the cases.
    for (const Case& c : cases) {
        messages.clear();
        MainWindow& w = Open(c.argument);
        EXPECT_EQ(w.windowTitle(), c.caption) << c.argument.toStdString();
        EXPECT_EQ(w.Project().FileName(), c.file) << c.argument.toStdString();
        EXPECT_TRUE(messages.empty()) << c.argument.toStdString() << ": " << messages.front();
    }
    // The command line neither changes the folder nor the recent files.
    EXPECT_EQ(QDir::currentPath(), savedFolder);
    EXPECT_EQ(window->RecentFiles().Count(), 0);
}

// Eleven projects are opened through the scripted Open dialog, one name per trigger. The list
// holds ten, so p1, the oldest, drops off.
TEST_F(MainWindowTest, OpeningElevenProjectsKeepsTheTenMostRecentAcrossARestart)
{
    MainWindow& w = Open();
    QStringList files;
    for (int i = 1; i <= 11; ++i)
        files.append(CopySample(QStringLiteral("p%1.axd").arg(i)));
    for (const QString& f : files) {
        dialogs->openNames.push_back(f);
        w.Actions().Open->trigger();
    }
    EXPECT_EQ(dialogs->openDialogs, 11);
    EXPECT_EQ(w.windowTitle(), "AXILO 2012.7.5 - P11");

    // A new start on the same settings file.
    MainWindow& again = Open();
    QStringList expected;
    for (int i = 11; i >= 2; --i)
        expected.append(dir.filePath(QStringLiteral("p%1.axd").arg(i)));
    EXPECT_EQ(again.RecentFiles().Entries(), expected);

    // The File menu shows them relative to the current folder, numbered.
    QDir::setCurrent(dir.path());
    // The menu fills the recent-file texts only as it opens, so the signal is sent by hand.
    emit again.Actions().FileMenu->aboutToShow();
    EXPECT_EQ(again.Actions().Recent[0]->text(), "1 p11.axd");
    EXPECT_EQ(again.Actions().Recent[9]->text(), "10 p2.axd");
    EXPECT_TRUE(again.Actions().Recent[9]->isVisible());
    EXPECT_TRUE(again.Actions().RecentSeparator->isVisible());

    // Choosing the fourth moves it to the top and the first three down.
    again.Actions().Recent[3]->trigger();
    EXPECT_EQ(again.Project().FileName(), dir.filePath("p8.axd"));
    EXPECT_EQ(again.RecentFiles().Entries().mid(0, 5),
              QStringList({dir.filePath("p8.axd"), dir.filePath("p11.axd"), dir.filePath("p10.axd"),
                           dir.filePath("p9.axd"), dir.filePath("p7.axd")}));
    {
        QSettings stored(IniFile(), QSettings::IniFormat);
        // The settings keys count from 1. File1 is the new top entry p8, and File4 is p9, pushed
        // down from third.
        EXPECT_EQ(stored.value("2012.7.5/File1").toString(), dir.filePath("p8.axd"));
        EXPECT_EQ(stored.value("2012.7.5/File4").toString(), dir.filePath("p9.axd"));
    }

    // The first entry again: neither the list nor the settings change.
    ASSERT_TRUE(QFile::remove(IniFile()));
    again.Actions().Recent[0]->trigger();
    EXPECT_EQ(again.RecentFiles().Entry(0), dir.filePath("p8.axd"));
    EXPECT_FALSE(QFile::exists(IniFile()));
}

TEST_F(MainWindowTest, OpenFollowsTheChosenLayoutAndFolder)
{
    const QString sub = dir.filePath("jobs");
    const QString project = CopySample("pier.axd", sub);
    MainWindow& w = Open();
    dialogs->openNames.push_back(project);
    w.Actions().Open->trigger();
    EXPECT_TRUE(w.Project().CurrentFormat());
    // Opening makes the project's folder the current one, compared in canonical form.
    EXPECT_EQ(QDir::currentPath(), QDir(sub).canonicalPath());

    // The older layout, chosen once, holds for the recent files too.
    dialogs->openNames.push_back(QString());
    dialogs->openFilterChosen = TMainDialogs::OlderLayout;
    w.Actions().Open->trigger();
    EXPECT_EQ(w.OpenFilter(), TMainDialogs::OlderLayout);
    // An older project in its place (a current one says its own layout).
    ASSERT_TRUE(QFile::remove(project));
    ASSERT_TRUE(QFile::copy(AXILO_APP_FIXTURES "/older_five_items.axd", project));
    // The recent entry now holds an older-layout file. It is read with the kept filter, so the
    // project is not in the current format.
    w.OpenRecent(0);
    EXPECT_FALSE(w.Project().CurrentFormat());
}

TEST_F(MainWindowTest, TheSaveQuestionDecidesWhetherTheProgramCloses)
{
    struct Case {
        const char* what;
        TAnswer answer;
        QString saveAs;  // name chosen in Save As, empty: cancelled
        bool closes;
    };
    const QString writable = dir.filePath("saved.axd");
    const QString unwritable = dir.filePath("no such folder/saved.axd");
    // Only a Yes answer reaches Save As, so only those cases push a save name. An empty name
    // cancels Save As, and the folder that does not exist makes the write fail.
    const Case cases[] = {
        {"Cancel", TAnswer::Cancel, {}, false},
        {"No", TAnswer::No, {}, true},
        {"Yes, Save As cancelled", TAnswer::Yes, {}, false},
        {"Yes, the save fails", TAnswer::Yes, unwritable, false},
        {"Yes, saved", TAnswer::Yes, writable, true},
    };
    for (const Case& c : cases) {
        messages.clear();
        MainWindow& w = Open();
        w.show();
        w.SetModified(true);
        dialogs->answers.push_back(c.answer);
        if (c.answer == TAnswer::Yes)
            dialogs->saveNames.push_back(c.saveAs);
        // close() returns whether the window accepted the close, and its visibility must agree
        // with that.
        EXPECT_EQ(w.close(), c.closes) << c.what;
        EXPECT_EQ(w.isVisible(), !c.closes) << c.what;
        EXPECT_EQ(dialogs->questions, 1) << c.what;
        // The failed write is reported with exactly one message.
        if (c.saveAs == unwritable) {
            EXPECT_EQ(messages.size(), 1u) << c.what;
        }
    }
    // Only the last case saves, so the file exists once the loop ends.
    EXPECT_TRUE(QFile::exists(writable));
}

TEST_F(MainWindowTest, SaveGoesThroughSaveAsUntilTheProjectHasAName)
{
    // The default project has never been saved, so Save has to ask for a name first.
    MainWindow& w = Open();
    const QString target = dir.filePath("new pier.axd");
    dialogs->saveNames.push_back(target);
    w.Actions().Save->trigger();
    EXPECT_EQ(dialogs->saveDialogs, 1);
    // The Save As title uses the project's name without its extension.
    EXPECT_EQ(dialogs->lastSaveTitle, "Save NewShaft As");
    EXPECT_EQ(w.Project().FileName(), target);
    // The caption comes from "new pier.axd": the extension is dropped and the first letter is
    // raised to "New pier".
    EXPECT_EQ(w.windowTitle(), "AXILO 2012.7.5 - New pier");
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(w.IsModified());

    // Now it has one: Save writes without asking, and Save As leaves the
    // recent files alone.
    w.SetModified(true);
    // Once the project has a file name, Save writes straight to it and no second dialog opens.
    w.Actions().Save->trigger();
    EXPECT_EQ(dialogs->saveDialogs, 1);
    EXPECT_FALSE(w.IsModified());
    // Neither Save nor Save As added anything to the recent files.
    EXPECT_EQ(w.RecentFiles().Count(), 0);
}

TEST_F(MainWindowTest, NewAsksFirstAndStartsAfresh)
{
    MainWindow& w = Open(CopySample("pier.axd"));
    ASSERT_EQ(w.windowTitle(), "AXILO 2012.7.5 - Pier");
    w.SetPlotLoaded(true);
    w.SetModified(true);

    // Cancel at the save question leaves the project, its caption and its loaded plot as they
    // were.
    dialogs->answers.push_back(TAnswer::Cancel);
    w.Actions().New->trigger();
    EXPECT_EQ(w.windowTitle(), "AXILO 2012.7.5 - Pier");
    EXPECT_TRUE(w.PlotLoaded());

    // No discards the changes. The new project clears the plot flag and disables both plot tools.
    dialogs->answers.push_back(TAnswer::No);
    w.Actions().New->trigger();
    EXPECT_EQ(w.windowTitle(), "AXILO 2012.7.5 - NewShaft");
    EXPECT_FALSE(w.IsModified());
    EXPECT_FALSE(w.PlotLoaded());
    EXPECT_FALSE(w.Actions().ToolCombinedPlot->isEnabled());
    EXPECT_FALSE(w.Actions().ToolLoadSettlement->isEnabled());
}

// Drops Files on the window as the desktop does.
void Drop(QWidget& target, const QList<QUrl>& files)
{
    // The mime data lives on the stack and outlives both events, which are sent synchronously.
    QMimeData mime;
    mime.setUrls(files);
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    // The drop is sent only after the enter is accepted, as a desktop does. A failed ASSERT here
    // ends only Drop, not the calling test.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    EXPECT_TRUE(drop.isAccepted());
}

TEST_F(MainWindowTest, ADroppedProjectOpensWithItsLrfdColumns)
{
    // An LRFD project: the design method is the last item of record 3.
    const QString project = CopySample("lrfd.axd", dir.filePath("drop"));
    {
        QFile f(project);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromLatin1(f.readAll()).split("\n");
        f.close();
        lines[2] = "1 1 0.7 1.0 1 1 ";
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join("\n").toLatin1());
    }
    MainWindow& w = Open();
    w.show();
    // Dropped on an edit box of a child window: a file, not text to type.
    TFakeChild* child = AddFake("Project Title");
    auto* edit = new QLineEdit(child);
    edit->show();
    // Two files are dropped together. Only the first opens, and the edit box must not take the
    // drop as text.
    Drop(*edit, {QUrl::fromLocalFile(project), QUrl::fromLocalFile(CopySample("second.axd"))});
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(w.Project().FileName(), project);  // the first of the files
    EXPECT_EQ(w.windowTitle(), "AXILO 2012.7.5 - Lrfd");
    EXPECT_EQ(w.Project().DesignMethod(), DesignMethod::LRFD);
    TGridTable& d = w.Tables().D();
    // With LRFD the resistance-factor columns of the layer table become visible.
    EXPECT_TRUE(d.Column(LayerColumn::RFSide)->Visible());
    EXPECT_TRUE(d.Column(LayerColumn::RFTip)->Visible());
    EXPECT_EQ(QDir::currentPath(), QDir(dir.filePath("drop")).canonicalPath());
    EXPECT_EQ(w.RecentFiles().Count(), 0);  // drops are not remembered
}

TEST_F(MainWindowTest, ADropWaitsForTheSaveQuestionAndForChildWindows)
{
    const QString project = CopySample("pier.axd");
    MainWindow& w = Open();
    w.show();

    w.SetModified(true);
    // Cancel at the save question stops the drop, so the unsaved project stays and stays modified.
    dialogs->answers.push_back(TAnswer::Cancel);
    Drop(w, {QUrl::fromLocalFile(project)});
    EXPECT_EQ(w.Project().FileName(), "NewShaft.axd");
    EXPECT_TRUE(w.IsModified());

    // A window that holds an invalid entry and will not close.
    w.SetModified(false);
    // A child window that refuses to close blocks the drop, even when nothing needs saving.
    TFakeChild* stubborn = AddFake("Drilled-Shaft Properties");
    stubborn->refuseClose = true;
    Drop(w, {QUrl::fromLocalFile(project)});
    EXPECT_EQ(w.Project().FileName(), "NewShaft.axd");

    stubborn->refuseClose = false;
    Drop(w, {QUrl::fromLocalFile(project)});
    EXPECT_EQ(w.Project().FileName(), project);
}

// A value typed and not yet stored when a project is dropped on the
// window is stored first, so the save question keeps it.
TEST_F(MainWindowTest, ADropStoresTheValueBeingTypedBeforeAskingToSave)
{
    struct Case {
        const char* what;
        // Each case opens its own window and returns the edit box that takes the typed value. It
        // returns null when the window is not the expected type.
        std::function<QLineEdit*(MainWindow&)> edit;  // where the value is typed
        const char* typed;
        std::function<long double(MainWindow&)> stored;
    };
    const Case cases[] = {
        {"Water Table",
         [](MainWindow& m) -> QLineEdit* {
             m.Actions().WaterTable->trigger();
             auto* f = dynamic_cast<TfrmWaterDepth*>(m.Child(TChildKind::WaterTable));
             return f ? f->Field(DataEntry::EField::WaterTableDepth) : nullptr;
         },
         "7", [](MainWindow& m) { return m.Project().WaterTableDepth(); }},
        {"a depth cell of Soil Layer Data",
         [](MainWindow& m) -> QLineEdit* {
             m.Actions().SoilLayers->trigger();
             auto* form = dynamic_cast<TTableForm*>(m.Tables().D().Form());
             if (!form)
                 return nullptr;
             // The grid column is the table column plus one, and the row is the first below the
             // fixed rows. Together they select the first layer's bottom depth.
             form->Grid()->MoveTo(1 + LayerColumn::Bottom, form->Grid()->FixedRows());
             return form->Grid()->Editor();
         },
         "33", [](MainWindow& m) { return m.Tables().D().Column(LayerColumn::Bottom)->GetFloat(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString clay = CopySample("clay.axd");
        const QString other = CopySample("other.axd");
        MainWindow& w = StartShown(clay);
        QLineEdit* edit = c.edit(w);
        ASSERT_NE(edit, nullptr);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        // The whole text is selected first, so the keys replace the old value instead of adding to
        // it.
        QTest::keyClicks(edit, c.typed);

        // No save name is scripted. The Yes answer saves straight to clay.axd, which already has a
        // name.
        dialogs->answers.push_back(TAnswer::Yes);
        Drop(w, {QUrl::fromLocalFile(other)});
        EXPECT_EQ(dialogs->questions, 1);
        EXPECT_EQ(w.Project().FileName(), other);

        // clay.axd was saved with the value.
        EXPECT_TRUE(w.Document().OpenFile(clay));
        EXPECT_EQ(c.stored(w), std::stold(c.typed));
        // The window is destroyed before the next case starts its own.
        window.reset();
    }
}

TEST_F(MainWindowTest, OpeningReadsThePlotDataBesideTheProject)
{
    const QString project = CopySample("pier.axd");
    // An empty plot file is created next to the project with the same base name.
    QFile plot(dir.filePath("pier.axp"));
    ASSERT_TRUE(plot.open(QIODevice::WriteOnly));
    plot.close();

    MainWindow& w = Open();
    QStringList read;
    // The reader records each file it is asked for and reports success. Opening calls it with
    // errors hidden.
    w.SetPlotReader([&](const QString& file, bool showErrors) {
        read.append(file);
        EXPECT_FALSE(showErrors);
        return true;
    });
    dialogs->openNames.push_back(project);
    w.Actions().Open->trigger();
    EXPECT_EQ(read, QStringList({dir.filePath("pier.axp")}));
    EXPECT_TRUE(w.PlotLoaded());
    EXPECT_TRUE(w.Actions().ToolCombinedPlot->isEnabled());
    EXPECT_TRUE(w.Actions().ToolLoadSettlement->isEnabled());

    // Without the file nothing is read and the graphs are off.
    QFile::remove(dir.filePath("pier.axp"));
    // With the plot file gone the reader is not called again, so only the earlier file is recorded
    // and the plot is off.
    w.OpenRecent(0);
    EXPECT_EQ(read.size(), 1);
    EXPECT_FALSE(w.PlotLoaded());
}

}  // namespace
}  // namespace axilo::test

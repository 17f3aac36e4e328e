// Commands of the main window: the commit of the active child window
// before each of them, the child windows made on first use, the Window
// menu, and the menu steps of the Data, Computation and Graphics menus.
#include "MainWindowFixture.h"

#include "ProgramData.h"
#include "TableForm.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>

namespace axilo::test {
namespace {

using TAnswer = TMainDialogs::TAnswer;

// Each way into a command (the Ctrl+S shortcut, a Window menu command, each menu's aboutToShow and
// a tool-bar button) must call CommitEdits on the active child once before the command itself
// runs, so the child's counter rises by exactly one per path.
TEST_F(MainWindowTest, EveryWayToACommandCommitsTheActiveChildFirst)
{
    MainWindow& w = Open();
    // QTest::keyClick only reaches the window's shortcuts when the window is active, so without
    // this the Ctrl+S click would reach no command.
    ShowActive(w);
    TFakeChild* child = AddFake("Water Table");

    // Shortcut, tool bar, menu item, and a menu opening.
    dialogs->saveNames.push_back(QString());
    // saveDialogs reaching 1 shows that the Save command itself ran after the commit, not instead
    // of it.
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(child->commits, 1);
    EXPECT_EQ(dialogs->saveDialogs, 1);  // the command ran after it

    w.Actions().Cascade->trigger();
    EXPECT_EQ(child->commits, 2);
    // before is re-read for each menu, so each menu returned by Menus() is held to exactly one
    // extra commit of its own.
    for (QMenu* menu : w.Actions().Menus()) {
        const int before = child->commits;
        emit menu->aboutToShow();
        EXPECT_EQ(child->commits, before + 1) << menu->title().toStdString();
    }
    const int before = child->commits;
    // The tool-bar action gets its own check: one more commit on top of however many the menu loop
    // made.
    w.Actions().ToolNew->trigger();
    EXPECT_EQ(child->commits, before + 1);
}

// A child whose CommitEdits returns false stops every command: Ctrl+S, New and tool-bar Open each
// commit once (3 in all), yet no save, question or open dialog appears.
TEST_F(MainWindowTest, ARefusedEntryStopsTheCommand)
{
    MainWindow& w = Open();
    ShowActive(w);
    TFakeChild* child = AddFake("Drilled-Shaft Properties");
    child->refuseCommit = true;
    // A modified project is one where New would ask the save question, so zero questions shows
    // that the refusal, not a clean project, stopped New.
    w.SetModified(true);

    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    w.Actions().New->trigger();
    w.Actions().ToolOpen->trigger();
    EXPECT_EQ(child->commits, 3);
    EXPECT_EQ(dialogs->saveDialogs + dialogs->questions + dialogs->openDialogs, 0);

    // Closing the program asks the child too.
    EXPECT_FALSE(w.close());
    // The close is refused and the window stays shown, because the close path commits the refusing
    // child first.
    EXPECT_TRUE(w.isVisible());
}

// A child that ignores its close event blocks both New and Open, so the project keeps pier.axd;
// once the child accepts, New closes it and the project becomes NewShaft.axd.
TEST_F(MainWindowTest, AChildThatWillNotCloseKeepsTheProject)
{
    MainWindow& w = Open(CopySample("pier.axd"));
    // The QPointer turns null once the child is deleted, which is how its removal is checked at
    // the end.
    QPointer<TFakeChild> child = AddFake("Control Options");
    child->refuseClose = true;

    w.Actions().New->trigger();
    EXPECT_EQ(w.Project().FileName(), dir.filePath("pier.axd"));
    // This queued name would be opened if the child closed, so the unchanged file name shows that
    // Open gave up before its dialog's answer was used.
    dialogs->openNames.push_back(CopySample("other.axd"));
    w.Actions().Open->trigger();
    EXPECT_EQ(w.Project().FileName(), dir.filePath("pier.axd"));

    child->refuseClose = false;
    w.Actions().New->trigger();
    EXPECT_EQ(w.Project().FileName(), "NewShaft.axd");
    // Sending the posted DeferredDelete events carries out any pending deletion now, so the
    // QPointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(child.isNull());
}

TEST_F(MainWindowTest, ChildWindowsAreMadeOnceAndFollowTheirCommands)
{
    MainWindow& w = Open();
    EXPECT_FALSE(w.Actions().WaterTable->isEnabled());  // nothing to open yet

    int made = 0;
    // fake builds a factory that adds one to made on each call and returns a TFakeChild with the
    // given title; made is captured by reference, so all three factories share one count.
    const auto fake = [&made](const QString& title) {
        return [&made, title](MainWindow&) -> QWidget* {
            ++made;
            return new TFakeChild(title);
        };
    };
    // The Water Table action is disabled until a factory for its kind is set, and enabled after.
    w.SetChildFactory(TChildKind::WaterTable, fake("Water Table"));
    w.SetChildFactory(TChildKind::ShaftLength, fake("Drilled Shaft Length"));
    w.SetChildFactory(TChildKind::DesignLoad, fake("Specification of Design Load"));
    ASSERT_TRUE(w.Actions().WaterTable->isEnabled());

    w.Actions().WaterTable->trigger();
    w.Actions().WaterTable->trigger();
    EXPECT_EQ(made, 1);  // the second brings the same window to the front
    ASSERT_NE(w.Child(TChildKind::WaterTable), nullptr);
    // The reused window is also made the MDI area's current sub-window.
    EXPECT_EQ(w.MdiArea()->currentSubWindow()->widget(), w.Child(TChildKind::WaterTable));

    // Computation Methods: one window opens, the other closes.
    w.Actions().SpecifyLoad->trigger();
    EXPECT_EQ(w.Project().DesignControl(), DesignControl::DesignLoad);
    EXPECT_NE(w.Child(TChildKind::DesignLoad), nullptr);
    w.Actions().SpecifyLength->trigger();
    EXPECT_EQ(w.Project().DesignControl(), DesignControl::ShaftLength);
    EXPECT_NE(w.Child(TChildKind::ShaftLength), nullptr);
    EXPECT_EQ(w.Child(TChildKind::DesignLoad), nullptr);

    // Closed, the next command makes a new one.
    w.CloseChild(TChildKind::WaterTable);
    EXPECT_EQ(w.Child(TChildKind::WaterTable), nullptr);
    w.Actions().WaterTable->trigger();
    // made traces the creations: Water Table 1, Design Load 2, Shaft Length 3, and the reopened
    // Water Table 4.
    EXPECT_EQ(made, 4);
}

TEST_F(MainWindowTest, WindowMenuListsTheChildWindows)
{
    MainWindow& w = Open();
    w.show();
    const TMainActions& a = w.Actions();
    // With no child window, the separator and the first Windows entry stay hidden.
    emit a.WindowMenu->aboutToShow();
    EXPECT_FALSE(a.WindowSeparator->isVisible());
    EXPECT_FALSE(a.Windows[0]->isVisible());

    TFakeChild* first = AddFake("Water Table");
    // An ampersand in a title is doubled in the menu text, so Qt shows it as a literal character
    // and not as a mnemonic.
    AddFake("R&D notes");
    emit a.WindowMenu->aboutToShow();
    EXPECT_TRUE(a.WindowSeparator->isVisible());
    EXPECT_EQ(a.Windows[0]->text(), "Water Table");
    EXPECT_EQ(a.Windows[1]->text(), "R&&D notes");
    // Only two children exist, so the third entry stays hidden.
    EXPECT_FALSE(a.Windows[2]->isVisible());

    a.Windows[0]->trigger();
    EXPECT_EQ(w.MdiArea()->currentSubWindow()->widget(), first);

    // Arrange Icons puts the minimised windows along the bottom.
    for (QMdiSubWindow* sub : w.MdiArea()->subWindowList())
        sub->showMinimized();
    a.ArrangeIcons->trigger();
    const QList<QMdiSubWindow*> subs = w.MdiArea()->subWindowList();
    // The minimised windows lie left to right from x 0 along the viewport's bottom edge;
    // geometry().bottom() is the last pixel row, hence the +1.
    const int bottom = w.MdiArea()->viewport()->height();
    EXPECT_EQ(subs[0]->geometry().bottom() + 1, bottom);
    EXPECT_EQ(subs[0]->x(), 0);
    EXPECT_EQ(subs[1]->x(), subs[0]->width());
}

TEST_F(MainWindowTest, DesignMethodSetsTheLrfdColumnsAndTheFactorOfSafety)
{
    MainWindow& w = Open();
    w.SetChildFactory(TChildKind::FactorOfSafety, [](MainWindow&) { return new TFakeChild("Factor of Safety (F.S.)"); });
    const TMainActions& a = w.Actions();
    // The RFSide column of table D is visible only under LRFD.
    TColumn* side = w.Tables().D().Column(LayerColumn::RFSide);

    // Check marks and enabled states are refreshed when the Data menu is about to show, so the
    // test emits aboutToShow before reading them.
    emit a.DataMenu->aboutToShow();
    EXPECT_TRUE(a.ASD->isChecked());
    EXPECT_FALSE(a.LRFD->isChecked());
    // Factor of Safety is enabled under ASD and disabled under LRFD.
    EXPECT_TRUE(a.FactorOfSafety->isEnabled());
    EXPECT_FALSE(side->Visible());

    a.LRFD->trigger();
    emit a.DataMenu->aboutToShow();
    EXPECT_EQ(w.Project().DesignMethod(), DesignMethod::LRFD);
    EXPECT_TRUE(side->Visible());
    EXPECT_TRUE(a.LRFD->isChecked());
    EXPECT_FALSE(a.ASD->isChecked());
    EXPECT_FALSE(a.FactorOfSafety->isEnabled());
    // Table D's comments gain the LRFD Resistance Factors text, and lose every LRFD mention on the
    // return to ASD.
    EXPECT_NE(w.Tables().D().Comments().find("LRFD Resistance Factors"), std::string::npos);
    EXPECT_TRUE(w.IsModified());  // a changed method is worth saving

    a.ASD->trigger();
    EXPECT_FALSE(side->Visible());
    EXPECT_EQ(w.Tables().D().Comments().find("LRFD"), std::string::npos);
}

TEST_F(MainWindowTest, UnitsMenuSwitchesTheProject)
{
    MainWindow& w = Open();
    const TMainActions& a = w.Actions();
    // In SI, 3 becomes 0.9144, that is 3 × 0.3048; clearing the modified flag afterwards lets the
    // test see that the switch of units sets it.
    w.Project().SetMinDiameter(3);
    w.SetModified(false);

    a.SIUnits->trigger();
    EXPECT_EQ(w.Project().Units(), kSI);
    EXPECT_NEAR(static_cast<double>(w.Project().MinDiameter()), 0.9144, 1e-9);
    EXPECT_TRUE(w.IsModified());
    emit a.DataMenu->aboutToShow();
    EXPECT_TRUE(a.SIUnits->isChecked());

    // The system already in force changes nothing.
    w.SetModified(false);
    a.SIUnits->trigger();
    EXPECT_FALSE(w.IsModified());
}

TEST_F(MainWindowTest, SoilLayerDataOpensTheTableEditorInTheDocumentArea)
{
    MainWindow& w = Open();
    w.show();
    w.Actions().ToolSoilLayers->trigger();
    const QList<QMdiSubWindow*> subs = w.MdiArea()->subWindowList();
    ASSERT_EQ(subs.size(), 1);
    // The sub-window's widget is a TTableForm editing table D of the window's tables.
    auto* form = qobject_cast<TTableForm*>(subs[0]->widget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Table(), &w.Tables().D());
    EXPECT_TRUE(subs[0]->isVisible());

    // The Window menu lists it; New closes it. Committing a table window
    // whose cell is unchanged marks nothing, so New asks nothing.
    emit w.Actions().WindowMenu->aboutToShow();
    EXPECT_TRUE(w.Actions().Windows[0]->isVisible());
    w.Actions().New->trigger();
    EXPECT_EQ(dialogs->questions, 0);
    // Deferred deletes are flushed so that the closed sub-window is gone from the list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.MdiArea()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, ComputationAndGraphicsMenusFollowTheRunFiles)
{
    const QString project = CopySample("pier.axd");
    MainWindow& w = Open(project);
    const TMainActions& a = w.Actions();
    // touch creates an empty file in the project folder, so the menus see that file exist.
    const auto touch = [this](const char* name) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };

    // Edit Input is enabled while the project file exists; Edit Output becomes enabled only once
    // pier.axo exists, and Run Notes stays disabled without its own file.
    emit a.ComputationMenu->aboutToShow();
    EXPECT_TRUE(a.EditInput->isEnabled());
    EXPECT_FALSE(a.EditRunNotes->isEnabled());
    EXPECT_FALSE(a.EditOutput->isEnabled());
    touch("pier.axo");
    emit a.ComputationMenu->aboutToShow();
    EXPECT_TRUE(a.EditOutput->isEnabled());
    EXPECT_FALSE(a.EditRunNotes->isEnabled());

    // Graphs: only with plot data read and its file still there.
    const auto enabled = [&a] {
        // enabled counts the enabled Graphics entries, leaving out separators.
        int n = 0;
        for (QAction* item : a.GraphicsItems)
            n += item->isEnabled() && !item->isSeparator();
        return n;
    };
    w.SetPlotLoaded(true);
    emit a.GraphicsMenu->aboutToShow();
    // Plot data marked as read is not enough while pier.axp is absent, so no entry is enabled.
    EXPECT_EQ(enabled(), 0);
    touch("pier.axp");
    w.Project().SetSettlementFlag(3);
    emit a.GraphicsMenu->aboutToShow();
    // With settlement flag 3, twelve entries are enabled; flag 0 leaves nine, three fewer, among
    // them UpperBound and CombinedSettlement.
    EXPECT_EQ(enabled(), 12);
    w.Project().SetSettlementFlag(0);  // one curve: no bounds
    emit a.GraphicsMenu->aboutToShow();
    EXPECT_EQ(enabled(), 9);
    EXPECT_FALSE(a.UpperBound->isEnabled());
    EXPECT_FALSE(a.CombinedSettlement->isEnabled());
    EXPECT_TRUE(a.LoadSettlement->isEnabled());
    // Clearing the loaded flag disables every entry again, even though the plot file is still
    // there.
    w.SetPlotLoaded(false);
    emit a.GraphicsMenu->aboutToShow();
    EXPECT_EQ(enabled(), 0);
}

}  // namespace
}  // namespace axilo::test

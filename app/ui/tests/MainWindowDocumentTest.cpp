// The main window shows its project document: the document's questions go
// to the window's dialogs and message boxes, its child windows are the
// document area's, and its signals reach the caption, the settings and the
// tool bar. (The document's own decisions are tested without a window.)
#include "MainWindowFixture.h"

#include "ProjectDocument.h"

#include <QAction>
#include <QSettings>

namespace axilo::test {
namespace {

TEST_F(MainWindowTest, TheDocumentAsksThroughTheWindowAndTheWindowShowsItsChanges)
{
    const QString project = CopySample("pier.axd");
    MainWindow& w = Open();
    w.show();
    TProjectDocument& doc = w.Document();

    // A refusing child window of the document area stops the document.
    TFakeChild* child = AddFake("Drilled-Shaft Properties");
    child->refuseClose = true;
    EXPECT_FALSE(doc.OpenDropped(project));
    child->refuseClose = false;

    // Opened: the caption and the settings follow.
    EXPECT_TRUE(doc.OpenFile(project));
    EXPECT_EQ(dialogs->questions, 0);  // OpenFile leaves the question to its caller
    EXPECT_EQ(w.windowTitle(), "AXILO 2012.7.5 - Pier");
    EXPECT_EQ(QSettings(IniFile(), QSettings::IniFormat).value("2012.7.5/File1").toString(), project);

    // The save question is the window's dialog.
    doc.SetModified(true);
    dialogs->answers.push_back(TMainDialogs::TAnswer::No);
    EXPECT_TRUE(doc.New());
    EXPECT_EQ(dialogs->questions, 1);
    EXPECT_EQ(w.windowTitle(), "AXILO 2012.7.5 - NewShaft");

    doc.SetPlotLoaded(true);
    EXPECT_TRUE(w.Actions().ToolCombinedPlot->isEnabled());
    EXPECT_TRUE(w.Actions().ToolLoadSettlement->isEnabled());
    doc.SetPlotLoaded(false);
    EXPECT_FALSE(w.Actions().ToolCombinedPlot->isEnabled());

    // A failed save is the window's message box.
    dialogs->saveNames.push_back(dir.filePath("no such folder/pier.axd"));
    EXPECT_FALSE(doc.SaveAs());
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace axilo::test

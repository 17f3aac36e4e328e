// A picture of the main window with a project, its soil-layer table and the
// elevation view open, left in the build folder to be looked at.
#include "MainWindowFixture.h"

#include "ProgramWindows.h"
#include "SoilTables.h"
#include "Table.h"
#include "SideView.h"
#include "ToolIcons.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QPixmap>
#include <QTest>

namespace axilo::test {
namespace {

TEST_F(MainWindowTest, PictureOfTheMainWindowWithAProject)
{
    // As the program sets it, so that the child windows show it.
    QApplication::setWindowIcon(ProgramIcon());
    MainWindow& w = Open(CopySample("sample.axd"));
    RegisterProgramWindows(w);
    // Wide enough for the soil table and the elevation view side by side.
    w.resize(1480, 800);
    ShowActive(w);

    w.Actions().SoilLayers->trigger();
    w.ShowChild(TChildKind::ElevationView);
    QTest::qWait(50);
    const QList<QMdiSubWindow*> open = w.MdiArea()->subWindowList();
    ASSERT_FALSE(open.isEmpty());
    // The soil table on the left, the elevation view to its right.
    open.first()->move(0, 0);
    if (open.size() > 1)
        open.last()->move(open.first()->width() + 8, 0);
    QTest::qWait(50);

    EXPECT_EQ(w.windowTitle(), "AXILO 2012.7.5 - Sample");
    // The elevation view opens at its own size, inside a frame.
    auto* view = qobject_cast<TDlgSideView*>(w.Child(TChildKind::ElevationView));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), QSize(648, 460));
    EXPECT_TRUE(view->ViewWindow().has_value());
    const QPixmap picture = w.grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(AXILO_PICTURES "/main_window.png"));
}

// The soil-layer window with its second layer turned to weak rock and that
// layer's rock parameter window open below it, left in the build folder to
// be looked at.
TEST_F(MainWindowTest, PictureOfTheSoilLayerAndRockParameterWindows)
{
    QApplication::setWindowIcon(ProgramIcon());
    MainWindow& w = Open(CopySample("sample.axd"));
    RegisterProgramWindows(w);
    w.resize(1380, 800);
    ShowActive(w);

    w.Actions().SoilLayers->trigger();
    TGridTable& layers = w.Tables().D();
    layers.Column(0)->SetInt(1, SoilType::WeakRock);
    TGridTable* rock = layers.Column(2)->GetTable(1);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->Caption(), w.Tables().Template(SoilType::WeakRock).Caption());
    rock->Show();
    QTest::qWait(50);
    const QList<QMdiSubWindow*> open = w.MdiArea()->subWindowList();
    ASSERT_EQ(open.size(), 2);
    open.first()->move(0, 0);
    open.last()->move(0, open.first()->height() + 8);
    QTest::qWait(50);
    const QPixmap picture = w.grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(AXILO_PICTURES "/soil_layers_rock.png"));
}

}  // namespace
}  // namespace axilo::test

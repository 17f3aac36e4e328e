// A picture of the main window with a project, its soil-layer table and the
// elevation view open, left in the build folder to be looked at.
#include "MainWindowFixture.h"

#include "ProgramWindows.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QPixmap>
#include <QTest>

namespace axilo::test {
namespace {

TEST_F(MainWindowTest, PictureOfTheMainWindowWithAProject)
{
    MainWindow& w = Open(CopySample("sample.axd"));
    RegisterProgramWindows(w);
    w.resize(1100, 760);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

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
    const QPixmap picture = w.grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(AXILO_PICTURES "/main_window.png"));
}

}  // namespace
}  // namespace axilo::test

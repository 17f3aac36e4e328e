// The document area at the main window's default size: new windows open
// where they can be seen, the area scrolls to the rest, a window opened
// over a maximised one has its frame, and Cascade keeps every window
// usable. Pictures of it are left in the build folder.
#include "ColumnTypes.h"
#include "MainWindowFixture.h"
#include "ProgramWindows.h"
#include "ProjectValues.h"
#include "TableForm.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

namespace axilo::test {
namespace {

class DocumentAreaWindows : public MainWindowTest {
protected:
    MainWindow& Start()
    {
        MainWindow& main = Open();
        RegisterProgramWindows(main);
        main.show();
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        main.ShowChild(TChildKind::ElevationView);
        QApplication::processEvents();
        return main;
    }

    static QMdiSubWindow* FrameOf(TTableView* View)
    {
        auto* form = dynamic_cast<TTableForm*>(View);
        return form ? qobject_cast<QMdiSubWindow*>(form->Window()) : nullptr;
    }

    // Soil Layer Data with its one layer made weak rock, and the weak-rock
    // parameter window.
    std::pair<QMdiSubWindow*, QMdiSubWindow*> OpenLayersAndRock(MainWindow& Main)
    {
        TGridTable& d = Main.Tables().D();
        Main.Actions().SoilLayers->trigger();
        QApplication::processEvents();
        auto& soil = dynamic_cast<TEnumColumn&>(*d.Column(LayerColumn::SoilType));
        soil.ComboChange(0, SoilType::WeakRock - 1);
        TGridTable* rock = Main.Tables().ParametersOf(0);
        EXPECT_NE(rock, nullptr);
        rock->Show();
        QApplication::processEvents();
        return {FrameOf(d.Form()), FrameOf(rock->Form())};
    }

    static void Picture(QWidget& W, const char* Name)
    {
        W.grab().save(QDir(AXILO_PICTURES).filePath(Name));
    }

    // Inside the visible area where the window fits; its corner showing
    // where it does not.
    static void ExpectReachable(const QMdiSubWindow* Sub, const QMdiArea* Area, const char* Name)
    {
        const QRect room(QPoint(0, 0), Area->viewport()->size());
        const QRect g = Sub->geometry();
        EXPECT_TRUE(room.contains(g.topLeft())) << Name;
        if (g.width() <= room.width()) {
            EXPECT_LE(g.right(), room.right()) << Name;
        }
        if (g.height() <= room.height()) {
            EXPECT_LE(g.bottom(), room.bottom()) << Name;
        }
    }
};

TEST_F(DocumentAreaWindows, NewWindowsOpenInsideTheAreaWhichScrollsToTheRest)
{
    MainWindow& main = Start();
    ASSERT_EQ(main.size(), QSize(1000, 720));  // the default size
    const auto [layers, rock] = OpenLayersAndRock(main);
    ASSERT_NE(layers, nullptr);
    ASSERT_NE(rock, nullptr);
    QMdiArea* area = main.MdiArea();
    ExpectReachable(layers, area, "soil layers");
    ExpectReachable(rock, area, "weak rock");
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    Picture(main, "main_window_default_size_with_layers_and_rock.png");

    // A window dragged partly out of the area can be scrolled to.
    layers->move(area->viewport()->width() - 100, 40);
    QApplication::processEvents();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
}

TEST_F(DocumentAreaWindows, WindowOpenedOverAMaximisedGraphHasItsFrame)
{
    MainWindow& main = Start();
    QMdiArea* area = main.MdiArea();
    QMdiSubWindow* graph = area->addSubWindow(new QWidget);
    graph->setWindowTitle("Axial Load vs Settlement");
    graph->showMaximized();
    area->setActiveSubWindow(graph);
    QApplication::processEvents();
    ASSERT_TRUE(graph->isMaximized());
    ASSERT_TRUE(main.windowTitle().contains("[Axial Load vs Settlement]"));

    main.Actions().SoilLayers->trigger();
    QApplication::processEvents();
    QMdiSubWindow* layers = FrameOf(main.Tables().D().Form());
    ASSERT_NE(layers, nullptr);
    EXPECT_FALSE(layers->isMaximized());
    EXPECT_FALSE(graph->isMaximized());
    EXPECT_EQ(area->activeSubWindow(), layers);
    // Its frame: the window is larger than the table form it holds.
    EXPECT_GT(layers->height(), layers->widget()->height());
    // No window fills the area: the caption names none.
    EXPECT_EQ(main.windowTitle(), "AXILO 2012.7.5 - NewShaft");
}

TEST_F(DocumentAreaWindows, CascadeKeepsEveryWindowUsable)
{
    MainWindow& main = Start();
    const auto [layers, rock] = OpenLayersAndRock(main);
    ASSERT_NE(rock, nullptr);
    QMdiArea* area = main.MdiArea();
    auto* elevation = qobject_cast<QMdiSubWindow*>(main.Child(TChildKind::ElevationView)->parentWidget());
    ASSERT_NE(elevation, nullptr);
    const QSize layersSize = layers->size();
    const QSize rockSize = rock->size();
    const QSize elevationSize = elevation->size();

    main.Actions().Cascade->trigger();
    QApplication::processEvents();

    // Fixed windows keep their sizes, the elevation view its own.
    EXPECT_EQ(layers->size(), layersSize);
    EXPECT_EQ(rock->size(), rockSize);
    EXPECT_EQ(elevation->size(), elevationSize);
    for (QMdiSubWindow* sub : {elevation, layers, rock})
        EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(sub->geometry().topLeft()));
    // Stepped: no two windows share a corner.
    EXPECT_NE(layers->pos(), rock->pos());
    EXPECT_NE(layers->pos(), elevation->pos());
    Picture(main, "main_window_after_cascade.png");
}

// The program opens the main window at its start size on a 1280 x 1024
// screen; the user turns the project to LRFD and opens Soil Layer Data:
// the window, with its two LRFD columns and comment, opens whole in the
// document area, with no scroll bar, in English and SI units and with more
// layers than it shows at once.
TEST_F(DocumentAreaWindows, StartSizeOpensTheLrfdSoilLayerWindowWhole)
{
    struct Case {
        const char* name;
        int units;
        int layers;
    };
    const Case cases[] = {
        {"English, one layer", kEnglish, 1},
        {"SI, more layers than shown", kSI, 14},
    };
    const QSize screen(1280, 1024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindow& main = Open();
        RegisterProgramWindows(main);
        const QSize start = main.StartSize(screen);
        // Measuring opened and closed a window of its own, unseen and silent.
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(main.MdiArea()->subWindowList().isEmpty());
        EXPECT_FALSE(main.IsModified());
        EXPECT_LE(start.width(), screen.width());
        EXPECT_LE(start.height(), screen.height());
        main.resize(start);
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        main.ShowChild(TChildKind::ElevationView);
        QApplication::processEvents();
        ASSERT_EQ(main.size(), start);

        main.ChooseUnits(c.units);
        main.ChooseDesignMethod(DesignMethod::LRFD);
        TGridTable& d = main.Tables().D();
        d.SetRowCount(c.layers);
        main.Actions().SoilLayers->trigger();
        QApplication::processEvents();
        QMdiSubWindow* layers = FrameOf(d.Form());
        ASSERT_NE(layers, nullptr);
        ASSERT_TRUE(d.Column(LayerColumn::RFSide)->Visible());
        ASSERT_TRUE(d.Column(LayerColumn::RFTip)->Visible());

        QMdiArea* area = main.MdiArea();
        const QRect room(QPoint(0, 0), area->viewport()->size());
        EXPECT_TRUE(room.contains(layers->geometry()))
            << "window " << layers->width() << " x " << layers->height() << " at " << layers->x() << ", "
            << layers->y() << "; area " << room.width() << " x " << room.height();
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        if (c.units == kEnglish)
            Picture(main, "main_window_start_size_lrfd_layers.png");
    }
}

}  // namespace
}  // namespace axilo::test

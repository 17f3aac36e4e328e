// A picture of the main window with a project, its soil-layer table and the
// elevation view open, left in the build folder to be looked at.
#include "MainWindowFixture.h"

#include "ProgramWindows.h"
#include "SoilTables.h"
#include "Table.h"
#include "SideView.h"
#include "TableForm.h"
#include "ToolIcons.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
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

// The Soil Layer Data of the sample project (clay over sand, ASD) with its
// sand layer's data open below it, as the user's manual shows them: the
// program's own windows, with the program's icon, the LRFD columns hidden,
// the layer buttons named after their tables and the sand comment whole.
TEST_F(MainWindowTest, PictureOfTheSampleSoilLayerData)
{
    QApplication::setWindowIcon(ProgramIcon());
    MainWindow& w = Open(CopySample("sample.axd"));
    RegisterProgramWindows(w);
    w.resize(1100, 800);
    ShowActive(w);

    w.Actions().SoilLayers->trigger();
    TGridTable& layers = w.Tables().D();
    ASSERT_EQ(layers.RowCount(), 2);
    EXPECT_EQ(layers.GetInt(LayerColumn::SoilType, 0), SoilType::Clay);
    EXPECT_EQ(layers.GetInt(LayerColumn::SoilType, 1), SoilType::Sand);
    EXPECT_FALSE(layers.Column(LayerColumn::RFSide)->Visible());
    EXPECT_FALSE(layers.Column(LayerColumn::RFTip)->Visible());
    // Each layer's button names its own table.
    auto* layerForm = dynamic_cast<TTableForm*>(layers.Form());
    ASSERT_NE(layerForm, nullptr);
    QStringList buttons;
    for (const QPushButton* b : layerForm->findChildren<QPushButton*>())
        buttons << b->text();
    EXPECT_TRUE(buttons.contains("1: Clay Layer Data")) << buttons.join(", ").toStdString();
    EXPECT_TRUE(buttons.contains("2: Sand Layer Data")) << buttons.join(", ").toStdString();
    TGridTable* sand = w.Tables().ParametersOf(1);
    ASSERT_NE(sand, nullptr);
    sand->Show();
    QTest::qWait(50);

    const QList<QMdiSubWindow*> open = w.MdiArea()->subWindowList();
    ASSERT_EQ(open.size(), 2);
    QMdiSubWindow* table = open.first();
    QMdiSubWindow* data = open.last();
    EXPECT_EQ(table->windowTitle().trimmed(), "Soil Layer Data");
    table->move(0, 0);
    data->move(0, table->height() + 8);
    QTest::qWait(50);

    // Both frames show the program's icon, not the toolkit's.
    const QImage icon = ProgramIcon().pixmap(16, 16).toImage();
    for (QMdiSubWindow* sub : open)
        EXPECT_EQ(sub->windowIcon().pixmap(16, 16).toImage(), icon) << sub->windowTitle().toStdString();

    // The sand comment's six lines lie inside the grabbed window.
    auto* form = dynamic_cast<TTableForm*>(sand->Form());
    ASSERT_NE(form, nullptr);
    const QLabel* comment = form->CommentsLabel();
    ASSERT_TRUE(comment->isVisible());
    EXPECT_EQ(comment->text().split(QLatin1Char('\n')).size(), 6);
    const QRect commentInArea(comment->mapTo(w.MdiArea()->viewport(), QPoint(0, 0)), comment->size());
    const QRect shown = table->geometry().united(data->geometry());
    EXPECT_TRUE(shown.contains(commentInArea));
    EXPECT_GE(comment->height(), comment->sizeHint().height());

    const QPixmap picture = w.MdiArea()->viewport()->grab(shown);
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(AXILO_PICTURES "/soil_layers_sample.png"));
}

}  // namespace
}  // namespace axilo::test

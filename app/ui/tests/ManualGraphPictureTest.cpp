// The user's manual's pictures of a depth graph with one curve per diameter
// and of its Edit Legend and Active Curves dialogs: the sample project run by
// the real engine, its Ultimate Skin Friction graph drawn with the soil
// column, as the user opens it.
#include "ChangeActiveLines.h"
#include "ChangeLineNames.h"
#include "ResultsFixture.h"
#include "ModalTesting.h"
#include "PlotForm.h"
#include "PlotGeometry.h"
#include "ResultsController.h"

#include "DecimalSeparator.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <cmath>
#include <string>
#include <vector>

namespace axilo::test {
namespace {

using G = ResultGraph;

class ManualGraphPictureTest : public ResultsWindowTest {};

// The point of Curve at Depth; fails the test when the curve has none there.
const TFloatPoint* PointAtDepth(const TGraphPlot& Graph, int Curve, long double Depth)
{
    const TLine& line = Graph.GetLine(Curve);
    for (int j = 0; j < line.GetPointCount(); ++j)
        if (line.GetPoint(j).Y == Depth)
            return &line.GetPoint(j);
    ADD_FAILURE() << "curve " << Curve << " has no point at " << static_cast<double>(Depth) << " ft";
    return nullptr;
}

// The texts of a list's entries.
std::vector<std::string> Entries(const QListWidget& List)
{
    std::vector<std::string> texts;
    for (int i = 0; i < List.count(); ++i)
        texts.push_back(List.item(i)->text().toStdString());
    return texts;
}

// A pixel of exactly Colour within Reach pixels of P.
bool ColourNear(const QImage& Image, TPixelPoint P, QColor Colour, int Reach)
{
    for (int y = P.Y - Reach; y <= P.Y + Reach; ++y)
        for (int x = P.X - Reach; x <= P.X + Reach; ++x)
            if (Image.rect().contains(x, y) && Image.pixelColor(x, y).rgb() == Colour.rgb())
                return true;
    return false;
}

TEST_F(ManualGraphPictureTest, UltimateSkinFrictionOfEveryDiameterWithTheSoilColumn)
{
    DecimalSeparatorScope dot('.');
    TResultsController& results = ShowSample("sample.axd");
    MainWindow& w = *window;
    w.Actions().Run->trigger();
    ASSERT_TRUE(w.PlotLoaded());

    // Graphics > Ultimate Skin Friction (the menu enables its items as it
    // opens), then Plot > Show Soil Layer.
    emit w.Actions().GraphicsMenu->aboutToShow();
    ASSERT_TRUE(w.Actions().SkinFriction->isEnabled());
    w.Actions().SkinFriction->trigger();
    QTest::qWait(50);
    TGraphPlot& graph = results.Graphs().Graph(G::Skin);
    auto* form = dynamic_cast<TPlotForm*>(graph.PlotForm());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(w.MdiArea()->activeSubWindow(), form->Window());
    form->PlotSoilLayerClick();
    ASSERT_TRUE(graph.ShowLayers);
    QTest::qWait(50);
    const QPixmap picture = w.grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QDir(AXILO_PICTURES).filePath("results_skin_friction_diameters.png")));

    // The sample sweeps 3 to 5 ft in steps of 0.5 ft: five curves, named in
    // the legend by their diameters.
    const std::vector<std::string> names{"Dia=3 ft", "Dia=3.5 ft", "Dia=4 ft", "Dia=4.5 ft", "Dia=5 ft"};
    const std::vector<long double> diameters{3.0L, 3.5L, 4.0L, 4.5L, 5.0L};
    ASSERT_EQ(graph.GetLineCount(), 5);
    ASSERT_EQ(form->LegendEntries().size(), names.size());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(graph.GetLine(i).Name, names[static_cast<std::size_t>(i)]);
        EXPECT_EQ(form->LegendEntries()[static_cast<std::size_t>(i)].Text, names[static_cast<std::size_t>(i)]);
    }

    // The unit side resistance of the sample's clay (alpha times the
    // cohesion) and sand (beta times the stress) does not depend on the
    // diameter, so at one depth the side resistance of each curve is its
    // perimeter times the same sum: proportional to the diameter. 29 ft is
    // the shortest of the five tables' last lengths. The plot data keep three
    // significant digits: half a ton either way at these values.
    const TFloatPoint* first = PointAtDepth(graph, 0, 29.0L);
    ASSERT_NE(first, nullptr);
    ASSERT_GT(first->X, 0.0L);
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(names[static_cast<std::size_t>(i)]);
        const TFloatPoint* p = PointAtDepth(graph, i, 29.0L);
        ASSERT_NE(p, nullptr);
        const double expected = static_cast<double>(first->X * diameters[static_cast<std::size_t>(i)] / 3.0L);
        EXPECT_NEAR(static_cast<double>(p->X), expected, 0.5 * (1.0 + static_cast<double>(diameters[static_cast<std::size_t>(i)]) / 3.0));
    }

    // Each curve is drawn in its own colour where its points lie: halfway
    // down it, between two points, away from the markers.
    const TPlotDrawState s = form->DrawState();
    const QImage canvas = form->Canvas()->grab().toImage();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[static_cast<std::size_t>(i)]);
        const TLine& line = graph.GetLine(i);
        ASSERT_GT(line.GetPointCount(), 2);
        const int j = line.GetPointCount() / 2;
        const TFloatPoint& a = line.GetPoint(j - 1);
        const TFloatPoint& b = line.GetPoint(j);
        const TPixelPoint middle = ValueToPixel(s.Range, s.Layout.Plot, graph.XOnTop, (a.X + b.X) / 2, (a.Y + b.Y) / 2);
        const TRgb c = CurveColor(i);
        EXPECT_TRUE(ColourNear(canvas, middle, QColor(c.R, c.G, c.B), 2));
    }

    // The soil column beside the graph: the sample's clay to 20 ft over its
    // sand to 50 ft, one band each, the clay's bottom the sand's top.
    ASSERT_EQ(graph.GetLayerCount(), 2);
    EXPECT_EQ(graph.GetLayer(0).Name, " CLAY ");
    EXPECT_EQ(graph.GetLayer(1).Name, " SAND ");
    EXPECT_EQ(graph.GetLayer(0).GetPoint(0).Y, 20.0L);
    EXPECT_EQ(graph.GetLayer(1).GetPoint(0).Y, 50.0L);
    const std::vector<TBandBox> bands = SoilBands(graph, s.Range, s.Layout.Plot, s.Layout.Layer);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_GT(s.Layout.Layer.Right, s.Layout.Layer.Left);
    EXPECT_EQ(bands[0].Name, " CLAY ");
    EXPECT_EQ(bands[1].Name, " SAND ");
    EXPECT_EQ(bands[1].Top, bands[0].Y);
    EXPECT_EQ(bands[0].Y, ValueToPixel(s.Range, s.Layout.Plot, graph.XOnTop, 0, 20.0L).Y);
    EXPECT_LT(bands[0].Top, bands[0].Bottom);
    EXPECT_LT(bands[1].Top, bands[1].Bottom);

    // Plot > Edit Legend lists the run's curves by their legend names, the
    // first chosen; the second is chosen for the picture. Cancel keeps the
    // names.
    bool legendShown = false;
    axilo::test::OnModal<TfrmLineNames>([&](TfrmLineNames& d) {
        legendShown = true;
        EXPECT_EQ(Entries(*d.lbLines), names);
        EXPECT_EQ(d.edLine->text().toStdString(), names[0]);
        d.lbLines->setCurrentRow(1);
        EXPECT_EQ(d.edLine->text().toStdString(), names[1]);
        EXPECT_TRUE(d.grab().save(QDir(AXILO_PICTURES).filePath("manual_legend_names.png")));
        d.btnCancel->click();
    });
    form->mLineNameClick();
    EXPECT_TRUE(legendShown);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(graph.GetLine(i).Name, names[static_cast<std::size_t>(i)]);

    // Plot > Active Curves lists every curve of the run as listed (" yes : ")
    // and its name; one is switched off in the dialog for the picture, which
    // Cancel leaves unapplied.
    bool activeShown = false;
    axilo::test::OnModal<TfrmActiveLines>([&](TfrmActiveLines& d) {
        activeShown = true;
        std::vector<std::string> listed;
        for (const std::string& name : names)
            listed.push_back(" yes :    " + name);
        EXPECT_EQ(Entries(*d.lbLines), listed);
        d.lbLines->clearSelection();
        d.lbLines->setCurrentRow(3);
        d.btnSelected->click();
        listed[3] = " no  :    " + names[3];
        EXPECT_EQ(Entries(*d.lbLines), listed);
        EXPECT_TRUE(d.grab().save(QDir(AXILO_PICTURES).filePath("manual_active_curves.png")));
        d.btnCancel->click();
    });
    form->ActiveGraphsClick();
    EXPECT_TRUE(activeShown);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(graph.GetLine(i).Active) << names[static_cast<std::size_t>(i)];
    EXPECT_EQ(form->LegendEntries().size(), names.size());
}

}  // namespace
}  // namespace axilo::test

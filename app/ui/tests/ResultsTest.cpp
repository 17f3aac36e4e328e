// The run of the real engine from the main window, and its result graphs.
#include "MainWindowFixture.h"
#include "PlotRenderer.h"
#include "PlotFileReader.h"
#include "ResultsController.h"

#include "DecimalSeparator.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>

#include <fstream>
#include <map>

namespace axilo::test {
namespace {

using G = ResultGraph;
using TAnswer = TMainDialogs::TAnswer;

constexpr const char* kCompleted =
    "Computations are completed.\rPlease, check output file for results or error messages.";

// Records which graphs were asked to show.
class TRecordingView : public TPlotView {
public:
    TRecordingView(TGraphPlot& graph, std::vector<const TGraphPlot*>& shown) : graph_(graph), shown_(shown) {}
    void ShowView() override { shown_.push_back(&graph_); }
    void Drop() override { delete this; }
    void LinesChanged() override {}
    void DataChanged() override {}

private:
    TGraphPlot& graph_;
    std::vector<const TGraphPlot*>& shown_;
};

class ResultsTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        MainWindowTest::TearDown();
        SetPlotViewFactory(previousViews);
    }

    // The sample project (clay over sand, diameters 3 to 5 ft) opened in a
    // window whose run uses Library.
    TResultsController& OpenSample(const QString& library = AXILO_ENGINE_LIBRARY)
    {
        project = CopySample("clay over sand.axd", dir.filePath("jobs"));
        MainWindow& w = Open(project);
        return *new TResultsController(w, library);
    }

    int EnabledGraphItems()
    {
        emit window->Actions().GraphicsMenu->aboutToShow();
        int n = 0;
        for (QAction* item : window->Actions().GraphicsItems)
            n += item->isEnabled() && !item->isSeparator();
        return n;
    }

    QString RunFile(const char* extension) const { return dir.filePath(QString("jobs/clay over sand") + extension); }

    QString project;
    TPlotViewFactory previousViews = SetPlotViewFactory({});
};

TEST_F(ResultsTest, RunOfTheRealEngineFillsTheGraphs)
{
    TResultsController& results = OpenSample();
    MainWindow& w = *window;
    ASSERT_EQ(w.Project().Units(), 1);
    ASSERT_EQ(w.Project().MinDiameter(), 3.0L);
    EXPECT_EQ(EnabledGraphItems(), 0);
    EXPECT_TRUE(w.Actions().Run->isEnabled());
    EXPECT_TRUE(w.Actions().ToolRun->isEnabled());

    w.Actions().Run->trigger();

    EXPECT_EQ(messages, std::vector<std::string>{kCompleted});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(QFile::exists(dir.filePath("jobs/names.dat")));
    EXPECT_TRUE(QFile::exists(RunFile(".axo")));
    EXPECT_TRUE(w.PlotLoaded());
    EXPECT_TRUE(w.Actions().ToolCombinedPlot->isEnabled());
    EXPECT_TRUE(w.Actions().ToolLoadSettlement->isEnabled());
    EXPECT_EQ(w.Project().SettlementFlag(), 3);  // sand tip: trend and bounds
    EXPECT_EQ(EnabledGraphItems(), 12);

    // Diameters 3, 3.5, 4, 4.5 and 5 ft: one curve each.
    TResultGraphs& g = results.Graphs();
    for (G graph : {G::Skin, G::Tip, G::Total, G::DesignSkin, G::DesignTip, G::DesignTotal, G::Axial, G::Upper,
                    G::Lower}) {
        ASSERT_EQ(g.Graph(graph).GetLineCount(), 5);
        EXPECT_EQ(g.Graph(graph).GetLine(4).Name, "Dia=5 ft");
    }
    // The first block has 36 rows; the deepest point of the 3 ft shaft is
    // its length, where the total is side plus base.
    EXPECT_EQ(g.Graph(G::Total).GetPointCount(), 36);
    const TFloatPoint& side = g.Graph(G::Skin).GetPoint(0, 35);
    const TFloatPoint& base = g.Graph(G::Tip).GetPoint(0, 35);
    const TFloatPoint& total = g.Graph(G::Total).GetPoint(0, 35);
    EXPECT_GT(total.Y, 30.0L);
    EXPECT_NEAR(double(total.X), double(side.X + base.X), 0.002 * double(total.X));
    EXPECT_EQ(g.Graph(G::Combine).GetLineCount(), 3);
    EXPECT_EQ(g.Graph(G::CombinedSettle).GetLineCount(), 3);
    // Bands of the two layers: clay to 20 ft, sand to 50 ft.
    const TGraphPlot& combined = g.Graph(G::Combine);
    ASSERT_EQ(combined.GetLayerCount(), 2);
    EXPECT_EQ(combined.GetLayer(0).Name, " CLAY ");
    EXPECT_EQ(combined.GetLayer(1).GetPoint(0).Y, 50.0L);
    EXPECT_EQ(combined.GetLayer(1).GetPoint(0).X, 7.0L);

    // A second run replaces the results in place.
    messages.clear();
    w.Actions().ToolRun->trigger();
    EXPECT_EQ(messages, std::vector<std::string>{kCompleted});
    EXPECT_EQ(g.Graph(G::Axial).GetLineCount(), 5);
}

TEST_F(ResultsTest, GraphCommandsShowTheirGraphs)
{
    std::vector<const TGraphPlot*> shown;
    SetPlotViewFactory([&](TGraphPlot& graph) { return new TRecordingView(graph, shown); });
    TResultsController& results = OpenSample();
    const TMainActions& a = window->Actions();
    TResultGraphs& g = results.Graphs();
    const std::vector<std::pair<QAction*, G>> commands = {
        {a.SkinFriction, G::Skin},          {a.TipResistance, G::Tip},
        {a.TotalCapacity, G::Total},        {a.FSSkinFriction, G::DesignSkin},
        {a.FSTipResistance, G::DesignTip},  {a.FSTotalCapacity, G::DesignTotal},
        {a.Combined, G::Combine},           {a.CombinedFS, G::CombineDesign},
        {a.LoadSettlement, G::Axial},       {a.UpperBound, G::Upper},
        {a.LowerBound, G::Lower},           {a.CombinedSettlement, G::CombinedSettle},
        {a.ToolCombinedPlot, G::Combine},   {a.ToolLoadSettlement, G::Axial},
    };
    for (const auto& [action, graph] : commands) {
        SCOPED_TRACE(action->objectName().toStdString());
        shown.clear();
        action->setEnabled(true);
        action->trigger();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], &g.Graph(graph));
    }
}

TEST_F(ResultsTest, MissingEngineShowsTheLoadMessage)
{
    OpenSample(dir.filePath("jobs/libAxilo2012_DLL.so"));
    MainWindow& w = *window;
    w.SetPlotLoaded(true);

    w.Actions().Run->trigger();

    EXPECT_EQ(messages, std::vector<std::string>{"Attempt to initialize DLL failed"});
    EXPECT_FALSE(w.PlotLoaded());
    EXPECT_FALSE(w.Actions().ToolCombinedPlot->isEnabled());
    EXPECT_FALSE(QFile::exists(RunFile(".axp")));
    EXPECT_TRUE(QFile::exists(dir.filePath("jobs/names.dat")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ResultsTest, CancelledSaveAsEndsTheRunSilently)
{
    MainWindow& w = Open();
    new TResultsController(w, AXILO_ENGINE_LIBRARY);
    dialogs->saveNames.push_back(QString());  // the user cancels Save As

    w.Actions().Run->trigger();

    EXPECT_EQ(dialogs->saveDialogs, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(w.Project().FileName(), "NewShaft.axd");
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("names.dat")));
}

TEST_F(ResultsTest, RunWithErrorsAndNoPlotDataSaysBoth)
{
    // A design load that the profile never carries: the engine stops before
    // the first diameter's block and returns a nonzero flag.
    OpenSample();
    MainWindow& w = *window;
    w.Project().SetDesignLoad(100000);
    w.SetPlotLoaded(true);

    w.Actions().Run->trigger();

    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0],
              "Computations are completed, but there may be errors.\r"
              "Please, check output file for results or error messages.");
    EXPECT_EQ(messages[1],
              "An error occured in running the main program.\rThis file either invalid or incomplete.");
    EXPECT_FALSE(w.PlotLoaded());
    EXPECT_EQ(EnabledGraphItems(), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("jobs/names.dat")));
}

TEST_F(ResultsTest, OpeningAProjectReadsItsPlotDataSilently)
{
    // A run leaves the plot data; opening the project again reads them
    // without a word, and a damaged file just leaves the graphs off.
    TResultsController& results = OpenSample();
    window->Actions().Run->trigger();
    ASSERT_TRUE(window->PlotLoaded());
    messages.clear();

    dialogs->openNames.push_back(project);
    window->Actions().Open->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(window->PlotLoaded());
    EXPECT_EQ(results.Graphs().Graph(G::Skin).GetLineCount(), 5);

    {
        std::ofstream cut(RunFile(".axp").toStdString(), std::ios::trunc);
        cut << "     5    36     3\n   0.0  0.0\n";
    }
    dialogs->openNames.push_back(project);
    window->Actions().Open->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(window->PlotLoaded());
    EXPECT_EQ(EnabledGraphItems(), 0);
}

// The picture of a graph as a saved bitmap shows it, legend box included.
QImage Picture(const TGraphPlot& graph, int width, int height)
{
    TPlotDrawState s;
    s.Graph = &graph;
    s.Range = ComputeRange(graph);
    s.Target = TDrawTarget::dtBitmap;
    s.FontHeight = HardCopyFontHeight(96);
    TLayoutInput in;
    in.Width = width;
    in.Height = height;
    in.FontHeight = ScaledFontHeight(ScreenFontHeight(96), graph.SizeFont);
    in.XOnTop = graph.XOnTop;
    in.ShowLayers = graph.ShowLayers;
    s.Layout = WindowLayout(in);
    s.Legend = InitialLegend(graph);
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawPlot(painter, s);
    return image;
}

TEST_F(ResultsTest, PicturesOfTheCombinedCapacityAndTheLoadSettlementGraphs)
{
    DecimalSeparatorScope dot('.');
    TResultsController& results = OpenSample();
    window->Actions().Run->trigger();
    ASSERT_TRUE(window->PlotLoaded());
    TGraphPlot& combined = results.Graphs().Graph(G::Combine);
    TGraphPlot& settlement = results.Graphs().Graph(G::Axial);
    combined.ShowLayers = true;  // the soil column, as the user switches it on

    const QImage capacity = Picture(combined, 900, 700);
    const QImage curves = Picture(settlement, 900, 700);
    ASSERT_TRUE(capacity.save(QDir(AXILO_PICTURES).filePath("results_combined_capacity.png")));
    ASSERT_TRUE(curves.save(QDir(AXILO_PICTURES).filePath("results_load_settlement.png")));

    // Something other than white and black is drawn: the curves' colours.
    for (const QImage* image : {&capacity, &curves}) {
        int coloured = 0;
        for (int y = 0; y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x) {
                const QColor c = image->pixelColor(x, y);
                coloured += c.saturation() > 100;
            }
        EXPECT_GT(coloured, 500);
    }
}

}  // namespace
}  // namespace axilo::test

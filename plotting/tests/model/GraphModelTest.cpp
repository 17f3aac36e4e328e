/*
 * Tests for the graph model: resizing its curve and band lists, clamping units, setting up a new
 * window's active curves and legend, and the plot window's life cycle. Fill is the shared helper;
 * it gives every point a known value, so later checks can tell kept points from new zero ones. The
 * window tests install a factory through SetPlotViewFactory. That factory appends to a log the
 * fixture owns, and the fixture restores the previous factory afterwards, so other tests see the
 * old one.
 */
#include "GraphModel.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using axilo::TFloatPoint;
using axilo::TGraphPlot;
using axilo::TLine;

// Curves of `points` points whose point j of curve i is (10 i + j, j).
void Fill(TGraphPlot& g, int curves, int points)
{
    g.SetLineCount(curves);
    g.SetPointCount(points);
    // Each X is 10 i + j, so one kept point's X shows both the curve and the index it came from:
    // curve 1's point 3 is (13, 3).
    for (int i = 0; i < curves; ++i)
        for (int j = 0; j < points; ++j)
            g.GetPoint(i, j) = {10.0L * i + j, static_cast<long double>(j)};
}

TEST(GraphCurves, AnEmptyGraphHasNoPointsAndItsFirstCurveStartsEmpty)
{
    TGraphPlot g;
    EXPECT_EQ(g.GetLineCount(), 0);
    EXPECT_EQ(g.GetPointCount(), 0);
    // A curve made now takes the graph's point count, which is still 0.
    g.SetLineCount(1);
    EXPECT_EQ(g.GetLine(0).GetPointCount(), 0);
}

TEST(GraphCurves, NegativeCountsEmptyTheLists)
{
    TGraphPlot g;
    Fill(g, 3, 4);
    // A negative count acts as zero: -1 points and -3 curves both leave empty lists and do not
    // fail.
    g.SetPointCount(-1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g.GetLine(i).GetPointCount(), 0);
    g.SetLineCount(-3);
    EXPECT_EQ(g.GetLineCount(), 0);
}

TEST(GraphCurves, GrowingAddsZeroPointsShownAndActiveAndShrinkingKeepsTheFirstCurves)
{
    TGraphPlot g;
    Fill(g, 2, 12);
    // Curve 1 is hidden so the check can show that new curves do not copy flags from the existing
    // ones.
    g.GetLine(1).Shown = false;
    g.SetLineCount(4);
    ASSERT_EQ(g.GetLineCount(), 4);
    for (int i = 2; i < 4; ++i) {
        const TLine& line = g.GetLine(i);
        // New curves take the graph's current point count (12) with every point at (0, 0), and
        // each Number is one past its index.
        ASSERT_EQ(line.GetPointCount(), 12);
        EXPECT_TRUE(line.Shown);
        EXPECT_TRUE(line.Active);
        EXPECT_EQ(line.Number, i + 1);
        for (int j = 0; j < 12; ++j) {
            EXPECT_EQ(line.GetPoint(j).X, 0);
            EXPECT_EQ(line.GetPoint(j).Y, 0);
        }
    }
    g.SetLineCount(1);
    ASSERT_EQ(g.GetLineCount(), 1);
    ASSERT_EQ(g.GetPointCount(), 12);
    // Fill set curve 0's point 11 to (0 + 11, 11), so X and Y both reading 11 shows the first
    // curve survived the shrink unchanged.
    EXPECT_EQ(g.GetPoint(0, 11).X, 11);
    EXPECT_EQ(g.GetPoint(0, 11).Y, 11);
    // Shrinking the points keeps the first ones.
    g.SetPointCount(3);
    EXPECT_EQ(g.GetPoint(0, 2).X, 2);
}

TEST(GraphCurves, DefaultNamesCountCurvesInTheOrderMade)
{
    TGraphPlot g;
    g.SetLineCount(3);
    // An unnamed curve builds its name from CurveName and its Number; an explicit Name overrides
    // that, and a new CurveName applies to unnamed curves at once.
    EXPECT_EQ(g.GetLine(2).GetName(), "Curve #3");
    g.GetLine(2).Name = "Dia=2.5 ft";
    EXPECT_EQ(g.GetLine(2).GetName(), "Dia=2.5 ft");
    g.CurveName = "Line ";
    EXPECT_EQ(g.GetLine(0).GetName(), "Line 1");
    // A curve made after two were removed takes the count at its making.
    g.SetLineCount(1);
    g.SetLineCount(2);
    EXPECT_EQ(g.GetLine(1).GetName(), "Line 2");
}

TEST(GraphCurves, IndexesOutsideAListRaiseAListError)
{
    TGraphPlot g;
    Fill(g, 2, 3);
    g.SetLayerCount(1);
    // Two curves take indexes 0 and 1, three points take 0 to 2, and one band takes 0; each step
    // past those throws.
    EXPECT_THROW(g.GetLine(2), axilo::EListError);
    EXPECT_THROW(g.GetLine(-1), axilo::EListError);
    EXPECT_THROW(g.GetPoint(0, 3), axilo::EListError);
    EXPECT_THROW(g.GetLayer(1), axilo::EListError);
    EXPECT_THROW(g.GetLayerPoint(0, 3), axilo::EListError);
    // The band took its 3 points from the curves, so point 2 exists.
    EXPECT_NO_THROW(g.GetLayerPoint(0, 2));
}

TEST(GraphUnits, ValuesOutsideOneToThreeAreClamped)
{
    struct Case {
        int in, stored;
    };
    // 0 and -5 rise to 1, and 7 falls to 3; 1 to 3 are stored as given.
    for (const Case c : std::vector<Case>{{0, 1}, {-5, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}}) {
        TGraphPlot g;
        g.SetUnits(c.in);
        EXPECT_EQ(g.GetUnits(), c.stored) << c.in;
    }
}

TEST(GraphLayers, BandsTakeTheirPointCountFromTheCurvesThenTheirOwn)
{
    TGraphPlot g;
    EXPECT_EQ(g.GetLayerPointCount(), 0);
    Fill(g, 2, 5);
    g.SetLayerCount(3);
    EXPECT_EQ(g.GetLayerPointCount(), 5);
    EXPECT_EQ(g.GetLayer(0).Number, 3);  // counted on the curve set
    g.SetLayerPointCount(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g.GetLayer(i).GetPointCount(), 1);
    g.GetLayerPoint(1, 0) = {7, 12.5L};
    g.GetLayer(1).Name = " SAND ";
    EXPECT_EQ(g.GetLayer(1).GetName(), " SAND ");
    EXPECT_EQ(g.GetLayerPoint(1, 0).Y, 12.5L);
    EXPECT_EQ(g.GetPointCount(), 5);  // the curves are untouched
}

TEST(GraphWindowSetUp, OnlyTheFirstTwentyCurvesStartActiveAndHiddenCurvesStayHidden)
{
    struct Case {
        int curves, active;
    };
    // 25 curves leave 20 active, while 20, 3 and 0 keep every curve active. The alternating Active
    // values set below must be overwritten either way.
    for (const Case c : std::vector<Case>{{25, 20}, {20, 20}, {3, 3}, {0, 0}}) {
        TGraphPlot g;
        Fill(g, c.curves, 2);
        for (int i = 0; i < c.curves; ++i)
            g.GetLine(i).Active = i % 2 == 0;  // left by an earlier window
        if (c.curves > 3)
            g.GetLine(3).Shown = false;
        axilo::ActivateFirstCurves(g);
        for (int i = 0; i < c.curves; ++i)
            EXPECT_EQ(g.GetLine(i).Active, i < c.active) << c.curves << " curves, curve " << i;
        if (c.curves > 3) {
            EXPECT_FALSE(g.GetLine(3).Shown);
        }
        // The legend has one entry per active curve, so its size is the active count.
        EXPECT_EQ(static_cast<int>(axilo::InitialLegend(g).size()), c.active);
    }
}

TEST(GraphWindowSetUp, LegendTextsComeFromTheActiveCurvesThroughTheCaptionEvent)
{
    TGraphPlot g;
    Fill(g, 4, 2);
    g.GetLine(0).Name = "Side";
    g.GetLine(1).Active = false;
    std::vector<int> asked;
    // The handler records each index it is asked for and may rewrite the text. Curve 1 is inactive
    // and is never asked; only curve 3's text gets brackets.
    g.OnGetCaption = [&asked](int index, std::string& value) {
        asked.push_back(index);
        if (index == 3)
            value = "[" + value + "]";
    };
    const std::vector<axilo::TLegendEntry> expected = {{0, "Side"}, {2, "Curve #3"}, {3, "[Curve #4]"}};
    EXPECT_EQ(axilo::InitialLegend(g), expected);
    EXPECT_EQ(asked, (std::vector<int>{0, 2, 3}));
}

// A plot window that records what the graph asks of it.
struct FakeView : axilo::TPlotView {
    // The view keeps a reference to the fixture's log, so that log must outlive every view.
    explicit FakeView(std::vector<std::string>& log) : log(log) {}
    void ShowView() override { log.push_back("show"); }
    void Drop() override
    {
        log.push_back("drop");
        // The entry is logged before the delete; after Drop the graph must not touch the pointer
        // again.
        delete this;
    }
    void LinesChanged() override { log.push_back("lines"); }
    void DataChanged() override { log.push_back("data"); }
    void Refilled() override { log.push_back("refilled"); }
    std::vector<std::string>& log;
};

class GraphShow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // previous_ keeps the factory that was in place so that TearDown can put it back.
        previous_ = axilo::SetPlotViewFactory([this](TGraphPlot& graph) -> axilo::TPlotView* {
            log_.push_back("make");
            made_.push_back(&graph);
            return new FakeView(log_);
        });
    }
    void TearDown() override { axilo::SetPlotViewFactory(previous_); }

    std::vector<std::string> log_;
    std::vector<TGraphPlot*> made_;
    axilo::TPlotViewFactory previous_;
};

TEST_F(GraphShow, TheWindowIsMadeOnceAndShownOnEveryCall)
{
    TGraphPlot g;
    g.Show();
    g.Show();
    EXPECT_TRUE(g.FormCreated());
    // Two Show calls give one make and two shows: the view is built only when none exists.
    EXPECT_EQ(log_, (std::vector<std::string>{"make", "show", "show"}));
    EXPECT_EQ(made_, (std::vector<TGraphPlot*>{&g}));
}

TEST_F(GraphShow, AClosedWindowIsMadeAgainAndTheGraphDropsItsWindowWhenItGoes)
{
    {
        TGraphPlot g;
        g.Show();
        auto* first = g.PlotForm();
        // This FakeView does not free itself on close, so the test deletes it after telling the
        // graph. The next Show then builds a second view. Clearing the log leaves only what the
        // graph's destructor logs.
        g.FormClosed();  // the window closed and freed itself
        delete first;
        EXPECT_FALSE(g.FormCreated());
        g.Show();
        log_.clear();
    }
    EXPECT_EQ(log_, (std::vector<std::string>{"drop"}));
}

TEST_F(GraphShow, AnOpenWindowHearsOfNewCurveCountsAndNewPoints)
{
    TGraphPlot g;
    Fill(g, 3, 2);
    g.Show();
    log_.clear();
    // An unchanged line count logs nothing. A new line count logs "lines", while new point and
    // band counts each log "data".
    g.SetLineCount(3);  // no change: nothing to rebuild
    g.SetLineCount(1);
    g.SetPointCount(4);
    g.SetLayerCount(2);
    EXPECT_EQ(log_, (std::vector<std::string>{"lines", "data", "data"}));
}

// A refill is told to the open window once the graph is whole; Clear closes
// the window and takes the curves and bands, not the title or the options.
TEST_F(GraphShow, ARefillIsToldToTheOpenWindowAndClearClosesIt)
{
    TGraphPlot g;
    Fill(g, 3, 2);
    g.SetLayerCount(2);
    g.Title = "Pier A";
    g.ShowLayers = true;
    g.Markers = 5;
    g.Refilled();  // no window: nobody to tell
    EXPECT_TRUE(log_.empty());
    g.Show();
    log_.clear();
    g.Refilled();
    EXPECT_EQ(log_, (std::vector<std::string>{"refilled"}));
    // Clear first drops the view, adding "drop" after the earlier entries.
    g.Clear();
    EXPECT_EQ(log_, (std::vector<std::string>{"refilled", "drop"}));
    EXPECT_FALSE(g.FormCreated());
    EXPECT_EQ(g.GetLineCount(), 0);
    EXPECT_EQ(g.GetLayerCount(), 0);
    EXPECT_EQ(g.Title, "Pier A");
    EXPECT_TRUE(g.ShowLayers);
    EXPECT_EQ(g.Markers, 5);
    // Curves made after it are new ones: shown, unnamed, numbered from 1.
    g.SetLineCount(1);
    EXPECT_TRUE(g.GetLine(0).Shown);
    EXPECT_EQ(g.GetLine(0).GetName(), "Curve #1");
}

TEST(GraphShowWithoutFactory, ShowDoesNothing)
{
    // An empty factory makes Show a no-op; the old factory is restored at the end.
    const auto previous = axilo::SetPlotViewFactory({});
    TGraphPlot g;
    g.Show();
    EXPECT_FALSE(g.FormCreated());
    axilo::SetPlotViewFactory(previous);
}

}  // namespace

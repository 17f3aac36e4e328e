/*
 * Tests that TResultGraphs::Fill turns plot-file blocks into the result graphs: one depth curve
 * per diameter on the capacity graphs, and load-settlement curves that start at an origin point.
 * It also checks the combined graphs of the first diameter, the design values chosen by method,
 * loading and file layout, the soil bands on the depth graphs, and windows closed or redrawn on
 * refill. Data comes from fixture files read by ReadPlotFile or from blocks built by MakeBlock,
 * whose numbers make each traced value easy to check. GraphSettings is passed as units, design
 * method (1 LRFD, 2 ASD), loading (2 uplift), minimum diameter, then the side and base factors of
 * safety.
 */
#include "ResultGraphs.h"
#include "DecimalSeparator.h"
#include "SoilTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace axilo;
using G = ResultGraph;

namespace {

// Reads a fixture from the AXILO_APP_FIXTURES folder; currentLayout tells the reader which file
// layout to expect. A failed read records a test failure with the reader's error, and the test
// goes on with whatever Data holds.
PlotData ReadFixture(const char* name, bool currentLayout = true)
{
    const PlotReadResult r = ReadPlotFile(std::string(AXILO_APP_FIXTURES) + "/" + name, currentLayout);
    EXPECT_TRUE(r.Ok) << r.Error;
    return r.Data;
}

// A block whose row j has depth j and side, base, total and the three design
// values 10 j + 1 .. 10 j + 6; load-settlement point k of curve m has the top
// load 100 m + k + 1.
PlotBlock MakeBlock(int diameters, int rows, int mode)
{
    PlotBlock b;
    b.DiameterCount = diameters;
    b.SettlementMode = mode;
    for (int j = 0; j < rows; ++j) {
        const long double v = 10.0L * j;
        b.Rows.push_back({static_cast<long double>(j), v + 1, v + 2, v + 3, v + 4, v + 5, v + 6});
    }
    // Modes above 1 carry bounds, so the block gets three curves (trend, upper, lower); modes 0
    // and 1 get one.
    b.Curves.resize(mode > 1 ? 3 : 1);
    for (std::size_t m = 0; m < b.Curves.size(); ++m)
        for (int k = 0; k < kSettlementPoints; ++k)
            b.Curves[m][static_cast<std::size_t>(k)] = {100.0L * m + k + 1, 0.1L * (k + 1), 0, 0};
    return b;
}

// The point numbered point of curve curve on the given graph, to keep the checks short.
TFloatPoint At(TResultGraphs& g, G graph, int curve, int point)
{
    return g.Graph(graph).GetPoint(curve, point);
}

// Two layers as {soil type, bottom depth}: type 2 down to 20, then type 1 down to 50. The band
// test shows that 2 is CLAY and 1 is SAND.
const std::vector<SoilLayer> kClayOverSand{{2, 20}, {1, 50}};

}  // namespace

TEST(ResultGraphsTest, DiameterNamesStepByHalfFootOr0152Metre)
{
    // Keeps the separator a point for this scope, so the names compare against fixed text.
    const DecimalSeparatorScope separator('.');  // the texts are written with a point
    struct Case {
        int units;
        long double min;
        std::vector<std::string> names;
    };
    // English names step by 0.5 ft from the minimum, and SI names by 0.152 m. So 0.6 gives 0.752
    // and 0.904, and 3 / 3.280839895 = 0.9144 m gives 1.0664 and 1.2184.
    const std::vector<Case> cases = {
        {1, 2, {"Dia=2 ft", "Dia=2.5 ft", "Dia=3 ft"}},
        {2, 0.6L, {"Dia=0.6 m", "Dia=0.752 m", "Dia=0.904 m"}},
        // 3 ft switched to SI, as the unit switch leaves it.
        {2, 3 / 3.280839895L, {"Dia=0.9144 m", "Dia=1.0664 m", "Dia=1.2184 m"}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(DiameterName({c.units, 2, 1, c.min, 2.5L, 3.0L}, i), c.names[static_cast<std::size_t>(i)]);
}

TEST(ResultGraphsTest, RunOfTwoDiametersFillsEveryGraph)
{
    const DecimalSeparatorScope separator('.');  // the texts are written with a point
    TResultGraphs g;
    // English units, ASD, normal loading, a minimum of 3 ft, and side and base factors of 2.5 and
    // 3. The names therefore start at Dia=3 ft and step to 3.5 ft.
    const GraphSettings asd{1, 2, 1, 3, 2.5L, 3.0L};
    // Fill takes the plot data, the settings and the soil layers from which the bands are drawn.
    g.Fill(ReadFixture("two_diameters_three_curves.axp"), asd, kClayOverSand);

    for (G graph : {G::Skin, G::Tip, G::Total, G::DesignSkin, G::DesignTip, G::DesignTotal, G::Axial, G::Upper,
                    G::Lower}) {
        ASSERT_EQ(g.Graph(graph).GetLineCount(), 2);
        EXPECT_EQ(g.Graph(graph).GetLine(0).Name, "Dia=3 ft");
        EXPECT_EQ(g.Graph(graph).GetLine(1).Name, "Dia=3.5 ft");
        EXPECT_EQ(g.Graph(graph).GetUnits(), 1);
    }
    for (G graph : {G::Combine, G::CombineDesign, G::CombinedSettle})
        EXPECT_EQ(g.Graph(graph).GetLineCount(), 3);
    // The fixture's blocks have five rows, so each depth curve and each combined curve has five
    // points. The load-settlement graphs hold the origin plus 15 points, 16 in all.
    EXPECT_EQ(g.Graph(G::Skin).GetPointCount(), 5);
    EXPECT_EQ(g.Graph(G::Combine).GetPointCount(), 5);
    EXPECT_EQ(g.Graph(G::Axial).GetPointCount(), 16);
    // G::Load gets no lines from this fill.
    EXPECT_EQ(g.Graph(G::Load).GetLineCount(), 0);

    // Last row of diameter 1 (8 ft: 14.9, 6.07, 21.0 | 5.96, 2.02, 7.99).
    struct Point {
        G graph;
        long double x;
    };
    for (const Point& p : {Point{G::Skin, 14.9L}, Point{G::Tip, 6.07L}, Point{G::Total, 21.0L},
                           Point{G::DesignSkin, 5.96L}, Point{G::DesignTip, 2.02L}, Point{G::DesignTotal, 7.99L}}) {
        // Point 4 is the last row of curve 1. Its depth, 8, is the Y on every capacity graph.
        EXPECT_NEAR(double(At(g, p.graph, 1, 4).X), double(p.x), 1e-12);
        EXPECT_EQ(At(g, p.graph, 1, 4).Y, 8.0L);
    }

    // Load-settlement: the origin, then the 15 lines of each curve (top load
    // against top movement; trend, upper, lower at lines 24, 39, 54).
    EXPECT_EQ(At(g, G::Axial, 0, 0).X, 0.0L);
    EXPECT_EQ(At(g, G::Axial, 0, 0).Y, 0.0L);
    // Point 1 is the first line of curve 0 after the origin, and point 15 is its last, on each of
    // trend, upper and lower.
    EXPECT_NEAR(double(At(g, G::Axial, 0, 1).X), 0.00254, 1e-15);
    EXPECT_NEAR(double(At(g, G::Axial, 0, 15).X), 22.3, 1e-12);
    EXPECT_NEAR(double(At(g, G::Axial, 0, 15).Y), 1.8, 1e-12);
    EXPECT_NEAR(double(At(g, G::Upper, 0, 15).X), 24.0, 1e-12);
    EXPECT_NEAR(double(At(g, G::Lower, 0, 15).X), 20.6, 1e-12);

    // Combined graphs of the first diameter.
    EXPECT_EQ(g.Graph(G::Combine).GetLine(0).Name, "  Skin Friction");
    EXPECT_EQ(g.Graph(G::Combine).GetLine(1).Name, "  Tip Resistance");
    EXPECT_EQ(g.Graph(G::CombineDesign).GetLine(2).Name, "  Total Capacity");
    EXPECT_EQ(g.Graph(G::CombinedSettle).GetLine(0).Name, "  Trend (Averaged)");
    EXPECT_EQ(g.Graph(G::CombinedSettle).GetLine(1).Name, "  Upper Bound");
    EXPECT_EQ(g.Graph(G::CombinedSettle).GetLine(2).Name, "  Lower Bound");
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(At(g, G::Combine, 0, j).X, At(g, G::Skin, 0, j).X);
        EXPECT_EQ(At(g, G::Combine, 1, j).X, At(g, G::Tip, 0, j).X);
        EXPECT_EQ(At(g, G::Combine, 2, j).Y, At(g, G::Total, 0, j).Y);
    }
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(At(g, G::CombinedSettle, 1, k).X, At(g, G::Upper, 0, k).X);
        EXPECT_EQ(At(g, G::CombinedSettle, 2, k).Y, At(g, G::Lower, 0, k).Y);
    }
    // ASD: the ultimate values of diameter 0 at 8 ft (12.8, 4.52) divided by
    // 2.5 and 3: 5.12 and 1.50667, together 6.62667 (the file rounds 6.62).
    EXPECT_NEAR(double(At(g, G::CombineDesign, 0, 4).X), 5.12, 1e-12);
    // The combined design tip is the base 4.52 over the base factor 3, and the total is 5.12 +
    // 1.50667.
    EXPECT_NEAR(double(At(g, G::CombineDesign, 1, 4).X), 4.52 / 3, 1e-12);
    EXPECT_NEAR(double(At(g, G::CombineDesign, 2, 4).X), 5.12 + 4.52 / 3, 1e-12);
    EXPECT_EQ(At(g, G::CombineDesign, 2, 4).Y, 8.0L);
}

TEST(ResultGraphsTest, DesignTitlesFollowMethodAndLoading)
{
    struct Case {
        int method, loading;
        const char *skin, *tip, *total, *combined, *combinedBase;
    };
    const std::vector<Case> cases = {
        {2, 1, "Side Resistance/F.S. ", "Tip Resistance/F.S. ", "Total Resistance/F.S. ", "Resistance/F.S. ",
         "  Tip Resistance"},
        {1, 1, "LRFD Side Resistance ", "LRFD Tip Resistance ", "LRFD Total Resistance ", "LRFD Resistance ",
         "  Tip Resistance"},
        {2, 2, "Side Resistance/F.S. ", "Self-Weight", "Total Resistance/F.S. ", "Resistance/F.S. ", "  Self-Weight"},
        {1, 2, "LRFD Side Resistance ", "Self-Weight", "LRFD Total Resistance ", "LRFD Resistance ", "  Self-Weight"},
    };
    PlotData data;
    data.Blocks = {MakeBlock(1, 3, 0)};
    for (const Case& c : cases) {
        TResultGraphs g;
        // The titles depend on method and loading alone, so a one-block, three-row run without
        // layers is enough.
        g.Fill(data, {1, c.method, c.loading, 3, 2.5L, 3.0L}, {});
        EXPECT_EQ(g.Graph(G::DesignSkin).XCaption, c.skin);
        EXPECT_EQ(g.Graph(G::DesignTip).XCaption, c.tip);
        EXPECT_EQ(g.Graph(G::DesignTotal).XCaption, c.total);
        EXPECT_EQ(g.Graph(G::CombineDesign).XCaption, c.combined);
        EXPECT_EQ(g.Graph(G::CombineDesign).GetLine(1).Name, c.combinedBase);
        EXPECT_EQ(g.Graph(G::Combine).GetLine(1).Name, c.combinedBase);
    }
}

TEST(ResultGraphsTest, DesignCurvesByMethodLoadingAndLayout)
{
    // Row 2 of MakeBlock: side 21, base 22, total 23, design 24, 25, 26.
    // FS 2.5 and 4: 21 / 2.5 = 8.4, 22 / 4 = 5.5.
    struct Case {
        const char* what;
        bool current;
        int method, loading;
        long double skin, tip, total;          // design graphs
        long double cSkin, cTip, cTotal;       // combined design graph
    };
    // In the current layout the design graphs take the file's design columns under both methods.
    // Under ASD the combined design graph divides the ultimate values itself (21 / 2.5, 22 / 4).
    // Uplift puts the undivided ultimate base 22 in place of every design tip, so the ASD combined
    // total is 8.4 + 22 = 30.4. In the older layout the design graphs are divided here as well, so
    // they match the combined ones.
    const std::vector<Case> cases = {
        {"ASD, file values", true, 2, 1, 24, 25, 26, 8.4L, 5.5L, 13.9L},
        {"LRFD, factored values of the file", true, 1, 1, 24, 25, 26, 24, 25, 26},
        {"uplift: the ultimate self-weight", true, 2, 2, 24, 22, 26, 8.4L, 22, 30.4L},
        {"LRFD uplift", true, 1, 2, 24, 22, 26, 24, 22, 26},
        {"older layout: divided here", false, 2, 1, 8.4L, 5.5L, 13.9L, 8.4L, 5.5L, 13.9L},
        {"older layout, uplift", false, 2, 2, 8.4L, 22, 30.4L, 8.4L, 22, 30.4L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlotData data;
        data.CurrentLayout = c.current;
        data.Blocks = {MakeBlock(1, 4, 0)};
        TResultGraphs g;
        // The base factor is 4 here, not 3, so the side and base divisions give different results.
        g.Fill(data, {1, c.method, c.loading, 3, 2.5L, 4.0L}, {});
        EXPECT_NEAR(double(At(g, G::DesignSkin, 0, 2).X), double(c.skin), 1e-12);
        EXPECT_NEAR(double(At(g, G::DesignTip, 0, 2).X), double(c.tip), 1e-12);
        EXPECT_NEAR(double(At(g, G::DesignTotal, 0, 2).X), double(c.total), 1e-12);
        EXPECT_NEAR(double(At(g, G::CombineDesign, 0, 2).X), double(c.cSkin), 1e-12);
        EXPECT_NEAR(double(At(g, G::CombineDesign, 1, 2).X), double(c.cTip), 1e-12);
        EXPECT_NEAR(double(At(g, G::CombineDesign, 2, 2).X), double(c.cTotal), 1e-12);
        EXPECT_EQ(At(g, G::CombineDesign, 2, 2).Y, 2.0L);
    }
}

TEST(ResultGraphsTest, FactorOfSafetyOfZeroDividesNothing)
{
    PlotData data;
    data.CurrentLayout = false;
    data.Blocks = {MakeBlock(1, 3, 0)};
    TResultGraphs g;
    // Both factors are zero and the layout is older. The design values stay the ultimate ones, 21
    // and 22, and the combined total is 21 + 22 = 43, with no division done.
    g.Fill(data, {1, 2, 1, 3, 0, 0}, {});
    EXPECT_EQ(At(g, G::DesignSkin, 0, 2).X, 21.0L);
    EXPECT_EQ(At(g, G::DesignTip, 0, 2).X, 22.0L);
    EXPECT_EQ(At(g, G::CombineDesign, 2, 2).X, 43.0L);
}

TEST(ResultGraphsTest, LastBaseOfZeroIsDrawnJustAboveZero)
{
    // older_layout_one_curve.axp: the last row (15 ft) has side 30, base 0.
    TResultGraphs g;
    // false: this fixture is in the older layout, so its design values are computed here.
    g.Fill(ReadFixture("older_layout_one_curve.axp", false), {1, 2, 1, 3, 2.5L, 3.0L}, {});
    // Point 3 is the last row. Its zero base is drawn as 1e-5 on the ultimate and combined tip
    // curves and as 1e-5 / 3 on the combined design curve, while the design tip graph keeps 0.
    EXPECT_EQ(At(g, G::Tip, 0, 3).X, 1e-5L);
    EXPECT_EQ(At(g, G::Combine, 1, 3).X, 1e-5L);
    EXPECT_EQ(At(g, G::CombineDesign, 1, 3).X, 1e-5L / 3);
    EXPECT_EQ(At(g, G::DesignTip, 0, 3).X, 0.0L);
    EXPECT_EQ(At(g, G::DesignTotal, 0, 3).X, 12.0L);  // 30 / 2.5 + 0
    // Only the last point: a zero base above it stays.
    EXPECT_EQ(At(g, G::Tip, 0, 0).X, 0.0L);

    // Under LRFD the combined base curve comes from the file and gets the
    // same treatment.
    PlotData lrfd;
    lrfd.Blocks = {MakeBlock(1, 3, 0)};
    lrfd.Blocks[0].Rows[2].DesignBase = 0;
    lrfd.Blocks[0].Rows[2].Base = 0;
    // LRFD in the current layout, with both the design base and the base of row 2 set to zero.
    g.Fill(lrfd, {1, 1, 1, 3, 2.5L, 3.0L}, {});
    EXPECT_EQ(At(g, G::CombineDesign, 1, 2).X, 1e-5L);
    EXPECT_EQ(At(g, G::DesignTip, 0, 2).X, 0.0L);
}

TEST(ResultGraphsTest, ShorterBlocksRepeatTheirLastPoint)
{
    // Rows 16, 12 and 8: the graphs hold 16 points per curve.
    TResultGraphs g;
    // The blocks have 16, 12 and 8 rows, so the graphs hold 16 points. The last diameter's curve
    // repeats its point 7 at points 8 to 15.
    g.Fill(ReadFixture("three_diameters_shorter_blocks.axp"), {1, 2, 1, 3, 2.5L, 3.0L}, {});
    EXPECT_EQ(g.Graph(G::Skin).GetPointCount(), 16);
    for (G graph : {G::Skin, G::Tip, G::Total, G::DesignSkin, G::DesignTip, G::DesignTotal}) {
        for (int j = 8; j < 16; ++j) {
            EXPECT_EQ(At(g, graph, 2, j).X, At(g, graph, 2, 7).X);
            EXPECT_EQ(At(g, graph, 2, j).Y, At(g, graph, 2, 7).Y);
        }
        // Diameter 0 fills all 16 rows, so its last two depths differ.
        EXPECT_NE(At(g, graph, 0, 15).Y, At(g, graph, 0, 14).Y);
    }
}

TEST(ResultGraphsTest, LaterBlocksWithMoreRowsOrOtherModesAreShownWhole)
{
    // Diameter 0 has a rock tip (one curve, 3 rows); diameter 1 a soil tip
    // (bounds, 5 rows).
    PlotData data;
    // Block 0 has 3 rows and mode 0. Block 1 has 5 rows and mode 3, so the point count and the
    // bound curves follow block 1.
    data.Blocks = {MakeBlock(2, 3, 0), MakeBlock(2, 5, 3)};
    TResultGraphs g;
    g.Fill(data, {1, 2, 1, 3, 2.5L, 3.0L}, {});
    EXPECT_EQ(g.Graph(G::Skin).GetPointCount(), 5);
    // Row 4 of block 1 has side 10 * 4 + 1 = 41.
    EXPECT_EQ(At(g, G::Skin, 1, 4).X, 41.0L);
    EXPECT_EQ(At(g, G::Skin, 0, 4).X, 21.0L);  // repeats row 2
    // Point 15 is curve point k = 14 after the origin. The upper curve (m = 1) gives 100 + 14 + 1
    // = 115, and the lower (m = 2) gives 215.
    EXPECT_EQ(At(g, G::Upper, 1, 15).X, 115.0L);
    EXPECT_EQ(At(g, G::Lower, 1, 15).X, 215.0L);
    for (int k = 0; k < 16; ++k) {
        // Diameter 0 has no bounds, so its upper and lower curves stay at zero.
        EXPECT_EQ(At(g, G::Upper, 0, k).X, 0.0L);
        EXPECT_EQ(At(g, G::Lower, 0, k).Y, 0.0L);
    }
    // Diameter 0 still has its trend curve: point 15 is 0 + 14 + 1.
    EXPECT_EQ(At(g, G::Axial, 0, 15).X, 15.0L);

    // A refill with fewer diameters leaves no curve of the earlier run.
    data.Blocks = {MakeBlock(1, 2, 0)};
    // Refilling with one diameter and two rows must shrink both the line count and the point
    // count.
    g.Fill(data, {1, 2, 1, 3, 2.5L, 3.0L}, {});
    EXPECT_EQ(g.Graph(G::Axial).GetLineCount(), 1);
    EXPECT_EQ(g.Graph(G::Skin).GetPointCount(), 2);
}

TEST(ResultGraphsTest, EverySoilTypeHasABandLabelOfItsOwn)
{
    // Decomposed rock (5) beside gravelly sand (8), or the two strong rocks
    // (4 and 7) in one profile, must not read alike in the soil column.
    std::set<std::string> seen;
    // Walks the soil types from SoilType::Sand to SoilType::Gravel. Each label must hold a
    // non-space character and differ from every earlier one.
    for (int type = SoilType::Sand; type <= SoilType::Gravel; ++type) {
        const std::string label = LayerBandOf(type).Label;
        EXPECT_NE(label.find_first_not_of(' '), std::string::npos) << type;
        EXPECT_TRUE(seen.insert(label).second) << "soil type " << type << " shares \"" << label << "\"";
    }
}

TEST(ResultGraphsTest, LayerBandsOnTheDepthGraphsOnly)
{
    struct Case {
        int type;
        const char* label;
        int pattern;
    };
    const std::vector<Case> cases = {
        {1, " SAND ", 7},       {2, " CLAY ", 1},       {3, " SHALE ", 8},       {4, " ROCK S/B ", 9},
        {5, " DEC. ROCK ", 12}, {6, " WEAK ROCK ", 10}, {7, " ROCK S+B ", 9},    {8, " GRAV. SAND ", 11},
        {9, " GRAVEL ", 12},
    };
    std::vector<SoilLayer> layers;
    // The layer of type t ends at depth 10 t, so the Y of each band shows which layer it came
    // from.
    for (const Case& c : cases)
        layers.push_back({c.type, 10.0L * c.type});

    PlotData data;
    data.Blocks = {MakeBlock(1, 3, 3)};
    TResultGraphs g;
    // Mode 3 gives bounds, so every graph has data and the checks below cover all of them.
    g.Fill(data, {1, 2, 1, 3, 2.5L, 3.0L}, layers);
    for (G graph : kDepthGraphs) {
        const TGraphPlot& plot = g.Graph(graph);
        ASSERT_EQ(plot.GetLayerCount(), 9);
        for (int i = 0; i < 9; ++i) {
            const Case& c = cases[static_cast<std::size_t>(i)];
            EXPECT_EQ(plot.GetLayer(i).Name, c.label);
            ASSERT_EQ(plot.GetLayer(i).GetPointCount(), 1);
            // Each band has one point: X carries the case's pattern number and Y the layer's
            // bottom depth.
            EXPECT_EQ(plot.GetLayer(i).GetPoint(0).X, c.pattern);
            EXPECT_EQ(plot.GetLayer(i).GetPoint(0).Y, 10.0L * c.type);
        }
    }
    // The load-settlement graphs and G::Load get no bands.
    for (G graph : {G::Axial, G::Upper, G::Lower, G::CombinedSettle, G::Load})
        EXPECT_EQ(g.Graph(graph).GetLayerCount(), 0);

    // A refill with a shorter profile drops the bands below it.
    g.Fill(data, {1, 2, 1, 3, 2.5L, 3.0L}, kClayOverSand);
    // kClayOverSand leaves 2 of the 9 earlier bands.
    EXPECT_EQ(g.Graph(G::Combine).GetLayerCount(), 2);

    // A graph without points gets no bands.
    TGraphPlot empty;
    empty.SetLineCount(1);
    AddLayerBands(empty, kClayOverSand);
    EXPECT_EQ(empty.GetLayerCount(), 0);
}

namespace {

// A plot window that records what its graph told it.
class TRecordingView : public TPlotView {
public:
    // Holds the graph it stands for and a log shared by every view in the test.
    TRecordingView(G graph, std::vector<std::pair<G, std::string>>& log) : graph_(graph), log_(log) {}
    void ShowView() override {}
    void Drop() override
    {
        log_.push_back({graph_, "dropped"});
        // Drop ends the view's life itself, so the test never deletes a view. The entry is logged
        // before the delete, and after it no member may be used.
        delete this;
    }
    void LinesChanged() override {}
    void DataChanged() override {}
    // Refilled is the only other call logged, so the log shows exactly which windows closed and
    // which redrew.
    void Refilled() override { log_.push_back({graph_, "refilled"}); }

private:
    G graph_;
    std::vector<std::pair<G, std::string>>& log_;
};

}  // namespace

// The graphs a run has: the bound graphs and the combined load-settlement
// graph only with bounds (settlement flag above 0); a refill closes the open
// window of every other graph and redraws the rest.
TEST(ResultGraphsTest, ARefillClosesTheWindowOfEveryGraphTheRunDoesNotHave)
{
    const std::set<G> bounded{G::Upper, G::Lower, G::CombinedSettle};
    for (int flag : {0, 1, 3}) {
        SCOPED_TRACE(flag);
        for (int i = 0; i < kResultGraphCount; ++i) {
            const G graph = static_cast<G>(i);
            // G::Load is never part of a run, and Upper, Lower and CombinedSettle exist only with
            // a nonzero flag.
            const bool expected = graph != G::Load && (flag != 0 || !bounded.contains(graph));
            EXPECT_EQ(RunHasGraph(graph, flag), expected) << i;
        }
    }

    std::vector<std::pair<G, std::string>> log;
    TResultGraphs g;
    // Replaces the window factory so that each Show opens a TRecordingView; the plot's address
    // tells which graph asked. The returned factory is put back at the end.
    const TPlotViewFactory previous = SetPlotViewFactory([&](TGraphPlot& plot) -> TPlotView* {
        for (int i = 0; i < kResultGraphCount; ++i)
            if (&g.Graph(static_cast<G>(i)) == &plot)
                return new TRecordingView(static_cast<G>(i), log);
        return nullptr;
    });
    PlotData bounds;
    bounds.Blocks = {MakeBlock(2, 3, 3), MakeBlock(2, 3, 3)};
    PlotData single;
    single.Blocks = {MakeBlock(2, 3, 0), MakeBlock(2, 3, 0)};
    const GraphSettings settings{1, 2, 1, 3, 2.5L, 3.0L};
    g.Fill(bounds, settings, kClayOverSand);
    // Opens a window on every graph, G::Load included.
    for (int i = 0; i < kResultGraphCount; ++i)
        g.Graph(static_cast<G>(i)).Show();

    // A run without bounds: their three windows close, the others redraw.
    g.Fill(single, settings, kClayOverSand);
    // The log must list the graphs in index order. Each graph the single-curve run has is
    // refilled, and every other one (the bound graphs and G::Load) has its window dropped.
    std::vector<std::pair<G, std::string>> expected;
    for (int i = 0; i < kResultGraphCount; ++i) {
        const G graph = static_cast<G>(i);
        const bool has = graph != G::Load && !bounded.contains(graph);
        expected.push_back({graph, has ? "refilled" : "dropped"});
        // FormCreated turns false once the window has been dropped.
        EXPECT_EQ(g.Graph(graph).FormCreated(), has) << i;
    }
    EXPECT_EQ(log, expected);

    // With bounds again, every open window redraws.
    log.clear();
    // A refill does not reopen the dropped windows, so only the nine still open are logged.
    g.Fill(bounds, settings, kClayOverSand);
    expected.clear();
    for (int i = 0; i < kResultGraphCount; ++i)
        if (g.Graph(static_cast<G>(i)).FormCreated())
            expected.push_back({static_cast<G>(i), "refilled"});
    EXPECT_EQ(expected.size(), 9u);
    EXPECT_EQ(log, expected);
    // Restores the earlier factory, so later tests do not get recording views.
    SetPlotViewFactory(previous);
}

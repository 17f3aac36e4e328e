/*
 * Tests the plot's interaction helpers, each as a pure function of its inputs: axis zoom in and
 * out, the pixel band for zooming, legend entries, the legend's size and position, dialog layouts
 * and curve toggling. The zoom tests feed a full range and a band or a click point and check the
 * span that results. The legend test builds one TGraphPlot and reuses the entries from
 * ActiveLegend through later renames. No test relies on another having run.
 */
#include "GraphDialogs.h"
#include "PlotLegend.h"
#include "PlotZoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using axilo::TAxisSpan;
using axilo::TGraphPlot;
using axilo::TLegendEntry;
using axilo::TPixelPoint;
using axilo::TPixelRect;

// ---- zoom ----

TEST(PlotZoomIn, ABandShorterThanATwentiethGrowsToItRoundItsMiddleInsideTheFullRange)
{
    // With a full range of 1000, a twentieth is 50: the smallest band ZoomInAxis keeps.
    const TAxisSpan full{0, 1000};
    struct Case {
        long double a, b;
        TAxisSpan expected;
        const char* why;
    };
    const std::vector<Case> cases = {
        {10, 20, {0, 50}, "15 +- 25 would start at -10: moved up to 0"},
        {100, 400, {100, 400}, "longer than 50: kept"},
        {980, 990, {950, 1000}, "985 +- 25 would end at 1010: moved down"},
        {400, 420, {385, 435}, "410 +- 25"},
        {420, 400, {385, 435}, "either order"},
        {450, 500, {450, 500}, "exactly a twentieth: kept"},
    };
    // Each case's reason is printed on failure, so a broken case names itself.
    for (const Case& c : cases)
        EXPECT_EQ(axilo::ZoomInAxis(full, c.a, c.b), c.expected) << c.why;
    // Each axis on its own: y keeps its band while x grows.
    const axilo::TPlotRange r = axilo::ZoomIn({0, 1000, -60, 0}, {10, -40}, {20, -10});
    // x grows from 10..20 to 0..50 against the lower end; y's band of 30 is more than a twentieth
    // of 60, so it stays.
    EXPECT_EQ(r, (axilo::TPlotRange{0, 50, -40, -10}));
}

TEST(PlotZoomOut, EachRightClickDoublesTheSpanUpToTheFullRange)
{
    const TAxisSpan full{0, 1000};
    TAxisSpan s{400, 525};
    // 125 wide round 462.5 gives 250, then 500, then 1000 round 462.5, which would start at -37.5
    // and is moved to 0..1000; after that it stays.
    const std::vector<TAxisSpan> steps = {{337.5L, 587.5L}, {212.5L, 712.5L}, {0, 1000}, {0, 1000}};
    for (const TAxisSpan& expected : steps) {
        const long double centre = (s.Min + s.Max) / 2;  // clicked at the middle of the window
        s = axilo::ZoomOutAxis(s, full, centre);
        EXPECT_EQ(s, expected);
    }
    // Near an end the new span stays inside: 100 wide around 990 -> 800..1000.
    EXPECT_EQ(axilo::ZoomOutAxis({950, 1000}, full, 990), (TAxisSpan{900, 1000}));
    // 20 wide round 1 would start at -9, so it is moved up to 0..20.
    EXPECT_EQ(axilo::ZoomOutAxis({0, 10}, full, 1), (TAxisSpan{0, 20}));
}

TEST(PlotZoomBand, StartsInsideTheAreaClampsItsEndAndNeedsTwoNewCoordinates)
{
    // The edges count as inside, as 41 and 569 show, so the area is 729 x 529 pixels.
    const TPixelRect plot{41, 41, 769, 569};
    EXPECT_TRUE(axilo::InsidePlot({41, 569}, plot));
    EXPECT_FALSE(axilo::InsidePlot({40, 300}, plot));
    EXPECT_EQ(axilo::ClampToPlot({900, -5}, plot), (TPixelPoint{769, 41}));
    EXPECT_EQ(axilo::ClampToPlot({100, 200}, plot), (TPixelPoint{100, 200}));
    // A band whose end shares either coordinate with its start has no area and does not zoom.
    EXPECT_FALSE(axilo::BandZooms({100, 100}, {100, 180}));
    EXPECT_FALSE(axilo::BandZooms({100, 100}, {180, 100}));
    EXPECT_TRUE(axilo::BandZooms({100, 100}, {101, 99}));
}

// ---- legend ----

TEST(PlotLegendUpkeep, ActiveCurvesInOrderAndRenamesReachTheirEntries)
{
    TGraphPlot g;
    // Curves start active, named "Curve #n" with n one more than their index.
    g.SetLineCount(5);
    g.GetLine(0).Active = false;
    g.GetLine(2).Active = false;
    std::vector<TLegendEntry> legend = axilo::ActiveLegend(g);
    // Each entry holds its curve's index, so entries 0, 1 and 2 stand for curves 1, 3 and 4.
    EXPECT_EQ(legend, (std::vector<TLegendEntry>{{1, "Curve #2"}, {3, "Curve #4"}, {4, "Curve #5"}}));

    // Renaming curve 3 changes legend entry 1; inactive curves keep only their name.
    axilo::ApplyLineNames(g, {"a", "b", "c", "Pile D", "e"}, legend);
    EXPECT_EQ(legend[1].Text, "Pile D");
    EXPECT_EQ(legend[0].Text, "b");
    EXPECT_EQ(g.GetLine(0).Name, "a");
    // Fewer names than curves: the rest stay.
    axilo::ApplyLineNames(g, {"x"}, legend);
    // Curve 1 was not in the shorter list, so its earlier name stays.
    EXPECT_EQ(g.GetLine(1).Name, "b");

    g.GetLine(3).Shown = false;
    EXPECT_EQ(axilo::LegendItemText(g, legend[1]), "Pile D");
    // Curve 4 keeps its Shown flag and its text gains " *"; curve 3, now hidden, shows only its
    // name.
    EXPECT_EQ(axilo::LegendItemText(g, legend[2]), "e *");
    EXPECT_EQ(axilo::LegendItemText(g, {17, "gone"}), "gone");  // no curve: never read
}

TEST(PlotLegendSize, FontSizeItemHeightAndWidth)
{
    // Font size 4 * default with the 11 point list: 44 points, items 66 high.
    EXPECT_EQ(axilo::LegendFontPoints(40, 11), 44);
    EXPECT_EQ(axilo::LegendItemHeight(44), 66);
    // The first argument is in tenths of the default: 15 x 11 = 165, cut to 16.
    EXPECT_EQ(axilo::LegendFontPoints(15, 11), 16);  // 165 div 10
    // Items are one and a half font heights, cut: 16.5 gives 16.
    EXPECT_EQ(axilo::LegendItemHeight(11), 16);
    // 3 items of 16 plus 3 pixels; an empty legend is those 3 pixels alone.
    EXPECT_EQ(axilo::LegendHeight(3, 16), 51);
    EXPECT_EQ(axilo::LegendHeight(0, 16), 3);
    // Widest text plus a quarter inch; never narrower than it was.
    EXPECT_EQ(axilo::LegendWidth(21, {40, 70, 55}, 96), 94);
    EXPECT_EQ(axilo::LegendWidth(120, {40}, 96), 120);
    EXPECT_EQ(axilo::LegendWidth(21, {}, 96), 21);
}

TEST(PlotLegendSize, TheListStaysWhollyInsideTheClientArea)
{
    struct Case {
        int position, size, client, expected;
    };
    // A list larger than the client area is placed at 0.
    for (const Case c : std::vector<Case>{
             {50, 40, 300, 50}, {280, 40, 300, 260}, {-10, 40, 300, 0}, {20, 400, 300, 0}})
        EXPECT_EQ(axilo::KeepInside(c.position, c.size, c.client), c.expected) << c.position;
}

// ---- dialogs ----

TEST(GraphDialogLayout, LegendEditorFromTopToBottom)
{
    axilo::TLineNamesHeights h;  // labels 13, edit 21, buttons 25 x 75, label 1 at 8
    const auto l = axilo::LineNamesLayout(300, 250, h);
    // Left 10 and width 300 - 20; the controls below are 5 apart.
    EXPECT_EQ(l.Label1, (axilo::TDialogRect{10, 8, 280, 13}));
    // List 5 below label 1, 250 - (13 + 13 + 21 + 25 + 40) = 138 high.
    EXPECT_EQ(l.List, (axilo::TDialogRect{10, 26, 280, 138}));
    EXPECT_EQ(l.Label2, (axilo::TDialogRect{10, 169, 280, 13}));
    EXPECT_EQ(l.Edit, (axilo::TDialogRect{10, 187, 280, 21}));
    EXPECT_EQ(l.Ok, (axilo::TDialogRect{20, 213, 75, 25}));
    // Cancel sits 20 from the right edge: 300 - 20 - 75.
    EXPECT_EQ(l.Cancel, (axilo::TDialogRect{205, 213, 75, 25}));
    // Below the minimum the dialog lays out as 195 x 167.
    const auto small = axilo::LineNamesLayout(100, 100, h);
    EXPECT_EQ(small.List.Width, 175);
    EXPECT_EQ(small.List.Height, 55);
}

TEST(GraphDialogLayout, ActiveCurvesFromTopToBottom)
{
    axilo::TActiveLinesHeights h;  // label 13 at 8, heads 13, buttons 25
    const auto l = axilo::ActiveLinesLayout(300, 320, h);
    // 8 + 13 + 10.
    EXPECT_EQ(l.Heads.Top, 31);  // 10 below label 1
    // List under the heads, 320 - (8 + 13 + 13 + 75 + 50) = 161 high.
    EXPECT_EQ(l.List, (axilo::TDialogRect{10, 44, 280, 161}));
    // 44 + 161 + 10; the rows below are 10 apart.
    EXPECT_EQ(l.Selected, (axilo::TDialogRect{15, 215, 170, 25}));
    EXPECT_EQ(l.All, (axilo::TDialogRect{10, 250, 80, 25}));
    // 300 - 10 - 90.
    EXPECT_EQ(l.None, (axilo::TDialogRect{200, 250, 90, 25}));
    EXPECT_EQ(l.Ok, (axilo::TDialogRect{20, 285, 75, 25}));
    EXPECT_EQ(l.Cancel, (axilo::TDialogRect{205, 285, 75, 25}));
    EXPECT_EQ(l.Ok.Top + l.Ok.Height, 310);  // 10 left below
}

TEST(GraphDialogStates, TogglingAndWhatTheSelectedButtonToggles)
{
    EXPECT_EQ(axilo::ToggleState(axilo::kActiveState), axilo::kInactiveState);
    EXPECT_EQ(axilo::ToggleState(axilo::kInactiveState), axilo::kActiveState);
    // Three spaces join the state and the name.
    EXPECT_EQ(axilo::ActiveLinesEntry(" yes : ", "Curve #1"), " yes :    Curve #1");
    EXPECT_EQ(axilo::EntriesToToggle({3}, 5), (std::vector<int>{5}));  // one: the focused entry
    EXPECT_EQ(axilo::EntriesToToggle({1, 4}, 4), (std::vector<int>{1, 4}));
    EXPECT_TRUE(axilo::EntriesToToggle({}, 2).empty());
    // With one entry selected and no focused entry (-1), nothing is toggled.
    EXPECT_TRUE(axilo::EntriesToToggle({2}, -1).empty());
}

}  // namespace

#include "PlotGeometry.h"

#include "DecimalSeparator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using axilo::TAxisTicks;
using axilo::TFloatPoint;
using axilo::TGraphPlot;
using axilo::TPixelPoint;
using axilo::TPixelRect;
using axilo::TPlotRange;

// Equal to a few units in the last place of a double: the rounded ranges are
// products of whole numbers and powers of ten.
void ExpectClose(long double actual, long double expected, const char* what)
{
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
                1e-12 * std::max(1.0, std::fabs(static_cast<double>(expected))))
        << what;
}

// ---- ranges ----

TEST(PlotRange, EachAxisRoundsOutwardToAStepOfItsSpan)
{
    struct Case {
        long double min, max, lo, hi;
        const char* why;
    };
    const std::vector<Case> cases = {
        {0, 1234, 0, 1300, "span 1234: mantissa 1.2 < 3, step 100"},
        {0, 57, 0, 60, "mantissa 5.7, step 10"},
        {-3.2L, 0, -4, 0, "mantissa 3.2, step 1; RoundAway floors -3.2"},
        {0, 0, -0.01L, 0.01L, "empty span grows to 0.02: step 0.001, -10 and 10 steps"},
        {0, 2.99L, 0, 3, "mantissa 2.99, step 0.1, 29.9 -> 30"},
        {-3, 27, -10, 30, "span 30: mantissa exactly 3 keeps step 10"},
        {0, 1.1L, 0, 1.1L, "1.1 / 0.1 is 11, not a little more"},
        {0, 3, 0, 3, "mantissa exactly 3, step 1"},
        {0, 0.003L, 0, 0.003L, "mantissa 3 of a small span, step 0.001"},
        {0, 1000, 0, 1000, "span a power of ten: mantissa 1, step 100"},
        {-250, 0.5L, -250, 10, "span 250.5: mantissa 2.5 < 3, step 10; 0.05 steps round away to 1"},
    };
    for (const Case& c : cases) {
        long double lo = c.min, hi = c.max;
        axilo::RoundAxisRange(lo, hi);
        ExpectClose(lo, c.lo, c.why);
        ExpectClose(hi, c.hi, c.why);
    }
}

TEST(PlotRange, EveryPointOfEveryCurveCountsAndTheOriginIsAlwaysInside)
{
    TGraphPlot g;
    g.SetLineCount(3);
    g.SetPointCount(2);
    g.GetPoint(0, 0) = {5, 10};
    g.GetPoint(0, 1) = {7, 20};
    g.GetPoint(1, 0) = {2, 44};  // inactive and hidden: still widens y
    g.GetLine(1).Active = false;
    g.GetLine(1).Shown = false;
    g.GetPoint(2, 1) = {std::numeric_limits<long double>::quiet_NaN(), 1e9L};  // not finite: left out
    const TPlotRange r = axilo::ComputeRange(g);
    // x: 0..7, mantissa 7, step 1. y: 0..44, mantissa 4.4, step 10 -> 0..50.
    ExpectClose(r.XMin, 0, "x min");
    ExpectClose(r.XMax, 7, "x max");
    ExpectClose(r.YMin, 0, "y min");
    ExpectClose(r.YMax, 50, "y max");

    TGraphPlot empty;
    const TPlotRange e = axilo::ComputeRange(empty);
    ExpectClose(e.XMin, -0.01L, "empty x");
    ExpectClose(e.YMax, 0.01L, "empty y");
}

TEST(PlotRounding, HalvesGoToTheEvenNeighbourAndRoundAwayLeavesZero)
{
    for (auto [x, r] : std::vector<std::pair<long double, long double>>{
             {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {0.5L, 0}, {1.4L, 1}, {-1.6L, -2}})
        EXPECT_EQ(axilo::RoundHalfEven(x), r) << static_cast<double>(x);
    for (auto [x, r] : std::vector<std::pair<long double, long double>>{
             {12.01L, 13}, {-12.01L, -13}, {0, 0}, {5, 5}})
        EXPECT_EQ(axilo::RoundAway(x), r) << static_cast<double>(x);
}

// ---- ticks ----

TEST(PlotTicks, StepsFollowTheOneTwoFiveRuleAtOneLabelPerSixFontHeights)
{
    struct Case {
        long double min, max;
        int pixels;
        long double major;
        int first, last;
        const char* why;
    };
    const std::vector<Case> cases = {
        {0, 60, 400, 10, 0, 30, "400 / 84 = 4 intervals, raw 15: step 10, minor 2"},
        {0, 1300, 800, 100, 0, 65, "9 intervals, raw 144.4: step 100, minor 20"},
        {0, 1300, 84, 1000, 0, 6, "one interval: step 1000, minor 200, 1300 / 200 = 6.5"},
        {-0.01L, 0.01L, 400, 0.005L, -10, 10, "raw 0.005: h 5 gives 5 m"},
        {-4, 0, 168, 2, -10, 0, "2 intervals, raw 2: step 2, minor 0.4, -4 / 0.4 = -10 exactly"},
        {0, 0.6L, 252, 0.2L, 0, 15, "3 intervals, raw 0.2: minor 0.04, end tick 15 at 0.6"},
        {4.1L, 5.3L, 168, 0.5L, 0, 53, "zoom without 0: first 0, last 53 at 5.3"},
        {-100, 0.5L, 168, 50, -10, 0, "raw 50.25: step 50, minor 10; max below the minor step: last 0"},
        {0, 90, 84, 100, 0, 4, "raw 90: h 9 gives 10 m"},
    };
    for (const Case& c : cases) {
        const TPlotRange r{c.min, c.max, c.min, c.max};
        const auto t = axilo::ComputeTicks(r, {0, 0, c.pixels, c.pixels}, 14);
        ASSERT_TRUE(t.has_value()) << c.why;
        ExpectClose(t->X.Minor * 5, c.major, c.why);
        EXPECT_EQ(t->X.First, c.first) << c.why;
        EXPECT_EQ(t->X.Last, c.last) << c.why;
        EXPECT_EQ(t->Y.Last, c.last) << c.why;
    }
}

TEST(PlotTicks, AnAxisWithRoomForNoIntervalGivesNoTicksAtAll)
{
    const TPlotRange r{0, 1300, 0, 60};
    EXPECT_FALSE(axilo::ComputeTicks(r, {0, 0, 83, 400}, 14).has_value());
    EXPECT_FALSE(axilo::ComputeTicks(r, {0, 0, 800, 83}, 14).has_value());
    EXPECT_FALSE(axilo::ComputeTicks(r, {0, 0, 800, 400}, 0).has_value());
    // Edges given the wrong way round still measure their distance.
    EXPECT_TRUE(axilo::ComputeTicks(r, {800, 400, 0, 0}, 14).has_value());
}

TEST(PlotTicks, OnlyTicksInsideTheRangeAreVisited)
{
    // 4.1..5.3 with minor 0.1: indexes 41 to 53, both end ticks included.
    const TAxisTicks v = axilo::VisibleTicks({0.1L, 0, 53}, 4.1L, 5.3L);
    EXPECT_EQ(v.First, 41);
    EXPECT_EQ(v.Last, 53);
    const TAxisTicks all = axilo::VisibleTicks({2, -10, 30}, -20, 60);
    EXPECT_EQ(all.First, -10);
    EXPECT_EQ(all.Last, 30);
}

TEST(PlotLabels, WideLabelsGoOnEverySecondOrFifthMajorTickSoThatNoneRunTogether)
{
    // Labels on majors First..Last, centred at 100 + Spacing * major (a
    // negative spacing is the y axis, whose labels run against the rows).
    // A label spans centre - width div 2 to that plus width; neighbours
    // must keep Gap pixels between them. Worked by hand per case.
    struct Case {
        const char* why;
        int first, last, spacing;
        std::vector<int> widths;  // per major from First; the last repeats
        int gap;
        std::vector<int> drawn;  // majors labelled
    };
    const std::vector<Case> cases = {
        {"28 wide on 50: 22 pixels between, all drawn", 0, 5, 50, {28}, 4, {0, 1, 2, 3, 4, 5}},
        {"0, 2000..8000, 1E04, then 1.2E04 (45 wide) on 44: 6 ends at 387, 7 starts at 386; every second "
         "leaves 43",
         0, 10, 44, {7, 28, 28, 28, 28, 29, 45}, 4, {0, 2, 4, 6, 8, 10}},
        {"45 wide on 20: every second 40 < 49, every fifth 100", 0, 10, 20, {45}, 4, {0, 5, 10}},
        {"60 wide on 10: every fifth 50 < 64, every tenth 100", 0, 20, 10, {60}, 4, {0, 10, 20}},
        {"negative majors count from zero: 30 < 44, 60", -4, 4, 30, {40}, 4, {-4, -2, 0, 2, 4}},
        {"y axis, 28 high on 25 rows: 25 < 32, 50", 0, 6, -25, {28}, 4, {0, 2, 4, 6}},
        {"30 wide on 30 touch: apart without a gap", 0, 3, 30, {30}, 0, {0, 1, 2, 3}},
        {"30 wide on 30 touch: not apart with a gap of 1", 0, 3, 30, {30}, 1, {0, 2}},
        {"odd widths touch too: 29 on 29", 0, 2, 29, {29}, 0, {0, 1, 2}},
        {"zoomed to majors 1..4, 2 and 4 collide, no multiple of 5: 2 alone", 1, 4, 30, {70}, 4, {2}},
        {"one label", 3, 3, 30, {500}, 4, {3}},
    };
    for (const Case& c : cases) {
        std::vector<axilo::TTickLabel> labels;
        for (int m = c.first; m <= c.last; ++m) {
            const std::size_t k = std::min(static_cast<std::size_t>(m - c.first), c.widths.size() - 1);
            labels.push_back({m, 100 + c.spacing * m, c.widths[k]});
        }
        std::vector<int> drawn;
        for (std::size_t i : axilo::LabelledTicks(labels, c.gap))
            drawn.push_back(labels.at(i).Major);
        EXPECT_EQ(drawn, c.drawn) << c.why;
    }
    EXPECT_TRUE(axilo::LabelledTicks({}, 4).empty());
}

TEST(PlotLabels, GeneralFormatWithFourDigitsOnTicksAndFiveInTheReadout)
{
    axilo::DecimalSeparatorScope dot('.');
    struct Case {
        long double value;
        const char* tick;
        const char* readout;
    };
    const std::vector<Case> cases = {
        {12000, "1.2E04", "12000"},  {1300, "1300", "1300"},     {0.25L, "0.25", "0.25"},
        {0, "0", "0"},               {-4, "-4", "-4"},           {0.00005L, "5E-05", "5E-05"},
        {123456, "1.235E05", "1.2346E05"}, {0.30000000000000004L, "0.3", "0.3"}, {9999.4L, "9999", "9999.4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(axilo::FormatTickLabel(c.value), c.tick);
        EXPECT_EQ(axilo::FormatReadout(c.value), c.readout);
    }
    axilo::DecimalSeparatorScope comma(',');
    EXPECT_EQ(axilo::FormatTickLabel(0.25L), "0,25");
}

// ---- layout ----

TEST(PlotLayout, WindowRectanglesFromFontHeightAndResolution)
{
    using axilo::TLayoutInput;
    using axilo::TPlotLayout;
    struct Case {
        TLayoutInput in;
        TPixelRect plot, layer;
        const char* why;
    };
    // 800 x 600 at 96 ppi, fh 14: L = 28 + 12 + 1 = 41, R = 800 - 24 - 7 = 769;
    // x on top: T = 41, B = 600 - 24 - 7 = 569; below: T = 7 + 24 = 31, B = 600 - 41 = 559.
    const std::vector<Case> cases = {
        {{800, 600, 96, 96, 14, true}, {41, 41, 769, 569}, {}, "x axis on top"},
        {{800, 600, 96, 96, 14, false}, {41, 31, 769, 559}, {}, "x axis below"},
        {{800, 600, 96, 96, 14, true, true, true}, {41, 56, 769, 569}, {}, "title on top: T + 1 + 14"},
        {{800, 600, 96, 96, 14, true, true, false}, {41, 41, 769, 555}, {}, "title below: B - 14"},
        {{800, 600, 96, 96, 14, true, false, false, true},
         {41, 41, 673, 569},
         {692, 41, 769, 569},
         "soil column: an inch off the right, column from 1/5 inch past R"},
        {{800, 600, 96, 96, 28, true}, {71, 71, 762, 562}, {}, "font size 2: L = T = 56 + 12 + 3, R = 800 - 24 - 14, B = 600 - 24 - 14"},
        {{1000, 800, 120, 100, 14, false}, {44, 32, 963, 759}, {}, "other resolutions: L = 28+15+1, T = 7+25, B = 800-(28+12+1)"},
    };
    for (const Case& c : cases) {
        const TPlotLayout l = axilo::WindowLayout(c.in);
        EXPECT_EQ(l.Page, (TPixelRect{0, 0, c.in.Width, c.in.Height})) << c.why;
        EXPECT_EQ(l.Plot, c.plot) << c.why;
        EXPECT_EQ(l.Layer, c.layer) << c.why;
    }
}

TEST(PlotLayout, FontHeightsScaleWithResolutionAndTheFontSizeMenu)
{
    EXPECT_EQ(axilo::ScreenFontHeight(96), 14);
    EXPECT_EQ(axilo::ScreenFontHeight(144), 21);
    EXPECT_EQ(axilo::HardCopyFontHeight(600), 67);  // 8 / 72 of 600 = 66.67
    EXPECT_EQ(axilo::HardCopyFontHeight(72), 8);
    EXPECT_EQ(axilo::ScaledFontHeight(-14, 10), 14);
    EXPECT_EQ(axilo::ScaledFontHeight(-14, 15), 21);
    EXPECT_EQ(axilo::ScaledFontHeight(-15, 25), 37);  // 375 div 10
}

// ---- mapping ----

TEST(PlotMapping, ValuesAndPixelsConvertBothWays)
{
    const TPlotRange r{0, 1300, 0, 60};
    const TPixelRect plot{41, 41, 769, 569};  // 728 x 528
    struct Case {
        long double x, y;
        bool onTop;
        TPixelPoint pixel;
    };
    const std::vector<Case> cases = {
        {650, 15, true, {41 + 364, 41 + 132}},  // half and a quarter
        {650, 15, false, {405, 569 - 132}},
        {0, 0, true, {41, 41}},
        {1300, 60, false, {769, 41}},
        {-1300, 120, true, {41 - 728, 41 + 1056}},  // outside: not clamped to the area
    };
    for (const Case& c : cases) {
        EXPECT_EQ(axilo::ValueToPixel(r, plot, c.onTop, c.x, c.y), c.pixel);
        if (c.pixel.X < plot.Left)
            continue;
        const TFloatPoint v = axilo::PixelToValue(r, plot, c.onTop, c.pixel);
        ExpectClose(v.X, c.x, "x back");
        ExpectClose(v.Y, c.y, "y back");
    }
    // Pixel rounding takes halves to even: 0.5 of 5 pixels is 2, 0.7 is 3.5 -> 4.
    EXPECT_EQ(axilo::ValueToPixel({0, 1, 0, 1}, {0, 0, 5, 5}, true, 0.5L, 0.7L), (TPixelPoint{2, 4}));
}

TEST(PlotMapping, ColumnsOutsideTheAreaGiveTheOriginAndRowsAreNotTested)
{
    const TPlotRange r{0, 1300, 0, 60};
    const TPixelRect plot{41, 41, 769, 569};
    const TFloatPoint left = axilo::PixelToValue(r, plot, true, {40, 100});
    EXPECT_EQ(left.X, 0);
    EXPECT_EQ(left.Y, 0);
    const TFloatPoint right = axilo::PixelToValue(r, plot, true, {770, 100});
    EXPECT_EQ(right.X, 0);
    const TFloatPoint below = axilo::PixelToValue(r, plot, true, {41, 569 + 264});
    ExpectClose(below.Y, 90, "half an area below B reads 60 + 30");
    // A degenerate area gives the origin rather than dividing by zero.
    const TFloatPoint flat = axilo::PixelToValue(r, {10, 10, 10, 10}, true, {10, 10});
    EXPECT_EQ(flat.X, 0);
}

TEST(PlotMapping, FarValuesStayWithinIntAndSegmentsAreClippedToTheRange)
{
    const TPlotRange r{0, 10, 0, 10};
    const TPixelPoint far = axilo::ValueToPixel(r, {0, 0, 100, 100}, true, 1e30L, -1e30L);
    EXPECT_GT(far.X, 1000000);
    EXPECT_LT(far.Y, -1000000);

    struct Case {
        TFloatPoint a, b;
        bool inside;
        TFloatPoint ca, cb;
    };
    const std::vector<Case> cases = {
        {{1, 1}, {9, 9}, true, {1, 1}, {9, 9}},
        {{-10, 5}, {20, 5}, true, {0, 5}, {10, 5}},
        {{5, 5}, {5, 1e30L}, true, {5, 5}, {5, 10}},
        {{-5, -5}, {-1, 20}, false, {}, {}},
        {{0, 20}, {20, 0}, true, {10, 10}, {10, 10}},  // touches the corner only
        {{1, 1}, {std::numeric_limits<long double>::infinity(), 1}, false, {}, {}},
    };
    for (const Case& c : cases) {
        TFloatPoint a = c.a, b = c.b;
        ASSERT_EQ(axilo::ClipSegment(r, a, b), c.inside);
        if (!c.inside)
            continue;
        ExpectClose(a.X, c.ca.X, "a.x");
        ExpectClose(a.Y, c.ca.Y, "a.y");
        ExpectClose(b.X, c.cb.X, "b.x");
        ExpectClose(b.Y, c.cb.Y, "b.y");
    }
}

// ---- curves ----

TEST(PlotCurves, ColourPositionsCountActiveCurvesShownOrNot)
{
    TGraphPlot g;
    g.SetLineCount(3);
    g.GetLine(1).Shown = false;
    EXPECT_EQ(axilo::ColourPositions(g), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(axilo::CurveColor(2), (axilo::TRgb{255, 0, 0}));  // curve 2 stays red

    g.GetLine(0).Active = false;
    EXPECT_EQ(axilo::ColourPositions(g), (std::vector<int>{-1, 0, 1}));

    g.SetLineCount(18);
    axilo::ActivateFirstCurves(g);
    EXPECT_EQ(axilo::ColourPositions(g)[17], 17);
    EXPECT_EQ(axilo::CurveColor(17), (axilo::TRgb{0, 0, 0}));  // black again
    EXPECT_EQ(axilo::CurveColor(12), axilo::CurveColor(10));  // the repeats are part of the table
}

TEST(PlotCurves, PenWidthGrowsWithResolutionAndTheWidthMenu)
{
    struct Case {
        int ppi, factor, width;
    };
    // round(ppi / 300), halves to even, plus one.
    for (const Case c : std::vector<Case>{
             {96, 1, 1}, {600, 1, 3}, {600, 2, 6}, {450, 1, 3}, {150, 1, 1}, {750, 1, 3}, {300, 4, 8}, {96, 10, 10}})
        EXPECT_EQ(axilo::CurvePenWidth(c.ppi, c.factor), c.width) << c.ppi << " ppi x" << c.factor;
}

TEST(PlotCurves, MarkersOnTheFirstPointAndEveryMultipleOfTheInterval)
{
    std::vector<int> marked;
    for (int j = 0; j < 12; ++j)
        if (axilo::HasMarker(j, 5))
            marked.push_back(j);
    EXPECT_EQ(marked, (std::vector<int>{0, 5, 10}));
    EXPECT_FALSE(axilo::HasMarker(0, 0));
    EXPECT_TRUE(axilo::HasMarker(7, 1));
}

TEST(PlotCurves, MarkerShapesByCurveIndex)
{
    // 64 ppi: radius 2. sin 60 deg * 2 = 1.73 -> 2, cos 60 deg * 2 = 1; sin 45 deg * 2 = 1.41 -> 1.
    const TPixelPoint c{100, 50};
    struct Case {
        int shape;
        std::vector<TPixelPoint> offsets;
        const char* what;
    };
    const std::vector<Case> cases = {
        {0, {{0, 2}, {-2, -1}, {2, -1}, {0, 2}}, "triangle pointing down"},
        {1, {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}, "square"},
        {2, {{0, -2}, {2, 1}, {-2, 1}, {0, -2}}, "triangle with a corner up"},
        {5, {{0, -2}, {2, -1}, {2, 1}, {0, 2}, {-2, 1}, {-2, -1}, {0, -2}}, "hexagon, a corner up"},
    };
    for (const Case& k : cases) {
        std::vector<TPixelPoint> expected;
        for (TPixelPoint o : k.offsets)
            expected.push_back({c.X + o.X, c.Y + o.Y});
        EXPECT_EQ(axilo::MarkerVertices(c, k.shape, 64, 64), expected) << k.what;
    }
    // 96 ppi: radius 3 each way.
    EXPECT_EQ(axilo::MarkerVertices(c, 0, 96, 96).front(), (TPixelPoint{100, 53}));
    EXPECT_EQ(axilo::MarkerVertices(c, 19, 96, 96).size(), 21u);
}

TEST(PlotCurves, MarkerCornersWorkedOutOncePerShapeMatchTheDirectComputation)
{
    // The renderer adds each point's centre to offsets kept per shape; the
    // outline must be the one MarkerVertices gives for that centre, for
    // every shape (asked for out of order, some twice) and resolution,
    // rounding of halves included (48 ppi: radius 1.5).
    struct Size {
        int px, py;
    };
    const Size sizes[] = {{20, 20}, {48, 48}, {64, 64}, {72, 72}, {96, 96}, {96, 120},
                          {150, 150}, {200, 96}, {300, 300}, {600, 600}, {1200, 1200}};
    const TPixelPoint centres[] = {{0, 0}, {100, 50}, {-7, 3}, {1279, 1023}, {-10000000, 10000000}};
    const int shapes[] = {40, 0, 1, 2, 5, 3, 19, 1, 0, -1, 7, 100, 4, 6};
    for (const Size z : sizes) {
        axilo::TMarkerShapes markers(z.px, z.py);
        for (const int shape : shapes)
            for (const TPixelPoint c : centres) {
                std::vector<TPixelPoint> outline;
                for (const TPixelPoint o : markers.Offsets(shape))
                    outline.push_back({c.X + o.X, c.Y + o.Y});
                EXPECT_EQ(outline, axilo::MarkerVertices(c, shape, z.px, z.py))
                    << "shape " << shape << " at " << z.px << "x" << z.py << " ppi, centre " << c.X << "," << c.Y;
            }
    }
}

TEST(PlotLegendBox, BottomRightCornerSizedByTheShownEntries)
{
    const TPixelRect plot{41, 41, 769, 569};
    // No entry: 3/16 inch wide (18) and 1/32 inch high (3).
    EXPECT_EQ(axilo::LegendBoxRect(plot, 96, 96, 0, 15, 0), (TPixelRect{751, 566, 769, 569}));
    // Two entries 50 wide, 15 high: 769 - 50 - 18; 569 - (3 + 15) * 2 - 3.
    EXPECT_EQ(axilo::LegendBoxRect(plot, 96, 96, 50, 15, 2), (TPixelRect{701, 530, 769, 569}));
}

// ---- soil column ----

TEST(PlotSoil, PatternCodesChooseHatchesOrTiles)
{
    using axilo::TBandFill;
    using axilo::THatch;
    struct Case {
        long double code;
        TBandFill screen, printer;
    };
    const std::vector<Case> cases = {
        {1, {THatch::None, 13}, {THatch::None, 14}},
        {2, {THatch::FallingDiagonal, 0}, {THatch::FallingDiagonal, 0}},
        {3, {THatch::Cross, 0}, {THatch::Cross, 0}},
        {4, {THatch::DiagonalCross, 0}, {THatch::DiagonalCross, 0}},
        {5, {THatch::Horizontal, 0}, {THatch::Horizontal, 0}},
        {6, {THatch::Vertical, 0}, {THatch::Vertical, 0}},
        {7, {THatch::None, 1}, {THatch::None, 2}},
        {8, {THatch::None, 3}, {THatch::None, 4}},
        {9, {THatch::None, 5}, {THatch::None, 6}},
        {10, {THatch::None, 7}, {THatch::None, 8}},
        {11, {THatch::None, 9}, {THatch::None, 10}},
        {12, {THatch::None, 11}, {THatch::None, 12}},
        {13, {}, {}},
        {0, {}, {}},
        {7.5L, {}, {}},  // compared exactly
    };
    for (const Case& c : cases) {
        EXPECT_EQ(axilo::BandFill(c.code, false), c.screen) << static_cast<double>(c.code);
        EXPECT_EQ(axilo::BandFill(c.code, true), c.printer) << static_cast<double>(c.code);
    }
}

TEST(PlotSoil, BandsShareBordersAndTheLastEndsAtTheBottomOfThePlot)
{
    TGraphPlot g;
    g.SetLayerCount(3);
    g.SetLayerPointCount(1);
    g.GetLayerPoint(0, 0) = {7, 10};
    g.GetLayerPoint(1, 0) = {1, 25};
    g.GetLayerPoint(2, 0) = {13, 80};  // below the plot area
    g.GetLayer(0).Name = " SAND ";
    const TPlotRange r{0, 1300, 0, 60};
    const TPixelRect plot{41, 41, 769, 569};  // 528 high: 10 -> 88, 25 -> 220, 80 -> 704
    const auto bands = axilo::SoilBands(g, r, plot, {692, 41, 769, 569});
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].Top, 41);
    EXPECT_EQ(bands[0].Bottom, 130);  // exclusive: the border is row 129, the next band's top
    EXPECT_EQ(bands[0].Y, 129);
    EXPECT_EQ(bands[0].Name, " SAND ");
    EXPECT_EQ(bands[1].Top, 129);
    EXPECT_EQ(bands[1].Bottom, 262);
    EXPECT_EQ(bands[2].Top, 261);
    EXPECT_EQ(bands[2].Bottom, 569);  // min(B, Y) for the last band
    EXPECT_EQ(bands[2].Y, 745);  // the label centres on the unclipped band
    EXPECT_EQ(bands[2].Code, 13);
    EXPECT_EQ(bands[2].Name, "Curve #1");  // numbered on the (empty) curve set

    TGraphPlot none;
    none.SetLayerCount(2);  // bands without points draw nothing
    EXPECT_TRUE(axilo::SoilBands(none, r, plot, {692, 41, 769, 569}).empty());
}

// A label's room is the column less the outline and one clear pixel on
// either side: 77 - 2 x 1 - 2 on the 96 ppi window, 480 - 2 x 3 - 2 on a
// 600 dpi page; a column narrower than its outlines has none.
TEST(SoilColumn, ALabelHasTheColumnLessItsOutlinesForRoom)
{
    EXPECT_EQ(axilo::BandLabelRoom({692, 41, 769, 569}, 1), 73);
    EXPECT_EQ(axilo::BandLabelRoom({3995, 934, 4475, 5975}, 3), 472);
    EXPECT_EQ(axilo::BandLabelRoom({10, 0, 13, 50}, 2), 0);
}

// A label's depth is the band (top to its mapped bottom Y) less its
// outlines and one clear pixel above and below: 24 - 2 x 1 - 2 on the
// window, 150 - 2 x 3 - 2 on a page; a band thinner than that has none.
TEST(SoilColumn, ALabelHasTheBandLessItsOutlinesForDepth)
{
    const auto band = [](int Top, int Bottom, int Y) {
        axilo::TBandBox b;
        b.Top = Top;
        b.Bottom = Bottom;
        b.Y = Y;
        return b;
    };
    EXPECT_EQ(axilo::BandLabelDepth(band(100, 125, 124), 1), 20);
    EXPECT_EQ(axilo::BandLabelDepth(band(1000, 1151, 1150), 3), 142);
    // The deepest band, cut at the plot area's bottom: the label centres on
    // Top..Y all the same.
    EXPECT_EQ(axilo::BandLabelDepth(band(500, 569, 600), 1), 96);
    EXPECT_EQ(axilo::BandLabelDepth(band(100, 104, 103), 1), 0);
    EXPECT_EQ(axilo::BandLabelDepth(band(100, 101, 100), 2), 0);
}

// Labels set in a font whose every character, blank included, is half the
// font's height wide and whose lines are five quarters of it high: one line
// when it fits, else two at the same height, else the largest smaller
// height that takes one line or else two, within the band's depth too.
TEST(SoilColumn, ALabelTooWideForItsColumnOrTooTallForItsBandIsSetSmaller)
{
    const axilo::TTextWidth halfHeight = [](const std::string& Text, int FontHeight) {
        return static_cast<int>(Text.size()) * FontHeight / 2;
    };
    const axilo::TLineHeight fiveQuarters = [](int FontHeight) { return FontHeight * 5 / 4; };
    struct Case {
        const char* name;
        int room;
        int depth;
        int fontHeight;
        std::vector<std::string> lines;
        int height;
    };
    const int deep = 1000;  // a band that takes any label
    const std::vector<Case> cases = {
        // 6 x 7 = 42 <= 60: as it is.
        {" SAND ", 60, deep, 14, {" SAND "}, 14},
        // 11 x 7 = 77 > 73; " WEAK " and " ROCK " 6 x 7 = 42.
        {" WEAK ROCK ", 73, deep, 14, {" WEAK ", " ROCK "}, 14},
        // One line to the last pixel: 12 x 7 = 84.
        {" GRAV. SAND ", 84, deep, 14, {" GRAV. SAND "}, 14},
        // One word: 8 x h / 2 <= 40 takes h = 10.
        {" GRAVEL ", 40, deep, 14, {" GRAVEL "}, 10},
        // Two lines, the wider " GRAV. " 7 x h / 2 <= 30 takes h = 8 (one
        // line at 8 is 48 wide).
        {" GRAV. SAND ", 30, deep, 14, {" GRAV. ", " SAND "}, 8},
        // The split that makes the wider line narrowest; a name's own
        // blanks on both lines (11 x 5 = 55 > 50, "  ROCK " 35).
        {"A BB CCCC", 4, deep, 2, {"A BB", "CCCC"}, 2},
        {"  ROCK S/B ", 50, deep, 10, {"  ROCK ", "  S/B "}, 10},
        // Nothing fits at any height: no label.
        {" SAND ", 2, deep, 14, {}, 0},
        {" SAND ", 60, deep, 0, {}, 0},
        {"", 0, deep, 14, {""}, 14},

        // Thin bands. Two lines at 14 are 2 x 17 = 34 high: they fit 34 to
        // the last pixel.
        {" WEAK ROCK ", 73, 34, 14, {" WEAK ", " ROCK "}, 14},
        // Not 33: one line, 11 x 13 / 2 = 71 wide at 13 (16 high).
        {" WEAK ROCK ", 73, 33, 14, {" WEAK ROCK "}, 13},
        // One line in the band's depth: 17 high at 14 fits 17, not 16
        // (at 13, 16 high).
        {" SAND ", 60, 17, 14, {" SAND "}, 14},
        {" SAND ", 60, 16, 14, {" SAND "}, 13},
        // Two lines would take 7 x h / 2 <= 40 (h = 11) but are 2 x 6 high
        // at most at 5; one line 6 x h <= 40 takes 6 (7 high).
        {" GRAV. SAND ", 40, 12, 14, {" GRAV. SAND "}, 6},
        // Two lines in a smaller font where one line is too wide at any
        // height that two lines fit: at 7, 24 wide, 2 x 8 high.
        {" GRAV. SAND ", 30, 19, 14, {" GRAV. ", " SAND "}, 7},
        // No room down the band: no label, however wide the column.
        {" SAND ", 60, 0, 14, {}, 0},
        {" WEAK ROCK ", deep, 0, 14, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.name << "\" in " << c.room << " x " << c.depth << " at "
                                        << c.fontHeight);
        const axilo::TBandLabel label =
            axilo::FitBandLabel(c.name, c.room, c.depth, c.fontHeight, halfHeight, fiveQuarters);
        EXPECT_EQ(label.Lines, c.lines);
        EXPECT_EQ(label.FontHeight, c.height);
    }
}

// ---- titles ----

TEST(PlotTitles, UnitCodesExpandByFamilyAndUnitSystem)
{
    struct Case {
        const char* codes;
        int units;
        const char* words;
    };
    const std::vector<Case> cases = {
        {"F2", 1, "tons"}, {"F2", 2, "kN"},  {"F1", 1, "kips"}, {"F", 1, "lbs"},     {"F", 2, "kN"},
        {"L2", 1, "ft"},   {"L2", 2, "m"},   {"L1", 1, "in"},   {"L1", 2, "mm"},     {"L", 1, "in"},
        {"L", 2, "m"},     {"F2", 3, "F2"},  {"F/L2", 1, "lbs/ft"}, {"F2/L", 2, "kN/m"},
        // Only the family's first code found is replaced.
        {"F2 F", 1, "tons F"}, {"l2", 1, "l2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(axilo::ExpandAxisUnits(c.codes, c.units), c.words) << c.codes << " in system " << c.units;
    EXPECT_EQ(axilo::AxisTitle("Axial Load ", "F2", 3), "Axial Load  (F2)");
    EXPECT_EQ(axilo::AxisTitle("Depth", "L2", 2), "Depth (m)");
    EXPECT_EQ(axilo::AxisTitle("Depth", "", 2), "Depth");
}

}  // namespace

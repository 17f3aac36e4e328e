#include "ElevationGeometry.h"

#include "DecimalSeparator.h"
#include "ProgramData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using axilo::TElevation;
using axilo::TElevationInput;
using axilo::TPixel;
using axilo::TWorldWindow;

constexpr double kTol = 1e-9;

void ExpectWindow(const TWorldWindow& w, double xMin, double xMax, double yMin, double yMax, double tol = kTol)
{
    EXPECT_NEAR(static_cast<double>(w.XMin), xMin, tol);
    EXPECT_NEAR(static_cast<double>(w.XMax), xMax, tol);
    EXPECT_NEAR(static_cast<double>(w.YMin), yMin, tol);
    EXPECT_NEAR(static_cast<double>(w.YMax), yMax, tol);
}

// B 3, L 30, sand to 10 and clay to 50.
TElevationInput Example()
{
    TElevationInput in;
    in.MinDiameter = 3;
    in.ShaftLength = 30;
    in.Layers = {{axilo::SoilType::Sand, 0, 10}, {axilo::SoilType::Clay, 10, 50}};
    return in;
}

TEST(ElevationGeometryTest, OutlineAndWorldWindow)
{
    struct Case {
        const char* Name;
        TElevationInput Input;
        double G;
        double StemBottom;
        bool Bell;
        TWorldWindow Base;
    };
    TElevationInput noLength = Example();
    noLength.ShaftLength = 0;
    TElevationInput flatBell = Example();  // an angle without a wider base
    flatBell.BellAngle = 45;
    flatBell.BellRatio = 1;
    TElevationInput oneLayer;
    oneLayer.MinDiameter = 2;
    oneLayer.ShaftLength = 20;
    oneLayer.Layers = {{axilo::SoilType::Gravel, 0, 15}};
    const std::vector<Case> cases = {
        // G = 2 x 3; stem from y 0 to 30 + 6; x +-1.5; y to the last bottom 50 + 6.
        {"straight", Example(), 6, 36, false, {-1.5L, 1.5L, 0, 56}},
        // No shaft length: drawn to the last bottom, 50 + 6.
        {"design load", noLength, 6, 56, false, {-1.5L, 1.5L, 0, 56}},
        {"ratio 1", flatBell, 6, 36, false, {-1.5L, 1.5L, 0, 56}},
        // The shaft below the last bottom: y to 20 + 4.
        {"tip below the profile", oneLayer, 4, 24, false, {-1, 1, 0, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TElevation e = axilo::BuildElevation(c.Input);
        EXPECT_NEAR(static_cast<double>(e.G), c.G, kTol);
        ASSERT_EQ(e.Sections.size(), c.Bell ? 2u : 1u);
        const auto& stem = e.Sections[0];
        const double half = static_cast<double>(c.Input.MinDiameter) / 2;
        EXPECT_NEAR(static_cast<double>(stem.P0.X), -half, kTol);
        EXPECT_NEAR(static_cast<double>(stem.P1.X), half, kTol);
        EXPECT_NEAR(static_cast<double>(stem.P0.Y), 0, kTol);
        EXPECT_NEAR(static_cast<double>(stem.P3.Y), c.StemBottom, kTol);
        ExpectWindow(e.BaseWindow, static_cast<double>(c.Base.XMin), static_cast<double>(c.Base.XMax),
                     static_cast<double>(c.Base.YMin), static_cast<double>(c.Base.YMax));
    }
    EXPECT_TRUE(axilo::BuildElevation({}).Sections.empty());
}

// B 3, R 2, angle 30: the base is 6 wide; with a = 30 x 3.1416 / 180 =
// 0.52360 rad (pi/6 + 1.2e-6), cot a = 1.7320508 - 4 x 1.2e-6 = 1.7320460,
// so h = 1.5 x 1.7320460 = 2.598069. The bell ends at the tip (y 36) and
// starts h above it, at y 33.401931.
TEST(ElevationGeometryTest, BellEndsAtTheTipAtItsAngle)
{
    TElevationInput in = Example();
    in.BellRatio = 2;
    in.BellAngle = 30;
    const TElevation e = axilo::BuildElevation(in);
    ASSERT_EQ(e.Sections.size(), 2u);
    const auto& bell = e.Sections[1];
    EXPECT_NEAR(static_cast<double>(bell.P0.Y), 33.401931, 1e-5);
    EXPECT_NEAR(static_cast<double>(bell.P1.Y), 33.401931, 1e-5);
    EXPECT_NEAR(static_cast<double>(bell.P1.X - bell.P0.X), 3, kTol);
    EXPECT_NEAR(static_cast<double>(bell.P2.Y), 36, kTol);
    EXPECT_NEAR(static_cast<double>(bell.P3.X - bell.P2.X), 6, kTol);
    ExpectWindow(e.BaseWindow, -3, 3, 0, 56);
}

TEST(ElevationGeometryTest, FitWidensToTheClientShape)
{
    const TWorldWindow base{-1.5L, 1.5L, 0, 56};
    struct Case {
        int W, H;
        TWorldWindow View;
    };
    const std::vector<Case> cases = {
        // (300/560) / (3/56) = 10: x widened about the axis.
        {300, 560, {-15, 15, 0, 56}},
        // The shapes agree: A = 1 leaves the window.
        {30, 560, {-1.5L, 1.5L, 0, 56}},
        // A = 0.5: y extended downward, the head stays at the top.
        {15, 560, {-1.5L, 1.5L, 0, 112}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
        const auto v = axilo::FitWindow(base, c.W, c.H);
        ASSERT_TRUE(v.has_value());
        ExpectWindow(*v, static_cast<double>(c.View.XMin), static_cast<double>(c.View.XMax),
                     static_cast<double>(c.View.YMin), static_cast<double>(c.View.YMax));
    }
    // A profile that cannot be drawn yet, or a client area without size.
    EXPECT_FALSE(axilo::FitWindow({0, 0, 0, 0}, 300, 560));      // new project
    EXPECT_FALSE(axilo::FitWindow({0, 0, 0, 50}, 300, 560));     // no diameter
    EXPECT_FALSE(axilo::FitWindow(base, 300, 0));
    EXPECT_FALSE(axilo::FitWindow(base, 0, 0));
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_FALSE(axilo::FitWindow({-inf, inf, 0, 50}, 300, 560));
}

TEST(ElevationGeometryTest, RoundingTakesHalvesToEven)
{
    const std::vector<std::pair<long double, int>> cases = {
        {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {2.4L, 2}, {2.6L, 3},
        {1e30L, 10000000}, {-1e30L, -10000000}, {std::numeric_limits<long double>::quiet_NaN(), 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(axilo::RoundPixel(value), expected) << static_cast<double>(value);
}

TEST(ElevationGeometryTest, WorldAndScreenMapBothWays)
{
    const TWorldWindow view{-15, 15, 0, 56};
    struct Case {
        long double X, Y;
        TPixel Pixel;
    };
    // 300 x 560 pixels: 10 pixels per unit both ways.
    const std::vector<Case> cases = {
        {0, 6, {150, 60}}, {-1.5L, 36, {135, 360}}, {15, 56, {300, 560}}, {-15, 0, {0, 0}}, {0.25L, 0.05L, {152, 0}},
    };
    for (const Case& c : cases) {
        const auto p = axilo::WorldToScreen(view, 300, 560, {c.X, c.Y});
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(*p, c.Pixel) << static_cast<double>(c.X) << "," << static_cast<double>(c.Y);
        if (c.X != 0.25L) {
            const auto w = axilo::ScreenToWorld(view, 300, 560, c.Pixel.X, c.Pixel.Y);
            EXPECT_NEAR(static_cast<double>(w.X), static_cast<double>(c.X), kTol);
            EXPECT_NEAR(static_cast<double>(w.Y), static_cast<double>(c.Y), kTol);
        }
    }
    EXPECT_FALSE(axilo::WorldToScreen(view, 0, 560, {0, 0}));

    // Page 1100 x 850, G 6, deepest bottom 50: y 0 at 85 (10 %), y 56 at
    // 680 + 85 (90 %), y 6 at round(680 x 6 / 56 = 72.86) + 85 = 158.
    const std::vector<Case> printed = {{0, 0, {550, 85}}, {15, 56, {1100, 765}}, {-15, 6, {0, 158}}};
    for (const Case& c : printed)
        EXPECT_EQ(axilo::WorldToPrinter(view, 1100, 850, 6, 50, {c.X, c.Y}), c.Pixel);
    EXPECT_FALSE(axilo::WorldToPrinter(view, 1100, 850, 0, 0, {0, 0}));
}

// In the program's decimal separator, a point or a comma (the texts below
// are written with a point).
TEST(ElevationGeometryTest, DepthReadoutAndLabels)
{
    struct Readout {
        long double Depth;
        const char* Text;
    };
    const std::vector<Readout> readouts = {
        {0, "  Depth: 0.0"},
        {-0.04L, "  Depth: 0.0"},
        {12.34L, "  Depth: 12.3"},
        {30, "  Depth: 30.0"},
        {-1.26L, "  Depth: -1.3"},
    };

    struct Case {
        int Soil;
        const char* Screen;
        const char* Print;
    };
    const std::vector<Case> cases = {
        {1, "depth= 10 - 22.5; Sand", "depth= 10 - 22.5; Sand"},
        {2, "depth= 10 - 22.5; Clay", "depth= 10 - 22.5; Clay"},
        {3, "Shale", "depth= 10 - 22.5; Shale"},
        {4, "Strong Rock", "depth= 10 - 22.5; Strong Rock"},
        {5, "Decomposed Rock", "depth= 10 - 22.5; Decomposed Rock"},
        {6, "Weak Rock", "depth= 10 - 22.5; Soft Rock"},
        {7, "Strong Rock", "depth= 10 - 22.5; Strong Rock"},
        {8, "depth= 10 - 22.5; Gravelly Sand", "depth= 10 - 22.5; Gravelly Sand"},
        {9, "depth= 10 - 22.5; Gravel", "depth= 10 - 22.5; Gravel"},
        {0, "", ""},
        {10, "", ""},
    };
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        const axilo::DecimalSeparatorScope scope(separator);
        const auto shown = [separator](std::string text) {
            std::replace(text.begin(), text.end(), '.', separator);
            return text;
        };
        for (const Readout& r : readouts)
            EXPECT_EQ(axilo::DepthReadout(r.Depth), shown(r.Text));
        for (const Case& c : cases) {
            EXPECT_EQ(axilo::ScreenLabel(c.Soil, 10, 22.5L), shown(c.Screen));
            EXPECT_EQ(axilo::PrintLabel(c.Soil, 10, 22.5L), shown(c.Print));
        }
    }
}

// The example fitted to 300 x 560: 10 pixels per unit, y = 10 (depth + 6).
TEST(ElevationGeometryTest, ScreenDrawingOfTheExample)
{
    TElevationInput in = Example();
    in.Layers[1].SoilType = axilo::SoilType::Shale;
    const TElevation e = axilo::BuildElevation(in);
    const auto view = axilo::FitWindow(e.BaseWindow, 300, 560);
    ASSERT_TRUE(view.has_value());
    const auto d = axilo::ScreenDrawing(e, *view, 300, 560, 13);

    EXPECT_EQ(d.FillTo, (TPixel{300, 560}));
    ASSERT_EQ(d.Lines.size(), 23u);  // ground, 20 hatch strokes, two layer lines
    EXPECT_EQ(d.Lines[0].A, (TPixel{0, 60}));
    EXPECT_EQ(d.Lines[0].B, (TPixel{300, 60}));
    EXPECT_EQ(d.Lines[1].A, (TPixel{120, 60}));
    EXPECT_EQ(d.Lines[1].B, (TPixel{135, 65}));
    EXPECT_EQ(d.Lines[20].A, (TPixel{500, 60}));
    EXPECT_EQ(d.Lines[21].A, (TPixel{0, 160}));
    EXPECT_EQ(d.Lines[22].A, (TPixel{0, 560}));
    ASSERT_EQ(d.Labels.size(), 2u);
    // Sand one text line below its top, shale on its top line.
    EXPECT_EQ(d.Labels[0].At, (TPixel{0, 73}));
    EXPECT_EQ(d.Labels[0].Text, "depth= 0 - 10; Sand");
    EXPECT_EQ(d.Labels[1].At, (TPixel{0, 160}));
    EXPECT_EQ(d.Labels[1].Text, "Shale");
    ASSERT_EQ(d.Polygons.size(), 1u);
    const std::array<TPixel, 4> stem{TPixel{135, 0}, TPixel{165, 0}, TPixel{165, 360}, TPixel{135, 360}};
    EXPECT_EQ(d.Polygons[0], stem);

    // Nothing but the fill for a client area without size.
    const auto none = axilo::ScreenDrawing(e, *view, 300, 0, 13);
    EXPECT_TRUE(none.Lines.empty());
    EXPECT_TRUE(none.Polygons.empty());
}

// Page 1100 x 850 (landscape), the example in the view fitted to 300 x 560.
TEST(ElevationGeometryTest, PrintDrawingOfTheExample)
{
    const TElevation e = axilo::BuildElevation(Example());
    const TWorldWindow view{-15, 15, 0, 56};
    const auto d = axilo::PrintDrawing(e, view, 1100, 850, 40);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->FillFrom, (TPixel{110, 85}));
    EXPECT_EQ(d->FillTo, (TPixel{990, 765}));
    ASSERT_EQ(d->Lines.size(), 13u);  // ground, 10 hatch strokes, two layer lines
    EXPECT_EQ(d->Lines[0].A, (TPixel{110, 158}));
    EXPECT_EQ(d->Lines[0].B, (TPixel{990, 158}));
    // 0.35 x 850 = 297.5 rounds to 298, 0.365 x 850 = 310.25 to 310.
    EXPECT_EQ(d->Lines[1].A, (TPixel{348, 158}));
    EXPECT_EQ(d->Lines[1].B, (TPixel{360, 228}));
    // Depth 10: round(680 x 16 / 56 = 194.29) + 85; depth 50 at 90 %.
    EXPECT_EQ(d->Lines[11].A, (TPixel{110, 279}));
    EXPECT_EQ(d->Lines[12].A, (TPixel{110, 765}));
    ASSERT_EQ(d->Labels.size(), 2u);
    // 0.15 x 850 = 127.5 rounds to 128; one text line below the top.
    EXPECT_EQ(d->Labels[0].At, (TPixel{128, 198}));
    EXPECT_EQ(d->Labels[1].At, (TPixel{128, 319}));
    EXPECT_EQ(d->Labels[1].Text, "depth= 10 - 50; Clay");
    // The stem keeps the view's horizontal scale: x +-1.5 of 30 units over
    // 1100 pixels is 550 -+ 55; y 36 at round(680 x 36 / 56 = 437.14) + 85.
    ASSERT_EQ(d->Polygons.size(), 1u);
    const std::array<TPixel, 4> stem{TPixel{495, 85}, TPixel{605, 85}, TPixel{605, 522}, TPixel{495, 522}};
    EXPECT_EQ(d->Polygons[0], stem);

    TElevation flat = e;
    flat.G = 0;
    flat.Dlast = 0;
    EXPECT_FALSE(axilo::PrintDrawing(flat, view, 1100, 850, 40));
}

TEST(ElevationGeometryTest, InputComesFromTheProjectUnchanged)
{
    axilo::TSoilTables tables;
    axilo::TProgramData data(tables);
    data.SetMinDiameter(3);
    data.SetDesignLoad(500);
    data.SetBellRatio(2.5L);
    data.SetBellAngle(45);
    tables.D().SetRowCount(2);
    tables.D().Cell(axilo::LayerColumn::Bottom, 0)->SetFloat(10);
    tables.D().Cell(axilo::LayerColumn::SoilType, 1)->SetInteger(axilo::SoilType::WeakRock);
    tables.D().Cell(axilo::LayerColumn::Bottom, 1)->SetFloat(50);

    const TElevationInput in = axilo::ElevationInputOf(data);
    EXPECT_EQ(in.MinDiameter, 3.0L);
    EXPECT_EQ(in.BellRatio, 2.5L);
    EXPECT_EQ(in.BellAngle, 45.0L);
    EXPECT_EQ(in.ShaftLength, 0.0L);
    ASSERT_EQ(in.Layers.size(), 2u);
    EXPECT_EQ(in.Layers[1].SoilType, axilo::SoilType::WeakRock);
    EXPECT_EQ(in.Layers[1].Top, 10.0L);
    EXPECT_EQ(in.Layers[1].Bottom, 50.0L);
    // Drawn to the last bottom; the project keeps its length and load.
    const TElevation e = axilo::BuildElevation(in);
    EXPECT_NEAR(static_cast<double>(e.Sections[0].P3.Y), 56, kTol);
    EXPECT_EQ(data.ShaftLength(), 0.0L);
    EXPECT_EQ(data.DesignLoad(), 500.0L);
}

}  // namespace

// The label (80 wide) and the button (57 x 33) with a margin of 8.
TEST(ElevationGeometryTest, CornerControlsKeepClearOfTheShaft)
{
    struct Case {
        const char* what;
        int width, height, shaftLeft, shaftRight;
        TPixel label, button;
    };
    const Case cases[] = {
        // 648 - 8 - 80 = 560 and 648 - 8 - 57 = 583 across; 460 - 8 - 33 down.
        {"default size, shaft in the middle", 648, 460, 310, 338, {560, 8}, {583, 419}},
        {"maximised", 1260, 900, 600, 660, {1172, 8}, {1195, 859}},
        // The right side needs 8 + 80 + 8 columns beside the shaft.
        {"right side just wide enough", 300, 400, 100, 204, {212, 8}, {235, 359}},
        {"shaft reaching the right side", 300, 400, 100, 205, {8, 8}, {8, 359}},
        {"no shaft drawn", 200, 100, 200, -1, {112, 8}, {135, 59}},
        // Room on neither side: the right corners, never beyond the left edge.
        {"shaft across the view", 90, 80, 0, 89, {2, 8}, {25, 39}},
        {"smaller than the controls", 40, 20, 0, 39, {0, 8}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto at = axilo::CornerPlaces(c.width, c.height, c.shaftLeft, c.shaftRight, 80, 57, 33, 8);
        EXPECT_EQ(at.Label, c.label);
        EXPECT_EQ(at.Button, c.button);
    }
}

// The example fitted to 300 x 560 puts the deepest boundary on row 560, one
// below the view: it is drawn on row 559. Lines inside stay where they are.
TEST(ElevationGeometryTest, LinesOnTheViewsEdgeAreDrawnInside)
{
    const TElevation e = axilo::BuildElevation(Example());
    const auto view = axilo::FitWindow(e.BaseWindow, 300, 560);
    ASSERT_TRUE(view.has_value());
    const auto drawn = axilo::ScreenDrawing(e, *view, 300, 560, 13);
    const auto d = axilo::KeepLinesInside(drawn, 300, 560);
    ASSERT_EQ(d.Lines.size(), drawn.Lines.size());
    EXPECT_EQ(d.Lines[0].A, (TPixel{0, 60}));     // ground
    EXPECT_EQ(d.Lines[0].B, (TPixel{299, 60}));   // to the last column
    EXPECT_EQ(d.Lines[1].B, (TPixel{135, 65}));   // a hatch stroke
    EXPECT_EQ(d.Lines[21].A, (TPixel{0, 160}));   // layer 1's bottom
    EXPECT_EQ(d.Lines[22].A, (TPixel{0, 559}));   // layer 2's bottom, the deepest
    EXPECT_EQ(d.Lines[22].B, (TPixel{299, 559}));
    EXPECT_EQ(d.Polygons, drawn.Polygons);
    for (const auto& line : axilo::KeepLinesInside(drawn, 0, 0).Lines)
        EXPECT_EQ(line.A, (TPixel{0, 0}));
}

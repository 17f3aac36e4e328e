#include "PlotRenderer.h"

#include "DecimalSeparator.h"
#include "PlotHardCopy.h"
#include "PatternTiles.h"
#include "SampleGraphs.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using axilo::TDrawTarget;
using axilo::TGraphPlot;
using axilo::TPixelRect;
using axilo::TPlotDrawState;

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);

// 96 pixels per inch, as the window is designed.
QImage Surface(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::gray);  // the picture must paint its page white
    return image;
}

// Three curves of load against depth: curve 0 black along the diagonal,
// curve 1 blue straight down at 650 and running past the y range, curve 2
// red at 1000.
void FillSample(TGraphPlot& g)
{
    axilo::test::FillLoadAgainstDepth(g, "Ultimate Skin Friction ",
                                      {{{{0, 0}, {1300, 60}}, {{650, -30}, {650, 90}}, {{1000, 0}, {1000, 60}}}});
}

TPlotDrawState State(const TGraphPlot& g, int w, int h, TDrawTarget target = TDrawTarget::dtScreen)
{
    TPlotDrawState s;
    s.Graph = &g;
    s.Range = {0, 1300, 0, 60};
    s.Target = target;
    s.FontHeight = 14;
    axilo::TLayoutInput in;
    in.Width = w;
    in.Height = h;
    in.FontHeight = axilo::ScaledFontHeight(14, g.SizeFont);
    in.XOnTop = g.XOnTop;
    in.HasTitle = !g.Title.empty();
    in.TitleOnTop = g.TitleOnTop;
    in.ShowLayers = g.ShowLayers;
    s.Layout = axilo::WindowLayout(in);
    s.Legend = axilo::InitialLegend(g);
    return s;
}

QImage Render(const TPlotDrawState& s)
{
    QImage image = Surface(s.Layout.Page.Right, s.Layout.Page.Bottom);
    QPainter p(&image);
    axilo::DrawPlot(p, s);
    return image;
}

int Count(const QImage& image, QRgb colour, const std::function<bool(int, int)>& where)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour && where(x, y))
                ++n;
    return n;
}

bool Inside(const TPixelRect& r, int x, int y)
{
    return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

void Save(const QImage& image, const char* name)
{
    image.save(QDir(AXILO_PICTURES).filePath(name));
}

class PlotRendering : public ::testing::Test {
protected:
    PlotRendering() { FillSample(g); }
    TGraphPlot g;
    axilo::DecimalSeparatorScope dot{'.'};
};

TEST_F(PlotRendering, OutlineOnTheEdgesOfThePlotAreaAndCurvesOnTheirMappedPixels)
{
    const TPlotDrawState s = State(g, 800, 600);
    const QImage image = Render(s);
    const TPixelRect& a = s.Layout.Plot;  // 41, 41, 769, 569
    ASSERT_EQ(a, (TPixelRect{41, 41, 769, 569}));
    // Outline: one pixel on each edge, white just outside on the right.
    for (int y : {100, 300, 500}) {
        EXPECT_EQ(image.pixel(a.Left, y), kBlack) << y;
        EXPECT_EQ(image.pixel(a.Right, y), kBlack) << y;
        EXPECT_EQ(image.pixel(a.Right + 1, y), kWhite) << y;
    }
    EXPECT_EQ(image.pixel(300, a.Bottom), kBlack);
    EXPECT_EQ(image.pixel(300, a.Bottom + 1), kWhite);
    // The page is white where nothing is drawn.
    EXPECT_EQ(image.pixel(790, 590), kWhite);
    // Curve 1 runs down column 41 + 728 / 2 = 405, clipped to the plot area.
    for (int y : {a.Top + 1, 300, a.Bottom - 1})
        EXPECT_EQ(image.pixel(405, y), kBlue) << y;
    EXPECT_EQ(Count(image, kBlue, [&](int x, int y) { return !Inside(a, x, y); }), 0);
    // Curve 2 (red) at 41 + 728 * 1000 / 1300 = 601.
    EXPECT_EQ(image.pixel(601, 300), kRed);
    // Curve 0, black, through the mapped quarter point (41 + 182, 41 + 132).
    EXPECT_EQ(image.pixel(223, 173), kBlack);
    // The window carries no legend box: the blue and red texts are absent.
    Save(image, "plot_render_window.png");
}

TEST_F(PlotRendering, AHiddenCurveIsAbsentAndTheOthersKeepTheirColours)
{
    g.GetLine(1).Shown = false;
    const QImage image = Render(State(g, 800, 600));
    EXPECT_EQ(Count(image, kBlue, [](int, int) { return true; }), 0);
    EXPECT_EQ(image.pixel(601, 300), kRed);  // curve 2 keeps colour position 2

    g.GetLine(1).Active = false;  // inactive: curve 2 takes position 1
    const QImage shifted = Render(State(g, 800, 600));
    EXPECT_EQ(shifted.pixel(601, 300), kBlue);
}

TEST_F(PlotRendering, MarkersOutlineTheirPointsInTheCurveColour)
{
    g.Markers = 1;
    const QImage image = Render(State(g, 800, 600));
    // Curve 2 (shape 2, a triangle with a corner up) at its bottom point
    // (601, 569): the top corner 3 pixels above it, in red.
    EXPECT_EQ(image.pixel(601, 566), kRed);
    // Curve 0's first point (41, 41): a downward triangle, its lower corner at (41, 44).
    EXPECT_EQ(image.pixel(41, 44), kBlack);
}

TEST_F(PlotRendering, NoTicksNorGridWhenThePlotAreaIsLowerThanSixFontHeights)
{
    g.SetLineCount(0);
    const auto interiorBlack = [](const TPlotDrawState& s, const QImage& image) {
        const TPixelRect& a = s.Layout.Plot;
        return Count(image, kBlack, [&](int x, int y) {
            return x > a.Left && x < a.Right && y > a.Top && y < a.Bottom;
        });
    };
    // 150 high: T = 41, B = 150 - 31 = 119, 78 pixels < 84.
    const TPlotDrawState low = State(g, 800, 150);
    const QImage lowImage = Render(low);
    EXPECT_EQ(interiorBlack(low, lowImage), 0);
    EXPECT_EQ(lowImage.pixel(400, low.Layout.Plot.Top), kBlack);  // the outline stays
    // 160 high: 88 pixels give one interval, and grid and tick marks appear.
    const TPlotDrawState tall = State(g, 800, 160);
    EXPECT_GT(interiorBlack(tall, Render(tall)), 0);
}

TEST_F(PlotRendering, APageUnderOneInchStaysWhite)
{
    for (auto [w, h] : {std::pair{95, 400}, std::pair{400, 95}}) {
        const QImage image = Render(State(g, w, h));
        EXPECT_EQ(Count(image, kWhite, [](int, int) { return true; }), w * h) << w << " x " << h;
    }
}

TEST_F(PlotRendering, AnAreaWithNoRoomDrawsTitlesOnlyAndNeverFails)
{
    g.SizeFont = 40;  // fh 56: L = 112 + 12 + 7 > R = 150 - 24 - 28
    const TPlotDrawState s = State(g, 150, 200);
    ASSERT_FALSE(axilo::PlotAreaUsable(s.Layout.Plot));
    const QImage image = Render(s);
    EXPECT_EQ(Count(image, kBlue, [](int, int) { return true; }), 0);
}

TEST_F(PlotRendering, HardCopiesCarryALegendBoxOfTheShownCurves)
{
    g.GetLine(1).Name = "Dia=2.5 ft";
    g.GetLine(1).Shown = false;
    TPlotDrawState s = State(g, 800, 600, TDrawTarget::dtBitmap);
    s.Legend = axilo::InitialLegend(g);
    const QImage image = Render(s);
    const TPixelRect& a = s.Layout.Plot;
    // Two shown entries; the box's right and bottom borders lie one pixel
    // inside the plot area's outline.
    EXPECT_EQ(image.pixel(a.Right - 1, a.Bottom - 5), kBlack);
    EXPECT_EQ(image.pixel(a.Right - 5, a.Bottom - 1), kBlack);
    // Red text of entry 2 inside the box, and its border above the texts.
    const QFontMetrics fm(axilo::PlotFont(14, 10, false));
    const int ht = fm.height();
    const int top = a.Bottom - (3 + ht) * 2 - 3;
    EXPECT_EQ(image.pixel(a.Right - 5, top), kBlack);
    EXPECT_EQ(image.pixel(a.Right - 5, top - 1), kWhite);
    EXPECT_GT(Count(image, kRed, [&](int x, int y) { return x > 660 && y > top && y < a.Bottom; }), 0);
    Save(image, "plot_render_bitmap.png");

    // Every curve hidden: an empty box 3/16 inch wide and 1/32 inch high.
    for (int i = 0; i < 3; ++i)
        g.GetLine(i).Shown = false;
    const QImage empty = Render(s);
    EXPECT_EQ(empty.pixel(a.Right - 18, a.Bottom - 3), kBlack);  // top left corner
    EXPECT_EQ(empty.pixel(a.Right - 19, a.Bottom - 3), kWhite);
    EXPECT_EQ(empty.pixel(a.Right - 10, a.Bottom - 4), kWhite);
}

TEST_F(PlotRendering, SoilColumnBandsShareBordersAndCarryTheirPatterns)
{
    g.ShowLayers = true;
    g.SetLayerCount(4);
    g.SetLayerPointCount(1);
    // Bottoms at 10, 25, 40 and 80 ft: rows 41 + 88, 41 + 220, 41 + 352, and the last past B.
    const long double codes[] = {5, 6, 2, 13};
    const long double depths[] = {10, 25, 40, 80};
    for (int i = 0; i < 4; ++i) {
        g.GetLayerPoint(i, 0) = {codes[i], depths[i]};
        g.GetLayer(i).Name = "";
    }
    const TPlotDrawState s = State(g, 800, 600);
    const TPixelRect& c = s.Layout.Layer;  // 692, 41, 769, 569
    ASSERT_EQ(c, (TPixelRect{692, 41, 769, 569}));
    const QImage image = Render(s);
    Save(image, "plot_render_soil.png");
    // Shared borders across the column at the mapped bottoms.
    for (int row : {129, 261, 393})
        EXPECT_EQ(image.pixel(700, row), kBlack) << row;
    // Band 0, horizontal hatch: some row black all along a stretch inside.
    const auto rowBlack = [&](int y, int x0, int x1) {
        for (int x = x0; x <= x1; ++x)
            if (image.pixel(x, y) != kBlack)
                return false;
        return true;
    };
    const auto colBlack = [&](int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            if (image.pixel(x, y) != kBlack)
                return false;
        return true;
    };
    bool horizontal = false;
    for (int y = 45; y < 60; ++y)
        horizontal = horizontal || rowBlack(y, 695, 710);
    EXPECT_TRUE(horizontal);
    // Band 1, vertical hatch: some column black down a stretch.
    bool vertical = false;
    for (int x = 695; x < 715; ++x)
        vertical = vertical || colBlack(x, 135, 150);
    EXPECT_TRUE(vertical);
    // Band 2, lines falling to the right: a black pixel continues down-right.
    int falling = 0, rising = 0;
    for (int y = 270; y < 290; ++y)
        for (int x = 695; x < 715; ++x)
            if (image.pixel(x, y) == kBlack) {
                falling += image.pixel(x + 1, y + 1) == kBlack;
                rising += image.pixel(x + 1, y - 1) == kBlack;
            }
    EXPECT_GT(falling, 10);
    EXPECT_EQ(rising, 0);
    // Band 3, code 13: outlined, no fill, ends at the plot area's bottom.
    EXPECT_EQ(image.pixel(720, 450), kWhite);
    EXPECT_EQ(image.pixel(700, 568), kBlack);
    // The plot area now ends an inch further left.
    EXPECT_EQ(image.pixel(673, 300), kBlack);
}

// The depth graphs' band labels, one of each soil type, as the result
// graphs name them, with their pattern codes.
struct SoilLabel {
    const char* name;
    int code;
};
const SoilLabel kSoilLabels[] = {{" SAND ", 7},      {" CLAY ", 1},        {" SHALE ", 8},
                                 {" ROCK S/B ", 9},  {" DEC. ROCK ", 12},  {" WEAK ROCK ", 10},
                                 {" ROCK S+B ", 9},  {" GRAV. SAND ", 11}, {" GRAVEL ", 12}};

// The nine bands down the soil column, 6 ft each from the top: with their
// labels or blank ones, with their patterns or outlined only.
void FillSoilColumn(TGraphPlot& g, bool Labelled, bool Patterned)
{
    g.ShowLayers = true;
    g.SetLayerCount(static_cast<int>(std::size(kSoilLabels)));
    g.SetLayerPointCount(1);
    for (int i = 0; i < g.GetLayerCount(); ++i) {
        const SoilLabel& l = kSoilLabels[i];
        g.GetLayer(i).Name = Labelled ? l.name : " ";  // an empty name reads "Curve #n"
        g.GetLayerPoint(i, 0) = {Patterned ? l.code : 0.0L, 6.0L * (i + 1)};
    }
}

// The window's state at Ppi, its font following the resolution.
TPlotDrawState WindowState(const TGraphPlot& g, int w, int h, int ppi)
{
    TPlotDrawState s = State(g, w, h);
    s.PixelsX = s.PixelsY = ppi;
    s.FontHeight = axilo::ScreenFontHeight(ppi);
    s.Layout = axilo::WindowLayout(axilo::LayoutInputOf(g, w, h, ppi, ppi, s.FontHeight));
    return s;
}

QImage DrawOn(const TPlotDrawState& s, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(s.PixelsX / 0.0254));
    image.setDotsPerMeterY(qRound(s.PixelsY / 0.0254));
    image.fill(kWhite);
    QPainter p(&image);
    axilo::DrawPlot(p, s);
    return image;
}

bool Dark(QRgb c)
{
    return qGray(c) < 128;
}

// Pixels of the band outlines (dark in Outlined, drawn without patterns or
// labels) that a drawing covers: a label running over an outline.
int CoveredOutlinePixels(const QImage& Outlined, const QImage& Drawn, const TPixelRect& Column, int Pen)
{
    int covered = 0;
    for (int y = Column.Top; y <= Column.Bottom; ++y)
        for (int x = Column.Left - Pen; x <= Column.Right + Pen; ++x)
            covered += Dark(Outlined.pixel(x, y)) && !Dark(Drawn.pixel(x, y));
    return covered;
}

// One drawing surface of the soil-column tests: the state a graph is drawn
// in there, and the surface's size in pixels.
struct DrawCase {
    const char* name;
    const char* picture;
    std::function<TPlotDrawState(const TGraphPlot&)> state;
    int width, height;
};

std::function<TPlotDrawState(const TGraphPlot&)> OnWindow(int w, int h, int ppi)
{
    return [w, h, ppi](const TGraphPlot& graph) { return WindowState(graph, w, h, ppi); };
}

// A 6 x 4 in bitmap.
std::function<TPlotDrawState(const TGraphPlot&)> OnBitmap(int ppi)
{
    return [ppi](const TGraphPlot& graph) {
        return axilo::BitmapDrawState(State(graph, 800, 600), {6 * ppi, 4 * ppi}, ppi);
    };
}

// A letter page.
std::function<TPlotDrawState(const TGraphPlot&)> OnLetterPage(int dpi)
{
    return [dpi](const TGraphPlot& graph) {
        const axilo::TPrinterPage page{dpi, dpi, 17 * dpi / 2, 11 * dpi, 0, 0, 0, 0};
        return axilo::PrinterDrawState(State(graph, 800, 600), page, {});
    };
}

// Every band's label lies whole inside its column on the window, on bitmaps
// and on printed pages. A label's ink is what is clearly darker in the
// picture than in the same picture with blank labels, looked for well beyond
// the column;
// the column's sides are the band outlines of a picture without patterns.
// The ink keeps at least one clear pixel from each side, and no label
// covers a band's outline.
TEST_F(PlotRendering, EveryBandLabelIsDrawnWholeInsideItsColumn)
{
    TGraphPlot labelled, blank, outlined;
    for (TGraphPlot* graph : {&labelled, &blank, &outlined})
        FillSample(*graph);
    FillSoilColumn(labelled, true, true);
    FillSoilColumn(blank, false, true);
    FillSoilColumn(outlined, false, false);
    const std::vector<DrawCase> cases = {
        {"window at 96 ppi", "plot_render_bands_window.png", OnWindow(800, 600, 96), 800, 600},
        {"window at 144 ppi", "plot_render_bands_window_144ppi.png", OnWindow(1200, 900, 144), 1200, 900},
        {"6 x 4 in bitmap at 72 ppi", "plot_render_bands_bitmap_72ppi.png", OnBitmap(72), 432, 288},
        {"6 x 4 in bitmap at 300 ppi", "plot_render_bands_bitmap_300ppi.png", OnBitmap(300), 1800, 1200},
        {"letter page at 300 dpi", "plot_render_bands_printed_300dpi.png", OnLetterPage(300), 2550, 3300},
        {"letter page at 600 dpi", "plot_render_bands_printed_600dpi.png", OnLetterPage(600), 5100, 6600},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TPlotDrawState s = c.state(labelled);
        const QImage a = DrawOn(s, c.width, c.height);
        const QImage b = DrawOn(c.state(blank), c.width, c.height);
        const QImage o = DrawOn(c.state(outlined), c.width, c.height);
        Save(a, c.picture);
        const TPixelRect& column = s.Layout.Layer;
        const int pen = axilo::CurvePenWidth(s.PixelsX, labelled.WidthLine);
        const std::vector<axilo::TBandBox> bands = axilo::SoilBands(labelled, s.Range, s.Layout.Plot, column);
        ASSERT_EQ(bands.size(), std::size(kSoilLabels));

        // No label covers an outline: what is dark without patterns stays dark.
        EXPECT_EQ(CoveredOutlinePixels(o, a, column, pen), 0) << "pixels of band outlines covered";

        std::string margins;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const axilo::TBandBox& band = bands[i];
            SCOPED_TRACE(kSoilLabels[i].name);
            // The outlines' inner edges on the band's middle row.
            const int mid = (band.Top + band.Bottom) / 2;
            int left = column.Left - 2 * pen - 2;
            while (!Dark(o.pixel(left, mid)))
                ++left;
            while (Dark(o.pixel(left + 1, mid)))
                ++left;
            int right = column.Right + 2 * pen + 2;
            while (!Dark(o.pixel(right, mid)))
                --right;
            while (Dark(o.pixel(right - 1, mid)))
                --right;
            ASSERT_LT(left, right);
            // The label's ink, inside the band's rows, far to either side.
            const int reach = 4 * s.FontHeight;
            int inkLeft = c.width, inkRight = -1;
            for (int y = band.Top + 1; y < band.Bottom - 1; ++y)
                for (int x = std::max(0, column.Left - reach); x < std::min(c.width, column.Right + reach); ++x)
                    if (qGray(a.pixel(x, y)) + 64 <= qGray(b.pixel(x, y))) {
                        inkLeft = std::min(inkLeft, x);
                        inkRight = std::max(inkRight, x);
                    }
            ASSERT_GE(inkRight, 0) << "no label drawn";
            const int spareLeft = inkLeft - left - 1;
            const int spareRight = right - inkRight - 1;
            EXPECT_GE(spareLeft, 1) << "ink from column " << inkLeft << ", outline to " << left;
            EXPECT_GE(spareRight, 1) << "ink to column " << inkRight << ", outline from " << right;
            margins += std::string(kSoilLabels[i].name) + std::to_string(spareLeft) + "/" +
                       std::to_string(spareRight) + ";";
        }
        RecordProperty(c.name, margins);
    }
}

// Thin layers between thick ones: 20, 3, 1, 2, 1.5 and 32.5 ft down 60 ft.
struct ThinLayer {
    const char* name;
    int code;
    long double bottom;
};
const ThinLayer kThinLayers[] = {{" CLAY ", 1, 20},       {" WEAK ROCK ", 10, 23}, {" DEC. ROCK ", 12, 24},
                                 {" GRAV. SAND ", 11, 26}, {" ROCK S/B ", 9, 27.5L}, {" SAND ", 7, 60}};

// The thin layers' soil column, with the label of band Labelled only (-1:
// every label, -2: none), patterned or outlined only.
void FillThinLayers(TGraphPlot& g, int Labelled, bool Patterned)
{
    g.ShowLayers = true;
    g.SetLayerCount(static_cast<int>(std::size(kThinLayers)));
    g.SetLayerPointCount(1);
    for (int i = 0; i < g.GetLayerCount(); ++i) {
        const ThinLayer& l = kThinLayers[i];
        g.GetLayer(i).Name = Labelled == -1 || Labelled == i ? l.name : " ";
        g.GetLayerPoint(i, 0) = {Patterned ? l.code : 0.0L, l.bottom};
    }
}

// The label of a thin layer stays inside its band: drawn alone, its ink
// (what is clearly darker than in the picture with no label) lies in the
// band's rows, clear of the outlines above and below, on the window, on
// bitmaps and on printed pages. Two lines that do not fit the band's height
// go on one line in a smaller font; a band as deep as the font is high has
// its label, and no label covers an outline.
TEST_F(PlotRendering, ALabelOfAThinLayerStaysInsideItsBand)
{
    const std::vector<DrawCase> cases = {
        {"window at 96 ppi", "plot_render_thin_bands_window.png", OnWindow(800, 600, 96), 800, 600},
        {"6 x 4 in bitmap at 72 ppi", "plot_render_thin_bands_bitmap_72ppi.png", OnBitmap(72), 432, 288},
        {"letter page at 300 dpi", "plot_render_thin_bands_printed_300dpi.png", OnLetterPage(300), 2550, 3300},
    };
    TGraphPlot none, outlined, all, one;
    for (TGraphPlot* g : {&none, &outlined, &all, &one})
        FillSample(*g);
    FillThinLayers(none, -2, true);
    FillThinLayers(outlined, -2, false);
    FillThinLayers(all, -1, true);
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TPlotDrawState s = c.state(all);
        const QImage blank = DrawOn(c.state(none), c.width, c.height);
        const QImage o = DrawOn(c.state(outlined), c.width, c.height);
        const QImage every = DrawOn(s, c.width, c.height);
        Save(every, c.picture);
        const TPixelRect& column = s.Layout.Layer;
        const int pen = axilo::CurvePenWidth(s.PixelsX, all.WidthLine);
        const std::vector<axilo::TBandBox> bands = axilo::SoilBands(all, s.Range, s.Layout.Plot, column);
        ASSERT_EQ(bands.size(), std::size(kThinLayers));

        // No label covers an outline: what is dark without patterns stays dark.
        EXPECT_EQ(CoveredOutlinePixels(o, every, column, pen), 0) << "pixels of band outlines covered";

        const int mid = (column.Left + column.Right) / 2;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const axilo::TBandBox& band = bands[i];
            SCOPED_TRACE(kThinLayers[i].name);
            FillThinLayers(one, static_cast<int>(i), true);
            const QImage a = DrawOn(c.state(one), c.width, c.height);
            // The outlines' inner edges in the middle of the column: the last
            // dark row of the band's top outline, the first of its bottom one.
            int top = band.Top - pen;
            while (!Dark(o.pixel(mid, top)))
                ++top;
            while (Dark(o.pixel(mid, top + 1)))
                ++top;
            int bottom = std::min(band.Y, band.Bottom - 1) + pen;
            while (!Dark(o.pixel(mid, bottom)))
                --bottom;
            while (Dark(o.pixel(mid, bottom - 1)))
                --bottom;
            ASSERT_LT(top, bottom);
            // The label's ink anywhere on the picture.
            int inkTop = c.height, inkBottom = -1, inkLeft = c.width, inkRight = -1;
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    if (qGray(a.pixel(x, y)) + 64 <= qGray(blank.pixel(x, y))) {
                        inkTop = std::min(inkTop, y);
                        inkBottom = std::max(inkBottom, y);
                        inkLeft = std::min(inkLeft, x);
                        inkRight = std::max(inkRight, x);
                    }
            // A band as deep as the font is high takes a label.
            if (inkBottom < 0) {
                EXPECT_LT(band.Y - band.Top, s.FontHeight) << "no label drawn";
                continue;
            }
            EXPECT_GT(inkTop, top) << "ink from row " << inkTop << ", outline to " << top;
            EXPECT_LT(inkBottom, bottom) << "ink to row " << inkBottom << ", outline from " << bottom;
            EXPECT_GE(inkLeft, column.Left + pen);
            EXPECT_LE(inkRight, column.Right - 2 - pen);
        }
    }
}

// Runs of inked pixels along a strip of the picture: columns of a strip
// across (rows of one down) that hold anything not white. Gaps of up to
// two white pixels join the letters of one word.
std::vector<std::pair<int, int>> InkRuns(const QImage& image, const QRect& strip, bool down)
{
    std::vector<std::pair<int, int>> runs;
    const int from = down ? strip.top() : strip.left();
    const int to = down ? strip.bottom() : strip.right();
    for (int i = from; i <= to; ++i) {
        bool ink = false;
        for (int j = down ? strip.left() : strip.top(); j <= (down ? strip.right() : strip.bottom()) && !ink; ++j)
            ink = image.pixel(down ? j : i, down ? i : j) != kWhite;
        if (!ink)
            continue;
        if (!runs.empty() && i - runs.back().second <= 3)
            runs.back().second = i;
        else
            runs.push_back({i, i});
    }
    return runs;
}

// Capacities of an SI project: three diameters up to 34300 kN over 17 m,
// whose x range (0 to 40000) takes a major step of 2000 on a wide window
// and labels 1.2E04, 1.4E04... as wide as the steps between them.
class SiCapacityLabels : public ::testing::Test {
protected:
    SiCapacityLabels()
    {
        axilo::test::FillLoadAgainstDepth(
            g, "Ultimate Total Capacity ", {{{{0, 0}, {34300, 17}}, {{0, 0}, {26000, 17}}, {{0, 0}, {18000, 17}}}});
        g.SetUnits(2);
    }

    // The x labels' strip on Surface: the lower half of the label row
    // above the plot area, clear of the x title.
    static QRect XLabelStrip(const TPlotDrawState& s, int textHeight)
    {
        const TPixelRect& a = s.Layout.Plot;
        const int bottom = a.Top - s.PixelsY / 32 - 1;
        return QRect(QPoint(s.Layout.Page.Left, bottom - textHeight / 2), QPoint(s.Layout.Page.Right - 1, bottom));
    }

    TGraphPlot g;
    axilo::DecimalSeparatorScope dot{'.'};
};

TEST_F(SiCapacityLabels, XLabelsKeepApartOnTheWindowTheBitmapAndThePrintedPage)
{
    TPlotDrawState window = State(g, 830, 600);
    window.Range = axilo::ComputeRange(g);
    ASSERT_EQ(window.Range, (axilo::TPlotRange{0, 40000, 0, 17}));
    struct Case {
        const char* name;
        const char* picture;
        TPlotDrawState state;
        int width, height;
    };
    const axilo::TPrinterPage page{100, 100, 850, 1100, 0, 0, 0, 0};  // letter at 100 dpi
    const std::vector<Case> cases = {
        {"window 830 wide at 96 ppi: 20 steps of 38 pixels", "plot_render_si_window.png", window, 830, 600},
        {"bitmap 700 wide at 96 ppi: 20 steps of 32", "plot_render_si_bitmap.png",
         axilo::BitmapDrawState(window, {700, 500}, 96), 700, 500},
        {"printed letter page at 100 dpi: 20 steps of 32", "plot_render_si_printed.png",
         axilo::PrinterDrawState(window, page, {}), 850, 1100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = Surface(c.width, c.height);
        image.fill(kWhite);
        image.setDotsPerMeterX(qRound(c.state.PixelsX / 0.0254));
        image.setDotsPerMeterY(qRound(c.state.PixelsY / 0.0254));
        {
            QPainter p(&image);
            axilo::DrawPlot(p, c.state);
        }
        Save(image, c.picture);
        const auto ticks = axilo::ComputeTicks(c.state.Range, c.state.Layout.Plot,
                                               axilo::ScaledFontHeight(c.state.FontHeight, g.SizeFont));
        ASSERT_TRUE(ticks.has_value());
        ASSERT_EQ(ticks->X.Minor * 5, 2000);
        // Each run of ink is one label: none as wide as two run together.
        QPainter measure(&image);
        measure.setFont(axilo::PlotFont(c.state.FontHeight, g.SizeFont, false));
        const int widest = measure.fontMetrics().horizontalAdvance(QStringLiteral("1.2E04"));
        const auto runs = InkRuns(image, XLabelStrip(c.state, measure.fontMetrics().height()), false);
        EXPECT_GE(runs.size(), 5u);
        for (const auto& [from, to] : runs)
            EXPECT_LE(to - from + 1, widest + 2) << "ink from column " << from << " to " << to;
        // Round values stay labelled: 0 on the left edge, 2E04 in the middle.
        const TPixelRect& a = c.state.Layout.Plot;
        const auto labelAt = [&](int column) {
            for (const auto& [from, to] : runs)
                if (from <= column && column <= to)
                    return true;
            return false;
        };
        EXPECT_TRUE(labelAt(a.Left));
        EXPECT_TRUE(labelAt((a.Left + a.Right) / 2));
    }
}

TEST_F(SiCapacityLabels, YLabelsReadingUpwardKeepApartToo)
{
    // The same capacities up the y axis of a tall window: 0 to 40000 on 768
    // rows gives 9 intervals, a major step of 2000 and 20 steps of 38 rows.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            axilo::TFloatPoint& p = g.GetPoint(i, j);
            std::swap(p.X, p.Y);
        }
    std::swap(g.XCaption, g.YCaption);
    std::swap(g.XUnits, g.YUnits);
    TPlotDrawState s = State(g, 600, 840);
    s.Range = axilo::ComputeRange(g);
    ASSERT_EQ(s.Range, (axilo::TPlotRange{0, 17, 0, 40000}));
    const QImage image = Render(s);
    Save(image, "plot_render_si_upward.png");
    const auto ticks = axilo::ComputeTicks(s.Range, s.Layout.Plot, 14);
    ASSERT_TRUE(ticks.has_value());
    ASSERT_EQ(ticks->Y.Minor * 5, 2000);
    const QFontMetrics fm(axilo::PlotFont(14, 10, false));
    // The right half of the labels' column, where the letters stand on it.
    const TPixelRect& a = s.Layout.Plot;
    const int right = a.Left - s.PixelsX / 32 - 1;
    const auto runs = InkRuns(image, QRect(QPoint(right - fm.height() / 2, 0), QPoint(right, 839)), true);
    EXPECT_GE(runs.size(), 5u);
    for (const auto& [from, to] : runs)
        EXPECT_LE(to - from + 1, fm.horizontalAdvance(QStringLiteral("1.2E04")) + 2) << "ink from row " << from;
}

TEST(PatternTiles, SizesAndPairs)
{
    struct Case {
        int number, w, h;
    };
    for (const Case c : {Case{1, 80, 80}, Case{2, 96, 96}, Case{3, 30, 42}, Case{4, 96, 69}, Case{5, 30, 42},
                         Case{8, 96, 69}, Case{9, 80, 80}, Case{10, 96, 192}, Case{12, 96, 192},
                         Case{13, 80, 80}, Case{14, 96, 96}}) {
        const QImage& t = axilo::PatternTile(c.number);
        EXPECT_EQ(t.size(), QSize(c.w, c.h)) << c.number;
        // Black motifs on white.
        EXPECT_GT(Count(t, kBlack, [](int, int) { return true; }), 0) << c.number;
        EXPECT_GT(Count(t, kWhite, [](int, int) { return true; }), t.width() * t.height() / 2) << c.number;
    }
    EXPECT_TRUE(axilo::PatternTile(0).isNull());
    EXPECT_TRUE(axilo::PatternTile(15).isNull());
    // Tile 13: rising lines 8 pixels apart.
    const QImage& d = axilo::PatternTile(13);
    EXPECT_EQ(d.pixel(0, 8), kBlack);
    EXPECT_EQ(d.pixel(1, 7), kBlack);
    EXPECT_EQ(d.pixel(1, 8), kWhite);
}

}  // namespace

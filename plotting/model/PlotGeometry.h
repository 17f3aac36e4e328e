// The arithmetic of a graph's picture, free of any display: rounded axis
// ranges, tick steps, the layout of the window's plot area, the mapping
// between values and pixels, markers, pen widths, curve colours, the soil
// column's bands and the axis titles. The renderer (PlotRenderer.h) draws
// with these numbers; px and py are pixels per inch of the surface, fh the
// scaled font height in pixels.
#pragma once

#include "GraphModel.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace axilo {

// Axis ranges now shown.
struct TPlotRange {
    long double XMin = 0;
    long double XMax = 0;
    long double YMin = 0;
    long double YMax = 0;
    bool operator==(const TPlotRange&) const = default;
};

// A rectangle of pixels whose four edges are part of it: the plot area's
// outline is drawn on columns Left and Right and rows Top and Bottom.
struct TPixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TPixelRect&) const = default;
};

struct TPixelPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPixelPoint&) const = default;
};

// ---- rounding ----

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
long double RoundHalfEven(long double x);
// Ceiling of a positive value, floor of any other.
long double RoundAway(long double x);
// A quotient within a relative 1e-9 of a whole number becomes that number,
// so that 1.1 / 0.1 counts as 11 and not as a little more.
long double SnapWhole(long double q);

// ---- axis ranges ----

// Rounds one axis outward to a step of a power of ten (a tenth of it when
// the span's mantissa is below 3); an empty span first grows by 0.01 each way.
void RoundAxisRange(long double& Min, long double& Max);
// Ranges of every point of every curve, active or not, always including the
// origin, each axis rounded. Points that are not finite are left out.
TPlotRange ComputeRange(const TGraphPlot& Graph);

// ---- fonts ----

// |h * scale div 10|.
int ScaledFontHeight(int h, int scale);
// Em height of the window's font: 14 pixels at 96 pixels per inch.
int ScreenFontHeight(int ppi);
// Em height of a printer's or bitmap's default font: 8 points.
int HardCopyFontHeight(int ppi);

// ---- layout ----

struct TPlotLayout {
    TPixelRect Page;
    TPixelRect Plot;
    TPixelRect Layer;  // soil column; all zero when the column is off
    bool operator==(const TPlotLayout&) const = default;
};

struct TLayoutInput {
    int Width = 0;  // client area
    int Height = 0;
    int PixelsX = 96;
    int PixelsY = 96;
    int FontHeight = 14;  // fh, scaled by SizeFont
    bool XOnTop = true;
    bool HasTitle = false;
    bool TitleOnTop = false;
    bool ShowLayers = false;
};

// The layout input of the graph's picture on a surface of Width x Height
// pixels at PixelsX x PixelsY per inch whose base font is BaseFontHeight
// pixels high (scaled here by the graph's SizeFont).
TLayoutInput LayoutInputOf(const TGraphPlot& Graph, int Width, int Height, int PixelsX, int PixelsY,
                           int BaseFontHeight);

// Plot area and soil column of the plot window's client area.
TPlotLayout WindowLayout(const TLayoutInput& In);

// A plot area with room inside its outline.
bool PlotAreaUsable(const TPixelRect& Plot);

// ---- mapping ----

// Pixels are clamped far outside the surface, so no value overflows.
TPixelPoint ValueToPixel(const TPlotRange& Range, const TPixelRect& Plot, bool XOnTop, long double X,
                         long double Y);

// ValueToPixel for the many points of one drawing: the spans of the ranges
// and of the plot area are worked out once.
class TPixelMapper {
public:
    TPixelMapper(const TPlotRange& Range, const TPixelRect& Plot, bool XOnTop);
    TPixelPoint operator()(long double X, long double Y) const;

private:
    long double xMin_;
    long double yMin_;
    long double xSpan_;
    long double ySpan_;
    long double width_;
    long double height_;
    int left_;
    int top_;
    int bottom_;
    bool xOnTop_;
};
// (0, 0) for a column left of Left or right of Right; the row is not tested.
TFloatPoint PixelToValue(const TPlotRange& Range, const TPixelRect& Plot, bool XOnTop, TPixelPoint P);

// The part of a segment inside the range (edges included); false when
// nothing of it is inside or an end is not finite.
bool ClipSegment(const TPlotRange& Range, TFloatPoint& A, TFloatPoint& B);
bool InsideRange(const TPlotRange& Range, const TFloatPoint& P);

// ---- ticks ----

// Tick k of an axis lies at k * Minor; First..Last are the tick indexes.
struct TAxisTicks {
    long double Minor = 0;
    int First = 0;
    int Last = 0;
    bool operator==(const TAxisTicks&) const = default;
};

struct TTicks {
    TAxisTicks X;
    TAxisTicks Y;
};

// Major step of a span cut into Intervals: 1, 2, 5 or 10 times a power of ten.
long double MajorStep(long double Span, int Intervals);
// Minor step (a fifth of the major) and indexes of one axis.
TAxisTicks AxisTicks(long double Min, long double Max, int Intervals);
// One label interval per six font heights; nullopt when either axis has
// room for none (no ticks, grid or labels then).
std::optional<TTicks> ComputeTicks(const TPlotRange& Range, const TPixelRect& Plot, int FontHeight);
// Indexes of the ticks that fall inside [Min, Max], within First..Last;
// First > Last when there are none.
TAxisTicks VisibleTicks(const TAxisTicks& Ticks, long double Min, long double Max);

// The label of a major tick, measured in the font it is drawn in. Centre is
// the tick's pixel along the way the text runs: the column on the x axis,
// minus the row on the y axis (whose labels read upward); the text spans
// Centre - Width div 2 to that plus Width.
struct TTickLabel {
    int Major = 0;  // tick index div 5
    int Centre = 0;
    int Width = 0;
};

// Which of the labels (in axis order) to draw so that no two drawn
// neighbours come closer than Gap pixels: those whose Major is a multiple
// of the first of 1, 2, 5, 10, 20, 50... that keeps them apart. Ticks,
// grid and the labels' places stay; wide labels only leave some ticks
// bare. Indexes into Labels, in order.
std::vector<std::size_t> LabelledTicks(const std::vector<TTickLabel>& Labels, int Gap);

// General format, 4 significant digits, at least 2 exponent digits
// (12000 -> "1.2E04").
std::string FormatTickLabel(long double Value);
// The same with 5 significant digits, for the coordinate read-out.
std::string FormatReadout(long double Value);

// ---- curves ----

struct TRgb {
    int R = 0;
    int G = 0;
    int B = 0;
    bool operator==(const TRgb&) const = default;
};

// Colours of curves, legend entries and legend-box texts; repeats included.
extern const std::array<TRgb, 17> CurveColors;
TRgb CurveColor(int Position);  // Position mod 17

// Colour position of each curve: its place among the active curves (hidden
// ones still count); -1 for an inactive curve.
std::vector<int> ColourPositions(const TGraphPlot& Graph);

// Pen width of curves, markers, band outlines and the legend box:
// (round(px / 300) + 1) * WidthLine.
int CurvePenWidth(int PixelsX, int WidthLine);

// Point j of a curve carries a marker.
bool HasMarker(int j, int Markers);
// Vertices of marker Shape (the curve's index) round the centre, the last
// repeating the first: 0 a downward triangle, 1 a square, i >= 2 a polygon
// of i + 1 corners with one corner up; radius 1/32 inch.
std::vector<TPixelPoint> MarkerVertices(TPixelPoint Centre, int Shape, int PixelsX, int PixelsY);

// The markers of one surface: the corners of a shape depend only on the
// shape and the resolution, so each shape's offsets from the centre are
// worked out on first use and the centre is added for every point.
class TMarkerShapes {
public:
    TMarkerShapes(int PixelsX, int PixelsY);
    // MarkerVertices round (0, 0); kept as long as this object.
    const std::vector<TPixelPoint>& Offsets(int Shape);

private:
    int pixelsX_;
    int pixelsY_;
    std::map<int, std::vector<TPixelPoint>> shapes_;  // by shape, once asked for
};

// ---- legend box (printer and bitmap) ----

// Box of Count entries of text height TextHeight, the widest TextWidth, in
// the bottom right corner of the plot area; Right and Bottom exclusive.
TPixelRect LegendBoxRect(const TPixelRect& Plot, int PixelsX, int PixelsY, int TextWidth, int TextHeight,
                         int Count);

// ---- soil column ----

enum class THatch { None, FallingDiagonal, Cross, DiagonalCross, Horizontal, Vertical };

struct TBandFill {
    THatch Hatch = THatch::None;
    int Tile = 0;  // picture 1..14, 0 none
    bool operator==(const TBandFill&) const = default;
};

// Fill of a band's pattern code (compared exactly with whole numbers);
// printers take the larger tiles.
TBandFill BandFill(long double Code, bool Printer);

struct TBandBox {
    int Top = 0;  // previous bottom
    int Bottom = 0;  // exclusive: shares its border with the next band
    int Y = 0;  // mapped bottom depth, unclipped: the label centres on Top..Y
    long double Code = 0;
    std::string Name;
};

// Bands in drawing order, one per point of every band; empty unless there
// is a band with at least one point.
std::vector<TBandBox> SoilBands(const TGraphPlot& Graph, const TPlotRange& Range, const TPixelRect& Plot,
                                const TPixelRect& Column);

// How a band's label is set in the soil column: its lines, top to bottom,
// and the height of their font in pixels.
struct TBandLabel {
    std::vector<std::string> Lines;  // none when it fits at no height
    int FontHeight = 0;
    bool operator==(const TBandLabel&) const = default;
};

// Width in pixels of Text set in the label font FontHeight pixels high.
using TTextWidth = std::function<int(const std::string& Text, int FontHeight)>;
// Height in pixels of one line of the label font FontHeight pixels high.
using TLineHeight = std::function<int(int FontHeight)>;

// Room across the column for a label's text: the column less the band
// outline (PenWidth) and one clear pixel on either side.
int BandLabelRoom(const TPixelRect& Column, int PenWidth);

// Room down a band for its label, which centres on Top..Y: the rows between
// the band's outlines (PenWidth) less one clear pixel above and below.
int BandLabelDepth(const TBandBox& Band, int PenWidth);

// Sets a band's label within Room pixels across and Depth pixels down at
// the largest height up to FontHeight at which it fits: on one line as it
// is named, else on two lines split at the blank that makes the wider of
// them narrowest, each keeping the name's leading and trailing blanks
// ("WEAK" over "ROCK"). A thin band whose depth does not take the two lines
// gets the one line in a smaller font; none when nothing fits.
TBandLabel FitBandLabel(const std::string& Name, int Room, int Depth, int FontHeight, const TTextWidth& Width,
                        const TLineHeight& LineHeight);

// ---- titles ----

// Unit codes with unit words: the force family first (F2, else F1, else F),
// then the length family (L2, else L1, else L); system 3 keeps the codes.
std::string ExpandAxisUnits(std::string_view Codes, int Units);
// Caption, with " (" unit words ")" when there are codes.
std::string AxisTitle(std::string_view Caption, std::string_view Codes, int Units);

}  // namespace axilo

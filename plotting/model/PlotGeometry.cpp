/*
 * Turns a graph's data into the numbers a renderer draws with, and holds no state apart from the
 * colour table and each TMarkerShapes cache. ComputeRange collects the finite points and rounds
 * each axis outward. WindowLayout places the plot area and the soil column in pixels.
 * ComputeTicks, VisibleTicks and LabelledTicks then choose the ticks and which of them get labels.
 * TPixelMapper and ClipSegment put values on pixels, while SoilBands and FitBandLabel lay out the
 * soil column. The range and the layout have to exist before ticks, mapping or bands can be worked
 * out, since each of those takes both as input.
 */
#include "PlotGeometry.h"

#include "NumberFormat.h"
#include "OneBasedStrings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace axilo {

namespace {

// 10^e, exact for the exponents that matter (a power of ten is divided, not
// multiplied by an inexact tenth).
long double Pow10(int e)
{
    // For example, Pow10(-3) is 1 / 1000 rather than a product of inexact tenths.
    return e >= 0 ? std::pow(10.0L, e) : 1.0L / std::pow(10.0L, -e);
}

// q * 10^e, and value / 10^e, each with one exact power.
long double TimesPow10(long double q, int e)
{
    return e >= 0 ? q * std::pow(10.0L, e) : q / std::pow(10.0L, -e);
}

long double OverPow10(long double value, int e)
{
    return e >= 0 ? value / std::pow(10.0L, e) : value * std::pow(10.0L, -e);
}

// Exponent of the leading digit of a positive value, mended where log10
// lands just beside a power of ten.
int DecimalExponent(long double value)
{
    // log10 can land just beside a power of ten, e.g. 2.999... for 1000. That gives e = 2 and a
    // snapped mantissa of 10, which the next lines turn into e = 3.
    int e = static_cast<int>(std::floor(std::log10(value)));
    const long double mantissa = SnapWhole(OverPow10(value, e));
    if (mantissa >= 10)
        ++e;
    else if (mantissa < 1)
        --e;
    return e;
}

// Pixels stay well inside int, however far outside the range a value lies.
constexpr long double kPixelLimit = 1.0e7L;

int ToPixel(long double offset)
{
    // A NaN offset, from a NaN value, has no pixel, so it is put on the plot edge (offset 0)
    // instead of being cast.
    if (std::isnan(offset))
        return 0;
    return static_cast<int>(RoundHalfEven(std::clamp(offset, -kPixelLimit, kPixelLimit)));
}

int ClampIndex(long double k)
{
    // Clamping before the cast keeps huge quotients from overflowing int.
    return static_cast<int>(std::clamp(k, -1.0e9L, 1.0e9L));
}

}  // namespace

// ---- rounding ----

long double RoundHalfEven(long double x)
{
    const long double f = std::floor(x);
    const long double d = x - f;
    if (d < 0.5L)
        return f;
    if (d > 0.5L)
        return f + 1;
    // Exact halves go to the even neighbour. For -2.5 the floor is -3 with d = 0.5, and fmod(-3,
    // 2) is -1, so the result is -2.
    return std::fmod(f, 2.0L) == 0 ? f : f + 1;
}

long double RoundAway(long double x)
{
    // For example, 1.2 becomes 2 and -1.2 becomes -2, so a rounded range never shrinks inward.
    // Zero stays 0.
    return x > 0 ? std::ceil(x) : std::floor(x);
}

long double SnapWhole(long double q)
{
    const long double whole = std::round(q);
    // The tolerance grows with |q| above 1, so large quotients snap just as readily as small ones.
    if (std::fabs(q - whole) <= 1e-9L * std::max(1.0L, std::fabs(q)))
        return whole;
    return q;
}

// ---- axis ranges ----

void RoundAxisRange(long double& Min, long double& Max)
{
    if (Max == Min) {
        // Without this widening, a flat curve would have a zero span and no exponent to round to.
        Max += 0.01L;
        Min -= 0.01L;
    }
    const long double span = Max - Min;
    // A span that is negative, NaN or infinite leaves both ends exactly as they came in.
    if (!(span > 0) || !std::isfinite(span))
        return;
    int e = DecimalExponent(span);
    // For example, Min -0.3 and Max 47 give span 47.3, e = 1 and mantissa 4.73, which is not below
    // 3. The ends become -10 and 50. A span of 23 (mantissa 2.3) drops to e = 0 and keeps 0..23.
    if (SnapWhole(OverPow10(span, e)) < 3)
        --e;
    Min = TimesPow10(RoundAway(SnapWhole(OverPow10(Min, e))), e);
    Max = TimesPow10(RoundAway(SnapWhole(OverPow10(Max, e))), e);
}

TPlotRange ComputeRange(const TGraphPlot& Graph)
{
    // Starting all four ends at 0 is what puts the origin in the range. With no finite point, 0..0
    // widens and rounds to -0.01..0.01.
    TPlotRange r;
    for (int i = 0; i < Graph.GetLineCount(); ++i) {
        const TLine& line = Graph.GetLine(i);
        for (int j = 0; j < line.GetPointCount(); ++j) {
            const TFloatPoint& p = line.GetPoint(j);
            if (!std::isfinite(p.X) || !std::isfinite(p.Y))
                continue;
            r.XMin = std::min(r.XMin, p.X);
            r.XMax = std::max(r.XMax, p.X);
            r.YMin = std::min(r.YMin, p.Y);
            r.YMax = std::max(r.YMax, p.Y);
        }
    }
    RoundAxisRange(r.YMin, r.YMax);
    RoundAxisRange(r.XMin, r.XMax);
    return r;
}

// ---- fonts ----

int ScaledFontHeight(int h, int scale)
{
    // Integer division truncates before the sign is dropped. For example, h = -14 and scale 12
    // give -168 / 10 = -16, which becomes 16.
    return std::abs(h * scale / 10);
}

int ScreenFontHeight(int ppi)
{
    // At 120 pixels per inch this is 17.5, which rounds to 18.
    return static_cast<int>(RoundHalfEven(14.0L * ppi / 96));
}

int HardCopyFontHeight(int ppi)
{
    // At 300 pixels per inch: 2400 / 72 = 33.3, which rounds to 33.
    return static_cast<int>(RoundHalfEven(8.0L * ppi / 72));
}

// ---- layout ----

TLayoutInput LayoutInputOf(const TGraphPlot& Graph, int Width, int Height, int PixelsX, int PixelsY,
                           int BaseFontHeight)
{
    TLayoutInput in;
    in.Width = Width;
    in.Height = Height;
    in.PixelsX = PixelsX;
    in.PixelsY = PixelsY;
    // SizeFont acts as tenths: 10 keeps the base height.
    in.FontHeight = ScaledFontHeight(BaseFontHeight, Graph.SizeFont);
    in.XOnTop = Graph.XOnTop;
    in.HasTitle = !Graph.Title.empty();
    in.TitleOnTop = Graph.TitleOnTop;
    in.ShowLayers = Graph.ShowLayers;
    return in;
}

TPlotLayout WindowLayout(const TLayoutInput& In)
{
    const int fh = In.FontHeight;
    const int px = In.PixelsX;
    const int py = In.PixelsY;
    TPlotLayout out;
    out.Page = {0, 0, In.Width, In.Height};
    TPixelRect& p = out.Plot;
    // The side that carries the axis labels gets the wider margin of 2 fh + px / 8 + fh / 8. With
    // fh 14 and px 96 that is 28 + 12 + 1 = 41. The opposite side gets px / 4 + fh / 2, which is
    // 24 + 7.
    p.Left = 2 * fh + px / 8 + fh / 8;
    p.Right = In.Width - px / 4 - fh / 2;
    if (In.XOnTop) {
        p.Top = 2 * fh + py / 8 + fh / 8;
        p.Bottom = In.Height - py / 4 - fh / 2;
    } else {
        p.Top = fh / 2 + py / 4;
        p.Bottom = In.Height - (2 * fh + py / 8 + fh / 8);
    }
    if (In.HasTitle) {
        if (In.TitleOnTop)
            p.Top += fh / 8 + fh;
        else
            p.Bottom -= fh;
    }
    if (In.ShowLayers) {
        // The column takes one inch off the plot's right side, leaves px / 5 clear and keeps the
        // plot's rows. For Width 800: Right 769 becomes 673, and the column spans 692..769.
        p.Right -= px;
        out.Layer = {p.Right + px / 5, p.Top, p.Right + px, p.Bottom};
    }
    return out;
}

bool PlotAreaUsable(const TPixelRect& Plot)
{
    return Plot.Right > Plot.Left && Plot.Bottom > Plot.Top;
}

// ---- mapping ----

TPixelPoint ValueToPixel(const TPlotRange& Range, const TPixelRect& Plot, bool XOnTop, long double X,
                         long double Y)
{
    return TPixelMapper(Range, Plot, XOnTop)(X, Y);
}

TPixelMapper::TPixelMapper(const TPlotRange& Range, const TPixelRect& Plot, bool XOnTop)
    : xMin_(Range.XMin), yMin_(Range.YMin), xSpan_(Range.XMax - Range.XMin), ySpan_(Range.YMax - Range.YMin),
      width_(Plot.Right - Plot.Left), height_(Plot.Bottom - Plot.Top), left_(Plot.Left), top_(Plot.Top),
      bottom_(Plot.Bottom), xOnTop_(XOnTop)
{
}

TPixelPoint TPixelMapper::operator()(long double X, long double Y) const
{
    // A zero span maps every value to fraction 0: the left edge, and the bottom (or the top with
    // XOnTop).
    const long double fx = xSpan_ != 0 ? (X - xMin_) / xSpan_ : 0;
    const long double fy = ySpan_ != 0 ? (Y - yMin_) / ySpan_ : 0;
    // Only the offset is rounded, before the edge is added. So Y 25 in 0..50 over a height of 459
    // gives 229.5, which rounds to 230 wherever the plot sits.
    const int c = ToPixel(fy * height_);
    return {ToPixel(fx * width_) + left_, xOnTop_ ? top_ + c : bottom_ - c};
}

TFloatPoint PixelToValue(const TPlotRange& Range, const TPixelRect& Plot, bool XOnTop, TPixelPoint P)
{
    // A row outside Top..Bottom is not rejected and yields a value beyond the range.
    if (P.X < Plot.Left || P.X > Plot.Right || !PlotAreaUsable(Plot))
        return {};
    const long double fx = static_cast<long double>(P.X - Plot.Left) / (Plot.Right - Plot.Left);
    // The row is measured from the same edge the mapper counts from, so this inverts TPixelMapper
    // up to its rounding.
    const long double fy = static_cast<long double>(XOnTop ? P.Y - Plot.Top : Plot.Bottom - P.Y) /
                           (Plot.Bottom - Plot.Top);
    return {Range.XMin + fx * (Range.XMax - Range.XMin), Range.YMin + fy * (Range.YMax - Range.YMin)};
}

bool InsideRange(const TPlotRange& Range, const TFloatPoint& P)
{
    // NaN coordinates fail every comparison and count as outside.
    return P.X >= Range.XMin && P.X <= Range.XMax && P.Y >= Range.YMin && P.Y <= Range.YMax;
}

bool ClipSegment(const TPlotRange& Range, TFloatPoint& A, TFloatPoint& B)
{
    if (!std::isfinite(A.X) || !std::isfinite(A.Y) || !std::isfinite(B.X) || !std::isfinite(B.Y))
        return false;
    // Liang-Barsky on the parameter t of A + t (B - A).
    const long double dx = B.X - A.X;
    const long double dy = B.Y - A.Y;
    long double t0 = 0;
    long double t1 = 1;
    const auto edge = [&](long double p, long double q) {
        // A segment parallel to this edge is kept only when its start lies on the inner side (q >=
        // 0).
        if (p == 0)
            return q >= 0;
        const long double t = q / p;
        // p < 0 means the segment enters across this edge, which raises t0. Otherwise it leaves,
        // which lowers t1. Once t0 would pass t1, nothing of the segment is inside.
        if (p < 0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    // For range 0..10 on both axes, A(-5, 5) and B(5, 5): dx = 10 and the left edge gives t0 =
    // 0.5. A becomes (0, 5) and B stays.
    if (!edge(-dx, A.X - Range.XMin) || !edge(dx, Range.XMax - A.X) || !edge(-dy, A.Y - Range.YMin) ||
        !edge(dy, Range.YMax - A.Y))
        return false;
    // Both new ends are measured from the original start, so A has to be copied before it is
    // overwritten.
    const TFloatPoint a = A;
    if (t1 < 1)
        B = {a.X + t1 * dx, a.Y + t1 * dy};
    if (t0 > 0)
        A = {a.X + t0 * dx, a.Y + t0 * dy};
    return true;
}

// ---- ticks ----

long double MajorStep(long double Span, int Intervals)
{
    const long double raw = Span / Intervals;
    const int e = DecimalExponent(raw);
    const long double m = Pow10(e);
    // The mantissa is truncated, not rounded. Span 50 in 4 intervals gives raw 12.5 and h = 1, so
    // the step is 10. Span 100 in 3 gives 33.3 and h = 3, so the step is 20.
    const int h = static_cast<int>(SnapWhole(OverPow10(raw, e)));
    if (h < 2)
        return m;
    if (h <= 4)
        return 2 * m;
    if (h <= 8)
        return 5 * m;
    return 10 * m;
}

TAxisTicks AxisTicks(long double Min, long double Max, int Intervals)
{
    TAxisTicks t;
    t.Minor = MajorStep(Max - Min, Intervals) / 5;
    // First never exceeds 0 and Last is never below 0, so tick 0 (the origin) is always among the
    // indexes. For Min -10, Max 50 and 4 intervals: minor 2, First -5, Last 25.
    t.First = Min > 0 ? 0 : ClampIndex(std::ceil(SnapWhole(Min / t.Minor)));
    t.Last = Max < t.Minor ? 0 : ClampIndex(std::floor(SnapWhole(Max / t.Minor)));
    return t;
}

std::optional<TTicks> ComputeTicks(const TPlotRange& Range, const TPixelRect& Plot, int FontHeight)
{
    // A non-positive font height would divide by zero or give negative counts on the next lines.
    if (FontHeight <= 0)
        return std::nullopt;
    // One interval per six font heights. For example, a plot 600 pixels wide with fh 14 gets 600 /
    // 84 = 7.
    const int nx = std::abs(Plot.Right - Plot.Left) / (6 * FontHeight);
    const int ny = std::abs(Plot.Bottom - Plot.Top) / (6 * FontHeight);
    if (nx == 0 || ny == 0)
        return std::nullopt;
    // MajorStep takes log10 of the span divided by the count, so both spans must be positive here.
    if (!(Range.XMax > Range.XMin) || !(Range.YMax > Range.YMin))
        return std::nullopt;
    return TTicks{AxisTicks(Range.XMin, Range.XMax, nx), AxisTicks(Range.YMin, Range.YMax, ny)};
}

TAxisTicks VisibleTicks(const TAxisTicks& Ticks, long double Min, long double Max)
{
    TAxisTicks v = Ticks;
    if (!(Ticks.Minor > 0))
        return {Ticks.Minor, 1, 0};
    // For example, ticks at minor 2 over -5..25, viewed over 3..17.5, give ceil(1.5) = 2 through
    // floor(8.75) = 8.
    v.First = std::max(Ticks.First, ClampIndex(std::ceil(SnapWhole(Min / Ticks.Minor))));
    v.Last = std::min(Ticks.Last, ClampIndex(std::floor(SnapWhole(Max / Ticks.Minor))));
    return v;
}

namespace {

// The labels on every Interval-th major tick.
std::vector<std::size_t> OnMultiples(const std::vector<TTickLabel>& Labels, long long Interval)
{
    std::vector<std::size_t> on;
    for (std::size_t i = 0; i < Labels.size(); ++i)
        if (Labels[i].Major % Interval == 0)
            on.push_back(i);
    return on;
}

bool KeptApart(const TTickLabel& A, const TTickLabel& B, int Gap)
{
    // These are the left ends of the text. The test accepts either order, so it also holds on the
    // y axis, whose Centre is a negated row.
    const int a = A.Centre - A.Width / 2;
    const int b = B.Centre - B.Width / 2;
    return b >= a + A.Width + Gap || a >= b + B.Width + Gap;
}

}  // namespace

std::vector<std::size_t> LabelledTicks(const std::vector<TTickLabel>& Labels, int Gap)
{
    std::vector<std::size_t> previous;
    for (long long decade = 1;; decade *= 10)
        for (const int step : {1, 2, 5}) {
            // Intervals run 1, 2, 5, 10, 20, 50 and so on. A label with Major 0 is a multiple of
            // every interval, and one label alone is always apart. So with such a label present
            // the loop stops at the latest once only that label is left.
            std::vector<std::size_t> on = OnMultiples(Labels, step * decade);
            // No tick shown is a multiple: the one label left of the last
            // try stays, alone it cannot run into another.
            if (on.empty())
                return previous.empty() ? on : std::vector<std::size_t>{previous.front()};
            bool apart = true;
            // Only neighbours in axis order are compared, which relies on Labels being sorted
            // along the axis.
            for (std::size_t k = 1; k < on.size() && apart; ++k)
                apart = KeptApart(Labels[on[k - 1]], Labels[on[k]], Gap);
            if (apart)
                return on;
            previous = std::move(on);
        }
}

std::string FormatTickLabel(long double Value)
{
    return FormatGeneral(Value, 4, 2);
}

std::string FormatReadout(long double Value)
{
    return FormatGeneral(Value, 5, 2);
}

// ---- curves ----

const std::array<TRgb, 17> CurveColors = {{
    {0, 0, 0},        // black
    {0, 0, 255},      // blue
    {255, 0, 0},      // red
    {0, 128, 0},      // green
    {128, 0, 128},    // purple
    {128, 0, 0},      // maroon
    {0, 0, 128},      // navy
    {255, 0, 255},    // fuchsia
    {128, 128, 0},    // olive
    {0, 128, 128},    // teal
    {128, 128, 128},  // gray
    {0, 255, 0},      // lime
    {128, 128, 128},  // gray
    {192, 192, 192},  // silver
    {192, 192, 192},  // silver
    {255, 255, 0},    // yellow
    {0, 255, 255},    // aqua
}};

TRgb CurveColor(int Position)
{
    const int n = static_cast<int>(CurveColors.size());
    // The double modulo maps negative positions into the table. For example, -1 gives ((-1 % 17) +
    // 17) % 17 = 16, which is aqua.
    return CurveColors[static_cast<std::size_t>(((Position % n) + n) % n)];
}

std::vector<int> ColourPositions(const TGraphPlot& Graph)
{
    std::vector<int> positions;
    int p = 0;
    for (int i = 0; i < Graph.GetLineCount(); ++i)
        positions.push_back(Graph.GetLine(i).Active ? p++ : -1);
    return positions;
}

int CurvePenWidth(int PixelsX, int WidthLine)
{
    // 96 pixels per inch gives 0 + 1 = 1 times WidthLine. 450 gives 1.5, which rounds to 2, so 3
    // times WidthLine.
    return (static_cast<int>(RoundHalfEven(PixelsX / 300.0L)) + 1) * WidthLine;
}

bool HasMarker(int j, int Markers)
{
    // Markers is the spacing between marked points. With 3, points 0, 3, 6 and so on are marked.
    // Zero or a negative value marks none.
    return Markers > 0 && j % Markers == 0;
}

std::vector<TPixelPoint> MarkerVertices(TPixelPoint Centre, int Shape, int PixelsX, int PixelsY)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    long double start = 0;
    long double step = 0;
    int corners = 0;
    if (Shape <= 0) {
        // Starting at pi puts the first corner straight below the centre (cos pi = -1 and rows
        // grow downward), so the triangle points down.
        start = pi;
        step = 2 * pi / 3;
        corners = 3;
    } else if (Shape == 1) {
        start = pi / 4;
        step = pi / 2;
        corners = 4;
    } else {
        // Other shapes start at angle 0, which puts the first corner straight above the centre.
        step = 2 * pi / (Shape + 1);
        corners = Shape + 1;
    }
    // The radius is 1/32 inch, e.g. 3 pixels at 96 pixels per inch.
    const long double rx = PixelsX / 32.0L;
    const long double ry = PixelsY / 32.0L;
    std::vector<TPixelPoint> v;
    // corners + 1 points are produced, so the outline closes on its first vertex.
    for (int k = 0; k <= corners; ++k) {
        const long double t = start + k * step;
        v.push_back({Centre.X + static_cast<int>(RoundHalfEven(std::sin(t) * rx)),
                     Centre.Y - static_cast<int>(RoundHalfEven(std::cos(t) * ry))});
    }
    return v;
}

TMarkerShapes::TMarkerShapes(int PixelsX, int PixelsY) : pixelsX_(PixelsX), pixelsY_(PixelsY) {}

const std::vector<TPixelPoint>& TMarkerShapes::Offsets(int Shape)
{
    // try_emplace adds an empty vector only when the shape is absent. std::map nodes never move on
    // insertion, so the returned reference stays valid while more shapes are added.
    const auto [at, added] = shapes_.try_emplace(Shape);
    if (added)
        at->second = MarkerVertices({0, 0}, Shape, pixelsX_, pixelsY_);
    return at->second;
}

// ---- legend box ----

TPixelRect LegendBoxRect(const TPixelRect& Plot, int PixelsX, int PixelsY, int TextWidth, int TextHeight,
                         int Count)
{
    // 3 * PixelsX is computed before the division: 96 gives 18. Each entry takes PixelsY / 32 +
    // TextHeight rows, with one more PixelsY / 32 below. With py 96, height 12 and 3 entries, the
    // box is 48 rows high.
    return {Plot.Right - TextWidth - 3 * PixelsX / 16,
            Plot.Bottom - (PixelsY / 32 + TextHeight) * Count - PixelsY / 32, Plot.Right, Plot.Bottom};
}

// ---- soil column ----

TBandFill BandFill(long double Code, bool Printer)
{
    // The offset is 1 when Printer is true, which moves each tile to the even picture of its pair.
    const int screen = Printer ? 1 : 0;
    // Tiles come in pairs: the odd picture for screens and bitmaps, the
    // next (larger, sparser) for printers.
    const auto tile = [screen](int odd) { return TBandFill{THatch::None, odd + screen}; };
    if (Code == 1)
        return tile(13);
    if (Code == 2)
        return {THatch::FallingDiagonal, 0};
    if (Code == 3)
        return {THatch::Cross, 0};
    if (Code == 4)
        return {THatch::DiagonalCross, 0};
    if (Code == 5)
        return {THatch::Horizontal, 0};
    if (Code == 6)
        return {THatch::Vertical, 0};
    // Codes 7..12 map to odd pictures 1, 3, ..., 11: code 9 gives 5, or 6 on a printer. A code
    // that is not whole, such as 7.5, matches nothing and gets no fill.
    for (int c = 7; c <= 12; ++c)
        if (Code == c)
            return tile(2 * (c - 7) + 1);
    return {};
}

std::vector<TBandBox> SoilBands(const TGraphPlot& Graph, const TPlotRange& Range, const TPixelRect& Plot,
                                const TPixelRect& Column)
{
    std::vector<TBandBox> boxes;
    if (Graph.GetLayerCount() == 0 || Graph.GetLayerPointCount() == 0)
        return boxes;
    // Of Column only Top is read, as the top of the very first band.
    int previous = Column.Top;
    for (int i = 0; i < Graph.GetLayerCount(); ++i) {
        const TLine& band = Graph.GetLayer(i);
        const bool last = i == Graph.GetLayerCount() - 1;
        for (int j = 0; j < band.GetPointCount(); ++j) {
            const TFloatPoint& p = band.GetPoint(j);
            const int y = ValueToPixel(Range, Plot, Graph.XOnTop, p.X, p.Y).Y;
            TBandBox box;
            box.Top = previous;
            // Bands other than the last layer reach one row further, so neighbouring bands share
            // their border row. Every bottom is kept at or above the plot's bottom.
            box.Bottom = std::min(Plot.Bottom, last ? y : y + 1);
            box.Y = y;
            box.Code = p.X;
            box.Name = band.GetName();
            boxes.push_back(std::move(box));
            previous = y;
        }
    }
    return boxes;
}

int BandLabelRoom(const TPixelRect& Column, int PenWidth)
{
    // For example, a column 96 pixels wide with pen 1 leaves 96 - 2 - 2 = 92. A negative room is
    // reported as 0.
    return std::max(0, Column.Right - Column.Left - 2 * PenWidth - 2);
}

int BandLabelDepth(const TBandBox& Band, int PenWidth)
{
    return std::max(0, Band.Y - Band.Top - 2 * PenWidth - 2);
}

namespace {

// The label on two lines at the blank that makes the wider line narrowest;
// none for a name of one word.
std::vector<std::string> TwoLines(const std::string& Name, int FontHeight, const TTextWidth& Width)
{
    const std::size_t first = Name.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const std::size_t last = Name.find_last_not_of(' ');
    // The blanks around the name are put back on both lines, so centring treats each line as the
    // whole name would be treated.
    const std::string lead = Name.substr(0, first);
    const std::string trail = Name.substr(last + 1);
    std::vector<std::string> best;
    int bestWidth = 0;
    // Only blanks between the first and last letters split the name. A name without an inner blank
    // never enters the loop and gets no lines.
    for (std::size_t blank = Name.find(' ', first); blank < last; blank = Name.find(' ', blank + 1)) {
        const std::size_t upperEnd = Name.find_last_not_of(' ', blank);
        const std::size_t lowerStart = Name.find_first_not_of(' ', blank);
        std::vector<std::string> lines{lead + Name.substr(first, upperEnd + 1 - first) + trail,
                                       lead + Name.substr(lowerStart, last + 1 - lowerStart) + trail};
        const int wider = std::max(Width(lines[0], FontHeight), Width(lines[1], FontHeight));
        // The comparison is strict, so on a tie the earlier split stays. The later blanks of a run
        // give the same split again and never replace it.
        if (best.empty() || wider < bestWidth) {
            best = std::move(lines);
            bestWidth = wider;
        }
    }
    return best;
}

}  // namespace

TBandLabel FitBandLabel(const std::string& Name, int Room, int Depth, int FontHeight, const TTextWidth& Width,
                        const TLineHeight& LineHeight)
{
    const auto fitted = [&](int h) -> TBandLabel {
        const int line = LineHeight(h);
        if (line > Depth)
            return {};
        if (Width(Name, h) <= Room)
            return {{Name}, h};
        // Two lines are tried only when the depth holds both. Otherwise a name too wide for one
        // line fails at this height.
        if (2 * line > Depth)
            return {};
        std::vector<std::string> two = TwoLines(Name, h, Width);
        if (!two.empty() && Width(two[0], h) <= Room && Width(two[1], h) <= Room)
            return {std::move(two), h};
        return {};
    };
    if (FontHeight < 1)
        return {};
    if (TBandLabel whole = fitted(FontHeight); !whole.Lines.empty())
        return whole;
    // Narrower as the font gets smaller: the largest height that fits, found
    // by halving between one that fits (or none) and one that does not.
    TBandLabel best;
    // Height 0 serves as the "fits" end and is never tried, since h is always at least fits + 1.
    // For FontHeight 14 the tries are 7, then 10 or 3, and so on. best keeps the last label that
    // fit, and stays empty if none did.
    int fits = 0;
    int fails = FontHeight;
    while (fails - fits > 1) {
        const int h = fits + (fails - fits) / 2;
        if (TBandLabel label = fitted(h); !label.Lines.empty()) {
            best = std::move(label);
            fits = h;
        } else {
            fails = h;
        }
    }
    return best;
}

// ---- titles ----

std::string ExpandAxisUnits(std::string_view Codes, int Units)
{
    std::string s(Codes);
    if (Units == 3)
        return s;
    // Every system other than 2 and 3 gets the imperial words.
    const bool si = Units == 2;
    const auto family = [&s](const char* c2, const char* w2, const char* c1, const char* w1, const char* c0,
                             const char* w0) {
        // Codes are tested from most specific to least, so "F2" is never read as "F" followed by
        // "2". Only one level of each family is replaced: with F2 present, a plain F stays.
        if (s.find(c2) != std::string::npos)
            s = OneBasedStrings::ReplaceAll(s, c2, w2);
        else if (s.find(c1) != std::string::npos)
            s = OneBasedStrings::ReplaceAll(s, c1, w1);
        else
            s = OneBasedStrings::ReplaceAll(s, c0, w0);
    };
    // For example, "F/L2" becomes "kN/m" in system 2 and "lbs/ft" in system 1.
    family("F2", si ? "kN" : "tons", "F1", si ? "kN" : "kips", "F", si ? "kN" : "lbs");
    family("L2", si ? "m" : "ft", "L1", si ? "mm" : "in", "L", si ? "m" : "in");
    return s;
}

std::string AxisTitle(std::string_view Caption, std::string_view Codes, int Units)
{
    std::string title(Caption);
    // With no codes the title is the caption alone, without empty brackets.
    if (!Codes.empty())
        title += " (" + ExpandAxisUnits(Codes, Units) + ")";
    return title;
}

}  // namespace axilo

/*
 * Computes the elevation picture as plain numbers. ElevationInputOf copies the project's shaft and
 * layer values, BuildElevation turns them into outline quadrilaterals and a base world window, and
 * FitWindow stretches that window to the client's shape. ScreenDrawing or PrintDrawing then map
 * layers and sections to pixel lines, labels and polygons, with every pixel passing through
 * RoundPixel. KeepLinesInside and CornerPlaces adjust the screen picture; ScreenToWorld and
 * DepthReadout give the depth under the pointer.
 */
#include "ElevationGeometry.h"

#include "NumberFormat.h"
#include "ProgramData.h"

#include <algorithm>
#include <cmath>

namespace axilo {

namespace {

// The constant of the degrees-to-radians step of the bell.
constexpr long double kPi = 3.1416L;

// Beyond this a coordinate is off any screen or page; painters misbehave
// with values near the int range.
constexpr long double kPixelLimit = 1.0e7L;

// Only these four types carry depths in their screen label, so only their labels are moved down
// one text line.
bool LabelledWithDepths(int Soil)
{
    return Soil == SoilType::Sand || Soil == SoilType::Clay || Soil == SoilType::GravellySand ||
           Soil == SoilType::Gravel;
}

std::string Depths(long double Top, long double Bottom)
{
    return "depth= " + FormatGeneral(Top, 15) + " - " + FormatGeneral(Bottom, 15);
}

}  // namespace

TElevationInput ElevationInputOf(const TProgramData& Data)
{
    TElevationInput in;
    in.MinDiameter = Data.MinDiameter();
    in.BellRatio = Data.BellRatio();
    in.BellAngle = Data.BellAngle();
    in.ShaftLength = Data.ShaftLength();
    const TSoilTables& tables = Data.Tables();
    for (int i = 0; i < tables.LayerCount(); ++i)
        in.Layers.push_back({tables.SoilTypeOf(i), tables.TopOf(i), tables.BottomOf(i)});
    return in;
}

TElevation BuildElevation(const TElevationInput& Input)
{
    TElevation e;
    e.Layers = Input.Layers;
    if (Input.Layers.empty())
        return e;
    // Dlast is the bottom of the last listed layer.
    e.Dlast = Input.Layers.back().Bottom;
    const long double b = Input.MinDiameter;
    // A project without a shaft length (a design load is given) is drawn
    // down to the last layer; the project keeps its length.
    const long double length = Input.ShaftLength < 0.0001L ? e.Dlast : Input.ShaftLength;
    // Example: B = 3 gives G = 6, and a length of 40 puts the tip at y = 46, since y is depth plus
    // G.
    e.G = 2 * b;
    const long double tip = length + e.G;
    e.Sections.push_back({{-b / 2, 0}, {b / 2, 0}, {-b / 2, tip}, {b / 2, tip}});
    if (Input.BellAngle > 0 && Input.BellRatio > 1) {
        const long double bb = b * Input.BellRatio;
        const long double a = Input.BellAngle * kPi / 180;
        // Bell height from its widening and angle: B = 3, ratio 3 and angle 45 give (9 - 3) / 2 =
        // 3 across and h ≈ 3, so the bell starts about 3 above the tip.
        const long double h = ((bb - b) / 2) * std::cos(a) / std::sin(a);
        e.Sections.push_back({{-b / 2, tip - h}, {b / 2, tip - h}, {-bb / 2, tip}, {bb / 2, tip}});
    }
    // The origin is always inside; no margin.
    TWorldWindow w;
    // Left x comes from P0 and P2, right x from P1 and P3, the top from P0 and the bottom from P2,
    // following the corner order of TPileSection.
    for (const TPileSection& s : e.Sections) {
        w.XMin = std::min({w.XMin, s.P0.X, s.P2.X});
        w.XMax = std::max({w.XMax, s.P1.X, s.P3.X});
        w.YMin = std::min(w.YMin, s.P0.Y);
        w.YMax = std::max(w.YMax, s.P2.Y);
    }
    // The window reaches the deepest layer bottom even when the shaft ends higher.
    w.YMax = std::max(w.YMax, e.Dlast + e.G);
    e.BaseWindow = w;
    return e;
}

std::optional<TWorldWindow> FitWindow(const TWorldWindow& Base, int ClientWidth, int ClientHeight)
{
    const long double width = Base.XMax - Base.XMin;
    const long double height = Base.YMax - Base.YMin;
    if (ClientWidth <= 0 || ClientHeight <= 0 || !(width > 0) || !(height > 0) || !std::isfinite(width) ||
        !std::isfinite(height))
        return std::nullopt;
    // a compares the client's shape with the world's: 400 × 200 pixels for a 20 × 40 world gives 2
    // / 0.5 = 4, so the x limits are multiplied by 4; when a < 1 the y limits are divided instead.
    // Limits at 0 stay at 0.
    const long double a =
        (static_cast<long double>(ClientWidth) / ClientHeight) / (width / height);
    TWorldWindow v = Base;
    if (a >= 1) {
        v.XMin *= a;
        v.XMax *= a;
    } else {
        v.YMin /= a;
        v.YMax /= a;
    }
    return v;
}

int RoundPixel(long double Value)
{
    if (std::isnan(Value))
        return 0;
    // Clamping before the cast keeps the value inside int range; nearbyint follows the current
    // rounding mode, which is ties-to-even by default.
    return static_cast<int>(std::nearbyint(std::clamp(Value, -kPixelLimit, kPixelLimit)));
}

TCornerPlaces CornerPlaces(int ClientWidth, int ClientHeight, int ShaftLeft, int ShaftRight, int LabelWidth,
                           int ButtonWidth, int ButtonHeight, int Margin)
{
    const int widest = std::max(LabelWidth, ButtonWidth);
    // A side has room when the wider of the label and the button fits between the edge margin and
    // a margin beside the shaft.
    const bool rightFree = ClientWidth - Margin - widest >= ShaftRight + Margin;
    const bool leftFree = Margin + widest <= ShaftLeft - Margin;
    const auto across = [&](int width) {
        // Both move left only when the right side is blocked and the left is free; otherwise they
        // stay right, held at 0 or more in narrow views.
        if (!rightFree && leftFree)
            return Margin;
        return std::max(ClientWidth - Margin - width, 0);
    };
    return {{across(LabelWidth), Margin}, {across(ButtonWidth), std::max(ClientHeight - Margin - ButtonHeight, 0)}};
}

std::optional<TPixel> WorldToScreen(const TWorldWindow& View, int ClientWidth, int ClientHeight, TWorldPoint P)
{
    if (ClientWidth <= 0 || ClientHeight <= 0 || View.XMax == View.XMin || View.YMax == View.YMin)
        return std::nullopt;
    // A linear map of the view onto the client area; y is not flipped, because world y already
    // grows downward.
    return TPixel{RoundPixel(ClientWidth * (P.X - View.XMin) / (View.XMax - View.XMin)),
                  RoundPixel(ClientHeight * (P.Y - View.YMin) / (View.YMax - View.YMin))};
}

TWorldPoint ScreenToWorld(const TWorldWindow& View, int ClientWidth, int ClientHeight, int X, int Y)
{
    if (ClientWidth <= 0 || ClientHeight <= 0)
        return {View.XMin, View.YMin};
    return {static_cast<long double>(X) / ClientWidth * (View.XMax - View.XMin) + View.XMin,
            static_cast<long double>(Y) / ClientHeight * (View.YMax - View.YMin) + View.YMin};
}

std::optional<TPixel> WorldToPrinter(const TWorldWindow& View, int PageWidth, int PageHeight, long double G,
                                     long double Dlast, TWorldPoint P)
{
    // The page's y scale is Dlast + G, the full height from the shaft head to the deepest bottom;
    // x uses the view width.
    if (Dlast + G == 0 || View.XMax == View.XMin)
        return std::nullopt;
    // Example: a page height of 1000 with G = 6 and Dlast = 44 maps the ground (y = 6) to 800 · 6
    // / 50 = 96, plus 100 for the top margin, giving 196.
    return TPixel{RoundPixel(PageWidth * (P.X - View.XMin) / (View.XMax - View.XMin)),
                  RoundPixel(PageHeight * 0.8L * P.Y / (Dlast + G)) + RoundPixel(PageHeight * 0.1L)};
}

std::string DepthReadout(long double Depth)
{
    std::string text = Format("%.1f", {Depth});
    // A pointer a hair above the ground reads 0.0, not -0.0.
    if (text.find_first_not_of("-0.,") == std::string::npos && text.front() == '-')
        text.erase(0, 1);
    return "  Depth: " + text;
}

std::string ScreenLabel(int SoilType, long double Top, long double Bottom)
{
    switch (SoilType) {
    case SoilType::Sand: return Depths(Top, Bottom) + "; Sand";
    case SoilType::Clay: return Depths(Top, Bottom) + "; Clay";
    case SoilType::Shale: return "Shale";
    case SoilType::StrongRock:
    case SoilType::StrongRockBoth: return "Strong Rock";
    case SoilType::DecomposedRock: return "Decomposed Rock";
    case SoilType::WeakRock: return "Weak Rock";
    case SoilType::GravellySand: return Depths(Top, Bottom) + "; Gravelly Sand";
    case SoilType::Gravel: return Depths(Top, Bottom) + "; Gravel";
    default: return {};
    }
}

std::string PrintLabel(int SoilType, long double Top, long double Bottom)
{
    // Indexed by the type code minus one; the IsValid check comes before the lookup.
    static const char* const names[] = {"; Sand",      "; Clay",        "; Shale",         "; Strong Rock",
                                        "; Decomposed Rock", "; Soft Rock", "; Strong Rock", "; Gravelly Sand",
                                        "; Gravel"};
    if (!SoilType::IsValid(SoilType))
        return {};
    return Depths(Top, Bottom) + names[SoilType - 1];
}

TElevationDrawing ScreenDrawing(const TElevation& Elevation, const TWorldWindow& View, int ClientWidth,
                                int ClientHeight, int TextHeight)
{
    TElevationDrawing d;
    d.FillTo = {ClientWidth, ClientHeight};
    const auto y = [&](long double depth) {
        const auto p = WorldToScreen(View, ClientWidth, ClientHeight, {0, depth + Elevation.G});
        return p ? p->Y : 0;
    };
    // A client area without size yields only the fill rectangle; the dereferences of WorldToScreen
    // further down rely on this check.
    if (!WorldToScreen(View, ClientWidth, ClientHeight, {}))
        return d;
    for (std::size_t i = 0; i < Elevation.Layers.size(); ++i) {
        const TProfileLayer& layer = Elevation.Layers[i];
        if (i == 0) {
            const int ground = y(0);
            d.Lines.push_back({{0, ground}, {ClientWidth, ground}});
            // Twenty short slanted strokes at fixed pixel offsets mark the ground; they are drawn
            // once, with the first layer.
            for (int j = 1; j <= 20; ++j)
                d.Lines.push_back({{100 + 20 * j, ground}, {115 + 20 * j, ground + 5}});
        }
        const int bottom = y(layer.Bottom);
        d.Lines.push_back({{0, bottom}, {ClientWidth, bottom}});
        if (std::string text = ScreenLabel(layer.SoilType, layer.Top, layer.Bottom); !text.empty())
            d.Labels.push_back(
                {{0, y(layer.Top) + (LabelledWithDepths(layer.SoilType) ? TextHeight : 0)}, std::move(text)});
    }
    for (const TPileSection& s : Elevation.Sections) {
        std::array<TPixel, 4> polygon;
        // The corners are reordered to P0, P1, P3, P2 so the polygon goes round the quadrilateral
        // without crossing itself.
        const TWorldPoint corners[] = {s.P0, s.P1, s.P3, s.P2};
        for (int k = 0; k < 4; ++k)
            polygon[static_cast<std::size_t>(k)] = *WorldToScreen(View, ClientWidth, ClientHeight, corners[k]);
        d.Polygons.push_back(polygon);
    }
    return d;
}

TElevationDrawing KeepLinesInside(TElevationDrawing Drawing, int Width, int Height)
{
    const auto inside = [&](TPixel& p) {
        // Taking the max with 0 keeps clamp's bounds in order when Width or Height is 0.
        p.X = std::clamp(p.X, 0, std::max(Width - 1, 0));
        p.Y = std::clamp(p.Y, 0, std::max(Height - 1, 0));
    };
    for (auto& line : Drawing.Lines) {
        inside(line.A);
        inside(line.B);
    }
    return Drawing;
}

std::optional<TElevationDrawing> PrintDrawing(const TElevation& Elevation, const TWorldWindow& View, int PageWidth,
                                              int PageHeight, int TextHeight)
{
    const long double scale = Elevation.Dlast + Elevation.G;
    if (scale == 0 || View.XMax == View.XMin)
        return std::nullopt;
    TElevationDrawing d;
    // The printed picture fills the middle 80 % of the page in both directions.
    const int left = RoundPixel(0.1L * PageWidth);
    const int right = RoundPixel(0.9L * PageWidth);
    d.FillFrom = {left, RoundPixel(0.1L * PageHeight)};
    d.FillTo = {right, RoundPixel(0.9L * PageHeight)};
    const auto v = [&](long double depth) {
        return RoundPixel(PageHeight * 0.8L * (depth + Elevation.G) / scale) + RoundPixel(PageHeight * 0.1L);
    };
    for (std::size_t i = 0; i < Elevation.Layers.size(); ++i) {
        const TProfileLayer& layer = Elevation.Layers[i];
        if (i == 0) {
            const int ground = v(0);
            d.Lines.push_back({{left, ground}, {right, ground}});
            // Across the page, the hatching is placed by the page height.
            for (int j = 1; j <= 10; ++j)
                d.Lines.push_back({{RoundPixel(0.35L * PageHeight) + 50 * j, ground},
                                   {RoundPixel(0.365L * PageHeight) + 50 * j, ground + 70}});
        }
        const int bottom = v(layer.Bottom);
        d.Lines.push_back({{left, bottom}, {right, bottom}});
        if (std::string text = PrintLabel(layer.SoilType, layer.Top, layer.Bottom); !text.empty())
            d.Labels.push_back({{RoundPixel(0.15L * PageHeight), v(layer.Top) + TextHeight}, std::move(text)});
    }
    for (const TPileSection& s : Elevation.Sections) {
        std::array<TPixel, 4> polygon;
        const TWorldPoint corners[] = {s.P0, s.P1, s.P3, s.P2};
        for (int k = 0; k < 4; ++k)
            polygon[static_cast<std::size_t>(k)] =
                *WorldToPrinter(View, PageWidth, PageHeight, Elevation.G, Elevation.Dlast, corners[k]);
        d.Polygons.push_back(polygon);
    }
    return d;
}

}  // namespace axilo

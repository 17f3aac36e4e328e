// The arithmetic of the elevation view: the shaft outline in its soil
// profile in world coordinates, the fit of the world to the window, the
// mappings between world, screen and printed page, and what is drawn where.
// The window (TDlgSideView) only renders what these functions give.
//
// World coordinates are in the project's length unit: x across with the
// shaft axis at 0, y downward with y = depth + G. G, twice the stem
// diameter, puts the shaft head G above the ground line.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace axilo {

class TProgramData;

struct TWorldPoint {
    long double X = 0;
    long double Y = 0;
};

// One outline quadrilateral: P0 top left, P1 top right, P2 bottom left, P3
// bottom right; drawn as the polygon P0, P1, P3, P2.
struct TPileSection {
    TWorldPoint P0, P1, P2, P3;
};

struct TWorldWindow {
    long double XMin = 0;
    long double XMax = 0;
    long double YMin = 0;
    long double YMax = 0;
};

struct TProfileLayer {
    int SoilType = 0;
    long double Top = 0;
    long double Bottom = 0;
};

// What the view reads of the project.
struct TElevationInput {
    long double MinDiameter = 0;  // B
    long double BellRatio = 0;    // base over stem diameter
    long double BellAngle = 0;    // degrees from the vertical
    long double ShaftLength = 0;  // 0: drawn down to the last layer bottom
    std::vector<TProfileLayer> Layers;
};

TElevationInput ElevationInputOf(const TProgramData& Data);

struct TElevation {
    long double G = 0;      // ground offset, 2 B
    long double Dlast = 0;  // bottom of the last layer
    std::vector<TPileSection> Sections;  // the stem, then the bell if any
    std::vector<TProfileLayer> Layers;
    // The world rectangle that must be visible.
    TWorldWindow BaseWindow{-10, 10, 0, 10};
};

// The outline and the world rectangle that holds it, the origin and the
// deepest layer bottom. A bell is drawn for a bell angle above 0 and a ratio
// above 1 (a ratio of 1 or less is a straight shaft); it ends at the tip.
TElevation BuildElevation(const TElevationInput& Input);

// BaseWindow widened to the shape of the client area, so that world units
// have the same size in pixels across and down: x symmetrically, y
// downward. Nothing when the world or the client area has no width or no
// height: the profile cannot be drawn yet.
std::optional<TWorldWindow> FitWindow(const TWorldWindow& Base, int ClientWidth, int ClientHeight);

struct TPixel {
    int X = 0;
    int Y = 0;
    bool operator==(const TPixel&) const = default;
};

// Nearest integer, halves to the even neighbour, held within the range a
// painter can take.
int RoundPixel(long double Value);

// Client pixel of a world point; nothing for a client area without width
// or height.
std::optional<TPixel> WorldToScreen(const TWorldWindow& View, int ClientWidth, int ClientHeight, TWorldPoint P);
TWorldPoint ScreenToWorld(const TWorldWindow& View, int ClientWidth, int ClientHeight, int X, int Y);
// Page pixel: x on the scale of the view, y on the page's own scale with
// the shaft head at 10 % and the deepest bottom at 90 % of the height.
// Nothing when the profile has no depth.
std::optional<TPixel> WorldToPrinter(const TWorldWindow& View, int PageWidth, int PageHeight, long double G,
                                     long double Dlast, TWorldPoint P);

// "  Depth: " and the depth with one decimal.
std::string DepthReadout(long double Depth);

// Layer labels on screen and in print; empty for a code outside 1..9.
std::string ScreenLabel(int SoilType, long double Top, long double Bottom);
std::string PrintLabel(int SoilType, long double Top, long double Bottom);

// What one picture holds, in device pixels: the area filled with the
// window colour, the ground line, hatching and layer lines, the labels
// (each at the top left of its text) and the filled shaft polygons, drawn
// in that order.
struct TElevationDrawing {
    struct Line {
        TPixel A, B;
    };
    struct Label {
        TPixel At;
        std::string Text;
    };
    TPixel FillFrom, FillTo;
    std::vector<Line> Lines;
    std::vector<Label> Labels;
    std::vector<std::array<TPixel, 4>> Polygons;
};

TElevationDrawing ScreenDrawing(const TElevation& Elevation, const TWorldWindow& View, int ClientWidth,
                                int ClientHeight, int TextHeight);
// The drawing with every line end moved into the pixels of a Width x
// Height area: a line on the world window's lower or right edge (the
// deepest layer boundary) maps to the pixel just outside and is drawn on
// the last row or column instead.
TElevationDrawing KeepLinesInside(TElevationDrawing Drawing, int Width, int Height);

// Nothing when the profile has no depth to scale the page to.
std::optional<TElevationDrawing> PrintDrawing(const TElevation& Elevation, const TWorldWindow& View, int PageWidth,
                                              int PageHeight, int TextHeight);

struct TCornerPlaces {
    TPixel Label;   // top left of the "Pile Geometry" label
    TPixel Button;  // top left of the Print button
};

// The label in the top right corner of the view, the button in the bottom
// right, each Margin from the edges; on the left side instead when the
// shaft (pixels ShaftLeft to ShaftRight) leaves no room for them on the
// right but does on the left. A view too small for them keeps them in the
// right corners, never beyond the top or left edge.
TCornerPlaces CornerPlaces(int ClientWidth, int ClientHeight, int ShaftLeft, int ShaftRight, int LabelWidth,
                           int ButtonWidth, int ButtonHeight, int Margin);

}  // namespace axilo

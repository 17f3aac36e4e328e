// Where a graph's picture goes on a printed page and on a saved bitmap, and
// how large the bitmap is. Pure arithmetic in device pixels; the printing
// and saving code measures the surface, asks here and draws.
#pragma once

#include <optional>

namespace axilo {

struct TLayoutRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TLayoutRect&) const = default;
};

// What the layout of a picture depends on besides the page.
struct TPictureLayoutInput {
    int PixelsX = 96;  // px: pixels per inch across
    int PixelsY = 96;  // py: pixels per inch down
    int FontHeight = 14;  // fh: the scaled font height of the surface
    bool XOnTop = true;
    bool HasTitle = false;  // the graph title is not empty
    bool TitleOnTop = false;
    bool ShowLayers = false;
};

struct TPictureLayout {
    TLayoutRect Page;
    TLayoutRect Plot;  // L, T, R, B
    TLayoutRect Layer;  // CL, CT, CR, CB; all 0 without the soil column
    bool operator==(const TPictureLayout&) const = default;
};

// A printer page: its resolution, the size of its printable area and the
// unprintable strips round it, all in printer pixels.
struct TPrinterPage {
    int PixelsX = 600;
    int PixelsY = 600;
    int PrintableWidth = 0;
    int PrintableHeight = 0;
    int OffsetLeft = 0;
    int OffsetTop = 0;
    int OffsetRight = 0;
    int OffsetBottom = 0;
};

// Page margins in thousandths of an inch.
struct TPageMargins {
    int Left = 1000;
    int Top = 1000;
    int Right = 1000;
    int Bottom = 1000;
};

// A margin in thousandths of an inch as printer pixels at Ppi, rounded to
// the nearest pixel (halves to even), never inside the unprintable strip
// Offset. Saturates at the int range.
int PrinterMargin(int Thousandths, int Ppi, int Offset);

// The page rectangle in the coordinates of the printable area: each margin
// measured from its own edge of the paper, each at least that edge's strip.
TLayoutRect PrinterPageRect(const TPrinterPage& Printer, const TPageMargins& Margins);

// The picture on a printer page: two font heights and an eighth of an inch
// for the y title and labels, a quarter inch more above a title on top or
// half an inch below one at the bottom, and a one-inch soil column.
TPictureLayout PrinterLayout(const TLayoutRect& Page, const TPictureLayoutInput& In);

// The picture on a bitmap of Width x Height pixels, laid out as on the
// window but with a soil column half an inch wide.
TPictureLayout BitmapLayout(int Width, int Height, const TPictureLayoutInput& In);

struct TBitmapSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TBitmapSize&) const = default;
};

// Pixels of Inches at Ppi, rounded to the nearest pixel (halves to even);
// nullopt when the result is not a positive int (no bitmap can have it).
std::optional<int> BitmapPixels(long double Ppi, long double Inches);

// The bitmap of the Save Attributes dialog; nullopt when either side does
// not fit, which is reported as running out of memory.
std::optional<TBitmapSize> BitmapSize(long double Ppi, long double WidthInches, long double HeightInches);

}  // namespace axilo

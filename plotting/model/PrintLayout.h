// Where a graph's picture goes on a printed page and on a saved bitmap, and
// how large the bitmap is. Pure arithmetic in device pixels; the printing
// and saving code measures the surface, asks here and draws.
#pragma once

#include "PlotGeometry.h"

#include <optional>

namespace axilo {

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
TPixelRect PrinterPageRect(const TPrinterPage& Printer, const TPageMargins& Margins);

// The picture on a printer page: two font heights and an eighth of an inch
// for the y title and labels, a quarter inch more above a title on top or
// half an inch below one at the bottom, and a one-inch soil column. The
// page gives the size; In.Width and In.Height are not used.
TPlotLayout PrinterLayout(const TPixelRect& Page, const TLayoutInput& In);

// The picture on a bitmap of In.Width x In.Height pixels, laid out as on
// the window but with a soil column half an inch wide.
TPlotLayout BitmapLayout(const TLayoutInput& In);

struct TBitmapSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TBitmapSize&) const = default;
};

// Pixels of Inches at Ppi, rounded to the nearest pixel (halves to even);
// nullopt when the result is not a positive int (no bitmap can have it).
std::optional<int> BitmapPixels(long double Ppi, long double Inches);

// Largest picture data of a saved bitmap: 24-bit rows, each padded to whole
// 32-bit words, with the 54-byte file head must fit the BMP format's
// signed 32-bit sizes.
inline constexpr long long kMaxBitmapFileBytes = 2147483647;

// Bytes of a 24-bit BMP file of Width x Height pixels.
long long BitmapFileBytes(int Width, int Height);

// The bitmap of the Save Attributes dialog; nullopt when either side is no
// int or the file would be larger than kMaxBitmapFileBytes, which is
// reported as running out of memory.
std::optional<TBitmapSize> BitmapSize(long double Ppi, long double WidthInches, long double HeightInches);

// The memory the program may still take: what the system has available
// (free memory the kernel can give, and free swap), and no more than the
// address-space limit (ulimit -v) leaves beside what the program holds.
long long AvailableMemoryBytes();

// Room kept for the rest of the program beside a bitmap.
inline constexpr long long kMemoryReserveBytes = 64LL << 20;

// A bitmap is drawn and saved in its own 24-bit rows, as large as the
// file's; it is made only when those fit in Available with the reserve
// beside them, so that the program is never stopped for lack of memory
// while it draws.
bool BitmapFitsMemory(TBitmapSize Size, long long Available);

}  // namespace axilo

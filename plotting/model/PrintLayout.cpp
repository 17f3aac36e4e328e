/*
 * Computes, in device pixels, where a graph's picture sits on a printer page or a bitmap, and
 * whether a bitmap can be made. PrinterPageRect turns margins into a page rectangle through
 * PrinterMargin, and PrinterLayout divides that rectangle into plot area and soil column.
 * BitmapLayout reuses the window layout and narrows the column. BitmapSize converts inches to
 * pixels and caps the file size, and BitmapFitsMemory compares that size with
 * AvailableMemoryBytes, which reads /proc and the address-space limit.
 */
#include "PrintLayout.h"

#include "IntegerHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include <sys/resource.h>
#include <unistd.h>

namespace axilo {

namespace {

constexpr long double kIntMax = std::numeric_limits<int>::max();

// Room for the x or y axis title and the tick labels beside the plot area.
int AxisRoom(int Ppi, int Fh)
{
    // Example at 600 ppi with font height 40: 80 + 75 + 5 = 160 pixels.
    return 2 * Fh + Ppi / 8 + Fh / 8;
}

}  // namespace

int PrinterMargin(int Thousandths, int Ppi, int Offset)
{
    // Computed in long double so that Thousandths * Ppi cannot overflow int. Example: 1000
    // thousandths at 600 ppi gives 600 pixels.
    const long double pixels = static_cast<long double>(Thousandths) * Ppi / 1000.0L;
    int margin = 0;
    // Out-of-range values are clamped to plus or minus INT_MAX before rounding, so the cast to int
    // stays in range.
    if (pixels > kIntMax)
        margin = std::numeric_limits<int>::max();
    else if (pixels < -kIntMax)
        margin = -std::numeric_limits<int>::max();
    else
        margin = static_cast<int>(IntegerHelpers::RoundInt64(pixels));
    // A margin is never smaller than the unprintable strip on its side.
    return IntegerHelpers::Max(margin, Offset);
}

TPixelRect PrinterPageRect(const TPrinterPage& P, const TPageMargins& M)
{
    const int left = PrinterMargin(M.Left, P.PixelsX, P.OffsetLeft);
    const int top = PrinterMargin(M.Top, P.PixelsY, P.OffsetTop);
    const int right = PrinterMargin(M.Right, P.PixelsX, P.OffsetRight);
    const int bottom = PrinterMargin(M.Bottom, P.PixelsY, P.OffsetBottom);
    // The paper's right edge lies OffsetRight beyond the printable area.
    const auto edge = [](int size, int offset, int margin) {
        // Summed in 64 bits so that size + offset cannot overflow before the margin is subtracted.
        return static_cast<int>(static_cast<std::int64_t>(size) + offset - margin);
    };
    // Subtracting the offsets moves from paper coordinates to those of the printable area, whose
    // origin lies OffsetLeft, OffsetTop in from the paper's corner.
    return {left - P.OffsetLeft, top - P.OffsetTop, edge(P.PrintableWidth, P.OffsetRight, right),
            edge(P.PrintableHeight, P.OffsetBottom, bottom)};
}

TPlotLayout PrinterLayout(const TPixelRect& Page, const TLayoutInput& In)
{
    const int px = In.PixelsX, py = In.PixelsY, fh = In.FontHeight;
    TPlotLayout out;
    out.Page = Page;
    TPixelRect& p = out.Plot;
    // The y-axis room on the left uses the horizontal resolution; the x-axis room uses the
    // vertical one.
    p.Left = Page.Left + AxisRoom(px, fh);
    p.Right = Page.Right;
    if (In.XOnTop) {
        p.Top = Page.Top + AxisRoom(py, fh);
        p.Bottom = Page.Bottom;
    } else {
        p.Top = Page.Top;
        p.Bottom = Page.Bottom - AxisRoom(py, fh);
    }
    if (In.HasTitle) {
        if (In.TitleOnTop)
            p.Top += py / 4;
        else
            p.Bottom -= py / 2;
    }
    if (In.ShowLayers) {
        // The plot gives up one inch (px pixels) on the right. The column starts a fifth of an
        // inch past the plot's new right edge and ends at the old one.
        p.Right -= px;
        out.Layer = {p.Right + px / 5, p.Top, p.Right + px, p.Bottom};
    }
    return out;
}

TPlotLayout BitmapLayout(const TLayoutInput& In)
{
    TLayoutInput noColumn = In;
    // WindowLayout is asked for no column, so its plot keeps its full width; the half-inch column
    // is then cut here.
    noColumn.ShowLayers = false;
    TPlotLayout out = WindowLayout(noColumn);
    if (In.ShowLayers) {
        const int px = In.PixelsX;
        TPixelRect& p = out.Plot;
        p.Right -= px / 2;
        out.Layer = {p.Right + px / 5, p.Top, p.Right + px / 2, p.Bottom};
    }
    return out;
}

std::optional<int> BitmapPixels(long double Ppi, long double Inches)
{
    const long double pixels = Ppi * Inches;
    // The negated comparison is also true for NaN, so NaN, negatives and values under half a pixel
    // are rejected together.
    if (!(pixels >= 0.5L) || pixels > kIntMax)  // NaN and infinity too
        return std::nullopt;
    const std::int64_t n = IntegerHelpers::RoundInt64(pixels);
    // Rounding half to even turns 0.5 into 0, which this check rejects.
    if (n < 1 || n > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(n);
}

long long BitmapFileBytes(int Width, int Height)
{
    // Each row holds 3 bytes per pixel, padded to a multiple of 4. Example: width 432 gives (10368
    // + 31) / 32 * 4 = 1296 bytes per row, and 54 bytes of header are added.
    const long long row = (static_cast<long long>(Width) * 24 + 31) / 32 * 4;
    return 54 + row * Height;
}

long long AvailableMemoryBytes()
{
    // Starts at the largest long long, so when neither source applies there is no limit.
    long long available = std::numeric_limits<long long>::max();
    // MemAvailable and SwapFree, in kB.
    if (std::FILE* f = std::fopen("/proc/meminfo", "r")) {
        char name[64];
        long long kb = 0;
        long long sum = 0;
        int found = 0;
        while (std::fscanf(f, "%63s %lld kB", name, &kb) == 2)
            if (std::strcmp(name, "MemAvailable:") == 0 || std::strcmp(name, "SwapFree:") == 0) {
                sum += kb * 1024;
                ++found;
            }
        std::fclose(f);
        // Only when both MemAvailable and SwapFree were read does their sum replace the unbounded
        // start value.
        if (found == 2)
            available = sum;
    }
    rlimit limit{};
    // Under an address-space limit, the result is capped at the limit minus the process's current
    // virtual size. That size is the first field of /proc/self/statm, in pages, and the difference
    // is never allowed below 0.
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        long long pages = 0;
        if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%lld", &pages) != 1)
                pages = 0;
            std::fclose(f);
        }
        const long long held = pages * ::sysconf(_SC_PAGESIZE);
        available = std::min(available, std::max(0LL, static_cast<long long>(limit.rlim_cur) - held));
    }
    return available;
}

bool BitmapFitsMemory(TBitmapSize Size, long long Available)
{
    // The reserve is taken from Available, so a bitmap is refused unless 64 MiB remain beside its
    // rows.
    return BitmapFileBytes(Size.Width, Size.Height) <= Available - kMemoryReserveBytes;
}

std::optional<TBitmapSize> BitmapSize(long double Ppi, long double WidthInches, long double HeightInches)
{
    const auto w = BitmapPixels(Ppi, WidthInches);
    const auto h = BitmapPixels(Ppi, HeightInches);
    // Either side failing BitmapPixels, or a file over the BMP size cap, gives nullopt.
    if (!w || !h || BitmapFileBytes(*w, *h) > kMaxBitmapFileBytes)
        return std::nullopt;
    return TBitmapSize{*w, *h};
}

}  // namespace axilo

#include "PrintLayout.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace axilo {

// Failed comparisons show the four edges.
static void PrintTo(const TPixelRect& r, std::ostream* os)
{
    *os << "(" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << ")";
}

}  // namespace axilo

namespace {

using axilo::TBitmapSize;
using axilo::TPixelRect;
using axilo::TPageMargins;
using axilo::TLayoutInput;
using axilo::TPrinterPage;

// ---- margins and the page rectangle on a printer ----

TEST(PrinterMargins, ThousandthsOfAnInchBecomePixelsButNeverLessThanTheStrip)
{
    struct Case {
        int thousandths, ppi, offset, pixels;
    };
    const std::vector<Case> cases = {
        {1000, 600, 25, 600},  // one inch
        {10, 600, 25, 25},  // 6 pixels lie inside the unprintable strip
        {1001, 500, 0, 500},  // 500.5: halves go to the even pixel
        {1003, 500, 0, 502},  // 501.5
        {1250, 300, 0, 375},
        {0, 600, 0, 0},
        {INT_MAX, 1200, 0, INT_MAX},  // 2.6e9 pixels saturate
    };
    for (const Case& c : cases)
        EXPECT_EQ(axilo::PrinterMargin(c.thousandths, c.ppi, c.offset), c.pixels)
            << c.thousandths << " at " << c.ppi << " dpi, strip " << c.offset;
}

TEST(PrinterMargins, PageRectangleInTheCoordinatesOfThePrintableArea)
{
    struct Case {
        const char* what;
        TPrinterPage printer;
        TPageMargins margins;
        TPixelRect page;
    };
    // Letter paper at 600 dpi is 5100 x 6600 pixels; strips of 25 leave a
    // printable area of 5050 x 6550 starting 25 pixels into the paper.
    const TPrinterPage letter{600, 600, 5050, 6550, 25, 25, 25, 25};
    // Strips 30, 40, 50, 60 leave 5100 - 80 = 5020 by 6600 - 100 = 6500.
    const TPrinterPage uneven{600, 600, 5020, 6500, 30, 40, 50, 60};
    const std::vector<Case> cases = {
        // 600 - 25 = 575; 5050 + 25 - 600 = 4475; 6550 + 25 - 600 = 5975.
        {"one inch all round", letter, {1000, 1000, 1000, 1000}, {575, 575, 4475, 5975}},
        {"margins inside the strips", letter, {10, 10, 10, 10}, {0, 0, 5050, 6550}},
        // Half an inch is 300: 300 - 30, 300 - 40, 5020 + 50 - 300, 6500 + 60 - 300;
        // on the paper that is 300 from every edge.
        {"each margin against its own strip", uneven, {500, 500, 500, 500}, {270, 260, 4770, 6260}},
        // The right and bottom margins are held at their own strips, 50 and 60.
        {"small right and bottom margins", uneven, {500, 500, 10, 10}, {270, 260, 5020, 6500}},
        // 1000 across at 600 dpi, 1000 down at 300 dpi: 600 and 300 pixels.
        {"different resolutions across and down", {600, 300, 5000, 3250, 0, 0, 0, 0}, {1000, 1000, 1000, 1000},
         {600, 300, 4400, 2950}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(axilo::PrinterPageRect(c.printer, c.margins), c.page);
    }
}

// ---- the picture on a printer page ----

TEST(PrinterLayout, PlotAreaTitleRoomAndOneInchSoilColumn)
{
    // fh 67: 8 points at 600 dpi. Room for an axis: 2 x 67 + 600 div 8 +
    // 67 div 8 = 134 + 75 + 8 = 217.
    const TPixelRect page{575, 575, 4475, 5975};
    struct Case {
        const char* what;
        TLayoutInput in;
        TPixelRect plot, layer;
    };
    const std::vector<Case> cases = {
        {"x axis on top", {0, 0, 600, 600, 67, true, false, false, false}, {792, 792, 4475, 5975}, {}},
        {"x axis at the bottom", {0, 0, 600, 600, 67, false, false, false, false}, {792, 575, 4475, 5758}, {}},
        // A quarter inch (150) above a title on top, half an inch (300) below one at the bottom.
        {"title on top", {0, 0, 600, 600, 67, true, true, true, false}, {792, 942, 4475, 5975}, {}},
        {"title at the bottom", {0, 0, 600, 600, 67, true, true, false, false}, {792, 792, 4475, 5675}, {}},
        {"title at the bottom below the x axis", {0, 0, 600, 600, 67, false, true, false, false},
         {792, 575, 4475, 5458}, {}},
        {"no title: its place takes no room", {0, 0, 600, 600, 67, true, false, true, false}, {792, 792, 4475, 5975}, {}},
        // R = 4475 - 600; the column runs from R + 600 div 5 to the old right edge.
        {"soil column", {0, 0, 600, 600, 67, true, false, false, true}, {792, 792, 3875, 5975}, {3995, 792, 4475, 5975}},
        {"soil column beside a title on top", {0, 0, 600, 600, 67, true, true, true, true}, {792, 942, 3875, 5975},
         {3995, 942, 4475, 5975}},
        // Down at 300 dpi the axis room is 134 + 37 + 8 = 179, a quarter inch 75.
        {"resolutions differ", {0, 0, 600, 300, 67, true, true, true, false}, {792, 575 + 179 + 75, 4475, 5975}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto l = axilo::PrinterLayout(page, c.in);
        EXPECT_EQ(l.Page, page);
        EXPECT_EQ(l.Plot, c.plot);
        EXPECT_EQ(l.Layer, c.layer);
    }
}

// ---- the picture on a bitmap ----

TEST(BitmapLayout, WindowLayoutWithAHalfInchSoilColumn)
{
    struct Case {
        const char* what;
        int width, height;
        TLayoutInput in;
        TPixelRect plot, layer;
    };
    // 6 x 4 in at 72 ppi with fh 8 (8 points at 72 ppi): axis room
    // 16 + 9 + 1 = 26; right and bottom room 72 div 4 + 8 div 2 = 22.
    // At 300 ppi fh is 33: axis room 66 + 37 + 4 = 107, right room 75 + 16 = 91.
    const std::vector<Case> cases = {
        {"x axis on top", 432, 288, {0, 0, 72, 72, 8, true, false, false, false}, {26, 26, 410, 266}, {}},
        // T = 8 div 2 + 72 div 4 = 22; B = 288 - 26.
        {"x axis at the bottom", 432, 288, {0, 0, 72, 72, 8, false, false, false, false}, {26, 22, 410, 262}, {}},
        // One font height and an eighth of one for the title: 26 + 1 + 8.
        {"title on top", 432, 288, {0, 0, 72, 72, 8, true, true, true, false}, {26, 35, 410, 266}, {}},
        {"title at the bottom", 432, 288, {0, 0, 72, 72, 8, true, true, false, false}, {26, 26, 410, 258}, {}},
        // R = 410 - 36; column from R + 72 div 5 = 388 to R + 36 = 410.
        {"soil column", 432, 288, {0, 0, 72, 72, 8, true, false, false, true}, {26, 26, 374, 266}, {388, 26, 410, 266}},
        {"300 ppi", 1800, 1200, {0, 0, 300, 300, 33, true, false, false, false}, {107, 107, 1709, 1109}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto in = c.in;
        in.Width = c.width;
        in.Height = c.height;
        const auto l = axilo::BitmapLayout(in);
        EXPECT_EQ(l.Page, (TPixelRect{0, 0, c.width, c.height}));
        EXPECT_EQ(l.Plot, c.plot);
        EXPECT_EQ(l.Layer, c.layer);
    }
}

TEST(BitmapSize, FileBytesOfPaddedTwentyFourBitRows)
{
    EXPECT_EQ(axilo::BitmapFileBytes(432, 288), 54 + 1296LL * 288);  // 432 x 3 = 1296, a whole number of words
    EXPECT_EQ(axilo::BitmapFileBytes(1, 1), 54 + 4);  // 3 bytes padded to 4
    EXPECT_EQ(axilo::BitmapFileBytes(5, 2), 54 + 16 * 2);  // 15 bytes padded to 16
}

TEST(BitmapSize, InchesTimesPixelsPerInchRoundedHalvesToEven)
{
    struct Case {
        long double ppi, width, height;
        std::optional<TBitmapSize> size;
    };
    const long double inf = std::numeric_limits<long double>::infinity();
    const std::vector<Case> cases = {
        {72, 6, 4, TBitmapSize{432, 288}},  // the dialog's defaults
        {75, 4.5L, 2.5L, TBitmapSize{338, 188}},  // 337.5 and 187.5 go up to even
        {73, 4.5L, 2, TBitmapSize{328, 146}},  // 328.5 goes down to even
        {10, 2, 2, TBitmapSize{20, 20}},  // the smallest the dialog allows
        {1073741824, 2, 2, std::nullopt},  // 2^31 pixels would wrap
        {2147483647, 2, 3, std::nullopt},
        // 20000 x 20000: rows of 60000 bytes, 1.2e9 bytes in all.
        {10000, 2, 2, TBitmapSize{20000, 20000}},
        // 30000 x 30000 would take 2.7e9 bytes, more than a BMP file holds.
        {10000, 3, 3, std::nullopt},
        // One row: 3 x 715827864 = 2147483592 bytes and the head of 54 just fit;
        // a pixel more pads to 2147483596 bytes and does not.
        {715827864, 1, 1.0L / 715827864, TBitmapSize{715827864, 1}},
        {715827865, 1, 1.0L / 715827865, std::nullopt},
        {72, inf, 4, std::nullopt},
        {72, 6, 0.001L, std::nullopt},  // less than a pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " in at " << c.ppi);
        const auto s = axilo::BitmapSize(c.ppi, c.width, c.height);
        ASSERT_EQ(s.has_value(), c.size.has_value());
        if (s) {
            EXPECT_EQ(s->Width, c.size->Width);
            EXPECT_EQ(s->Height, c.size->Height);
        }
    }
}

// The 24-bit rows of the bitmap and the reserve must fit in what is left:
// 26 x 26 in at 1000 ppi is 26000 rows of 78000 bytes, 2028000054 bytes
// with the head.
TEST(BitmapSize, ABitmapIsMadeOnlyWhenItsRowsAndTheReserveFit)
{
    const TBitmapSize large{26000, 26000};
    const long long need = 2028000054LL;
    ASSERT_EQ(axilo::BitmapFileBytes(large.Width, large.Height), need);
    struct Case {
        long long available;
        bool fits;
    };
    const Case cases[] = {
        {4LL << 30, true},
        {need + axilo::kMemoryReserveBytes, true},
        {need + axilo::kMemoryReserveBytes - 1, false},
        {need, false},
        {0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(axilo::BitmapFitsMemory(large, c.available), c.fits) << c.available;
    EXPECT_TRUE(axilo::BitmapFitsMemory({432, 288}, axilo::kMemoryReserveBytes + 373302));
}

}  // namespace

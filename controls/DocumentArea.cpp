/*
 * Integer arithmetic that sizes a document frame and places windows in the visible area, one axis
 * at a time. The three functions share no state.
 */
#include "DocumentArea.h"

#include <algorithm>

namespace axilo {

namespace {

// Position 700, Size 300, Room 800 gives 500; a negative position gives 0; Size 900 gives 0.
int PlaceAlong(int Position, int Size, int Room)
{
    if (Size > Room)
        return 0;
    return std::clamp(Position, 0, Room - Size);
}

}  // namespace

TAreaSize FrameSizeFor(TAreaSize Window, TAreaSize Chrome, TAreaSize Least, TAreaSize Available)
{
    const auto along = [](int window, int chrome, int least, int available) {
        // Min is taken after max, so Available wins when Least exceeds it: window 600 plus chrome
        // 40 gives 640, capped to 500.
        return std::min(std::max(window + chrome, least), available);
    };
    return {along(Window.Width, Chrome.Width, Least.Width, Available.Width),
            along(Window.Height, Chrome.Height, Least.Height, Available.Height)};
}

TAreaRect PlaceInArea(const TAreaRect& Window, int AreaWidth, int AreaHeight)
{
    TAreaRect r = Window;
    r.Left = PlaceAlong(Window.Left, Window.Width, AreaWidth);
    r.Top = PlaceAlong(Window.Top, Window.Height, AreaHeight);
    return r;
}

std::vector<TAreaRect> CascadeInArea(const std::vector<TAreaRect>& Sizes, int Step, int AreaWidth, int AreaHeight)
{
    std::vector<TAreaRect> out;
    out.reserve(Sizes.size());
    int offset = 0;
    for (const TAreaRect& size : Sizes) {
        // The title bar must stay in the area, and a window that fits must
        // fit whole.
        const bool titleOut = offset + Step > AreaHeight || offset + Step > AreaWidth;
        const bool spillsOver = (size.Width <= AreaWidth && offset + size.Width > AreaWidth) ||
                                (size.Height <= AreaHeight && offset + size.Height > AreaHeight);
        // Requiring offset > 0 keeps the first window at (0,0) even when it does not fit. With
        // Step 20, a 400x300 area and 200x200 windows, the offset reaches 100, then resets at 120
        // because 120 + 200 > 300.
        if (offset > 0 && (titleOut || spillsOver))
            offset = 0;
        out.push_back({offset, offset, size.Width, size.Height});
        offset += Step;
    }
    return out;
}

}  // namespace axilo

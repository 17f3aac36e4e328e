// The arithmetic of the document area in which the program's windows open:
// where a new window goes so that it can be seen, and where Cascade puts
// the windows. Coordinates are those of the area's visible part, whose
// top-left corner is (0, 0).
#pragma once

#include <vector>

namespace axilo {

struct TAreaRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TAreaRect&) const = default;
};

struct TAreaSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TAreaSize&) const = default;
};

// The size of the frame around a document area at which a window of size
// Window (its own frame included) opens whole in the area: Chrome is what
// the frame holds besides the area (its size less the area's). Never
// smaller than Least, nor larger than Available (the room the screen
// gives); there the area scrolls to the rest of the window.
TAreaSize FrameSizeFor(TAreaSize Window, TAreaSize Chrome, TAreaSize Least, TAreaSize Available);

// A new window proposed at Window, moved (never shrunk) so that it lies
// inside the visible area where it fits; in a direction where it does not
// fit, its left or top edge goes to the area's, so that its corner shows.
TAreaRect PlaceInArea(const TAreaRect& Window, int AreaWidth, int AreaHeight);

// Cascade: each window keeps its size (Sizes hold width and height; a
// window that has to be larger to be usable is given that size by the
// caller) and its top-left corner steps Step down and right from the
// previous one's. A window whose title bar (Step high) would leave the
// area starts the cascade again at the top-left corner.
std::vector<TAreaRect> CascadeInArea(const std::vector<TAreaRect>& Sizes, int Step, int AreaWidth, int AreaHeight);

}  // namespace axilo

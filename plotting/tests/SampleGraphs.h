// Graphs the plotting tests draw.
#pragma once

#include "GraphModel.h"

#include <array>
#include <string>

namespace axilo::test {

// One straight curve of two points.
struct TCurveEnds {
    TFloatPoint From;
    TFloatPoint To;
};

// Load against depth (x units F2, depth units L2) in three straight curves,
// drawn black, blue and red, without markers.
inline void FillLoadAgainstDepth(TGraphPlot& g, const std::string& XCaption,
                                 const std::array<TCurveEnds, 3>& Curves)
{
    g.XCaption = XCaption;
    g.XUnits = "F2";
    g.YCaption = "Depth ";
    g.YUnits = "L2";
    g.SetLineCount(3);
    g.SetPointCount(2);
    for (int i = 0; i < 3; ++i) {
        g.GetPoint(i, 0) = Curves[static_cast<std::size_t>(i)].From;
        g.GetPoint(i, 1) = Curves[static_cast<std::size_t>(i)].To;
    }
    g.Markers = 0;
}

}  // namespace axilo::test

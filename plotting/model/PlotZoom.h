// Zoom arithmetic of the plot window: a rubber band zooms in (never below
// a twentieth of the full range), a right click zooms out round the clicked
// value (never beyond the full range).
#pragma once

#include "PlotGeometry.h"

namespace axilo {

inline constexpr int kZoomLimit = 20;

struct TAxisSpan {
    long double Min = 0;
    long double Max = 0;
    bool operator==(const TAxisSpan&) const = default;
};

// New span of one axis from two values of a band (either order): a span
// shorter than a twentieth of the full one becomes that twentieth, centred
// on the band's middle and moved inside the full span.
TAxisSpan ZoomInAxis(const TAxisSpan& Full, long double A, long double B);
// Twice the current span (at most the full one) round the clicked value,
// moved inside the full span.
TAxisSpan ZoomOutAxis(const TAxisSpan& Current, const TAxisSpan& Full, long double Clicked);

TPlotRange ZoomIn(const TPlotRange& Full, const TFloatPoint& A, const TFloatPoint& B);
TPlotRange ZoomOut(const TPlotRange& Current, const TPlotRange& Full, const TFloatPoint& Clicked);

// A point moved into the plot area (edges included).
TPixelPoint ClampToPlot(TPixelPoint P, const TPixelRect& Plot);
bool InsidePlot(TPixelPoint P, const TPixelRect& Plot);

// A band released here zooms: neither its column nor its row is the start's.
bool BandZooms(TPixelPoint Start, TPixelPoint Release);

}  // namespace axilo

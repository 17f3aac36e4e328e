/*
 * Turns a rubber band or a right click into a new plot range, one axis at a time. ZoomIn and
 * ZoomOut split the range into x and y spans, call the per-axis function and reassemble the
 * result. The pixel helpers clamp and test points against the plot rectangle and decide whether a
 * released band zooms at all.
 */
#include "PlotZoom.h"

#include <algorithm>

namespace axilo {

TAxisSpan ZoomInAxis(const TAxisSpan& Full, long double A, long double B)
{
    TAxisSpan s{std::min(A, B), std::max(A, B)};
    const long double full = Full.Max - Full.Min;
    // Example: full span 0..100 and band 40..42. Since 100 > 20 * 2, the span widens to 5 round
    // 41, giving 38.5..43.5. Near an edge it is then shifted inside, keeping its length.
    if (full > kZoomLimit * (s.Max - s.Min)) {
        const long double middle = (s.Min + s.Max) / 2;
        s = {middle - full / (2 * kZoomLimit), middle + full / (2 * kZoomLimit)};
        const long double length = s.Max - s.Min;
        if (s.Min < Full.Min)
            s = {Full.Min, Full.Min + length};
        if (s.Max > Full.Max)
            s = {Full.Max - length, Full.Max};
    }
    return s;
}

TAxisSpan ZoomOutAxis(const TAxisSpan& Current, const TAxisSpan& Full, long double Clicked)
{
    // The half-width is the current length, so the new span is twice the current one, but never
    // more than the full span.
    const long double h = std::min(Current.Max - Current.Min, (Full.Max - Full.Min) / 2);
    // The upper bound is raised to at least the lower one, so clamp's precondition (low <= high)
    // holds when the half-width equals half the full span.
    const long double c = std::clamp(Clicked, Full.Min + h, std::max(Full.Min + h, Full.Max - h));
    return {c - h, c + h};
}

TPlotRange ZoomIn(const TPlotRange& Full, const TFloatPoint& A, const TFloatPoint& B)
{
    const TAxisSpan x = ZoomInAxis({Full.XMin, Full.XMax}, A.X, B.X);
    const TAxisSpan y = ZoomInAxis({Full.YMin, Full.YMax}, A.Y, B.Y);
    return {x.Min, x.Max, y.Min, y.Max};
}

TPlotRange ZoomOut(const TPlotRange& Current, const TPlotRange& Full, const TFloatPoint& Clicked)
{
    const TAxisSpan x = ZoomOutAxis({Current.XMin, Current.XMax}, {Full.XMin, Full.XMax}, Clicked.X);
    const TAxisSpan y = ZoomOutAxis({Current.YMin, Current.YMax}, {Full.YMin, Full.YMax}, Clicked.Y);
    return {x.Min, x.Max, y.Min, y.Max};
}

TPixelPoint ClampToPlot(TPixelPoint P, const TPixelRect& Plot)
{
    // The max keeps clamp's bounds ordered even for a rectangle with Right < Left or Bottom < Top.
    return {std::clamp(P.X, Plot.Left, std::max(Plot.Left, Plot.Right)),
            std::clamp(P.Y, Plot.Top, std::max(Plot.Top, Plot.Bottom))};
}

bool InsidePlot(TPixelPoint P, const TPixelRect& Plot)
{
    return P.X >= Plot.Left && P.X <= Plot.Right && P.Y >= Plot.Top && P.Y <= Plot.Bottom;
}

bool BandZooms(TPixelPoint Start, TPixelPoint Release)
{
    // A release in the start's column or row gives a band of zero width or height, which does not
    // zoom.
    return Release.X != Start.X && Release.Y != Start.Y;
}

}  // namespace axilo

// Draws the picture of a graph on any QPaintDevice: the plot window on
// every paint, a printer page or a bitmap. The caller fills a TPlotDrawState
// for its surface (page and plot rectangles, resolution, base font height,
// target) and hands it with a painter that is active on that surface.
#pragma once

#include "PlotGeometry.h"
#include "GraphModel.h"

#include <QFont>
#include <QString>

#include <vector>

class QPainter;

namespace axilo {

// Kind of surface: the legend box is drawn on hard copies only, and
// printers take the larger pattern tiles.
enum class TDrawTarget { dtScreen, dtPrinter, dtBitmap };

struct TPlotDrawState {
    const TGraphPlot* Graph = nullptr;
    TPlotRange Range;  // ranges now shown
    TDrawTarget Target = TDrawTarget::dtScreen;
    int PixelsX = 96;  // pixels per inch of the surface
    int PixelsY = 96;
    // Em height in pixels of the surface's base font before the graph's
    // SizeFont scale: ScreenFontHeight on the window, HardCopyFontHeight on
    // printers and bitmaps.
    int FontHeight = 14;
    // Page (Right and Bottom exclusive), plot area and soil column.
    TPlotLayout Layout;
    // The legend list's entries, for the legend box of hard copies.
    std::vector<TLegendEntry> Legend;
};

// The picture's font: Times New Roman (a metric twin stands in where it is
// missing), BaseHeight * Scale div 10 pixels high.
QFont PlotFont(int BaseHeight, int Scale, bool Bold);

// Draws the whole picture within State.Layout.Page. A page smaller than one
// inch either way stays white; a plot area with no room inside its outline
// gets titles only.
void DrawPlot(QPainter& Painter, const TPlotDrawState& State);

}  // namespace axilo

// The plot window's legend list as data: its entries (one per active
// curve, in curve order; entry e goes with the Plot menu's curve item e),
// their upkeep after the legend and Active Curves dialogs, and its size.
#pragma once

#include "GraphModel.h"

#include <string>
#include <vector>

namespace axilo {

// Entries after the Active Curves dialog: the active curves with their
// names (the caption event is asked only when a window is made).
std::vector<TLegendEntry> ActiveLegend(const TGraphPlot& Graph);

// Names from the legend editor, one per curve: each curve takes its name,
// and the entry of an active curve takes the new text. Names beyond the
// curve count are ignored.
void ApplyLineNames(TGraphPlot& Graph, const std::vector<std::string>& Names, std::vector<TLegendEntry>& Legend);

// The text an entry shows: " *" follows it while its curve is drawn.
std::string LegendItemText(const TGraphPlot& Graph, const TLegendEntry& Entry);

// ---- sizes ----

inline constexpr int kLegendFontPoints = 11;  // the list's font as designed
inline constexpr int kLegendItemHeight = 16;
inline constexpr int kLegendNarrowest = 21;

// Font size in points for a Font Size tag: Tag * LegendFont div 10.
int LegendFontPoints(int Tag, int LegendFont);
// Item height in pixels: points * 3 div 2.
int LegendItemHeight(int FontPoints);
// Height: entries * item height + 3.
int LegendHeight(int Entries, int ItemHeight);
// Width widened (never narrowed) to each entry's text with " *" (given in
// TextWidths) plus a quarter inch.
int LegendWidth(int Current, const std::vector<int>& TextWidths, int PixelsPerInch);

// Position along one axis that keeps a list of Size wholly inside Client
// (0 when it is larger).
int KeepInside(int Position, int Size, int Client);

}  // namespace axilo

/*
 * Keeps the legend list in step with a graph's curves. ActiveLegend builds one entry per active
 * curve, in curve order. ApplyLineNames renames the curves and rewrites the matching entries by
 * counting active curves, and LegendItemText marks the curves that are drawn. The remaining
 * helpers turn a font tag into points, item height, list height and width, and KeepInside clamps
 * the list's position.
 */
#include "PlotLegend.h"

#include <algorithm>

namespace axilo {

std::vector<TLegendEntry> ActiveLegend(const TGraphPlot& Graph)
{
    std::vector<TLegendEntry> entries;
    for (int i = 0; i < Graph.GetLineCount(); ++i)
        if (Graph.GetLine(i).Active)
            entries.push_back({i, Graph.GetLine(i).GetName()});
    return entries;
}

void ApplyLineNames(TGraphPlot& Graph, const std::vector<std::string>& Names, std::vector<TLegendEntry>& Legend)
{
    // position counts the active curves passed so far, so it is the index of the current curve's
    // legend entry. Entries beyond Legend's size are skipped, but their curves are still renamed.
    std::size_t position = 0;
    for (int i = 0; i < Graph.GetLineCount() && static_cast<std::size_t>(i) < Names.size(); ++i) {
        TLine& line = Graph.GetLine(i);
        line.Name = Names[static_cast<std::size_t>(i)];
        if (!line.Active)
            continue;
        if (position < Legend.size())
            Legend[position].Text = line.Name;
        ++position;
    }
}

std::string LegendItemText(const TGraphPlot& Graph, const TLegendEntry& Entry)
{
    // An entry whose curve index is out of range shows its text without the marker.
    const bool shown = Entry.Curve >= 0 && Entry.Curve < Graph.GetLineCount() && Graph.GetLine(Entry.Curve).Shown;
    return shown ? Entry.Text + " *" : Entry.Text;
}

int LegendFontPoints(int Tag, int LegendFont)
{
    // Integer division truncates: tag 8 with font 11 gives 88 / 10 = 8 points.
    return Tag * LegendFont / 10;
}

int LegendItemHeight(int FontPoints)
{
    return FontPoints * 3 / 2;
}

int LegendHeight(int Entries, int ItemHeight)
{
    return Entries * ItemHeight + 3;
}

int LegendWidth(int Current, const std::vector<int>& TextWidths, int PixelsPerInch)
{
    int width = Current;
    for (int w : TextWidths)
        width = std::max(width, w + PixelsPerInch / 4);
    return width;
}

int KeepInside(int Position, int Size, int Client)
{
    // When Size exceeds Client, Client - Size is negative and the outer max gives 0. Example:
    // position 50, size 30, client 60 gives min(50, 30) = 30.
    return std::max(0, std::min(Position, Client - Size));
}

}  // namespace axilo

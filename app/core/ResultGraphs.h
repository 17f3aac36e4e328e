// The thirteen result graphs of a run and how the plot data fill them:
// capacity against depth per diameter (ultimate, and divided by the factors
// of safety or factored for LRFD), the three capacities of the first
// diameter combined, load against settlement per diameter (trend, upper and
// lower bound) and the three of the first diameter combined; soil-layer
// bands on the depth graphs. No display: the windows show the graphs.
#pragma once

#include "PlotFileReader.h"
#include "GraphModel.h"

#include <array>
#include <string>
#include <vector>

namespace axilo {

enum class ResultGraph {
    Skin,            // ultimate side resistance against depth, per diameter
    Tip,             // ultimate base resistance (uplift: shaft weight)
    Total,           // ultimate total
    DesignSkin,      // side divided by the factor of safety, or factored
    DesignTip,
    DesignTotal,
    Combine,         // side, base and total of the first diameter, ultimate
    CombineDesign,   // the same three divided or factored
    Axial,           // load against settlement: trend or the single curve
    Upper,           // upper-bound load-settlement
    Lower,           // lower-bound load-settlement
    CombinedSettle,  // trend, upper and lower bound of the first diameter
    Load,            // part of the layout only: nothing fills or shows it
};
inline constexpr int kResultGraphCount = 13;

// The project values that the filling needs.
struct GraphSettings {
    int Units = 1;          // 1 English, 2 SI
    int DesignMethod = 2;   // 1 LRFD, 2 ASD
    int LoadingType = 1;    // 1 compression, 2 uplift
    long double MinDiameter = 0;
    long double FSSide = 2.5L;
    long double FSBase = 3.0L;
};

// One layer of the soil profile: type code 1..9 and bottom depth.
struct SoilLayer {
    int Type = 1;
    long double Bottom = 0;
};

class TProgramData;
class TSoilTables;

// The settings of the open project, and its layers from the soil-layer table.
GraphSettings GraphSettingsOf(const TProgramData& Project);
std::vector<SoilLayer> SoilLayersOf(const TSoilTables& Tables);

// Label and fill pattern of a soil type's band; an unknown type gets an
// empty label and pattern 0 (no fill).
struct LayerBand {
    std::string Label;
    int Pattern = 0;
};
LayerBand LayerBandOf(int SoilType);

// Legend name of curve I: the diameter in steps of 0.5 ft, or of 0.152 m in
// SI projects, from MinDiameter ("Dia=2.5 ft", "Dia=0.752 m"), with the
// eight significant digits that the engine gets.
std::string DiameterName(const GraphSettings& Settings, int I);

// Whether a run has the graph: the Graphics menu offers only these, and a
// refill closes the window of any other. A run with one load-settlement
// curve per diameter (settlement flag 0: every tip in rock or intermediate
// geomaterial) has no upper or lower bound, and so no combined
// load-settlement graph; the layout's load distribution graph is no run's.
bool RunHasGraph(ResultGraph Graph, int SettlementFlag);

class TResultGraphs {
public:
    // The graphs with their captions, axis titles and unit codes.
    TResultGraphs();
    TResultGraphs(const TResultGraphs&) = delete;
    TResultGraphs& operator=(const TResultGraphs&) = delete;

    TGraphPlot& Graph(ResultGraph G) { return graphs_[static_cast<std::size_t>(G)]; }
    const TGraphPlot& Graph(ResultGraph G) const { return graphs_[static_cast<std::size_t>(G)]; }

    // Refills every graph from a plot data file that was read whole, and
    // adds the layer bands of Layers to the depth graphs. Blocks with fewer
    // rows than the longest repeat their last point; a diameter without
    // bound curves keeps them at the origin. Open plot windows then show
    // their graphs as new windows would, except those of graphs that the
    // run does not have (RunHasGraph): they close.
    void Fill(const PlotData& Data, const GraphSettings& Settings, const std::vector<SoilLayer>& Layers);

    // Gives every graph the unit system.
    void SetUnits(int Units);

    // The results are gone: every graph's window closes and its curves and
    // bands go. Titles and display options stay.
    void ClearResults();
    // Another project: ClearResults, and the graph titles typed for the
    // project before go too. The display options (legend, soil column,
    // markers, font size, line width) stay as the user's preferences.
    void ClearProject();

private:
    std::array<TGraphPlot, kResultGraphCount> graphs_;
};

// The depth graphs that carry the soil-layer bands, in the order they get them.
inline constexpr std::array<ResultGraph, 8> kDepthGraphs{
    ResultGraph::DesignSkin, ResultGraph::DesignTip, ResultGraph::DesignTotal, ResultGraph::Skin,
    ResultGraph::Tip,        ResultGraph::Total,     ResultGraph::Combine,     ResultGraph::CombineDesign};

// One band per layer (label, one point: X the pattern code, Y the bottom),
// when the graph has a curve with at least one point; else nothing.
void AddLayerBands(TGraphPlot& Graph, const std::vector<SoilLayer>& Layers);

}  // namespace axilo

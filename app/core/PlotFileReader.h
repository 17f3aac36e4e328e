// Reader of the plot data file (".axp") that the engine writes after a run.
//
// The file is a stream of blank-separated words; line ends carry no meaning.
// It holds one block per diameter, each led by its own header of three
// integers: the number of diameters (the same in every block), the number of
// rows of this block and this block's load-settlement mode. The rows follow
// (seven values in the current layout, five in the older one), then 15 lines
// of load-settlement points for one curve, or 3 x 15 for three curves when
// the mode is above 1. Each block is read by its own header, so a block never
// borrows rows or curves from its neighbour.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace axilo {

class TWordReader;

inline constexpr const char* kPlotReadErrorMessage = "An error occured in running the main program.";

// Bounds of the header counts. The engine tabulates at most 500 rows per
// diameter (plus the two leading rows) and sweeps at most 10000 diameters.
// The engine sweeps at most about 200 diameters (100 ft in 0.5 ft steps).
inline constexpr int kMaxPlotDiameters = 201;

inline constexpr int kMinPlotRows = 2;
inline constexpr int kMaxPlotRows = 502;
inline constexpr int kMaxSettlementMode = 3;
inline constexpr int kSettlementPoints = 15;

// One row of a block. The design values are the ultimate ones divided by the
// factors of safety (ASD) or factored (LRFD); the older layout has none.
struct PlotRow {
    long double Depth = 0;
    long double Side = 0;
    long double Base = 0;
    long double Total = 0;
    long double DesignSide = 0;
    long double DesignBase = 0;
    long double DesignTotal = 0;
};

struct SettlementPoint {
    long double TopLoad = 0;
    long double TopMovement = 0;
    long double TipLoad = 0;
    long double TipMovement = 0;
};

using SettlementCurve = std::array<SettlementPoint, kSettlementPoints>;

// The block of one diameter.
struct PlotBlock {
    int DiameterCount = 0;
    int SettlementMode = 0;
    std::vector<PlotRow> Rows;
    // One curve (trend, or the single curve of a rock tip), or three:
    // trend, upper bound, lower bound.
    std::vector<SettlementCurve> Curves;

    bool HasBounds() const { return Curves.size() == 3; }
};

struct PlotData {
    bool CurrentLayout = true;
    std::vector<PlotBlock> Blocks;

    int DiameterCount() const { return static_cast<int>(Blocks.size()); }
    // The rows of the longest block.
    int MaxRowCount() const;
    // The load-settlement mode of the first block, raised to that of any
    // later block that has the bound curves.
    int SettlementFlag() const;
};

struct PlotReadResult {
    bool Ok = false;
    PlotData Data;     // complete blocks read so far
    std::string Error; // where and why the reading stopped ("\r" breaks lines)
};

// Reads the whole file: the current layout has seven values per row, the
// older one five. A word that is no number, the end of the data before the
// last block, or a count outside its bounds ends the reading with Ok false.
PlotReadResult ReadPlotFile(const std::string& fileName, bool currentLayout);
PlotReadResult ReadPlotData(TWordReader& reader, bool currentLayout);

}  // namespace axilo

// The program's plot-data reader on arbitrary text, read in the current row
// layout (seven values) and the older one (five), and the result graphs
// filled from every file it reads whole.
//
// The file is checked against a plain walk over its words: block headers of
// three counts, then the rows, then one or three curves of 15 points. A read
// succeeds exactly when the walk does and then holds the walk's numbers; a
// read that stops names, as "Error on Line L Item I", the word where the walk
// stops and says what is wrong with it, or ends with the end-of-file message
// and the block it ended in. Every count stays within its bound. After each
// filling, with the project settings of the table below, every point of
// every curve and band of every graph is finite and every graph holds the
// curves and points the data call for.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "NumberFormat.h"
#include "EngineValues.h"
#include "PlotFileReader.h"
#include "ResultGraphs.h"
#include "SoilTables.h"
#include "WordRead.h"
#include "scratch.h"

namespace {

[[noreturn]] void fault(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

std::string scratchFile() { return (axilo::fuzz::scratchFolder() / "in.axp").string(); }

// ---- the plain walk ----

struct Position {
    int line = 0;  // from 1
    int item = 0;  // from 1
};

// Where and why the walk stopped; an empty text when it read the whole data.
struct WalkStop {
    bool endOfFile = false;
    Position at;
    std::string text;
};

class Walk {
public:
    explicit Walk(const axilo::TWordReader& words) {
        const auto& lines = words.Lines();
        for (std::size_t l = 0; l < lines.size(); ++l)
            for (std::size_t w = 0; w < lines[l].Words.size(); ++w)
                words_.push_back({lines[l].Words[w], {static_cast<int>(l) + 1, static_cast<int>(w) + 1}});
    }

    // Reads the data; blocks complete before a stop are kept.
    WalkStop run(bool currentLayout) {
        try {
            do {
                block(currentLayout);
            } while (static_cast<int>(blocks.size()) < diameters);
        } catch (const WalkStop& stop) {
            return stop;
        }
        return {};
    }

    std::vector<axilo::PlotBlock> blocks;
    int diameters = 0;  // of the first header, once its first count is read

private:
    struct Word {
        std::string text;
        Position at;
    };

    const Word& next() {
        if (position_ == words_.size()) throw WalkStop{true, {}, {}};
        return words_[position_++];
    }

    long double real() {
        const Word& w = next();
        long double v = 0;
        if (axilo::TextToFloat(w.text, v, '.') != axilo::ParseStatus::Ok)
            throw WalkStop{false, w.at, "A floating point number was expected but not found."};
        if (v > axilo::kMaxEngineValue || v < -axilo::kMaxEngineValue)
            throw WalkStop{false, w.at, axilo::kValueOutOfRange};
        return v;
    }

    int count(const char* what, int low, int high) {
        const Word& w = next();
        long double v = 0;
        if (axilo::TextToFloat(w.text, v, '.') != axilo::ParseStatus::Ok || std::trunc(v) != v ||
            v < -2147483648.0L || v > 2147483647.0L)
            throw WalkStop{false, w.at, "An integer was expected but not found."};
        const int n = static_cast<int>(v);
        if (n < low || n > high)
            throw WalkStop{false, w.at,
                           "The " + std::string(what) + " " + std::to_string(n) + " is outside " +
                               std::to_string(low) + " to " + std::to_string(high) + "."};
        return n;
    }

    void block(bool currentLayout) {
        axilo::PlotBlock b;
        b.DiameterCount = count("number of diameters", 1, axilo::kMaxPlotDiameters);
        if (diameters == 0)
            diameters = b.DiameterCount;
        else if (b.DiameterCount != diameters)
            throw WalkStop{false, words_[position_ - 1].at,
                           "The number of diameters " + std::to_string(b.DiameterCount) + " differs from " +
                               std::to_string(diameters) + " in the first block."};
        const int rows = count("number of rows", axilo::kMinPlotRows, axilo::kMaxPlotRows);
        b.SettlementMode = count("load-settlement mode", 0, axilo::kMaxSettlementMode);
        for (int j = 0; j < rows; ++j) {
            axilo::PlotRow r;
            r.Depth = real();
            r.Side = real();
            r.Base = real();
            r.Total = real();
            if (currentLayout) {
                r.DesignSide = real();
                r.DesignBase = real();
                r.DesignTotal = real();
            } else {
                real();
            }
            b.Rows.push_back(r);
        }
        for (int m = 0; m < (b.SettlementMode > 1 ? 3 : 1); ++m) {
            axilo::SettlementCurve c;
            for (axilo::SettlementPoint& p : c) {
                p.TopLoad = real();
                p.TopMovement = real();
                p.TipLoad = real();
                p.TipMovement = real();
            }
            b.Curves.push_back(c);
        }
        blocks.push_back(std::move(b));
    }

    std::vector<Word> words_;
    std::size_t position_ = 0;
};

// ---- the checks ----

// Both sides parse the same words, so the numbers are equal exactly.
bool same(long double a, long double b) { return a == b; }

void checkBlocks(const std::vector<axilo::PlotBlock>& got, const std::vector<axilo::PlotBlock>& expected) {
    if (got.size() != expected.size())
        fault("blocks read: " + std::to_string(got.size()) + ", expected " + std::to_string(expected.size()));
    for (std::size_t i = 0; i < got.size(); ++i) {
        const axilo::PlotBlock& g = got[i];
        const axilo::PlotBlock& e = expected[i];
        const std::string where = "block " + std::to_string(i + 1) + ": ";
        if (g.DiameterCount != e.DiameterCount || g.SettlementMode != e.SettlementMode)
            fault(where + "header differs");
        if (g.Rows.size() != e.Rows.size() || g.Curves.size() != e.Curves.size())
            fault(where + "rows or curves differ in number");
        for (std::size_t j = 0; j < g.Rows.size(); ++j) {
            const axilo::PlotRow& a = g.Rows[j];
            const axilo::PlotRow& b = e.Rows[j];
            if (!same(a.Depth, b.Depth) || !same(a.Side, b.Side) || !same(a.Base, b.Base) ||
                !same(a.Total, b.Total) || !same(a.DesignSide, b.DesignSide) ||
                !same(a.DesignBase, b.DesignBase) || !same(a.DesignTotal, b.DesignTotal))
                fault(where + "row " + std::to_string(j + 1) + " differs");
        }
        for (std::size_t m = 0; m < g.Curves.size(); ++m)
            for (std::size_t k = 0; k < axilo::kSettlementPoints; ++k) {
                const axilo::SettlementPoint& a = g.Curves[m][k];
                const axilo::SettlementPoint& b = e.Curves[m][k];
                if (!same(a.TopLoad, b.TopLoad) || !same(a.TopMovement, b.TopMovement) ||
                    !same(a.TipLoad, b.TipLoad) || !same(a.TipMovement, b.TipMovement))
                    fault(where + "curve " + std::to_string(m + 1) + " point " + std::to_string(k + 1) +
                          " differs");
            }
    }
}

void checkError(const std::string& error, const WalkStop& stop, int blocksRead, int diameters) {
    std::string expected;
    if (stop.endOfFile) {
        expected = "This file either invalid or incomplete.";
        if (diameters > 0)
            expected += "\rThe file ends in the block of diameter " + std::to_string(blocksRead + 1) + " of " +
                        std::to_string(diameters) + ".";
    } else {
        expected = "Error on Line " + std::to_string(stop.at.line) + " Item " + std::to_string(stop.at.item) +
                   "\r" + stop.text;
    }
    if (error != expected) fault("message \"" + error + "\", expected \"" + expected + "\"");
}

void checkFinite(const axilo::TGraphPlot& graph, const char* name) {
    const auto all = [&](const axilo::TLine& line, const char* kind, int i) {
        for (int j = 0; j < line.GetPointCount(); ++j) {
            const axilo::TFloatPoint& p = line.GetPoint(j);
            if (!std::isfinite(p.X) || !std::isfinite(p.Y))
                fault(std::string("non-finite point in graph ") + name + ", " + kind + " " + std::to_string(i + 1) +
                      " point " + std::to_string(j + 1));
        }
    };
    for (int i = 0; i < graph.GetLineCount(); ++i) all(graph.GetLine(i), "curve", i);
    for (int i = 0; i < graph.GetLayerCount(); ++i) all(graph.GetLayer(i), "band", i);
}

void checkShape(const axilo::TGraphPlot& graph, const char* name, int curves, int points, int bands) {
    if (graph.GetLineCount() != curves)
        fault(std::string("graph ") + name + " has " + std::to_string(graph.GetLineCount()) + " curves, not " +
              std::to_string(curves));
    for (int i = 0; i < curves; ++i)
        if (graph.GetLine(i).GetPointCount() != points)
            fault(std::string("graph ") + name + " curve " + std::to_string(i + 1) + " has " +
                  std::to_string(graph.GetLine(i).GetPointCount()) + " points, not " + std::to_string(points));
    if (graph.GetLayerCount() != bands)
        fault(std::string("graph ") + name + " has " + std::to_string(graph.GetLayerCount()) + " bands, not " +
              std::to_string(bands));
}

using G = axilo::ResultGraph;

struct Shape {
    G graph;
    const char* name;
    bool perDiameter;  // else the three combined curves
    bool settlement;   // origin and the 15 points, else one point per row and the layer bands
};
constexpr Shape kShapes[] = {
    {G::Skin, "Skin", true, false},
    {G::Tip, "Tip", true, false},
    {G::Total, "Total", true, false},
    {G::DesignSkin, "DesignSkin", true, false},
    {G::DesignTip, "DesignTip", true, false},
    {G::DesignTotal, "DesignTotal", true, false},
    {G::Combine, "Combine", false, false},
    {G::CombineDesign, "CombineDesign", false, false},
    {G::Axial, "Axial", true, true},
    {G::Upper, "Upper", true, true},
    {G::Lower, "Lower", true, true},
    {G::CombinedSettle, "CombinedSettle", false, true},
};

// Projects the data may come from: units, design method (1 LRFD, 2 ASD),
// loading (1 compression, 2 uplift), smallest diameter and factors of
// safety (the last with factors that divide nothing).
const axilo::GraphSettings kSettings[] = {
    {1, 2, 1, 3.0L, 2.5L, 3.0L},
    {2, 1, 1, 0.9144L, 1.0L, 1.0L},
    {2, 1, 2, 1.2L, 1.0L, 1.0L},
    {1, 2, 2, 2.5L, 0.0L, -1.0L},
};

std::vector<axilo::SoilLayer> everySoilType() {
    std::vector<axilo::SoilLayer> layers;
    for (int t = 1; t <= axilo::SoilType::Count; ++t) layers.push_back({t, 5.0L * t});
    return layers;
}

void fillAndCheck(const axilo::PlotData& data) {
    const int rows = data.MaxRowCount();
    if (data.DiameterCount() > axilo::kMaxPlotDiameters || rows > axilo::kMaxPlotRows)
        fault("counts beyond their bounds");
    static const std::vector<axilo::SoilLayer> layers = everySoilType();
    axilo::TResultGraphs graphs;
    for (const axilo::GraphSettings& settings : kSettings) {
        graphs.Fill(data, settings, layers);
        for (const Shape& s : kShapes) {
            const axilo::TGraphPlot& g = graphs.Graph(s.graph);
            checkShape(g, s.name, s.perDiameter ? data.DiameterCount() : 3,
                       s.settlement ? axilo::kSettlementPoints + 1 : rows,
                       s.settlement ? 0 : static_cast<int>(layers.size()));
            checkFinite(g, s.name);
        }
        checkFinite(graphs.Graph(G::Load), "Load");
    }
}

void readAndCheck(bool currentLayout) {
    const axilo::PlotReadResult read = axilo::ReadPlotFile(scratchFile(), currentLayout);
    if (read.Data.CurrentLayout != currentLayout) fault("the row layout was not kept");

    const axilo::TWordReader words(scratchFile());
    Walk walk(words);
    const WalkStop stop = walk.run(currentLayout);
    const bool whole = !stop.endOfFile && stop.text.empty();
    checkBlocks(read.Data.Blocks, walk.blocks);
    if (read.Ok != whole) fault(read.Ok ? "a read that should stop succeeded" : "a whole read stopped: " + read.Error);
    if (!read.Ok) {
        checkError(read.Error, stop, static_cast<int>(walk.blocks.size()), walk.diameters);
        return;
    }
    if (read.Data.SettlementFlag() < 0 || read.Data.SettlementFlag() > axilo::kMaxSettlementMode)
        fault("load-settlement flag outside its bounds");
    fillAndCheck(read.Data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) fault("cannot write the scratch file");
    }
    readAndCheck(true);
    readAndCheck(false);
    return 0;
}

/*
 * Fills the thirteen result graphs of TResultGraphs from one plot-data read. The constructor gives
 * each graph its captions from kLayout. Fill then sizes every curve and names it, writes the depth
 * points and load-settlement curves of each diameter, and builds the combined graphs from curve 0
 * of the per-diameter graphs, which must already be filled. It then adds soil bands to the depth
 * graphs and refreshes or closes each graph's window by RunHasGraph. The free functions turn
 * project data into the GraphSettings and SoilLayer values that Fill takes.
 */
#include "ResultGraphs.h"

#include "NumberFormat.h"
#include "ProgramData.h"
#include "SoilTables.h"

#include <algorithm>

namespace axilo {

namespace {

using G = ResultGraph;

// These match the codes of GraphSettings: DesignMethod 1 is LRFD, and a LoadingType above 1 counts
// as uplift.
constexpr int kDesignLRFD = 1;
constexpr int kCompression = 1;
// Load-settlement curves hold the origin and the 15 points of the file.
constexpr int kSettlementCurvePoints = kSettlementPoints + 1;
// A last base value below this is drawn as kTinyBase.
constexpr long double kZeroBase = 1e-4L;
// RaiseZeroLastBase turns a last tip point of, for example, X = 0 into X = 1e-5; 2e-4 stays as it
// is.
constexpr long double kTinyBase = 1e-5L;

// One row per graph; each row names its graph, so the rows of kLayout need not follow the enum
// order.
struct Layout {
    G graph;
    const char* caption;
    const char* xCaption;
    const char* xUnits;
    const char* yCaption;
    const char* yUnits;
};

// The graphs as the main window lays them out. The design graphs' x titles
// are replaced by the design method when the data are read.
constexpr std::array<Layout, kResultGraphCount> kLayout{{
    {G::Skin, "Skin Ultimate Friction vs Depth", "Ultimate Skin Friction ", "F2", "Depth ", "L2"},
    {G::Tip, "Ultimate Tip Resistance vs Depth", "Ultimate Tip Resistance ", "F2", "Depth ", "L2"},
    {G::Total, "Ultimate Total Capacity vs Depth", "Ultimate Total Capacity ", "F2", "Depth ", "L2"},
    {G::DesignSkin, "Skin Friction vs Depth (w/F.S.)", "Skin Friction w/F.S.", "F2", "Depth", "L2"},
    {G::DesignTip, "Tip Resistance vs Depth (w/F.S.)", "Tip Resistance w/F.S.", "F2", "Depth", "L2"},
    {G::DesignTotal, "Total Capacity vs Depth (w/F.S.)", "Total Capacity w/F.S.", "F2", "Depth", "L2"},
    {G::Combine, "Axial Capacity vs Depth (Ultimate)", "Ultimate Axial Capacity", "F2", "Depth", "L2"},
    {G::CombineDesign, "Axial Capacity vs Depth (w/Factor of Safety)", "Axial Capacity w/F. S.", "F2", "Depth",
     "L2"},
    {G::Axial, "Axial Load vs Settlement", "Axial Load ", "F2", "Settlement ", "L"},
    {G::Upper, "", "Axial Load (upper bound)", "F2", "Settlement", "L"},
    {G::Lower, "", "Axial Load (lower bound)", "F2", "Settlement", "L"},
    {G::CombinedSettle, "", "Axial Load", "F2", "Settlement", "L"},
    {G::Load, "Load Distribution", "Total Capacity ", "F2", "Depth ", "L2"},
}};

// The per-diameter graphs.
constexpr std::array<G, 9> kPerDiameter{G::Skin,       G::Tip,   G::Total, G::DesignSkin, G::DesignTip,
                                        G::DesignTotal, G::Axial, G::Upper, G::Lower};

// Divided by a factor of safety; a factor that is not positive divides
// nothing, as in the engine's tables.
long double Divided(long double value, long double factor)
{
    // Divided(100, 2.5) gives 40; Divided(100, 0) or a negative factor gives 100 unchanged.
    return factor > 0 ? value / factor : value;
}

void SetPoint(TGraphPlot& graph, int curve, int point, long double x, long double y)
{
    // GetPoint hands back a reference to an existing point, so the curve must be sized first; Fill
    // calls SetPointCount before any SetPoint.
    TFloatPoint& p = graph.GetPoint(curve, point);
    p.X = x;
    p.Y = y;
}

void CopyCurve(TGraphPlot& to, int toCurve, TGraphPlot& from, int fromCurve)
{
    // Only as many points as both curves hold are copied; any extra points of the target keep
    // their values.
    const int n = std::min(to.GetLine(toCurve).GetPointCount(), from.GetLine(fromCurve).GetPointCount());
    for (int j = 0; j < n; ++j)
        to.GetPoint(toCurve, j) = from.GetPoint(fromCurve, j);
}

void RaiseZeroLastBase(TGraphPlot& graph, int curve)
{
    TLine& line = graph.GetLine(curve);
    // An empty curve is left alone.
    if (line.GetPointCount() > 0) {
        TFloatPoint& last = line.GetPoint(line.GetPointCount() - 1);
        if (last.X < kZeroBase)
            last.X = kTinyBase;
    }
}

void FillSettlementCurve(TGraphPlot& graph, int curve, const SettlementCurve& points)
{
    // Point 0 is the origin and file point k goes to k + 1, so the curve needs
    // kSettlementCurvePoints points.
    SetPoint(graph, curve, 0, 0, 0);
    for (int k = 0; k < kSettlementPoints; ++k) {
        const SettlementPoint& p = points[static_cast<std::size_t>(k)];
        SetPoint(graph, curve, k + 1, p.TopLoad, p.TopMovement);
    }
}

}  // namespace

GraphSettings GraphSettingsOf(const TProgramData& Project)
{
    // The braces follow the field order of GraphSettings: Units, DesignMethod, LoadingType,
    // MinDiameter, FSSide, FSBase.
    return {Project.Units(),       Project.DesignMethod(), Project.LoadingType(),
            Project.MinDiameter(), Project.FSSide(),       Project.FSBase()};
}

std::vector<SoilLayer> SoilLayersOf(const TSoilTables& Tables)
{
    std::vector<SoilLayer> layers;
    // Layers keep the table's row order, top to bottom by index.
    for (int i = 0; i < Tables.LayerCount(); ++i)
        layers.push_back({Tables.SoilTypeOf(i), Tables.BottomOf(i)});
    return layers;
}

LayerBand LayerBandOf(int SoilType)
{
    // Types 4 and 7 share pattern 9 and differ only by label; types 5 and 9 share pattern 12.
    switch (SoilType) {
    case 1: return {" SAND ", 7};
    case 2: return {" CLAY ", 1};
    case 3: return {" SHALE ", 8};
    // Every type reads apart in the column, the strong rocks by what they
    // carry: side or base, side and base.
    case 4: return {" ROCK S/B ", 9};
    case 5: return {" DEC. ROCK ", 12};  // decomposed rock / gravel
    case 6: return {" WEAK ROCK ", 10};
    case 7: return {" ROCK S+B ", 9};
    case 8: return {" GRAV. SAND ", 11};
    case 9: return {" GRAVEL ", 12};
    default: return {};
    }
}

std::string DiameterName(const GraphSettings& Settings, int I)
{
    // Only code 2 is SI; any other Units value counts as English.
    const bool si = Settings.Units == 2;
    const long double step = si ? 0.152L : 0.5L;
    // Eight digits, as the project file hands the diameter to the engine: a
    // diameter switched between unit systems reads 0.9144, not 0.914400000003658.
    return "Dia=" + FormatGeneral(Settings.MinDiameter + step * I, 8) + (si ? " m" : " ft");
}

bool RunHasGraph(ResultGraph Graph, int SettlementFlag)
{
    // Load always answers false.
    switch (Graph) {
    case G::Upper:
    case G::Lower:
    case G::CombinedSettle:
        return SettlementFlag != 0;
    case G::Load:
        return false;
    default:
        return true;
    }
}

TResultGraphs::TResultGraphs()
{
    // Upper, Lower and CombinedSettle get an empty caption from their rows.
    for (const Layout& l : kLayout) {
        TGraphPlot& g = Graph(l.graph);
        g.Caption = l.caption;
        g.XCaption = l.xCaption;
        g.XUnits = l.xUnits;
        g.YCaption = l.yCaption;
        g.YUnits = l.yUnits;
    }
}

void TResultGraphs::SetUnits(int Units)
{
    for (TGraphPlot& g : graphs_)
        g.SetUnits(Units);
}

void TResultGraphs::ClearResults()
{
    for (TGraphPlot& g : graphs_)
        g.Clear();
}

void TResultGraphs::ClearProject()
{
    // Results go first; then the titles and their placement are reset.
    ClearResults();
    for (TGraphPlot& g : graphs_) {
        g.Title.clear();
        g.TitleOnTop = false;
    }
}

void AddLayerBands(TGraphPlot& Graph, const std::vector<SoilLayer>& Layers)
{
    // Only curve 0 is checked: a graph whose first curve has no points gets no bands.
    if (Graph.GetLineCount() == 0 || Graph.GetLine(0).GetPointCount() == 0)
        return;
    // Each layer gets one band with a single point, X the pattern code and Y the bottom depth.
    Graph.SetLayerCount(static_cast<int>(Layers.size()));
    Graph.SetLayerPointCount(1);
    for (int i = 0; i < Graph.GetLayerCount(); ++i) {
        const SoilLayer& layer = Layers[static_cast<std::size_t>(i)];
        const LayerBand band = LayerBandOf(layer.Type);
        Graph.GetLayer(i).Name = band.Label;
        Graph.GetLayerPoint(i, 0) = {static_cast<long double>(band.Pattern), layer.Bottom};
    }
}

void TResultGraphs::Fill(const PlotData& Data, const GraphSettings& Settings, const std::vector<SoilLayer>& Layers)
{
    const int diameters = Data.DiameterCount();
    const int rows = Data.MaxRowCount();
    const bool lrfd = Settings.DesignMethod == kDesignLRFD;
    // Uplift takes the shaft weight as base: it is never divided by FSBase, in this loop or in
    // CombineDesign.
    const bool uplift = Settings.LoadingType > kCompression;

    // All sizing comes before any SetPoint, because SetPoint writes through existing points.
    for (G g : kPerDiameter)
        Graph(g).SetLineCount(diameters);
    for (G g : {G::Combine, G::CombineDesign, G::CombinedSettle})
        Graph(g).SetLineCount(3);
    for (G g : {G::Skin, G::Tip, G::Total, G::DesignSkin, G::DesignTip, G::DesignTotal, G::Combine, G::CombineDesign})
        Graph(g).SetPointCount(rows);
    for (G g : {G::Axial, G::Upper, G::Lower, G::CombinedSettle})
        Graph(g).SetPointCount(kSettlementCurvePoints);

    Graph(G::DesignSkin).XCaption = lrfd ? "LRFD Side Resistance " : "Side Resistance/F.S. ";
    // Uplift wins over LRFD: an uplift LRFD run still titles the tip graph "Self-Weight".
    Graph(G::DesignTip).XCaption = uplift ? "Self-Weight" : lrfd ? "LRFD Tip Resistance " : "Tip Resistance/F.S. ";
    Graph(G::DesignTotal).XCaption = lrfd ? "LRFD Total Resistance " : "Total Resistance/F.S. ";
    Graph(G::CombineDesign).XCaption = lrfd ? "LRFD Resistance " : "Resistance/F.S. ";

    for (G g : {G::Combine, G::CombineDesign}) {
        Graph(g).GetLine(0).Name = "  Skin Friction";
        Graph(g).GetLine(1).Name = uplift ? "  Self-Weight" : "  Tip Resistance";
        Graph(g).GetLine(2).Name = "  Total Capacity";
    }
    Graph(G::CombinedSettle).GetLine(0).Name = "  Trend (Averaged)";
    Graph(G::CombinedSettle).GetLine(1).Name = "  Upper Bound";
    Graph(G::CombinedSettle).GetLine(2).Name = "  Lower Bound";
    for (int i = 0; i < diameters; ++i)
        for (G g : kPerDiameter)
            Graph(g).GetLine(i).Name = DiameterName(Settings, i);

    for (int i = 0; i < diameters; ++i) {
        const PlotBlock& block = Data.Blocks[static_cast<std::size_t>(i)];
        for (int j = 0; j < rows; ++j) {
            // A shorter block repeats its last row.
            const int n = static_cast<int>(block.Rows.size());
            // With 5 rows in this block and rows = 8, j = 5, 6 and 7 all read row 4.
            const PlotRow& r = block.Rows[static_cast<std::size_t>(std::min(j, n - 1))];
            long double side = r.DesignSide;
            long double base = uplift ? r.Base : r.DesignBase;
            long double total = r.DesignTotal;
            // Without the current layout the design values come from the ultimate ones: side 100
            // with FSSide 2.5 gives 40, base 90 with FSBase 3 gives 30, and total 70. With it, the
            // file's design columns stand as read.
            if (!Data.CurrentLayout) {
                side = Divided(r.Side, Settings.FSSide);
                base = uplift ? r.Base : Divided(r.Base, Settings.FSBase);
                total = side + base;
            }
            SetPoint(Graph(G::Skin), i, j, r.Side, r.Depth);
            SetPoint(Graph(G::Tip), i, j, r.Base, r.Depth);
            SetPoint(Graph(G::Total), i, j, r.Total, r.Depth);
            SetPoint(Graph(G::DesignSkin), i, j, side, r.Depth);
            SetPoint(Graph(G::DesignTip), i, j, base, r.Depth);
            SetPoint(Graph(G::DesignTotal), i, j, total, r.Depth);
        }
        // Only the ultimate tip graph is raised here; DesignTip keeps its last point.
        RaiseZeroLastBase(Graph(G::Tip), i);

        // Curve 0 of the block is the trend, which fills Axial; curves 1 and 2 are the upper and
        // lower bounds.
        FillSettlementCurve(Graph(G::Axial), i, block.Curves[0]);
        for (G g : {G::Upper, G::Lower}) {
            if (block.HasBounds()) {
                FillSettlementCurve(Graph(g), i, block.Curves[g == G::Upper ? 1 : 2]);
            } else {
                // A diameter without bounds keeps all its points at the origin, so nothing from an
                // earlier run shows.
                for (int k = 0; k < kSettlementCurvePoints; ++k)
                    SetPoint(Graph(g), i, k, 0, 0);
            }
        }
    }

    // The combined graphs use only diameter 0; with no diameters their curves are sized but left
    // as they were.
    if (diameters > 0) {
        CopyCurve(Graph(G::Combine), 0, Graph(G::Skin), 0);
        CopyCurve(Graph(G::Combine), 1, Graph(G::Tip), 0);
        CopyCurve(Graph(G::Combine), 2, Graph(G::Total), 0);
        TGraphPlot& design = Graph(G::CombineDesign);
        // For LRFD with the current layout the factored values are copied as read. Every other
        // case divides the ultimate curve 0 again, so an ASD run with the current layout
        // recomputes rather than copying.
        if (lrfd && Data.CurrentLayout) {
            // The factored values of the file: dividing by the factors of
            // safety gives no LRFD resistance.
            CopyCurve(design, 0, Graph(G::DesignSkin), 0);
            CopyCurve(design, 1, Graph(G::DesignTip), 0);
            CopyCurve(design, 2, Graph(G::DesignTotal), 0);
            RaiseZeroLastBase(design, 1);
        } else {
            for (int j = 0; j < rows; ++j) {
                const TFloatPoint& s = Graph(G::Skin).GetPoint(0, j);
                const TFloatPoint& b = Graph(G::Tip).GetPoint(0, j);
                const long double side = Divided(s.X, Settings.FSSide);
                const long double base = uplift ? b.X : Divided(b.X, Settings.FSBase);
                SetPoint(design, 0, j, side, s.Y);
                SetPoint(design, 1, j, base, b.Y);
                // The total point takes its depth from the skin point of the same row.
                SetPoint(design, 2, j, side + base, s.Y);
            }
        }
        CopyCurve(Graph(G::CombinedSettle), 0, Graph(G::Axial), 0);
        CopyCurve(Graph(G::CombinedSettle), 1, Graph(G::Upper), 0);
        CopyCurve(Graph(G::CombinedSettle), 2, Graph(G::Lower), 0);
    }

    // Every depth graph loses its old bands first, so a graph that AddLayerBands skips shows none
    // from the run before.
    for (G g : kDepthGraphs) {
        // A graph left without points gets no bands: none of the run before.
        Graph(g).SetLayerCount(0);
        AddLayerBands(Graph(g), Layers);
    }
    // Units are set after filling, on every graph, including those that this run does not show.
    SetUnits(Settings.Units);
    // Whole now: an open window drops what it set up from the graph before;
    // the window of a graph that this run does not have closes.
    const int flag = Data.SettlementFlag();
    // The cast relies on the enum running 0 through kResultGraphCount - 1 in the order that
    // graphs_ is indexed.
    for (int g = 0; g < kResultGraphCount; ++g) {
        const G graph = static_cast<G>(g);
        if (RunHasGraph(graph, flag))
            Graph(graph).Refilled();
        else
            Graph(graph).DropForm();
    }
}

}  // namespace axilo

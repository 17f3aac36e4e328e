// The graph component: one x-y graph of named curves (lists of points), an
// optional set of soil-layer bands, the axis titles and the display options.
// A graph draws nothing itself; Show opens its plot window through the
// factory set with SetPlotViewFactory (the plotting library's
// InstallPlotForms sets one that makes TPlotForm).
//
// Indexes outside a list raise EListError; no operation checks more.
#pragma once

#include "Exceptions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace axilo {

class TGraphPlot;

// One data point. For a soil-layer band X is the fill pattern code and Y
// the depth of the band's bottom.
struct TFloatPoint {
    long double X = 0;
    long double Y = 0;
};

// One curve, or one soil-layer band.
class TLine {
public:
    // As many (0, 0) points as the owner's curve 0 has, shown and active,
    // Number = the owner's curve count + 1 (bands too).
    explicit TLine(TGraphPlot& Owner);

    int GetPointCount() const { return static_cast<int>(points_.size()); }
    TFloatPoint& GetPoint(int j);
    const TFloatPoint& GetPoint(int j) const;
    // max(n, 0) points: drops points from the end or appends (0, 0) points.
    void SetPointCount(int n);
    // Name, or CurveName followed by Number when Name is empty ("Curve #3").
    std::string GetName() const;
    TGraphPlot& Owner() const { return *owner_; }

    long double Number = 0;
    std::string Name;  // legend text; empty: the default name
    bool Shown = true;  // drawn (the user toggles it in the plot window)
    bool Active = true;  // listed in the legend and menu, takes a colour

private:
    TGraphPlot* owner_;
    std::vector<TFloatPoint> points_;
};

// The plot window as the graph sees it. The window frees itself when the
// user closes it and then calls the graph's FormClosed; when the graph goes
// (or drops it) it gets Drop and must go at once without calling back.
class TPlotView {
public:
    virtual ~TPlotView() = default;
    // Shows the window, brings it to the front and restores it when it is
    // minimised.
    virtual void ShowView() = 0;
    virtual void Drop() = 0;
    // The number of curves changed: the legend and the curve items are
    // rebuilt from the active curves (ranges stay as they are).
    virtual void LinesChanged() = 0;
    // Points or bands changed: repaint within the present ranges.
    virtual void DataChanged() = 0;
    // The graph was filled anew (curves, names, points, bands, titles,
    // units): show it as a window opened now would, from the full range of
    // the new curves with the active set and the legend rebuilt.
    virtual void Refilled() = 0;
};

using TPlotViewFactory = std::function<TPlotView*(TGraphPlot& Graph)>;

// Sets the maker of plot windows; returns the previous one. Without one,
// Show does nothing.
TPlotViewFactory SetPlotViewFactory(TPlotViewFactory Factory);

// Asked for the legend text of each active curve when a plot window is made:
// Index is the curve's index, Value comes in as its name and may be replaced.
using TGetCaptionEvent = std::function<void(int Index, std::string& Value)>;

class TGraphPlot {
public:
    TGraphPlot();
    ~TGraphPlot();
    TGraphPlot(const TGraphPlot&) = delete;
    TGraphPlot& operator=(const TGraphPlot&) = delete;

    // ---- options (kept across plot windows) ----
    std::string CurveName = "Curve #";  // prefix of default curve names
    std::string Caption;  // head of the window's coordinate read-out, print job title
    bool ShowLegend = true;
    bool ShowLayers = false;  // the soil-layer column is drawn
    bool ShowFontWidth = true;  // the Plot menu offers Font Size and Line Width
    int Markers = 1;  // 0 none; n: first point and every index multiple of n
    int SizeFont = 10;  // text scale in tenths of the base font height
    int LegendFont = 11;  // legend list font size in points, set by each new window
    int WidthLine = 1;  // factor on the curve pen width
    std::string XCaption;
    std::string XUnits;  // unit codes F, F1, F2, L, L1, L2
    bool XOnTop = true;  // x axis on top, y growing downward (depth plots)
    std::string YCaption;
    std::string YUnits;
    TGetCaptionEvent OnGetCaption;

    // Kept only so that layouts written for other graph kinds carry over;
    // nothing reads them.
    bool ShowWall = false;
    bool ShowThree = false;
    int WallLineCount = 0;
    std::string XCaption2, YCaption2, XUnits2, YUnits2;
    std::string XCaption3, YCaption3, XUnits3, YUnits3;

    // Graph title set from the plot window; drawn when not empty.
    std::string Title;
    bool TitleOnTop = false;

    // 1 English, 2 SI, 3 unit codes shown as written.
    int GetUnits() const { return units_; }
    // Values above 3 store 3, values of 0 or below store 1.
    void SetUnits(int Value);

    // ---- curves ----
    int GetLineCount() const { return static_cast<int>(lines_.size()); }
    // max(n, 0) curves: frees curves from the end or appends new ones.
    void SetLineCount(int n);
    TLine& GetLine(int i);
    const TLine& GetLine(int i) const;
    // Points of curve 0; 0 without curves.
    int GetPointCount() const;
    // Gives every curve max(n, 0) points.
    void SetPointCount(int n);
    TFloatPoint& GetPoint(int i, int j);

    // ---- soil-layer bands ----
    int GetLayerCount() const { return static_cast<int>(layers_.size()); }
    void SetLayerCount(int n);
    TLine& GetLayer(int i);
    const TLine& GetLayer(int i) const;
    TFloatPoint& GetLayerPoint(int i, int j);
    // Points of band 0; 0 without bands.
    int GetLayerPointCount() const;
    void SetLayerPointCount(int n);

    // ---- plot window ----
    // Makes the window on first use (through the factory), then shows it.
    void Show();
    bool FormCreated() const { return form_ != nullptr; }
    TPlotView* PlotForm() const { return form_; }
    // Called by the window when it closes and frees itself.
    void FormClosed() { form_ = nullptr; }
    // Closes the window, if any, without a call back.
    void DropForm();
    // Said by whoever filled the graph anew, once it is whole: the open
    // window, if any, shows the new graph as a new window would.
    void Refilled();
    // The graph's data go: its window closes, its curves and bands (with
    // their names and shown flags) are removed. Title and options stay.
    void Clear();

private:
    void ChangeCount(std::vector<std::unique_ptr<TLine>>& list, int n);
    void NotifyData();

    int units_ = 1;
    std::vector<std::unique_ptr<TLine>> lines_;
    std::vector<std::unique_ptr<TLine>> layers_;
    TPlotView* form_ = nullptr;
};

// What a new plot window does to the curves: every curve active, then with
// more than 20 curves, curves 20 on inactive. Shown flags are left alone.
void ActivateFirstCurves(TGraphPlot& Graph);
inline constexpr int kMaxActiveAtStart = 20;

// One entry of the legend list (and the Plot menu's curve item at the same
// position): the curve it stands for and its text.
struct TLegendEntry {
    int Curve = 0;
    std::string Text;
    bool operator==(const TLegendEntry&) const = default;
};

// Legend entries of a new window: the active curves in order, each with its
// name, passed through OnGetCaption when that is set.
std::vector<TLegendEntry> InitialLegend(const TGraphPlot& Graph);

}  // namespace axilo

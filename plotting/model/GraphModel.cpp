/*
 * Keeps a graph's curves and soil-layer bands as owned TLine lists with bounds-checked access. It
 * tells the open plot window, if any, about changes: a changed curve count calls LinesChanged, and
 * other changes call DataChanged. The window is made by a process-wide factory on the first Show
 * and is forgotten before Drop. The last two functions set up a new window's active curves and
 * legend.
 */
#include "GraphModel.h"

#include "NumberFormat.h"

#include <algorithm>
#include <utility>

namespace axilo {

namespace {

TPlotViewFactory& ViewFactory()
{
    // Made once and never destroyed, so it stays usable until the program ends.
    static auto* factory = new TPlotViewFactory;
    return *factory;
}

[[noreturn]] void IndexError(int i)
{
    throw EListError(Format("List index out of bounds (%d)", {i}));
}

template <class T>
T& At(std::vector<T>& list, int i)
{
    // Every indexed access goes through here; an index of -1, or one equal to the size, raises
    // EListError naming that index.
    if (i < 0 || i >= static_cast<int>(list.size()))
        IndexError(i);
    return list[static_cast<std::size_t>(i)];
}

}  // namespace

TPlotViewFactory SetPlotViewFactory(TPlotViewFactory Factory)
{
    return std::exchange(ViewFactory(), std::move(Factory));
}

// ---- TLine ----

TLine::TLine(TGraphPlot& Owner) : Number(Owner.GetLineCount() + 1), owner_(&Owner)
{
    // Number was taken from the curve count before this line joins its list, so curve i gets i +
    // 1. Bands also take curve 0's point count, and with no curves the new line has no points.
    points_.resize(static_cast<std::size_t>(Owner.GetPointCount()));
}

TFloatPoint& TLine::GetPoint(int j)
{
    return At(points_, j);
}

const TFloatPoint& TLine::GetPoint(int j) const
{
    return At(const_cast<std::vector<TFloatPoint>&>(points_), j);
}

void TLine::SetPointCount(int n)
{
    points_.resize(static_cast<std::size_t>(std::max(n, 0)));
}

std::string TLine::GetName() const
{
    if (!Name.empty())
        return Name;
    return owner_->CurveName + FormatGeneral(Number, 15);
}

// ---- TGraphPlot ----

TGraphPlot::TGraphPlot() = default;

TGraphPlot::~TGraphPlot()
{
    DropForm();
}

void TGraphPlot::SetUnits(int Value)
{
    // 5 stores 3, 0 or -2 store 1, and 2 stays 2.
    units_ = Value > 3 ? 3 : Value <= 0 ? 1 : Value;
}

void TGraphPlot::ChangeCount(std::vector<std::unique_ptr<TLine>>& list, int n)
{
    n = std::max(n, 0);
    // This is decided before resizing, so an unchanged count notifies nobody.
    const bool changed = static_cast<int>(list.size()) != n;
    while (static_cast<int>(list.size()) > n)
        list.pop_back();
    while (static_cast<int>(list.size()) < n)
        list.push_back(std::make_unique<TLine>(*this));
    if (!changed)
        return;
    // Only a curve-count change with a window open rebuilds the legend. Band changes, and any
    // change without a window, go to NotifyData, which does nothing without a window.
    if (form_ && &list == &lines_)
        form_->LinesChanged();
    else
        NotifyData();
}

void TGraphPlot::NotifyData()
{
    if (form_)
        form_->DataChanged();
}

void TGraphPlot::SetLineCount(int n)
{
    ChangeCount(lines_, n);
}

TLine& TGraphPlot::GetLine(int i)
{
    return *At(lines_, i);
}

const TLine& TGraphPlot::GetLine(int i) const
{
    return *At(const_cast<std::vector<std::unique_ptr<TLine>>&>(lines_), i);
}

int TGraphPlot::GetPointCount() const
{
    return lines_.empty() ? 0 : lines_.front()->GetPointCount();
}

void TGraphPlot::SetPointCount(int n)
{
    for (auto& line : lines_)
        line->SetPointCount(n);
    NotifyData();
}

TFloatPoint& TGraphPlot::GetPoint(int i, int j)
{
    return GetLine(i).GetPoint(j);
}

void TGraphPlot::SetLayerCount(int n)
{
    ChangeCount(layers_, n);
}

TLine& TGraphPlot::GetLayer(int i)
{
    return *At(layers_, i);
}

const TLine& TGraphPlot::GetLayer(int i) const
{
    return *At(const_cast<std::vector<std::unique_ptr<TLine>>&>(layers_), i);
}

TFloatPoint& TGraphPlot::GetLayerPoint(int i, int j)
{
    return GetLayer(i).GetPoint(j);
}

int TGraphPlot::GetLayerPointCount() const
{
    return layers_.empty() ? 0 : layers_.front()->GetPointCount();
}

void TGraphPlot::SetLayerPointCount(int n)
{
    for (auto& layer : layers_)
        layer->SetPointCount(n);
    NotifyData();
}

void TGraphPlot::Show()
{
    if (!form_) {
        const TPlotViewFactory& factory = ViewFactory();
        if (!factory)
            return;
        form_ = factory(*this);
        if (!form_)
            return;
    }
    form_->ShowView();
}

void TGraphPlot::DropForm()
{
    // form_ is cleared before Drop, so the graph never holds a pointer to a window that is going.
    if (TPlotView* form = std::exchange(form_, nullptr))
        form->Drop();
}

void TGraphPlot::Refilled()
{
    if (form_)
        form_->Refilled();
}

void TGraphPlot::Clear()
{
    // The window goes first, so the count changes below notify nobody.
    DropForm();
    SetLineCount(0);
    SetLayerCount(0);
}

// ---- set-up of a new window ----

void ActivateFirstCurves(TGraphPlot& Graph)
{
    for (int i = 0; i < Graph.GetLineCount(); ++i)
        Graph.GetLine(i).Active = i < kMaxActiveAtStart;
}

std::vector<TLegendEntry> InitialLegend(const TGraphPlot& Graph)
{
    std::vector<TLegendEntry> entries;
    for (int i = 0; i < Graph.GetLineCount(); ++i) {
        const TLine& line = Graph.GetLine(i);
        if (!line.Active)
            continue;
        std::string text = line.GetName();
        if (Graph.OnGetCaption)
            Graph.OnGetCaption(i, text);
        // Entries keep the curve index, so with curve 1 inactive the second entry stands for curve
        // 2.
        entries.push_back({i, std::move(text)});
    }
    return entries;
}

}  // namespace axilo

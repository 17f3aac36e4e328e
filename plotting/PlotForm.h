// TPlotForm: the plot window of one graph. It draws the picture (through
// PlotRenderer) in its client area, holds the zoom, the legend list and the
// "&Plot" menu, and opens the graph dialogs.
//
// The program installs the window maker once: InstallPlotForms with its
// document area (windows then open there as maximised sub-windows);
// TGraphPlot::Show does the rest. Without an area the windows are top-level
// windows of their own.
//
// Printing, page set-up and saving are not part of the window: their menu
// items emit PrintRequested, PageSetupRequested and SaveRequested, and are
// enabled only while something is connected to them. DrawState gives the
// window's drawing state for such code to start from.
#pragma once

#include "PlotGeometry.h"
#include "PlotRenderer.h"
#include "GraphModel.h"

#include <QWidget>

#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;

namespace axilo {

class TPlotLegendList;
class TPlotCanvas;

class TPlotForm : public QWidget, public TPlotView {
    Q_OBJECT

public:
    // Sets the window up for the graph (ranges, active curves, legend and
    // menu); the graph owns the window from now on. It opens in Area when
    // there is one, else as a window of its own.
    explicit TPlotForm(TGraphPlot& Graph, QMdiArea* Area = nullptr);
    ~TPlotForm() override;

    // ---- the graph's side ----
    void ShowView() override;
    void Drop() override;
    void LinesChanged() override;
    void DataChanged() override;
    void Refilled() override;

    TGraphPlot* Graph() const { return graph_; }
    // The frame around the form: its document-area sub-window, or the form.
    QWidget* Window() const;
    // The client area that the picture fills.
    QWidget* Canvas() const;
    QMenuBar* MenuBar() const { return menuBar_; }
    QMenu* PlotMenu() const { return plotMenu_; }
    TPlotLegendList* Legend() const { return legend_; }

    // ---- drawing state ----
    const TPlotRange& Range() const { return range_; }
    const TPlotRange& FullRange() const { return fullRange_; }
    void SetRange(const TPlotRange& Range);
    const TPlotLayout& Layout() const { return layout_; }
    // The state that draws the window's picture: its own surface and layout.
    TPlotDrawState DrawState() const;
    const std::vector<TLegendEntry>& LegendEntries() const { return entries_; }
    const std::vector<QAction*>& CurveItems() const { return curveItems_; }

    // ---- menu items ----
    QAction* PlotLegend = nullptr;
    QAction* PlotSoilLayer = nullptr;
    QAction* PlotMarkers = nullptr;  // submenu
    QAction* FontSize = nullptr;  // submenu
    QAction* LineWidth = nullptr;  // submenu
    QAction* PlotCaption = nullptr;
    QAction* mLineName = nullptr;
    QAction* ActiveGraphs = nullptr;
    QAction* PlotPrint = nullptr;
    QAction* PlotPage = nullptr;
    QAction* PlotSave = nullptr;
    std::vector<QAction*> MarkItems;  // tags 0, 1, 2, 3, 5, 10
    std::vector<QAction*> SizeItems;  // tags 10, 15, 20, 25, 30, 40
    std::vector<QAction*> WidthItems;  // tags 1, 2, 4, 6, 10

    // ---- handlers ----
    // Lays the picture out for the client area (and keeps the legend list
    // inside it) and repaints.
    void FormResize();
    // The program's commit step for the active child: nothing to commit.
    void FormDeactivate() {}
    void PaintBoxMouseDown(QPoint Pos, Qt::MouseButton Button);
    void PaintBoxMouseMove(QPoint Pos);
    void FormMouseUp(QPoint Pos);
    void LegendDblClick(int Entry);
    void PlotMenuClick();
    void PlotMarkersClick();
    void PlotLegendClick();
    void PlotSoilLayerClick();
    void MarkClick(int Tag);
    void SizeClick(int Tag);
    void WidthClick(int Tag);
    void PlotCaptionClick();
    void mLineNameClick();
    void ActiveGraphsClick();
    void CurveMenuClick(int Entry);
    // Legend list font and size for a Font Size tag.
    void SetupLegend(int Tag);
    // Puts the legend list in the bottom right corner of the plot area; it
    // keeps to that corner through resizing until the user drags it.
    void PlaceLegend();

    bool Banding() const { return banding_; }
    QPoint BandStart() const { return bandStart_; }
    QPoint BandEnd() const { return bandEnd_; }

    // Draws the picture and the rubber band with the painter of the client area.
    void PaintCanvas(QPainter& Painter);

signals:
    void PrintRequested();
    void PageSetupRequested();
    void SaveRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    // Ranges (full, no zoom), active curves, legend list and curve items,
    // from the graph as it is now.
    void SetUpFromGraph();
    void SetLegend(std::vector<TLegendEntry> Entries);
    void AppendCurveItem(int Entry);
    void WidenLegend();
    // After the list grew: back in its corner until the user moved it, else
    // kept wholly inside the client area.
    void KeepLegendInView();
    void ResizeLegendHeight();
    void RefreshLegend();
    int FontHeight() const;
    QPoint Dpi() const;

    TGraphPlot* graph_;
    TPlotRange range_;
    TPlotRange fullRange_;
    TPlotLayout layout_;
    std::vector<TLegendEntry> entries_;
    std::vector<QAction*> curveItems_;
    bool legendOffered_ = false;
    bool legendAnchored_ = true;

    bool banding_ = false;
    QPoint bandStart_;
    QPoint bandEnd_;

    QMenuBar* menuBar_ = nullptr;
    QMenu* plotMenu_ = nullptr;
    QMenu* markersMenu_ = nullptr;
    QAction* curveSeparator_ = nullptr;
    TPlotCanvas* canvas_ = nullptr;
    TPlotLegendList* legend_ = nullptr;
    QMdiSubWindow* subWindow_ = nullptr;
    bool shown_ = false;
};

// Makes TPlotForm the plot window of every graph, opening in Area (the
// document area handed over at start-up) or, without one, as windows of
// their own; returns the factory it replaces.
TPlotViewFactory InstallPlotForms(QMdiArea* Area = nullptr);
// The same for tests that set the area after installing: the windows made
// from now on open in Area.
void SetPlotFormArea(QMdiArea* Area);

}  // namespace axilo

/*
 * Implements the plot window of one graph: a canvas child paints the picture and forwards mouse
 * input, a legend list floats over the canvas, and a "&Plot" menu changes the graph's display
 * settings. The form keeps a non-owning pointer to the graph; Drop and the destructor clear it,
 * and every handler that reads the graph checks it first or runs only from the form's own menu.
 * The legend entries (entries_) and the curve menu items (curveItems_) are parallel vectors: index
 * e of one always belongs to index e of the other, and SetLegend rebuilds both together. Zoom is
 * held as range_ inside fullRange_, and layout_ is recomputed by FormResize whenever the canvas
 * size or a layout-affecting setting changes.
 */
#include "PlotForm.h"

#include "GraphCaptionDialog.h"
#include "ChangeActiveLines.h"
#include "ChangeLineNames.h"
#include "GraphDialogs.h"
#include "PlotLegend.h"
#include "PlotLegendList.h"
#include "PlotZoom.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace axilo {

// The client area: paints the picture and hands the mouse to the form.
class TPlotCanvas : public QWidget {
public:
    explicit TPlotCanvas(TPlotForm* form) : QWidget(form), form_(form)
    {
        // Tracking sends moves without a pressed button too, so the coordinate read-out in the
        // title follows the cursor.
        setMouseTracking(true);
        // Qt does not clear the background first, so PaintCanvas must cover the whole canvas;
        // without a graph it fills it white.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(1, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        form_->PaintCanvas(p);
    }
    void resizeEvent(QResizeEvent*) override { form_->FormResize(); }
    // Positions arrive as floating-point values and are truncated to whole pixels for the layout
    // code.
    void mousePressEvent(QMouseEvent* e) override { form_->PaintBoxMouseDown(e->position().toPoint(), e->button()); }
    void mouseMoveEvent(QMouseEvent* e) override { form_->PaintBoxMouseMove(e->position().toPoint()); }
    // The button is not checked here; FormMouseUp acts only while a band is open, and only a left
    // press opens one.
    void mouseReleaseEvent(QMouseEvent* e) override { form_->FormMouseUp(e->position().toPoint()); }

private:
    TPlotForm* form_;
};

namespace {

// A curve name as a menu caption: an "&" in it is shown, not taken as the
// item's accelerator.
QString MenuText(const std::string& name)
{
    // Example: "A&B" becomes "A&&B", which the menu shows as "A&B".
    return QString::fromStdString(name).replace(QLatin1Char('&'), QLatin1String("&&"));
}

TPixelPoint Pixel(QPoint p)
{
    return {p.x(), p.y()};
}

// Items of a submenu, each with its tag; checkable, one checked at most.
std::vector<QAction*> AddTagged(QMenu* menu, const std::vector<std::pair<const char*, int>>& items,
                                std::function<void(int)> handler)
{
    auto* group = new QActionGroup(menu);
    // ExclusiveOptional lets at most one item be checked but also allows none, so a graph value
    // matching no tag leaves the submenu unchecked.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    std::vector<QAction*> actions;
    bool first = true;
    for (const auto& [caption, tag] : items) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setCheckable(true);
        a->setData(tag);
        group->addAction(a);
        // The tag is copied into the lambda by name because a structured binding cannot be
        // captured directly before C++20.
        QObject::connect(a, &QAction::triggered, menu, [handler, tag = tag] { handler(tag); });
        actions.push_back(a);
        // Only the first item is followed by a separator.
        if (first)
            menu->addSeparator();  // the default stands apart from the others
        first = false;
    }
    return actions;
}

}  // namespace

TPlotForm::TPlotForm(TGraphPlot& Graph, QMdiArea* Area) : graph_(&Graph)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("PlotForm"));

    menuBar_ = new QMenuBar(this);
    canvas_ = new TPlotCanvas(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(canvas_);

    // The list is a child of the canvas, so it floats over the picture and its position is in
    // canvas coordinates.
    legend_ = new TPlotLegendList(canvas_);
    QFont legendFont(QStringLiteral("Times New Roman"));
    legendFont.setStyleHint(QFont::Serif);
    legendFont.setPointSize(kLegendFontPoints);
    legend_->setFont(legendFont);
    legend_->SetItemHeight(kLegendItemHeight);
    legend_->resize(kLegendNarrowest, LegendHeight(0, kLegendItemHeight));
    legend_->hide();
    connect(legend_, &TPlotLegendList::EntryDoubleClicked, this, [this](int e) { LegendDblClick(e); });
    // Once dragged, the list is no longer pinned to the plot corner; KeepLegendInView then only
    // clamps it inside the canvas.
    connect(legend_, &TPlotLegendList::Dragged, this, [this] { legendAnchored_ = false; });

    // The menu must exist before SetUpFromGraph, which appends curve items to plotMenu_ and sets
    // PlotLegend's visibility.
    BuildMenu();

    SetUpFromGraph();
    // The starting point size is stored in the graph; SetupLegend later derives sizes for the Font
    // Size tags from it.
    Graph.LegendFont = legend_->font().pointSize();

    if (QMdiArea* area = Area) {
        subWindow_ = area->addSubWindow(this);
        subWindow_->setAttribute(Qt::WA_DeleteOnClose);
        // The window opens maximised; restored, it takes two thirds of the area.
        subWindow_->resize((area->viewport()->size() * 2 / 3).expandedTo(QSize(480, 360)));
    } else {
        resize(800, 600);
    }
    FormResize();
    PlaceLegend();
}

TPlotForm::~TPlotForm()
{
    // graph_ is nulled before FormClosed runs, so anything the call leads back into finds the form
    // without a graph.
    if (TGraphPlot* g = std::exchange(graph_, nullptr))
        g->FormClosed();
}

// ---- the graph's side ----

QWidget* TPlotForm::Window() const
{
    return subWindow_ ? static_cast<QWidget*>(subWindow_) : const_cast<TPlotForm*>(this);
}

QWidget* TPlotForm::Canvas() const
{
    return canvas_;
}

void TPlotForm::ShowView()
{
    QWidget* w = Window();
    if (!shown_) {
        shown_ = true;
        // Only the first showing maximises; later calls keep whatever size and state the user has
        // chosen.
        w->showMaximized();
    } else {
        w->show();
    }
    if (w->isMinimized())
        w->showNormal();
    if (subWindow_ && subWindow_->mdiArea())
        subWindow_->mdiArea()->setActiveSubWindow(subWindow_);
    w->raise();
    w->activateWindow();
}

void TPlotForm::Drop()
{
    // Cleared first so the destructor does not call FormClosed on a graph that is already letting
    // go of the window.
    graph_ = nullptr;
    // Deletes the sub-window when there is one, which also deletes the form inside it; otherwise
    // it deletes the form itself.
    delete Window();
}

void TPlotForm::LinesChanged()
{
    if (!graph_)
        return;
    // The curves were made anew: the legend and the curve items follow
    // them as in a new window; the ranges stay.
    ActivateFirstCurves(*graph_);
    SetLegend(InitialLegend(*graph_));
    RefreshLegend();
}

void TPlotForm::DataChanged()
{
    canvas_->update();
}

void TPlotForm::Refilled()
{
    if (!graph_)
        return;
    // Nothing of the graph before stays: not its zoom, legend, curve items,
    // read-out or layout (titles, tick labels and soil column may differ).
    banding_ = false;
    // Resets both ranges to the full range, which drops any zoom.
    SetUpFromGraph();
    // Removes the coordinate read-out that mouse moves put into the title.
    setWindowTitle(QStringLiteral("PlotForm"));
    FormResize();
    PlaceLegend();
}

void TPlotForm::SetUpFromGraph()
{
    // Both ranges start equal, so a new or refilled graph shows unzoomed.
    range_ = fullRange_ = ComputeRange(*graph_);
    ActivateFirstCurves(*graph_);
    // The list is widened for the new entries from its narrowest.
    legend_->resize(kLegendNarrowest, legend_->height());
    SetLegend(InitialLegend(*graph_));
    // The legend is offered only when the graph has curves and asks for a legend; otherwise the
    // list and its menu item are both hidden.
    legendOffered_ = graph_->GetLineCount() > 0 && graph_->ShowLegend;
    legend_->setVisible(legendOffered_);
    PlotLegend->setVisible(legendOffered_);
    legend_->update();
    canvas_->update();
}

// ---- drawing state ----

QPoint TPlotForm::Dpi() const
{
    return {canvas_->logicalDpiX(), canvas_->logicalDpiY()};
}

int TPlotForm::FontHeight() const
{
    // A default size of 10 is used when no graph is attached.
    return ScaledFontHeight(ScreenFontHeight(Dpi().y()), graph_ ? graph_->SizeFont : 10);
}

void TPlotForm::SetRange(const TPlotRange& Range)
{
    range_ = Range;
    canvas_->update();
}

TPlotDrawState TPlotForm::DrawState() const
{
    TPlotDrawState s;
    s.Graph = graph_;
    s.Range = range_;
    s.Target = TDrawTarget::dtScreen;
    s.PixelsX = Dpi().x();
    s.PixelsY = Dpi().y();
    // The screen uses the unscaled font height; font size settings reach drawing through the graph
    // inside the state.
    s.FontHeight = ScreenFontHeight(s.PixelsY);
    s.Layout = layout_;
    s.Legend = entries_;
    return s;
}

void TPlotForm::FormResize()
{
    if (!graph_)
        return;
    const TLayoutInput in = LayoutInputOf(*graph_, canvas_->width(), canvas_->height(), Dpi().x(), Dpi().y(),
                                          ScreenFontHeight(Dpi().y()));
    // The layout decides the plot rectangle that mouse handling, PlaceLegend and drawing all
    // share.
    layout_ = WindowLayout(in);
    // The window's size comes from the window system some time after it
    // is made: until the user moves the legend it stays in its corner.
    KeepLegendInView();
    canvas_->update();
}

void TPlotForm::KeepLegendInView()
{
    if (legendAnchored_)
        PlaceLegend();
    else
        legend_->move(KeepInside(legend_->x(), legend_->width(), canvas_->width()),
                      KeepInside(legend_->y(), legend_->height(), canvas_->height()));
}

void TPlotForm::PaintCanvas(QPainter& Painter)
{
    if (!graph_) {
        Painter.fillRect(canvas_->rect(), Qt::white);
        return;
    }
    DrawPlot(Painter, DrawState());
    if (banding_) {
        // The band inverts what lies under it, so it shows on any colour.
        Painter.save();
        Painter.setCompositionMode(QPainter::CompositionMode_Difference);
        Painter.setPen(QPen(Qt::white, 1));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(QRect(bandStart_, bandEnd_).normalized());
        Painter.restore();
    }
}

// ---- legend and curve items ----

void TPlotForm::SetLegend(std::vector<TLegendEntry> Entries)
{
    // Deleting an action also removes it from plotMenu_, so the old curve items vanish from the
    // menu.
    for (QAction* a : curveItems_)
        delete a;
    curveItems_.clear();
    entries_ = std::move(Entries);
    for (int e = 0; e < static_cast<int>(entries_.size()); ++e)
        AppendCurveItem(e);
    // The text callback returns an empty string for an out-of-range index or a detached graph,
    // since the list may ask after the entries changed.
    legend_->SetItems(static_cast<int>(entries_.size()), [this](int e) {
        if (!graph_ || e < 0 || e >= static_cast<int>(entries_.size()))
            return std::string();
        return LegendItemText(*graph_, entries_[static_cast<std::size_t>(e)]);
    });
    // Height comes first, then width, because the width depends on the entry texts and not on the
    // current height.
    ResizeLegendHeight();
    WidenLegend();
}

void TPlotForm::AppendCurveItem(int Entry)
{
    const TLegendEntry& entry = entries_[static_cast<std::size_t>(Entry)];
    QAction* a = plotMenu_->addAction(MenuText(entry.Text));
    a->setCheckable(true);
    a->setChecked(graph_->GetLine(entry.Curve).Shown);
    a->setData(entry.Curve);
    // The item finds its own position in curveItems_, which is also its legend entry index; the
    // curve index kept in data() is not used here.
    connect(a, &QAction::triggered, this, [this, a] {
        for (std::size_t e = 0; e < curveItems_.size(); ++e)
            if (curveItems_[e] == a)
                CurveMenuClick(static_cast<int>(e));
    });
    curveItems_.push_back(a);
}

void TPlotForm::ResizeLegendHeight()
{
    legend_->resize(legend_->width(), LegendHeight(static_cast<int>(entries_.size()), legend_->ItemHeight()));
}

void TPlotForm::WidenLegend()
{
    const QFontMetrics fm(legend_->font());
    std::vector<int> widths;
    for (const TLegendEntry& e : entries_)
        widths.push_back(fm.horizontalAdvance(QString::fromStdString(e.Text) + " *"));
    legend_->resize(LegendWidth(legend_->width(), widths, Dpi().x()), legend_->height());
}

void TPlotForm::RefreshLegend()
{
    for (std::size_t e = 0; e < curveItems_.size(); ++e)
        curveItems_[e]->setChecked(graph_->GetLine(entries_[e].Curve).Shown);
    legend_->update();
    canvas_->update();
}

void TPlotForm::SetupLegend(int Tag)
{
    // The size is never allowed below 1 point.
    const int points = std::max(1, LegendFontPoints(Tag, graph_->LegendFont));
    QFont f = legend_->font();
    f.setPointSize(points);
    legend_->setFont(f);
    legend_->SetItemHeight(LegendItemHeight(points));
    // The list starts again from its narrowest width, so a smaller font can also make it narrower.
    legend_->resize(kLegendNarrowest, LegendHeight(static_cast<int>(entries_.size()), legend_->ItemHeight()));
    WidenLegend();
}

void TPlotForm::PlaceLegend()
{
    legendAnchored_ = true;
    // Example: with the plot's right edge at 700 and a list 150 wide, x is 550 before KeepInside
    // clamps it to the canvas.
    legend_->move(KeepInside(layout_.Plot.Right - legend_->width(), legend_->width(), canvas_->width()),
                  KeepInside(layout_.Plot.Bottom - legend_->height(), legend_->height(), canvas_->height()));
}

// ---- mouse ----

void TPlotForm::PaintBoxMouseDown(QPoint Pos, Qt::MouseButton Button)
{
    // Presses outside the plot rectangle do nothing, so a band always starts inside the plot.
    if (!graph_ || !InsidePlot(Pixel(Pos), layout_.Plot))
        return;
    if (Button == Qt::LeftButton) {
        banding_ = true;
        bandStart_ = bandEnd_ = Pos;
    } else if (Button == Qt::RightButton) {
        // The clicked pixel is turned into data values and used as the centre for ZoomOut, which
        // stays within fullRange_.
        SetRange(ZoomOut(range_, fullRange_, PixelToValue(range_, layout_.Plot, graph_->XOnTop, Pixel(Pos))));
    }
}

void TPlotForm::PaintBoxMouseMove(QPoint Pos)
{
    if (!graph_)
        return;
    // The pointer is clamped to the plot, so both the band end and the read-out stay at the plot's
    // edges when the cursor leaves it.
    const TPixelPoint p = ClampToPlot(Pixel(Pos), layout_.Plot);
    if (banding_) {
        bandEnd_ = QPoint(p.X, p.Y);
        canvas_->update();
    }
    const TFloatPoint v = PixelToValue(range_, layout_.Plot, graph_->XOnTop, p);
    setWindowTitle(QString::fromStdString(graph_->Caption + " X: " + FormatReadout(v.X) + " Y: " +
                                          FormatReadout(v.Y)));
}

void TPlotForm::FormMouseUp(QPoint Pos)
{
    if (!banding_ || !graph_)
        return;
    banding_ = false;
    const TPixelPoint start = Pixel(bandStart_);
    // If BandZooms rejects the band, the range is kept and only a repaint is done to erase the
    // band.
    if (!BandZooms(start, Pixel(Pos))) {
        canvas_->update();
        return;
    }
    // Only the end is clamped; the start was already inside the plot when the press was accepted.
    const TPixelPoint end = ClampToPlot(Pixel(Pos), layout_.Plot);
    const TFloatPoint a = PixelToValue(range_, layout_.Plot, graph_->XOnTop, start);
    const TFloatPoint b = PixelToValue(range_, layout_.Plot, graph_->XOnTop, end);
    SetRange(ZoomIn(fullRange_, a, b));
}

void TPlotForm::LegendDblClick(int Entry)
{
    CurveMenuClick(Entry);
}

void TPlotForm::CurveMenuClick(int Entry)
{
    if (!graph_ || Entry < 0 || Entry >= static_cast<int>(entries_.size()))
        return;
    const int curve = entries_[static_cast<std::size_t>(Entry)].Curve;
    // A legend entry can name a curve the graph no longer has; such a click is ignored.
    if (curve >= graph_->GetLineCount())
        return;
    TLine& line = graph_->GetLine(curve);
    // Only visibility changes; the legend and the menu checks are then resynchronised together.
    line.Shown = !line.Shown;
    RefreshLegend();
}

// ---- menu ----

void TPlotForm::BuildMenu()
{
    plotMenu_ = menuBar_->addMenu(tr("&Plot"));
    // Check marks and visibilities are refreshed each time the menu opens rather than on every
    // change.
    connect(plotMenu_, &QMenu::aboutToShow, this, [this] { PlotMenuClick(); });

    PlotLegend = plotMenu_->addAction(tr("Show &Legend"));
    PlotLegend->setCheckable(true);
    connect(PlotLegend, &QAction::triggered, this, [this] { PlotLegendClick(); });
    PlotSoilLayer = plotMenu_->addAction(tr("Show &Soil Layer"));
    PlotSoilLayer->setCheckable(true);
    connect(PlotSoilLayer, &QAction::triggered, this, [this] { PlotSoilLayerClick(); });

    markersMenu_ = plotMenu_->addMenu(tr("Show &Markers"));
    PlotMarkers = markersMenu_->menuAction();
    // The markers submenu is rechecked from the graph when it opens; the size and width submenus
    // keep their own checks.
    connect(markersMenu_, &QMenu::aboutToShow, this, [this] { PlotMarkersClick(); });
    MarkItems = AddTagged(markersMenu_,
                          {{"&Never", 0},
                           {"Every &Increment", 1},
                           {"Every &2 Increments", 2},
                           {"Every &3 Incrments", 3},
                           {"Every &5 Increments", 5},
                           {"Every &10 Incements", 10}},
                          [this](int tag) { MarkClick(tag); });

    QMenu* sizes = plotMenu_->addMenu(tr("&Font Size"));
    FontSize = sizes->menuAction();
    SizeItems = AddTagged(sizes,
                          {{"&Default", 10},
                           {"1.5 * Default", 15},
                           {"2 * Default", 20},
                           {"2.5 * Default", 25},
                           {"3 * Default", 30},
                           {"4 * Default", 40}},
                          [this](int tag) { SizeClick(tag); });

    QMenu* widths = plotMenu_->addMenu(tr("&Line Width"));
    LineWidth = widths->menuAction();
    WidthItems = AddTagged(widths,
                           {{"&Default", 1}, {"2 * Default", 2}, {"4 * Default", 4}, {"6 * Default", 6},
                            {"10 * Default", 10}},
                           [this](int tag) { WidthClick(tag); });

    PlotCaption = plotMenu_->addAction(tr("&Graph Title"));
    connect(PlotCaption, &QAction::triggered, this, [this] { PlotCaptionClick(); });
    mLineName = plotMenu_->addAction(tr("&Edit Legend"));
    connect(mLineName, &QAction::triggered, this, [this] { mLineNameClick(); });
    ActiveGraphs = plotMenu_->addAction(tr("&Active Curves"));
    connect(ActiveGraphs, &QAction::triggered, this, [this] { ActiveGraphsClick(); });
    plotMenu_->addSeparator();
    PlotPrint = plotMenu_->addAction(tr("&Print..."));
    connect(PlotPrint, &QAction::triggered, this, &TPlotForm::PrintRequested);
    PlotPage = plotMenu_->addAction(tr("P&age Setup"));
    connect(PlotPage, &QAction::triggered, this, &TPlotForm::PageSetupRequested);
    PlotSave = plotMenu_->addAction(tr("&Save To Disk..."));
    connect(PlotSave, &QAction::triggered, this, &TPlotForm::SaveRequested);
    // Curve items created by SetLegend are added at the end of plotMenu_, after this separator.
    curveSeparator_ = plotMenu_->addSeparator();
}

void TPlotForm::PlotMenuClick()
{
    if (!graph_)
        return;
    PlotLegend->setChecked(graph_->ShowLegend);
    PlotSoilLayer->setChecked(graph_->ShowLayers);
    // The soil-layer item is shown only for graphs that have layers.
    PlotSoilLayer->setVisible(graph_->GetLayerCount() > 0);
    FontSize->setVisible(graph_->ShowFontWidth);
    LineWidth->setVisible(graph_->ShowFontWidth);
    for (std::size_t e = 0; e < curveItems_.size(); ++e)
        curveItems_[e]->setChecked(graph_->GetLine(entries_[e].Curve).Shown);
    // Printing and saving live elsewhere: offered once they are connected.
    PlotPrint->setEnabled(isSignalConnected(QMetaMethod::fromSignal(&TPlotForm::PrintRequested)));
    PlotPage->setEnabled(isSignalConnected(QMetaMethod::fromSignal(&TPlotForm::PageSetupRequested)));
    PlotSave->setEnabled(isSignalConnected(QMetaMethod::fromSignal(&TPlotForm::SaveRequested)));
}

void TPlotForm::PlotMarkersClick()
{
    if (!graph_)
        return;
    // All items are cleared first, so a Markers value matching no tag leaves nothing checked.
    for (QAction* a : MarkItems)
        a->setChecked(false);
    for (QAction* a : MarkItems)
        if (a->data().toInt() == graph_->Markers)
            a->setChecked(true);
}

void TPlotForm::PlotLegendClick()
{
    graph_->ShowLegend = !graph_->ShowLegend;
    // The menu's check mark is not updated here; PlotMenuClick sets it from the graph the next
    // time the menu opens.
    legend_->setVisible(graph_->ShowLegend);
}

void TPlotForm::PlotSoilLayerClick()
{
    graph_->ShowLayers = !graph_->ShowLayers;
    // Showing or hiding the soil column changes the layout, so the plot is laid out again and the
    // legend goes back to its corner.
    FormResize();
    PlaceLegend();
}

void TPlotForm::MarkClick(int Tag)
{
    graph_->Markers = Tag;
    canvas_->update();
}

void TPlotForm::SizeClick(int Tag)
{
    graph_->SizeFont = Tag;
    // The legend font changes size along with the plot text; the layout is then redone because
    // text sizes affect the margins.
    SetupLegend(Tag);
    FormResize();
    PlaceLegend();
}

void TPlotForm::WidthClick(int Tag)
{
    graph_->WidthLine = Tag;
    canvas_->update();
}

void TPlotForm::PlotCaptionClick()
{
    TfrmGraphCaption dialog(this);
    dialog.edtCaption->setText(QString::fromStdString(graph_->Title));
    (graph_->TitleOnTop ? dialog.rbTop : dialog.rbBottom)->setChecked(true);
    dialog.exec();
    // The dialog has no Cancel: its values apply however it closed.
    graph_->Title = dialog.edtCaption->text().toStdString();
    graph_->TitleOnTop = dialog.rbTop->isChecked();
    FormResize();
}

void TPlotForm::mLineNameClick()
{
    if (graph_->GetLineCount() == 0)
        return;
    QStringList names;
    for (int i = 0; i < graph_->GetLineCount(); ++i)
        names << QString::fromStdString(graph_->GetLine(i).GetName());
    TfrmLineNames dialog(names, this);
    // Nothing is applied unless the dialog was accepted and the form still has a graph.
    if (dialog.exec() != QDialog::Accepted || !graph_)
        return;
    std::vector<std::string> edited;
    for (const QString& n : dialog.Names())
        edited.push_back(n.toStdString());
    // Updates the names in the graph and the entry texts; the menu captions are then rebuilt from
    // the entries.
    ApplyLineNames(*graph_, edited, entries_);
    for (std::size_t e = 0; e < curveItems_.size(); ++e)
        curveItems_[e]->setText(MenuText(entries_[e].Text));
    // Widened for a longer name, the list keeps its right edge in view.
    WidenLegend();
    KeepLegendInView();
    RefreshLegend();
}

void TPlotForm::ActiveGraphsClick()
{
    if (graph_->GetLineCount() == 0)
        return;
    QStringList names;
    QStringList states;
    for (int i = 0; i < graph_->GetLineCount(); ++i) {
        const TLine& line = graph_->GetLine(i);
        names << QString::fromStdString(line.GetName());
        states << QString::fromLatin1(line.Active ? kActiveState : kInactiveState);
    }
    TfrmActiveLines dialog(names, states, this);
    if (dialog.exec() != QDialog::Accepted || !graph_)
        return;
    const QStringList chosen = dialog.States();
    // Only as many lines are updated as both the graph and the dialog have; any extra lines keep
    // their Active flag.
    for (int i = 0; i < graph_->GetLineCount() && i < chosen.size(); ++i)
        graph_->GetLine(i).Active = chosen[i] == QLatin1String(kActiveState);
    // The legend and curve items are rebuilt from the curves that are now active.
    SetLegend(ActiveLegend(*graph_));
    KeepLegendInView();
    RefreshLegend();
}

void TPlotForm::closeEvent(QCloseEvent* event)
{
    // Clears any open band so no partial zoom stays in progress while the window closes.
    banding_ = false;
    event->accept();
}

// ===================================================================

TPlotViewFactory InstallPlotForms(QMdiArea* Area)
{
    // The area may go first (the program's end): windows made after that are
    // windows of their own.
    return SetPlotViewFactory([area = QPointer<QMdiArea>(Area)](TGraphPlot& graph) -> TPlotView* {
        // QPointer becomes null once the area is destroyed, so data() then gives nullptr and the
        // form opens as its own top-level window.
        return new TPlotForm(graph, area.data());
    });
}

void SetPlotFormArea(QMdiArea* Area)
{
    // The factory that InstallPlotForms returns is discarded here.
    InstallPlotForms(Area);
}

}  // namespace axilo

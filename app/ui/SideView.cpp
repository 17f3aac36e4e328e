/*
 * Draws the shaft's elevation in a widget. Rebuild turns the project into an outline, Fit fits the
 * outline's base window to the widget's size and moves the label and Print button, and paintEvent
 * projects the outline to the screen. Showing the view, activating its window or activating its
 * QMdiSubWindow each rebuild it, while a resize only refits. Printing uses the same Render helper
 * with a page-sized drawing from PrintDrawing at 600 dpi. While view_ is empty, the view paints
 * only its background, shows no depth readout and prints nothing.
 */
#include "SideView.h"

#include "ProgramData.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPolygon>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

namespace axilo {

namespace {

const char* const kCaption = "Elevation View";
// Distance of the label and the Print button from the view's edges.
constexpr int kCornerMargin = 8;

QPoint ToPoint(const TPixel& P) { return {P.X, P.Y}; }

// Lines and borders in Pen, labels in the painter's font on the window
// colour, shaft polygons filled with ShaftBrush, in the drawing's order.
void Render(QPainter& Painter, const TElevationDrawing& D, const QColor& Window, const QPen& Pen,
            const QBrush& ShaftBrush)
{
    // A QRect made from two points includes both corners, so the adjustment drops the last column
    // and row: FillFrom (0,0) and FillTo (10,10) give an 11×11 rect, trimmed to 10×10.
    Painter.fillRect(QRect(ToPoint(D.FillFrom), ToPoint(D.FillTo)).adjusted(0, 0, -1, -1), Window);
    Painter.setPen(Pen);
    // No fill while lines and labels are drawn; only the polygons further down get ShaftBrush.
    Painter.setBrush(Qt::NoBrush);
    for (const auto& line : D.Lines)
        Painter.drawLine(ToPoint(line.A), ToPoint(line.B));
    // Label positions are the top of the text, but drawText takes a baseline: At.Y 20 with ascent
    // 12 draws at y 32.
    const int ascent = Painter.fontMetrics().ascent();
    for (const auto& label : D.Labels)
        Painter.drawText(QPoint(label.At.X, label.At.Y + ascent), QString::fromStdString(label.Text));
    Painter.setBrush(ShaftBrush);
    for (const auto& polygon : D.Polygons) {
        QPolygon shape;
        for (const TPixel& p : polygon)
            shape << ToPoint(p);
        Painter.drawPolygon(shape);
    }
}

}  // namespace

TDlgSideView::TDlgSideView(QWidget* Parent) : QWidget(Parent)
{
    setWindowTitle(QString::fromLatin1(kCaption));
    resize(648, 460);
    // Mouse tracking delivers mouseMoveEvent without a button held, so the depth readout follows
    // the pointer.
    setMouseTracking(true);
    label1_ = new QLabel(QStringLiteral("Pile Geometry"), this);
    label1_->move(528, 16);
    button1_ = new QPushButton(QStringLiteral("Print"), this);
    button1_->setGeometry(504, 368, 57, 33);
    connect(button1_, &QPushButton::clicked, this, &TDlgSideView::Button1Click);
}

void TDlgSideView::SetProgramData(TProgramData* Data)
{
    data_ = Data;
    Rebuild();
}

void TDlgSideView::Rebuild()
{
    // Without a project, an empty elevation is fitted instead.
    elevation_ = data_ ? BuildElevation(ElevationInputOf(*data_)) : TElevation{};
    Fit();
}

void TDlgSideView::Fit()
{
    // A profile that cannot be drawn yet draws nothing; the next rebuild
    // tries again.
    view_ = FitWindow(elevation_.BaseWindow, width(), height());
    PlaceCornerControls();
    update();
}

void TDlgSideView::PlaceCornerControls()
{
    // The shaft's columns, or none while nothing is drawn.
    int left = width(), right = -1;
    // left starts at the width and right at -1, so each projected corner narrows them. If nothing
    // is drawn they stay crossed, and CornerPlaces receives them that way.
    if (view_) {
        for (const TPileSection& s : elevation_.Sections)
            for (const TWorldPoint& p : {s.P0, s.P1, s.P2, s.P3})
                if (const auto px = WorldToScreen(*view_, width(), height(), p)) {
                    left = std::min(left, px->X);
                    right = std::max(right, px->X);
                }
    }
    // The label is sized to its text first, so its real width reaches CornerPlaces.
    label1_->adjustSize();
    const QSize label = label1_->size();
    const QSize button = button1_->size();
    const TCornerPlaces at = CornerPlaces(width(), height(), left, right, label.width(),
                                          button.width(), button.height(), kCornerMargin);
    label1_->move(at.Label.X, at.Label.Y);
    button1_->move(at.Button.X, at.Button.Y);
}

bool TDlgSideView::event(QEvent* Event)
{
    if (Event->type() == QEvent::WindowActivate)
        Rebuild();
    if (Event->type() == QEvent::ParentChange) {
        // In the document area the frame, not the view, is activated.
        if (frameConnection_)
            disconnect(frameConnection_);
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frameConnection_ = connect(frame, &QMdiSubWindow::windowStateChanged, this,
                                       [this](Qt::WindowStates Old, Qt::WindowStates New) {
                                           // Only the change to active rebuilds, not other state
                                           // changes such as maximising a frame that is already
                                           // active.
                                           if ((New & Qt::WindowActive) && !(Old & Qt::WindowActive))
                                               Rebuild();
                                       });
    }
    // Every event still goes to QWidget, so the show, resize and paint handlers keep running.
    return QWidget::event(Event);
}

void TDlgSideView::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    Rebuild();
}

void TDlgSideView::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    Fit();
}

void TDlgSideView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor window = palette().color(QPalette::Base);
    if (!view_) {
        painter.fillRect(rect(), window);
        return;
    }
    // The lines are clipped to the widget, and the font height is passed so labels can be laid out
    // in pixels.
    const TElevationDrawing d =
        KeepLinesInside(ScreenDrawing(elevation_, *view_, width(), height(), painter.fontMetrics().height()),
                        width(), height());
    // Pen width 0 is cosmetic: one device pixel whatever the painter's transform.
    Render(painter, d, window, QPen(Qt::black, 0), palette().color(QPalette::Text));
}

void TDlgSideView::mouseMoveEvent(QMouseEvent* Event)
{
    QWidget::mouseMoveEvent(Event);
    if (!view_)
        return;
    const QPoint p = Event->position().toPoint();
    const TWorldPoint w = ScreenToWorld(*view_, width(), height(), p.x(), p.y());
    // The depth is the pointer's world Y measured from elevation_.G.
    setWindowTitle(QString::fromStdString(DepthReadout(w.Y - elevation_.G)));
}

void TDlgSideView::closeEvent(QCloseEvent* Event)
{
    QWidget::closeEvent(Event);
    emit Closed();
}

void TDlgSideView::Button1Click()
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog so it shows them; PrintTo sets them again for callers that skip the
    // dialog.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QStringLiteral("Soil-Pile Profile"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(printer);
}

void TDlgSideView::PrintTo(QPrinter& Printer)
{
    Printer.setPageOrientation(QPageLayout::Landscape);
    Printer.setDocName(QStringLiteral("Soil-Pile Profile"));
    // Pen width and hatching are laid out in device pixels of a 600 dpi
    // page; finer output would shrink them to specks.
    Printer.setResolution(600);
    QPainter painter;
    // If the printer cannot be started, nothing is printed and no message is shown.
    if (!painter.begin(&Printer))
        return;
    Draw2(painter, QRect(0, 0, Printer.width(), Printer.height()));
    painter.end();
}

void TDlgSideView::Draw2(QPainter& Painter, const QRect& Page)
{
    if (!view_)
        return;
    // Printed labels use the on-screen label's font, and its height is measured only after the
    // font is set.
    Painter.setFont(label1_->font());
    const auto d = PrintDrawing(elevation_, *view_, Page.width(), Page.height(), Painter.fontMetrics().height());
    // If PrintDrawing gives no drawing, the page stays blank.
    if (!d)
        return;
    // save and restore keep the caller's painter free of the translation.
    Painter.save();
    Painter.translate(Page.topLeft());
    // 12 device pixels at 600 dpi is a 0.02 inch line.
    Render(Painter, *d, palette().color(QPalette::Base), QPen(Qt::black, 12, Qt::SolidLine),
           palette().color(QPalette::Text));
    Painter.restore();
}

}  // namespace axilo

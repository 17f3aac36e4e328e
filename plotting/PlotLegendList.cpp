/*
 * Implements the plot window's legend list. SetItems stores a count and a text callback;
 * paintEvent draws each entry one item height below the last, inside a one-pixel border, and
 * EntryAt maps a point back to an entry with the same arithmetic. A press, the moves after it and
 * the release make one drag: the grab point taken on the press keeps the same spot of the list
 * under the cursor, KeepInside holds the list within its parent, and Dragged is emitted on every
 * move. A left double click over an entry emits EntryDoubleClicked.
 */
#include "PlotLegendList.h"

#include "PlotGeometry.h"
#include "PlotLegend.h"

#include <QMouseEvent>
#include <QPainter>

namespace axilo {

namespace {

constexpr int kBorder = 1;

}  // namespace

TPlotLegendList::TPlotLegendList(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    // paintEvent fills the whole rectangle white, so Qt need not erase the widget before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPlotLegendList::SetItems(int Count, TItemText Text)
{
    count_ = Count;
    text_ = std::move(Text);
    update();
}

QString TPlotLegendList::ItemText(int Entry) const
{
    if (Entry < 0 || Entry >= count_ || !text_)
        return {};
    // The callback is called only for an entry inside the count; anything else gives an empty
    // string.
    return QString::fromStdString(text_(Entry));
}

void TPlotLegendList::SetItemHeight(int Height)
{
    // At least 1, so the division in EntryAt can never be by zero.
    itemHeight_ = std::max(1, Height);
    update();
}

int TPlotLegendList::EntryAt(QPoint Pos) const
{
    if (Pos.y() < kBorder)
        return -1;
    // With an item height of 16, y = 33 gives (33 - 1) / 16 = entry 2, and y = 0 gives -1.
    const int e = (Pos.y() - kBorder) / itemHeight_;
    return e < count_ ? e : -1;
}

void TPlotLegendList::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(font());
    // drawText takes a baseline, so adding the ascent puts the tops of the letters at each entry's
    // top.
    const int ascent = p.fontMetrics().ascent();
    for (int e = 0; e < count_; ++e) {
        const int top = kBorder + e * itemHeight_;
        const TRgb c = CurveColor(e);
        p.setPen(QColor(c.R, c.G, c.B));
        p.drawText(QPoint(kBorder + 4, top + ascent), ItemText(e));
    }
}

void TPlotLegendList::mousePressEvent(QMouseEvent* event)
{
    dragging_ = true;
    // In widget coordinates; subtracting it from the cursor's position in the parent gives the
    // list's new corner. Any button starts a drag.
    grab_ = event->position().toPoint();
}

void TPlotLegendList::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !parentWidget())
        return;
    const QPoint inParent = mapToParent(event->position().toPoint()) - grab_;
    const QSize client = parentWidget()->size();
    move(KeepInside(inParent.x(), width(), client.width()), KeepInside(inParent.y(), height(), client.height()));
    emit Dragged();
}

void TPlotLegendList::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
}

void TPlotLegendList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the left button's: two quick right clicks over the list (the
    // way to zoom out twice) must not hide a curve.
    if (event->button() != Qt::LeftButton)
        return;
    const int e = EntryAt(event->position().toPoint());
    if (e >= 0)
        emit EntryDoubleClicked(e);
}

}  // namespace axilo

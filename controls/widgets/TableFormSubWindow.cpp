#include "TableFormSubWindow.h"

#include "TableForm.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

namespace axilo {

TTableFormSubWindow::TTableFormSubWindow(TTableForm* Form) : form_(Form)
{
    setWidget(Form);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void TTableFormSubWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        pressGeometry_ = geometry();
    }
    QMdiSubWindow::mousePressEvent(event);
}

void TTableFormSubWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    QMdiSubWindow::mouseReleaseEvent(event);
}

void TTableFormSubWindow::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    if (snapping_)
        return;
    const QRect now = geometry();
    // A minimised window is an icon: nothing to lay out.
    if (isMinimized())
        return;
    if (pressed_ && !isMaximized() && form_) {
        // The edges dragged are those that moved since the press: the drag
        // is measured from there, so the height that snapping gave the
        // window is not a drag of the bottom edge.
        const bool left = now.left() != pressGeometry_.left();
        const bool top = now.top() != pressGeometry_.top();
        const bool wide = now.right() != pressGeometry_.right();
        const bool high = now.bottom() != pressGeometry_.bottom();
        const int h = left ? 1 : wide ? 2 : 0;  // 1 left, 2 right
        const int v = top ? 1 : high ? 2 : 0;  // 1 top, 2 bottom
        static const TSizingEdge edges[3][3] = {
            {TSizingEdge::Right, TSizingEdge::Top, TSizingEdge::Bottom},
            {TSizingEdge::Left, TSizingEdge::TopLeft, TSizingEdge::BottomLeft},
            {TSizingEdge::Right, TSizingEdge::TopRight, TSizingEdge::BottomRight},
        };
        if (h != 0 || v != 0) {
            const QScopedValueRollback<bool> guard(snapping_, true);
            form_->WMSizing(edges[h][v], now);
        }
    }
    if (form_)
        form_->FormResize();
}

}  // namespace axilo

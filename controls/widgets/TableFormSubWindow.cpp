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
        last_ = geometry();
    }
    QMdiSubWindow::mousePressEvent(event);
}

void TTableFormSubWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
        last_ = geometry();
    }
    QMdiSubWindow::mouseReleaseEvent(event);
}

void TTableFormSubWindow::moveEvent(QMoveEvent* event)
{
    QMdiSubWindow::moveEvent(event);
    // While a border is dragged the move belongs to the resize that follows
    // it (the left or top edge).
    if (!pressed_)
        last_ = geometry();
}

void TTableFormSubWindow::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    if (snapping_)
        return;
    const QRect now = geometry();
    if (pressed_ && !isMinimized() && !isMaximized() && form_) {
        const bool left = now.left() != last_.left();
        const bool top = now.top() != last_.top();
        const bool wide = now.width() != last_.width();
        const bool high = now.height() != last_.height();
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
    last_ = geometry();
    if (form_)
        form_->FormResize();
}

}  // namespace axilo

/*
 * Chooses the window around a table form once, in the constructor: the host control when one is
 * given, a document-area child window when there is an area and the form is not modal, and
 * otherwise a dialog. window_ then names whichever was chosen, which is the form itself when
 * embedded, so showing, raising, closing and sizing work on it without asking which kind it is.
 * subWindow_ and dialog_ are set only for their own kind.
 */
#include "TableFormFrame.h"

#include "AreaWindows.h"
#include "TableForm.h"
#include "TableFormDialog.h"
#include "TableFormSubWindow.h"

#include <QApplication>
#include <QMdiArea>

namespace axilo {

TTableFormFrame::TTableFormFrame(TTableForm& Form, QWidget* Host, QMdiArea* Area, bool Modal) : form_(&Form)
{
    if (Host) {
        Form.setParent(Host);
        Form.move(0, 0);
        window_ = &Form;
    } else if (Area && !Modal) {
        subWindow_ = new TTableFormSubWindow(&Form);
        Area->addSubWindow(subWindow_);
        window_ = subWindow_;
        // Another child window becoming active is this one's deactivation.
        QObject::connect(Area, &QMdiArea::subWindowActivated, &Form,
                         [form = &Form, sub = subWindow_, wasActive = false](QMdiSubWindow* w) mutable {
                             if (w == sub) {
                                 wasActive = true;
                             } else if (w && wasActive) {
                                 wasActive = false;
                                 form->FormDeactivate();
                             }
                         });
    } else {
        // A modal dialog is parented to the active window so it stays over it; a non-modal one has
        // no parent.
        dialog_ = new TTableFormDialog(&Form, Modal ? QApplication::activeWindow() : nullptr);
        window_ = dialog_;
    }
}

bool TTableFormFrame::Embedded() const
{
    return window_ == form_;
}

bool TTableFormFrame::ShowFirst(bool Modal)
{
    if (Modal && dialog_) {
        form_->show();
        dialog_->setWindowModality(Qt::ApplicationModal);
        // exec blocks until the dialog closes, and the form may be freed by then, so true tells
        // the caller to touch nothing more.
        dialog_->exec();
        return true;
    }
    if (!Embedded())
        form_->show();
    if (subWindow_)
        ShowInArea(subWindow_, false);
    else
        window_->show();
    ToFront();
    return false;
}

void TTableFormFrame::Raise()
{
    if (subWindow_)
        ShowInArea(subWindow_, true);
    else if (window_->isMinimized())
        window_->showNormal();
    ToFront();
}

void TTableFormFrame::ToFront()
{
    window_->raise();
    window_->activateWindow();
}

void TTableFormFrame::Activate()
{
    if (subWindow_ && subWindow_->mdiArea())
        subWindow_->mdiArea()->setActiveSubWindow(subWindow_);
    window_->activateWindow();
}

void TTableFormFrame::Close()
{
    window_->close();
}

void TTableFormFrame::Drop()
{
    // A visible dialog is ended with Rejected first, which also returns from exec when it runs
    // modally.
    if (dialog_ && dialog_->isVisible())
        dialog_->done(QDialog::Rejected);
    window_->hide();
    Free();
}

void TTableFormFrame::Free()
{
    // When the window is the sub-window or the dialog, the form is its child and goes with it.
    // When embedded, the window is the form itself.
    window_->deleteLater();
}

QSize TTableFormFrame::Extra() const
{
    if (subWindow_) {
        const QMargins m = subWindow_->contentsMargins();
        return {m.left() + m.right(), m.top() + m.bottom()};
    }
    return {0, 0};
}

void TTableFormFrame::Resize(int Width, int Height, std::optional<TSizingEdge> Edge, const QRect& Dragged)
{
    // Example: a client size of 400×300 with sub-window margins of 4 on every side asks the frame
    // for 408×308. A dialog or an embedded form adds nothing.
    const QSize extra = Extra();
    const int w = Width + extra.width();
    const int h = Height + extra.height();
    // Embedded, the form is the window, and the branches below size it.
    if (!Embedded())
        form_->resize(Width, Height);
    // Minimised or maximised, the frame keeps the size it has as such.
    if (window_->isMinimized() || window_->isMaximized())
        return;
    if (Edge) {
        // Snapping: the edges that were not dragged stay.
        const TGridRect r = SnapDraggedRect(
            {Dragged.left(), Dragged.top(), Dragged.left() + Dragged.width(), Dragged.top() + Dragged.height()},
            *Edge, w, h);
        window_->setGeometry(r.Left, r.Top, r.Width(), r.Height());
    } else if (dialog_) {
        // A dialog is not snapped while dragged: it keeps the layout's size.
        dialog_->setFixedSize(w, h);
    } else if (window_->size() != QSize(w, h)) {
        window_->resize(w, h);
    }
}

}  // namespace axilo

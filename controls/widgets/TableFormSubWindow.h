// The child window of a table editor window in the document area. Qt sends
// no sizing message: a resize while the user holds a border down is the
// drag, and the form snaps it to whole columns and rows.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>

namespace axilo {

class TTableForm;

class TTableFormSubWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit TTableFormSubWindow(TTableForm* Form);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<TTableForm> form_;
    QRect pressGeometry_;
    bool pressed_ = false;
    bool snapping_ = false;
};

}  // namespace axilo

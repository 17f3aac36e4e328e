/*
 * Qt glue for a QMdiArea. ShowInArea shows, places and activates one window. CascadeArea collects
 * the windows that show, in creation order, and sets their geometry from CascadeInArea. The
 * position arithmetic lives in PlaceInArea and CascadeInArea; these functions only read sizes from
 * the widgets and write the results back.
 */
#include "AreaWindows.h"

#include "DocumentArea.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>

namespace axilo {

namespace {

bool CanMaximise(const QMdiSubWindow* Sub)
{
    // A window without a maximise button counts as fixed size.
    return (Sub->windowFlags() & Qt::WindowMaximizeButtonHint) != 0;
}

// The height of a title bar, the cascade's step.
int TitleHeight(const QMdiSubWindow* Sub)
{
    QStyleOptionTitleBar option;
    option.initFrom(Sub);
    // Uses the style's title bar height for this window, so the cascade step follows the
    // platform's look.
    return Sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, Sub);
}

}  // namespace

void ShowInArea(QMdiSubWindow* Sub, bool Placed)
{
    QMdiArea* area = Sub->mdiArea();
    const bool fixed = !CanMaximise(Sub);
    // The area maximises a window it activates while another is maximised;
    // a fixed window has no maximised form, so the other is restored first.
    if (area && fixed)
        for (QMdiSubWindow* other : area->subWindowList())
            if (other != Sub && other->isMaximized())
                other->showNormal();
    // A minimised window is restored first so it comes up at its normal size.
    if (Sub->isMinimized())
        Sub->showNormal();
    Sub->show();
    // Windows already placed keep their position, and a maximised one fills the area anyway. Only
    // Left and Top of the result are used; the size stays.
    if (area && !Placed && !Sub->isMaximized()) {
        const QSize room = area->viewport()->size();
        const QRect g = Sub->geometry();
        const TAreaRect r = PlaceInArea({g.x(), g.y(), g.width(), g.height()}, room.width(), room.height());
        Sub->move(r.Left, r.Top);
    }
    if (area)
        area->setActiveSubWindow(Sub);
    // Activation can maximise the window, so a fixed window is restored after setActiveSubWindow;
    // the order matters.
    if (fixed && Sub->isMaximized())
        Sub->showNormal();
    Sub->raise();
}

void CascadeArea(QMdiArea* Area)
{
    QList<QMdiSubWindow*> windows;
    std::vector<TAreaRect> sizes;
    for (QMdiSubWindow* sub : Area->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->isHidden() || sub->isMinimized())
            continue;
        // A maximised window is restored so that its normal size is what gets cascaded.
        if (sub->isMaximized())
            sub->showNormal();
        const QSize size = sub->size().expandedTo(sub->minimumSizeHint()).expandedTo(sub->minimumSize());
        windows.append(sub);
        sizes.push_back({0, 0, size.width(), size.height()});
    }
    if (windows.isEmpty())
        return;
    const QSize room = Area->viewport()->size();
    // The step is the first window's title height. at has one rectangle per entry of sizes, in the
    // same order as windows.
    const std::vector<TAreaRect> at = CascadeInArea(sizes, TitleHeight(windows.first()), room.width(), room.height());
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const TAreaRect& r = at[static_cast<std::size_t>(i)];
        windows[i]->setGeometry(r.Left, r.Top, r.Width, r.Height);
    }
    // The frontmost stays in front; everything is painted afresh.
    for (QMdiSubWindow* sub : windows)
        sub->raise();
    // The active window is raised last so it stays in front.
    if (QMdiSubWindow* active = Area->activeSubWindow())
        active->raise();
    Area->viewport()->update();
    for (QMdiSubWindow* sub : windows) {
        sub->update();
        if (QWidget* w = sub->widget())
            w->update();
    }
}

void LetAreaScroll(QMdiArea* Area)
{
    // Scroll bars appear only while some window lies outside the visible part.
    Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

}  // namespace axilo

#include "Refusal.h"

#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace axilo {

namespace {

bool g_underWay = false;
bool g_boxUp = false;

// Drops the press of the click a refusal interrupted: a press moves the
// focus before it is delivered, so it is still on its way to the window
// clicked, and would take the focus from the entry again. It lives until
// the event loop has finished that event.
class TDropClick : public QObject {
public:
    static void Install()
    {
        auto* drop = new TDropClick;
        QCoreApplication::instance()->installEventFilter(drop);
        QTimer::singleShot(0, drop, [drop] { delete drop; });
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return QObject::eventFilter(Watched, Event);
        }
    }
};

}  // namespace

bool RefusalUnderWay()
{
    return g_underWay;
}

TRefusalScope::TRefusalScope() : saved_(g_underWay)
{
    g_underWay = true;
}

TRefusalScope::~TRefusalScope()
{
    g_underWay = saved_;
}

bool RefuseEntry(QWidget* Parent, std::string_view Message, QWidget* Entry)
{
    if (g_boxUp)
        return false;
    const TRefusalScope scope;
    // A button held down: the refusal interrupts a click.
    const bool clicking = QGuiApplication::mouseButtons() != Qt::NoButton;
    // The entry may be gone when the box returns (its window closed).
    const QPointer<QWidget> entry(Entry);
    {
        const QScopedValueRollback<bool> boxUp(g_boxUp, true);
        ShowInformation(Parent, Message);
    }
    if (clicking && QCoreApplication::instance())
        TDropClick::Install();
    if (entry && entry->isVisible())
        entry->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace axilo

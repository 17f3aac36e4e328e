#include "ChildWindow.h"

#include "TableForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace axilo {

bool CommitChild(QMdiSubWindow* Sub)
{
    if (!Sub)
        return true;
    QWidget* w = Sub->widget();
    if (auto* child = dynamic_cast<TChildWindow*>(w))
        return child->CommitEdits();
    if (auto* form = qobject_cast<TTableForm*>(w)) {
        // The close query commits the cell and shows a refusal; the window
        // then comes back to the front with the cursor in the grid.
        if (!form->FormCloseQuery()) {
            if (QMdiArea* area = Sub->mdiArea())
                area->setActiveSubWindow(Sub);
            form->Grid()->setFocus(Qt::OtherFocusReason);
            return false;
        }
        form->FormDeactivate();
    }
    return true;
}

}  // namespace axilo

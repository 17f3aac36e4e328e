/*
 * Wraps a table form in a dialog that sends every way of closing, Escape included, through the
 * form's own close. It also keeps the form filling the dialog as the dialog is resized.
 */
#include "TableFormDialog.h"

#include "TableForm.h"

#include <QCloseEvent>

namespace axilo {

TTableFormDialog::TTableFormDialog(TTableForm* Form, QWidget* Parent) : QDialog(Parent), form_(Form)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Form->setParent(this);
    Form->move(0, 0);
}

void TTableFormDialog::reject()
{
    // Closing instead of rejecting runs the form's close query, which may keep the dialog open.
    close();
}

void TTableFormDialog::closeEvent(QCloseEvent* event)
{
    if (form_ && !form_->close()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TTableFormDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (form_ && form_->size() != size())
        form_->resize(size());
}

}  // namespace axilo

// The window of a table editor window shown modally, or of any table while
// there is no document area. Closing (also by Escape) runs the form's close
// query.
#pragma once

#include <QDialog>
#include <QPointer>

namespace axilo {

class TTableForm;

class TTableFormDialog : public QDialog {
    Q_OBJECT

public:
    TTableFormDialog(TTableForm* Form, QWidget* Parent);

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<TTableForm> form_;
};

}  // namespace axilo

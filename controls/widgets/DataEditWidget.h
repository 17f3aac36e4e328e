// TDataEdit: the numeric entry box of the dialogs, with its label. The
// user types a number or an expression; leaving the box or pressing Enter
// checks it and replaces it by its value (DataEdit.h holds the rules).
#pragma once

#include "DataEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>

namespace axilo {

class TDataEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TDataEdit(QWidget* parent = nullptr);

    // The value of the text; raises EAssignError for malformed text and
    // EMathError for an arithmetic fault.
    long double Number() const;
    // Clamps X into the limits and shows it.
    void SetNumber(long double X);
    // The text SetNumber(X) would show.
    QString NumberText(long double X) const;

    bool IntegerOnly() const { return model_.IntegerOnly(); }
    void SetIntegerOnly(bool B);
    bool Hex() const { return model_.Hex(); }
    void SetHex(bool B) { model_.SetHex(B); }
    long double MinVal() const { return model_.MinVal(); }
    void SetMinVal(long double X);
    long double MaxVal() const { return model_.MaxVal(); }
    void SetMaxVal(long double X);

    QString Caption() const { return QString::fromStdString(model_.Caption()); }
    void SetCaption(const QString& Caption);
    // Unit-category text with F and L tokens (L2, F/L2^2 ...).
    QString UnitsString() const { return QString::fromStdString(model_.UnitsString()); }
    void SetUnitsString(const QString& UnitsString);
    // 1 English, 2 SI, 3 tokens shown as written.
    int Units() const { return model_.Units(); }
    void SetUnits(int N);

    QLabel* EditLabel() const { return label_; }
    // The label shows Caption and the unit words and focuses this box by
    // its accelerator key.
    void SetEditLabel(QLabel* Label);
    void UpdateLabel();

    QString ExpandUnits() const { return QString::fromStdString(model_.ExpandUnits()); }
    static QString FormatValue(bool Hex, long double X);
    // The width at which the box shows the widest fixed-point value whole.
    int ValueWidth() const;

    // Result of the last check.
    bool Valid() const { return model_.Valid(); }
    // Checks the entry as leaving the box does, message included; dialogs
    // call it before they store values or close.
    bool Validate();

signals:
    // The text changed, by typing or by the box itself.
    void OnChange();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RunExitValidation();
    void ShowModelText();

    TDataEditModel model_;
    QPointer<QLabel> label_;
};

}  // namespace axilo

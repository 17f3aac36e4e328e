#include "DataEditWidget.h"

#include "Refusal.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace axilo {

TDataEdit::TDataEdit(QWidget* parent) : QLineEdit(parent)
{
    setText(QString::fromStdString(model_.Text()));
    setCursorPosition(0);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.SetText(text.toStdString());
        emit OnChange();
    });
}

long double TDataEdit::Number() const
{
    return model_.Number();
}

void TDataEdit::SetNumber(long double X)
{
    model_.SetNumber(X);
    ShowModelText();
    setCursorPosition(0);  // also when the text stayed as it was
}

QString TDataEdit::NumberText(long double X) const
{
    return QString::fromStdString(model_.NumberText(X));
}

void TDataEdit::SetIntegerOnly(bool B)
{
    model_.SetIntegerOnly(B);
    ShowModelText();
}

void TDataEdit::SetMinVal(long double X)
{
    model_.SetMinVal(X);
    ShowModelText();
}

void TDataEdit::SetMaxVal(long double X)
{
    model_.SetMaxVal(X);
    ShowModelText();
}

void TDataEdit::SetCaption(const QString& Caption)
{
    model_.SetCaption(Caption.toStdString());
    UpdateLabel();
}

void TDataEdit::SetUnitsString(const QString& UnitsString)
{
    model_.SetUnitsString(UnitsString.toStdString());
    UpdateLabel();
}

void TDataEdit::SetUnits(int N)
{
    model_.SetUnits(N);
    UpdateLabel();
}

void TDataEdit::SetEditLabel(QLabel* Label)
{
    label_ = Label;
    if (label_)
        label_->setBuddy(this);
    UpdateLabel();
}

void TDataEdit::UpdateLabel()
{
    if (!label_)
        return;
    label_->setEnabled(isEnabled());
    label_->setText(QString::fromStdString(model_.LabelText()));
}

QString TDataEdit::FormatValue(bool Hex, long double X)
{
    return QString::fromStdString(DataEdit::FormatValue(Hex, X));
}

bool TDataEdit::Validate()
{
    RunExitValidation();
    return model_.Valid();
}

int TDataEdit::ValueWidth() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QString widest = QString::fromStdString(DataEdit::WidestFixedValue());
    const QMargins m = textMargins();
    // The line edit's own inner margins (2 pixels a side) and its frame.
    const QSize text(fontMetrics().horizontalAdvance(widest) + m.left() + m.right() + 4, fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width();
}

void TDataEdit::ShowModelText()
{
    const QString text = QString::fromStdString(model_.Text());
    if (text == this->text())
        return;
    setText(text);  // textChanged fires OnChange
    // A value set by the program is read from its beginning; a text wider
    // than the box would otherwise show only its tail.
    setCursorPosition(0);
}

void TDataEdit::RunExitValidation()
{
    const TRefusalScope checking;
    const TValidationOutcome outcome = model_.Validate();
    ShowModelText();
    if (!outcome.Valid)
        RefuseEntry(this, outcome.Message, this);
}

void TDataEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (RefusalUnderWay() || !isVisible())
        return;
    // Another window, a popup or the menu bar taking the focus does not
    // leave the entry within its dialog.
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return;
    default:
        RunExitValidation();
    }
}

void TDataEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        RunExitValidation();
        selectAll();
        event->accept();  // no default button
        return;
    }
    // An operator typed over the selected value extends it: 10 and "+5"
    // give 10+5.
    const QString key = event->text();
    if (key.size() == 1 && QStringLiteral("+-/*^=%!").contains(key[0]) && selectedText().size() == text().size())
        end(false);
    QLineEdit::keyPressEvent(event);
}

void TDataEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        UpdateLabel();
}

}  // namespace axilo

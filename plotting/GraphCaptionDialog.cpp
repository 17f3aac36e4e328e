/*
 * Builds a fixed-size caption dialog with a text edit, a group of two radio buttons for Top or
 * Bottom, and a single OK button. The caller reads edtCaption, rbTop and rbBottom directly.
 * Neither radio button is checked here.
 */
#include "GraphCaptionDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace axilo {

TfrmGraphCaption::TfrmGraphCaption(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Graph Caption"));
    // A fixed-size frame with a system menu and a minimise button, and no close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);

    auto* label = new QLabel(tr("Enter Graph Caption"), this);
    edtCaption = new QLineEdit(this);
    edtCaption->setMinimumWidth(280);

    auto* group = new QGroupBox(tr("Caption Location"), this);
    rbTop = new QRadioButton(tr("Top"), group);
    rbBottom = new QRadioButton(tr("Bottom"), group);
    // Both radio buttons share one parent group, so checking one clears the other.
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(rbTop);
    groupLayout->addWidget(rbBottom);

    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(edtCaption);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace axilo

/*
 * Keeps the model in sync with Qt's page set-up dialog without passing lengths through points.
 * Margins go to the scratch printer in inches or millimetres, whichever is the margin unit's
 * natural unit. The accepted page size and margins are each converted from the unit Qt reports
 * them in. Centring is left to an event filter that runs when the dialog is shown.
 */
#include "PageSetupDialog.h"

#include "Exceptions.h"
#include "MessageBoxes.h"
#include "NumberFormat.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QScreen>

#include <exception>

namespace axilo {

namespace {

// Maps Qt's page-size units to the model's length units; an unknown value falls back to Point.
PageSet::TLengthUnit LengthUnit(QPageSize::Unit Unit)
{
    switch (Unit) {
    case QPageSize::Millimeter: return PageSet::TLengthUnit::Millimetre;
    case QPageSize::Point: return PageSet::TLengthUnit::Point;
    case QPageSize::Inch: return PageSet::TLengthUnit::Inch;
    case QPageSize::Pica: return PageSet::TLengthUnit::Pica;
    case QPageSize::Didot: return PageSet::TLengthUnit::Didot;
    case QPageSize::Cicero: return PageSet::TLengthUnit::Cicero;
    }
    return PageSet::TLengthUnit::Point;
}

// The same mapping for the layout's unit enum, which is a separate type in Qt.
PageSet::TLengthUnit LengthUnit(QPageLayout::Unit Unit)
{
    switch (Unit) {
    case QPageLayout::Millimeter: return PageSet::TLengthUnit::Millimetre;
    case QPageLayout::Point: return PageSet::TLengthUnit::Point;
    case QPageLayout::Inch: return PageSet::TLengthUnit::Inch;
    case QPageLayout::Pica: return PageSet::TLengthUnit::Pica;
    case QPageLayout::Didot: return PageSet::TLengthUnit::Didot;
    case QPageLayout::Cicero: return PageSet::TLengthUnit::Cicero;
    }
    return PageSet::TLengthUnit::Point;
}

// Centres the dialog once it shows, when its size is final.
class TCentreOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    // Acts on the Show event, once the frame has its final size, and centres the widget on its own
    // screen. The event is passed on, never consumed.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        auto* w = qobject_cast<QWidget*>(Watched);
        if (w && Event->type() == QEvent::Show) {
            if (const QScreen* screen = w->screen()) {
                const QRect s = screen->geometry();
                const QSize frame = w->frameGeometry().size();
                const auto at = PageSet::CenterDialog(s.width(), s.height(), frame.width(), frame.height());
                w->move(s.left() + at.Left, s.top() + at.Top);
            }
        }
        return QObject::eventFilter(Watched, Event);
    }
};

}  // namespace

TPageSetupDialog::TPageSetupDialog(QObject* Owner) : QObject(Owner) {}

PageSet::TMarginUnit TPageSetupDialog::Unit() const
{
    return PageSet::MarginUnit(model_.Options(), QLocale().measurementSystem() == QLocale::MetricSystem);
}

void TPageSetupDialog::PreparePrinter(QPrinter& Printer) const
{
    if (!model_.Options().Has(TPageSetupFlags::poMargins))
        return;
    const auto unit = Unit();
    // FromMarginUnits turns a model margin into a length in the unit's natural unit.
    const auto length = [&](TMarginSide side) {
        return static_cast<qreal>(PageSet::FromMarginUnits(model_.Margin(side), unit));
    };
    // The unit given to Qt must match that conversion: inches when the natural unit is the inch,
    // millimetres otherwise.
    Printer.setPageMargins(QMarginsF(length(TMarginSide::Left), length(TMarginSide::Top), length(TMarginSide::Right),
                                     length(TMarginSide::Bottom)),
                           PageSet::NaturalUnit(unit) == PageSet::TLengthUnit::Inch ? QPageLayout::Inch
                                                                                      : QPageLayout::Millimeter);
}

void TPageSetupDialog::TakePageLayout(const QPageLayout& Layout)
{
    // Each length in the unit it was given in: Qt's conversions round.
    const auto unit = Unit();
    const QPageSize& size = Layout.pageSize();
    // definitionSize is the paper as its size is defined, without orientation, so it is transposed
    // for landscape.
    QSizeF paper = size.definitionSize();
    if (Layout.orientation() == QPageLayout::Landscape)
        paper.transpose();
    // Paper and margins can come in different units, so each is converted from its own.
    const PageSet::TLengthUnit paperUnit = LengthUnit(size.definitionUnits());
    const PageSet::TLengthUnit marginUnit = LengthUnit(Layout.units());
    const QMarginsF m = Layout.margins();
    const auto margin = [&](qreal v) { return PageSet::ToMarginUnits(v, marginUnit, unit); };
    model_.Accept(PageSet::ToMarginUnits(paper.width(), paperUnit, unit),
                  PageSet::ToMarginUnits(paper.height(), paperUnit, unit),
                  {margin(m.left()), margin(m.top()), margin(m.right()), margin(m.bottom())});
}

bool TPageSetupDialog::Execute(QWidget* Parent)
{
    try {
        // The default printer, or Qt's PDF output when none is installed.
        QPrinter printer(QPrinter::HighResolution);
        if (!printer.isValid())
            throw Exception(Format("Error getting Printer\rThe printer \"%s\" cannot be used",
                                   {printer.printerName().toStdString()}));
        PreparePrinter(printer);

        QWidget* owner = Parent ? Parent : QApplication::activeWindow();
        QPageSetupDialog dialog(&printer, owner);
        // The filter object lives on the stack for as long as exec runs and is installed before
        // it, so it sees the first Show.
        TCentreOnShow centre;
        dialog.installEventFilter(&centre);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Read from the printer, which the accepted dialog has updated.
        TakePageLayout(printer.pageLayout());
        return true;
    } catch (const std::exception& e) {
        ShowInformation(Parent, Format("Error in %s\r%s", {"TPageSetupDialog.Execute", e.what()}));
        return false;
    }
}

}  // namespace axilo

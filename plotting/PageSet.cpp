/*
 * Runs Qt's page set-up dialog for the model and converts every length through points.
 * PreparePrinter seeds a scratch printer with the model's margins in points. Execute shows the
 * dialog, centred, and on acceptance TakePageLayout turns the page's oriented size and margins
 * back into the model's units.
 */
#include "PageSet.h"

#include "Exceptions.h"
#include "MessageBoxes.h"
#include "NumberFormat.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>

#include <exception>

namespace axilo {

TPageSetupDialog::TPageSetupDialog(QObject* Owner) : QObject(Owner) {}

// The margin unit depends on the model's options and on whether the user's locale measures in
// metric.
PageSet::TMarginUnit TPageSetupDialog::Unit() const
{
    return PageSet::MarginUnit(model_.Options(), QLocale().measurementSystem() == QLocale::MetricSystem);
}

void TPageSetupDialog::PreparePrinter(QPrinter& Printer) const
{
    // Without poMargins the printer keeps its own default margins.
    if (!model_.Options().Has(TPageSetupFlags::poMargins))
        return;
    const auto unit = Unit();
    const auto points = [&](TMarginSide side) { return PageSet::UnitsToPoints(model_.Margin(side), unit); };
    Printer.setPageMargins(QMarginsF(points(TMarginSide::Left), points(TMarginSide::Top), points(TMarginSide::Right),
                                     points(TMarginSide::Bottom)),
                           QPageLayout::Point);
}

void TPageSetupDialog::TakePageLayout(const QPageLayout& Layout)
{
    const auto unit = Unit();
    const auto units = [&](qreal points) { return PageSet::PointsToUnits(points, unit); };
    // fullRect already follows the orientation, so a landscape page comes back with width and
    // height swapped.
    const QRectF paper = Layout.fullRect(QPageLayout::Point);  // as oriented
    const QMarginsF m = Layout.margins(QPageLayout::Point);
    model_.Accept(units(paper.width()), units(paper.height()),
                  {units(m.left()), units(m.top()), units(m.right()), units(m.bottom())});
}

bool TPageSetupDialog::Execute(QWidget* Parent)
{
    try {
        // The default printer, or Qt's PDF output when none is installed.
        QPrinter printer(QPrinter::HighResolution);
        // Thrown so that the catch below shows it, with the printer's name, like any other
        // failure.
        if (!printer.isValid())
            throw Exception(Format("Error getting Printer\r%s", {printer.printerName().toStdString()}));
        PreparePrinter(printer);

        QWidget* owner = Parent ? Parent : QApplication::activeWindow();
        QPageSetupDialog dialog(&printer, owner);
        // Brings the dialog to its final size before its frame size is read for centring.
        dialog.adjustSize();
        const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect s = screen->geometry();
            const QSize frame = dialog.frameGeometry().size();
            // CenterDialog gives an offset within the screen, so the screen's own origin is added
            // for screens that do not start at 0,0.
            const auto at = PageSet::CenterDialog(s.width(), s.height(), frame.width(), frame.height());
            dialog.move(s.left() + at.Left, s.top() + at.Top);
        }
        // On a rejection the model is left unchanged.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        TakePageLayout(printer.pageLayout());
        return true;
    } catch (const std::exception& e) {
        ShowInformation(Parent, Format("Error in %s\r%s", {"TPageSetupDialog.Execute", e.what()}));
        return false;
    }
}

}  // namespace axilo

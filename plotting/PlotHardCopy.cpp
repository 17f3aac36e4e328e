#include "PlotHardCopy.h"

#include "MessageBoxes.h"
#include "NumberFormat.h"
#include "PageSetupDialog.h"
#include "PlotForm.h"
#include "SaveAttributesDialog.h"
#include "SaveFileDialog.h"
#include "SaveTarget.h"

#include <QImage>
#include <QImageWriter>
#include <QMargins>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include <memory>

namespace axilo {

TPrinterPage PrinterPageOf(const QPageLayout& Layout, int Resolution)
{
    // The printable area is the paper less the minimum margins.
    QPageLayout printable = Layout;
    printable.setMode(QPageLayout::StandardMode);
    printable.setMargins(printable.minimumMargins());
    const QRect paper = printable.fullRectPixels(Resolution);
    const QMargins strips = printable.marginsPixels(Resolution);
    TPrinterPage page;
    page.PixelsX = Resolution;
    page.PixelsY = Resolution;
    page.OffsetLeft = strips.left();
    page.OffsetTop = strips.top();
    page.OffsetRight = strips.right();
    page.OffsetBottom = strips.bottom();
    page.PrintableWidth = paper.width() - strips.left() - strips.right();
    page.PrintableHeight = paper.height() - strips.top() - strips.bottom();
    return page;
}

TPlotDrawState PrinterDrawState(const TPlotDrawState& Window, const TPrinterPage& Page, const TPageMargins& Margins)
{
    TPlotDrawState s = Window;
    s.Target = TDrawTarget::dtPrinter;
    s.PixelsX = Page.PixelsX;
    s.PixelsY = Page.PixelsY;
    s.FontHeight = HardCopyFontHeight(Page.PixelsY);
    s.Layout = PrinterLayout(PrinterPageRect(Page, Margins),
                             LayoutInputOf(*Window.Graph, 0, 0, s.PixelsX, s.PixelsY, s.FontHeight));
    return s;
}

TPlotDrawState BitmapDrawState(const TPlotDrawState& Window, TBitmapSize Size, int Ppi)
{
    TPlotDrawState s = Window;
    s.Target = TDrawTarget::dtBitmap;
    s.PixelsX = Ppi;
    s.PixelsY = Ppi;
    s.FontHeight = HardCopyFontHeight(Ppi);
    s.Layout = BitmapLayout(LayoutInputOf(*Window.Graph, Size.Width, Size.Height, Ppi, Ppi, s.FontHeight));
    return s;
}

void DrawPrinterPage(QPainter& Painter, const TPlotDrawState& Window, const TPrinterPage& Page,
                     const TPageMargins& Margins)
{
    Painter.save();
    // Into the coordinates of the printable area.
    Painter.translate(Page.OffsetLeft, Page.OffsetTop);
    DrawPlot(Painter, PrinterDrawState(Window, Page, Margins));
    Painter.restore();
}

bool PrintGraph(QPrinter& Printer, const TPlotDrawState& Window, const TPageMargins& Margins)
{
    Printer.setDocName(QString::fromStdString(Window.Graph->Caption));
    Printer.setFullPage(true);  // the painter's origin at the paper's corner
    const TPrinterPage page = PrinterPageOf(Printer.pageLayout(), Printer.resolution());
    QPainter painter;
    if (!painter.begin(&Printer))
        return false;
    DrawPrinterPage(painter, Window, page, Margins);
    const bool ended = painter.end();
    return ended && Printer.printerState() != QPrinter::Error;
}

void DrawBitmap(QImage& Bitmap, const TPlotDrawState& Window, int Ppi)
{
    QPainter painter(&Bitmap);
    DrawPlot(painter, BitmapDrawState(Window, {Bitmap.width(), Bitmap.height()}, Ppi));
}

bool SaveBitmapFile(const QImage& Bitmap, const QString& FileName, QString& Error)
{
    // Checked again here: the file may have been marked read-only since it
    // was chosen, and QSaveFile would replace it when run by root.
    if (IsReadOnlyFile(FileName)) {
        Error = QStringLiteral("The file is read-only.");
        return false;
    }
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) {
        Error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, "bmp");
    if (!writer.write(Bitmap)) {
        Error = writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        Error = file.errorString();
        return false;
    }
    return true;
}

void PlotPrintClick(QWidget* Parent, const TPlotDrawState& Window, const TPageMargins& Margins)
{
    // The default printer; Qt's PDF output when none is installed.
    QPrinter printer(QPrinter::HighResolution);
    // Named before the dialog, which may offer the name for PDF output.
    printer.setDocName(QString::fromStdString(Window.Graph->Caption));
    QPrintDialog dialog(&printer, Parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintGraph(printer, Window, Margins))
        ShowInformation(Parent, kPrintFailedMessage);
}

void PlotSaveClick(QWidget* Parent, const TPlotDrawState& Window)
{
    // A folder that does not exist or a read-only file is refused while the
    // dialog is still open, before the overwrite question.
    TSaveFileDialog files(Parent, SaveTargetRefusal);
    files.setNameFilter(QStringLiteral("Bitmap (*.bmp)"));
    files.setDefaultSuffix(QStringLiteral("bmp"));
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return;
    const QString fileName = files.selectedFiles().constFirst();

    QImage bitmap;
    TdlgFormat format(Parent);
    format.Bitmap = &bitmap;
    const int result = format.exec();
    if (result == TdlgFormat::mrAbort) {
        ShowInformation(Parent, kNoMemoryMessage);
        return;
    }
    if (result != QDialog::Accepted)
        return;
    DrawBitmap(bitmap, Window, format.PixelsPerInch());
    QString error;
    if (!SaveBitmapFile(bitmap, fileName, error))
        ShowInformation(Parent, Format(kSaveFailedMessage, {fileName.toStdString(), error.toStdString()}));
}

TPageSetupDialog* PageSetupOf(const TPlotForm& Form)
{
    return Form.findChild<TPageSetupDialog*>(QStringLiteral("PageSetupDialog"), Qt::FindDirectChildrenOnly);
}

void ConnectPlotHardCopy(TPlotForm& Form)
{
    if (PageSetupOf(Form))
        return;
    auto* page = new TPageSetupDialog(&Form);
    page->setObjectName(QStringLiteral("PageSetupDialog"));
    TPageSetupModel& m = page->Model();
    m.SetOptions({TPageSetupFlags::poDefaultMinMargins, TPageSetupFlags::poThousandthsOfInches});
    for (TMarginSide side : {TMarginSide::Left, TMarginSide::Top, TMarginSide::Right, TMarginSide::Bottom})
        m.SetMargin(side, 1000);

    TPlotForm* form = &Form;
    QObject::connect(form, &TPlotForm::PrintRequested, form, [form, page] {
        const TPageSetupModel& m = page->Model();
        PlotPrintClick(form, form->DrawState(), {m.MarginLeft(), m.MarginTop(), m.MarginRight(), m.MarginBottom()});
        form->Canvas()->update();
    });
    // Accepted margins serve the next print; the result is not needed.
    QObject::connect(form, &TPlotForm::PageSetupRequested, form, [form, page] { page->Execute(form); });
    QObject::connect(form, &TPlotForm::SaveRequested, form, [form] {
        PlotSaveClick(form, form->DrawState());
        form->Canvas()->update();
    });
}

TPlotViewFactory InstallPlotHardCopy()
{
    auto inner = std::make_shared<TPlotViewFactory>();
    *inner = SetPlotViewFactory([inner](TGraphPlot& Graph) -> TPlotView* {
        TPlotView* view = *inner ? (*inner)(Graph) : nullptr;
        if (auto* form = dynamic_cast<TPlotForm*>(view))
            ConnectPlotHardCopy(*form);
        return view;
    });
    return *inner;
}

}  // namespace axilo

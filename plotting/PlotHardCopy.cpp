#include "PlotHardCopy.h"

#include "AtomicFile.h"
#include "MessageBoxes.h"
#include "NumberFormat.h"
#include "PageSetupDialog.h"
#include "PlotForm.h"
#include "SaveAttributesDialog.h"
#include "SaveFileDialog.h"
#include "SaveTarget.h"

#include <QFile>
#include <QImage>
#include <QMargins>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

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

namespace {

void PutLE(std::vector<unsigned char>& Out, std::uint32_t Value, int Bytes)
{
    for (int i = 0; i < Bytes; ++i)
        Out.push_back(static_cast<unsigned char>(Value >> (8 * i)));
}

// The 54-byte head of a 24-bit BMP file, rows bottom-up.
std::vector<unsigned char> BmpHead(const QImage& Bitmap)
{
    const long long bytes = BitmapFileBytes(Bitmap.width(), Bitmap.height());
    std::vector<unsigned char> head{'B', 'M'};
    PutLE(head, static_cast<std::uint32_t>(bytes), 4);
    PutLE(head, 0, 4);   // reserved
    PutLE(head, 54, 4);  // where the rows start
    PutLE(head, 40, 4);  // size of the information head
    PutLE(head, static_cast<std::uint32_t>(Bitmap.width()), 4);
    PutLE(head, static_cast<std::uint32_t>(Bitmap.height()), 4);
    PutLE(head, 1, 2);   // planes
    PutLE(head, 24, 2);  // bits per pixel
    PutLE(head, 0, 4);   // no compression
    PutLE(head, static_cast<std::uint32_t>(bytes - 54), 4);
    PutLE(head, static_cast<std::uint32_t>(std::max(0, Bitmap.dotsPerMeterX())), 4);
    PutLE(head, static_cast<std::uint32_t>(std::max(0, Bitmap.dotsPerMeterY())), 4);
    PutLE(head, 0, 4);  // colours used
    PutLE(head, 0, 4);  // important colours
    return head;
}

}  // namespace

bool SaveBitmapFile(const QImage& Bitmap, const QString& FileName, QString& Error)
{
    // The rows are written one at a time from the bitmap's own pixels: no
    // converted copy of the whole bitmap is made, which could fail for lack
    // of memory (and Qt's converter waits on pool threads that may never
    // start when memory is short).
    if (Bitmap.isNull()) {
        Error = QString::fromLatin1(kNoMemoryMessage);
        return false;
    }
    TAtomicFile file(QFile::encodeName(FileName).toStdString());
    bool ok = file.Open();
    if (ok) {
        const std::vector<unsigned char> head = BmpHead(Bitmap);
        ok = file.Write(head.data(), head.size());
    }
    const bool rgb888 = Bitmap.format() == QImage::Format_RGB888;
    const int width = Bitmap.width();
    std::vector<unsigned char> row((static_cast<std::size_t>(width) * 3 + 3) / 4 * 4, 0);
    for (int y = Bitmap.height() - 1; ok && y >= 0; --y) {
        const uchar* line = Bitmap.constScanLine(y);
        for (int x = 0; x < width; ++x) {  // BGR in the file
            unsigned char* out = &row[3 * static_cast<std::size_t>(x)];
            if (rgb888) {
                out[0] = line[3 * x + 2];
                out[1] = line[3 * x + 1];
                out[2] = line[3 * x];
            } else {
                const QRgb pixel = Bitmap.pixel(x, y);
                out[0] = static_cast<unsigned char>(qBlue(pixel));
                out[1] = static_cast<unsigned char>(qGreen(pixel));
                out[2] = static_cast<unsigned char>(qRed(pixel));
            }
        }
        ok = file.Write(row.data(), row.size());
    }
    if (ok && file.Commit())
        return true;
    Error = QString::fromStdString(file.Error());
    return false;
}

void PlotPrintClick(QWidget* Parent, const TPlotDrawState& Window, const TPageMargins& Margins)
{
    // The default printer; Qt's PDF output when none is installed.
    QPrinter printer(QPrinter::HighResolution);
    // The dialog proposes the document's name for PDF output: a file name
    // made from the caption until the job is printed, titled the caption.
    printer.setDocName(PrintFileName(QString::fromStdString(Window.Graph->Caption)));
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

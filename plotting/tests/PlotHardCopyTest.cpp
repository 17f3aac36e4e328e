#include "PlotHardCopy.h"

#include "DecimalSeparator.h"
#include "MemoryLimit.h"
#include "MessageBoxes.h"
#include "SampleGraphs.h"
#include "SaveAttributesDialog.h"
#include "SaveTarget.h"
#include "DataEditWidget.h"
#include "NumberFormat.h"
#include "SaveDialogTesting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using axilo::TDrawTarget;
using axilo::TGraphPlot;
using axilo::TPageMargins;
using axilo::TPixelRect;
using axilo::TPlotDrawState;
using axilo::TPrinterPage;

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

bool Bluish(QRgb c)
{
    return qBlue(c) > 160 && qRed(c) < 120 && qGreen(c) < 120;
}

int Count(const QImage& image, const QRect& where, const std::function<bool(QRgb)>& what)
{
    int n = 0;
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x)
            if (what(image.pixel(x, y)))
                ++n;
    return n;
}

// Load against depth, x axis on top: curve 0 black from the origin to
// (500, 60), curve 1 blue straight down at 650 (running past the range),
// curve 2 red from (0, 20) to (300, 60). The bottom right corner of the plot
// area stays free for the legend box.
class HardCopy : public ::testing::Test {
protected:
    HardCopy()
    {
        g.Caption = "Axial Load vs Depth";
        axilo::test::FillLoadAgainstDepth(g, "Ultimate Side Resistance ",
                                          {{{{0, 0}, {500, 60}}, {{650, -30}, {650, 90}}, {{0, 20}, {300, 60}}}});
        window.Graph = &g;
        window.Range = {0, 1300, 0, 60};
        window.Target = TDrawTarget::dtScreen;
        window.Legend = axilo::InitialLegend(g);
        // The window's own layout: it must not reach a hard copy.
        window.Layout.Page = {0, 0, 640, 480};
        window.Layout.Plot = {40, 40, 600, 440};
    }

    static QString Picture(const char* name) { return QDir(AXILO_PICTURES).filePath(name); }

    TGraphPlot g;
    TPlotDrawState window;
    axilo::DecimalSeparatorScope dot{'.'};
};

// Letter paper with unprintable strips of 3 points all round (25 pixels at
// 600 dpi) and margins of its own that printing does not use.
QPageLayout LetterWithStrips(double strip)
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
                       QPageLayout::Point, QMarginsF(strip, strip, strip, strip));
}

TEST_F(HardCopy, ThePrinterPageComesFromThePaperLessItsUnprintableStrips)
{
    const TPrinterPage p = axilo::PrinterPageOf(LetterWithStrips(3), 600);
    EXPECT_EQ(p.PixelsX, 600);
    EXPECT_EQ(p.PixelsY, 600);
    // 8.5 x 11 in is 5100 x 6600 pixels; less 2 x 25.
    EXPECT_EQ(p.PrintableWidth, 5050);
    EXPECT_EQ(p.PrintableHeight, 6550);
    EXPECT_EQ(p.OffsetLeft, 25);
    EXPECT_EQ(p.OffsetTop, 25);
    EXPECT_EQ(p.OffsetRight, 25);
    EXPECT_EQ(p.OffsetBottom, 25);

    QPageLayout landscape = LetterWithStrips(3);
    landscape.setOrientation(QPageLayout::Landscape);
    const TPrinterPage l = axilo::PrinterPageOf(landscape, 600);
    EXPECT_EQ(l.PrintableWidth, 6550);
    EXPECT_EQ(l.PrintableHeight, 5050);
}

TEST_F(HardCopy, APrinterStateIsLaidOutForThePageWithTheHardCopyFont)
{
    const TPrinterPage page = axilo::PrinterPageOf(LetterWithStrips(3), 600);
    const TPlotDrawState s = axilo::PrinterDrawState(window, page, TPageMargins{});
    EXPECT_EQ(s.Target, TDrawTarget::dtPrinter);
    EXPECT_EQ(s.FontHeight, 67);  // 8 points at 600 dpi
    EXPECT_EQ(s.Layout.Page, (TPixelRect{575, 575, 4475, 5975}));
    EXPECT_EQ(s.Layout.Plot, (TPixelRect{792, 792, 4475, 5975}));
    // What the window shows stays: ranges and legend.
    EXPECT_EQ(s.Range, window.Range);
    EXPECT_EQ(s.Legend, window.Legend);

    // Twice the font size: fh 134, axis room 268 + 75 + 16 = 359 beside the page.
    g.SizeFont = 20;
    g.ShowLayers = true;
    const TPlotDrawState big = axilo::PrinterDrawState(window, page, TPageMargins{});
    EXPECT_EQ(big.Layout.Plot, (TPixelRect{575 + 359, 575 + 359, 3875, 5975}));
    EXPECT_EQ(big.Layout.Layer, (TPixelRect{3995, 575 + 359, 4475, 5975}));
}

// The page drawn on a 100 dpi picture of letter paper (850 x 1100) whose
// strips are 4 pixels (2.88 points): with one-inch margins the plot area's
// right and bottom edges lie on column 750 and row 1000 of the paper.
TEST_F(HardCopy, APrintedPageKeepsItsMarginsWhiteAndCarriesTheLegendBox)
{
    const TPrinterPage page = axilo::PrinterPageOf(LetterWithStrips(2.88), 100);
    ASSERT_EQ(page.OffsetLeft, 4);
    QImage paper(850, 1100, QImage::Format_RGB32);
    paper.fill(kWhite);
    {
        QPainter p(&paper);
        axilo::DrawPrinterPage(p, window, page, TPageMargins{});
    }
    paper.save(Picture("printed_page_100dpi.png"));

    const TPlotDrawState s = axilo::PrinterDrawState(window, page, TPageMargins{});
    ASSERT_EQ(s.Layout.Plot.Right + page.OffsetLeft, 750);
    ASSERT_EQ(s.Layout.Plot.Bottom + page.OffsetTop, 1000);
    // fh = 11 (8 points at 100 dpi); axis room 22 + 12 + 1 = 35 inside the margin.
    ASSERT_EQ(s.Layout.Plot.Left + page.OffsetLeft, 135);
    ASSERT_EQ(s.Layout.Plot.Top + page.OffsetTop, 135);

    for (int y : {300, 600, 900})
        EXPECT_EQ(paper.pixel(750, y), kBlack) << "right edge, row " << y;
    for (int x : {300, 600})
        EXPECT_EQ(paper.pixel(x, 1000), kBlack) << "bottom edge, column " << x;
    // Nothing in the right and bottom margins but the halves of the last
    // tick labels centred on the corners' ticks, nor in the top strip.
    const auto notWhite = [](QRgb c) { return c != kWhite; };
    EXPECT_EQ(Count(paper, QRect(751, 140, 99, 960), notWhite), 0);
    EXPECT_EQ(Count(paper, QRect(140, 1001, 710, 99), notWhite), 0);
    EXPECT_EQ(Count(paper, QRect(0, 0, 850, 40), notWhite), 0);
    // The blue curve runs down column 135 + (650 / 1300) x 615.
    EXPECT_EQ(paper.pixel(443, 500), kBlue);
    // The legend box in the bottom right corner names the blue curve in blue.
    EXPECT_GT(Count(paper, QRect(550, 900, 200, 100), Bluish), 10);
}

TEST_F(HardCopy, PrintingToAPdfPrinterWritesTheNamedDocument)
{
    // Left beside the pictures, to be looked at.
    const QString file = Picture("printed_graph.pdf");
    QFile::remove(file);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    g.Title = "Shaft 1";
    g.TitleOnTop = true;
    // A soil column of clay over sand beside the plot area.
    g.ShowLayers = true;
    g.SetLayerCount(2);
    g.SetLayerPointCount(1);
    g.GetLayer(0).Name = "Clay";
    g.GetLayerPoint(0, 0) = {2, 25};
    g.GetLayer(1).Name = "Sand";
    g.GetLayerPoint(1, 0) = {7, 60};
    ASSERT_TRUE(axilo::PrintGraph(printer, window, TPageMargins{}));

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_GT(bytes.size(), 1000);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The job is named after the caption: the document title, UTF-16.
    QByteArray title("\xFE\xFF", 2);
    for (QChar c : QString::fromStdString(g.Caption))
        title.append('\0').append(static_cast<char>(c.unicode()));
    EXPECT_TRUE(bytes.contains(title));
    EXPECT_EQ(printer.docName(), QString::fromStdString(g.Caption));

    // A picture of the page to look at, when the PDF can be rendered here.
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (!pdftoppm.isEmpty())
        QProcess::execute(pdftoppm, {"-png", "-r", "100", "-singlefile", file,
                                     QDir(AXILO_PICTURES).filePath("printed_graph")});
}

TEST_F(HardCopy, APrinterThatCannotStartTheJobIsReportedNotIgnored)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("no such folder/graph.pdf"));
    EXPECT_FALSE(axilo::PrintGraph(printer, window, TPageMargins{}));
}

// ---- bitmaps ----

TEST_F(HardCopy, ABitmapStateIsDrawnAtTheChosenResolution)
{
    const TPlotDrawState s = axilo::BitmapDrawState(window, {432, 288}, 72);
    EXPECT_EQ(s.Target, TDrawTarget::dtBitmap);
    EXPECT_EQ(s.PixelsX, 72);
    EXPECT_EQ(s.FontHeight, 8);  // 8 points at 72 ppi
    EXPECT_EQ(s.Layout.Page, (TPixelRect{0, 0, 432, 288}));
    EXPECT_EQ(s.Layout.Plot, (TPixelRect{26, 26, 410, 266}));
    g.ShowLayers = true;
    EXPECT_EQ(axilo::BitmapDrawState(window, {432, 288}, 72).Layout.Layer, (TPixelRect{388, 26, 410, 266}));
}

// Reads the bits per pixel from a BMP file's head.
int BmpBitsPerPixel(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = f.read(30);
    if (head.size() < 30 || !head.startsWith("BM"))
        return -1;
    return static_cast<unsigned char>(head[28]) | static_cast<unsigned char>(head[29]) << 8;
}

TEST_F(HardCopy, ASavedBitmapLoadsBackWithItsSizeDepthAndCurves)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("graph.bmp");
    QImage bitmap(432, 288, QImage::Format_RGB888);
    axilo::DrawBitmap(bitmap, window, 72);
    QString error;
    ASSERT_TRUE(axilo::SaveBitmapFile(bitmap, file, error)) << error.toStdString();

    const QImage loaded(file);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.size(), QSize(432, 288));
    EXPECT_EQ(BmpBitsPerPixel(file), 24);
    loaded.save(Picture("saved_bitmap_72ppi.png"));

    // Blue curve at x = 650: column 26 + round(0.5 x 384) = 218, depth 30 at
    // row 26 + round(0.5 x 240) = 146.
    const auto s = axilo::BitmapDrawState(window, {432, 288}, 72);
    const auto at = axilo::ValueToPixel(s.Range, s.Layout.Plot, true, 650, 30);
    ASSERT_EQ(at.X, 218);
    ASSERT_EQ(at.Y, 146);
    EXPECT_EQ(loaded.pixel(at.X, at.Y), kBlue);
    EXPECT_EQ(loaded.pixel(0, 287), kWhite);
    // The legend box of a hard copy.
    EXPECT_GT(Count(loaded, QRect(300, 220, 110, 46), Bluish), 5);
}

// Each row of a BMP file is padded to a multiple of 4 bytes: widths of
// every remainder of 3 x width by 4 (1, 2, 3 and 5 pixels pad 1, 2, 3 and
// 1 bytes; 4 pads none), a few heights, and every source format the writer
// takes, each pixel of its own colour, read back by Qt pixel for pixel.
TEST_F(HardCopy, EveryRowIsPaddedToFourBytesWhateverTheWidthAndFormat)
{
    struct Size {
        int width;
        int rowBytes;  // 3 x width rounded up to a multiple of 4
    };
    const Size sizes[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}};
    const QImage::Format formats[] = {QImage::Format_RGB888, QImage::Format_RGB32, QImage::Format_ARGB32,
                                      QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB16,
                                      QImage::Format_Grayscale8, QImage::Format_Indexed8};
    QTemporaryDir dir;
    const QString file = dir.filePath("rows.bmp");
    for (const QImage::Format format : formats)
        for (const Size size : sizes)
            for (const int height : {1, 2, 3, 7}) {
                SCOPED_TRACE(testing::Message() << "format " << format << ", " << size.width << " x " << height);
                QImage bitmap(size.width, height, format);
                if (format == QImage::Format_Indexed8) {
                    QList<QRgb> table;
                    for (int i = 0; i < size.width * height; ++i)
                        table.push_back(qRgb(11 * i, 255 - 7 * i, 60 + 5 * i));
                    bitmap.setColorTable(table);
                }
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < size.width; ++x) {
                        if (format == QImage::Format_Indexed8)
                            bitmap.setPixel(x, y, static_cast<uint>(y * size.width + x));
                        else
                            bitmap.setPixel(x, y, qRgb(40 + 50 * x, 30 + 30 * y, 250 - 20 * x - 25 * y));
                    }
                // No two pixels alike, so a row read from the wrong place shows.
                std::set<QRgb> colours;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < size.width; ++x)
                        colours.insert(bitmap.pixel(x, y));
                ASSERT_EQ(static_cast<int>(colours.size()), size.width * height);
                QString error;
                ASSERT_TRUE(axilo::SaveBitmapFile(bitmap, file, error)) << error.toStdString();
                EXPECT_EQ(QFileInfo(file).size(), 54 + size.rowBytes * height);
                const QImage loaded(file);
                ASSERT_EQ(loaded.size(), bitmap.size());
                int wrong = 0;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < size.width; ++x)
                        wrong += loaded.pixel(x, y) != bitmap.pixel(x, y);
                EXPECT_EQ(wrong, 0);
            }
}

TEST_F(HardCopy, ABitmapSmallerThanAnInchIsSavedWhite)
{
    QImage bitmap(100, 60, QImage::Format_RGB888);
    bitmap.fill(Qt::gray);
    axilo::DrawBitmap(bitmap, window, 72);  // 60 pixels are less than 72
    EXPECT_EQ(Count(bitmap, bitmap.rect(), [](QRgb c) { return c != kWhite; }), 0);
}

TEST_F(HardCopy, ASaveThatFailsLeavesTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    QImage bitmap(200, 200, QImage::Format_RGB888);
    bitmap.fill(kWhite);
    QString error;
    EXPECT_FALSE(axilo::SaveBitmapFile(bitmap, dir.filePath("missing/graph.bmp"), error));
    EXPECT_FALSE(error.isEmpty());
}

// A read-only file with its mode, for the tests that must find it as it was.
QFileDevice::Permissions ReadOnlyFile(const QString& Path, const QByteArray& Content)
{
    QFile file(Path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Content);
    file.close();
    const auto mode = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    EXPECT_TRUE(file.setPermissions(mode));
    return mode;
}

QByteArray Contents(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The longest name the file system takes (255 bytes) is saved again and
// again: the temporary file's name does not grow with it.
TEST_F(HardCopy, ABitmapUnderTheLongestNameIsSavedAgain)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QString(251, QLatin1Char('n')) + ".bmp");
    for (const QRgb colour : {kBlue, kBlack, kWhite}) {
        QImage bitmap(40, 30, QImage::Format_RGB888);
        bitmap.fill(colour);
        QString error;
        ASSERT_TRUE(axilo::SaveBitmapFile(bitmap, file, error)) << error.toStdString();
        EXPECT_EQ(QImage(file).pixel(20, 15), colour);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Where memory is short the bitmap is written whole, or not at all with
// the old file kept. A 4000 x 4000 bitmap of 24-bit (48 MB) or 32-bit
// pixels (64 MB) is written row by row with no copy of itself, so 32 MB of
// room is enough for either; a bitmap that could not be made (null) writes
// nothing and says why.
// Not built under the address sanitizer, which holds an address space of its
// own and stops the program where an allocation fails: a skipped test would
// check nothing.
#ifndef AXILO_ADDRESS_SANITIZER
TEST_F(HardCopy, WhereMemoryIsShortABitmapIsSavedWholeOrNotAtAll)
{
    struct Case {
        QImage::Format format;
        int side;
        bool saved;
    };
    for (const Case c : {Case{QImage::Format_RGB888, 4000, true}, Case{QImage::Format_ARGB32, 4000, true},
                         Case{QImage::Format_RGB888, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.side);
        QTemporaryDir dir;
        const QString file = dir.filePath("graph.bmp");
        {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        QImage bitmap(c.side, c.side, c.format);
        ASSERT_EQ(bitmap.isNull(), c.side == 0);
        if (!bitmap.isNull()) {
            bitmap.fill(kBlue);
            bitmap.setPixel(0, 0, kBlack);
        }
        QString error;
        bool saved = false;
        {
            const axilo::test::MemoryLimit limit(32LL << 20);
            ASSERT_TRUE(limit.Active());
            saved = axilo::SaveBitmapFile(bitmap, file, error);
        }
        EXPECT_EQ(saved, c.saved) << error.toStdString();
        if (c.saved) {
            EXPECT_EQ(QFileInfo(file).size(), axilo::BitmapFileBytes(c.side, c.side));
            const QImage loaded(file);
            ASSERT_EQ(loaded.size(), QSize(c.side, c.side));
            EXPECT_EQ(loaded.pixel(0, 0), kBlack);
            EXPECT_EQ(loaded.pixel(c.side - 1, c.side - 1), kBlue);
        } else {
            EXPECT_EQ(error.toStdString(), axilo::kNoMemoryMessage);
            EXPECT_EQ(Contents(file), "old");
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}
#endif

TEST_F(HardCopy, AReadOnlyFileIsNeverReplacedEvenByRoot)
{
    // Root may write a 0444 file; the writer must keep it all the same.
    QTemporaryDir dir;
    const QString file = dir.filePath("graph.bmp");
    const auto mode = ReadOnlyFile(file, "kept");
    QImage bitmap(200, 200, QImage::Format_RGB888);
    bitmap.fill(kWhite);
    QString error;
    EXPECT_FALSE(axilo::SaveBitmapFile(bitmap, file, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Contents(file), "kept");
    EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              mode);
    QFile::setPermissions(file, mode | QFileDevice::WriteOwner);
}

// ---- the two commands with their dialogs ----

class HardCopyCommands : public HardCopy {
protected:
    void SetUp() override
    {
        previous_ = axilo::SetInformationHook([this](QWidget*, const std::string& m) { messages.push_back(m); });
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { axilo::SetInformationHook(previous_); }

    // Runs Step on the modal dialog of type D once it shows.
    template <class D>
    static void WhenShown(std::function<void(D*)> Step)
    {
        QTimer::singleShot(0, [Step] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            Step(d);
        });
    }

    // Chooses File in the save dialog, then runs Format on the Save
    // Attributes dialog.
    void SaveThrough(const QString& File, std::function<void(axilo::TdlgFormat*)> Format)
    {
        WhenShown<QFileDialog>([File, Format](QFileDialog* d) {
            d->selectFile(File);
            WhenShown<axilo::TdlgFormat>(Format);
            static_cast<QDialog*>(d)->accept();
        });
        axilo::PlotSaveClick(nullptr, window);
    }

    // Accepts the print dialog with PDF output to File.
    static void PrintToFile(QPrintDialog* d, const QString& File)
    {
        d->printer()->setOutputFormat(QPrinter::PdfFormat);
        if (auto* name = d->findChild<QLineEdit*>("filename"))
            name->setText(File);
        d->printer()->setOutputFileName(File);
        d->accept();
    }

    static void Type(axilo::TDataEdit* e, const char* text) { e->setText(QString::fromLatin1(text)); }

    QTemporaryDir dir;
    std::vector<std::string> messages;
    axilo::InformationHook previous_;
};

TEST_F(HardCopyCommands, PrintGoesThroughThePrintDialogToPdf)
{
    const QString file = dir.filePath("printed.pdf");
    WhenShown<QPrintDialog>([file](QPrintDialog* d) {
        // With no printer installed the dialog offers PDF output.
        auto* name = d->findChild<QLineEdit*>("filename");
        if (d->printer()->outputFormat() == QPrinter::PdfFormat && name)
            name->setText(file);
        else {
            d->printer()->setOutputFormat(QPrinter::PdfFormat);
            d->printer()->setOutputFileName(file);
        }
        d->accept();
    });
    axilo::PlotPrintClick(nullptr, window, TPageMargins{});
    EXPECT_TRUE(messages.empty());
    EXPECT_GT(QFileInfo(file).size(), 1000);
}

TEST_F(HardCopyCommands, AFailedPrintSaysSo)
{
    const QString file = dir.filePath("missing/printed.pdf");
    WhenShown<QPrintDialog>([file](QPrintDialog* d) { PrintToFile(d, file); });
    axilo::PlotPrintClick(nullptr, window, TPageMargins{});
    EXPECT_EQ(messages, std::vector<std::string>{axilo::kPrintFailedMessage});
}

// The dialog proposes the printer's document name as the PDF file's name in
// a folder of its own: for a caption with a "/" it must still name one file
// there, which the print then writes, and the job keeps the caption as its
// title (the PDF's title, UTF-16).
TEST_F(HardCopyCommands, PrintOffersAFileNameMadeFromTheCaptionAndTitlesTheJobWithIt)
{
    for (const char* caption : {"Skin Friction w/F.S.", "Axial Capacity vs Depth (w/Factor of Safety)",
                                "Ultimate Tip Resistance vs Depth", ""}) {
        SCOPED_TRACE(caption);
        g.Caption = caption;
        auto offered = std::make_shared<QString>();
        const QString folder = dir.path();
        WhenShown<QPrintDialog>([offered, folder](QPrintDialog* d) {
            *offered = d->printer()->docName();
            // Printing to the offered name, as accepting the proposal does.
            PrintToFile(d, QDir(folder).filePath(*offered));
        });
        axilo::PlotPrintClick(nullptr, window, TPageMargins{});
        EXPECT_EQ(messages, std::vector<std::string>{});
        messages.clear();
        EXPECT_TRUE(offered->endsWith(".pdf")) << offered->toStdString();
        const QString file = QDir(folder).filePath(*offered);
        EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(folder).absoluteFilePath()) << file.toStdString();
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << file.toStdString();
        const QByteArray bytes = pdf.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        // Brackets in the string are escaped; no caption, no title.
        QByteArray title("/Title (");
        if (*caption)
            title.append("\xFE\xFF", 2);
        for (QChar c : QString::fromLatin1(caption)) {
            title.append('\0');
            if (c == u'(' || c == u')')
                title.append('\\');
            title.append(static_cast<char>(c.unicode()));
        }
        EXPECT_TRUE(bytes.contains(title + ")\n")) << caption;
        pdf.close();
        QFile::remove(file);
    }
}

TEST_F(HardCopyCommands, SaveToDiskWritesTheBitmapSizedInTheDialog)
{
    const QString file = dir.filePath("graph.bmp");
    SaveThrough(file, [](axilo::TdlgFormat* f) {
        Type(f->deWidth, "5");
        Type(f->deHeight, "3");
        Type(f->dePPI, "100");
        f->btnOK->click();
    });
    EXPECT_TRUE(messages.empty());
    const QImage loaded(file);
    EXPECT_EQ(loaded.size(), QSize(500, 300));
    EXPECT_EQ(BmpBitsPerPixel(file), 24);
    EXPECT_EQ(loaded.dotsPerMeterX(), 3937);  // 100 ppi
    // Drawn at 100 ppi: the blue curve where the bitmap's own layout puts it.
    const auto s = axilo::BitmapDrawState(window, {500, 300}, 100);
    const auto at = axilo::ValueToPixel(s.Range, s.Layout.Plot, true, 650, 30);
    EXPECT_EQ(loaded.pixel(at.X, at.Y), kBlue);
}

TEST_F(HardCopyCommands, ABitmapTooLargeForMemoryIsReportedAndNothingIsSaved)
{
    const QString file = dir.filePath("huge.bmp");
    SaveThrough(file, [](axilo::TdlgFormat* f) {
        Type(f->dePPI, "2000000000");
        f->btnOK->click();
    });
    EXPECT_EQ(messages, std::vector<std::string>{axilo::kNoMemoryMessage});
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(HardCopyCommands, CancellingEitherDialogSavesNothingAndSaysNothing)
{
    const QString file = dir.filePath("graph.bmp");
    SaveThrough(file, [](axilo::TdlgFormat* f) { f->btnCancel->click(); });
    WhenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    axilo::PlotSaveClick(nullptr, window);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(QFile::exists(file));
}

// A folder that does not exist and a read-only file are refused while the
// save dialog is open, before the overwrite question and the Save
// Attributes dialog: one message naming the file, the dialog stays open
// with the focus in its file name, and nothing is written.
TEST_F(HardCopyCommands, TheSaveDialogRefusesAMissingFolderAndAReadOnlyFile)
{
    struct Case {
        const char* Name;
        const char* Path;
        bool ReadOnly;
        const char* Refusal;
    };
    const Case cases[] = {
        {"folder that does not exist", "missing/graph.bmp", false, axilo::kFolderMissingMessage},
        {"read-only file", "kept.bmp", true, axilo::kReadOnlyFileMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        messages.clear();
        const QString file = dir.filePath(QString::fromLatin1(c.Path));
        QFileDevice::Permissions mode;
        if (c.ReadOnly)
            mode = ReadOnlyFile(file, "kept");
        // Whatever else shows (the overwrite question, Save Attributes) is
        // answered, so that a save that was not refused runs to its end.
        axilo::test::TModalAnswerer answerer([](QWidget* w) {
            auto* f = qobject_cast<axilo::TdlgFormat*>(w);
            if (f)
                f->btnOK->click();
            return f != nullptr;
        });
        axilo::test::TChosenFile choice;
        WhenShown<QFileDialog>([&](QFileDialog* d) { choice = axilo::test::ChooseFile(d, file); });
        axilo::PlotSaveClick(nullptr, window);
        EXPECT_TRUE(choice.stayedOpen);
        EXPECT_TRUE(choice.focusInName);
        EXPECT_TRUE(answerer.others.empty()) << answerer.others.front().toStdString();
        // The message names the file as the dialog has it.
        const std::string shown =
            QDir::toNativeSeparators(QFileInfo(choice.chosen).absoluteFilePath()).toStdString();
        EXPECT_EQ(messages, std::vector<std::string>{axilo::Format(c.Refusal, {shown})});
        if (c.ReadOnly) {
            EXPECT_EQ(Contents(file), "kept");
            EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                   QFileDevice::ExeUser),
                      mode);
            QFile::setPermissions(file, mode | QFileDevice::WriteOwner);
        } else {
            EXPECT_FALSE(QFileInfo::exists(file));
        }
    }
}

TEST_F(HardCopyCommands, AFileMadeReadOnlyWhileTheBitmapIsSizedIsKept)
{
    const QString file = dir.filePath("graph.bmp");
    QFileDevice::Permissions mode;
    SaveThrough(file, [&](axilo::TdlgFormat* f) {
        mode = ReadOnlyFile(file, "kept");
        f->btnOK->click();
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The graph could not be saved to " + file.toStdString() + "\r", 0), 0u)
        << messages[0];
    EXPECT_EQ(Contents(file), "kept");
    QFile::setPermissions(file, mode | QFileDevice::WriteOwner);
}

TEST_F(HardCopyCommands, ASaveThatFailsIsReportedWithTheFileAndTheReason)
{
    // The chosen folder goes away while the Save Attributes dialog is open.
    ASSERT_TRUE(QDir(dir.path()).mkdir("gone"));
    const QString file = dir.filePath("gone/graph.bmp");
    SaveThrough(file, [this](axilo::TdlgFormat* f) {
        QDir(dir.filePath("gone")).removeRecursively();
        f->btnOK->click();
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The graph could not be saved to " + file.toStdString() + "\r", 0), 0u)
        << messages[0];
}

}  // namespace

// The plot window's Print, Page Setup and Save To Disk items.
#include "PlotHardCopy.h"

#include "DataEditWidget.h"
#include "DecimalSeparator.h"
#include "MessageBoxes.h"
#include "PageSetupDialog.h"
#include "PlotForm.h"
#include "SaveAttributesDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using axilo::TGraphPlot;
using axilo::TPlotForm;

// Queues Step for the next event-loop pass, which runs inside whatever modal dialog the triggered
// action opens. D is the expected dialog type; any other modal widget fails the test.
template <class D>
void WhenShown(std::function<void(D*)> Step)
{
    QTimer::singleShot(0, [Step] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        Step(d);
    });
}

class PlotWindowHardCopy : public ::testing::Test {
protected:
    // Installs the plot-window factory and the hard-copy handlers, keeping the previous factory
    // and information hook so TearDown can restore them.
    void SetUp() override
    {
        previousFactory_ = axilo::InstallPlotForms();
        axilo::InstallPlotHardCopy();
        previousHook_ = axilo::SetInformationHook([this](QWidget*, const std::string& m) { messages.push_back(m); });
        ASSERT_TRUE(dir.isValid());
        // Load against settlement, x axis at the bottom: curve 0 from the
        // origin to (1000, 1), curve 1 to (800, 2).
        g.Caption = "Axial Load vs Settlement";
        g.XCaption = "Axial Load ";
        g.XUnits = "F2";
        g.YCaption = "Settlement ";
        g.YUnits = "L";
        g.XOnTop = false;
        g.SetLineCount(2);
        g.SetPointCount(2);
        g.GetPoint(0, 1) = {1000, 1};
        g.GetPoint(1, 1) = {800, 2};
    }
    void TearDown() override
    {
        // The form is dropped first, then the factory and hook are restored, undoing SetUp in
        // reverse.
        g.DropForm();
        axilo::SetPlotViewFactory(previousFactory_);
        axilo::SetInformationHook(previousHook_);
    }

    // Shows the graph's window at 800 x 600 and processes events so its layout exists before the
    // test reads it.
    TPlotForm& Open()
    {
        g.Show();
        auto* form = dynamic_cast<TPlotForm*>(g.PlotForm());
        EXPECT_NE(form, nullptr);
        form->Window()->showNormal();
        form->Window()->resize(800, 600);
        QApplication::processEvents();
        return *form;
    }

    // Holds '.' as the decimal separator for as long as the fixture lives.
    axilo::DecimalSeparatorScope dot{'.'};
    TGraphPlot g;
    QTemporaryDir dir;
    std::vector<std::string> messages;
    axilo::TPlotViewFactory previousFactory_;
    axilo::InformationHook previousHook_;
};

TEST_F(PlotWindowHardCopy, EveryNewWindowOffersTheItemsWithOneInchMargins)
{
    TPlotForm& form = Open();
    // The menu's click handler runs before the items' enabled states are read.
    form.PlotMenuClick();
    EXPECT_TRUE(form.PlotPrint->isEnabled());  // printing to PDF needs no printer
    EXPECT_TRUE(form.PlotPage->isEnabled());
    EXPECT_TRUE(form.PlotSave->isEnabled());
    axilo::TPageSetupDialog* page = axilo::PageSetupOf(form);
    ASSERT_NE(page, nullptr);
    const auto& m = page->Model();
    EXPECT_EQ(m.Options(), (axilo::TPageOptions{axilo::TPageSetupFlags::poDefaultMinMargins,
                                                axilo::TPageSetupFlags::poThousandthsOfInches}));
    EXPECT_EQ(m.Flags(), 0x4u);
    for (int margin : {m.MarginLeft(), m.MarginTop(), m.MarginRight(), m.MarginBottom()})
        EXPECT_EQ(margin, 1000);

    // Margins set in Page Setup last while the window lives. The dialog
    // opens on its own default margins, and those that the user leaves are
    // taken back too.
    double shownTop = -1;
    WhenShown<QPageSetupDialog>([&shownTop](QPageSetupDialog* d) {
        auto* units = d->findChild<QComboBox*>("unitCombo");
        // Switches to inches and emits activated as a user pick would, so 0.5 below means half an
        // inch.
        const int inches = units->findText("Inches", Qt::MatchStartsWith);
        units->setCurrentIndex(inches);
        emit units->activated(inches);
        d->findChild<QDoubleSpinBox*>("leftMargin")->setValue(0.5);
        shownTop = d->findChild<QDoubleSpinBox*>("topMargin")->value();
        d->accept();
    });
    form.PlotPage->trigger();
    EXPECT_EQ(page->Model().MarginLeft(), 500);
    // The dialog's own default top margin differs from one inch. The model takes back whatever
    // value was shown, in thousandths: qRound(shownTop * 1000).
    EXPECT_NE(shownTop, 1.0);
    EXPECT_EQ(page->Model().MarginTop(), qRound(shownTop * 1000));

    // A new window starts again at one inch.
    form.Window()->close();
    QApplication::processEvents();
    ASSERT_FALSE(g.FormCreated());
    TPlotForm& again = Open();
    EXPECT_EQ(axilo::PageSetupOf(again)->Model().MarginLeft(), 1000);
}

TEST_F(PlotWindowHardCopy, PrintWritesThePageAndLeavesTheWindowAsItWas)
{
    TPlotForm& form = Open();
    // The window is zoomed before printing so the test can show that printing leaves its range and
    // layout alone.
    form.SetRange({0, 500, 0, 1});
    const auto range = form.Range();
    const auto layout = form.Layout();
    const QString file = dir.filePath("window.pdf");
    // Sends the print dialog's output to a PDF file. The filename edit, when present, is set as
    // well, so the dialog's own field agrees.
    WhenShown<QPrintDialog>([file](QPrintDialog* d) {
        d->printer()->setOutputFormat(QPrinter::PdfFormat);
        d->printer()->setOutputFileName(file);
        if (auto* name = d->findChild<QLineEdit*>("filename"))
            name->setText(file);
        d->accept();
    });
    form.PlotPrint->trigger();
    EXPECT_TRUE(messages.empty());
    // More than 1000 bytes shows that a page was written, not just an empty file.
    EXPECT_GT(QFileInfo(file).size(), 1000);
    EXPECT_EQ(form.Range(), range);
    EXPECT_EQ(form.Layout(), layout);
}

TEST_F(PlotWindowHardCopy, SaveDrawsTheZoomedPictureOnTheBitmapAndLeavesTheWindowAsItWas)
{
    TPlotForm& form = Open();
    form.SetRange({0, 500, 0, 1});  // zoomed: half of curve 0 shows
    const auto range = form.Range();
    const auto layout = form.Layout();
    const QString file = dir.filePath("window.bmp");
    WhenShown<QFileDialog>([file](QFileDialog* d) {
        d->selectFile(file);
        // The Save Attributes dialog opens only after the file dialog accepts, so its step is
        // queued from inside this one and runs once that dialog is modal.
        WhenShown<axilo::TdlgFormat>([](axilo::TdlgFormat* f) { f->btnOK->click(); });
        static_cast<QDialog*>(d)->accept();
    });
    form.PlotSave->trigger();
    EXPECT_TRUE(messages.empty());
    const QImage saved(file);
    // At the 72 pixels per inch used below, 432 x 288 is 6 x 4 inches, the size the Save
    // Attributes dialog held when OK was clicked.
    ASSERT_EQ(saved.size(), QSize(432, 288));
    // Keeps a copy of the saved picture in AXILO_PICTURES for inspection.
    saved.save(QDir(AXILO_PICTURES).filePath("plot_window_saved.png"));
    // Curve 0 (black) passes (250, 0.25) within the zoomed range.
    const auto s = axilo::BitmapDrawState(form.DrawState(), {432, 288}, 72);
    const auto at = axilo::ValueToPixel(range, s.Layout.Plot, false, 250, 0.25L);
    EXPECT_EQ(saved.pixel(at.X, at.Y), qRgb(0, 0, 0));
    // The window's range and layout must be unchanged after the bitmap was drawn with its own
    // layout.
    EXPECT_EQ(form.Range(), range);
    EXPECT_EQ(form.Layout(), layout);
}

}  // namespace

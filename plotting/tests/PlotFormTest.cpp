#include "PlotForm.h"

#include "GraphCaptionDialog.h"
#include "ChangeActiveLines.h"
#include "ChangeLineNames.h"
#include "DecimalSeparator.h"
#include "MessageBoxes.h"
#include "ModalTesting.h"
#include "PlotLegendList.h"
#include "ShownBoxes.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using axilo::TGraphPlot;
using axilo::TPlotForm;

// Load against settlement: curve i runs from the origin to (1000 - 30 i, 1 + i).
void Fill(TGraphPlot& g, int curves)
{
    g.Caption = "Axial Load vs Settlement";
    g.XCaption = "Axial Load ";
    g.XUnits = "F2";
    g.YCaption = "Settlement ";
    g.YUnits = "L";
    g.SetLineCount(curves);
    g.SetPointCount(16);
    for (int i = 0; i < curves; ++i)
        for (int j = 0; j < 16; ++j)
            g.GetPoint(i, j) = {(1000.0L - 30 * i) * j / 15, (1.0L + i) * j / 15};
}

// A mouse movement with no button down. (QTest moves the cursor instead,
// which the headless platform does not turn into events.)
void Hover(QWidget* w, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

class PlotWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousFactory_ = axilo::InstallPlotForms();
        previousHook_ = axilo::SetInformationHook(
            [this](QWidget*, const std::string& message) { messages_.push_back(message); });
    }
    void TearDown() override
    {
        axilo::SetPlotFormArea(nullptr);
        axilo::SetPlotViewFactory(previousFactory_);
        axilo::SetInformationHook(previousHook_);
    }

    // Shows the graph's window with a client area of 800 x 600.
    TPlotForm& Open(TGraphPlot& g)
    {
        g.Show();
        auto* form = dynamic_cast<TPlotForm*>(g.PlotForm());
        EXPECT_NE(form, nullptr);
        form->Window()->showNormal();
        form->Window()->resize(800, 600 + form->height() - form->Canvas()->height());
        QApplication::processEvents();
        EXPECT_EQ(form->Canvas()->size(), QSize(800, 600));
        return *form;
    }

    QPoint At(const TPlotForm& f, long double x, long double y)
    {
        const auto p = axilo::ValueToPixel(f.Range(), f.Layout().Plot, f.Graph()->XOnTop, x, y);
        return {p.X, p.Y};
    }

    axilo::DecimalSeparatorScope dot_{'.'};
    std::vector<std::string> messages_;
    axilo::TPlotViewFactory previousFactory_;
    axilo::InformationHook previousHook_;
};

TEST_F(PlotWindow, ShowMakesOneWindowAndANewWindowRebuildsTheActiveSet)
{
    TGraphPlot g;
    Fill(g, 25);
    g.GetLine(3).Shown = false;
    TPlotForm& form = Open(g);
    EXPECT_EQ(form.windowTitle(), "PlotForm");
    EXPECT_EQ(form.LegendEntries().size(), 20u);
    EXPECT_EQ(form.CurveItems().size(), 20u);
    EXPECT_EQ(form.Legend()->Count(), 20);
    EXPECT_FALSE(g.GetLine(20).Active);
    EXPECT_FALSE(form.CurveItems()[3]->isChecked());
    // Ranges: x 0..1000 (step 100), y 0..25 (mantissa 2.5: step 1).
    EXPECT_EQ(form.FullRange(), (axilo::TPlotRange{0, 1000, 0, 25}));

    g.Show();  // the same window
    EXPECT_EQ(g.PlotForm(), &form);

    // Close; the user had made curve 5 inactive: a new window makes it
    // active again and keeps curve 3 hidden.
    g.GetLine(5).Active = false;
    form.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(g.FormCreated());
    TPlotForm& again = Open(g);
    EXPECT_NE(&again, nullptr);
    EXPECT_TRUE(g.GetLine(5).Active);
    EXPECT_FALSE(g.GetLine(3).Shown);
    EXPECT_EQ(again.Legend()->ItemText(3).toStdString(), "Curve #4");
    EXPECT_EQ(again.Legend()->ItemText(4).toStdString(), "Curve #5 *");
}

TEST_F(PlotWindow, InADocumentAreaTheWindowIsASubWindowThatGoesWithItsGraph)
{
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    axilo::SetPlotFormArea(&area);
    QPointer<QMdiSubWindow> sub;
    {
        TGraphPlot g;
        Fill(g, 2);
        g.Show();
        auto* form = dynamic_cast<TPlotForm*>(g.PlotForm());
        ASSERT_NE(form, nullptr);
        sub = qobject_cast<QMdiSubWindow*>(form->Window());
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(area.subWindowList().size(), 1);
        EXPECT_TRUE(sub->isMaximized());
        EXPECT_EQ(area.activeSubWindow(), sub);
        sub->showMinimized();
        g.Show();  // restores it
        EXPECT_FALSE(sub->isMinimized());
        // Restored from maximised, it keeps a size to work in.
        sub->showNormal();
        EXPECT_GE(sub->width(), 480);
        EXPECT_GE(sub->height(), 360);
        // Closed by the user: gone, and the next Show makes a new one.
        sub->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(sub.isNull());
        EXPECT_FALSE(g.FormCreated());
        EXPECT_TRUE(area.subWindowList().isEmpty());
        g.Show();
        sub = qobject_cast<QMdiSubWindow*>(dynamic_cast<TPlotForm*>(g.PlotForm())->Window());
        EXPECT_EQ(area.subWindowList().size(), 1);
    }
    EXPECT_TRUE(sub.isNull());  // the graph took its window with it
}

TEST_F(PlotWindow, ADragZoomsToTheBandAndARightClickZoomsOut)
{
    TGraphPlot g;
    Fill(g, 3);
    TPlotForm& form = Open(g);
    QWidget* canvas = form.Canvas();
    const axilo::TPlotRange full = form.FullRange();  // 0..1000, 0..3

    // Releasing on the start's row zooms nothing.
    QTest::mousePress(canvas, Qt::LeftButton, {}, At(form, 100, 1));
    EXPECT_TRUE(form.Banding());
    QTest::mouseMove(canvas, At(form, 300, 1));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, At(form, 300, 1));
    EXPECT_FALSE(form.Banding());
    EXPECT_EQ(form.Range(), full);

    // 100..400 by 1..2: the new range is the band, to a pixel.
    QTest::mousePress(canvas, Qt::LeftButton, {}, At(form, 100, 1));
    QTest::mouseMove(canvas, At(form, 400, 2));
    EXPECT_EQ(form.BandEnd(), At(form, 400, 2));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, At(form, 400, 2));
    const double px = 1000.0 / 728;  // one pixel of x
    EXPECT_NEAR(static_cast<double>(form.Range().XMin), 100, px);
    EXPECT_NEAR(static_cast<double>(form.Range().XMax), 400, px);
    EXPECT_NEAR(static_cast<double>(form.Range().YMin), 1, 3.0 / 528);
    EXPECT_NEAR(static_cast<double>(form.Range().YMax), 2, 3.0 / 528);

    // Past the right edge: the band ends at the right end of the current range.
    form.SetRange(full);
    QTest::mousePress(canvas, Qt::LeftButton, {}, At(form, 600, 1));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, At(form, 600, 2) + QPoint(400, 0));
    EXPECT_NEAR(static_cast<double>(form.Range().XMax), 1000, 1e-9);
    EXPECT_NEAR(static_cast<double>(form.Range().XMin), 600, px);

    // Zoom out from 400..525 with a right click at its middle: 337.5..587.5.
    form.SetRange({400, 525, 0, 3});
    QTest::mouseClick(canvas, Qt::RightButton, {}, At(form, 462.5L, 1.5L));
    EXPECT_NEAR(static_cast<double>(form.Range().XMin), 337.5, 125.0 / 728);
    EXPECT_NEAR(static_cast<double>(form.Range().XMax), 587.5, 125.0 / 728);
    EXPECT_EQ(form.Range().YMin, 0);  // y was already full
    EXPECT_EQ(form.Range().YMax, 3);
    // Outside the plot area the right button does nothing.
    const axilo::TPlotRange before = form.Range();
    QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(form.Range(), before);
}

TEST_F(PlotWindow, TheCaptionReadsTheValuesUnderTheMouseClampedToThePlotArea)
{
    TGraphPlot g;
    Fill(g, 3);
    TPlotForm& form = Open(g);
    const auto& a = form.Layout().Plot;
    Hover(form.Canvas(), QPoint(a.Left, a.Top));
    EXPECT_EQ(form.windowTitle().toStdString(), "Axial Load vs Settlement X: 0 Y: 0");
    // Beyond the bottom right corner: the values of that corner.
    Hover(form.Canvas(), QPoint(a.Right + 20, a.Bottom + 15));
    EXPECT_EQ(form.windowTitle().toStdString(), "Axial Load vs Settlement X: 1000 Y: 3");
}

TEST_F(PlotWindow, DoubleClickingALegendEntryHidesItsCurveAndDraggingKeepsTheListInside)
{
    TGraphPlot g;
    Fill(g, 3);
    TPlotForm& form = Open(g);
    axilo::TPlotLegendList* legend = form.Legend();
    ASSERT_TRUE(legend->isVisible());
    // Put in the bottom right corner of the plot area.
    EXPECT_EQ(legend->geometry().right() + 1, form.Layout().Plot.Right);
    EXPECT_EQ(legend->geometry().bottom() + 1, form.Layout().Plot.Bottom);
    EXPECT_EQ(legend->height(), 3 * 16 + 3);

    QTest::mouseDClick(legend, Qt::LeftButton, {}, QPoint(10, 1 + 16 + 8));
    EXPECT_FALSE(g.GetLine(1).Shown);
    EXPECT_EQ(legend->ItemText(1).toStdString(), "Curve #2");
    EXPECT_FALSE(form.CurveItems()[1]->isChecked());
    form.CurveItems()[1]->trigger();  // the menu item shows it again
    EXPECT_TRUE(g.GetLine(1).Shown);
    EXPECT_EQ(legend->ItemText(1).toStdString(), "Curve #2 *");

    // Dragged past the top left: held at the corner of the client area.
    QTest::mousePress(legend, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(legend, QPoint(5, 5) - legend->pos() - QPoint(300, 300));
    QTest::mouseRelease(legend, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(legend->pos(), QPoint(0, 0));
    // Where the user put it, it stays through resizing, kept inside.
    QTest::mousePress(legend, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(legend, QPoint(5 + 700, 5 + 100));
    QTest::mouseRelease(legend, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(legend->pos(), QPoint(700, 100));
    form.Window()->resize(form.Window()->width() - 200, form.Window()->height());
    QApplication::processEvents();
    EXPECT_EQ(legend->pos(), QPoint(600 - legend->width(), 100));
}

// Enter on an empty name, with the message shown in a real box (which takes
// the focus from the edit while it shows): one box, the focus back in the
// edit, the entry's name kept.
TEST_F(PlotWindow, EmptyLegendNameIsRefusedWithOneBox)
{
    TGraphPlot g;
    Fill(g, 3);
    TPlotForm& form = Open(g);
    auto boxes = std::make_unique<axilo::test::TShownBoxes>();
    bool focusBack = false;
    QString shown;
    axilo::test::OnModal<axilo::TfrmLineNames>([&](axilo::TfrmLineNames& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.edLine->setFocus(Qt::OtherFocusReason);
        d.edLine->setText("");
        QTest::keyClick(d.edLine, Qt::Key_Return);
        QApplication::processEvents();
        focusBack = QApplication::focusWidget() == d.edLine;
        shown = d.edLine->text();
        d.btnOK->click();
    });
    form.mLineNameClick();
    EXPECT_EQ(boxes->messages, (std::vector<std::string>{"The line must have a name!"}));
    EXPECT_TRUE(focusBack);
    EXPECT_EQ(shown, "Curve #1");
    EXPECT_EQ(g.GetLine(0).Name, "Curve #1");
}

TEST_F(PlotWindow, EditLegendRenamesACurveAndRefusesAnEmptyName)
{
    TGraphPlot g;
    Fill(g, 3);
    TPlotForm& form = Open(g);
    axilo::test::OnModal<axilo::TfrmLineNames>([](axilo::TfrmLineNames& d) {
        EXPECT_EQ(d.windowTitle(), "Legend");
        EXPECT_EQ(d.edLine->text(), "Curve #1");  // the first entry is selected
        d.lbLines->setCurrentRow(1);
        EXPECT_EQ(d.edLine->text(), "Curve #2");
        EXPECT_EQ(d.edLine->palette().color(QPalette::Text), QColor(0, 0, 255));
        d.edLine->setText("");
        QTest::keyClick(d.edLine, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());  // Enter does not close the dialog
        EXPECT_EQ(d.edLine->text(), "Curve #2");
        d.edLine->setText("Pile B&C");
        QTest::keyClick(d.edLine, Qt::Key_Return);
        d.btnOK->click();
    });
    form.mLineNameClick();
    EXPECT_EQ(messages_, (std::vector<std::string>{"The line must have a name!"}));
    EXPECT_EQ(g.GetLine(1).Name, "Pile B&C");
    EXPECT_EQ(form.Legend()->ItemText(1).toStdString(), "Pile B&C *");
    EXPECT_EQ(form.CurveItems()[1]->text().toStdString(), "Pile B&&C");
    EXPECT_GE(form.Legend()->width(), QFontMetrics(form.Legend()->font()).horizontalAdvance("Pile B&C *"));

    // Cancel changes nothing.
    axilo::test::OnModal<axilo::TfrmLineNames>([](axilo::TfrmLineNames& d) {
        d.edLine->setText("Other");
        QTest::keyClick(d.edLine, Qt::Key_Return);
        d.btnCancel->click();
    });
    form.mLineNameClick();
    EXPECT_EQ(g.GetLine(0).Name, "Curve #1");  // OK gave every curve its listed name
}

TEST_F(PlotWindow, ActiveCurvesRebuildsTheLegendAndTheCurveItems)
{
    TGraphPlot g;
    Fill(g, 5);
    TPlotForm& form = Open(g);
    axilo::test::OnModal<axilo::TfrmActiveLines>([](axilo::TfrmActiveLines& d) {
        EXPECT_EQ(d.lbLines->item(0)->text().toStdString(), " yes :    Curve #1");
        d.SetKodeLines(0);
        d.SetKodeLines(2);
        d.btnOK->click();
    });
    form.ActiveGraphsClick();
    std::vector<int> curves;
    for (const auto& e : form.LegendEntries())
        curves.push_back(e.Curve);
    EXPECT_EQ(curves, (std::vector<int>{1, 3, 4}));
    ASSERT_EQ(form.CurveItems().size(), 3u);
    EXPECT_EQ(form.CurveItems()[2]->data().toInt(), 4);
    EXPECT_EQ(form.Legend()->ItemText(0).toStdString(), "Curve #2 *");

    // Renaming curve 3 now changes legend entry 1.
    axilo::test::OnModal<axilo::TfrmLineNames>([](axilo::TfrmLineNames& d) {
        d.lbLines->setCurrentRow(3);
        d.edLine->setText("Curve D");
        QTest::keyClick(d.edLine, Qt::Key_Return);
        d.btnOK->click();
    });
    form.mLineNameClick();
    EXPECT_EQ(form.Legend()->ItemText(1).toStdString(), "Curve D *");

    // All active again: entries appended; all inactive: none left.
    axilo::test::OnModal<axilo::TfrmActiveLines>([](axilo::TfrmActiveLines& d) {
        d.btnAll->click();
        d.btnOK->click();
    });
    form.ActiveGraphsClick();
    EXPECT_EQ(form.LegendEntries().size(), 5u);
    EXPECT_EQ(form.CurveItems().size(), 5u);
    axilo::test::OnModal<axilo::TfrmActiveLines>([](axilo::TfrmActiveLines& d) {
        d.btnNone->click();
        d.btnOK->click();
    });
    form.ActiveGraphsClick();
    EXPECT_TRUE(form.LegendEntries().empty());
    EXPECT_TRUE(form.CurveItems().empty());
    EXPECT_EQ(form.Legend()->height(), 3);
    const QImage picture = form.Canvas()->grab().toImage();
    bool coloured = false;
    for (int y = 0; y < picture.height() && !coloured; ++y)
        for (int x = 0; x < picture.width() && !coloured; ++x)
            coloured = qRed(picture.pixel(x, y)) != qBlue(picture.pixel(x, y));
    EXPECT_FALSE(coloured);  // nothing but black, grey and white
}

TEST_F(PlotWindow, AGraphWithoutCurvesOpensWithoutLegendAndItsDialogsDoNothing)
{
    TGraphPlot g;
    TPlotForm& form = Open(g);
    EXPECT_FALSE(form.Legend()->isVisible());
    EXPECT_FALSE(form.PlotLegend->isVisible());
    form.mLineNameClick();  // no dialog opens: nothing waits for it
    form.ActiveGraphsClick();
    form.LegendDblClick(0);
    form.CurveMenuClick(-1);
    EXPECT_EQ(g.GetLineCount(), 0);
}

TEST_F(PlotWindow, AGraphRefilledWithFewerCurvesRebuildsLegendAndMenu)
{
    TGraphPlot g;
    Fill(g, 6);
    TPlotForm& form = Open(g);
    const axilo::TPlotRange range = form.FullRange();
    g.SetLineCount(2);
    EXPECT_EQ(form.LegendEntries().size(), 2u);
    EXPECT_EQ(form.CurveItems().size(), 2u);
    EXPECT_EQ(form.Legend()->Count(), 2);
    form.CurveMenuClick(5);  // an entry that is gone: ignored
    form.PlotMenuClick();
    EXPECT_EQ(form.Range(), range);  // ranges stay as they were
    form.Canvas()->repaint();
}

// A graph refilled whole while its window is open (fewer curves, other
// names, larger values): the window drops its zoom, band, read-out and
// legend and sets itself up again as a new window would.
TEST_F(PlotWindow, ARefilledGraphIsShownAsANewWindowWouldShowIt)
{
    TGraphPlot g;
    Fill(g, 6);
    for (int i = 0; i < 6; ++i)
        g.GetLine(i).Name = "A rather long name of curve " + std::to_string(i);
    TPlotForm& form = Open(g);
    const int wideLegend = form.Legend()->width();
    form.SetRange({0, 100, 0, 1});
    Hover(form.Canvas(), form.Canvas()->rect().center());
    form.PaintBoxMouseDown(form.Canvas()->rect().center(), Qt::LeftButton);
    ASSERT_TRUE(form.Banding());
    ASSERT_NE(form.windowTitle(), "PlotForm");

    // Two curves from the origin to (4000, 12) and (3000, 9).
    g.SetLineCount(2);
    g.SetPointCount(3);
    for (int i = 0; i < 2; ++i) {
        g.GetLine(i).Name = i == 0 ? "B1" : "B2";
        for (int j = 0; j < 3; ++j)
            g.GetPoint(i, j) = {(4000.0L - 1000 * i) * j / 2, (12.0L - 3 * i) * j / 2};
    }
    g.Refilled();

    EXPECT_EQ(form.FullRange(), (axilo::TPlotRange{0, 4000, 0, 12}));
    EXPECT_EQ(form.Range(), form.FullRange());
    EXPECT_FALSE(form.Banding());
    EXPECT_EQ(form.windowTitle(), "PlotForm");
    const std::vector<axilo::TLegendEntry> legend = {{0, "B1"}, {1, "B2"}};
    EXPECT_EQ(form.LegendEntries(), legend);
    EXPECT_EQ(form.DrawState().Legend, legend);
    EXPECT_EQ(form.DrawState().Range, form.FullRange());
    ASSERT_EQ(form.CurveItems().size(), 2u);
    EXPECT_EQ(form.CurveItems()[1]->text(), "B2");
    EXPECT_EQ(form.Legend()->ItemText(1), "B2 *");
    // Sized for its new entries, as a new window sizes it: narrower.
    EXPECT_LT(form.Legend()->width(), wideLegend);
    const QSize refreshed = form.Legend()->size();
    g.DropForm();
    TPlotForm& fresh = Open(g);
    EXPECT_EQ(fresh.Legend()->size(), refreshed);
}

TEST_F(PlotWindow, PlotMenuChecksAndOptions)
{
    TGraphPlot g;
    Fill(g, 3);
    TPlotForm& form = Open(g);
    QStringList captions;
    for (QAction* a : form.PlotMenu()->actions())
        if (!a->isSeparator())
            captions << a->text();
    EXPECT_EQ(captions.mid(0, 11),
              (QStringList{"Show &Legend", "Show &Soil Layer", "Show &Markers", "&Font Size", "&Line Width",
                           "&Graph Title", "&Edit Legend", "&Active Curves", "&Print...", "P&age Setup",
                           "&Save To Disk..."}));
    EXPECT_EQ(form.MarkItems[3]->text(), "Every &3 Incrments");
    EXPECT_EQ(form.MarkItems[5]->text(), "Every &10 Incements");

    form.PlotMenuClick();
    EXPECT_TRUE(form.PlotLegend->isChecked());
    EXPECT_FALSE(form.PlotSoilLayer->isVisible());  // no bands
    EXPECT_FALSE(form.PlotPrint->isEnabled());  // nothing prints yet
    g.SetLayerCount(1);
    g.ShowFontWidth = false;
    QSignalSpy print(&form, &TPlotForm::PrintRequested);
    form.PlotMenuClick();
    EXPECT_TRUE(form.PlotSoilLayer->isVisible());
    EXPECT_FALSE(form.FontSize->isVisible());
    EXPECT_FALSE(form.LineWidth->isVisible());
    EXPECT_TRUE(form.PlotPrint->isEnabled());
    form.PlotPrint->trigger();
    EXPECT_EQ(print.count(), 1);

    g.Markers = 5;
    form.PlotMarkersClick();
    for (QAction* a : form.MarkItems)
        EXPECT_EQ(a->isChecked(), a->data().toInt() == 5) << a->text().toStdString();
    form.MarkItems[0]->trigger();
    EXPECT_EQ(g.Markers, 0);
    g.Markers = 7;  // no item has this tag
    form.PlotMarkersClick();
    for (QAction* a : form.MarkItems)
        EXPECT_FALSE(a->isChecked());

    form.WidthItems[2]->trigger();
    EXPECT_EQ(g.WidthLine, 4);

    form.PlotLegend->trigger();
    EXPECT_FALSE(g.ShowLegend);
    EXPECT_FALSE(form.Legend()->isVisible());

    const int plotRight = form.Layout().Plot.Right;
    form.PlotSoilLayer->trigger();
    EXPECT_TRUE(g.ShowLayers);
    EXPECT_EQ(form.Layout().Plot.Right, plotRight - form.Canvas()->logicalDpiX());
}

TEST_F(PlotWindow, FontSizeScalesTheLegendListAndTheLayout)
{
    TGraphPlot g;
    Fill(g, 3);
    TPlotForm& form = Open(g);
    EXPECT_EQ(g.LegendFont, 11);
    const int left = form.Layout().Plot.Left;
    form.SizeItems[5]->trigger();  // 4 * Default
    EXPECT_EQ(g.SizeFont, 40);
    EXPECT_EQ(form.Legend()->font().pointSize(), 44);
    EXPECT_EQ(form.Legend()->ItemHeight(), 66);
    EXPECT_EQ(form.Legend()->height(), 3 * 66 + 3);
    EXPECT_GT(form.Layout().Plot.Left, left);
    // Back in the corner of the new plot area (or kept inside the client area).
    EXPECT_EQ(form.Legend()->geometry().bottom() + 1, form.Layout().Plot.Bottom);
}

TEST_F(PlotWindow, GraphTitleAppliesHoweverTheDialogCloses)
{
    TGraphPlot g;
    Fill(g, 1);
    TPlotForm& form = Open(g);
    const int top = form.Layout().Plot.Top;
    axilo::test::OnModal<axilo::TfrmGraphCaption>([](axilo::TfrmGraphCaption& d) {
        EXPECT_EQ(d.windowTitle(), "Graph Caption");
        EXPECT_TRUE(d.rbBottom->isChecked());
        d.edtCaption->setText("Shaft A");
        d.rbTop->setChecked(true);
        d.reject();  // closed without OK
    });
    form.PlotCaptionClick();
    EXPECT_EQ(g.Title, "Shaft A");
    EXPECT_TRUE(g.TitleOnTop);
    EXPECT_GT(form.Layout().Plot.Top, top);

    axilo::test::OnModal<axilo::TfrmGraphCaption>([](axilo::TfrmGraphCaption& d) {
        d.edtCaption->clear();
        d.btnOK->click();
    });
    form.PlotCaptionClick();
    EXPECT_EQ(form.Layout().Plot.Top, top);  // the room is given back
}

TEST(ActiveCurvesDialog, SelectedEntriesToggleAndDoubleClickToggles)
{
    axilo::TfrmActiveLines d({"A", "B", "C"}, {" yes : ", " no  : ", " yes : "});
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.lbLines->item(1)->text().toStdString(), " no  :    B");
    d.lbLines->item(0)->setSelected(true);
    d.lbLines->item(2)->setSelected(true);
    d.btnSelected->click();
    EXPECT_EQ(d.States(), (QStringList{" no  : ", " no  : ", " no  : "}));
    d.lbLines->clearSelection();
    d.lbLines->setCurrentRow(1);  // one selected: the focused entry
    d.btnSelected->click();
    EXPECT_EQ(d.States()[1], " yes : ");
    d.lbLines->clearSelection();
    d.btnSelected->click();  // none selected: nothing
    EXPECT_EQ(d.States()[1], " yes : ");
    const QRect r = d.lbLines->visualItemRect(d.lbLines->item(2));
    // The view takes a double click only after the press that starts it.
    QTest::mouseClick(d.lbLines->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(d.lbLines->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(d.States()[2], " yes : ");
    EXPECT_EQ(d.lbLines->item(2)->text().toStdString(), " yes :    C");
}

// A graph as the program fills it: three diameters of side resistance
// against depth with the soil column shown, then a look at the picture.
TEST_F(PlotWindow, SampleGraphPicture)
{
    TGraphPlot g;
    g.Caption = "Skin Ultimate Friction vs Depth";
    g.XCaption = "Ultimate Skin Friction ";
    g.XUnits = "F2";
    g.YCaption = "Depth ";
    g.YUnits = "L2";
    g.SetLineCount(3);
    g.SetPointCount(41);
    for (int i = 0; i < 3; ++i) {
        g.GetLine(i).Name = "Dia=" + std::to_string(2 + i) + " ft";
        for (int j = 0; j < 41; ++j) {
            const long double depth = j;
            const long double d = 2 + i;
            g.GetPoint(i, j) = {3.14159L * d * (0.6L * depth + 0.012L * depth * depth), depth};
        }
    }
    const std::vector<std::pair<const char*, long double>> layers = {
        {" SAND ", 7}, {" CLAY ", 1}, {" SHALE ", 8}, {" GW ", 11}, {" WEAK ROCK ", 10}, {" ROCK ", 9}};
    g.SetLayerCount(static_cast<int>(layers.size()));
    g.SetLayerPointCount(1);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        g.GetLayer(static_cast<int>(i)).Name = layers[i].first;
        g.GetLayerPoint(static_cast<int>(i), 0) = {layers[i].second, 6.0L + 7 * i};
    }
    g.ShowLayers = true;
    g.Markers = 5;
    g.Title = "Sample shaft";
    g.TitleOnTop = false;
    TPlotForm& form = Open(g);
    form.FormResize();
    form.PlaceLegend();
    const QImage picture = form.Window()->grab().toImage();
    ASSERT_TRUE(picture.save(QDir(AXILO_PICTURES).filePath("plot_sample.png")));
    // The three curves in black, blue and red.
    int blue = 0, red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            blue += picture.pixel(x, y) == qRgb(0, 0, 255);
            red += picture.pixel(x, y) == qRgb(255, 0, 0);
        }
    EXPECT_GT(blue, 100);
    EXPECT_GT(red, 100);
}

// The legend list grown by a longer name (Edit Legend) or by more curves
// (Active Curves) is as wide as its set-up makes it, each entry with " *"
// and a quarter inch, and stays wholly in view: in the corner of the plot
// area until the user moves it, else inside the client area where it was.
TEST_F(PlotWindow, ALegendGrownByTheDialogsStaysWhollyInView)
{
    struct Case {
        const char* name;
        bool dragged;  // to the right edge of the client area first
        bool activeCurves;  // else Edit Legend
    };
    const std::vector<Case> cases = {
        {"a longer name", false, false},
        {"a longer name in the list the user moved", true, false},
        {"more curves", false, true},
        {"more curves in the list the user moved", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGraphPlot g;
        Fill(g, 3);
        for (int i = 0; i < 3; ++i)
            g.GetLine(i).Name = std::vector<std::string>{"Dia=3 ft", "Dia=3.5 ft", "Dia=4 ft"}[std::size_t(i)];
        TPlotForm& form = Open(g);
        axilo::TPlotLegendList* legend = form.Legend();
        // Active Curves: the third curve switched off or on again.
        const auto toggleThird = [&form] {
            axilo::test::OnModal<axilo::TfrmActiveLines>([](axilo::TfrmActiveLines& d) {
                d.SetKodeLines(2);
                d.btnOK->click();
            });
            form.ActiveGraphsClick();
        };
        if (c.activeCurves) {
            // Two curves listed; the third, of a long name, is added below.
            g.GetLine(2).Name = "RENAMED-4.0 (upper)";
            toggleThird();
            ASSERT_EQ(legend->Count(), 2);
        }
        const QSize client = form.Canvas()->size();
        if (c.dragged) {
            QTest::mousePress(legend, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseMove(legend, QPoint(5 + client.width(), 5 - 200));
            QTest::mouseRelease(legend, Qt::LeftButton, {}, QPoint(5, 5));
            ASSERT_EQ(legend->geometry().right() + 1, client.width());
        }
        const int top = legend->y();

        if (c.activeCurves) {
            toggleThird();
        } else {
            axilo::test::OnModal<axilo::TfrmLineNames>([](axilo::TfrmLineNames& d) {
                d.lbLines->setCurrentRow(1);
                d.edLine->setText("RENAMED-3.5");
                QTest::keyClick(d.edLine, Qt::Key_Return);
                d.btnOK->click();
            });
            form.mLineNameClick();
        }
        QApplication::processEvents();
        ASSERT_EQ(legend->Count(), 3);
        const QFontMetrics fm(legend->font());
        for (int e = 0; e < 3; ++e)
            EXPECT_GE(legend->width(), fm.horizontalAdvance(legend->ItemText(e)) + form.Canvas()->logicalDpiX() / 4)
                << legend->ItemText(e).toStdString();
        EXPECT_EQ(legend->ItemText(c.activeCurves ? 2 : 1).toStdString(),
                  c.activeCurves ? "RENAMED-4.0 (upper) *" : "RENAMED-3.5 *");
        const QRect r = legend->geometry();
        EXPECT_GE(r.left(), 0);
        EXPECT_GE(r.top(), 0);
        EXPECT_LE(r.right() + 1, client.width());
        EXPECT_LE(r.bottom() + 1, client.height());
        if (c.dragged) {
            EXPECT_EQ(r.right() + 1, client.width());
            EXPECT_EQ(r.top(), top);
        } else {
            EXPECT_EQ(r.right() + 1, form.Layout().Plot.Right);
            EXPECT_EQ(r.bottom() + 1, form.Layout().Plot.Bottom);
        }
        if (!c.dragged && !c.activeCurves) {
            EXPECT_TRUE(form.Window()->grab().save(QDir(AXILO_PICTURES).filePath("plot_legend_renamed.png")));
        }
    }
}

// Only the left double click on a legend entry hides or shows its curve;
// two quick right clicks over the list (the way to zoom out twice) or a
// middle double click leave it alone.
TEST_F(PlotWindow, OnlyALeftDoubleClickOnALegendEntryTogglesItsCurve)
{
    TGraphPlot g;
    Fill(g, 3);
    TPlotForm& form = Open(g);
    axilo::TPlotLegendList* legend = form.Legend();
    const QPoint entry1(10, 1 + 16 + 8);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        QTest::mouseDClick(legend, button, {}, entry1);
        EXPECT_TRUE(g.GetLine(1).Shown);
        EXPECT_EQ(legend->ItemText(1).toStdString(), "Curve #2 *");
        EXPECT_TRUE(form.CurveItems()[1]->isChecked());
    }
    QTest::mouseDClick(legend, Qt::LeftButton, {}, entry1);
    EXPECT_FALSE(g.GetLine(1).Shown);
    EXPECT_FALSE(form.CurveItems()[1]->isChecked());
    QTest::mouseDClick(legend, Qt::LeftButton, {}, entry1);
    EXPECT_TRUE(g.GetLine(1).Shown);
}

}  // namespace

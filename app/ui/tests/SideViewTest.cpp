#include "SideView.h"

#include "ProgramData.h"
#include "TestLocale.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using axilo::TDlgSideView;
using axilo::TProgramData;
using axilo::TSoilTables;
namespace LayerColumn = axilo::LayerColumn;
namespace SoilType = axilo::SoilType;

void SetLayers(TSoilTables& Tables, const std::vector<std::pair<int, double>>& Layers)
{
    Tables.D().SetRowCount(static_cast<int>(Layers.size()));
    for (int i = 0; i < static_cast<int>(Layers.size()); ++i) {
        Tables.D().Cell(LayerColumn::SoilType, i)->SetInteger(Layers[static_cast<std::size_t>(i)].first);
        Tables.D().Cell(LayerColumn::Bottom, i)->SetFloat(Layers[static_cast<std::size_t>(i)].second);
    }
}

void Activate(QWidget& W)
{
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&W, &activate);
}

bool IsDark(const QImage& Image, int X, int Y) { return qGray(Image.pixel(X, Y)) < 100; }

int DarkPixels(const QImage& Image)
{
    int n = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            n += IsDark(Image, x, y);
    return n;
}

// The view's client picture, without the child controls.
QImage Picture(TDlgSideView& View)
{
    QImage image(View.size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    View.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

struct SideViewTest : ::testing::Test {
    TSoilTables tables;
    TProgramData data{tables};
    TDlgSideView view;

    void SetUp() override { view.SetProgramData(&data); }

    void Example()
    {
        data.SetMinDiameter(3);
        data.SetShaftLength(30);
        SetLayers(tables, {{SoilType::Sand, 10}, {SoilType::Clay, 50}});
    }
};

// A new project (no diameter, no depth) shows an empty view and no read-out;
// as soon as it has a shaft and layers, the next activation draws it.
TEST_F(SideViewTest, NewProjectDrawsNothingUntilTheProfileCanBeDrawn)
{
    const axilo::test::TestLocale point;  // the depth is read with a point
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_FALSE(view.ViewWindow().has_value());
    QTest::mouseMove(&view, QPoint(300, 200));
    EXPECT_EQ(view.windowTitle(), "Elevation View");
    const QImage empty = Picture(view);
    EXPECT_EQ(DarkPixels(empty.copy(0, 0, 480, 460)), 0);

    Example();
    Activate(view);
    ASSERT_TRUE(view.ViewWindow().has_value());
    const QImage drawn = Picture(view);
    // The stem runs down the middle from the top; the ground lies 2B below
    // the head, the layer lines further down.
    const auto ground = axilo::WorldToScreen(*view.ViewWindow(), view.width(), view.height(), {0, 6});
    const auto tip = axilo::WorldToScreen(*view.ViewWindow(), view.width(), view.height(), {0, 36});
    ASSERT_TRUE(ground && tip);
    EXPECT_TRUE(IsDark(drawn, ground->X, 2));
    EXPECT_TRUE(IsDark(drawn, ground->X, tip->Y - 2));
    EXPECT_FALSE(IsDark(drawn, ground->X, tip->Y + 5));
    EXPECT_TRUE(IsDark(drawn, 5, ground->Y));
    EXPECT_FALSE(IsDark(drawn, 5, ground->Y + 3));

    // The pointer on the ground line reads depth 0.0, at the tip the length.
    QTest::mouseMove(&view, QPoint(ground->X + 40, ground->Y));
    EXPECT_EQ(view.windowTitle(), "  Depth: 0.0");
    QTest::mouseMove(&view, QPoint(tip->X + 40, tip->Y));
    EXPECT_EQ(view.windowTitle(), "  Depth: 30.0");

    // Back to a profile that cannot be drawn, and drawable again.
    data.Create();
    Activate(view);
    EXPECT_FALSE(view.ViewWindow().has_value());
    Example();
    Activate(view);
    EXPECT_TRUE(view.ViewWindow().has_value());
}

TEST_F(SideViewTest, RefitsOnResizeAndFollowsANewProject)
{
    Example();
    view.resize(300, 560);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(view.ViewWindow().has_value());
    EXPECT_NEAR(static_cast<double>(view.ViewWindow()->XMax), 15, 1e-9);  // (300/560) / (3/56) = 10
    view.resize(15, 560);
    ASSERT_TRUE(view.ViewWindow().has_value());
    EXPECT_NEAR(static_cast<double>(view.ViewWindow()->YMax), 112, 1e-9);

    TSoilTables otherTables;
    {
        TProgramData other(otherTables);
        other.SetMinDiameter(2);
        SetLayers(otherTables, {{SoilType::Gravel, 20}});
        view.SetProgramData(&other);
        EXPECT_NEAR(static_cast<double>(view.Elevation().G), 4, 1e-12);
    }
    // The project is gone: nothing is drawn and nothing fails.
    Activate(view);
    EXPECT_TRUE(view.Elevation().Sections.empty());
    Picture(view);
}

// In the document area the view is rebuilt when its frame is activated.
TEST_F(SideViewTest, ActivationInTheDocumentAreaRebuilds)
{
    QMdiArea area;
    area.resize(900, 700);
    auto* owned = new TDlgSideView;
    owned->SetProgramData(&data);
    QMdiSubWindow* frame = area.addSubWindow(owned);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    area.setActiveSubWindow(other);
    EXPECT_TRUE(owned->Elevation().Sections[0].P3.Y == 0);  // new project: zero stem
    Example();
    area.setActiveSubWindow(frame);
    EXPECT_NEAR(static_cast<double>(owned->Elevation().Sections[0].P3.Y), 36, 1e-12);
}

// A screenshot of the view and of the printed page, and a PDF print.
TEST_F(SideViewTest, ScreenshotAndPrintedProfile)
{
    data.SetMinDiameter(3);
    data.SetBellRatio(2.5L);
    data.SetBellAngle(45);
    data.SetShaftLength(34);
    SetLayers(tables, {{SoilType::Sand, 8}, {SoilType::Clay, 20}, {SoilType::WeakRock, 32.5},
                       {SoilType::StrongRockBoth, 45}});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    Activate(view);
    const QImage screen = view.grab().toImage();
    EXPECT_TRUE(screen.save(QStringLiteral(AXILO_PICTURES "/elevation_view.png")));
    EXPECT_GT(DarkPixels(screen), 500);

    QImage page(1100, 850, QImage::Format_RGB32);
    page.fill(Qt::lightGray);
    {
        QPainter painter(&page);
        view.Draw2(painter, page.rect());
    }
    EXPECT_TRUE(page.save(QStringLiteral(AXILO_PICTURES "/elevation_print.png")));
    // White inside the 10 % margin (110..990 across, 85..765 down),
    // untouched outside it.
    EXPECT_EQ(page.pixel(5, 5), QColor(Qt::lightGray).rgb());
    EXPECT_EQ(page.pixel(1000, 400), QColor(Qt::lightGray).rgb());
    EXPECT_EQ(page.pixel(120, 100), QColor(Qt::white).rgb());
    EXPECT_EQ(page.pixel(980, 700), QColor(Qt::white).rgb());

    // With no printer installed, Qt's PDF output stands in.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral(AXILO_PICTURES "/elevation_print.pdf"));
    view.PrintTo(printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.docName(), "Soil-Pile Profile");
    QFile pdf(QStringLiteral(AXILO_PICTURES "/elevation_print.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 1000);
}

}  // namespace

namespace {

// The columns of the shaft: the dark run across the picture at a depth
// where no layer line lies.
std::pair<int, int> ShaftColumns(const QImage& Image, int Y)
{
    int left = Image.width(), right = -1;
    for (int x = 0; x < Image.width(); ++x)
        if (IsDark(Image, x, Y)) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    return {left, right};
}

}  // namespace

// One layer: the ground line and the layer's bottom both lie inside the
// view; the label and the Print button stay in the view's corners, clear of
// the shaft, at a small, the default and a maximised size.
TEST_F(SideViewTest, DeepestBoundaryAndCornerControlsStayInsideAtEverySize)
{
    data.SetMinDiameter(3);
    data.SetShaftLength(30);
    SetLayers(tables, {{SoilType::Clay, 50}});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    struct Size {
        const char* name;
        int width, height;
    };
    for (const Size s : {Size{"small", 200, 170}, Size{"default", 648, 460}, Size{"maximised", 1264, 900}}) {
        SCOPED_TRACE(s.name);
        view.resize(s.width, s.height);
        Activate(view);
        QCoreApplication::processEvents();
        ASSERT_EQ(view.size(), QSize(s.width, s.height));
        const QImage image = Picture(view);
        // World y from 0 to 56 over the height: the ground (y 6) near the top,
        // the clay's bottom (y 56) on the last row, across the whole view.
        const int ground = static_cast<int>(std::lround(6.0 / 56.0 * (s.height - 1)));
        for (int x : {1, s.width / 8, s.width - 2}) {
            EXPECT_TRUE(IsDark(image, x, s.height - 1)) << "bottom line at x " << x;
            EXPECT_TRUE(IsDark(image, x, ground)) << "ground line at x " << x;
        }
        const auto [shaftLeft, shaftRight] = ShaftColumns(image, s.height * 3 / 5);
        ASSERT_LE(shaftLeft, shaftRight);
        for (QWidget* control : {static_cast<QWidget*>(view.GeometryLabel()), static_cast<QWidget*>(view.PrintButton())}) {
            const QRect r = control->geometry();
            SCOPED_TRACE(control->metaObject()->className());
            EXPECT_TRUE(control->isVisible());
            EXPECT_TRUE(view.rect().contains(r));
            EXPECT_TRUE(r.right() < shaftLeft || r.left() > shaftRight)
                << r.left() << ".." << r.right() << " over the shaft " << shaftLeft << ".." << shaftRight;
        }
        // The label above, the button below, both on the right.
        EXPECT_GT(view.GeometryLabel()->x(), s.width / 2);
        EXPECT_LT(view.GeometryLabel()->geometry().bottom(), view.PrintButton()->y());
        EXPECT_TRUE(view.grab().save(QStringLiteral(AXILO_PICTURES "/elevation_view_%1.png").arg(s.name)));
    }
}

// Graph drawing benchmark (not a test): draws a synthetic depth graph of
// 5 curves x 3,000 points with its soil column and legend box on a
// 1280x1024 image at 96 pixels per inch through the renderer the plot
// window paints with, with markers on every point and without markers, and
// prints the median and fastest time of each (wall clock) and the median CPU
// time. tools/bench.sh --plot builds and runs it.
//
//   axilo-plot-bench [RUNS] [--save PREFIX]
//
// --save also writes the two pictures as PREFIX-markers.png and
// PREFIX-no-markers.png, to be looked at or compared between builds.

#include "PlotGeometry.h"
#include "PlotRenderer.h"
#include "GraphModel.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace axilo;

constexpr int kCurves = 5;
constexpr int kPoints = 3000;
constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr int kPpi = 96;

// Side resistance against depth, as the result graphs show it: each curve
// rises quickly, then levels off, with a ripple so that neighbouring points
// differ; the deepest point is 120 ft.
void FillGraph(TGraphPlot& g)
{
    g.XCaption = "Ultimate Side Resistance ";
    g.XUnits = "F2";
    g.YCaption = "Depth ";
    g.YUnits = "L2";
    g.XOnTop = true;
    g.ShowLayers = true;
    g.Markers = 1;
    g.SetLineCount(kCurves);
    g.SetPointCount(kPoints);
    for (int c = 0; c < kCurves; ++c) {
        g.GetLine(c).Name = "Dia=" + std::to_string(3 + c) + " ft";
        for (int j = 0; j < kPoints; ++j) {
            const double depth = 120.0 * j / (kPoints - 1);
            const double load = (c + 1) * 250.0 * (1 - std::exp(-depth / 40)) + 20 * std::sin(depth / 3 + c);
            g.GetPoint(c, j) = {load, depth};
        }
    }
    struct Band {
        const char* name;
        int pattern;
        double bottom;
    };
    const Band bands[] = {{" CLAY ", 3, 15},   {" SAND ", 7, 35},  {" SILT ", 1, 50},
                          {" IGM ", 9, 70},    {" ROCK ", 12, 95}, {" GRAVEL ", 5, 120}};
    g.SetLayerCount(static_cast<int>(std::size(bands)));
    g.SetLayerPointCount(1);
    for (int i = 0; i < g.GetLayerCount(); ++i) {
        g.GetLayer(i).Name = bands[i].name;
        g.GetLayerPoint(i, 0) = {static_cast<long double>(bands[i].pattern), bands[i].bottom};
    }
}

// The window's drawing state, but as a hard copy, so that the legend box
// (on the window a list beside the picture) is part of the timed picture.
TPlotDrawState DrawState(const TGraphPlot& g)
{
    TPlotDrawState s;
    s.Graph = &g;
    s.Range = ComputeRange(g);
    s.Target = TDrawTarget::dtBitmap;
    s.PixelsX = kPpi;
    s.PixelsY = kPpi;
    s.FontHeight = ScreenFontHeight(kPpi);
    s.Layout = WindowLayout(LayoutInputOf(g, kWidth, kHeight, kPpi, kPpi, s.FontHeight));
    s.Legend = InitialLegend(g);
    return s;
}

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Wall and CPU time of one drawing; on a busy machine the CPU time shows
// better what the drawing itself takes.
struct Time {
    double wall;
    double cpu;
};

Time Draw(QImage& image, const TPlotDrawState& s)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpu = CpuMs();
    {
        QPainter painter(&image);
        DrawPlot(painter, s);
    }
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            CpuMs() - cpu};
}

struct Summary {
    double median;
    double fastest;
};

Summary Summarise(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    return {median, ms.front()};
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 11;
    std::string save;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--save" && i + 1 < argc)
            save = argv[++i];
        else if (const int n = std::atoi(arg.c_str()); n > 0)
            runs = n;
        else {
            std::fprintf(stderr, "usage: %s [RUNS] [--save PREFIX]\n", argv[0]);
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    TGraphPlot marked;
    FillGraph(marked);
    TGraphPlot plain;
    FillGraph(plain);
    plain.Markers = 0;
    const TPlotDrawState withMarkers = DrawState(marked);
    const TPlotDrawState without = DrawState(plain);

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(kPpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);

    // One untimed drawing of each loads the fonts and tiles.
    Draw(image, withMarkers);
    if (!save.empty())
        image.save(QString::fromStdString(save + "-markers.png"));
    Draw(image, without);
    if (!save.empty())
        image.save(QString::fromStdString(save + "-no-markers.png"));

    // Alternated, so that a busy spell on a shared machine falls on both.
    std::vector<double> wallA, wallB, cpuA, cpuB;
    for (int i = 0; i < runs; ++i) {
        const Time a = Draw(image, withMarkers);
        const Time b = Draw(image, without);
        wallA.push_back(a.wall);
        cpuA.push_back(a.cpu);
        wallB.push_back(b.wall);
        cpuB.push_back(b.cpu);
    }
    const Summary m = Summarise(wallA);
    const Summary n = Summarise(wallB);
    std::printf("graph of %d curves x %d points, depth, soil column, legend box, %dx%d at %d ppi; %d runs\n",
                kCurves, kPoints, kWidth, kHeight, kPpi, runs);
    std::printf("  markers on every point: median %.1f ms, fastest %.1f ms, CPU median %.1f ms\n", m.median,
                m.fastest, Summarise(cpuA).median);
    std::printf("  no markers: median %.1f ms, fastest %.1f ms, CPU median %.1f ms\n", n.median, n.fastest,
                Summarise(cpuB).median);
    std::printf("plot %d points: markers %.1f ms, no markers %.1f ms\n", kCurves * kPoints, m.median, n.median);
    return 0;
}

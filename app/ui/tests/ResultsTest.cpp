// The run of the real engine from the main window, and its result graphs.
#include "ResultsFixture.h"
#include "PlotFileReader.h"
#include "PlotForm.h"
#include "PlotLegendList.h"
#include "ResultsController.h"
#include "RunControl.h"
#include "RunReportSettings.h"
#include "SoilTables.h"

#include "DataEntryWindows.h"
#include "FileSizeLimit.h"
#include "DecimalSeparator.h"
#include "NumberFormat.h"
#include "ProgramWindows.h"
#include "TestLocale.h"

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QTest>

#include <sys/resource.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <functional>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

namespace axilo::test {
namespace {

using G = ResultGraph;
using TAnswer = TMainDialogs::TAnswer;

constexpr const char* kCompleted =
    "Computations are completed.\rPlease, check output file for results or error messages.";

// Records which graphs were asked to show.
class TRecordingView : public TPlotView {
public:
    TRecordingView(TGraphPlot& graph, std::vector<const TGraphPlot*>& shown) : graph_(graph), shown_(shown) {}
    void ShowView() override { shown_.push_back(&graph_); }
    void Drop() override { delete this; }
    void LinesChanged() override {}
    void DataChanged() override {}
    void Refilled() override {}

private:
    TGraphPlot& graph_;
    std::vector<const TGraphPlot*>& shown_;
};

class ResultsTest : public ResultsWindowTest {
protected:
    // The sample project (clay over sand, diameters 3 to 5 ft) opened in a
    // window whose run uses Library.
    TResultsController& OpenSample(const QString& library = AXILO_ENGINE_LIBRARY)
    {
        project = CopySample("clay over sand.axd", dir.filePath("jobs"));
        MainWindow& w = Open(project);
        return *new TResultsController(w, library);
    }

    int EnabledGraphItems()
    {
        emit window->Actions().GraphicsMenu->aboutToShow();
        int n = 0;
        for (QAction* item : window->Actions().GraphicsItems)
            n += item->isEnabled() && !item->isSeparator();
        return n;
    }

    // A command of the Graphics menu, as the user chooses it: the menu
    // opens (which enables its items) and the item is chosen.
    void Choose(QAction* command)
    {
        emit window->Actions().GraphicsMenu->aboutToShow();
        command->trigger();
    }

    QString RunFile(const char* extension) const { return dir.filePath(QString("jobs/clay over sand") + extension); }
};

TEST_F(ResultsTest, RunOfTheRealEngineFillsTheGraphs)
{
    TResultsController& results = OpenSample();
    MainWindow& w = *window;
    ASSERT_EQ(w.Project().Units(), 1);
    ASSERT_EQ(w.Project().MinDiameter(), 3.0L);
    EXPECT_EQ(EnabledGraphItems(), 0);
    EXPECT_TRUE(w.Actions().Run->isEnabled());
    EXPECT_TRUE(w.Actions().ToolRun->isEnabled());

    w.Actions().Run->trigger();

    EXPECT_EQ(messages, std::vector<std::string>{kCompleted});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(QFile::exists(dir.filePath("jobs/names.dat")));
    EXPECT_TRUE(QFile::exists(RunFile(".axo")));
    EXPECT_TRUE(w.PlotLoaded());
    EXPECT_TRUE(w.Actions().ToolCombinedPlot->isEnabled());
    EXPECT_TRUE(w.Actions().ToolLoadSettlement->isEnabled());
    EXPECT_EQ(w.Project().SettlementFlag(), 3);  // sand tip: trend and bounds
    EXPECT_EQ(EnabledGraphItems(), 12);

    // Diameters 3, 3.5, 4, 4.5 and 5 ft: one curve each.
    TResultGraphs& g = results.Graphs();
    for (G graph : {G::Skin, G::Tip, G::Total, G::DesignSkin, G::DesignTip, G::DesignTotal, G::Axial, G::Upper,
                    G::Lower}) {
        ASSERT_EQ(g.Graph(graph).GetLineCount(), 5);
        EXPECT_EQ(g.Graph(graph).GetLine(4).Name, "Dia=5 ft");
    }
    // The first block has 36 rows; the deepest point of the 3 ft shaft is
    // its length, where the total is side plus base.
    EXPECT_EQ(g.Graph(G::Total).GetPointCount(), 36);
    const TFloatPoint& side = g.Graph(G::Skin).GetPoint(0, 35);
    const TFloatPoint& base = g.Graph(G::Tip).GetPoint(0, 35);
    const TFloatPoint& total = g.Graph(G::Total).GetPoint(0, 35);
    EXPECT_GT(total.Y, 30.0L);
    EXPECT_NEAR(double(total.X), double(side.X + base.X), 0.002 * double(total.X));
    EXPECT_EQ(g.Graph(G::Combine).GetLineCount(), 3);
    EXPECT_EQ(g.Graph(G::CombinedSettle).GetLineCount(), 3);
    // Bands of the two layers: clay to 20 ft, sand to 50 ft.
    const TGraphPlot& combined = g.Graph(G::Combine);
    ASSERT_EQ(combined.GetLayerCount(), 2);
    EXPECT_EQ(combined.GetLayer(0).Name, " CLAY ");
    EXPECT_EQ(combined.GetLayer(1).GetPoint(0).Y, 50.0L);
    EXPECT_EQ(combined.GetLayer(1).GetPoint(0).X, 7.0L);

    // A second run replaces the results in place.
    messages.clear();
    w.Actions().ToolRun->trigger();
    EXPECT_EQ(messages, std::vector<std::string>{kCompleted});
    EXPECT_EQ(g.Graph(G::Axial).GetLineCount(), 5);
}

TEST_F(ResultsTest, GraphCommandsShowTheirGraphs)
{
    std::vector<const TGraphPlot*> shown;
    SetPlotViewFactory([&](TGraphPlot& graph) { return new TRecordingView(graph, shown); });
    TResultsController& results = OpenSample();
    const TMainActions& a = window->Actions();
    TResultGraphs& g = results.Graphs();
    const std::vector<std::pair<QAction*, G>> commands = {
        {a.SkinFriction, G::Skin},          {a.TipResistance, G::Tip},
        {a.TotalCapacity, G::Total},        {a.FSSkinFriction, G::DesignSkin},
        {a.FSTipResistance, G::DesignTip},  {a.FSTotalCapacity, G::DesignTotal},
        {a.Combined, G::Combine},           {a.CombinedFS, G::CombineDesign},
        {a.LoadSettlement, G::Axial},       {a.UpperBound, G::Upper},
        {a.LowerBound, G::Lower},           {a.CombinedSettlement, G::CombinedSettle},
        {a.ToolCombinedPlot, G::Combine},   {a.ToolLoadSettlement, G::Axial},
    };
    for (const auto& [action, graph] : commands) {
        SCOPED_TRACE(action->objectName().toStdString());
        shown.clear();
        action->setEnabled(true);
        action->trigger();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], &g.Graph(graph));
    }
}

TEST_F(ResultsTest, FailedLoadKeepsTheEarlierResultsAndTheirGraphs)
{
    // The engine missing from the program's folder, and a library without
    // the engine's entry: the run says so and stops before the call. The
    // earlier run's files stay byte for byte and its graphs stay available.
    for (const QString& library : {dir.filePath("jobs/libAxilo2012_DLL.so"), QString(AXILO_TESTLIB_NO_ENTRY)}) {
        SCOPED_TRACE(library.toStdString());
        messages.clear();
        TResultsController& results = OpenSample(library);
        MainWindow& w = *window;
        ASSERT_EQ(TEngineRun(AXILO_ENGINE_LIBRARY).Run(RunFiles::ForProject(project)).Status, RunStatus::Completed);
        dialogs->openNames.push_back(project);
        w.Actions().Open->trigger();
        ASSERT_TRUE(w.PlotLoaded());
        ASSERT_EQ(EnabledGraphItems(), 12);
        std::map<QString, QByteArray> earlier;
        for (const char* extension : {".axo", ".axp", ".axr"}) {
            QFile f(RunFile(extension));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            earlier[extension] = f.readAll();
            ASSERT_FALSE(earlier[extension].isEmpty());
        }

        w.Actions().Run->trigger();

        EXPECT_EQ(messages, std::vector<std::string>{"Attempt to initialize DLL failed"});
        for (const auto& [extension, bytes] : earlier) {
            QFile f(RunFile(extension.toLatin1().constData()));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << extension.toStdString();
            EXPECT_EQ(f.readAll(), bytes) << extension.toStdString();
        }
        EXPECT_TRUE(w.PlotLoaded());
        EXPECT_TRUE(w.Actions().ToolCombinedPlot->isEnabled());
        EXPECT_TRUE(w.Actions().ToolLoadSettlement->isEnabled());
        EXPECT_EQ(EnabledGraphItems(), 12);
        EXPECT_EQ(results.Graphs().Graph(G::Skin).GetLineCount(), 5);
        EXPECT_TRUE(QFile::exists(dir.filePath("jobs/names.dat")));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(ResultsTest, CancelledSaveAsEndsTheRunSilently)
{
    MainWindow& w = Open();
    new TResultsController(w, AXILO_ENGINE_LIBRARY);
    dialogs->saveNames.push_back(QString());  // the user cancels Save As

    w.Actions().Run->trigger();

    EXPECT_EQ(dialogs->saveDialogs, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(w.Project().FileName(), "NewShaft.axd");
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("names.dat")));
}

TEST_F(ResultsTest, FailedSaveStopsTheRunWithItsMessage)
{
    OpenSample();
    MainWindow& w = *window;
    w.SetPlotLoaded(true);
    // The project's folder is gone: the project cannot be saved there.
    ASSERT_TRUE(QDir(dir.filePath("jobs")).removeRecursively());

    w.Actions().Run->trigger();

    // The save's own message, and nothing of a run.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The project could not be saved", 0), 0u) << messages[0];
    EXPECT_FALSE(QFile::exists(dir.filePath("jobs")));
    EXPECT_TRUE(w.PlotLoaded());  // nothing of the earlier run was touched
}

// A project opened from a file named as its own report: the run refuses
// before the save that starts it (which would already rewrite the file),
// with one message; the file stays byte for byte, nothing else appears in
// its folder, and the graphs of an earlier run stay.
TEST_F(ResultsTest, ARunOfAProjectNamedAsItsOwnReportIsRefusedBeforeTheSave)
{
    const QString project = CopySample("pier.axo", dir.filePath("jobs"));
    const QByteArray bytes = [&] {
        QFile f(project);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(bytes.isEmpty());
    MainWindow& w = Open(project);
    new TResultsController(w, AXILO_ENGINE_LIBRARY);
    w.SetPlotLoaded(true);

    w.Actions().Run->trigger();

    EXPECT_EQ(messages, std::vector<std::string>{project.toStdString() +
                                                 "\rThis file is also the run's report (.axo): a run would destroy "
                                                 "the project.\rSave the project as an .axd file."});
    QFile f(project);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    EXPECT_EQ(QDir(dir.filePath("jobs")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"pier.axo"}));
    EXPECT_EQ(dialogs->saveDialogs, 0);
    EXPECT_TRUE(w.PlotLoaded());
    EXPECT_FALSE(w.Project().IsModified());
}

TEST_F(ResultsTest, RunWithErrorsAndNoPlotDataSaysBoth)
{
    // A design load that the profile never carries: the engine stops before
    // the first diameter's block and returns a nonzero flag.
    OpenSample();
    MainWindow& w = *window;
    w.Project().SetDesignLoad(100000);
    w.SetPlotLoaded(true);

    w.Actions().Run->trigger();

    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0],
              "Computations are completed, but there may be errors.\r"
              "Please, check output file for results or error messages.");
    EXPECT_EQ(messages[1],
              "An error occured in running the main program.\rThis file either invalid or incomplete.");
    EXPECT_FALSE(w.PlotLoaded());
    EXPECT_EQ(EnabledGraphItems(), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("jobs/names.dat")));
}

// A run whose files outgrow the drive (here a limit on the size of the
// files this process writes, about 16 KB against the sample's report of
// about 37 KB): one message naming why, no graph of cut results, and the
// graphs of the earlier run (whose files the run removed) gone.
TEST_F(ResultsTest, ARunThatCannotWriteItsResultsSaysWhyAndOpensNoGraph)
{
    TResultsController& results = OpenSample();
    MainWindow& w = *window;
    w.SetPlotLoaded(true);
    {
        FileSizeLimit limit(16384);
        ASSERT_TRUE(limit.Lowered());
        w.Actions().Run->trigger();
    }

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("could not be written"), std::string::npos) << messages[0];
    // The system's reason, in the language of the user's locale.
    EXPECT_NE(messages[0].find(RunFile(".axo").toStdString() + ": " + std::generic_category().message(EFBIG)),
              std::string::npos)
        << messages[0];
    EXPECT_EQ(messages[0].find("Computations are completed"), std::string::npos) << messages[0];
    EXPECT_FALSE(w.PlotLoaded());
    EXPECT_EQ(EnabledGraphItems(), 0);
    for (int g = 0; g < kResultGraphCount; ++g)
        EXPECT_EQ(results.Graphs().Graph(static_cast<G>(g)).GetLineCount(), 0) << g;
    EXPECT_FALSE(QFile::exists(RunFile(".axo")));
    EXPECT_FALSE(QFile::exists(RunFile(".axp")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ResultsTest, OpeningAProjectReadsItsPlotDataSilently)
{
    // A run leaves the plot data; opening the project again reads them
    // without a word, and a damaged file just leaves the graphs off.
    TResultsController& results = OpenSample();
    window->Actions().Run->trigger();
    ASSERT_TRUE(window->PlotLoaded());
    messages.clear();

    dialogs->openNames.push_back(project);
    window->Actions().Open->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(window->PlotLoaded());
    EXPECT_EQ(results.Graphs().Graph(G::Skin).GetLineCount(), 5);

    {
        std::ofstream cut(RunFile(".axp").toStdString(), std::ios::trunc);
        cut << "     5    36     3\n   0.0  0.0\n";
    }
    dialogs->openNames.push_back(project);
    window->Actions().Open->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(window->PlotLoaded());
    EXPECT_EQ(EnabledGraphItems(), 0);
}

// Results beside a project changed and saved after their run, opened in a
// later session: the plot data carry no settings, so no graph is filled
// under the project's settings (units, diameter names); one message says the
// project must be run again, and the run's files stay. Saved unchanged, the
// project shows its graphs silently.
TEST_F(ResultsTest, ResultsOfARunWithOtherSettingsAreNotShownAsTheProjects)
{
    const TestLocale point;  // the message's numbers are written with a point
    using Step = std::function<void(MainWindow&)>;
    struct Case {
        const char* name;
        Step beforeRun;  // then saved
        Step afterRun;   // then saved
        const char* difference;  // empty: the graphs show
    };
    const std::vector<Case> cases = {
        {"English run, SI project", {}, [](MainWindow& w) { w.Actions().SIUnits->trigger(); },
         "units English in the run, SI in the project"},
        {"SI run, English project", [](MainWindow& w) { w.Actions().SIUnits->trigger(); },
         [](MainWindow& w) { w.Actions().EnglishUnits->trigger(); }, "units SI in the run, English in the project"},
        {"smallest diameter", {}, [](MainWindow& w) { w.Project().SetMinDiameter(4); },
         "smallest diameter 3.000 ft in the run, 4.000 ft in the project"},
        {"unchanged", {}, [](MainWindow&) {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSample();
        MainWindow* w = window.get();
        if (c.beforeRun) {
            c.beforeRun(*w);
            ASSERT_TRUE(w->FileSave());
        }
        messages.clear();
        w->Actions().Run->trigger();
        ASSERT_EQ(messages, std::vector<std::string>{kCompleted});
        ASSERT_TRUE(w->PlotLoaded());
        c.afterRun(*w);
        ASSERT_TRUE(w->FileSave());
        const int units = w->Project().Units();
        std::map<std::string, QByteArray> files;
        for (const char* extension : {".axo", ".axp", ".axr"}) {
            QFile f(RunFile(extension));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            files[extension] = f.readAll();
        }

        messages.clear();
        MainWindow& later = Open();
        TResultsController& results = *new TResultsController(later, AXILO_ENGINE_LIBRARY);
        dialogs->openNames.push_back(project);
        later.Actions().Open->trigger();
        ASSERT_EQ(later.Project().FileName(), project);
        ASSERT_EQ(later.Project().Units(), units);

        const TGraphPlot& combined = results.Graphs().Graph(G::Combine);
        if (*c.difference == 0) {
            EXPECT_TRUE(messages.empty());
            EXPECT_TRUE(later.PlotLoaded());
            EXPECT_EQ(EnabledGraphItems(), 12);
            EXPECT_EQ(combined.GetLineCount(), 3);
            EXPECT_EQ(results.Graphs().Graph(G::Skin).GetLine(0).Name, "Dia=3 ft");
        } else {
            EXPECT_EQ(messages, std::vector<std::string>{Format(kOtherRunSettingsMessage, {c.difference})});
            EXPECT_FALSE(later.PlotLoaded());
            EXPECT_EQ(EnabledGraphItems(), 0);
            EXPECT_FALSE(later.Actions().ToolCombinedPlot->isEnabled());
            EXPECT_FALSE(later.Actions().ToolLoadSettlement->isEnabled());
            for (int g = 0; g < kResultGraphCount; ++g)
                EXPECT_EQ(results.Graphs().Graph(static_cast<G>(g)).GetLineCount(), 0) << g;
        }
        for (const auto& [extension, bytes] : files) {
            QFile f(RunFile(extension.c_str()));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << extension;
            EXPECT_EQ(f.readAll(), bytes) << extension;
        }
        window.reset();
    }
}

TEST_F(ResultsTest, PicturesOfTheCombinedCapacityAndTheLoadSettlementGraphs)
{
    DecimalSeparatorScope dot('.');
    TResultsController& results = ShowSample("clay over sand.axd");
    MainWindow& w = *window;
    w.Actions().Run->trigger();
    ASSERT_TRUE(w.PlotLoaded());

    struct Picture {
        QAction* command;
        G graph;
        const char* file;
    };
    const TMainActions& a = w.Actions();
    for (const Picture& p : {Picture{a.ToolCombinedPlot, G::Combine, "results_combined_capacity.png"},
                             Picture{a.ToolLoadSettlement, G::Axial, "results_load_settlement.png"}}) {
        SCOPED_TRACE(p.file);
        p.command->trigger();
        QTest::qWait(50);
        // The graph's own plot window, maximised in the document area.
        TGraphPlot& graph = results.Graphs().Graph(p.graph);
        auto* form = dynamic_cast<TPlotForm*>(graph.PlotForm());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(w.MdiArea()->activeSubWindow(), form->Window());
        EXPECT_TRUE(form->Window()->isMaximized());
        EXPECT_EQ(form->LegendEntries().size(), static_cast<std::size_t>(graph.GetLineCount()));
        const QPixmap picture = w.grab();
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(QDir(AXILO_PICTURES).filePath(p.file)));
    }
    // The soil column of the combined graph, as the user switches it on.
    TGraphPlot& combined = results.Graphs().Graph(G::Combine);
    a.ToolCombinedPlot->trigger();
    auto* form = dynamic_cast<TPlotForm*>(combined.PlotForm());
    ASSERT_NE(form, nullptr);
    form->PlotSoilLayerClick();
    EXPECT_TRUE(combined.ShowLayers);
    QTest::qWait(50);
    EXPECT_TRUE(w.grab().save(QDir(AXILO_PICTURES).filePath("results_combined_capacity_soil.png")));
}

// Decomposed rock over gravelly sand in the soil column of a depth graph:
// two bands of one height whose labels must not read alike.
TEST_F(ResultsTest, SoilColumnTellsDecomposedRockFromGravellySand)
{
    DecimalSeparatorScope dot('.');
    TResultsController& results = ShowSample("clay over sand.axd");
    MainWindow& w = *window;
    w.Actions().Run->trigger();
    ASSERT_TRUE(w.PlotLoaded());
    TGraphPlot& combined = results.Graphs().Graph(G::Combine);
    AddLayerBands(combined, {{SoilType::DecomposedRock, 15}, {SoilType::GravellySand, 30}});
    w.Actions().ToolCombinedPlot->trigger();
    auto* form = dynamic_cast<TPlotForm*>(combined.PlotForm());
    ASSERT_NE(form, nullptr);
    form->PlotSoilLayerClick();
    QTest::qWait(50);
    const QImage canvas = form->Canvas()->grab().toImage();
    EXPECT_TRUE(canvas.save(QDir(AXILO_PICTURES).filePath("results_soil_decomposed_rock_gravelly_sand.png")));

    const TPlotDrawState s = form->DrawState();
    const std::vector<TBandBox> bands = SoilBands(combined, s.Range, s.Layout.Plot, s.Layout.Layer);
    ASSERT_EQ(bands.size(), 2u);
    // The middle of each band's label, placed as the renderer places it:
    // one text would give the same pixels in both.
    const int th = QFontMetrics(PlotFont(s.FontHeight, 10, false)).height();
    const int centre = (s.Layout.Layer.Left + s.Layout.Layer.Right) / 2;
    const auto middle = [&](const TBandBox& b) {
        const int top = b.Top + (b.Y - b.Top - th) / 2;
        return canvas.copy(centre - 8, top + th / 2 - 4, 17, 9);
    };
    EXPECT_NE(middle(bands[0]), middle(bands[1]));
}

// What an open plot window shows must be its graph as it is now: curve
// names and legend of the graph's own curves, ranges that hold every point
// (zoom dropped), the Plot menu's curve items within the curve count, and
// the drawing state that printed pages and bitmaps start from the same.
void ExpectWindowShowsItsGraph(TPlotForm& form, const TGraphPlot& graph, const std::vector<std::string>& names)
{
    const int count = graph.GetLineCount();
    ASSERT_EQ(count, static_cast<int>(names.size()));
    ASSERT_EQ(form.LegendEntries().size(), names.size());
    ASSERT_EQ(form.CurveItems().size(), names.size());
    ASSERT_EQ(form.Legend()->Count(), count);
    for (int e = 0; e < count; ++e) {
        SCOPED_TRACE(e);
        const TLegendEntry& entry = form.LegendEntries()[static_cast<std::size_t>(e)];
        EXPECT_EQ(entry.Curve, e);
        EXPECT_EQ(entry.Text, names[static_cast<std::size_t>(e)]);
        EXPECT_EQ(graph.GetLine(e).Name, names[static_cast<std::size_t>(e)]);
        EXPECT_EQ(form.CurveItems()[static_cast<std::size_t>(e)]->text().toStdString(), entry.Text);
        EXPECT_EQ(form.CurveItems()[static_cast<std::size_t>(e)]->data().toInt(), e);
        EXPECT_EQ(form.Legend()->ItemText(e).toStdString(), entry.Text + " *");
    }
    const TPlotRange range = form.Range();
    EXPECT_EQ(range, form.FullRange());
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < graph.GetLine(i).GetPointCount(); ++j) {
            const TFloatPoint& p = graph.GetLine(i).GetPoint(j);
            EXPECT_TRUE(p.X >= range.XMin && p.X <= range.XMax && p.Y >= range.YMin && p.Y <= range.YMax)
                << "curve " << i << " point " << j << " (" << double(p.X) << ", " << double(p.Y) << ") outside x "
                << double(range.XMin) << ".." << double(range.XMax) << ", y " << double(range.YMin) << ".."
                << double(range.YMax);
        }
    const TPlotDrawState state = form.DrawState();
    EXPECT_EQ(state.Graph, &graph);
    EXPECT_EQ(state.Range, range);
    EXPECT_EQ(state.Legend, form.LegendEntries());
    EXPECT_EQ(form.windowTitle(), "PlotForm");  // no read-out of the ranges before
}

// A plot window left open across a run: (a) after a switch of units, (b)
// with fewer diameters than before, (c) with more diameters than its legend
// held. It stays open and shows the new run as a window opened afresh
// would; its menu, legend, picture and hard-copy state never reach a curve
// the graph no longer has (the sanitized build checks every index).
TEST_F(ResultsTest, AGraphWindowLeftOpenAcrossARunShowsTheNewRunWhole)
{
    DecimalSeparatorScope dot('.');
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> before;  // before the first run
        std::function<void(MainWindow&)> change;  // between the runs
        int curvesBefore;
        std::vector<std::string> namesAfter;
        int unitsAfter;
    };
    const std::vector<Case> cases = {
        // 3 ft = 0.9144 m to 5 ft = 1.524 m in steps of 0.152 m:
        // 0.9144, 1.0664, 1.2184, 1.3704, 1.5224 (the fifth within the step).
        {"units switched to SI", {}, [](MainWindow& w) { w.Actions().SIUnits->trigger(); }, 5,
         {"Dia=0.9144 m", "Dia=1.0664 m", "Dia=1.2184 m", "Dia=1.3704 m", "Dia=1.5224 m"}, 2},
        {"fewer diameters", {},
         [](MainWindow& w) {
             w.Project().SetMinDiameter(4);
             w.Project().SetMaxDiameter(4.5);
         },
         5, {"Dia=4 ft", "Dia=4.5 ft"}, 1},
        {"more diameters than the legend held", [](MainWindow& w) { w.Project().SetMaxDiameter(3); },
         [](MainWindow& w) { w.Project().SetMaxDiameter(5); }, 1,
         {"Dia=3 ft", "Dia=3.5 ft", "Dia=4 ft", "Dia=4.5 ft", "Dia=5 ft"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TResultsController& results = ShowSample("clay over sand.axd");
        MainWindow& w = *window;
        if (c.before)
            c.before(w);
        messages.clear();
        w.Actions().Run->trigger();
        ASSERT_EQ(messages, std::vector<std::string>{kCompleted});

        // Side resistance (divided) against depth and load against
        // settlement, zoomed in and read out, left open.
        std::vector<std::pair<TGraphPlot*, TPlotForm*>> windows;
        for (const auto& [command, graph] : {std::pair{w.Actions().FSSkinFriction, G::DesignSkin},
                                             std::pair{w.Actions().LoadSettlement, G::Axial}}) {
            Choose(command);
            TGraphPlot& g = results.Graphs().Graph(graph);
            auto* form = dynamic_cast<TPlotForm*>(g.PlotForm());
            ASSERT_NE(form, nullptr);
            ASSERT_EQ(static_cast<int>(form->LegendEntries().size()), c.curvesBefore);
            QTest::qWait(20);
            const TPlotRange full = form->FullRange();
            form->SetRange({full.XMin, (full.XMin + full.XMax) / 4, full.YMin, (full.YMin + full.YMax) / 4});
            form->PaintBoxMouseMove(form->Canvas()->rect().center());
            ASSERT_NE(form->windowTitle(), "PlotForm");
            windows.push_back({&g, form});
        }

        c.change(w);
        messages.clear();
        w.Actions().Run->trigger();
        ASSERT_EQ(messages, std::vector<std::string>{kCompleted});
        ASSERT_EQ(w.Project().Units(), c.unitsAfter);

        for (const auto& [graph, form] : windows) {
            SCOPED_TRACE(graph->Caption);
            ASSERT_EQ(graph->PlotForm(), form);  // the same window, still open
            EXPECT_TRUE(w.MdiArea()->subWindowList().contains(form->Window()));
            EXPECT_EQ(graph->GetUnits(), c.unitsAfter);
            ExpectWindowShowsItsGraph(*form, *graph, c.namesAfter);
            // Everything that walks the legend and the curves.
            form->PlotMenuClick();
            for (QAction* item : form->CurveItems()) {
                item->trigger();
                EXPECT_FALSE(graph->GetLine(item->data().toInt()).Shown);
                item->trigger();
            }
            form->LegendDblClick(static_cast<int>(c.namesAfter.size()) - 1);
            EXPECT_FALSE(graph->GetLine(graph->GetLineCount() - 1).Shown);
            form->LegendDblClick(static_cast<int>(c.namesAfter.size()) - 1);
            form->Canvas()->repaint();
            form->Legend()->repaint();
        }
        if (c.unitsAfter == 2) {
            Choose(w.Actions().FSSkinFriction);
            QTest::qWait(50);
            EXPECT_TRUE(w.grab().save(QDir(AXILO_PICTURES).filePath("results_open_window_after_si_run.png")));
        }
        window.reset();
    }
}

// The results a window draws are removed by a run that ends without new
// ones: the window closes and its graph holds no curve of the run before.
TEST_F(ResultsTest, AGraphWindowClosesWhenARunRemovesItsResults)
{
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> change;
        bool limitFileSize;
        std::size_t messages;
    };
    const std::vector<Case> cases = {
        // The engine stops before the first diameter's block: no plot data.
        {"run with errors and no plot data", [](MainWindow& w) { w.Project().SetDesignLoad(100000); }, false, 2},
        // The results cannot be written whole (about 16 KB allowed).
        {"results not written", {}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TResultsController& results = ShowSample("clay over sand.axd");
        MainWindow& w = *window;
        w.Actions().Run->trigger();
        ASSERT_TRUE(w.PlotLoaded());
        Choose(w.Actions().FSSkinFriction);
        Choose(w.Actions().Combined);
        ASSERT_EQ(w.MdiArea()->subWindowList().size(), 2);

        if (c.change)
            c.change(w);
        messages.clear();
        {
            std::optional<FileSizeLimit> limit;
            if (c.limitFileSize) {
                limit.emplace(16384);
                ASSERT_TRUE(limit->Lowered());
            }
            w.Actions().Run->trigger();
        }

        EXPECT_EQ(messages.size(), c.messages);
        EXPECT_FALSE(w.PlotLoaded());
        EXPECT_TRUE(w.MdiArea()->subWindowList().isEmpty());
        for (int g = 0; g < kResultGraphCount; ++g) {
            const TGraphPlot& graph = results.Graphs().Graph(static_cast<G>(g));
            EXPECT_FALSE(graph.FormCreated()) << g;
            EXPECT_EQ(graph.GetLineCount(), 0) << g;
            EXPECT_EQ(graph.GetLayerCount(), 0) << g;
        }
        window.reset();
    }
}

// What was set for one project's graphs (a hidden curve, a curve's name, a
// typed title) is not the next project's, after New as after Open; the
// display options stay as the user's preferences.
TEST_F(ResultsTest, NewAndOpenClearWhatWasSetForTheGraphsOfTheProjectBefore)
{
    for (const bool viaOpen : {false, true}) {
        SCOPED_TRACE(viaOpen ? "Open" : "New");
        TResultsController& results = ShowSample("clay over sand.axd");
        MainWindow& w = *window;
        w.Actions().Run->trigger();
        ASSERT_TRUE(w.PlotLoaded());
        TGraphPlot& tip = results.Graphs().Graph(G::Tip);
        Choose(w.Actions().TipResistance);
        auto* form = dynamic_cast<TPlotForm*>(tip.PlotForm());
        ASSERT_NE(form, nullptr);
        form->CurveMenuClick(0);  // "Dia=3 ft" unticked
        ASSERT_FALSE(tip.GetLine(0).Shown);
        tip.GetLine(1).Name = "Pier B";
        tip.Title = "Clay site, pier A";
        tip.TitleOnTop = true;
        form->SizeClick(20);
        form->WidthClick(4);
        form->MarkClick(5);
        form->PlotSoilLayerClick();
        ASSERT_TRUE(tip.ShowLayers);

        const QString other = dir.filePath("other/rock_type7_en.axd");
        QDir().mkpath(dir.filePath("other"));
        QFile::remove(other);
        ASSERT_TRUE(QFile::copy(AXILO_ENGINE_FIXTURES "/rock_type7_en.axd", other));
        messages.clear();
        if (viaOpen) {
            dialogs->openNames.push_back(other);
            w.Actions().Open->trigger();
            ASSERT_EQ(w.Project().FileName(), other);
        } else {
            w.Actions().New->trigger();
        }
        EXPECT_EQ(tip.PlotForm(), nullptr);
        for (int g = 0; g < kResultGraphCount; ++g) {
            const TGraphPlot& graph = results.Graphs().Graph(static_cast<G>(g));
            EXPECT_EQ(graph.GetLineCount(), 0) << g;
            EXPECT_EQ(graph.Title, "") << g;
            EXPECT_FALSE(graph.TitleOnTop) << g;
        }
        if (viaOpen) {
            w.Actions().Run->trigger();
            ASSERT_TRUE(w.PlotLoaded()) << (messages.empty() ? "" : messages.back());
            Choose(w.Actions().TipResistance);
            form = dynamic_cast<TPlotForm*>(tip.PlotForm());
            ASSERT_NE(form, nullptr);
            ASSERT_GE(tip.GetLineCount(), 1);
            std::vector<std::string> names;
            for (int i = 0; i < tip.GetLineCount(); ++i) {
                EXPECT_TRUE(tip.GetLine(i).Shown) << i;
                names.push_back(DiameterName(GraphSettingsOf(w.Project()), i));
            }
            ExpectWindowShowsItsGraph(*form, tip, names);
            EXPECT_EQ(tip.Title, "");
        }
        // The user's display options.
        EXPECT_EQ(tip.SizeFont, 20);
        EXPECT_EQ(tip.WidthLine, 4);
        EXPECT_EQ(tip.Markers, 5);
        EXPECT_TRUE(tip.ShowLayers);
        window.reset();
    }
}

// The C locale of the whole process for the lifetime of the object, as the
// program has it under LC_ALL (QApplication takes it from the environment).
class CLocaleScope {
public:
    explicit CLocaleScope(const char* name) : saved_(std::setlocale(LC_ALL, nullptr)), ok_(std::setlocale(LC_ALL, name))
    {
    }
    ~CLocaleScope() { std::setlocale(LC_ALL, saved_.c_str()); }
    bool Ok() const { return ok_; }

private:
    std::string saved_;
    bool ok_;
};

TEST_F(ResultsTest, RunThatChangesNothingLeavesNothingToSaveInEveryLocale)
{
    struct Case {
        const char* locale;  // nullptr: the one in force
        char separator;
        const char* project;  // from the engine's fixtures; nullptr: the sample
        std::optional<TChildKind> active;  // the child window active at the run
        // Else a table window active at the run, then Ctrl+S: Soil Layer
        // Data (-1) or the parameter window of a layer (from 0).
        std::optional<int> table = {};
    };
    const char* de = "de_DE.UTF-8";
    const char* si = "echo_si.axd";
    const char* weak = "igm_weakrock_si.axd";
    std::vector<Case> cases;
    for (const char* file : {static_cast<const char*>(nullptr), si, weak}) {
        for (std::optional<TChildKind> active :
             {std::optional<TChildKind>{}, std::optional{TChildKind::ShaftProperties},
              std::optional{TChildKind::WaterTable}, std::optional{TChildKind::ElevationView},
              std::optional{TChildKind::FactorOfSafety}, std::optional{TChildKind::DesignLoad},
              std::optional{TChildKind::ShaftLength}, std::optional{TChildKind::ControlOptions}}) {
            cases.push_back({de, ',', file, active});
            cases.push_back({nullptr, '.', file, active});
        }
        for (int table : {-1, 0}) {
            cases.push_back({de, ',', file, {}, table});
            cases.push_back({nullptr, '.', file, {}, table});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale ? c.locale : "default") + " " + c.separator + " " +
                     (c.project ? c.project : "sample") + " " + std::to_string(c.active ? int(*c.active) : -1) +
                     (c.table ? " table " + std::to_string(*c.table) : std::string()));
        std::optional<CLocaleScope> locale;
        if (c.locale) {
            locale.emplace(c.locale);
            if (!locale->Ok()) {
                if (std::getenv("AXILO_REQUIRE_COMMA_LOCALE"))
                    ADD_FAILURE() << c.locale << " is not installed (tools/install-deps.sh makes it)";
                continue;
            }
        }
        const DecimalSeparatorScope separator(c.separator);
        if (c.project) {
            QDir().mkpath(dir.filePath("jobs"));
            project = dir.filePath("jobs/project.axd");
            QFile::remove(project);
            ASSERT_TRUE(QFile::copy(QString(AXILO_ENGINE_FIXTURES "/") + c.project, project));
        } else {
            project = CopySample("clay over sand.axd", dir.filePath("jobs"));
        }
        MainWindow& w = Open(project);
        RegisterProgramWindows(w, AXILO_ENGINE_LIBRARY);
        w.resize(1100, 800);
        ShowActive(w);
        if (c.active) {
            w.ShowChild(*c.active);
            QTest::qWait(20);
        }
        if (c.table) {
            TGridTable* table = *c.table < 0 ? &w.Tables().D() : w.Tables().ParametersOf(*c.table);
            ASSERT_NE(table, nullptr);
            table->Show();
            QTest::qWait(20);
            ASSERT_TRUE(table->HasForm());
        }
        ASSERT_FALSE(w.IsModified());
        messages.clear();
        w.Actions().Run->trigger();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_FALSE(w.IsModified());
        if (c.table) {
            // Ctrl+S stores the current cell, unchanged, and saves.
            ASSERT_TRUE(QFile::remove(project));
            QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
            EXPECT_TRUE(QFile::exists(project));
            EXPECT_FALSE(w.IsModified());
            EXPECT_EQ(dialogs->saveDialogs, 0);
        }
        // File > Exit: nothing was changed, so nothing is asked.
        w.close();
        EXPECT_EQ(dialogs->questions, 0);
        EXPECT_TRUE(w.isHidden());
        window.reset();
    }
}

// A run whose tip lies in weak rock has one load-settlement curve per
// diameter and no bounds. The windows of the two bound graphs and of the
// combined load-settlement graph, left open from a run with the tip in
// clay, close (their menu items are greyed, nothing shows those graphs);
// the window of a graph the run has shows the new run. Back in clay, the
// three open again with the bounds.
TEST_F(ResultsTest, AGraphWindowTheNewRunDoesNotHaveCloses)
{
    DecimalSeparatorScope dot('.');
    // Clay to 10 ft over weak rock to 40 ft; the shaft length decides where
    // the tip lies.
    QDir().mkpath(dir.filePath("jobs"));
    project = dir.filePath("jobs/weak rock.axd");
    {
        QFile fixture(AXILO_ENGINE_FIXTURES "/igm_weakrock_english.axd");
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        QByteArray text = fixture.readAll();
        ASSERT_EQ(text.count("\n2 50 25 2.5 3"), 1);
        text.replace("\n2 50 25 2.5 3", "\n2 50 1 2.5 3");  // record 5: shaft length 1 ft
        QFile copy(project);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        ASSERT_EQ(copy.write(text), text.size());
    }
    MainWindow& w = Open(project);
    TResultsController& results = InstallResults(w, AXILO_ENGINE_LIBRARY);
    w.resize(1100, 800);
    ShowActive(w);
    ASSERT_EQ(w.Project().ShaftLength(), 1.0L);
    const TMainActions& a = w.Actions();
    const std::vector<std::pair<QAction*, G>> bounds = {
        {a.UpperBound, G::Upper}, {a.LowerBound, G::Lower}, {a.CombinedSettlement, G::CombinedSettle}};
    const std::vector<std::string> diameters = {"Dia=3 ft", "Dia=3.5 ft"};

    // The bound curves of a run: the upper one above the trend, the lower
    // one below, at the same settlement.
    const auto expectBounds = [&] {
        for (const auto& [command, graph] : bounds) {
            SCOPED_TRACE(int(graph));
            Choose(command);
            ASSERT_TRUE(results.Graphs().Graph(graph).FormCreated());
        }
        const TGraphPlot& trend = results.Graphs().Graph(G::Axial);
        const TGraphPlot& upper = results.Graphs().Graph(G::Upper);
        const TGraphPlot& lower = results.Graphs().Graph(G::Lower);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const TFloatPoint& t = trend.GetLine(i).GetPoint(15);
            const TFloatPoint& u = upper.GetLine(i).GetPoint(15);
            const TFloatPoint& l = lower.GetLine(i).GetPoint(15);
            EXPECT_GT(t.Y, 0);
            EXPECT_EQ(u.Y, t.Y);
            EXPECT_EQ(l.Y, t.Y);
            EXPECT_GT(u.X, t.X);
            EXPECT_LT(l.X, t.X);
        }
    };

    messages.clear();
    a.Run->trigger();
    ASSERT_EQ(messages, std::vector<std::string>{kCompleted});
    ASSERT_NE(w.Project().SettlementFlag(), 0);  // clay tip: trend and bounds
    expectBounds();
    Choose(a.LoadSettlement);
    TGraphPlot& trend = results.Graphs().Graph(G::Axial);
    auto* trendForm = dynamic_cast<TPlotForm*>(trend.PlotForm());
    ASSERT_NE(trendForm, nullptr);
    const TFloatPoint clayTop = trend.GetLine(0).GetPoint(15);
    trendForm->SetRange({0, 1, 0, 1});  // zoomed in, to be set up anew
    ASSERT_EQ(w.MdiArea()->subWindowList().size(), 4);

    w.Project().SetShaftLength(25);  // the tip in weak rock
    messages.clear();
    a.Run->trigger();
    ASSERT_EQ(messages, std::vector<std::string>{kCompleted});
    ASSERT_EQ(w.Project().SettlementFlag(), 0);
    ASSERT_TRUE(w.PlotLoaded());

    for (const auto& [command, graph] : bounds) {
        SCOPED_TRACE(int(graph));
        EXPECT_FALSE(results.Graphs().Graph(graph).FormCreated());
        emit a.GraphicsMenu->aboutToShow();
        EXPECT_FALSE(command->isEnabled());
    }
    // Only the averaged window is left, showing the rock run whole.
    ASSERT_EQ(w.MdiArea()->subWindowList(), QList<QMdiSubWindow*>{qobject_cast<QMdiSubWindow*>(trendForm->Window())});
    ASSERT_EQ(trend.PlotForm(), trendForm);
    ExpectWindowShowsItsGraph(*trendForm, trend, diameters);
    EXPECT_NE(trend.GetLine(0).GetPoint(15).X, clayTop.X);
    EXPECT_TRUE(a.LoadSettlement->isEnabled());

    w.Project().SetShaftLength(1);  // back in clay
    messages.clear();
    a.Run->trigger();
    ASSERT_EQ(messages, std::vector<std::string>{kCompleted});
    ASSERT_NE(w.Project().SettlementFlag(), 0);
    expectBounds();
    for (const auto& [command, graph] : bounds) {
        SCOPED_TRACE(int(graph));
        auto* form = dynamic_cast<TPlotForm*>(results.Graphs().Graph(graph).PlotForm());
        ASSERT_NE(form, nullptr);
        ExpectWindowShowsItsGraph(*form, results.Graphs().Graph(graph),
                                  graph == G::CombinedSettle
                                      ? std::vector<std::string>{"  Trend (Averaged)", "  Upper Bound", "  Lower Bound"}
                                      : diameters);
    }
    EXPECT_EQ(trend.GetLine(0).GetPoint(15).X, clayTop.X);
}

}  // namespace
}  // namespace axilo::test

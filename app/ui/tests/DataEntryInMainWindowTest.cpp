// The data-entry windows in the real main window: opened by the Data menu,
// committed before commands, following the Units menu, and saved.
#include "DataEditWidget.h"
#include "DataEntryWindows.h"
#include "LoadingForm.h"
#include "MainWindowFixture.h"
#include "ShaftPropertiesWindow.h"
#include "TestLocale.h"
#include "Typing.h"
#include "WaterTableWindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>
#include <QTextStream>

#include <algorithm>

namespace axilo::test {
namespace {

using DataEntry::EField;

class DataEntryInMainWindow : public MainWindowTest {
protected:
    MainWindow& Start()
    {
        return StartShown();
    }

    template <class Window>
    Window* Child(TChildKind Kind)
    {
        return dynamic_cast<Window*>(window->Child(Kind));
    }

    // Record Number (from 1) of the saved project file.
    static QString Record(const QString& Path, int Number)
    {
        QFile f(Path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&f);
        QString line;
        for (int i = 0; i < Number; ++i)
            line = in.readLine();
        return line;
    }
};

TEST_F(DataEntryInMainWindow, OutOfLimitEntryStopsTheCommandAndKeepsTheProject)
{
    MainWindow& main = Start();
    main.Actions().ShaftProperties->trigger();
    auto* shaft = Child<TfrmShaftpeneta>(TChildKind::ShaftProperties);
    ASSERT_NE(shaft, nullptr);
    TDataEdit* min = shaft->Field(EField::MinDiameter);
    TypeOver(min, "40");
    main.Actions().Save->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Entry must be less than or equal to 30");
    EXPECT_EQ(dialogs->saveDialogs, 0);  // the command stopped
    EXPECT_EQ(QApplication::focusWidget(), min);
    EXPECT_EQ(main.MdiArea()->activeSubWindow(), shaft->SubWindow());
    EXPECT_EQ(main.Project().MinDiameter(), 0);
    EXPECT_FALSE(main.IsModified());
}

TEST_F(DataEntryInMainWindow, SwitchingToSIUpdatesTheOpenWindow)
{
    const TestLocale point;  // the texts are typed and shown with a point
    MainWindow& main = Start();
    main.Actions().ShaftProperties->trigger();
    auto* shaft = Child<TfrmShaftpeneta>(TChildKind::ShaftProperties);
    ASSERT_NE(shaft, nullptr);
    TypeOver(shaft->Field(EField::MinDiameter), "3");
    TypeOver(shaft->Field(EField::ElasticModulus), "4E6");
    // The Units command commits the entry, then converts: 3 ft = 0.9144 m,
    // 4E6 lb/in2 x 6.894757888 = 27579031.55 kN/m2.
    main.Actions().SIUnits->trigger();
    EXPECT_EQ(main.Project().Units(), kSI);
    EXPECT_EQ(shaft->Field(EField::MinDiameter)->text().left(6), "0.9144");
    EXPECT_EQ(shaft->Field(EField::ElasticModulus)->text().left(11), "27579031.55");
    EXPECT_EQ(shaft->FieldLabel(EField::MinDiameter)->text(), "Minimum Shaft Diameter, B, to be Considered (m)");
    EXPECT_EQ(shaft->FieldLabel(EField::ElasticModulus)->text(),
              "&Modulus of Elasticity of Drilled Shaft  (kN/m²)");
    EXPECT_TRUE(main.IsModified());
}

TEST_F(DataEntryInMainWindow, FieldsShowTheBeginningOfTheirValuesAfterLoadAndUnitSwitch)
{
    const TestLocale point;  // the texts are typed and shown with a point
    MainWindow& main = Start();
    main.Actions().SIUnits->trigger();
    main.Actions().ShaftProperties->trigger();
    auto* shaft = Child<TfrmShaftpeneta>(TChildKind::ShaftProperties);
    ASSERT_NE(shaft, nullptr);
    TDataEdit* modulus = shaft->Field(EField::ElasticModulus);
    TypeOver(modulus, "3E8");
    // 3E8 kN/m2 / 6.894757888 = 43511317.56... lb/in2, shown with 18 digits.
    main.Actions().EnglishUnits->trigger();
    ASSERT_EQ(main.Project().Units(), kEnglish);
    ASSERT_TRUE(modulus->text().startsWith("43511317.56")) << modulus->text().toStdString();
    const auto showsItsBeginning = [](TDataEdit* e) {
        SCOPED_TRACE(e->text().toStdString());
        EXPECT_EQ(e->cursorPosition(), 0);
        // The first characters are where the field's text area starts.
        EXPECT_LE(e->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), e->contentsRect().left() + 8);
        // And the whole value fits where the layout allows.
        const int room = e->contentsRect().width() - e->textMargins().left() - e->textMargins().right() - 4;
        EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), room);
    };
    for (const auto& spec : DataEntry::Fields(DataEntry::EWindow::ShaftProperties)) {
        SCOPED_TRACE(std::string(spec.Caption));
        showsItsBeginning(shaft->Field(spec.Field));
    }
    shaft->SubWindow()->grab().save(QStringLiteral(AXILO_PICTURES "/shaft_properties_after_unit_switch.png"));

    // A load (the window activated again) shows the beginning too.
    main.Actions().WaterTable->trigger();
    main.Actions().ShaftProperties->trigger();
    showsItsBeginning(modulus);
}

TEST_F(DataEntryInMainWindow, LengthThenLoadZeroesTheOtherAndSetsTheDesignControl)
{
    MainWindow& main = Start();
    main.Actions().SpecifyLength->trigger();
    auto* length = Child<TLoadingForm>(TChildKind::ShaftLength);
    ASSERT_NE(length, nullptr);
    TypeOver(length->Field(EField::ShaftLength), "30");
    ASSERT_TRUE(main.CommitActiveChild());
    EXPECT_EQ(main.Project().ShaftLength(), 30);
    EXPECT_EQ(main.Project().DesignLoad(), 0);
    EXPECT_EQ(main.Project().DesignControl(), DesignControl::ShaftLength);

    // "Specify the design load" commits, opens the load window and closes
    // the length window.
    main.Actions().SpecifyLoad->trigger();
    EXPECT_EQ(main.Child(TChildKind::ShaftLength), nullptr);
    auto* load = Child<TLoadingForm>(TChildKind::DesignLoad);
    ASSERT_NE(load, nullptr);
    TypeOver(load->Field(EField::DesignLoad), "100");
    ASSERT_TRUE(main.CommitActiveChild());
    EXPECT_EQ(main.Project().ShaftLength(), 0);
    EXPECT_EQ(main.Project().DesignLoad(), 100);
    EXPECT_EQ(main.Project().DesignControl(), DesignControl::DesignLoad);
    EXPECT_TRUE(main.IsModified());
}

// A depth beyond the engine's range is refused when the field is left, as
// the project reader would refuse it: the project keeps its depth, so what
// is saved opens again.
TEST_F(DataEntryInMainWindow, AValueBeyondTheEngineIsRefusedAndTheProjectOpensAgain)
{
    const TestLocale point;  // the texts are typed and shown with a point
    MainWindow& main = Start();
    const QString file = dir.filePath("water.axd");
    main.Project().SetFileName(file);
    main.Actions().WaterTable->trigger();
    auto* water = Child<TfrmWaterDepth>(TChildKind::WaterTable);
    ASSERT_NE(water, nullptr);
    TDataEdit* depth = water->Field(EField::WaterTableDepth);
    TypeOver(depth, "1e39");
    main.Actions().Save->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Entry must be less than or equal to 3.4028234E38");
    EXPECT_EQ(QApplication::focusWidget(), depth);
    EXPECT_EQ(main.Project().WaterTableDepth(), 0);

    // The largest depth the field takes is saved and opens again.
    messages.clear();
    main.Actions().Save->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Record(file, 5), "1 3.4028234E38 0 2.5 3");
    TSoilTables tables;
    TProgramData reopened(tables);
    EXPECT_EQ(reopened.CreateFromFile(file, true), "");
    EXPECT_EQ(reopened.WaterTableDepth(), kMaxEngineValue);
}

// 2E38 m of water depth is 6.6E38 ft (x 3.2808), beyond the engine's
// range: the switch to English units is refused with one message and the
// project stays in SI, savable. 2E37 m is 6.5616798E37 ft: switched.
TEST_F(DataEntryInMainWindow, AUnitSwitchBeyondTheEngineIsRefused)
{
    MainWindow& main = Start();
    main.Actions().SIUnits->trigger();
    main.Actions().WaterTable->trigger();
    auto* water = Child<TfrmWaterDepth>(TChildKind::WaterTable);
    ASSERT_NE(water, nullptr);
    TypeOver(water->Field(EField::WaterTableDepth), "2e38");
    main.Actions().EnglishUnits->trigger();
    EXPECT_EQ(messages, std::vector<std::string>{kUnitsNotSwitchedMessage});
    EXPECT_EQ(main.Project().Units(), kSI);
    EXPECT_TRUE(main.Actions().SIUnits->isChecked());
    EXPECT_EQ(main.Project().WaterTableDepth(), 2e38L);
    EXPECT_EQ(water->FieldLabel(EField::WaterTableDepth)->text(), "&Depth of water table (m)");

    // 2E37 m is 6.6E37 ft: switched.
    messages.clear();
    TypeOver(water->Field(EField::WaterTableDepth), "2e37");
    main.Actions().EnglishUnits->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(main.Project().Units(), kEnglish);
    EXPECT_NEAR(static_cast<double>(main.Project().WaterTableDepth()), 6.5616798e37, 1e30);
}

TEST_F(DataEntryInMainWindow, UpliftWithItsFactorIsSavedInRecord3)
{
    const TestLocale point;  // the texts are typed and shown with a point
    MainWindow& main = Start();
    const QString file = dir.filePath("uplift.axd");
    main.Project().SetFileName(file);
    main.Actions().SpecifyLength->trigger();
    auto* length = Child<TLoadingForm>(TChildKind::ShaftLength);
    ASSERT_NE(length, nullptr);
    length->Uplift()->setChecked(true);
    TypeOver(length->ReductionFactor(), "0.8");
    ASSERT_TRUE(main.CommitActiveChild());
    EXPECT_TRUE(main.IsModified());  // a change of the loading alone asks to save

    main.Actions().Save->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(main.IsModified());
    // Design control 1 (no length), uplift, factor 0.8, increment 1, sand
    // option 1, ASD.
    EXPECT_EQ(Record(file, 3), "1 2 0.8 1 1 2");
}

TEST_F(DataEntryInMainWindow, EveryWindowOpensFromItsCommandAndClosesWithTheProject)
{
    MainWindow& main = Start();
    const std::pair<QAction*, TChildKind> commands[] = {
        {main.Actions().Title, TChildKind::Title},
        {main.Actions().ShaftProperties, TChildKind::ShaftProperties},
        {main.Actions().FactorOfSafety, TChildKind::FactorOfSafety},
        {main.Actions().SpecifyLength, TChildKind::ShaftLength},
        {main.Actions().WaterTable, TChildKind::WaterTable},
        {main.Actions().ControlOptions, TChildKind::ControlOptions},
        {main.Actions().SpecifyLoad, TChildKind::DesignLoad},
    };
    for (const auto& [action, kind] : commands) {
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        action->trigger();
        EXPECT_NE(dynamic_cast<TDataEntryForm*>(main.Child(kind)), nullptr) << action->text().toStdString();
    }
    // Visiting every window changed nothing.
    EXPECT_FALSE(main.IsModified());
    main.FileNew();
    EXPECT_TRUE(main.MdiArea()->subWindowList().isEmpty() ||
                std::ranges::all_of(main.MdiArea()->subWindowList(), [](QMdiSubWindow* s) { return s->isHidden(); }));
}

TEST_F(DataEntryInMainWindow, OpensAtItsOwnSizeOverAMaximisedWindow)
{
    // A graph fills the area, maximised; the water-table window opened over
    // it keeps its own size rather than being maximised with the area.
    MainWindow& main = Start();
    QMdiSubWindow* graph = main.MdiArea()->addSubWindow(new QWidget);
    graph->showMaximized();
    main.MdiArea()->setActiveSubWindow(graph);
    ASSERT_TRUE(graph->isMaximized());

    main.Actions().WaterTable->trigger();
    auto* water = qobject_cast<QMdiSubWindow*>(main.Child(TChildKind::WaterTable)->parentWidget());
    ASSERT_NE(water, nullptr);
    EXPECT_FALSE(water->isMaximized());
    EXPECT_LT(water->width(), main.MdiArea()->viewport()->width() / 2);
    EXPECT_EQ(main.MdiArea()->activeSubWindow(), water);
}

}  // namespace
}  // namespace axilo::test

// What an entry window shows is what the project stores: a value typed back
// after a save, a factor shown again by the loading buttons, on every path
// that stores (Save, Save As, Run, closing the window), while a value left
// untouched keeps the digits its field does not show. And a choice of two
// buttons can only move from one to the other.
#include "DataEditWidget.h"
#include "DataEntryWindows.h"
#include "LoadingForm.h"
#include "OptionsWindow.h"
#include "ProgramData.h"
#include "ResultsFixture.h"
#include "RunFiles.h"
#include "SoilTables.h"
#include "Typing.h"

#include <QFile>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace axilo::test {
namespace {

using DataEntry::EField;

class DataEntryStoring : public ResultsWindowTest {
protected:
    // A way the window's values reach the project and its file.
    struct TStorePath {
        const char* name;
        std::function<void(DataEntryStoring&, TDataEntryForm*)> store;
        bool runs = false;
    };

    static std::vector<TStorePath> StorePaths()
    {
        return {
            {"Save", [](DataEntryStoring& t, TDataEntryForm*) { t.window->Actions().Save->trigger(); }},
            {"Save As",
             [](DataEntryStoring& t, TDataEntryForm*) {
                 t.dialogs->saveNames.push_back(t.dir.filePath(QStringLiteral("jobs/as%1.axd").arg(++t.savedAs)));
                 t.window->Actions().SaveAs->trigger();
             }},
            {"Run", [](DataEntryStoring& t, TDataEntryForm*) { t.window->Actions().Run->trigger(); }, true},
            {"close, then Save",
             [](DataEntryStoring& t, TDataEntryForm* Form) {
                 ASSERT_TRUE(Form->SubWindow()->close());
                 QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                 t.window->Actions().Save->trigger();
             }},
        };
    }

    // The sample project in a shown main window with its entry windows and a
    // run of the real engine; Change puts values of its own over the
    // sample's before any window opens.
    MainWindow& Start(const std::function<void(TProjectValues&)>& Change = {})
    {
        ShowSample(QStringLiteral("stored.axd"));
        RegisterDataEntryWindows(*window);
        if (Change) {
            TProjectValues values = window->Project().Values();
            Change(values);
            window->Project().StoreValues(values);
        }
        return *window;
    }

    // Opens the window of Command, or brings it to the front.
    template <class Window = TDataEntryForm>
    Window* Show(QAction* TMainActions::*Command, TChildKind Kind)
    {
        (window->Actions().*Command)->trigger();
        return dynamic_cast<Window*>(window->Child(Kind));
    }

    // A click on the button's indicator (a button may be wider than its
    // text, and a click beside the text misses it).
    static void Click(QRadioButton* Button)
    {
        const int indicator = Button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, Button);
        QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(indicator / 2 + 1, Button->height() / 2));
    }

    // The values of the project file on disk, read back.
    TProjectValues Saved() const
    {
        TSoilTables tables;
        TProgramData reopened(tables);
        EXPECT_EQ(reopened.CreateFromFile(window->Project().FileName(), true), "");
        return reopened.Values();
    }

    // The file holds a value to its 8 digits.
    static void ExpectSavedAs(long double Saved, long double Expected)
    {
        EXPECT_NEAR(double(Saved), double(Expected), 1e-7 * std::max(1.0, std::fabs(double(Expected))));
    }

    QString Report() const
    {
        QFile f(RunFilePath(window->Project().FileName(), kReportExtension));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    int savedAs = 0;
};

// Each field: the project's value before the window opens (most with more
// digits than its 18-digit text holds), and a value typed and saved before
// the first is typed back.
struct TFieldCase {
    QAction* TMainActions::*command;
    TChildKind kind;
    EField field;
    long double first;
    const char* typed;
};

const TFieldCase kFieldCases[] = {
    {&TMainActions::ShaftProperties, TChildKind::ShaftProperties, EField::MinDiameter, 10 / 3.0L, "4"},
    {&TMainActions::ShaftProperties, TChildKind::ShaftProperties, EField::MaxDiameter, 16 / 3.0L, "6"},
    {&TMainActions::ShaftProperties, TChildKind::ShaftProperties, EField::BellRatio, 0, "2"},
    {&TMainActions::ShaftProperties, TChildKind::ShaftProperties, EField::BellAngle, 0, "45"},
    {&TMainActions::ShaftProperties, TChildKind::ShaftProperties, EField::TopExclusion, 14 / 3.0L, "3"},
    {&TMainActions::ShaftProperties, TChildKind::ShaftProperties, EField::BottomExclusion, 0, "2"},
    {&TMainActions::ShaftProperties, TChildKind::ShaftProperties, EField::ElasticModulus, 1E7L / 3, "4000000"},
    {&TMainActions::WaterTable, TChildKind::WaterTable, EField::WaterTableDepth, 31 / 3.0L, "15"},
    {&TMainActions::FactorOfSafety, TChildKind::FactorOfSafety, EField::FSSide, 8 / 3.0L, "3"},
    {&TMainActions::FactorOfSafety, TChildKind::FactorOfSafety, EField::FSBase, 10 / 3.0L, "4"},
    {&TMainActions::ControlOptions, TChildKind::ControlOptions, EField::OutputIncrement, 4 / 3.0L, "2"},
    {&TMainActions::SpecifyLoad, TChildKind::DesignLoad, EField::DesignLoad, 1000 / 3.0L, "250"},
    // Last: a length zeroes the design load.
    {&TMainActions::SpecifyLength, TChildKind::ShaftLength, EField::ShaftLength, 0, "30"},
};

// Try a value, save, type the first one back, store: the project and its
// file hold what the field shows. Left untouched, a value keeps the digits
// its field does not show.
TEST_F(DataEntryStoring, AValueTypedBackAfterASaveIsStoredOnEveryPath)
{
    for (const TStorePath& path : StorePaths()) {
        SCOPED_TRACE(path.name);
        MainWindow& main = Start([](TProjectValues& v) {
            for (const TFieldCase& c : kFieldCases)
                DataEntry::Value(v, c.field) = c.first;
        });
        for (const TFieldCase& c : kFieldCases) {
            SCOPED_TRACE(c.typed);
            QPointer<TDataEntryForm> form = Show(c.command, c.kind);
            ASSERT_NE(form, nullptr);
            TDataEdit* edit = form->Field(c.field);
            const QString firstText = edit->text();
            ASSERT_EQ(firstText, edit->NumberText(c.first));
            if (c.first != std::trunc(c.first)) {
                ASSERT_NE(edit->Number(), c.first) << "the text holds every digit";
            }

            path.store(*this, form);
            EXPECT_EQ(DataEntry::Value(main.Project().Values(), c.field), c.first);
            if (!form)
                form = Show(c.command, c.kind);
            edit = form->Field(c.field);

            TypeOver(edit, QString::fromLatin1(c.typed));
            main.Actions().Save->trigger();
            const long double typed = edit->Number();
            ExpectSavedAs(DataEntry::Value(Saved(), c.field), typed);

            TypeOver(edit, firstText);
            const long double shown = edit->Number();
            path.store(*this, form);
            EXPECT_EQ(DataEntry::Value(main.Project().Values(), c.field), shown);
            ExpectSavedAs(DataEntry::Value(Saved(), c.field), shown);
            if (form) {
                EXPECT_EQ(edit->text(), firstText);
            }
        }
    }
}

// Uplift with a factor, saved; compression, saved (factor 1); uplift again
// shows the factor, enabled: storing stores that factor, and a run uses it.
TEST_F(DataEntryStoring, AFactorShownAgainByTheUpliftButtonIsStored)
{
    const std::pair<QAction* TMainActions::*, TChildKind> windows[] = {
        {&TMainActions::SpecifyLength, TChildKind::ShaftLength},
        {&TMainActions::SpecifyLoad, TChildKind::DesignLoad},
    };
    for (const TStorePath& path : StorePaths()) {
        for (const auto& [command, kind] : windows) {
            SCOPED_TRACE(path.name + std::string(kind == TChildKind::ShaftLength ? ", length" : ", load"));
            MainWindow& main = Start();
            auto* form = Show<TLoadingForm>(command, kind);
            ASSERT_NE(form, nullptr);
            Click(form->Uplift());
            TypeOver(form->ReductionFactor(), QStringLiteral("3/5"));
            main.Actions().Save->trigger();
            const QString factorText = form->ReductionFactor()->text();
            EXPECT_EQ(Saved().LoadingType, LoadingType::Uplift);
            ExpectSavedAs(Saved().UpliftReductionFactor, 0.6L);

            main.Actions().WaterTable->trigger();
            ASSERT_EQ(Show(command, kind), form);
            Click(form->Compression());
            main.Actions().Save->trigger();
            EXPECT_EQ(Saved().LoadingType, LoadingType::Compression);
            EXPECT_EQ(Saved().UpliftReductionFactor, 1);

            Click(form->Uplift());
            EXPECT_TRUE(form->ReductionFactor()->isEnabled());
            EXPECT_EQ(form->ReductionFactor()->text(), factorText);
            path.store(*this, form);
            EXPECT_EQ(main.Project().LoadingType(), LoadingType::Uplift);
            EXPECT_EQ(main.Project().UpliftReductionFactor(), 0.6L);
            EXPECT_EQ(Saved().LoadingType, LoadingType::Uplift);
            ExpectSavedAs(Saved().UpliftReductionFactor, 0.6L);
            if (path.runs) {
                EXPECT_TRUE(Report().contains(
                    QRegularExpression(QStringLiteral("REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION =\\s*0\\.600\\b"))))
                    << Report().toStdString();
            }
        }
    }
}

// A click on, or Space at, the selected button of a pair changes nothing;
// a click on the other moves the choice and stores its value.
TEST_F(DataEntryStoring, TheChoiceOfAButtonPairOnlyMoves)
{
    struct TPair {
        const char* name;
        QAction* TMainActions::*command;
        TChildKind kind;
        std::function<QRadioButton*(TDataEntryForm*)> first, second;  // first: the sample's choice
        int TProjectValues::*stored;
        int firstValue, secondValue;
    };
    const auto options = [](TDataEntryForm* f) { return static_cast<TDlgOptions*>(f); };
    const auto loading = [](TDataEntryForm* f) { return static_cast<TLoadingForm*>(f); };
    const TPair pairs[] = {
        {"end bearing in sands", &TMainActions::ControlOptions, TChildKind::ControlOptions,
         [&](TDataEntryForm* f) { return options(f)->LinearSandTip(); },
         [&](TDataEntryForm* f) { return options(f)->MaximumSandTip(); }, &TProjectValues::SandTipOption, 1, 0},
        {"loading, length window", &TMainActions::SpecifyLength, TChildKind::ShaftLength,
         [&](TDataEntryForm* f) { return loading(f)->Compression(); },
         [&](TDataEntryForm* f) { return loading(f)->Uplift(); }, &TProjectValues::LoadingType,
         LoadingType::Compression, LoadingType::Uplift},
        {"loading, load window", &TMainActions::SpecifyLoad, TChildKind::DesignLoad,
         [&](TDataEntryForm* f) { return loading(f)->Compression(); },
         [&](TDataEntryForm* f) { return loading(f)->Uplift(); }, &TProjectValues::LoadingType,
         LoadingType::Compression, LoadingType::Uplift},
    };
    const std::pair<const char*, std::function<void(QRadioButton*)>> presses[] = {
        {"click", &DataEntryStoring::Click},
        {"Space",
         [](QRadioButton* b) {
             b->setFocus(Qt::TabFocusReason);
             QTest::keyClick(b, Qt::Key_Space);
         }},
    };
    MainWindow& main = Start();
    for (const TPair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        TDataEntryForm* form = Show(pair.command, pair.kind);
        ASSERT_NE(form, nullptr);
        QRadioButton* first = pair.first(form);
        QRadioButton* second = pair.second(form);
        const auto expectChoice = [&](QRadioButton* chosen, int value) {
            main.Actions().Save->trigger();
            EXPECT_TRUE(chosen->isChecked());
            EXPECT_FALSE((chosen == first ? second : first)->isChecked());
            EXPECT_EQ(main.Project().Values().*pair.stored, value);
            EXPECT_EQ(Saved().*pair.stored, value);
        };
        // Every press on the selected button leaves the choice where it is.
        const auto pressSelected = [&](QRadioButton* chosen, int value) {
            for (const auto& [how, press] : presses) {
                SCOPED_TRACE(how);
                press(chosen);
                expectChoice(chosen, value);
            }
        };
        expectChoice(first, pair.firstValue);
        pressSelected(first, pair.firstValue);
        Click(second);
        expectChoice(second, pair.secondValue);
        pressSelected(second, pair.secondValue);
        Click(first);
        expectChoice(first, pair.firstValue);
    }
}

// An unknown sand option shows neither button and is kept by every store
// until the user picks one.
TEST_F(DataEntryStoring, AnUnknownSandOptionIsKeptUntilOneIsPicked)
{
    MainWindow& main = Start([](TProjectValues& v) { v.SandTipOption = 7; });
    auto* options = Show<TDlgOptions>(&TMainActions::ControlOptions, TChildKind::ControlOptions);
    ASSERT_NE(options, nullptr);
    const auto expectNeither = [&] {
        EXPECT_FALSE(options->LinearSandTip()->isChecked());
        EXPECT_FALSE(options->MaximumSandTip()->isChecked());
        EXPECT_EQ(main.Project().SandTipOption(), 7);
        EXPECT_EQ(Saved().SandTipOption, 7);
    };
    main.Actions().Save->trigger();
    expectNeither();
    // Another value of the window stored, and the window left and back.
    TypeOver(options->Field(EField::OutputIncrement), QStringLiteral("2"));
    main.Actions().Save->trigger();
    EXPECT_EQ(Saved().OutputIncrement, 2);
    main.Actions().WaterTable->trigger();
    ASSERT_EQ(Show(&TMainActions::ControlOptions, TChildKind::ControlOptions), options);
    main.Actions().Save->trigger();
    expectNeither();

    Click(options->MaximumSandTip());
    main.Actions().Save->trigger();
    EXPECT_TRUE(options->MaximumSandTip()->isChecked());
    EXPECT_EQ(Saved().SandTipOption, 0);
}

}  // namespace
}  // namespace axilo::test

// One refusal, one message: an entry refused in any window of the program
// shows exactly one box for one action of the user, the focus comes back to
// the entry and nothing is stored. The boxes here are real modal boxes, so
// the activation and focus changes they cause take place as in the program.
#include "DataEditWidget.h"
#include "DataEntryWindows.h"
#include "MainWindowFixture.h"
#include "ProgramWindows.h"
#include "ShaftPropertiesWindow.h"
#include "ShownBoxes.h"
#include "SideView.h"
#include "TableForm.h"
#include "TitleWindow.h"
#include "WaterTableWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <functional>
#include <memory>

namespace axilo::test {
namespace {

using DataEntry::EField;

class RefusalInMainWindow : public MainWindowTest {
protected:
    MainWindow& Start()
    {
        return StartShown();
    }

    TTableForm* SoilLayerWindow()
    {
        window->Actions().SoilLayers->trigger();
        QApplication::processEvents();
        return dynamic_cast<TTableForm*>(window->Tables().D().Form());
    }

    // The sample project with every window of the program.
    MainWindow& StartSample()
    {
        MainWindow& main = Open(CopySample("clay.axd"));
        RegisterProgramWindows(main);
        main.resize(1100, 800);
        main.show();
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        return main;
    }

    // The table window of Soil Layer Data (Layer -1) or of the parameters
    // of layer Layer (from 0), opened by the user's way to it.
    TTableForm* TableWindow(int Layer)
    {
        TTableForm* layers = SoilLayerWindow();
        if (Layer < 0 || !layers)
            return layers;
        const int position = layers->Table()->VisibleIndexOf(layers->Table()->Column(LayerColumn::Parameters));
        auto* button = layers->CellEditor(position, Layer);
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        TGridTable* parameters = window->Tables().ParametersOf(Layer);
        return parameters ? dynamic_cast<TTableForm*>(parameters->Form()) : nullptr;
    }

    // Types Text over the current cell of Form, as a user does.
    static void TypeInCell(TTableForm* Form, int Col, const QString& Text)
    {
        TTableGrid* grid = Form->Grid();
        grid->MoveTo(Col, grid->FixedRows());
        QLineEdit* editor = grid->Editor();
        editor->setFocus(Qt::MouseFocusReason);
        editor->selectAll();
        QTest::keyClicks(editor, Text);
    }

    static void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QTest::qWait(10);
        }
    }
};

TEST_F(RefusalInMainWindow, BadFieldThenOneClickOnTheSoilLayerWindowShowsOneBox)
{
    MainWindow& main = Start();
    TTableForm* layers = SoilLayerWindow();
    ASSERT_NE(layers, nullptr);
    main.Actions().ShaftProperties->trigger();
    auto* shaft = dynamic_cast<TfrmShaftpeneta*>(main.Child(TChildKind::ShaftProperties));
    ASSERT_NE(shaft, nullptr);
    TDataEdit* min = shaft->Field(EField::MinDiameter);
    min->setFocus(Qt::MouseFocusReason);
    min->selectAll();
    QTest::keyClicks(min, "40");

    auto boxes = std::make_unique<TShownBoxes>();
    TTableGrid* grid = layers->Grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, 2).center());
    Settle();

    EXPECT_EQ(boxes->messages, std::vector<std::string>{"Entry must be less than or equal to 30"});
    EXPECT_EQ(QApplication::focusWidget(), min);
    EXPECT_EQ(main.MdiArea()->activeSubWindow(), shaft->SubWindow());
    EXPECT_EQ(main.Project().MinDiameter(), 0);
}

constexpr const char* kBadCharacters = "Entry could not be evaluated:\rinvalid character(s) in expression";

// A cell refused when the user clicks into another window: one box, and
// the table window comes back to the front with the focus in the refused
// cell, whatever the click landed on (a drawing or a label takes no focus).
TEST_F(RefusalInMainWindow, BadCellThenOneClickAnywhereShowsOneBoxAndBringsTheCellBack)
{
    struct Target {
        const char* what;
        std::function<QWidget*(MainWindow&)> open;  // the widget clicked
        std::function<QPoint(QWidget*)> at;
    };
    const auto centre = [](QWidget* w) { return w->rect().center(); };
    const Target targets[] = {
        {"the elevation view's drawing",
         [](MainWindow& m) { return m.ShowChild(TChildKind::ElevationView); },
         [](QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }},
        {"the Water Table window's label",
         [](MainWindow& m) {
             auto* f = dynamic_cast<TfrmWaterDepth*>(m.ShowChild(TChildKind::WaterTable));
             return f ? static_cast<QWidget*>(f->FieldLabel(EField::WaterTableDepth)) : nullptr;
         },
         centre},
        {"the Project Title window's label",
         [](MainWindow& m) -> QWidget* {
             QWidget* title = m.ShowChild(TChildKind::Title);
             for (QLabel* l : title ? title->findChildren<QLabel*>() : QList<QLabel*>())
                 if (l->text().startsWith("Enter line of text"))
                     return l;
             return nullptr;
         },
         centre},
        {"a field of the Drilled-Shaft Properties",
         [](MainWindow& m) {
             auto* f = dynamic_cast<TfrmShaftpeneta*>(m.ShowChild(TChildKind::ShaftProperties));
             return f ? static_cast<QWidget*>(f->Field(EField::MinDiameter)) : nullptr;
         },
         centre},
    };
    struct Source {
        const char* what;
        int layer;  // -1: Soil Layer Data, else the parameters of that layer
        int col;    // the grid column typed into
    };
    const Source sources[] = {{"Soil Layer Data, depth", -1, 2}, {"Clay Layer Data 1, unit weight", 0, 1}};
    for (const Source& source : sources)
        for (const Target& target : targets) {
            SCOPED_TRACE(std::string(source.what) + " -> " + target.what);
            MainWindow& main = StartSample();
            QWidget* clicked = target.open(main);
            ASSERT_NE(clicked, nullptr);
            TTableForm* form = TableWindow(source.layer);
            ASSERT_NE(form, nullptr);
            Settle();
            TypeInCell(form, source.col, "abc");
            const long double before = form->Table()->VisibleColumn(source.col - 1)->GetFloat(0);

            auto boxes = std::make_unique<TShownBoxes>();
            QTest::mouseClick(clicked, Qt::LeftButton, {}, target.at(clicked));
            Settle();

            EXPECT_EQ(boxes->messages, std::vector<std::string>{kBadCharacters});
            EXPECT_EQ(main.MdiArea()->activeSubWindow(), form->Window());
            EXPECT_EQ(main.MdiArea()->subWindowList(QMdiArea::StackingOrder).last(), form->Window());
            EXPECT_EQ(QApplication::focusWidget(), form->Grid()->Editor());
            EXPECT_EQ(form->Grid()->Editor()->text(), "abc");
            EXPECT_EQ(form->Table()->VisibleColumn(source.col - 1)->GetFloat(0), before);
            if (&target == &targets[0])
                main.grab().save(QStringLiteral(AXILO_PICTURES "/refused_cell_in_front_%1.png").arg(source.layer + 1));
            boxes.reset();
            window.reset();
        }
}

// A menu that refuses the cell leaves its editor with the keyboard: the
// correction is typed at once, without the mouse.
TEST_F(RefusalInMainWindow, AfterAMenuRefusedACellTheKeyboardReachesTheCell)
{
    MainWindow& main = StartSample();
    TTableForm* clay = TableWindow(0);
    ASSERT_NE(clay, nullptr);
    Settle();
    QLineEdit* editor = clay->Grid()->Editor();
    TypeInCell(clay, 1, "abc");
    auto boxes = std::make_unique<TShownBoxes>();
    // Tab has nowhere to go in a window of one grid: the text stays.
    QTest::keyClick(editor, Qt::Key_Tab);
    Settle();
    ASSERT_EQ(editor->text(), "abc");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    Settle();
    EXPECT_EQ(boxes->messages, std::vector<std::string>{kBadCharacters});
    // Not the menu bar, which took the keyboard to open the menu.
    EXPECT_EQ(main.focusWidget(), editor);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(main.MdiArea()->activeSubWindow(), clay->Window());

    // 5 typed over the text and Return: stored, and no further box.
    QWidget* typing = QApplication::focusWidget();
    ASSERT_NE(typing, nullptr);
    QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(typing, "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(boxes->messages.size(), 1u);
    EXPECT_EQ(clay->Table()->Column(0)->GetFloat(0), 5);
}

}  // namespace
}  // namespace axilo::test

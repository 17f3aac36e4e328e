// One refusal, one message: an entry refused in any window of the program
// shows exactly one box for one action of the user, the focus comes back to
// the entry and nothing is stored. The boxes here are real modal boxes, so
// the activation and focus changes they cause take place as in the program.
#include "DataEditWidget.h"
#include "DataEntryWindows.h"
#include "MainWindowFixture.h"
#include "ShaftPropertiesWindow.h"
#include "ShownBoxes.h"
#include "TableForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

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

}  // namespace
}  // namespace axilo::test

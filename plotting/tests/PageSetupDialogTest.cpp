/*
 * Tests that TPageSetupDialog carries margins, paper size and orientation between its model and
 * Qt's page set-up dialog. Each test queues a step with WhenShown before calling Execute. Execute
 * runs the modal dialog, and the step runs from the event loop only once that dialog is the active
 * modal widget. The fixture routes information messages into a vector so tests can check that none
 * were shown, and TearDown restores the previous hook.
 */
#include "PageSetupDialog.h"

#include "MessageBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using axilo::TMarginSide;
using axilo::TPageSetupDialog;
using axilo::TPageSetupFlags;

// The plot window's component: thousandths of an inch, one-inch margins.
class PageSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old hook is kept so TearDown can put it back; messages collects each information
        // text shown during the test.
        previous_ = axilo::SetInformationHook([this](QWidget*, const std::string& m) { messages.push_back(m); });
        // Each test starts from default minimum margins in thousandths of an inch and four
        // one-inch margins. Tests that need other units or options override this before Execute.
        dialog.Model().SetOptions({TPageSetupFlags::poDefaultMinMargins, TPageSetupFlags::poThousandthsOfInches});
        for (TMarginSide side : {TMarginSide::Left, TMarginSide::Top, TMarginSide::Right, TMarginSide::Bottom})
            dialog.Model().SetMargin(side, 1000);
    }
    void TearDown() override { axilo::SetInformationHook(previous_); }

    // Runs Step on Qt's page set-up dialog once it shows.
    static void WhenShown(std::function<void(QPageSetupDialog*)> Step)
    {
        // A zero-delay timer fires on the first event-loop pass, which happens inside the modal
        // dialog that Execute opens.
        QTimer::singleShot(0, [Step] {
            auto* d = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
            // ASSERT_NE returns only from this lambda, so Step is skipped when no page set-up
            // dialog is modal.
            ASSERT_NE(d, nullptr);
            Step(d);
        });
    }

    // Picks the paper and millimetres in Qt's dialog.
    static void ChoosePaper(QPageSetupDialog* d, const char* paper)
    {
        auto* sizes = d->findChild<QComboBox*>("pageSizeCombo");
        auto* units = d->findChild<QComboBox*>("unitCombo");
        ASSERT_TRUE(sizes && units);
        // MatchStartsWith lets a short paper name such as "A4" match the combo's longer entry.
        const int at = sizes->findText(QString::fromLatin1(paper), Qt::MatchStartsWith);
        ASSERT_GE(at, 0) << paper;
        sizes->setCurrentIndex(at);
        // As the user picks it: the dialog follows the combo's activation.
        const int mm = units->findText("Millimeters", Qt::MatchStartsWith);
        units->setCurrentIndex(mm);
        emit units->activated(mm);
    }

    static QDoubleSpinBox* Margin(QPageSetupDialog* d, const char* name)
    {
        return d->findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
    }

    TPageSetupDialog dialog;
    std::vector<std::string> messages;
    axilo::InformationHook previous_;
};

TEST_F(PageSetup, AcceptedMarginsAndOrientedPaperComeBackInThousandthsOfAnInch)
{
    WhenShown([](QPageSetupDialog* d) {
        ChoosePaper(d, "A4");
        d->findChild<QRadioButton*>("landscape")->click();
        Margin(d, "leftMargin")->setValue(25.4);  // 1000
        Margin(d, "topMargin")->setValue(12.7);  // 500
        Margin(d, "rightMargin")->setValue(19.05);  // 750
        Margin(d, "bottomMargin")->setValue(38.1);  // 1500
        d->accept();
    });
    ASSERT_TRUE(dialog.Execute());
    const auto& m = dialog.Model();
    // A4 is 210 x 297 mm, 8268 x 11693 thousandths; landscape turns it.
    EXPECT_EQ(m.PaperWidth(), 11693);
    EXPECT_EQ(m.PaperLength(), 8268);
    EXPECT_EQ(m.MarginLeft(), 1000);
    EXPECT_EQ(m.MarginTop(), 500);
    EXPECT_EQ(m.MarginRight(), 750);
    EXPECT_EQ(m.MarginBottom(), 1500);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PageSetup, HundredthsOfAMillimetreWhenTheOptionsSaySoAndMinimumsHoldTheMargins)
{
    // Hundredths of a millimetre replace thousandths of an inch, so 20 mm comes back as 2000.
    dialog.Model().SetOptions({TPageSetupFlags::poDefaultMinMargins, TPageSetupFlags::poHundredthsOfMillimeters});
    // 800 hundredths is 8 mm; the 5 mm entered below is expected back raised to this minimum.
    dialog.Model().SetMinMarginTop(800);
    WhenShown([](QPageSetupDialog* d) {
        ChoosePaper(d, "A4");
        d->findChild<QRadioButton*>("portrait")->click();
        Margin(d, "leftMargin")->setValue(20);
        Margin(d, "topMargin")->setValue(5);  // below the minimum of 8 mm
        d->accept();
    });
    ASSERT_TRUE(dialog.Execute());
    // A4 portrait in hundredths of a millimetre: 210 mm is 21000 and 297 mm is 29700.
    EXPECT_EQ(dialog.Model().PaperWidth(), 21000);
    EXPECT_EQ(dialog.Model().PaperLength(), 29700);
    EXPECT_EQ(dialog.Model().MarginLeft(), 2000);
    EXPECT_EQ(dialog.Model().MarginTop(), 800);
}

TEST_F(PageSetup, WithMarginsOptionTheDialogOpensOnTheComponentsMargins)
{
    // Without poDefaultMinMargins but with poMargins, the dialog opens on the model's margins. The
    // left margin of 500 thousandths should show as 0.5 inch, and the untouched top as 1.0.
    dialog.Model().SetOptions({TPageSetupFlags::poThousandthsOfInches, TPageSetupFlags::poMargins});
    dialog.Model().SetMarginLeft(500);
    double shownLeft = 0, shownTop = 0;
    QString shownUnit;
    WhenShown([&](QPageSetupDialog* d) {
        shownUnit = d->findChild<QComboBox*>("unitCombo")->currentText();
        shownLeft = Margin(d, "leftMargin")->value();
        shownTop = Margin(d, "topMargin")->value();
        // Rejecting closes the dialog, so Execute returns false and the values captured inside can
        // be checked.
        d->reject();
    });
    EXPECT_FALSE(dialog.Execute());
    // In inches, the component's own unit.
    EXPECT_TRUE(shownUnit.startsWith("Inches")) << shownUnit.toStdString();
    EXPECT_DOUBLE_EQ(shownLeft, 0.5);
    EXPECT_DOUBLE_EQ(shownTop, 1.0);
}

TEST_F(PageSetup, CancellingChangesNothing)
{
    WhenShown([](QPageSetupDialog* d) {
        Margin(d, "leftMargin")->setValue(3);
        d->reject();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Model().MarginLeft(), 1000);
    // PaperWidth stays 0 because no paper was ever accepted into the model.
    EXPECT_EQ(dialog.Model().PaperWidth(), 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PageSetup, TheDialogIsCentredAcrossWithAThirdOfTheFreeHeightAbove)
{
    QRect where, screen;
    WhenShown([&](QPageSetupDialog* d) {
        where = d->frameGeometry();
        screen = d->screen()->geometry();
        d->reject();
    });
    dialog.Execute();
    ASSERT_TRUE(where.isValid());
    // Example: a 1920 x 1080 screen and a 600 x 400 frame put the left edge at 660 and the top at
    // (1080 - 400) / 3 = 226.
    EXPECT_EQ(where.left() - screen.left(), (screen.width() - where.width()) / 2);
    EXPECT_EQ(where.top() - screen.top(), (screen.height() - where.height()) / 3);
}

}  // namespace

/*
 * Tests TDataEdit in a live window: how an entry is evaluated on Tab or Enter, how a refused entry
 * shows one message and keeps the focus, how operator keys extend a fully selected value, how the
 * attached label shows the caption with unit words, and how the entry is painted. The
 * DataEditWindow fixture routes information messages into messages_ through a hook and restores
 * the previous hook after the window is gone. onMessage_ lets a test act at the moment a message
 * is raised, which is how focus stealing by a box is simulated. The decimal separator is pinned to
 * '.' so typed numbers parse the same everywhere.
 */
#include "DataEditWidget.h"
#include "ShownBoxes.h"
#include "DecimalSeparator.h"
#include "MessageBoxes.h"
#include "PictureInk.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using axilo::TDataEdit;

// A shown, active window with two labelled edits and a plain line edit;
// information boxes are recorded instead of shown.
class DataEditWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each message is recorded first and then onMessage_, when a test has set it, runs while
        // the edit is still handling the refusal; the hook that was in place is kept so TearDown
        // can put it back.
        previousHook_ = axilo::SetInformationHook([this](QWidget*, const std::string& message) {
            messages_.push_back(message);
            if (onMessage_)
                onMessage_();
        });
        window_ = std::make_unique<QWidget>();
        auto* form = new QFormLayout(window_.get());
        a_ = AddRow(form, "Shaft length", "L2");
        b_ = AddRow(form, "Design load", "F2");
        other_ = new QLineEdit(window_.get());
        form->addRow("Title", other_);
        // The window must be shown and active before the focus checks: hasFocus() is true only in
        // the active window, so the setup fails at once rather than letting every test fail later
        // for that reason.
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        a_->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(a_->hasFocus());
    }

    void TearDown() override
    {
        // The window and its edits go first, and only then is the old hook restored, so nothing
        // raised while the edits are destroyed reaches the previous hook.
        window_.reset();
        axilo::SetInformationHook(previousHook_);
    }

    TDataEdit* AddRow(QFormLayout* form, const char* caption, const char* units)
    {
        auto* label = new QLabel(window_.get());
        // Each edit gets its own label; SetEditLabel makes that label show the caption and the
        // unit words, as the label tests below check.
        auto* edit = new TDataEdit(window_.get());
        edit->SetCaption(caption);
        edit->SetUnitsString(units);
        edit->SetEditLabel(label);
        form->addRow(label, edit);
        return edit;
    }

    // Replaces the whole entry of the focused edit by typing.
    static void Type(TDataEdit* edit, const char* text)
    {
        // Select all and Delete empty the entry, so the new text arrives as key presses, the way a
        // user types it, not through setText.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Declared first, so it is built before the window and torn down after it; every test in the
    // fixture sees '.' as the separator.
    axilo::DecimalSeparatorScope separator_{'.'};
    axilo::InformationHook previousHook_;
    std::vector<std::string> messages_;
    std::function<void()> onMessage_;
    std::unique_ptr<QWidget> window_;
    TDataEdit* a_ = nullptr;
    TDataEdit* b_ = nullptr;
    QLineEdit* other_ = nullptr;
};

TEST_F(DataEditWindow, TabAwayReplacesTheExpressionByItsValue)
{
    Type(a_, "2+3");
    QSignalSpy changes(a_, &TDataEdit::OnChange);
    // Tab evaluates "2+3" to 5 and passes the focus to b_, the next edit in the form.
    QTest::keyClick(a_, Qt::Key_Tab);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(a_->text(), "5");
    EXPECT_TRUE(a_->Valid());
    EXPECT_EQ(changes.count(), 1);  // "2+3" replaced by "5"
    EXPECT_TRUE(b_->hasFocus());

    // Leaving an entry that already shows its value changes nothing.
    a_->setFocus(Qt::TabFocusReason);
    // The second Tab leaves "5" as it is, so OnChange is not fired again.
    QTest::keyClick(a_, Qt::Key_Tab);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(a_->Valid());
}

TEST_F(DataEditWindow, TypingFiresOnChange)
{
    QSignalSpy changes(a_, &TDataEdit::OnChange);
    // One key press changes the text once and fires OnChange once.
    QTest::keyClicks(a_, "7");
    EXPECT_EQ(changes.count(), 1);
}

// One refusal case: the limits and integer rule set on a_, what is typed, the key used to leave,
// the message expected and the text left behind.
struct Refusal {
    const char* name;
    bool integerOnly;
    long double minVal;
    long double maxVal;
    const char* typed;
    bool byEnter;  // else by Tab
    const char* message;
    const char* textAfter;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.name;
}

class DataEditRefusal : public DataEditWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(DataEditRefusal, ShowsTheMessageAndKeepsTheFocus)
{
    const Refusal& r = GetParam();
    a_->SetIntegerOnly(r.integerOnly);
    a_->SetMaxVal(r.maxVal);
    a_->SetMinVal(r.minVal);
    // The limits are set before the number, so 40 lies inside them in every case (between 0 and
    // 100, or within plus and minus N).
    a_->SetNumber(40);
    // The start value must pass silently, so the one message counted below can only come from the
    // typed entry.
    ASSERT_TRUE(a_->Validate());
    ASSERT_EQ(a_->text(), "40");
    b_->setText("2*3");  // left as typed: b_ is never checked here

    Type(a_, r.typed);
    // The refusal must stay inside the key handler; the division-by-zero cases check that no
    // exception escapes from it.
    ASSERT_NO_THROW(QTest::keyClick(a_, r.byEnter ? Qt::Key_Return : Qt::Key_Tab));

    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], r.message);
    EXPECT_TRUE(a_->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), a_);
    EXPECT_FALSE(a_->Valid());
    EXPECT_EQ(a_->text(), r.textAfter);
    // b_ keeps its unevaluated "2*3", which shows that refusing a_ never checked b_.
    EXPECT_EQ(b_->text(), "2*3");
}

// Passing -N and N as the limits leaves the value unbounded on both sides.
constexpr long double N = axilo::DataEdit::kNoLimit;

// Each case is named by its name field through the last lambda. For BelowMinByTab, "0-5" evaluates
// to -5, which is below the minimum 0, so the text becomes "0".
INSTANTIATE_TEST_SUITE_P(
    Cases, DataEditRefusal,
    ::testing::Values(
        // The broken limit is written into the text: the typed value is not taken.
        Refusal{"AboveMaxByTab", false, 0, 100, "150", false, "Entry must be less than or equal to 100", "100"},
        Refusal{"AboveMaxByEnter", false, 0, 100, "150", true, "Entry must be less than or equal to 100", "100"},
        Refusal{"BelowMinByTab", false, 0, 100, "0-5", false, "Entry must be greater than or equal to 0", "0"},
        Refusal{"NotIntegral", true, -N, N, "2.5", false, "Entry must be an integer.", "2.5"},
        Refusal{"NotAnInteger", true, -N, N, "abc", false, "Entry must be a valid integer.", "abc"},
        Refusal{"Malformed", false, -N, N, "2+", false, "Entry could not be evaluated:\rinvalid expression", "2+"},
        // Arithmetic faults are refused like the rest; nothing escapes the handler.
        Refusal{"DivByZeroByTab", false, -N, N, "1/0", false, "Division by zero", "1/0"},
        Refusal{"DivByZeroByEnter", false, -N, N, "1/0", true, "Division by zero", "1/0"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(DataEditWindow, RefusedLimitPassesTheNextCheck)
{
    a_->SetMaxVal(100);
    Type(a_, "150");
    QTest::keyClick(a_, Qt::Key_Tab);
    ASSERT_EQ(messages_.size(), 1u);
    // The refusal wrote the limit 100 into the text, so the next Validate passes and raises no
    // second message.
    EXPECT_TRUE(a_->Validate());
    EXPECT_EQ(a_->text(), "100");
    EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(DataEditWindow, EnterShowsTheValueSelected)
{
    Type(a_, "2*3");
    QTest::keyClick(a_, Qt::Key_Return);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(a_->text(), "6");
    // Enter keeps the focus in the edit and leaves the whole value selected, ready to be extended
    // or replaced.
    EXPECT_EQ(a_->selectedText(), "6");
    EXPECT_TRUE(a_->Valid());
    EXPECT_TRUE(a_->hasFocus());

    // An operator extends the selected value; 6+4 = 10.
    QTest::keyClicks(a_, "+4");
    EXPECT_EQ(a_->text(), "6+4");
    // Key_Enter is the keypad's Enter; it must act like Return.
    QTest::keyClick(a_, Qt::Key_Enter);  // the keypad key as well
    EXPECT_EQ(a_->text(), "10");
    EXPECT_EQ(a_->selectedText(), "10");

    // A digit replaces the selection as usual.
    QTest::keyClicks(a_, "7");
    EXPECT_EQ(a_->text(), "7");
}

TEST_F(DataEditWindow, OperatorKeysAppendOnlyToAFullSelection)
{
    struct Case {
        const char* keys;
        const char* text;
    };
    // The box shows 10, all selected, before each case.
    const std::vector<Case> cases = {
        {"-2", "10-2"}, {"/2", "10/2"}, {"*2", "10*2"}, {"^2", "10^2"},
        {"=10", "10=10"}, {"%3", "10%3"}, {"!", "10!"}, {"3", "3"},
    };
    for (const auto& c : cases) {
        // SetNumber resets the text to 10 before every case, and selectAll gives each case the
        // full selection it depends on.
        a_->SetNumber(10);
        a_->selectAll();
        QTest::keyClicks(a_, c.keys);
        EXPECT_EQ(a_->text(), c.text) << c.keys;
    }
    // Part of the text selected: the operator replaces it.
    a_->setText("123");
    // Only the "2" of "123" is selected, so "+" replaces it and gives "1+3" rather than appending.
    a_->setSelection(1, 1);
    QTest::keyClicks(a_, "+");
    EXPECT_EQ(a_->text(), "1+3");
}

TEST(DataEditDialog, EnterDoesNotPressTheDefaultButton)
{
    QDialog dialog;
    auto* layout = new QFormLayout(&dialog);
    auto* edit = new TDataEdit(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    // With a default button present, Return would normally press it; the edit must take the key to
    // evaluate "1+1", so clicks stay at 0 and the dialog stays open.
    ok->setDefault(true);
    layout->addRow(edit);
    layout->addRow(ok);
    QSignalSpy clicks(ok, &QPushButton::clicked);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "1+1");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "2");
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
}

// A box raised by leaving the entry takes the focus itself; that must not
// check the entry (or its neighbour) again.
TEST_F(DataEditWindow, MessageOnFocusChangeDoesNotRetrigger)
{
    struct Case {
        const char* name;
        std::function<void()> focusThief;
    };
    // The popup lives outside the case list, so the lambda that captures it by reference stays
    // valid for the whole loop.
    auto popup = std::make_unique<QWidget>();
    const std::vector<Case> cases = {
        // The neighbour (itself holding a bad entry) gets the focus meanwhile.
        {"Neighbour", [this] { b_->setFocus(Qt::OtherFocusReason); }},
        // Another window is activated and closed, as a modal box is.
        {"OtherWindow",
         [&popup] {
             popup->show();
             popup->activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(popup.get()));
             popup->hide();
             QApplication::processEvents();
         }},
    };
    for (const auto& c : cases) {
        messages_.clear();
        // b_ holds a bad entry, so if the focus moving to b_ checked it, a second message would be
        // counted.
        b_->setText("xyz");
        a_->setFocus(Qt::OtherFocusReason);
        Type(a_, "abc");
        // The thief is set only around the Tab, so only the first refusal's message moves the
        // focus.
        onMessage_ = c.focusThief;
        QTest::keyClick(a_, Qt::Key_Tab);
        onMessage_ = nullptr;
        // The window is activated again and pending events are delivered, so any late focus change
        // has run before the messages are counted.
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get())) << c.name;
        QApplication::processEvents();

        ASSERT_EQ(messages_.size(), 1u) << c.name;
        EXPECT_EQ(messages_[0], "Entry could not be evaluated:\rinvalid character(s) in expression") << c.name;
        EXPECT_EQ(QApplication::focusWidget(), a_) << c.name;
        EXPECT_EQ(b_->text(), "xyz") << c.name;

        // The next attempt to leave is checked again.
        QTest::keyClick(a_, Qt::Key_Tab);
        EXPECT_EQ(messages_.size(), 2u) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), a_) << c.name;
    }
}

// One click on another field with a real box shown for the refusal: the
// box takes the focus, the field takes it back, and the click that left the
// field goes no further: one box, the focus in the field, the text as typed.
TEST_F(DataEditWindow, ClickElsewhereWithABadEntryShowsOneBox)
{
    Type(a_, "abc");
    {
        // While boxes lives, real boxes are shown and their texts collected; its scope ends before
        // the focus and text are checked.
        axilo::test::TShownBoxes boxes;
        QTest::mouseClick(other_, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(boxes.messages,
                  std::vector<std::string>{"Entry could not be evaluated:\rinvalid character(s) in expression"});
    }
    EXPECT_EQ(QApplication::focusWidget(), a_);
    EXPECT_EQ(a_->text(), "abc");
    EXPECT_FALSE(a_->Valid());
}

TEST_F(DataEditWindow, LeavingForAnotherWindowChecksNothing)
{
    Type(a_, "abc");
    // Moving the focus to another window is not a leave: no message, and the typed text stays.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(a_->text(), "abc");
}

TEST_F(DataEditWindow, LabelShowsCaptionAndUnitWords)
{
    QLabel* label = a_->EditLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), a_);
    struct Case {
        const char* units;
        int system;
        const char* text;
    };
    // Systems 1 and 2 turn unit codes into words, system 3 shows the code as written, and an empty
    // units string shows the caption alone.
    const std::vector<Case> cases = {
        {"L2", 1, "Shaft length (ft)"},
        {"L2", 2, "Shaft length (m)"},
        {"L2", 3, "Shaft length (L2)"},
        {"F/L\u00B2", 1, "Shaft length (lbs/in\u00B2)"},
        {"F/L\u00B2", 2, "Shaft length (kN/m\u00B2)"},
        {"", 2, "Shaft length"},
        {"L2", 0, "Shaft length (ft)"},   // units below 1 count as 1
        {"L2", 7, "Shaft length (L2)"},   // above 3 as 3
    };
    for (const auto& c : cases) {
        a_->SetUnitsString(QString::fromUtf8(c.units));
        a_->SetUnits(c.system);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text)) << c.units << " / " << c.system;
    }
    // The caption changes and the units stay as last set (system 7, treated as 3), so the label
    // reads "Depth (L2)".
    a_->SetCaption("Depth");
    EXPECT_EQ(label->text(), "Depth (L2)");
}

TEST_F(DataEditWindow, LabelFollowsTheEnabledState)
{
    QLabel* label = b_->EditLabel();
    b_->setEnabled(false);
    EXPECT_FALSE(label->isEnabled());
    b_->setEnabled(true);
    EXPECT_TRUE(label->isEnabled());
    // Disabling the window disables b_ as an ancestor effect, and the label follows that state
    // too, not only setEnabled on b_ itself.
    window_->setEnabled(false);
    EXPECT_FALSE(b_->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    window_->setEnabled(true);
    EXPECT_TRUE(label->isEnabled());
}

TEST_F(DataEditWindow, LabelSetLaterShowsTheUnits)
{
    auto* edit = new TDataEdit(window_.get());
    edit->SetCaption("Unit weight");
    edit->SetUnitsString("F/L2^3");
    edit->SetUnits(2);
    // The label starts with unrelated text; attaching it after the units are set must replace that
    // text with caption and units.
    auto* label = new QLabel("stale", window_.get());
    edit->SetEditLabel(label);
    EXPECT_EQ(label->text(), "Unit weight (kN/m^3)");
    EXPECT_EQ(label->buddy(), edit);
}

TEST_F(DataEditWindow, HexEntry)
{
    a_->SetHex(true);
    a_->SetNumber(255);
    // A hex value shows as "$" followed by four hex digits.
    EXPECT_EQ(a_->text(), "$00FF");
    EXPECT_EQ(a_->Number(), 255);
    // "$a*2" is 10 times 2, which is 20, shown as $0014.
    Type(a_, "$a*2");
    QTest::keyClick(a_, Qt::Key_Return);
    EXPECT_EQ(a_->text(), "$0014");  // 10 * 2 = 20 = $14
}

TEST_F(DataEditWindow, TenthShowsAsTenth)
{
    Type(a_, "0.1");
    EXPECT_TRUE(a_->Validate());
    // 0.1 is shown as typed and not as a long binary expansion of the long double.
    EXPECT_EQ(a_->text(), "0.1");
    EXPECT_EQ(a_->Number(), 0.1L);
    a_->SetNumber(0.3L);
    EXPECT_EQ(a_->text(), "0.3");
}

TEST_F(DataEditWindow, IntegerOnlyClampsTheLimits)
{
    // The maximum is set to 1e10 first; switching to integers clamps both limits to the 32-bit
    // signed range.
    a_->SetMaxVal(1e10L);
    a_->SetIntegerOnly(true);
    EXPECT_EQ(a_->MaxVal(), 2147483647.0L);
    EXPECT_EQ(a_->MinVal(), -2147483648.0L);
    a_->SetMinVal(50);
    // The current value 0 lies below the new minimum 50, so it is raised to 50 and shown.
    EXPECT_EQ(a_->text(), "50");  // the value 0 moved up to the new limit
}

TEST(DataEditMessageBox, DefaultShowsAnInformationBoxWithLineBreaks)
{
    // An empty hook restores the default behaviour: a real modal QMessageBox.
    axilo::SetInformationHook({});
    QString shown;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Answers the box once it is up.
    std::function<void()> answer = [&] {
        // ShowInformation blocks in the box's own event loop, so this timer callback polls every
        // 10 ms until the box is the active modal widget, reads it, then accepts it.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, answer);
            return;
        }
        shown = box->text();
        buttons = box->standardButtons();
        icon = box->icon();
        box->accept();
    };
    QTimer::singleShot(0, answer);
    axilo::ShowInformation(nullptr, "Entry could not be evaluated:\rinvalid expression");
    // The '\r' in the message shows as a line break.
    EXPECT_EQ(shown, "Entry could not be evaluated:\ninvalid expression");
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_EQ(icon, QMessageBox::Information);
}

TEST(DataEditMessageBox, CtrlCCopiesTheWholeMessage)
{
    axilo::SetInformationHook({});
    // The clipboard is cleared first, so any text found afterwards came from the Ctrl+C in the
    // box.
    QGuiApplication::clipboard()->clear();
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, answer);
            return;
        }
        box->activateWindow();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        box->accept();
    };
    QTimer::singleShot(0, answer);
    axilo::ShowInformation(nullptr, "Computations are completed.\rPlease, check output file");
    const QString copied = QGuiApplication::clipboard()->text();
    // The copied text holds the message with '\r' turned into '\n', and the OK button's name on a
    // line of its own.
    EXPECT_TRUE(copied.contains("Computations are completed.\nPlease, check output file\n")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("\nOK\n")) << copied.toStdString();
}

// A dialog's entries as they are painted: each label whole with its unit
// words, beside its edit showing the number. The picture is left in the
// build folder to be looked at.
TEST(DataEditPicture, RendersLabelledEntries)
{
    axilo::DecimalSeparatorScope separator('.');
    QWidget form;
    auto* layout = new QFormLayout(&form);
    struct Row {
        const char* caption;
        const char* units;
        int system;
        long double value;
        const char* label;  // what the label must show
        const char* shown;  // what the edit must show
    };
    const std::vector<Row> rows = {
        {"Shaft length", "L2", 1, 40, "Shaft length (ft)", "40"},
        {"Unit weight", "F/L2^3", 1, 120, "Unit weight (lbs/ft^3)", "120"},
        {"Concrete modulus", "F/L\u00B2", 2, 27800000, "Concrete modulus (kN/m\u00B2)", "27800000"},
        {"Design load", "F2", 2, 1500.5L, "Design load (kN)", "1500.5"},
        {"Friction angle", "deg", 1, 32, "Friction angle (deg)", "32"},
    };
    std::vector<std::pair<QLabel*, TDataEdit*>> shown;
    for (const auto& r : rows) {
        auto* label = new QLabel(&form);
        auto* edit = new TDataEdit(&form);
        edit->SetCaption(r.caption);
        edit->SetUnitsString(QString::fromUtf8(r.units));
        edit->SetUnits(r.system);
        edit->SetEditLabel(label);
        edit->SetNumber(r.value);
        layout->addRow(label, edit);
        shown.emplace_back(label, edit);
    }
    // A fixed width of 360 keeps the picture's layout the same; the height comes from the form's
    // size hint.
    form.resize(360, form.sizeHint().height());
    form.show();
    const QImage picture = form.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // AXILO_WIDGETS_PICTURES is a folder given at build time; the picture is saved there for
    // viewing.
    EXPECT_TRUE(picture.save(AXILO_WIDGETS_PICTURES "/dataedit.png"));

    using axilo::test::InkBounds;
    using axilo::test::PlaceIn;
    using axilo::test::TextWidth;
    int previousBottom = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [label, edit] = shown[i];
        ASSERT_EQ(label->text(), QString::fromUtf8(rows[i].label));
        ASSERT_EQ(edit->text(), rows[i].shown);
        // Painted whole: the ink of each text is as wide as the text (within
        // the bearing of its first and last letters), inside the frame of an
        // edit, and the label sits level with its edit.
        const QRect labelInk = InkBounds(picture, PlaceIn(&form, label));
        // The rectangle is shrunk by 3 pixels on each side, so the edit's frame does not count as
        // text ink.
        const QRect editInk = InkBounds(picture, PlaceIn(&form, edit).adjusted(3, 3, -3, -3));
        // The 3-pixel tolerance allows for the side bearings of the first and last letters; a
        // cut-off text would be clearly narrower.
        EXPECT_NEAR(labelInk.width(), TextWidth(label->font(), label->text()), 3) << rows[i].label;
        EXPECT_NEAR(editInk.width(), TextWidth(edit->font(), edit->text()), 3) << rows[i].shown;
        EXPECT_NEAR(labelInk.center().y(), editInk.center().y(), 2) << rows[i].label;
        // previousBottom starts at -1, so the first label passes with any top of 0 or more; each
        // next label must start below the last one.
        EXPECT_GT(labelInk.top(), previousBottom) << rows[i].label;  // one row under the other
        previousBottom = labelInk.bottom();
    }
}

}  // namespace

// The data-entry windows in a document area, driven offscreen: loading on
// activation, storing and refusing on deactivation, the loading type, the
// options and the title. The project is a plain set of values here.
#include "DataEditWidget.h"
#include "DataEntryPicture.h"
#include "DesignLoadWindow.h"
#include "MessageBoxes.h"
#include "OptionsWindow.h"
#include "PictureInk.h"
#include "SafetyFactorWindow.h"
#include "ShaftLengthWindow.h"
#include "ShaftPropertiesWindow.h"
#include "TestLocale.h"
#include "TitleWindow.h"
#include "ToolIcons.h"
#include "Typing.h"
#include "WaterTableWindow.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace axilo {
namespace {

using DataEntry::EField;

class DataEntryWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousHook_ = SetInformationHook([this](QWidget*, const std::string& message) {
            messages_.push_back(message);
            if (onMessage_)
                onMessage_();
        });
        // As the program sets it, so that the window frames (and their
        // pictures) show the program's icon.
        QApplication::setWindowIcon(ProgramIcon());
        area_ = std::make_unique<QMdiArea>();
        area_->resize(1000, 760);
        area_->show();
        area_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(area_.get()));
    }

    void TearDown() override
    {
        onMessage_ = nullptr;
        area_.reset();
        SetInformationHook(previousHook_);
    }

    TDataEntryContext Context()
    {
        return {[this] { return project_; },
                [this](const TProjectValues& v) {
                    project_ = v;
                    ++stores_;
                    modified_ = true;
                },
                [this] { return editorPath_; }, [this](const QString& p) { editorPath_ = p; }};
    }

    template <class Window>
    Window* Open()
    {
        auto* w = new Window(Context());
        w->AddTo(area_.get());
        return w;
    }

    // What a message box does to the activation: it takes it from the
    // document area's window while it shows, and gives it back.
    void StealActivation()
    {
        QWidget box;
        box.show();
        box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        box.close();
        area_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(area_.get()));
    }

    // Makes another window active, as a click on it does.
    void ActivateOther(TDataEntryForm* Other) { area_->setActiveSubWindow(Other->SubWindow()); }

    TProjectValues project_;
    int stores_ = 0;
    bool modified_ = false;
    QString editorPath_ = QStringLiteral("/usr/bin/editor");
    std::vector<std::string> messages_;
    std::function<void()> onMessage_;
    InformationHook previousHook_;
    std::unique_ptr<QMdiArea> area_;
};

TEST_F(DataEntryWindows, ActivationShowsTheProjectValuesAndUnits)
{
    project_.MinDiameter = 3;
    project_.BellAngle = 45;
    project_.ElasticModulus = 4E6L;
    auto* w = Open<TfrmShaftpeneta>();
    EXPECT_EQ(w->Field(EField::MinDiameter)->text(), "3");
    EXPECT_EQ(w->Field(EField::BellAngle)->text(), "45");
    EXPECT_EQ(w->Field(EField::ElasticModulus)->text(), "4000000");
    EXPECT_EQ(w->FieldLabel(EField::MinDiameter)->text(), "Minimum Shaft Diameter, B, to be Considered (ft)");
    EXPECT_EQ(w->FieldLabel(EField::ElasticModulus)->text(), "&Modulus of Elasticity of Drilled Shaft  (lbs/in²)");
    EXPECT_EQ(w->Field(EField::MinDiameter)->toolTip(), "Practical minimum value is 2 ft or 0.6 m");
    EXPECT_EQ(w->SubWindow()->windowTitle(), "Drilled-Shaft Properties");
    EXPECT_EQ(stores_, 0);
}

TEST_F(DataEntryWindows, OutOfLimitEntryIsRefusedOnceHoweverTheWindowIsLeft)
{
    // Each way another window takes over: the document area switching, a
    // click into the other window (the field checks its entry as the focus
    // leaves), and the focus following a window activation (the field does
    // not check; the deactivation step does). The message box steals the
    // activation while it shows, as a real one does.
    struct Case {
        const char* how;
        std::function<void(TDataEdit* OtherField)> leave;
    };
    const Case cases[] = {
        {"area switch", [&](TDataEdit* f) { area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f->parentWidget()->parentWidget())); }},
        {"click", [](TDataEdit* f) { QTest::mouseClick(f, Qt::LeftButton); }},
        {"activation", [](TDataEdit* f) { f->setFocus(Qt::ActiveWindowFocusReason); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        project_ = {};
        project_.MinDiameter = 3;
        messages_.clear();
        stores_ = 0;
        auto* water = Open<TfrmWaterDepth>();
        auto* shaft = Open<TfrmShaftpeneta>();
        TDataEdit* min = shaft->Field(EField::MinDiameter);
        TDataEdit* depth = water->Field(EField::WaterTableDepth);
        test::TypeOver(min, "40");
        onMessage_ = [&] { StealActivation(); };
        c.leave(depth);
        onMessage_ = nullptr;
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0], "Entry must be less than or equal to 30");
        EXPECT_EQ(area_->activeSubWindow(), shaft->SubWindow());
        EXPECT_EQ(QApplication::focusWidget(), min);
        EXPECT_EQ(min->text(), "30");  // the entry is not reloaded over
        EXPECT_EQ(project_.MinDiameter, 3);
        EXPECT_EQ(stores_, 0);

        // Left again (after the user saw the message), the window stores the
        // limit it showed.
        QCoreApplication::processEvents();
        c.leave(depth);
        EXPECT_EQ(messages_.size(), 1u);
        EXPECT_EQ(area_->activeSubWindow(), water->SubWindow());
        EXPECT_EQ(project_.MinDiameter, 30);
        area_->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DataEntryWindows, UnreadableEntryIsReportedOnceWhenClickingAway)
{
    auto* water = Open<TfrmWaterDepth>();
    auto* shaft = Open<TfrmShaftpeneta>();
    TDataEdit* ratio = shaft->Field(EField::BellRatio);
    test::TypeOver(ratio, "2*(");
    onMessage_ = [&] { StealActivation(); };
    QTest::mouseClick(water->Field(EField::WaterTableDepth), Qt::LeftButton);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].rfind("Entry could not be evaluated:", 0), 0u) << messages_[0];
    EXPECT_EQ(area_->activeSubWindow(), shaft->SubWindow());
    EXPECT_EQ(ratio->text(), "2*(");
    EXPECT_EQ(stores_, 0);
}

TEST_F(DataEntryWindows, InvalidEntryKeepsTheWindowOpen)
{
    auto* shaft = Open<TfrmShaftpeneta>();
    test::TypeOver(shaft->Field(EField::BellRatio), "2*(");
    EXPECT_FALSE(shaft->SubWindow()->close());
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].rfind("Entry could not be evaluated:", 0), 0u) << messages_[0];
    EXPECT_EQ(area_->subWindowList().size(), 1);
    EXPECT_EQ(stores_, 0);

    // Mended, the window stores and closes.
    test::TypeOver(shaft->Field(EField::BellRatio), "3");
    const QPointer<QMdiSubWindow> sub = shaft->SubWindow();
    EXPECT_TRUE(sub->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sub.isNull());
    EXPECT_EQ(project_.BellRatio, 3);
    EXPECT_TRUE(modified_);
}

TEST_F(DataEntryWindows, LeavingTheWindowStoresEveryField)
{
    const test::TestLocale point;  // the texts are typed and shown with a point
    auto* water = Open<TfrmWaterDepth>();
    auto* shaft = Open<TfrmShaftpeneta>();
    const std::pair<EField, const char*> entries[] = {
        {EField::MinDiameter, "2.5"},     {EField::MaxDiameter, "6"},   {EField::BellRatio, "3"},
        {EField::BellAngle, "45"},        {EField::TopExclusion, "5"},  {EField::BottomExclusion, "2*3"},
        {EField::ElasticModulus, "4E6"},
    };
    for (const auto& [field, text] : entries)
        test::TypeOver(shaft->Field(field), text);
    ActivateOther(water);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(project_.MinDiameter, 2.5L);
    EXPECT_EQ(project_.MaxDiameter, 6);
    EXPECT_EQ(project_.BellRatio, 3);
    EXPECT_EQ(project_.BellAngle, 45);
    EXPECT_EQ(project_.TopExclusion, 5);
    EXPECT_EQ(project_.BottomExclusion, 6);
    EXPECT_EQ(project_.ElasticModulus, 4E6L);
    EXPECT_TRUE(modified_);
}

TEST_F(DataEntryWindows, VisitingWithoutChangesStoresNothing)
{
    // A value that its 18-digit text does not hold exactly, as after a
    // switch to SI: a visit must neither alter it nor ask to save.
    project_.ElasticModulus = 4E6L * (39.37007874L * 39.37007874L / 224.8089237L);
    project_.FSSide = 2.5L;
    auto* safety = Open<TfrmSafetyFactor>();
    auto* shaft = Open<TfrmShaftpeneta>();
    shaft->Field(EField::ElasticModulus)->setFocus();
    ActivateOther(safety);
    ActivateOther(shaft);
    EXPECT_TRUE(shaft->FormDeactivate());
    EXPECT_EQ(stores_, 0);
    EXPECT_FALSE(modified_);
}

TEST_F(DataEntryWindows, UnitSwitchShowsConvertedValuesAndUnitWords)
{
    const test::TestLocale point;  // the texts are typed and shown with a point
    project_.MinDiameter = 3;
    auto* shaft = Open<TfrmShaftpeneta>();
    auto* factors = Open<TfrmSafetyFactor>();
    auto* options = Open<TDlgOptions>();
    project_.Units = 2;
    project_.MinDiameter = 0.9144L;
    for (TDataEntryForm* w : {static_cast<TDataEntryForm*>(shaft), static_cast<TDataEntryForm*>(factors),
                              static_cast<TDataEntryForm*>(options)})
        w->UnitsSwitched();
    EXPECT_EQ(shaft->Field(EField::MinDiameter)->text(), "0.9144");
    EXPECT_EQ(shaft->FieldLabel(EField::MinDiameter)->text(), "Minimum Shaft Diameter, B, to be Considered (m)");
    EXPECT_EQ(shaft->FieldLabel(EField::ElasticModulus)->text(), "&Modulus of Elasticity of Drilled Shaft  (kN/m²)");
    // The options window keeps its units until it is activated again.
    EXPECT_EQ(options->FieldLabel(EField::OutputIncrement)->text(), "Output Increment (ft)");
    ActivateOther(shaft);
    ActivateOther(options);
    EXPECT_EQ(options->FieldLabel(EField::OutputIncrement)->text(), "Output Increment (m)");
}

TEST_F(DataEntryWindows, LengthThenLoadZeroesTheOtherAndSetsTheDesignControl)
{
    project_.DesignLoad = 100;
    project_.DesignControl = 1;
    auto* length = Open<TfrmPenetration>();
    auto* load = Open<TfrmDesignLoad>();

    ActivateOther(length);
    test::TypeOver(length->Field(EField::ShaftLength), "30");
    ActivateOther(load);
    EXPECT_EQ(project_.ShaftLength, 30);
    EXPECT_EQ(project_.DesignLoad, 0);
    EXPECT_EQ(project_.DesignControl, 2);
    EXPECT_EQ(load->Field(EField::DesignLoad)->text(), "0");

    test::TypeOver(load->Field(EField::DesignLoad), "250");
    ActivateOther(length);
    EXPECT_EQ(project_.ShaftLength, 0);
    EXPECT_EQ(project_.DesignLoad, 250);
    EXPECT_EQ(project_.DesignControl, 1);
    EXPECT_EQ(length->Field(EField::ShaftLength)->text(), "0");

    // A zero length leaves the load.
    ActivateOther(load);
    EXPECT_EQ(project_.DesignLoad, 250);
    EXPECT_TRUE(modified_);
}

TEST_F(DataEntryWindows, LoadingTypeAndReductionFactor)
{
    const test::TestLocale point;  // the texts are typed and shown with a point
    project_.LoadingType = 2;
    project_.UpliftReductionFactor = 0.7L;
    auto* length = Open<TfrmPenetration>();
    auto* load = Open<TfrmDesignLoad>();
    // Uplift shows the project's factor, enabled in both windows.
    for (TLoadingForm* w : {static_cast<TLoadingForm*>(length), static_cast<TLoadingForm*>(load)}) {
        EXPECT_TRUE(w->Uplift()->isChecked());
        EXPECT_EQ(w->ReductionFactor()->text(), "0.7");
        EXPECT_TRUE(w->ReductionFactor()->isEnabled());
    }
    // Compression disables the factor and its label in the length window
    // only.
    length->Compression()->setChecked(true);
    EXPECT_FALSE(length->ReductionFactor()->isEnabled());
    EXPECT_FALSE(length->FieldLabel(EField::UpliftReductionFactor)->isEnabled());
    load->Compression()->setChecked(true);
    EXPECT_TRUE(load->ReductionFactor()->isEnabled());

    // Compression stores 1 whatever the factor shows.
    test::TypeOver(load->Field(EField::UpliftReductionFactor), "0.5");
    ActivateOther(length);
    EXPECT_EQ(project_.LoadingType, 1);
    EXPECT_EQ(project_.UpliftReductionFactor, 1);

    // A factor above 1 is refused.
    length->Uplift()->setChecked(true);
    test::TypeOver(length->ReductionFactor(), "1.2");
    ActivateOther(load);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "Entry must be less than or equal to 1");
    EXPECT_EQ(project_.LoadingType, 1);

    // Uplift with 0.8 is stored and marks the project modified.
    modified_ = false;
    test::TypeOver(length->ReductionFactor(), "0.8");
    ActivateOther(load);
    EXPECT_EQ(project_.LoadingType, 2);
    EXPECT_EQ(project_.UpliftReductionFactor, 0.8L);
    EXPECT_TRUE(modified_);
}

TEST_F(DataEntryWindows, OptionsStoreTheEditorPathOutsideTheProject)
{
    project_.SandTipOption = 0;
    auto* water = Open<TfrmWaterDepth>();
    auto* options = Open<TDlgOptions>();
    EXPECT_EQ(options->EditorEdit()->text(), "/usr/bin/editor");
    EXPECT_FALSE(options->LinearSandTip()->isChecked());
    EXPECT_TRUE(options->MaximumSandTip()->isChecked());

    QString offered;
    const TProgramChooser previous = SetProgramChooser([&](QWidget*, const QString& start) {
        offered = start;
        return QStringLiteral("/opt/kate/bin/kate");
    });
    QTest::mouseClick(options->BrowseButton(), Qt::LeftButton);
    SetProgramChooser(previous);
    EXPECT_EQ(offered, "/usr/bin/editor");
    EXPECT_EQ(options->EditorEdit()->text(), "/opt/kate/bin/kate");

    // The editor is a setting: changing it alone does not ask to save.
    ActivateOther(water);
    EXPECT_EQ(editorPath_, "/opt/kate/bin/kate");
    EXPECT_FALSE(modified_);

    // The increment and the sand option are saved data.
    ActivateOther(options);
    options->LinearSandTip()->setChecked(true);
    EXPECT_FALSE(options->MaximumSandTip()->isChecked());
    test::TypeOver(options->Field(EField::OutputIncrement), "5");
    ActivateOther(water);
    EXPECT_EQ(project_.SandTipOption, 1);
    EXPECT_EQ(project_.OutputIncrement, 5);
    EXPECT_TRUE(modified_);
}

TEST_F(DataEntryWindows, UnknownSandOptionSelectsNeitherButton)
{
    project_.SandTipOption = 7;
    auto* options = Open<TDlgOptions>();
    EXPECT_FALSE(options->LinearSandTip()->isChecked());
    EXPECT_FALSE(options->MaximumSandTip()->isChecked());
}

TEST_F(DataEntryWindows, TitleIsStoredOnlyWhenItDiffers)
{
    project_.Title = "New Pile";
    auto* water = Open<TfrmWaterDepth>();
    auto* title = Open<TdlgTitle>();
    EXPECT_EQ(title->TitleEdit()->text(), "New Pile");
    EXPECT_EQ(title->TitleEdit()->maxLength(), 80);
    ActivateOther(water);
    EXPECT_FALSE(modified_);

    ActivateOther(title);
    title->TitleEdit()->setText("New pile");  // case counts
    EXPECT_TRUE(title->SubWindow()->close());
    EXPECT_EQ(project_.Title, "New pile");
    EXPECT_TRUE(modified_);
}

TEST_F(DataEntryWindows, ShaftPictureComesFromTheJpegResource)
{
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("jpeg"))
        << "the JPEG image plugin (libqjpeg, shipped with libqt6gui6) is missing";
    QImageReader reader(kShaftPictureResource);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    // The picture is drawn at twice the place it gets.
    EXPECT_EQ(image.size(), kShaftPictureSize * 2);

    auto* shaft = Open<TfrmShaftpeneta>();
    const QPixmap shown = shaft->Picture()->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), kShaftPictureSize);
}

TEST_F(DataEntryWindows, ShaftPropertiesScreenshot)
{
    project_.MinDiameter = 3;
    project_.MaxDiameter = 8;
    project_.BellRatio = 3;
    project_.BellAngle = 45;
    project_.TopExclusion = 5;
    project_.BottomExclusion = 3;
    project_.ElasticModulus = 4E6L;
    auto* shaft = Open<TfrmShaftpeneta>();
    shaft->SubWindow()->move(0, 0);
    QTest::qWait(20);
    const QImage picture = shaft->SubWindow()->grab().toImage();
    EXPECT_TRUE(picture.save(QStringLiteral(AXILO_PICTURES "/shaft_properties_window.png")));

    // What it must show: the picture of the shafts, unobstructed; each label
    // whole with its unit word, and each value in its field (ink as wide as
    // the text, within the bearing of its end letters and the text cursor).
    const QWidget* top = shaft->SubWindow();
    const QImage shafts = shaft->Picture()->pixmap().toImage().convertToFormat(picture.format());
    EXPECT_EQ(picture.copy(test::PlaceIn(top, shaft->Picture())), shafts);
    EXPECT_GT(test::InkCount(shafts, shafts.rect()), shafts.width() * shafts.height() / 50);
    const struct {
        EField field;
        const char* unitWord;  // the end of the label
        const char* shown;
    } fields[] = {
        {EField::MinDiameter, "(ft)", "3"},    {EField::MaxDiameter, "(ft)", "8"},
        {EField::BellRatio, "Bb/B", "3"},      {EField::BellAngle, "(deg)", "45"},
        {EField::TopExclusion, "(ft)", "5"},   {EField::BottomExclusion, "(ft)", "3"},
        {EField::ElasticModulus, "(lbs/in\u00B2)", "4000000"},
    };
    for (const auto& f : fields) {
        const QLabel* label = shaft->FieldLabel(f.field);
        const QLineEdit* edit = shaft->Field(f.field);
        ASSERT_TRUE(label && edit);
        EXPECT_TRUE(label->text().endsWith(QString::fromUtf8(f.unitWord))) << label->text().toStdString();
        EXPECT_EQ(edit->text(), f.shown);
        const QRect labelInk = test::InkBounds(picture, test::PlaceIn(top, label));
        const QRect editInk = test::InkBounds(picture, test::PlaceIn(top, edit).adjusted(3, 3, -3, -3));
        EXPECT_NEAR(labelInk.width(), test::TextWidth(label->font(), label->text()), 3) << f.unitWord;
        EXPECT_NEAR(editInk.width(), test::TextWidth(edit->font(), edit->text()), 3) << f.shown;
    }
}

TEST_F(DataEntryWindows, EveryWindowShowsAllItsContents)
{
    const std::pair<TDataEntryForm*, const char*> windows[] = {
        {Open<TfrmShaftpeneta>(), "shaft_properties"}, {Open<TfrmWaterDepth>(), "water_table"},
        {Open<TfrmPenetration>(), "shaft_length"},     {Open<TfrmDesignLoad>(), "design_load"},
        {Open<TfrmSafetyFactor>(), "safety_factor"},   {Open<TDlgOptions>(), "control_options"},
        {Open<TdlgTitle>(), "project_title"},
    };
    for (const auto& [w, name] : windows) {
        // Fixed in size, and as large as its contents want: nothing is cut.
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << name;
        EXPECT_GE(w->width(), w->sizeHint().width()) << name;
        EXPECT_GE(w->height(), w->sizeHint().height()) << name;
        EXPECT_FALSE(w->SubWindow()->windowFlags() & Qt::WindowMaximizeButtonHint) << name;
        EXPECT_EQ(w->SubWindow()->windowIcon().pixmap(16, 16).toImage(), ProgramIcon().pixmap(16, 16).toImage())
            << name;
        w->SubWindow()->grab().save(QStringLiteral(AXILO_PICTURES "/window_%1.png").arg(QLatin1String(name)));
    }
}

}  // namespace
}  // namespace axilo

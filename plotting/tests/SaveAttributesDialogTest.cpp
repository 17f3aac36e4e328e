#include "SaveAttributesDialog.h"

#include "DataEditWidget.h"
#include "DecimalSeparator.h"
#include "MemoryLimit.h"
#include "MessageBoxes.h"
#include "PrintLayout.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using axilo::TdlgFormat;

class SaveAttributes : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = axilo::SetInformationHook([this](QWidget*, const std::string& m) { messages.push_back(m); });
        dialog.Bitmap = &bitmap;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    void TearDown() override { axilo::SetInformationHook(previous_); }

    static void Type(axilo::TDataEdit* e, const char* text) { e->setText(QString::fromLatin1(text)); }

    axilo::DecimalSeparatorScope dot{'.'};
    QImage bitmap;
    TdlgFormat dialog;
    std::vector<std::string> messages;
    axilo::InformationHook previous_;
};

TEST_F(SaveAttributes, OpensOnSixByFourInchesAtSeventyTwoPixelsPerInch)
{
    EXPECT_EQ(dialog.windowTitle(), "Save Attributes");
    EXPECT_EQ(dialog.deHeight->EditLabel()->text(), "&Height (in)");
    EXPECT_EQ(dialog.deWidth->EditLabel()->text(), "&Width (in)");
    EXPECT_EQ(dialog.dePPI->EditLabel()->text(), "&Pixels Per Inch");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    dialog.grab().save(QDir(AXILO_PICTURES).filePath("save_attributes.png"));

    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(bitmap.size(), QSize(432, 288));
    EXPECT_EQ(dialog.PixelsPerInch(), 72);
    EXPECT_EQ(bitmap.dotsPerMeterX(), 2835);  // 72 / 0.0254
    EXPECT_TRUE(messages.empty());
}

TEST_F(SaveAttributes, SizesRoundHalvesToEvenAndEntriesMayBeExpressions)
{
    Type(dialog.deWidth, "4.5");
    Type(dialog.deHeight, "9/4");  // 2.25 in: 168.75 pixels
    Type(dialog.dePPI, "75");
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(bitmap.size(), QSize(338, 169));  // 337.5 goes up to the even 338
}

TEST_F(SaveAttributes, ARefusedEntryKeepsTheDialogOpenWithoutABitmap)
{
    struct Case {
        axilo::TDataEdit* TdlgFormat::*edit;
        const char* text;
    };
    const std::vector<Case> cases = {
        {&TdlgFormat::deHeight, "1.5"},  // below 2 in
        {&TdlgFormat::deWidth, "0"},
        {&TdlgFormat::dePPI, "9"},  // below 10
        {&TdlgFormat::dePPI, "72.5"},  // not a whole number
        {&TdlgFormat::deWidth, "6*"},  // no expression
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        messages.clear();
        dialog.setResult(-1);
        Type(dialog.deHeight, "4");
        Type(dialog.deWidth, "6");
        Type(dialog.dePPI, "72");
        Type(dialog.*c.edit, c.text);
        dialog.btnOK->click();
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_EQ(dialog.result(), -1);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(bitmap.isNull());
    }
}

TEST_F(SaveAttributes, ABitmapThatCannotBeMadeClosesWithAbort)
{
    Type(dialog.dePPI, "2147483647");  // 2 in is beyond any int
    Type(dialog.deWidth, "2");
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), TdlgFormat::mrAbort);
    EXPECT_TRUE(bitmap.isNull());
    EXPECT_TRUE(messages.empty());  // the caller reports it
}

// Where the program may take only 256 MB more, a bitmap of 20 x 20 in at
// 1000 ppi (20000 x 20000 pixels, 1.2 GB of 24-bit rows) is refused before
// it is made; 2 x 2 in at 1000 ppi (12 MB) is made.
// Not built under the address sanitizer, which holds an address space of its
// own and stops the program where an allocation fails: a skipped test would
// check nothing.
#ifndef AXILO_ADDRESS_SANITIZER
TEST_F(SaveAttributes, ABitmapLargerThanTheMemoryLeftIsRefusedBeforeItIsMade)
{
    struct Case {
        const char* inches;
        int result;
    };
    for (const Case c : {Case{"20", TdlgFormat::mrAbort}, Case{"2", QDialog::Accepted}}) {
        SCOPED_TRACE(c.inches);
        bitmap = QImage();
        dialog.setResult(0);
        Type(dialog.dePPI, "1000");
        Type(dialog.deWidth, c.inches);
        Type(dialog.deHeight, c.inches);
        const axilo::test::MemoryLimit limit(256LL << 20);
        ASSERT_TRUE(limit.Active());
        const long long left = axilo::AvailableMemoryBytes();
        EXPECT_LE(left, 256LL << 20);
        EXPECT_GT(left, 128LL << 20);
        dialog.btnOK->click();
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_EQ(bitmap.isNull(), c.result == TdlgFormat::mrAbort);
        dialog.show();
    }
    EXPECT_TRUE(messages.empty());  // the caller reports it
}
#endif

}  // namespace

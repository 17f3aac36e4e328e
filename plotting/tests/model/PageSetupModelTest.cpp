/*
 * Tests for the page setup model and its PageSet helpers. Option sets are merged so that the two
 * minimum-margin options exclude each other, and so do the two unit options. A flag word is
 * derived from the stored set. Each side's margin is clamped against its own minimum, and an
 * accepted dialog is stored under the same clamping. The remaining tests cover length conversion
 * into margin units, the choice of unit, and where the dialog is placed.
 */
#include "PageSetupModel.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

namespace {

using axilo::TMarginSide;
using axilo::TPageOptions;
using axilo::TPageSetupFlags;
using axilo::TPageSetupModel;
namespace PageSet = axilo::PageSet;

// Short names for the four options that form the two exclusive pairs.
constexpr auto DefaultMin = TPageSetupFlags::poDefaultMinMargins;
constexpr auto MinMargins = TPageSetupFlags::poMinMargins;
constexpr auto Hundredths = TPageSetupFlags::poHundredthsOfMillimeters;
constexpr auto Thousandths = TPageSetupFlags::poThousandthsOfInches;

TEST(PageSetupOptions, ANewComponentHoldsItsDefaultsWithoutAFlagWord)
{
    const TPageSetupModel m;
    EXPECT_EQ(m.Options(), (TPageOptions{DefaultMin, Hundredths}));
    // Options() and Flags() disagree until options are first assigned.
    EXPECT_EQ(m.Flags(), 0u);  // 0x8 only once options are assigned
}

TEST(PageSetupOptions, PartnersExcludeEachOtherAndTheNewcomerWins)
{
    struct Case {
        const char* what;
        TPageOptions current, assigned, stored;
        unsigned flags;
    };
    // When an assignment holds both members of a pair, the one not already current wins. With
    // neither current, DefaultMin and Hundredths win. The flags seen are MinMargins 0x1,
    // Thousandths 0x4 and Hundredths 0x8, while DefaultMin adds none.
    const std::vector<Case> cases = {
        {"plot window's stored options", {DefaultMin, Hundredths}, {DefaultMin, Thousandths},
         {DefaultMin, Thousandths}, 0x4},
        {"both min-margin options added together", {}, {MinMargins, DefaultMin}, {DefaultMin}, 0},
        {"min margins added to default min margins", {DefaultMin}, {DefaultMin, MinMargins}, {MinMargins}, 0x1},
        {"default min margins added to min margins", {MinMargins}, {MinMargins, DefaultMin}, {DefaultMin}, 0},
        {"both units added together", {}, {Thousandths, Hundredths}, {Hundredths}, 0x8},
        {"inches added to millimetres", {Hundredths}, {Hundredths, Thousandths}, {Thousandths}, 0x4},
        {"millimetres added to inches", {Thousandths}, {Thousandths, Hundredths}, {Hundredths}, 0x8},
        {"nothing new: the set stays", {MinMargins, Thousandths}, {MinMargins, Thousandths},
         {MinMargins, Thousandths}, 0x1 | 0x4},
        {"members can be removed", {DefaultMin, Hundredths}, {}, {}, 0},
        // 0x2 | 0x10 | 0x100 | 0x200 | 0x20
        {"the other options add their own flags", {},
         {TPageSetupFlags::poMargins, TPageSetupFlags::poDisableMargins, TPageSetupFlags::poDisableOrientation,
          TPageSetupFlags::poDisablePaper, TPageSetupFlags::poDisablePrinter},
         {TPageSetupFlags::poMargins, TPageSetupFlags::poDisableMargins, TPageSetupFlags::poDisableOrientation,
          TPageSetupFlags::poDisablePaper, TPageSetupFlags::poDisablePrinter},
         0x332},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PageSet::MergeOptions(c.current, c.assigned), c.stored);
        EXPECT_EQ(PageSet::FlagWord(c.stored), c.flags);
    }
}

TEST(PageSetupOptions, AssigningThroughTheComponentStoresTheMergedSetAndItsFlags)
{
    TPageSetupModel m;
    // Current is {DefaultMin, Hundredths}, so the new MinMargins displaces DefaultMin, and
    // Hundredths has no rival. The flags are 0x1 | 0x8 | 0x2 = 0xB, and the hook flag adds the
    // 0x2000 bit outside Flags().
    m.SetOptions({DefaultMin, Hundredths, MinMargins, TPageSetupFlags::poMargins});
    EXPECT_EQ(m.Options(), (TPageOptions{MinMargins, Hundredths, TPageSetupFlags::poMargins}));
    EXPECT_EQ(m.Flags(), 0x1u | 0x8u | 0x2u);
    EXPECT_EQ(m.Flags() | PageSet::kEnableHookFlag, 0x200Bu);
}

TEST(PageSetupMargins, AMarginNeverGoesBelowItsMinimumNorAMinimumAboveItsMargin)
{
    TPageSetupModel m;
    // Order matters here: a margin below its minimum is raised to it, and a minimum above its
    // margin is refused. The minimum can reach 400 only after the margin has been raised to 900.
    m.SetMarginLeft(1000);
    m.SetMinMarginLeft(250);
    m.SetMarginLeft(100);
    EXPECT_EQ(m.MarginLeft(), 250);  // held at the minimum
    m.SetMinMarginLeft(400);
    EXPECT_EQ(m.MinMarginLeft(), 250);  // held at the margin
    m.SetMarginLeft(900);
    m.SetMinMarginLeft(400);
    EXPECT_EQ(m.MinMarginLeft(), 400);

    // Each side keeps its own pair: the others are still at 0.
    for (TMarginSide side : {TMarginSide::Top, TMarginSide::Right, TMarginSide::Bottom}) {
        // These sides still have margin 0, so a minimum of 300 is refused until the margin is
        // 1000; then -5 is raised to 300.
        m.SetMinMargin(side, 300);
        EXPECT_EQ(m.MinMargin(side), 0) << static_cast<int>(side);
        m.SetMargin(side, 1000);
        m.SetMinMargin(side, 300);
        m.SetMargin(side, -5);
        EXPECT_EQ(m.Margin(side), 300) << static_cast<int>(side);
    }
}

TEST(PageSetupMargins, AnAcceptedDialogStoresThePaperAndClampsTheMargins)
{
    TPageSetupModel m;
    for (TMarginSide side : {TMarginSide::Left, TMarginSide::Top, TMarginSide::Right, TMarginSide::Bottom})
        m.SetMargin(side, 1000);
    m.SetMinMarginTop(500);
    // The margins come in the order left, top, right, bottom. Only top has a minimum, so its 200
    // becomes 500, while 750, 1250 and 0 stay as given.
    m.Accept(8500, 11000, {750, 200, 1250, 0});
    EXPECT_EQ(m.PaperWidth(), 8500);
    EXPECT_EQ(m.PaperLength(), 11000);
    EXPECT_EQ(m.MarginLeft(), 750);
    EXPECT_EQ(m.MarginTop(), 500);
    EXPECT_EQ(m.MarginRight(), 1250);
    EXPECT_EQ(m.MarginBottom(), 0);
}

TEST(PageSetupUnits, LengthsBecomeThousandthsOfAnInchOrHundredthsOfAMillimetre)
{
    using U = PageSet::TMarginUnit;
    using L = PageSet::TLengthUnit;
    struct Case {
        long double length;
        L from;
        U to;
        int units;
    };
    // 72 points make one inch, which is 1000 thousandths of an inch or 2540 hundredths of a
    // millimetre. 210 mm is 210 / 25.4 = 8.2677 in, which becomes 8268. Results beyond int clamp
    // to INT_MAX or INT_MIN.
    const std::vector<Case> cases = {
        {72, L::Point, U::ThousandthsOfInches, 1000},
        {72, L::Point, U::HundredthsOfMillimeters, 2540},
        {8.5L, L::Inch, U::ThousandthsOfInches, 8500},  // letter
        {11, L::Inch, U::HundredthsOfMillimeters, 27940},
        {210, L::Millimetre, U::ThousandthsOfInches, 8268},  // A4 width: 8267.7 rounds up
        {297, L::Millimetre, U::ThousandthsOfInches, 11693},  // 11692.9
        {210, L::Millimetre, U::HundredthsOfMillimeters, 21000},
        {3.53L, L::Millimetre, U::HundredthsOfMillimeters, 353},
        {1, L::Pica, U::ThousandthsOfInches, 167},  // 1/6 inch
        {10, L::Didot, U::HundredthsOfMillimeters, 376},
        {1, L::Cicero, U::HundredthsOfMillimeters, 451},  // 4.512 mm
        {0.0625L, L::Inch, U::ThousandthsOfInches, 62},  // 62.5 goes to the even 62
        {0.1875L, L::Inch, U::ThousandthsOfInches, 188},  // and 187.5 to 188
        {1e12L, L::Inch, U::ThousandthsOfInches, INT_MAX},  // saturates, never wraps
        {-1e12L, L::Inch, U::ThousandthsOfInches, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.length) << " of unit " << static_cast<int>(c.from));
        EXPECT_EQ(PageSet::ToMarginUnits(c.length, c.from, c.to), c.units);
    }
    EXPECT_EQ(PageSet::NaturalUnit(U::ThousandthsOfInches), L::Inch);
    EXPECT_EQ(PageSet::NaturalUnit(U::HundredthsOfMillimeters), L::Millimetre);
    // The reverse conversion goes to the unit's natural length: 1250 thousandths is 1.25 in, and
    // 2540 hundredths is 25.4 mm.
    EXPECT_EQ(PageSet::FromMarginUnits(1250, U::ThousandthsOfInches), 1.25L);
    EXPECT_EQ(PageSet::FromMarginUnits(2540, U::HundredthsOfMillimeters), 25.4L);
}

TEST(PageSetupUnits, TheOptionsChooseTheUnitAndTheLocaleDecidesWithoutOne)
{
    using U = PageSet::TMarginUnit;
    // A unit option decides the unit. Without one, the flag decides: true gives hundredths of a
    // millimetre and false gives thousandths of an inch.
    EXPECT_EQ(PageSet::MarginUnit({Thousandths}, true), U::ThousandthsOfInches);
    EXPECT_EQ(PageSet::MarginUnit({Hundredths}, false), U::HundredthsOfMillimeters);
    EXPECT_EQ(PageSet::MarginUnit({DefaultMin}, true), U::HundredthsOfMillimeters);
    EXPECT_EQ(PageSet::MarginUnit({DefaultMin}, false), U::ThousandthsOfInches);
}

TEST(PageSetupDialogPlace, CentredAcrossWithAThirdOfTheFreeHeightAbove)
{
    // (1920 - 400) div 2 = 760 and (1080 - 300) div 3 = 260.
    EXPECT_EQ(PageSet::CenterDialog(1920, 1080, 400, 300), (PageSet::TDialogPosition{760, 260}));
    // (1025 - 200) div 2 = 412, (769 - 100) div 3 = 223.
    EXPECT_EQ(PageSet::CenterDialog(1025, 769, 200, 100), (PageSet::TDialogPosition{412, 223}));
}

}  // namespace

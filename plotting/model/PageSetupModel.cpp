/*
 * Converts page-setup options and margins. An option set maps to a word of bit flags, and a newly
 * assigned option drops its exclusive partner. Lengths in several units convert to and from whole
 * margin units, with clamping. TPageSetupModel holds the merged options with their flag word, the
 * paper size, and per-side margins kept no smaller than the minimum margins.
 */
#include "PageSetupModel.h"

#include "IntegerHelpers.h"

#include <cmath>
#include <limits>

namespace axilo {

namespace PageSet {

unsigned FlagOf(TPageSetupFlags F)
{
    switch (F) {
    // Default minimum margins add no bit; each other flag adds its own.
    case TPageSetupFlags::poDefaultMinMargins: return 0;
    case TPageSetupFlags::poDisableMargins: return 0x10;
    case TPageSetupFlags::poMargins: return 0x2;
    case TPageSetupFlags::poMinMargins: return 0x1;
    case TPageSetupFlags::poDisableOrientation: return 0x100;
    case TPageSetupFlags::poDisablePaper: return 0x200;
    case TPageSetupFlags::poDisablePrinter: return 0x20;
    case TPageSetupFlags::poHundredthsOfMillimeters: return 0x8;
    case TPageSetupFlags::poThousandthsOfInches: return 0x4;
    }
    return 0;
}

unsigned FlagWord(TPageOptions Options)
{
    unsigned word = 0;
    // Walks the enum values from 0 up to poThousandthsOfInches; for example, {poMargins,
    // poThousandthsOfInches} gives 0x2 | 0x4 = 0x6.
    for (int i = 0; i <= static_cast<int>(TPageSetupFlags::poThousandthsOfInches); ++i) {
        const auto f = static_cast<TPageSetupFlags>(i);
        if (Options.Has(f))
            word |= FlagOf(f);
    }
    return word;
}

namespace {

// Of two partners that exclude each other, one newly added drops the other;
// First is tried first and so wins when both are added together.
void ResolvePartners(TPageOptions Current, TPageOptions& Set, TPageSetupFlags First, TPageSetupFlags Second)
{
    const auto added = [&](TPageSetupFlags f) { return Set.Has(f) && !Current.Has(f); };
    // Take Current {DefaultMinMargins} and Set {DefaultMinMargins, MinMargins}: only MinMargins is
    // new, so DefaultMinMargins is dropped. When both are new, First drops Second, which then no
    // longer counts as added. Partners that were both already present both stay.
    if (added(First))
        Set.Exclude(Second);
    if (added(Second))
        Set.Exclude(First);
}

}  // namespace

TPageOptions MergeOptions(TPageOptions Current, TPageOptions Assigned)
{
    TPageOptions set = Assigned;
    ResolvePartners(Current, set, TPageSetupFlags::poDefaultMinMargins, TPageSetupFlags::poMinMargins);
    ResolvePartners(Current, set, TPageSetupFlags::poHundredthsOfMillimeters, TPageSetupFlags::poThousandthsOfInches);
    return set;
}

TMarginUnit MarginUnit(TPageOptions Options, bool MetricLocale)
{
    // Thousandths of inches is checked first, so it wins when both units are set; when neither is
    // set, the locale decides.
    if (Options.Has(TPageSetupFlags::poThousandthsOfInches))
        return TMarginUnit::ThousandthsOfInches;
    if (Options.Has(TPageSetupFlags::poHundredthsOfMillimeters))
        return TMarginUnit::HundredthsOfMillimeters;
    return MetricLocale ? TMarginUnit::HundredthsOfMillimeters : TMarginUnit::ThousandthsOfInches;
}

namespace {

// Inches per unit: a point is 1/72 inch, a pica 12 points, a didot
// 0.376 mm and a cicero 12 didots.
long double InchesPer(TLengthUnit Unit)
{
    switch (Unit) {
    case TLengthUnit::Millimetre: return 1.0L / 25.4L;
    case TLengthUnit::Point: return 1.0L / 72;
    case TLengthUnit::Inch: return 1;
    case TLengthUnit::Pica: return 12.0L / 72;
    case TLengthUnit::Didot: return 0.376L / 25.4L;
    case TLengthUnit::Cicero: return 12 * 0.376L / 25.4L;
    }
    return 1;
}

}  // namespace

// 1 inch becomes 1000 thousandths of an inch or 2540 hundredths of a millimetre; 10 mm becomes
// 1000 hundredths directly.
int ToMarginUnits(long double Length, TLengthUnit From, TMarginUnit To)
{
    // Millimetres go to hundredths of a millimetre without passing through
    // inches, so whole millimetres stay whole.
    const long double units = From == TLengthUnit::Millimetre && To == TMarginUnit::HundredthsOfMillimeters
                                  ? Length * 100
                              : To == TMarginUnit::ThousandthsOfInches ? Length * InchesPer(From) * 1000
                                                                       : Length * InchesPer(From) * 2540;
    // Results outside int are clamped before rounding: NaN and anything below int's minimum give
    // the minimum, and anything above its maximum gives the maximum.
    constexpr long double lo = std::numeric_limits<int>::min();
    constexpr long double hi = std::numeric_limits<int>::max();
    if (!(units >= lo))  // NaN too
        return std::numeric_limits<int>::min();
    if (units > hi)
        return std::numeric_limits<int>::max();
    return static_cast<int>(IntegerHelpers::RoundInt64(units));
}

TLengthUnit NaturalUnit(TMarginUnit Unit)
{
    return Unit == TMarginUnit::ThousandthsOfInches ? TLengthUnit::Inch : TLengthUnit::Millimetre;
}

long double FromMarginUnits(int Units, TMarginUnit Unit)
{
    // This is the inverse for the natural unit: 2540 hundredths give 25.4 mm, and 1000 thousandths
    // give 1 inch.
    return Units / (Unit == TMarginUnit::ThousandthsOfInches ? 1000.0L : 100.0L);
}

TDialogPosition CenterDialog(int ScreenWidth, int ScreenHeight, int WindowWidth, int WindowHeight)
{
    // The window is centred across, with a third of the spare height above it: a 400 x 300 window
    // on a 1920 x 1080 screen goes to (760, 260). A window larger than the screen gets negative
    // coordinates.
    return {(ScreenWidth - WindowWidth) / 2, (ScreenHeight - WindowHeight) / 3};
}

}  // namespace PageSet

TPageSetupModel::TPageSetupModel()
    : options_{TPageSetupFlags::poDefaultMinMargins, TPageSetupFlags::poHundredthsOfMillimeters}
{
}

void TPageSetupModel::SetOptions(TPageOptions Assigned)
{
    // The flag word is recomputed after each merge, so it always matches options_.
    options_ = PageSet::MergeOptions(options_, Assigned);
    flags_ = PageSet::FlagWord(options_);
}

void TPageSetupModel::SetMargin(TMarginSide Side, int Value)
{
    // A margin is raised to its side's minimum, and SetMinMargin lowers a minimum to its margin,
    // so these setters keep each side's minimum no larger than its margin.
    margins_[Index(Side)] = IntegerHelpers::Max(Value, minMargins_[Index(Side)]);
}

void TPageSetupModel::SetMinMargin(TMarginSide Side, int Value)
{
    minMargins_[Index(Side)] = IntegerHelpers::Min(Value, margins_[Index(Side)]);
}

void TPageSetupModel::Accept(int PaperWidth, int PaperLength, const std::array<int, 4>& Margins)
{
    paperLength_ = PaperLength;
    paperWidth_ = PaperWidth;
    // The margins go through SetMargin, so any below their minimum are raised; Margins is indexed
    // in TMarginSide order.
    for (int i = 0; i < 4; ++i)
        SetMargin(static_cast<TMarginSide>(i), Margins[i]);
}

}  // namespace axilo

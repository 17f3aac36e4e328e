// The page set-up component without its dialog: the option set and the flag
// word it gives, margins and minimum margins held apart by each other, the
// paper size returned by the last accepted dialog, and the arithmetic
// between page lengths and the component's units. TPageSetupDialog
// (PageSetupDialog.h) runs the dialog on top of it.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace axilo {

// The options, in their declared order.
enum class TPageSetupFlags {
    poDefaultMinMargins,
    poDisableMargins,
    poMargins,
    poMinMargins,
    poDisableOrientation,
    poDisablePaper,
    poDisablePrinter,
    poHundredthsOfMillimeters,
    poThousandthsOfInches,
};

// A set of TPageSetupFlags.
class TPageOptions {
public:
    constexpr TPageOptions() = default;
    constexpr TPageOptions(std::initializer_list<TPageSetupFlags> Flags)
    {
        for (TPageSetupFlags f : Flags)
            bits_ |= Bit(f);
    }

    constexpr bool Has(TPageSetupFlags F) const { return (bits_ & Bit(F)) != 0; }
    constexpr void Include(TPageSetupFlags F) { bits_ |= Bit(F); }
    constexpr void Exclude(TPageSetupFlags F) { bits_ &= static_cast<std::uint16_t>(~Bit(F)); }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool operator==(const TPageOptions&) const = default;

private:
    static constexpr std::uint16_t Bit(TPageSetupFlags F) { return static_cast<std::uint16_t>(1u << static_cast<int>(F)); }
    std::uint16_t bits_ = 0;
};

namespace PageSet {

// Added to the flag word while the dialog runs: its hook centres it.
inline constexpr unsigned kEnableHookFlag = 0x2000;

// The dialog flag that an option adds to the flag word (0 for
// poDefaultMinMargins).
unsigned FlagOf(TPageSetupFlags F);

// The OR of the flags of the members of the set.
unsigned FlagWord(TPageOptions Options);

// The set stored when Assigned is written over Current. poDefaultMinMargins
// excludes poMinMargins and poHundredthsOfMillimeters excludes
// poThousandthsOfInches; a member newly added wins over its partner already
// present, and of two partners added together poDefaultMinMargins and
// poHundredthsOfMillimeters win.
TPageOptions MergeOptions(TPageOptions Current, TPageOptions Assigned);

// Units in which margins and paper sizes are held.
enum class TMarginUnit { ThousandthsOfInches, HundredthsOfMillimeters };

// The unit the options choose; with neither unit option the user's
// measurement system decides, as the page set-up dialog does.
TMarginUnit MarginUnit(TPageOptions Options, bool MetricLocale);

// Units of the lengths that a page layout hands over.
enum class TLengthUnit { Millimetre, Point, Inch, Pica, Didot, Cicero };

// A length in the given unit converted to margin units, rounded to the
// nearest integer (halves to even) and kept within the int range.
int ToMarginUnits(long double Length, TLengthUnit From, TMarginUnit To);

// The natural length unit of margin units (inches for thousandths of an
// inch, millimetres for hundredths of a millimetre) and a value in it.
TLengthUnit NaturalUnit(TMarginUnit Unit);
long double FromMarginUnits(int Units, TMarginUnit Unit);

struct TDialogPosition {
    int Left = 0;
    int Top = 0;
    bool operator==(const TDialogPosition&) const = default;
};

// Where a dialog of the given size sits on a screen: centred across, a
// third of the free height above it and two thirds below.
TDialogPosition CenterDialog(int ScreenWidth, int ScreenHeight, int WindowWidth, int WindowHeight);

}  // namespace PageSet

enum class TMarginSide { Left, Top, Right, Bottom };

// State and rules of TPageSetupDialog.
class TPageSetupModel {
public:
    // The options a new component starts with; the flag word stays 0 until
    // options are assigned.
    TPageSetupModel();

    TPageOptions Options() const { return options_; }
    void SetOptions(TPageOptions Assigned);
    unsigned Flags() const { return flags_; }

    // A margin never goes below its minimum and a minimum never above its
    // margin.
    int Margin(TMarginSide Side) const { return margins_[Index(Side)]; }
    void SetMargin(TMarginSide Side, int Value);
    int MinMargin(TMarginSide Side) const { return minMargins_[Index(Side)]; }
    void SetMinMargin(TMarginSide Side, int Value);

    int MarginLeft() const { return Margin(TMarginSide::Left); }
    int MarginTop() const { return Margin(TMarginSide::Top); }
    int MarginRight() const { return Margin(TMarginSide::Right); }
    int MarginBottom() const { return Margin(TMarginSide::Bottom); }
    void SetMarginLeft(int V) { SetMargin(TMarginSide::Left, V); }
    void SetMarginTop(int V) { SetMargin(TMarginSide::Top, V); }
    void SetMarginRight(int V) { SetMargin(TMarginSide::Right, V); }
    void SetMarginBottom(int V) { SetMargin(TMarginSide::Bottom, V); }
    int MinMarginLeft() const { return MinMargin(TMarginSide::Left); }
    int MinMarginTop() const { return MinMargin(TMarginSide::Top); }
    int MinMarginRight() const { return MinMargin(TMarginSide::Right); }
    int MinMarginBottom() const { return MinMargin(TMarginSide::Bottom); }
    void SetMinMarginLeft(int V) { SetMinMargin(TMarginSide::Left, V); }
    void SetMinMarginTop(int V) { SetMinMargin(TMarginSide::Top, V); }
    void SetMinMarginRight(int V) { SetMinMargin(TMarginSide::Right, V); }
    void SetMinMarginBottom(int V) { SetMinMargin(TMarginSide::Bottom, V); }

    // Paper size returned by the last accepted dialog, in the margin units.
    int PaperLength() const { return paperLength_; }
    int PaperWidth() const { return paperWidth_; }

    // Takes what an accepted dialog returned: the paper size, then the
    // margins through their writers.
    void Accept(int PaperWidth, int PaperLength, const std::array<int, 4>& Margins);

private:
    static constexpr int Index(TMarginSide Side) { return static_cast<int>(Side); }

    TPageOptions options_;
    unsigned flags_ = 0;
    std::array<int, 4> margins_{};
    std::array<int, 4> minMargins_{};
    int paperLength_ = 0;
    int paperWidth_ = 0;
};

}  // namespace axilo

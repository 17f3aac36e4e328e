/*
 * Implements the numeric edit model and its helpers: value text in general or hexadecimal form,
 * unit words put into a label, and the limits on an entry. The limit setters, SetNumber and
 * Validate all read the limits through LowLimit and HighLimit, which narrow them to the 32-bit
 * range in hex mode so that hex text stays readable. Only Validate writes valid_; SetText leaves
 * it as the last check set it.
 */
#include "DataEdit.h"

#include "Exceptions.h"
#include "Evaluator.h"
#include "NumberFormat.h"
#include "IntegerHelpers.h"
#include "OneBasedStrings.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace axilo {

namespace DataEdit {

namespace {

struct UnitWord {
    std::string_view token;
    std::string_view english;
    std::string_view si;
};

// Tested in this order: the first kind found is the only one replaced.
constexpr std::array<UnitWord, 5> kForceTokens{{
    {"F6", "slug", "Mg"},
    {"F5", "sec", "sec"},
    {"F4", "lb-sec2/in", "Mg"},
    {"F2", "tons", "kN"},
    {"F1", "kips", "kN"},
}};
constexpr UnitWord kForce{"F", "lbs", "kN"};

constexpr std::array<UnitWord, 3> kLengthTokens{{
    {"L2", "ft", "m"},
    {"L1", "in", "mm"},
    {"L3", "rad", "rad"},
}};
constexpr UnitWord kLength{"L", "in", "m"};

// Picks the first token in array order found anywhere in the text, else the bare word, and
// replaces every occurrence of that token only. For example, "F1 F2" with Units 1 gives "F1 tons",
// because F2 is tested before F1.
template <std::size_t N>
std::string ReplaceFirstKind(const std::string& text, const std::array<UnitWord, N>& tokens,
                             const UnitWord& bare, int units)
{
    const UnitWord* kind = &bare;
    for (const auto& t : tokens)
        if (text.find(t.token) != std::string::npos) {
            kind = &t;
            break;
        }
    // ExpandUnits returns early for Units 3, so only 1 (the english words) or 2 (the si words)
    // reach here.
    return OneBasedStrings::ReplaceAll(text, kind->token, units == 1 ? kind->english : kind->si);
}

}  // namespace

std::string WidestFixedValue()
{
    return FormatGeneral(-88888888.8888888888L, 18, 0);
}

std::string FormatValue(bool Hex, long double X)
{
    if (!Hex)
        return FormatGeneral(X, 18, 0);
    const std::int64_t n = IntegerHelpers::RoundInt64(X);
    // The range check comes before the narrowing casts below, so the casts never overflow.
    if (n < INT32_MIN || n > INT32_MAX)
        throw EInvalidOp(kInvalidOpMessage);
    // Going through int32_t gives the two's-complement bits: -1 becomes 0xFFFFFFFF, giving
    // "$FFFFFFFF".
    std::uint32_t bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(n));
    std::string digits;
    // The do-while writes at least one digit, so 0 gives "0", padded to "$0000"; 255 gives "FF",
    // then "$00FF".
    do {
        digits.insert(digits.begin(), "0123456789ABCDEF"[bits % 16]);
        bits /= 16;
    } while (bits != 0);
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return "$" + digits;
}

int ClampUnits(int Units)
{
    return Units < 1 ? 1 : Units > 3 ? 3 : Units;
}

std::string ExpandUnits(std::string_view UnitsString, int Units)
{
    Units = ClampUnits(Units);
    if (Units == 3)
        return std::string(UnitsString);
    // The force words are replaced first, then the length pass runs on that result: "F1-L2" with
    // Units 2 gives "kN-L2", then "kN-m".
    const std::string forces = ReplaceFirstKind(std::string(UnitsString), kForceTokens, kForce, Units);
    return ReplaceFirstKind(forces, kLengthTokens, kLength, Units);
}

std::string LabelText(std::string_view Caption, std::string_view UnitsString, int Units)
{
    std::string text(Caption);
    if (!UnitsString.empty())
        text += " (" + ExpandUnits(UnitsString, Units) + ")";
    return text;
}

}  // namespace DataEdit

namespace {

// High is applied before low, so if low exceeds high the result is low.
long double ClampInto(long double x, long double low, long double high)
{
    if (x > high)
        x = high;
    if (x < low)
        x = low;
    return x;
}

long double Int32Range(long double x)
{
    return ClampInto(x, DataEdit::kInt32Min, DataEdit::kInt32Max);
}

}  // namespace

// The clamp does not change minVal_, so turning hex off restores the wider limit.
long double TDataEditModel::LowLimit() const
{
    return hex_ ? Int32Range(minVal_) : minVal_;
}

long double TDataEditModel::HighLimit() const
{
    return hex_ ? Int32Range(maxVal_) : maxVal_;
}

long double TDataEditModel::Number() const
{
    return Evaluator::Evaluate(text_);
}

// Only Exception-derived errors are turned into false.
bool TDataEditModel::TryNumber(long double& X) const
{
    try {
        X = Number();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

std::string TDataEditModel::NumberText(long double X) const
{
    return DataEdit::FormatValue(hex_, ClampInto(X, LowLimit(), HighLimit()));
}

void TDataEditModel::SetNumber(long double X)
{
    text_ = NumberText(X);
}

// With limits 0..100 and text "50", SetMaxVal(20) writes "20" and then stores 20 as the maximum.
void TDataEditModel::SetMaxVal(long double X)
{
    if (X < minVal_)
        X = minVal_;
    if (integerOnly_)
        X = Int32Range(X);
    long double current = 0;
    if (TryNumber(current) && X < current)
        SetNumber(X);  // still clamped by the old limits
    maxVal_ = X;
}

void TDataEditModel::SetMinVal(long double X)
{
    if (X > maxVal_)
        X = maxVal_;
    if (integerOnly_)
        X = Int32Range(X);
    // Unlike SetMaxVal, the limit is stored before SetNumber, so the clamp uses the new minimum:
    // with limits 0..100 and text "5", SetMinVal(10) writes "10".
    minVal_ = X;
    long double current = 0;
    if (TryNumber(current) && X > current)
        SetNumber(X);
}

void TDataEditModel::SetIntegerOnly(bool B)
{
    integerOnly_ = B;
    if (B) {
        // Sending each limit through its setter clamps it to 32 bits and moves the current text
        // onto it. Turning the mode off leaves the limits narrowed.
        SetMaxVal(maxVal_);
        SetMinVal(minVal_);
    }
}

TValidationOutcome TDataEditModel::Validate()
{
    // Cleared first, so every early return leaves Valid() false.
    valid_ = false;
    TValidationOutcome out;
    long double x = 0;
    try {
        x = Number();
    } catch (const EAssignError& e) {
        // EAssignError is caught before the general Exception, so integer-only mode can give its
        // own message for malformed text.
        out.Message = integerOnly_ ? "Entry must be a valid integer." : e.Message();
        return out;
    } catch (const Exception& e) {
        // Arithmetic faults (division by zero ...) refuse the entry too.
        out.Message = e.Message();
        return out;
    }
    if (integerOnly_ && std::trunc(x) != x) {
        out.Message = "Entry must be an integer.";
        return out;
    }
    if (x < LowLimit()) {
        // With limits 0..10, an entry of 12 turns the text into 10's text, and the message names
        // 10.
        SetNumber(LowLimit());
        out.Message = "Entry must be greater than or equal to " + DataEdit::FormatValue(hex_, LowLimit());
        return out;
    }
    if (x > HighLimit()) {
        SetNumber(HighLimit());
        out.Message = "Entry must be less than or equal to " + DataEdit::FormatValue(hex_, HighLimit());
        return out;
    }
    // An accepted entry is rewritten in the form FormatValue gives.
    text_ = DataEdit::FormatValue(hex_, x);
    valid_ = true;
    out.Valid = true;
    out.Value = x;
    return out;
}

}  // namespace axilo

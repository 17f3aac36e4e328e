// The numeric edit box without its window: the text, the limits, the
// integer-only and hexadecimal modes, the unit words of its label and the
// check that an entry goes through when the box is left.
#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace axilo {

static_assert(std::numeric_limits<long double>::digits == 64, "values are held as 80-bit extended");

namespace DataEdit {

// The default limits: mantissa FFFFFFFFFFFFFFB0, biased exponent 7FFE, so
// about 1.18973149535723176E4932 (in effect no limit).
inline constexpr long double kNoLimit = 0xF.FFFFFFFFFFFFFBp+16380L;

// The range of integer-only limits and of hexadecimal values (a "$" text
// is read back as a 32-bit integer).
inline constexpr long double kInt32Min = -2147483648.0L;
inline constexpr long double kInt32Max = 2147483647.0L;

// With Hex: "$" and the upper-case hexadecimal digits of X rounded to the
// nearest integer (ties to even), at least 4 digits; negatives as their
// 32-bit two's complement ($FFFFFFFF is -1), as the evaluator reads them.
// A rounded value outside the 32-bit range raises EInvalidOp.
// Without Hex: the general format with 18 significant digits.
std::string FormatValue(bool Hex, long double X);

// A text as wide as the widest value the fixed form of FormatValue gives
// (a sign, 18 digits and the separator), for sizing a box to its values.
std::string WidestFixedValue();

// The edit's own unit words: Units 3 leaves the text as written; otherwise
// only the first force token kind found (F6, F5, F4, F2, F1, else every "F")
// and then the first length token kind found (L2, L1, L3, else every "L")
// are replaced. Units outside 1..3 are taken as the nearest of them.
std::string ExpandUnits(std::string_view UnitsString, int Units);

// Units below 1 become 1, above 3 become 3.
int ClampUnits(int Units);

// The label: Caption, followed by " (" unit words ")" when there are units.
std::string LabelText(std::string_view Caption, std::string_view UnitsString, int Units);

}  // namespace DataEdit

// What the check of an entry found.
struct TValidationOutcome {
    bool Valid = false;
    long double Value = 0;  // the accepted value when Valid
    std::string Message;    // what the user is told when not Valid
};

// State and rules of one numeric edit. The window shows Text() and hands
// typed text back through SetText().
class TDataEditModel {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string Text) { text_ = std::move(Text); }

    // The value of the text; raises EAssignError for malformed text and
    // EMathError for an arithmetic fault.
    long double Number() const;
    // Clamps X into the limits and writes it as the text.
    void SetNumber(long double X);
    // The text SetNumber(X) would write.
    std::string NumberText(long double X) const;

    bool IntegerOnly() const { return integerOnly_; }
    // Turning it on brings both limits into the 32-bit integer range.
    void SetIntegerOnly(bool B);

    bool Hex() const { return hex_; }
    void SetHex(bool B) { hex_ = B; }

    long double MinVal() const { return minVal_; }
    long double MaxVal() const { return maxVal_; }
    // Each limit is kept on its side of the other; a current value beyond
    // the new limit is moved onto it.
    void SetMinVal(long double X);
    void SetMaxVal(long double X);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string Caption) { caption_ = std::move(Caption); }
    const std::string& UnitsString() const { return unitsString_; }
    void SetUnitsString(std::string UnitsString) { unitsString_ = std::move(UnitsString); }
    int Units() const { return units_; }
    void SetUnits(int N) { units_ = DataEdit::ClampUnits(N); }

    std::string ExpandUnits() const { return DataEdit::ExpandUnits(unitsString_, units_); }
    std::string LabelText() const { return DataEdit::LabelText(caption_, unitsString_, units_); }

    // Result of the last Validate.
    bool Valid() const { return valid_; }

    // The check run when the box is left: evaluates the text, refuses a
    // fraction when integer-only and a value outside the limits (writing the
    // broken limit into the text), and on success replaces the text by the
    // value's text. Never raises: every failure comes back as a message.
    TValidationOutcome Validate();

private:
    // The limits in force; hexadecimal text holds 32-bit integers only.
    long double LowLimit() const;
    long double HighLimit() const;
    // Number, or false when the text is no value (limits then leave it be).
    bool TryNumber(long double& X) const;

    std::string text_ = "0";
    std::string caption_;
    bool integerOnly_ = false;
    bool hex_ = false;
    long double minVal_ = -DataEdit::kNoLimit;
    long double maxVal_ = DataEdit::kNoLimit;
    std::string unitsString_;
    int units_ = 1;
    bool valid_ = false;
};

}  // namespace axilo

/*
 * Unit tests for the number entry model and its free helpers. FormatValue is checked in general
 * and "$" hex form, ExpandUnits and LabelText in each units system, and Validate against a
 * parameter table that sets the flags and limits before the text. The fixtures hold a
 * DecimalSeparatorScope so that every expected string uses a known separator. The later tests
 * cover how limit writers, SetNumber and Number rewrite or read back the text after a refusal or a
 * clamp.
 */
#include "DataEdit.h"

#include "DecimalSeparator.h"
#include "Exceptions.h"
#include "Evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using axilo::TDataEditModel;
using axilo::DataEdit::kNoLimit;

// Every test here writes and reads number text with ".".
class DataEditTest : public ::testing::Test {
protected:
    // As a fixture member it is built before each test body and destroyed after it, so it covers
    // every step of a TEST_F test.
    axilo::DecimalSeparatorScope separator_{'.'};
};

// Checks that kNoLimit has the largest biased exponent short of the all-ones one, with the sign
// clear, so it is a positive, finite value near the top of the long double range.
TEST_F(DataEditTest, NoLimitIsTheLargestValueWithMantissaB0)
{
    // x87 extended layout: 64-bit mantissa, then sign and 15-bit exponent.
    unsigned char bytes[sizeof(long double)] = {};
    // Only the ten meaningful bytes are copied. Any padding up to sizeof(long double) stays zero
    // from the initializer, so it cannot affect the checks.
    std::memcpy(bytes, &kNoLimit, 10);
    std::uint64_t mantissa = 0;
    std::memcpy(&mantissa, bytes, 8);
    // Byte 9 also holds the sign bit, so expecting 0x7FFE checks both the exponent and a positive
    // sign.
    const unsigned exponent = bytes[8] | (bytes[9] << 8);
    EXPECT_EQ(mantissa, 0xFFFFFFFFFFFFFFB0u);
    EXPECT_EQ(exponent, 0x7FFEu);
}

TEST_F(DataEditTest, FormatValueGeneral)
{
    struct Case {
        long double x;
        const char* text;
    };
    // 18 significant digits, fixed while at most 18 digits stand before the
    // point and the value is at least 0.0001.
    const std::vector<Case> cases = {
        {0, "0"},
        {5, "5"},
        {0.1L, "0.1"},
        {-2.5L, "-2.5"},
        {1234.5L, "1234.5"},
        {1.0L / 3, "0.333333333333333333"},    // 19th digit 3: rounds down
        {2.0L / 3, "0.666666666666666667"},    // 19th digit 6: rounds up
        {123456789012345678.0L, "123456789012345678"},  // 18 digits: fixed
        {1e18L, "1E18"},                        // 19 digits before the point
        {0.0001L, "0.0001"},
        {0.00001L, "1E-5"},
        {kNoLimit, "1.18973149535723176E4932"},
        {-kNoLimit, "-1.18973149535723176E4932"},
    };
    // The value is streamed as a double only to make a failure message readable. The comparison
    // itself uses the long double.
    for (const auto& c : cases)
        EXPECT_EQ(axilo::DataEdit::FormatValue(false, c.x), c.text) << static_cast<double>(c.x);
}

// Hex text is "$" and at least four upper-case digits of the value rounded to the nearest integer,
// with ties going to the even one. Negatives are shown in 32-bit two's complement.
TEST_F(DataEditTest, FormatValueHex)
{
    struct Case {
        long double x;
        const char* text;
    };
    const std::vector<Case> cases = {
        {255, "$00FF"},
        {0, "$0000"},
        {65535, "$FFFF"},
        {65536, "$10000"},          // more than four digits when needed
        {10.49L, "$000A"},
        {2.5L, "$0002"},            // ties to the even neighbour
        {3.5L, "$0004"},
        {4095.5L, "$1000"},         // 4095 is odd: up to 4096 = $1000
        {-1, "$FFFFFFFF"},          // 32-bit two's complement
        {-2147483648.0L, "$80000000"},
        {2147483647.0L, "$7FFFFFFF"},
    };
    for (const auto& c : cases) {
        const std::string text = axilo::DataEdit::FormatValue(true, c.x);
        EXPECT_EQ(text, c.text) << static_cast<double>(c.x);
        // The evaluator reads the text back as the rounded value.
        EXPECT_EQ(axilo::Evaluator::Evaluate(text), std::nearbyint(c.x)) << text;
    }
}

TEST_F(DataEditTest, FormatValueHexOutsideThirtyTwoBitsRaises)
{
    // The two values just outside the signed 32-bit range on each side, plus two far larger
    // values, must raise EInvalidOp rather than wrap.
    for (long double x : {2147483648.0L, -2147483649.0L, 1e30L, kNoLimit})
        EXPECT_THROW(axilo::DataEdit::FormatValue(true, x), axilo::EInvalidOp) << static_cast<double>(x);
}

// A plain TEST has no fixture separator, so the comma scope here decides the format. Both the
// typed "0,5" and the written-back "1,5" use the comma, so parsing and formatting follow the same
// setting.
TEST(DataEditSeparatorTest, UsesTheUsersSeparator)
{
    axilo::DecimalSeparatorScope comma(',');
    EXPECT_EQ(axilo::DataEdit::FormatValue(false, 2.5L), "2,5");
    TDataEditModel m;
    m.SetText("0,5+1");
    EXPECT_TRUE(m.Validate().Valid);
    EXPECT_EQ(m.Text(), "1,5");
}

TEST(DataEditUnitsTest, ExpandUnits)
{
    struct Case {
        const char* units;
        int system;
        const char* words;
    };
    const std::vector<Case> cases = {
        {"L2", 1, "ft"},
        {"L2", 2, "m"},
        {"L2", 3, "L2"},
        {"F/L\u00B2", 1, "lbs/in\u00B2"},
        {"F/L\u00B2", 2, "kN/m\u00B2"},
        {"F/L\u00B2", 3, "F/L\u00B2"},
        {"F/L2^2", 1, "lbs/ft^2"},
        {"F/L2^2", 2, "kN/m^2"},
        {"F2/L2^3", 2, "kN/m^3"},
        {"F/L^2", 1, "lbs/in^2"},
        {"F1", 1, "kips"},
        {"F2", 1, "tons"},
        {"F2", 2, "kN"},
        {"F4", 1, "lb-sec2/in"},
        {"F4", 2, "Mg"},
        {"F5", 2, "sec"},
        {"F6/L3", 1, "slug/rad"},
        {"F6", 2, "Mg"},
        {"F1/L1", 2, "kN/mm"},
        {"L", 1, "in"},
        {"L", 2, "m"},
        // Lower-case words are no tokens.
        {"deg", 1, "deg"},
        {"in", 2, "in"},
        // Only the first force kind and the first length kind found.
        {"F2/F", 1, "tons/F"},
        {"F6F5", 1, "slugF5"},
        {"F-L1/L", 1, "lbs-in/L"},
        {"F-L1/L", 2, "kN-mm/L"},
        {"L1/L2", 1, "L1/ft"},      // L2 is tested before L1
        {"", 1, ""},
        // Out-of-range systems count as the nearest one.
        {"L2", 0, "ft"},
        {"L2", 7, "L2"},
    };
    // The units string and system are streamed on failure to name the case.
    for (const auto& c : cases)
        EXPECT_EQ(axilo::DataEdit::ExpandUnits(c.units, c.system), c.words) << c.units << " / " << c.system;
}

// The label is the caption followed by the expanded units in parentheses. With an empty units
// string the caption is returned alone, with no parentheses.
TEST(DataEditUnitsTest, LabelText)
{
    struct Case {
        const char* caption;
        const char* units;
        int system;
        const char* label;
    };
    const std::vector<Case> cases = {
        {"Depth", "L2", 1, "Depth (ft)"},
        {"Depth", "L2", 2, "Depth (m)"},
        {"Depth", "L2", 3, "Depth (L2)"},
        {"Depth", "", 2, "Depth"},
        {"Unit weight", "F/L2^3", 1, "Unit weight (lbs/ft^3)"},
        {"Friction angle", "deg", 2, "Friction angle (deg)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(axilo::DataEdit::LabelText(c.caption, c.units, c.system), c.label);

    // The model builds the same label from its caption, units string and units system.
    TDataEditModel m;
    m.SetCaption("Depth");
    m.SetUnitsString("L2");
    m.SetUnits(2);
    EXPECT_EQ(m.LabelText(), "Depth (m)");
}

TEST(DataEditUnitsTest, UnitsAreClampedToOneToThree)
{
    // Each pair is a given system and the value Units() must report.
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {-5, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}};
    for (const auto& [given, kept] : cases) {
        TDataEditModel m;
        m.SetUnits(given);
        EXPECT_EQ(m.Units(), kept) << given;
    }
}

// One Validate scenario. value is compared only when valid is true, so refused rows carry 0 there.
struct ValidationCase {
    const char* name;
    bool integerOnly;
    bool hex;
    long double minVal;
    long double maxVal;
    const char* typed;
    bool valid;
    const char* textAfter;
    const char* message;
    long double value;  // when valid
};

// gtest finds this overload by argument-dependent lookup and prints it in failure output instead
// of a raw byte dump of the struct.
void PrintTo(const ValidationCase& c, std::ostream* os)
{
    *os << c.name << " \"" << c.typed << '"';
}

class DataEditValidation : public ::testing::TestWithParam<ValidationCase> {
protected:
    axilo::DecimalSeparatorScope separator_{'.'};
};

// Integer-only is set before the limits so that they are clamped to the 32-bit range. SetMaxVal
// precedes SetMinVal because a later writer yields to the earlier limit. SetText comes last
// because each limit writer may rewrite the current text.
TEST_P(DataEditValidation, Entry)
{
    const ValidationCase& c = GetParam();
    TDataEditModel m;
    m.SetIntegerOnly(c.integerOnly);
    m.SetHex(c.hex);
    m.SetMaxVal(c.maxVal);
    m.SetMinVal(c.minVal);
    m.SetText(c.typed);

    const axilo::TValidationOutcome out = m.Validate();
    EXPECT_EQ(out.Valid, c.valid);
    // Valid() keeps the result of the last Validate call.
    EXPECT_EQ(m.Valid(), c.valid);
    EXPECT_EQ(m.Text(), c.textAfter);
    EXPECT_EQ(out.Message, c.message);
    if (c.valid) {
        EXPECT_EQ(out.Value, c.value);
    }
}

constexpr long double N = kNoLimit;
// "\r" separates the two lines of the evaluator's message.
const char* const kInvalidChars = "Entry could not be evaluated:\rinvalid character(s) in expression";

// On a broken limit the text becomes the limit, and the message shows it in the same form: "$00FF"
// in hex, 2147483647 under integer-only. HexRounded keeps the unrounded 2.5 as Value while the
// text shows $0002. HexTooLarge gives 4294836225, above 2147483647, so the hex ceiling applies
// even with no user limit. The lambda names each instance by its name field, so names must stay
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataEditValidation,
    ::testing::Values(
        // The expression is replaced by its value.
        ValidationCase{"Sum", false, false, -N, N, "2+3", true, "5", "", 5},
        ValidationCase{"Tenth", false, false, -N, N, "0.1", true, "0.1", "", 0.1L},
        ValidationCase{"Blanks", false, false, -N, N, " 1e-3 ", true, "0.001", "", 0.001L},
        ValidationCase{"Parens", false, false, -N, N, "2*(3+4)", true, "14", "", 14},
        // The evaluator's own two-line messages, text left as typed.
        ValidationCase{"Letters", false, false, -N, N, "abc", false, "abc", kInvalidChars, 0},
        ValidationCase{"Trailing", false, false, -N, N, "2+", false, "2+",
                       "Entry could not be evaluated:\rinvalid expression", 0},
        ValidationCase{"Empty", false, false, -N, N, "", false, "",
                       "Entry could not be evaluated:\rentry cannot be blank", 0},
        ValidationCase{"Paren", false, false, -N, N, "2)", false, "2)",
                       "Entry could not be evaluated:\r() (parentheses) do not match", 0},
        // Integer-only.
        ValidationCase{"IntHalf", true, false, -N, N, "2.5", false, "2.5", "Entry must be an integer.", 0},
        ValidationCase{"IntQuotient", true, false, -N, N, "6/4", false, "6/4", "Entry must be an integer.", 0},
        ValidationCase{"IntWhole", true, false, -N, N, "6/3", true, "2", "", 2},
        ValidationCase{"IntLetters", true, false, -N, N, "abc", false, "abc", "Entry must be a valid integer.", 0},
        ValidationCase{"IntEmpty", true, false, -N, N, "", false, "", "Entry must be a valid integer.", 0},
        // Integer-only limits are the 32-bit range.
        ValidationCase{"IntHigh", true, false, -N, N, "3e9", false, "2147483647",
                       "Entry must be less than or equal to 2147483647", 0},
        ValidationCase{"IntLow", true, false, -N, N, "0-3e9", false, "-2147483648",
                       "Entry must be greater than or equal to -2147483648", 0},
        // Limits are inclusive; a broken one is written into the text.
        ValidationCase{"MinEqual", false, false, 0, N, "0", true, "0", "", 0},
        ValidationCase{"BelowMin", false, false, 0, N, "-1", false, "0",
                       "Entry must be greater than or equal to 0", 0},
        ValidationCase{"JustBelowMin", false, false, 0, N, "-0.0001", false, "0",
                       "Entry must be greater than or equal to 0", 0},
        ValidationCase{"MaxEqual", false, false, -N, 100, "100", true, "100", "", 100},
        ValidationCase{"AboveMax", false, false, -N, 100, "100.5", false, "100",
                       "Entry must be less than or equal to 100", 0},
        ValidationCase{"ExprAboveMax", false, false, -N, 100, "50*3", false, "100",
                       "Entry must be less than or equal to 100", 0},
        ValidationCase{"BelowFractionalMin", false, false, 1.5L, 2.5L, "1", false, "1.5",
                       "Entry must be greater than or equal to 1.5", 0},
        ValidationCase{"AboveFractionalMax", false, false, 1.5L, 2.5L, "3", false, "2.5",
                       "Entry must be less than or equal to 2.5", 0},
        ValidationCase{"TenthMin", false, false, 0.1L, 10, "0.05", false, "0.1",
                       "Entry must be greater than or equal to 0.1", 0},
        // Hexadecimal.
        ValidationCase{"HexText", false, true, -N, N, "$ff", true, "$00FF", "", 255},
        ValidationCase{"HexFromDecimal", false, true, -N, N, "255", true, "$00FF", "", 255},
        ValidationCase{"HexNegative", false, true, -N, N, "-1", true, "$FFFFFFFF", "", -1},
        ValidationCase{"HexRounded", false, true, -N, N, "2.5", true, "$0002", "", 2.5L},
        ValidationCase{"HexAboveMax", false, true, -N, 255, "256", false, "$00FF",
                       "Entry must be less than or equal to $00FF", 0},
        // 65535 * 65535 = 4294836225 does not fit a "$" text.
        ValidationCase{"HexTooLarge", false, true, -N, N, "$FFFF*$FFFF", false, "$7FFFFFFF",
                       "Entry must be less than or equal to $7FFFFFFF", 0},
        ValidationCase{"HexTooSmall", false, true, -N, N, "0-3e9", false, "$80000000",
                       "Entry must be greater than or equal to $80000000", 0},
        // Arithmetic faults refuse the entry like any other.
        ValidationCase{"DivByZero", false, false, -N, N, "1/0", false, "1/0", "Division by zero", 0},
        ValidationCase{"IntDivByZero", true, false, -N, N, "1/0", false, "1/0", "Division by zero", 0},
        ValidationCase{"Domain", false, false, -N, N, "sqrt(0-1)", false, "sqrt(0-1)",
                       "Invalid floating point operation", 0}),
    [](const ::testing::TestParamInfo<ValidationCase>& info) { return std::string(info.param.name); });

// -1 is refused and replaced by 0. Validating again accepts 0 because limits are inclusive.
TEST_F(DataEditTest, SubstitutedLimitPassesTheNextValidation)
{
    TDataEditModel m;
    m.SetMinVal(0);
    m.SetText("-1");
    EXPECT_FALSE(m.Validate().Valid);
    EXPECT_FALSE(m.Valid());
    EXPECT_EQ(m.Text(), "0");
    const auto again = m.Validate();
    EXPECT_TRUE(again.Valid);
    EXPECT_TRUE(m.Valid());
    EXPECT_EQ(again.Value, 0);

    // A later refusal clears Valid again.
    m.SetText("x");
    // A refusal after an acceptance must reset the stored state.
    EXPECT_FALSE(m.Validate().Valid);
    EXPECT_FALSE(m.Valid());
}

// In hex mode SetNumber writes "$" text and Number evaluates it back. 1e30 lies outside the signed
// 32-bit range, so SetNumber clamps it to 2147483647 and does not raise the way FormatValue does.
TEST_F(DataEditTest, HexNumberRoundTrip)
{
    TDataEditModel m;
    m.SetHex(true);
    m.SetNumber(255);
    EXPECT_EQ(m.Text(), "$00FF");
    EXPECT_EQ(m.Number(), 255);
    m.SetNumber(1e30L);  // clamped to what a "$" text holds
    EXPECT_EQ(m.Text(), "$7FFFFFFF");
}

// Unlike Validate, which turns faults into messages, Number lets the evaluator's exceptions
// through: EAssignError for a malformed expression and EZeroDivide for division by zero.
TEST_F(DataEditTest, NumberOfBadTextRaises)
{
    TDataEditModel m;
    m.SetText("2+");
    EXPECT_THROW(m.Number(), axilo::EAssignError);
    m.SetText("1/0");
    EXPECT_THROW(m.Number(), axilo::EZeroDivide);
}

TEST_F(DataEditTest, SetNumberClampsIntoTheLimits)
{
    struct Case {
        long double x;
        const char* text;
    };
    // With limits 0 and 10: 20 becomes "10" and -3 becomes "0". 2.5 is kept because the model is
    // not integer-only, and the bounds 0 and 10 stay as they are.
    const std::vector<Case> cases = {{20, "10"}, {-3, "0"}, {2.5L, "2.5"}, {10, "10"}, {0, "0"}};
    for (const auto& c : cases) {
        TDataEditModel m;
        m.SetMaxVal(10);
        m.SetMinVal(0);
        m.SetNumber(c.x);
        EXPECT_EQ(m.Text(), c.text) << static_cast<double>(c.x);
    }
}

// Each case runs a setter sequence on a fresh model, whose value starts at 0 with limits -N and N.
// Then it checks both limits and the resulting text.
TEST_F(DataEditTest, LimitWriters)
{
    struct Case {
        const char* name;
        std::function<void(TDataEditModel&)> steps;
        long double minVal;
        long double maxVal;
        const char* text;
    };
    const std::vector<Case> cases = {
        // SetMinVal(5) moves the value 0 up to 5; the max is raised to the min.
        {"MaxBelowMin", [](TDataEditModel& m) { m.SetMinVal(5); m.SetMaxVal(2); }, 5, 5, "5"},
        // SetMaxVal(-3) moves 0 down to -3; the min is lowered to the max.
        {"MinAboveMax", [](TDataEditModel& m) { m.SetMaxVal(-3); m.SetMinVal(10); }, -3, -3, "-3"},
        {"IntegerOnlyLowersLimits", [](TDataEditModel& m) { m.SetMaxVal(1e10L); m.SetIntegerOnly(true); },
         -2147483648.0L, 2147483647.0L, "0"},
        {"IntegerOnlyClampsLaterLimits",
         [](TDataEditModel& m) { m.SetIntegerOnly(true); m.SetMinVal(-1e10L); m.SetMaxVal(1e10L); },
         -2147483648.0L, 2147483647.0L, "0"},
        {"FractionalLimitsKept", [](TDataEditModel& m) { m.SetMaxVal(2.5L); m.SetMinVal(-0.5L); }, -0.5L, 2.5L, "0"},
        {"MaxBelowValueMovesIt", [](TDataEditModel& m) { m.SetText("50"); m.SetMaxVal(20); }, -N, 20, "20"},
        {"MaxAboveValueKeepsIt", [](TDataEditModel& m) { m.SetText("50"); m.SetMaxVal(60); }, -N, 60, "50"},
        {"MinAboveValueMovesIt", [](TDataEditModel& m) { m.SetText("2*3"); m.SetMinVal(10); }, 10, N, "10"},
        {"MinEqualToValueKeepsText", [](TDataEditModel& m) { m.SetText("2*5"); m.SetMinVal(10); }, 10, N, "2*5"},
        // The moved value is still clamped by the old upper limit 10.
        {"MovedValueUsesOldMax",
         [](TDataEditModel& m) { m.SetMaxVal(10); m.SetText("50"); m.SetMaxVal(20); }, -N, 20, "10"},
        // A text that is no value is left alone, and nothing is raised.
        {"BadTextKept", [](TDataEditModel& m) { m.SetText("abc"); m.SetMaxVal(-5); }, -N, -5, "abc"},
        {"FaultyTextKept", [](TDataEditModel& m) { m.SetText("1/0"); m.SetMinVal(1); }, 1, N, "1/0"},
    };
    for (const auto& c : cases) {
        TDataEditModel m;
        // A throw ends the whole test at the first failing case. The "BadTextKept" and
        // "FaultyTextKept" rows rely on limit writers swallowing evaluation faults.
        ASSERT_NO_THROW(c.steps(m)) << c.name;
        EXPECT_EQ(m.MinVal(), c.minVal) << c.name;
        EXPECT_EQ(m.MaxVal(), c.maxVal) << c.name;
        EXPECT_EQ(m.Text(), c.text) << c.name;
    }
}

}  // namespace

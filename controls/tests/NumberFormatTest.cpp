/*
 * Tests number-to-text and text-to-number conversion and the process-wide decimal separator they
 * share. FormatGeneral and Format use the separator in force unless one is passed, and TextToFloat
 * takes it as an argument. DecimalSeparatorScope sets the separator and puts the previous one back
 * when it goes out of scope. LocaleDecimalSeparator reads the separator from the locale that the
 * environment selects, falling back to a point.
 */
#include "DecimalSeparator.h"
#include "Exceptions.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using axilo::FormatGeneral;

namespace {

// precision is the number of significant digits; minExpDigits pads the exponent with zeros to that
// width.
struct GeneralCase {
    long double value;
    int precision;
    int minExpDigits;
    char separator;
    const char* expected;
};

TEST(FormatGeneralTest, FixedOrExponentByRoundedMagnitude)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    // Fixed notation is used when the value, rounded to precision digits, has a decimal exponent
    // from -4 to precision-1. Otherwise it is written with E, with trailing zeros removed and no
    // plus sign. For example, 99999999.7 to 8 digits is 100000000, whose exponent 8 equals the
    // precision, so the result is "1E8". Negative zero prints as "0".
    const std::vector<GeneralCase> cases = {
        {0, 8, 0, '.', "0"},
        {-0.0L, 8, 0, '.', "0"},
        {3, 8, 0, '.', "3"},
        {2.5L, 8, 0, '.', "2.5"},
        {-2.5L, 8, 0, '.', "-2.5"},
        {0.7L, 8, 0, '.', "0.7"},
        {0.0001L, 8, 0, '.', "0.0001"},
        {1e-5L, 8, 0, '.', "1E-5"},
        {-1e-5L, 8, 0, '.', "-1E-5"},
        {3e8L, 8, 0, '.', "3E8"},
        // 9 digits before the point are one too many for 8: 123456789 to
        // 8 digits is 1.2345679E8.
        {123456789, 8, 0, '.', "1.2345679E8"},
        {-123456789, 8, 0, '.', "-1.2345679E8"},
        {12345678, 8, 0, '.', "12345678"},
        // Rounding to 8 digits carries into a ninth integer digit.
        {99999999.7L, 8, 0, '.', "1E8"},
        // 0.00009999999999 rounds to 0.00010000000 with 8 digits: fixed.
        {0.00009999999999L, 8, 0, '.', "0.0001"},
        {0.000099999L, 8, 0, '.', "9.9999E-5"},
        {1234.5678L, 4, 0, '.', "1235"},
        {12346, 4, 0, '.', "1.235E4"},
        // At least two exponent digits, as graph labels use them.
        {12000, 4, 2, '.', "1.2E04"},
        {0.00001L, 4, 2, '.', "1E-05"},
        {1.5e-100L, 4, 2, '.', "1.5E-100"},
        {5, 4, 2, '.', "5"},
        // 18 digits, the evaluator's number text.
        {1.0L / 3, 18, 0, '.', "0.333333333333333333"},
        {2.0L / 3, 18, 0, '.', "0.666666666666666667"},
        // 0.1L is 0.1000000000000000000013...; a double 0.1 would show
        // 0.100000000000000006.
        {0.1L, 18, 0, '.', "0.1"},
        {1e20L, 18, 0, '.', "1E20"},
        {123456789012345678.0L, 18, 0, '.', "123456789012345678"},
        {1234567890123456789.0L, 18, 0, '.', "1.23456789012345679E18"},
        {-1e-300L, 15, 0, '.', "-1E-300"},
        // More than 18 digits are not available.
        {1.0L / 3, 25, 0, '.', "0.333333333333333333"},
        // The separator.
        {2.5L, 8, 0, ',', "2,5"},
        {1.5e-5L, 8, 0, ',', "1,5E-5"},
        {3, 8, 0, ',', "3"},
        {inf, 8, 0, '.', "INF"},
        {-inf, 8, 0, '.', "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), 8, 0, '.', "NAN"},
    };
    // The value is cast to double only for the failure message.
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value, c.precision, c.minExpDigits, c.separator), c.expected)
            << "value " << static_cast<double>(c.value) << " precision " << c.precision;
}

// Both scopes are nested in this test, so the comma scope has ended and been undone before the
// point scope starts.
TEST(FormatGeneralTest, DefaultSeparatorIsTheOneInForce)
{
    {
        const axilo::DecimalSeparatorScope comma(',');
        EXPECT_EQ(FormatGeneral(2.5L, 8), "2,5");
        EXPECT_EQ(FormatGeneral(-1.25e-7L, 8, 2), "-1,25E-07");
    }
    const axilo::DecimalSeparatorScope point('.');
    EXPECT_EQ(FormatGeneral(2.5L, 8), "2.5");
}

// value is compared only when status is Ok.
struct ParseCase {
    const char* text;
    char separator;
    axilo::ParseStatus status;
    long double value;
};

// The whole text must be one decimal real: an optional sign, at least one digit with at most one
// separator, and an optional exponent that has digits. Spaces, hex, inf and nan are rejected. A
// value past the long double range is Overflow; for example 0.01e4935 is 1e4933, above about
// 1.19e4932. A value below the smallest long double reads as 0 with status Ok.
TEST(TextToFloatTest, AcceptsDecimalRealsOnly)
{
    using axilo::ParseStatus;
    const std::vector<ParseCase> cases = {
        {"2.5", '.', ParseStatus::Ok, 2.5L},
        {"-1E-3", '.', ParseStatus::Ok, -1e-3L},
        {"+4", '.', ParseStatus::Ok, 4},
        {".5", '.', ParseStatus::Ok, 0.5L},
        {"5.", '.', ParseStatus::Ok, 5},
        {"1e+2", '.', ParseStatus::Ok, 100},
        // Read as a long double: a double 0.1 would differ.
        {"0.1", '.', ParseStatus::Ok, 0.1L},
        {"1,5", ',', ParseStatus::Ok, 1.5L},
        {"1.5", ',', ParseStatus::Invalid, 0},
        {"1,5", '.', ParseStatus::Invalid, 0},
        {"", '.', ParseStatus::Invalid, 0},
        {".", '.', ParseStatus::Invalid, 0},
        {"-", '.', ParseStatus::Invalid, 0},
        {"e5", '.', ParseStatus::Invalid, 0},
        {"1e", '.', ParseStatus::Invalid, 0},
        {"1e+", '.', ParseStatus::Invalid, 0},
        {" 1", '.', ParseStatus::Invalid, 0},
        {"1 ", '.', ParseStatus::Invalid, 0},
        {"0x10", '.', ParseStatus::Invalid, 0},
        {"inf", '.', ParseStatus::Invalid, 0},
        {"nan", '.', ParseStatus::Invalid, 0},
        {"1.2.3", '.', ParseStatus::Invalid, 0},
        {"1e5000", '.', ParseStatus::Overflow, 0},
        {"-1e5000", '.', ParseStatus::Overflow, 0},
        {"0.01e4935", '.', ParseStatus::Overflow, 0},
        {"1e99999999999999999999999", '.', ParseStatus::Overflow, 0},
        // Below the smallest long double: zero.
        {"1e-5000", '.', ParseStatus::Ok, 0},
        {"1000e-5003", '.', ParseStatus::Ok, 0},
        {"0e99999", '.', ParseStatus::Ok, 0},
    };
    for (const auto& c : cases) {
        // The sentinel shows whether a failed parse wrote to the output.
        long double value = -12345;
        const auto status = axilo::TextToFloat(c.text, value, c.separator);
        EXPECT_EQ(status, c.status) << c.text;
        if (c.status == ParseStatus::Ok)
            EXPECT_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, -12345) << c.text << ": value must stay untouched";
    }
}

TEST(FormatTest, DirectivesAndErrors)
{
    const axilo::DecimalSeparatorScope point('.');
    using axilo::Format;
    // A carriage return passes through Format unchanged; line breaking is left to the message box.
    EXPECT_EQ(Format("Error in %s\r%s", {"Print", "No printer"}), "Error in Print\rNo printer");
    EXPECT_EQ(Format("Entry must be between %d and %d.", {1, 20}), "Entry must be between 1 and 20.");
    EXPECT_EQ(Format("%d", {-42}), "-42");
    // A precision on %d or %x pads with leading zeros to that many digits, and %x writes uppercase
    // digits.
    EXPECT_EQ(Format("%.3d", {7}), "007");
    EXPECT_EQ(Format("%x", {255}), "FF");
    EXPECT_EQ(Format("%.4x", {255}), "00FF");
    EXPECT_EQ(Format("[%5d]", {42}), "[   42]");
    EXPECT_EQ(Format("[%-5d]", {42}), "[42   ]");
    EXPECT_EQ(Format("%.2s", {"abc"}), "ab");
    EXPECT_EQ(Format("%g", {2.5}), "2.5");
    EXPECT_EQ(Format("%g", {1e20L}), "1E20");
    // %f without a precision gives two decimals.
    EXPECT_EQ(Format("%f", {2.5}), "2.50");
    EXPECT_EQ(Format("%.1f", {0.26}), "0.3");
    EXPECT_EQ(Format("100%%", {}), "100%");
    {
        const axilo::DecimalSeparatorScope comma(',');
        // 3.25 is exact in binary, so "3,2" shows this tie going to the even digit.
        EXPECT_EQ(Format("%g and %.1f", {2.5, 3.25}), "2,5 and 3,2");
    }
    // Each case is a malformed directive or an argument of the wrong kind, and each must raise
    // EConvertError with a message that quotes the format.
    for (const auto& bad : std::vector<std::pair<std::string, std::vector<axilo::FormatArg>>>{
             {"%d", {}}, {"%d", {"x"}}, {"%s", {1}}, {"%q", {1}}, {"%", {}}, {"%.x", {1}}, {"%g", {"x"}}}) {
        try {
            // Format takes an initializer list; spell the few argument counts.
            if (bad.second.empty())
                Format(bad.first, {});
            else
                Format(bad.first, {bad.second[0]});
            ADD_FAILURE() << bad.first << " gave no error";
        } catch (const axilo::EConvertError& e) {
            EXPECT_EQ(e.Message(), "Format '" + bad.first + "' invalid or incompatible with argument");
        }
    }
}

TEST(DecimalSeparatorTest, ScopeRestoresAlsoWhenLeftByAnException)
{
    // Starting from a comma makes the restored value distinguishable from the usual point.
    axilo::SetDecimalSeparator(',');
    try {
        const axilo::DecimalSeparatorScope point('.');
        EXPECT_EQ(axilo::DecimalSeparator(), '.');
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(axilo::DecimalSeparator(), ',');
    // Puts back the point so later tests in the process see the usual separator.
    axilo::SetDecimalSeparator('.');
}

// Sets an environment variable for one test and puts the old value back.
class EnvVar {
public:
    // Only the name pointer is kept, so the caller's string must outlive the object; string
    // literals do.
    EnvVar(const char* name, const char* value) : name_(name)
    {
        // old_ stays empty when the variable was unset, so the destructor unsets it rather than
        // setting it to an empty string.
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value, 1);
    }
    ~EnvVar()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DecimalSeparatorTest, LocaleSeparatorFallsBackToPoint)
{
    {
        const EnvVar all("LC_ALL", "C");
        EXPECT_EQ(axilo::LocaleDecimalSeparator(), '.');
    }
    {
        // An unknown locale name must not throw.
        const EnvVar all("LC_ALL", "xx_NOWHERE.bogus");
        EXPECT_EQ(axilo::LocaleDecimalSeparator(), '.');
    }
}

TEST(DecimalSeparatorTest, LocaleSeparatorComma)
{
    // Installed locale names vary between systems, so several spellings are tried. The std::locale
    // constructor throws runtime_error for a name that is not available.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        try {
            std::locale probe(name);
        } catch (const std::runtime_error&) {
            continue;  // not installed
        }
        const EnvVar all("LC_ALL", name);
        EXPECT_EQ(axilo::LocaleDecimalSeparator(), ',') << name;
        // One locale with a decimal comma is enough.
        return;
    }
    // CI installs one (tools/install-deps.sh) and says so: there it must run.
    if (std::getenv("AXILO_REQUIRE_COMMA_LOCALE"))
        FAIL() << "no locale with a decimal comma is installed (tools/install-deps.sh makes de_DE.UTF-8)";
    // Without such a locale, and without the requirement set, the test is skipped instead of
    // failing.
    GTEST_SKIP() << "no locale with a decimal comma is installed";
}

}  // namespace

// Number text of the front end, independent of the C locale.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace axilo {

// General number format with at most `precision` significant digits (1 to 18;
// values outside are clamped) and at least `minExpDigits` exponent digits.
// Fixed notation without trailing zeros (and without a separator for whole
// numbers) when the value is 0, or when its magnitude rounded to `precision`
// digits is at least 0.0001 and has at most `precision` digits before the
// separator; otherwise mantissa, "E", a minus only for negative exponents and
// the exponent: FormatGeneral(123456789, 8, 0) is "1.2345679E8",
// FormatGeneral(12000, 4, 2) is "1.2E04". Infinities and NaN give "INF",
// "-INF" and "NAN". The first form uses DecimalSeparator().
std::string FormatGeneral(long double value, int precision, int minExpDigits = 0);
std::string FormatGeneral(long double value, int precision, int minExpDigits, char separator);

enum class ParseStatus { Ok, Invalid, Overflow };

// Reads a whole text as a decimal real: optional sign, digits with an
// optional `separator` and fraction (at least one digit in all), optional
// exponent "e" or "E" with optional sign and at least one digit. Nothing
// else is accepted (no blanks, no "inf" or "nan"). A magnitude beyond the
// long double range gives Overflow; one below it reads as zero. `value` is
// set only for Ok.
ParseStatus TextToFloat(std::string_view text, long double& value, char separator);

// One argument of Format.
class FormatArg {
public:
    FormatArg(int v) : value_(static_cast<long long>(v)) {}
    FormatArg(long v) : value_(static_cast<long long>(v)) {}
    FormatArg(long long v) : value_(v) {}
    FormatArg(unsigned v) : value_(static_cast<long long>(v)) {}
    FormatArg(double v) : value_(static_cast<long double>(v)) {}
    FormatArg(long double v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v)) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}

    const std::variant<long long, long double, std::string>& Value() const { return value_; }

private:
    std::variant<long long, long double, std::string> value_;
};

// Message formatting with "%" directives, arguments taken in order:
// %d (integer, precision = minimum digits), %x (integer, upper-case hex),
// %s (text, precision = maximum length), %g (general format, precision =
// significant digits, 15 by default), %f (fixed, precision = decimals, 2 by
// default), %% (a percent sign). A width before the precision right-aligns,
// "-" before it left-aligns. Reals use DecimalSeparator(). A directive that
// is malformed, lacks its argument or does not suit it raises EConvertError.
std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

}  // namespace axilo

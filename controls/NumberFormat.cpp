/*
 * Converts between long double values and text that uses the application's decimal separator.
 * FormatGeneral writes a value with a given number of significant digits, in fixed notation for
 * moderate exponents and in scientific notation with "E" otherwise, taking its rounded digits from
 * ToDecimal. TextToFloat reads the same shapes back, rebuilding them with "." for std::from_chars
 * and classing out-of-range input as overflow or zero. Format is a small printf-like formatter
 * over FormatArg values, handling %d, %x, %s, %g and %f with width, "-" and precision.
 */
#include "NumberFormat.h"

#include "DecimalSeparator.h"
#include "Exceptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace axilo {

namespace {

// Decimal digits (no leading zero) and exponent of |value| rounded to
// `precision` significant digits: value = 0.d1d2d3... * 10^(exponent + 1).
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// to_chars rounds to precision digits in scientific form, and the text is then split: 1234.5 at
// precision 3 is "1.23e+03", giving digits "123" and exponent 3. Trailing zeros are dropped,
// keeping at least one digit.
Decimal ToDecimal(long double magnitude, int precision)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude,
                                   std::chars_format::scientific, precision - 1);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    Decimal d;
    for (char c : text.substr(0, e))
        if (c != '.')
            d.digits.push_back(c);
    const std::string_view exp = text.substr(e + 1);
    // from_chars does not accept a leading "+", so it is skipped; a "-" is parsed as the sign.
    const char* first = exp.data() + (exp.front() == '+' ? 1 : 0);
    std::from_chars(first, exp.data() + exp.size(), d.exponent);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

}  // namespace

std::string FormatGeneral(long double value, int precision, int minExpDigits)
{
    return FormatGeneral(value, precision, minExpDigits, DecimalSeparator());
}

std::string FormatGeneral(long double value, int precision, int minExpDigits, char separator)
{
    // NaN, infinities and zero are written directly, since ToDecimal needs a finite positive
    // magnitude.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    // Precision is clamped to 1..18 digits, so 0 or a negative value gives one digit.
    precision = std::clamp(precision, 1, 18);

    const Decimal d = ToDecimal(std::fabs(value), precision);
    std::string out = value < 0 ? "-" : "";
    const int e = d.exponent;
    // Fixed notation applies when the exponent lies in [-4, precision). At 18 digits, 1234.5 has
    // exponent 3 and prints "1234.5", and 0.00012 has exponent -4 and prints "0.00012". 1E20 has
    // exponent 20 and takes the scientific branch.
    if (e >= -4 && e < precision) {
        if (e >= 0) {
            const auto intDigits = static_cast<std::size_t>(e) + 1;
            std::string whole = d.digits.substr(0, std::min(intDigits, d.digits.size()));
            // Pads with zeros when the digits end before the decimal point: 1200 has digits "12"
            // and prints "1200".
            whole.resize(intDigits, '0');
            out += whole;
            if (d.digits.size() > intDigits) {
                out += separator;
                out += d.digits.substr(intDigits);
            }
        } else {
            out += '0';
            out += separator;
            out.append(static_cast<std::size_t>(-e - 1), '0');
            out += d.digits;
        }
        return out;
    }
    // Scientific form: the first digit, then the separator and the rest if any, then "E", a minus
    // for negative exponents and the exponent padded to minExpDigits. 1.5E-7 with minExpDigits 2
    // prints "1.5E-07".
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += separator;
        out += d.digits.substr(1);
    }
    out += 'E';
    if (e < 0)
        out += '-';
    std::string expDigits = std::to_string(e < 0 ? -e : e);
    if (static_cast<int>(expDigits.size()) < minExpDigits)
        expDigits.insert(0, static_cast<std::size_t>(minExpDigits) - expDigits.size(), '0');
    return out + expDigits;
}

// The accepted shape is an optional sign, digits, an optional separator and more digits (at least
// one digit in all), then an optional exponent with its own sign and at least one digit; nothing
// may follow. The text is rebuilt with ".", so with ',' "1,5e3" becomes "1.5e3" for from_chars.
ParseStatus TextToFloat(std::string_view text, long double& value, char separator)
{
    std::size_t i = 0;
    const auto isDigit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string intDigits, fracDigits;
    while (isDigit(i))
        intDigits += text[i++];
    if (i < text.size() && text[i] == separator) {
        ++i;
        while (isDigit(i))
            fracDigits += text[i++];
    }
    if (intDigits.empty() && fracDigits.empty())
        return ParseStatus::Invalid;

    bool expNegative = false;
    std::string expDigits;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            expNegative = text[i++] == '-';
        while (isDigit(i))
            expDigits += text[i++];
        if (expDigits.empty())
            return ParseStatus::Invalid;
    }
    if (i != text.size())
        return ParseStatus::Invalid;

    std::string plain = negative ? "-" : "";
    plain += intDigits.empty() ? "0" : intDigits;
    if (!fracDigits.empty())
        plain += "." + fracDigits;
    if (!expDigits.empty())
        plain += (expNegative ? "e-" : "e") + expDigits;

    long double result = 0;
    const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), result);
    if (res.ec == std::errc() && res.ptr == plain.data() + plain.size()) {
        value = result;
        return ParseStatus::Ok;
    }
    // Only an out-of-range result is handled further; any other failure means invalid text.
    if (res.ec != std::errc::result_out_of_range)
        return ParseStatus::Invalid;

    // Out of range: decide between overflow and underflow by the decimal
    // exponent of the first significant digit (saturating; exponents of
    // absurd length stay on the right side).
    const std::string all = intDigits + fracDigits;
    const std::size_t firstNonZero = all.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        value = negative ? -0.0L : 0.0L;
        return ParseStatus::Ok;
    }
    long long exponent = 0;
    for (char c : expDigits) {
        // Exponent digits saturate at 10^9, so a long exponent cannot overflow long long.
        exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
    }
    if (expNegative)
        exponent = -exponent;
    // Decimal exponent of the first significant digit: "123e5000" gives 5000 + 2 = 5002, an
    // overflow, and "0.00123e-5000" gives -5000 - 3 = -5003, read as zero with its sign kept.
    exponent += static_cast<long long>(intDigits.size()) - 1 - static_cast<long long>(firstNonZero);
    if (exponent >= 0)
        return ParseStatus::Overflow;
    value = negative ? -0.0L : 0.0L;
    return ParseStatus::Ok;
}

namespace {

[[noreturn]] void BadFormat(std::string_view format)
{
    throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

// Pads with spaces, after the text when left-justified and before it otherwise; text that is
// already as wide is unchanged.
std::string Pad(std::string text, int width, bool left)
{
    if (width > static_cast<int>(text.size())) {
        const std::size_t fill = static_cast<std::size_t>(width) - text.size();
        if (left)
            text.append(fill, ' ');
        else
            text.insert(0, fill, ' ');
    }
    return text;
}

// The magnitude is formed in unsigned arithmetic, so the most negative long long converts.
// minDigits pads with zeros after the sign: -255 under %.4x gives "-00FF".
std::string IntegerText(long long v, int base, int minDigits)
{
    char buf[80];
    const unsigned long long magnitude =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, base);
    std::string digits(buf, res.ptr);
    if (base == 16)
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return (v < 0 ? "-" : "") + digits;
}

// When to_chars cannot fit the fixed text in the buffer (a huge value with many decimals), the
// value is written in 18-digit general form instead. Otherwise the "." from to_chars becomes the
// application's separator.
std::string FixedText(long double v, int decimals)
{
    char buf[5000];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (res.ec != std::errc())
        return FormatGeneral(v, 18);
    std::string text(buf, res.ptr);
    std::replace(text.begin(), text.end(), '.', DecimalSeparator());
    return text;
}

}  // namespace

// Walks the format once and takes one argument per directive, in order. "%%" is a literal percent;
// otherwise an optional "-", a width, a "." precision and the type follow. EConvertError is raised
// for a missing type character, too few arguments, a "." without digits, a type that does not
// match its argument, or an unknown type; extra arguments are ignored.
std::string Format(std::string_view format, std::initializer_list<FormatArg> args)
{
    std::string out;
    auto arg = args.begin();
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i++];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i < format.size() && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        const bool left = i < format.size() && format[i] == '-';
        if (left)
            ++i;
        int width = -1, precision = -1;
        auto readNumber = [&](int& n) {
            if (i >= format.size() || format[i] < '0' || format[i] > '9')
                return;
            n = 0;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9')
                n = std::min(n * 10 + (format[i++] - '0'), 1000);
        };
        readNumber(width);
        if (i < format.size() && format[i] == '.') {
            ++i;
            readNumber(precision);
            if (precision < 0)
                BadFormat(format);
        }
        if (i >= format.size() || arg == args.end())
            BadFormat(format);
        const char type = format[i++];
        const auto& value = (arg++)->Value();
        std::string text;
        switch (type) {
        case 'd':
        case 'x':
            if (!std::holds_alternative<long long>(value))
                BadFormat(format);
            // For %d and %x the precision is the minimum digit count; -1 means none.
            text = IntegerText(std::get<long long>(value), type == 'x' ? 16 : 10, precision);
            break;
        case 's':
            if (!std::holds_alternative<std::string>(value))
                BadFormat(format);
            text = std::get<std::string>(value);
            // For %s the precision truncates the string.
            if (precision >= 0 && text.size() > static_cast<std::size_t>(precision))
                text.resize(static_cast<std::size_t>(precision));
            break;
        case 'g':
        case 'f': {
            long double v = 0;
            // %g and %f also accept integers; their defaults are 15 significant digits for %g and
            // 2 decimals for %f.
            if (std::holds_alternative<long double>(value))
                v = std::get<long double>(value);
            else if (std::holds_alternative<long long>(value))
                v = static_cast<long double>(std::get<long long>(value));
            else
                BadFormat(format);
            text = type == 'g' ? FormatGeneral(v, precision < 0 ? 15 : precision)
                               : FixedText(v, precision < 0 ? 2 : precision);
            break;
        }
        default:
            BadFormat(format);
        }
        out += Pad(std::move(text), width, left);
    }
    return out;
}

}  // namespace axilo

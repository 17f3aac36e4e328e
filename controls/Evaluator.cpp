/*
 * Evaluates a numeric entry by rewriting its text. Evaluate strips blanks and replaces each
 * parenthesised part with the text of its value through a recursive Evaluate. It then marks binary
 * minus signs with kBinaryMinus, splits the text into operands and operators, and reduces one
 * precedence level per pass. Each reduction turns two operand texts into the text of their result
 * through Apply. Apply and the last step read single operands through EvaluateTerm, which peels
 * prefix functions and postfix "!" and parses what remains as a constant, a "$" hex number or a
 * decimal number. Every intermediate value passes Finite or a domain check, so faults surface as
 * EMathError exceptions.
 */
#include "Evaluator.h"

#include "DecimalSeparator.h"
#include "Exceptions.h"
#include "NumberFormat.h"
#include "IntegerHelpers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace axilo::Evaluator {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
// The largest n whose factorial a long double holds (1754! is about 2E4930).
constexpr long double kMaxFactorial = 1754;

[[noreturn]] void Fail(const char* reason)
{
    throw EAssignError(std::string("Entry could not be evaluated:\r") + reason);
}

// Checks results: a NaN means the operation had no defined value and an infinity means it left the
// long double range, and both become exceptions instead of values.
long double Finite(long double x)
{
    if (std::isnan(x))
        throw EInvalidOp(kInvalidOpMessage);
    if (std::isinf(x))
        throw EOverflow(kOverflowMessage);
    return x;
}

// A zero divisor is caught before dividing, since x/0 would give an infinity or NaN; the quotient
// can still overflow (1E4000/1E-4000), which Finite catches.
long double Divide(long double a, long double b)
{
    if (b == 0)
        throw EZeroDivide(kDivisionByZeroMessage);
    return Finite(a / b);
}

void RequireDomain(bool ok)
{
    if (!ok)
        throw EInvalidOp(kInvalidOpMessage);
}

// Natural and decimal logarithms: 0 is a pole, negatives are outside.
long double LogOf(long double x, bool decimal)
{
    RequireDomain(x >= 0);
    if (x == 0)
        throw EZeroDivide(kDivisionByZeroMessage);
    return decimal ? std::log10(x) : std::log(x);
}

// Keeps ceil and floor results in the signed 32-bit range; the value itself is returned unchanged
// as a long double.
long double Int32Of(long double x)
{
    RequireDomain(x >= -2147483648.0L && x <= 2147483647.0L);
    return x;
}

// Result text fed back into the working string: 18 significant digits, the current decimal
// separator and an unpadded "E" exponent, which NumberValue reads back with the same separator.
std::string NumberText(long double x)
{
    return FormatGeneral(x, 18, 0);
}

std::string IntegerText(std::int64_t v)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// ASCII-only lower-casing; all other bytes pass unchanged.
std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

using Function = long double (*)(long double);

struct NamedFunction {
    std::string_view name;
    Function apply;
};

// Tested in this order: a longer name comes before any shorter name that
// begins it (arctanh before arctan, tanh before tan, cosec before cos).
const std::array<NamedFunction, 25> kFunctions{{
    {"arctanh", [](long double x) {
         // At |x| = 1 artanh has a pole, reported as division by zero; beyond 1 is outside the
         // domain.
         RequireDomain(std::fabs(x) <= 1);
         if (std::fabs(x) == 1)
             throw EZeroDivide(kDivisionByZeroMessage);
         return std::atanh(x);
     }},
    {"arctan", [](long double x) { return std::atan(x); }},
    {"cotan", [](long double x) { return Divide(1, std::tan(x)); }},
    {"tanh", [](long double x) { return std::tanh(x); }},
    {"tan", [](long double x) { return Finite(std::tan(x)); }},
    {"arccosh", [](long double x) {
         RequireDomain(x >= 1);
         return Finite(std::acosh(x));
     }},
    {"arccos", [](long double x) {
         RequireDomain(std::fabs(x) <= 1);
         return std::acos(x);
     }},
    {"cosh", [](long double x) { return Finite(std::cosh(x)); }},
    {"cosec", Csc},
    {"cos", [](long double x) { return std::cos(x); }},
    {"sec", Sec},
    {"arcsinh", [](long double x) { return Finite(std::asinh(x)); }},
    {"arcsin", [](long double x) {
         RequireDomain(std::fabs(x) <= 1);
         return std::asin(x);
     }},
    {"sinh", [](long double x) { return Finite(std::sinh(x)); }},
    {"sin", [](long double x) { return std::sin(x); }},
    {"csc", Csc},
    {"abs", [](long double x) { return std::fabs(x); }},
    {"frac", [](long double x) { return IntegerHelpers::FracPart(x); }},
    {"int", [](long double x) { return std::trunc(x); }},
    {"ln", [](long double x) { return LogOf(x, false); }},
    {"round", [](long double x) { return static_cast<long double>(IntegerHelpers::RoundInt64(x)); }},
    {"ceil", [](long double x) { return Int32Of(std::ceil(x)); }},
    {"floor", [](long double x) { return Int32Of(std::floor(x)); }},
    {"log", [](long double x) { return LogOf(x, true); }},
    {"sqrt", [](long double x) {
         RequireDomain(x >= 0);
         return std::sqrt(x);
     }},
}};

// Base to an integral power by repeated squaring.
long double IntPower(long double base, std::int64_t exponent)
{
    // The magnitude of the exponent is taken in unsigned arithmetic, so the most negative int64
    // negates without overflow.
    std::uint64_t e = exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent) : static_cast<std::uint64_t>(exponent);
    long double result = 1, square = base;
    // Consumes exponent bits from the lowest: for 3^5 (binary 101), result becomes 3 and square 9,
    // then square 81, then result 3·81 = 243.
    while (e != 0) {
        if (e & 1)
            result *= square;
        e >>= 1;
        // Skips squaring after the last bit, whose value result never uses.
        if (e != 0)
            square *= square;
    }
    if (exponent < 0) {
        if (result == 0) {
            // 0 to a negative power is a pole; otherwise the true value
            // is too large.
            if (base == 0)
                throw EZeroDivide(kDivisionByZeroMessage);
            throw EOverflow(kOverflowMessage);
        }
        result = 1 / result;  // an overflowed result gives 0: underflow
    }
    return Finite(result);
}

// x^0 gives 1, 0^0 included. Integral exponents within the 32-bit range use IntPower, which allows
// a negative base ((-2)^3 = -8). Other exponents go through exp(right·ln left): 2^0.5 =
// exp(0.5·0.693…) ≈ 1.414. There a negative base raises EInvalidOp from LogOf.
long double Power(long double left, long double right)
{
    if (right == 0)
        return 1;
    if (left == 0 && right > 0)
        return 0;
    if (std::trunc(right) == right && std::fabs(right) <= 2147483647.0L)
        return IntPower(left, static_cast<std::int64_t>(right));
    const long double lnLeft = LogOf(left, false);
    return Finite(std::exp(right * lnLeft));
}

// The truncated value is range-checked before the cast, since converting an out-of-range long
// double to int64 is undefined; a NaN fails both comparisons and raises EInvalidOp.
std::int64_t TruncInt64(long double x)
{
    const long double t = std::trunc(x);
    RequireDomain(t >= -9223372036854775808.0L && t < 9223372036854775808.0L);
    return static_cast<std::int64_t>(t);
}

// Integer remainder of the truncated operands, with the sign of the left one as C++ % gives: 7.9 %
// 2 is 7 % 2 = 1, and -7 % 2 is -1. The result text is an integer, not 18-digit general text.
std::string Remainder(long double left, long double right)
{
    const std::int64_t a = TruncInt64(left);
    const std::int64_t b = TruncInt64(right);
    if (b == 0)
        throw EZeroDivide(kDivisionByZeroMessage);
    // INT64_MIN % -1 traps on x86; the remainder by -1 is always 0.
    return IntegerText(b == -1 ? 0 : a % b);
}

// Logical results are the texts "1" and "0", so they can serve as operands in later passes.
const char* Truth(bool b) { return b ? "1" : "0"; }

// Both operands are still text; each is evaluated here with EvaluateTerm and the result goes back
// as text. "&" evaluates both operands, unlike "|"; any operator character without its own case
// reaches the "=" case, which compares exactly.
std::string Apply(char op, const std::string& left, const std::string& right)
{
    const long double l = EvaluateTerm(left);
    if (op == '|' && l != 0)
        return "1";  // the right operand is not evaluated
    const long double r = EvaluateTerm(right);
    switch (op) {
    case '^': return NumberText(Power(l, r));
    case '*': return NumberText(Finite(l * r));
    case '/': return NumberText(Divide(l, r));
    case '%': return Remainder(l, r);
    case '&': return Truth(l != 0 && r != 0);
    case '+': return NumberText(Finite(l + r));
    case kBinaryMinus: return NumberText(Finite(l - r));
    case '|': return Truth(r != 0);
    default: return Truth(l == r);  // '='
    }
}

// Replaces each parenthesised part, innermost first, by the text of its
// value. A "(" without ")" is left in place.
std::string ReduceParentheses(const std::string& text)
{
    std::string out;
    std::vector<std::size_t> open;
    for (char c : text) {
        if (c == '(') {
            // Records the position in out of each open parenthesis. out already holds reduced
            // text, so when a ")" arrives the part after its "(" holds no parentheses.
            open.push_back(out.size());
            out += c;
        } else if (c == ')') {
            if (open.empty())
                Fail("() (parentheses) do not match");
            const std::size_t o = open.back();
            open.pop_back();
            // In "5-(0-3)" the inner part "0-3" evaluates to -3 and out becomes "5--3", which
            // MarkBinaryMinus later reads as 5 minus -3.
            const long double value = Evaluate(std::string_view(out).substr(o + 1));
            out.resize(o);
            out += NumberText(value);
        } else {
            out += c;
        }
    }
    return out;
}

// Marks each binary minus; a minus is unary at the start, after a whole
// function name, after an operator (or "~"), after an exponent letter, or
// after another minus.
void MarkBinaryMinus(std::string& text)
{
    // A minus after these characters is unary; "E" and "e" cover exponents in number text such as
    // "1E-20", the form NumberText writes.
    constexpr std::string_view unaryAfter = "%&*+/=E^e|~";
    constexpr std::size_t longestName = 7;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '-')
            continue;
        // A leading minus is unary.
        if (i == 0)
            continue;
        const char before = text[i - 1];
        const bool unary = unaryAfter.find(before) != std::string_view::npos || before == '-' ||
                           before == kBinaryMinus ||
                           (i <= longestName && IsFunctionName(std::string_view(text).substr(0, i)));
        if (!unary)
            text[i] = kBinaryMinus;
    }
}

// Operator characters split operands; a typed "-" is not one, only the marker is.
bool IsOperator(char c)
{
    constexpr std::string_view operators = "^*/%+=|&";
    return c == kBinaryMinus || operators.find(c) != std::string_view::npos;
}

// Each run of minus signs shrinks to its length modulo 2, as repeated
// deletion of "--" does.
std::string CancelDoubleMinus(std::string_view text)
{
    std::string out;
    std::size_t run = 0;
    for (char c : text) {
        if (c == '-') {
            ++run;
            continue;
        }
        // Emits the pending run before the next non-minus character: "---3" becomes "-3" and "--3"
        // becomes "3".
        if (run % 2)
            out += '-';
        run = 0;
        out += c;
    }
    if (run % 2)
        out += '-';
    return out;
}

long double HexValue(std::string_view text)
{
    // text starts with "$" and is lower case.
    const std::string_view digits = text.substr(1);
    std::uint64_t value = 0;
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Rejects "$" alone, non-hex characters and values above 32 bits: "$ff" gives 255 and
    // "$100000000" fails.
    if (digits.empty() || res.ec != std::errc() || res.ptr != digits.data() + digits.size() ||
        value > 0xFFFFFFFFu)
        Fail("invalid use of $ (hex function)");
    // A 32-bit integer: $FFFFFFFF is -1.
    return static_cast<long double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Reads a decimal operand in the user's separator. A value too large raises EOverflow, one too
// small is read as zero by TextToFloat, and any other text is malformed.
long double NumberValue(std::string_view text)
{
    long double value = 0;
    switch (TextToFloat(text, value, DecimalSeparator())) {
    case ParseStatus::Ok: return value;
    case ParseStatus::Overflow: throw EOverflow(kOverflowMessage);
    default: Fail("invalid character(s) in expression");
    }
}

}  // namespace

// MarkBinaryMinus uses this test; "!" and "$" count, so a minus right after either of them alone
// is unary.
bool IsFunctionName(std::string_view Text)
{
    const std::string lower = Lower(Text);
    if (lower == "!" || lower == "$")
        return true;
    for (const auto& f : kFunctions)
        if (f.name == lower)
            return true;
    return false;
}

long double Sec(long double X) { return Divide(1, std::cos(X)); }

long double Csc(long double X) { return Divide(1, std::sin(X)); }

// The loop multiplies n·(n−1)·…·1, so 0! is 1 and -3 gives -6. A NaN fails the integral test; an
// infinity passes it and overflows against kMaxFactorial.
long double Factorial(long double X)
{
    if (std::trunc(X) != X)
        Fail("! (factoral) applicable to integers only");
    const long double n = std::fabs(X);
    if (n > kMaxFactorial)
        throw EOverflow(kOverflowMessage);
    long double product = 1;
    for (long double factor = n; factor > 0; factor -= 1)
        product *= factor;
    return X < 0 ? -Finite(product) : Finite(product);
}

long double EvaluateTerm(std::string_view Text)
{
    // Runs of minus signs cancel before lower-casing, so "--PI" reads as "pi".
    const std::string term = Lower(CancelDoubleMinus(Text));
    // Prefix functions and postfix "!" nest; they are peeled off here and
    // applied innermost first, so long chains need no deep recursion.
    std::vector<Function> pending;
    std::string_view rest = term;
    long double value = 0;
    for (;;) {
        // Constants match only as the whole remaining text, so "sinpi" applies sin to π.
        if (rest == "pi" || rest == "-pi") {
            value = rest[0] == '-' ? -kPi : kPi;
            break;
        }
        if (rest == "e" || rest == "-e") {
            value = rest[0] == '-' ? -std::exp(1.0L) : std::exp(1.0L);
            break;
        }
        const NamedFunction* match = nullptr;
        // The table order makes the longest name win: "arctanh0.5" matches arctanh, not arctan.
        for (const auto& f : kFunctions)
            if (rest.substr(0, f.name.size()) == f.name) {
                match = &f;
                break;
            }
        if (match) {
            pending.push_back(match->apply);
            rest.remove_prefix(match->name.size());
            continue;
        }
        // A postfix "!" is peeled from the end only once no prefix function matches. "sqrt16!"
        // queues sqrt and then Factorial, so 16! is taken first and sqrt last.
        if (!rest.empty() && rest.back() == '!') {
            pending.push_back(Factorial);
            rest.remove_suffix(1);
            continue;
        }
        value = !rest.empty() && rest.front() == '$' ? HexValue(rest) : NumberValue(rest);
        break;
    }
    // Applies the queued functions innermost first and checks each result with Finite.
    for (auto f = pending.rbegin(); f != pending.rend(); ++f)
        value = Finite((*f)(value));
    return value;
}

long double Evaluate(std::string_view Text)
{
    // Empty text fails before blanks are stripped; text of only blanks ends with no operands and
    // fails the count check as an invalid expression.
    if (Text.empty())
        Fail("entry cannot be blank");
    std::string text;
    for (char c : Text)
        if (c != ' ' && c != '\t')
            text += c;
    // The marker must come from the minus rule only.
    if (text.find(kBinaryMinus) != std::string::npos)
        Fail("invalid character(s) in expression");

    text = ReduceParentheses(text);
    MarkBinaryMinus(text);

    std::vector<std::string> operands;
    std::string operators;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Splitting at each operator leaves an empty operand where two operators meet or one
        // leads, and that operand later fails in EvaluateTerm; a trailing operator leaves one
        // operand too few.
        if (IsOperator(text[i])) {
            operands.push_back(text.substr(start, i - start));
            operators += text[i];
            start = i + 1;
        }
    }
    if (start < text.size())
        operands.push_back(text.substr(start));
    if (operands.size() != operators.size() + 1)
        Fail("invalid expression");

    // One left-to-right pass per precedence level.
    const std::string passes[] = {"^", "*/%&", std::string("+") + kBinaryMinus + "|", "="};
    // Each pass folds the operators of its level, left to right, into the operand before them and
    // keeps the rest. "2+3*4" has operands 2, 3, 4; the "*" pass leaves 2 and "12", and the "+"
    // pass leaves "14". Within a level operators associate to the left, so "2^3^2" is 64.
    for (const std::string& pass : passes) {
        std::vector<std::string> keptOperands{operands.front()};
        std::string keptOperators;
        for (std::size_t i = 0; i < operators.size(); ++i) {
            if (pass.find(operators[i]) != std::string::npos) {
                keptOperands.back() = Apply(operators[i], keptOperands.back(), operands[i + 1]);
            } else {
                keptOperators += operators[i];
                keptOperands.push_back(operands[i + 1]);
            }
        }
        operands = std::move(keptOperands);
        operators = std::move(keptOperators);
    }
    // One operand remains after the last pass; it goes through EvaluateTerm as well, so a lone
    // term still gets its functions applied.
    return EvaluateTerm(operands.front());
}

}  // namespace axilo::Evaluator

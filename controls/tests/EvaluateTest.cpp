#include "DecimalSeparator.h"
#include "Exceptions.h"
#include "Evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using axilo::Evaluator::Evaluate;

namespace {

// What an entry gives: a value, or an exception of one class (for
// EAssignError, with the reason after the fixed first line).
enum class Outcome { Value, Assign, ZeroDivide, InvalidOp, Overflow };

struct Case {
    std::string text;
    Outcome outcome;
    long double value = 0;
    const char* reason = "";
};

Case V(std::string text, long double value) { return {std::move(text), Outcome::Value, value, ""}; }
Case A(std::string text, const char* reason) { return {std::move(text), Outcome::Assign, 0, reason}; }
Case F(std::string text, Outcome outcome) { return {std::move(text), outcome, 0, ""}; }

constexpr const char* kBlank = "entry cannot be blank";
constexpr const char* kParens = "() (parentheses) do not match";
constexpr const char* kInvalid = "invalid expression";
constexpr const char* kChars = "invalid character(s) in expression";
constexpr const char* kHex = "invalid use of $ (hex function)";
constexpr const char* kFactorial = "! (factoral) applicable to integers only";

// pi as the 80-bit constant holds it: 3.14159265358979323851...
constexpr long double kPi = 3.141592653589793238462643383279502884L;

void ExpectOutcome(const Case& c)
{
    SCOPED_TRACE("entry: " + c.text);
    switch (c.outcome) {
    case Outcome::Value:
        try {
            const long double got = Evaluate(c.text);
            // Exact: results pass through 18-digit text, so each expected
            // value is the long double nearest to the decimal worked by hand.
            EXPECT_EQ(got, c.value);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "raised " << e.what();
        }
        break;
    case Outcome::Assign:
        try {
            Evaluate(c.text);
            ADD_FAILURE() << "no EAssignError";
        } catch (const axilo::EAssignError& e) {
            EXPECT_EQ(e.Message(), std::string("Entry could not be evaluated:\r") + c.reason);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "raised another error: " << e.what();
        }
        break;
    case Outcome::ZeroDivide:
        EXPECT_THROW(Evaluate(c.text), axilo::EZeroDivide);
        break;
    case Outcome::InvalidOp:
        EXPECT_THROW(Evaluate(c.text), axilo::EInvalidOp);
        break;
    case Outcome::Overflow:
        EXPECT_THROW(Evaluate(c.text), axilo::EOverflow);
        break;
    }
}

class EvaluateTest : public ::testing::Test {
protected:
    EvaluateTest() : separator_('.') {}
    axilo::DecimalSeparatorScope separator_;
};

TEST_F(EvaluateTest, ResultsAndMessages)
{
    const std::string marker(1, axilo::Evaluator::kBinaryMinus);
    const std::vector<Case> cases = {
        // Blanks and tabs go first; no implied multiplication.
        V("2(3)", 23), V("2 3", 23), V("2\t3", 23), V(" 1 + 2 ", 3),
        // Power binds tightest and is left-associative; unary minus belongs
        // to its operand.
        V("2^3^2", 64), V("-2^2", 4), V("2^-1", 0.5L), V("2^10", 1024),
        V("1+2*3", 7), V("(1+2)*3", 9), V("1+2=3", 1), V("2*(3+4)", 14), V("((2))", 2),
        V("2*-3", -6), V("2--3", 5), V("--5", 5), V("-(0-3)", 3), V("2*-(3)", -6),
        V("1e-3", 1e-3L), V("1.5e3", 1500), V("3E-5*2", 6e-5L),
        A("e-1", kChars),
        // pi - 1 = 2.14159265358979323846..., 18 digits: 2.14159265358979324.
        V("pi-1", 2.14159265358979324L),
        A("-sin(1)", kChars),
        // sin 1 = 0.84147098480789650665..., 18 digits: 0.841470984807896507.
        V("0-sin(1)", -0.841470984807896507L),
        // sin of a unary operand is taken at full precision, no text between.
        V("sin(-1)", std::sin(-1.0L)), V("sinsin1", std::sin(std::sin(1.0L))),
        // pi/2 as 18-digit text is 7.7E-19 off; its sine rounds to 1.
        V("SIN(PI/2)", 1), V("cosec(pi/2)", 1), V("csc(pi/2)", 1), V("sec0", 1),
        V("7%3", 1), V("-7%3", -1), V("7.9%3.9", 1),
        V("1&0", 0), V("2&3", 1), V("0|0", 0), V("0|5", 1), V("2=2", 1),
        V("1=1=1", 1), V("2=2=2", 0),
        // "|" does not look at its right operand once the left is nonzero.
        V("1|abc", 1), A("0|abc", kChars),
        V("round(2.5)", 2), V("round(3.5)", 4), V("floor(-1.5)", -2), V("ceil(-1.5)", -1),
        V("int(-1.5)", -1), V("frac(-1.5)", -0.5L), V("abs-3", 3), V("sqrt16", 4),
        V("floor(2147483647.5)", 2147483647),
        V("5!", 120), V("-3!", -6), V("0!", 1), V("3!+1", 7),
        // 25! = 2^22 * 3698160658676859375: the odd part needs 62 bits, so
        // it is exact in a long double and not in a double.
        V("25!", 15511210043330985984000000.0L),
        A("2.5!", kFactorial), A("e!", kFactorial),
        V("$ff", 255), V("$FF", 255), V("$ff-1", 254),
        V("$ffffffff", -1), V("$80000000", -2147483648.0L),
        A("$fg", kHex), A("$", kHex), A("$100000000", kHex),
        A("", kBlank), A("   ", kInvalid), A("2+", kInvalid), A("+2", kChars),
        A("(2", kChars), A("2)", kParens), A("(1))", kParens), A("2*()", kBlank),
        A("x", kChars), A("1,5", kChars), A("inf", kChars), A("nan", kChars),
        A("2" + marker + "3", kChars),
        F("1/0", Outcome::ZeroDivide), F("0/0", Outcome::ZeroDivide), F("7%0", Outcome::ZeroDivide),
        // Text round trips of 18 digits, which a double build or a skipped
        // round trip would not give: 0.1+0.2 is written 0.3; 1/3 is
        // 0.333333333333333333 (18 threes) and three of them 18 nines.
        V("0.1+0.2=0.3", 1), V("1/3", 0.333333333333333333L), V("1/3*3", 0.999999999999999999L),
        // Both operands are beyond a double; the quotient's text is "10".
        V("1e4000/1e3999", 10),
        // 2^64 = 18446744073709551616, 18 digits: 1.84467440737095516E19.
        V("2^64", 1.84467440737095516E19L),
        // 10^-2 is written "0.01".
        V("10^-2", 0.01L),
        // A parenthesised 1E20 is put back as "1E20" and must not split.
        V("(1e19*10)+1", 1e20L), V("(0-1e19*10)*2", -2e20L),
        // 2E-5 - 1 = -0.99998: the first minus is an exponent sign.
        V("(2e-5)-1", -0.99998L),
        V("pi", kPi), V("-pi", -kPi), V("PI", kPi), V("e", std::exp(1.0L)), V("-E", -std::exp(1.0L)),
        V("(-2)^3", -8), V("0^0", 1), V("0^2", 0), V("1e-5000", 0),
        // Arithmetic faults: never an infinity or NaN.
        F("0^-1", Outcome::ZeroDivide), F("0^(0-0.5)", Outcome::ZeroDivide),
        F("(0-8)^(1/3)", Outcome::InvalidOp),
        F("ln(0)", Outcome::ZeroDivide), F("ln(0-1)", Outcome::InvalidOp), F("log(0-1)", Outcome::InvalidOp),
        F("sqrt(0-1)", Outcome::InvalidOp), F("cotan0", Outcome::ZeroDivide), F("csc0", Outcome::ZeroDivide),
        F("arctanh2", Outcome::InvalidOp), F("arctanh1", Outcome::ZeroDivide),
        F("arcsin2", Outcome::InvalidOp), F("arccos(0-2)", Outcome::InvalidOp),
        F("arccosh0.5", Outcome::InvalidOp),
        F("ceil(3e9)", Outcome::InvalidOp), F("floor(0-3e9)", Outcome::InvalidOp),
        F("round(1e19)", Outcome::InvalidOp), F("1e19%2", Outcome::InvalidOp),
        F("1e5000", Outcome::Overflow), F("1e4000*1e4000", Outcome::Overflow),
        F("2^100000", Outcome::Overflow), F("0.5^-100000", Outcome::Overflow),
        F("2^3e9", Outcome::Overflow), F("cosh(20000)", Outcome::Overflow),
        F("1755!", Outcome::Overflow), F("1e30!", Outcome::Overflow),
        // The most negative 64-bit integer modulo -1 is 0, without a trap.
        V("-9223372036854775808%-1", 0),
    };
    for (const Case& c : cases)
        ExpectOutcome(c);
}

TEST_F(EvaluateTest, LargestFactorialIsFinite)
{
    // 1754! = 1.979...E4930, just below the long double maximum 1.19E4932.
    const long double f = Evaluate("1754!");
    EXPECT_GT(f, 1.97e4930L);
    EXPECT_LT(f, 1.99e4930L);
}

TEST_F(EvaluateTest, NonIntegralPowerUsesLogarithms)
{
    // 2^0.5 by exp(0.5 ln 2), written with 18 digits: within 1E-18 of sqrt 2.
    EXPECT_NEAR(static_cast<double>(Evaluate("2^0.5") - 1.41421356237309505L), 0.0, 1e-18);
}

TEST_F(EvaluateTest, LongChainsDoNotExhaustTheStack)
{
    std::string sines;
    for (int i = 0; i < 200000; ++i)
        sines += "sin";
    // sin applied 200000 times to 0 stays 0.
    EXPECT_EQ(Evaluate(sines + "0"), 0);
    // 1 followed by 100000 "!" stays 1.
    EXPECT_EQ(Evaluate("1" + std::string(100000, '!')), 1);
}

TEST(EvaluateSeparatorTest, NumberTextUsesTheSeparatorInForce)
{
    const axilo::DecimalSeparatorScope comma(',');
    const std::vector<Case> cases = {
        V("2,5*2", 5),
        // 1/4 is put back as "0,25"; written with "." it would not read.
        V("(1/4)+1", 1.25L),
        V("1/3*3", 0.999999999999999999L),
        V("1e-3", 1e-3L),
        A("2.5", kChars),
    };
    for (const Case& c : cases)
        ExpectOutcome(c);
    EXPECT_EQ(axilo::DecimalSeparator(), ',');
}

TEST(EvaluateTermTest, FunctionNamesAndHelpers)
{
    using namespace axilo::Evaluator;
    const std::vector<std::pair<const char*, bool>> names = {
        {"sin", true}, {"SIN", true}, {"arctanh", true}, {"cosec", true}, {"sqrt", true},
        {"!", true}, {"$", true}, {"sin1", false}, {"exp", false}, {"", false}, {"pi", false},
    };
    for (const auto& [text, expected] : names)
        EXPECT_EQ(IsFunctionName(text), expected) << text;

    EXPECT_EQ(Factorial(5), 120);
    EXPECT_EQ(Factorial(-3), -6);
    EXPECT_EQ(Factorial(0), 1);
    EXPECT_THROW(Factorial(2.5L), axilo::EAssignError);
    EXPECT_THROW(Factorial(1e300L), axilo::EOverflow);
    EXPECT_EQ(Sec(0), 1);
    EXPECT_THROW(Csc(0), axilo::EZeroDivide);
    // A doubled minus cancels inside a term.
    EXPECT_EQ(EvaluateTerm("---5"), -5);
    EXPECT_EQ(EvaluateTerm("sin--0"), 0);
}

}  // namespace

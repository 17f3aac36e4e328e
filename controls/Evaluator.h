// The expression evaluator behind every numeric entry of the front end.
//
// Evaluation rewrites text: each parenthesised part and each reduced
// operation is replaced by the 18-significant-digit text of its value, so
// intermediate results are rounded to 18 digits. Malformed text raises
// EAssignError ("Entry could not be evaluated:\r" and the reason);
// arithmetic faults raise EZeroDivide, EInvalidOp or EOverflow (all
// EMathError) and never give an infinite or NaN result.
#pragma once

#include <string_view>

namespace axilo::Evaluator {

// Stands for a binary minus inside the working text; a typed minus stays
// "-" and is unary.
inline constexpr char kBinaryMinus = static_cast<char>(155);

// Operators, loosest binding last: ^, then * / % &, then + - |, then =.
// Functions (radians): arctanh arctan cotan tanh tan arccosh arccos cosh
// cosec cos sec arcsinh arcsin sinh sin csc abs frac int ln round ceil floor
// log sqrt, applied to the rest of the operand; constants pi and e; postfix
// "!"; "$" and hexadecimal digits. Case does not matter.
long double Evaluate(std::string_view Text);

// One operand without binary operators.
long double EvaluateTerm(std::string_view Text);

// True when the whole text, lower-cased, is a function name, "!" or "$".
bool IsFunctionName(std::string_view Text);

// X! with the sign of X; X must be integral.
long double Factorial(long double X);
long double Sec(long double X);
long double Csc(long double X);

}  // namespace axilo::Evaluator

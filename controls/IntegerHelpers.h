// Small integer helpers, and the rounding of a long double to a whole number.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace axilo::IntegerHelpers {

constexpr int IfThen(bool Condition, int A, int B) { return Condition ? A : B; }
constexpr int Min(int A, int B) { return A < B ? A : B; }
constexpr int Max(int A, int B) { return A > B ? A : B; }
constexpr bool InRange(int X, int Lo, int Hi) { return Lo <= X && X <= Hi; }

// Left fold: R := Values[0], then R := Fn(R, Values[i]). An empty array
// raises EAssertionFailed.
int ReduceInts(const std::function<int(int, int)>& Fn, const std::vector<int>& Values);

int MinOfArray(const std::vector<int>& Values);

// Fractional part with the sign of X.
long double FracPart(long double X);

// Nearest integer, ties to even. NaN or a value outside the 64-bit range
// raises EInvalidOp.
std::int64_t RoundInt64(long double X);

}  // namespace axilo::IntegerHelpers

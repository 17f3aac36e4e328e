/*
 * Folds integer arrays and rounds long doubles to whole numbers, raising through Checks::Check on
 * empty input or out-of-range values.
 */
#include "IntegerHelpers.h"

#include "Checks.h"
#include "Exceptions.h"

#include <cmath>

namespace axilo::IntegerHelpers {

int ReduceInts(const std::function<int(int, int)>& Fn, const std::vector<int>& Values)
{
    Checks::Check(!Values.empty(), "ReduceInts needs at least one value");
    int r = Values.front();
    for (std::size_t i = 1; i < Values.size(); ++i)
        r = Fn(r, Values[i]);
    return r;
}

int MinOfArray(const std::vector<int>& Values)
{
    return ReduceInts(Min, Values);
}

long double FracPart(long double X)
{
    return X - std::trunc(X);
}

std::int64_t RoundInt64(long double X)
{
    // [-2^63, 2^63) is the range of the result.
    Checks::Check<EInvalidOp>(X >= -9223372036854775808.0L && X < 9223372036854775808.0L, kInvalidOpMessage);
    const long double below = std::floor(X);
    const long double diff = X - below;  // exact: the fraction of a float is representable
    long double r = below;
    // Ties go to even: 2.5 stays 2, 3.5 becomes 4, and -2.5 (below is -3, odd) becomes -2.
    if (diff > 0.5L || (diff == 0.5L && std::fmod(below, 2.0L) != 0))
        r = below + 1;
    // Keeps the rounded value below 2^63, so the cast to int64 stays defined.
    Checks::Check<EInvalidOp>(r < 9223372036854775808.0L, kInvalidOpMessage);
    return static_cast<std::int64_t>(r);
}

}  // namespace axilo::IntegerHelpers

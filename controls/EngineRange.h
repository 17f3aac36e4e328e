// The range of the values a project hands to the engine. The engine holds
// every value in single precision and the project file carries reals with
// 8 significant digits, so the largest value is the largest float to those
// digits: 3.40282347E38 itself would be written 3.4028235E38, beyond it.
// The project file reader refuses what lies beyond, and every numeric field
// and table cell refuses it on entry, by this one rule.
#pragma once

namespace axilo {

inline constexpr long double kMaxEngineValue = 3.4028234e38L;
inline constexpr const char* kValueOutOfRange = "The number is beyond the range of the engine's values.";

// False beyond the range (and for a NaN).
inline bool IsEngineValue(long double X)
{
    return X >= -kMaxEngineValue && X <= kMaxEngineValue;
}

}  // namespace axilo

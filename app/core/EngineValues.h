// Reals of the files the program shares with the engine. The engine holds
// every value in single precision, so a file value beyond it is no value
// of a run: it would be saved as text that no longer reads as a number, or
// two of them would add up to infinity in a graph.
#pragma once

#include "WordRead.h"

namespace axilo {

inline constexpr long double kMaxEngineValue = 3.40282347e38L;  // the largest float
inline constexpr const char* kValueOutOfRange = "The number is beyond the range of the engine's values.";

// The next word as a real, refused (located) beyond the engine's range.
inline long double ReadEngineValue(TWordReader& Reader)
{
    const long double value = Reader.ReadFloat();
    if (value > kMaxEngineValue || value < -kMaxEngineValue)
        Reader.RaiseAtLastWord(kValueOutOfRange);
    return value;
}

}  // namespace axilo

// Reals of the files the program shares with the engine. The engine holds
// every value in single precision, so a file value beyond it is no value
// of a run: it would be saved as text that no longer reads as a number, or
// two of them would add up to infinity in a graph.
#pragma once

#include "EngineRange.h"
#include "WordRead.h"

namespace axilo {

// The next word as a real, refused (located) beyond the engine's range.
inline long double ReadEngineValue(TWordReader& Reader)
{
    const long double value = Reader.ReadFloat();
    if (!IsEngineValue(value))
        Reader.RaiseAtLastWord(kValueOutOfRange);
    return value;
}

}  // namespace axilo

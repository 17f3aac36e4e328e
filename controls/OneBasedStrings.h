// String helpers with 1-based positions; position 0 means "not found".
#pragma once

#include <string>
#include <string_view>

namespace axilo::OneBasedStrings {

// S[Pos], or '\0' when Pos < 1 or Pos > Length(S).
char CharAt(std::string_view S, int Pos);

// The tail of S from position From (the whole of S for From < 1).
std::string CopyFrom(std::string_view S, int From);

// Position of Sub in the tail of S starting at From, counted within that
// tail (1 = the character at From); 0 when absent or Sub is empty.
int PosFrom(std::string_view Sub, std::string_view S, int From);

// Position of Sub in S, or Default when absent.
int PosOr(std::string_view Sub, std::string_view S, int Default);

// Position of Sub in S, or Length(S) + 1 when absent.
int PosOrEnd(std::string_view Sub, std::string_view S);

// S with every occurrence of Token replaced; text produced by a
// replacement is never searched again. An empty Token changes nothing.
std::string ReplaceAll(std::string_view S, std::string_view Token, std::string_view Replacement);

// True when X is integral and within the 32-bit signed range.
bool IsWholeNumber(long double X);

}  // namespace axilo::OneBasedStrings

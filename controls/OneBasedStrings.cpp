/*
 * Implements the 1-based helpers over std::string_view. The private Pos does the one search that
 * PosFrom, PosOr and PosOrEnd build on, CopyFrom clips the start position, and ReplaceAll rescans
 * only past each inserted replacement.
 */
#include "OneBasedStrings.h"

#include <cmath>

namespace axilo::OneBasedStrings {

namespace {

// 1-based position of Sub in S, 0 when absent; an empty Sub is never found.
int Pos(std::string_view Sub, std::string_view S)
{
    if (Sub.empty())
        return 0;
    const std::size_t at = S.find(Sub);
    // A match at index 0 is position 1, so 0 is free to mean not found.
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace

char CharAt(std::string_view S, int Pos)
{
    if (Pos < 1 || static_cast<std::size_t>(Pos) > S.size())
        return '\0';
    return S[static_cast<std::size_t>(Pos) - 1];
}

std::string CopyFrom(std::string_view S, int From)
{
    if (From < 1)
        From = 1;
    if (static_cast<std::size_t>(From) > S.size())
        return {};
    return std::string(S.substr(static_cast<std::size_t>(From) - 1));
}

int PosFrom(std::string_view Sub, std::string_view S, int From)
{
    // The search runs on the tail, so the result counts from From: "ab" in "xxab" from 3 gives 1,
    // not 3.
    return Pos(Sub, CopyFrom(S, From));
}

int PosOr(std::string_view Sub, std::string_view S, int Default)
{
    const int at = Pos(Sub, S);
    return at == 0 ? Default : at;
}

int PosOrEnd(std::string_view Sub, std::string_view S)
{
    return PosOr(Sub, S, static_cast<int>(S.size()) + 1);
}

std::string ReplaceAll(std::string_view S, std::string_view Token, std::string_view Replacement)
{
    std::string result(S);
    if (Token.empty())
        return result;
    std::size_t at = result.find(Token);
    while (at != std::string::npos) {
        result.replace(at, Token.size(), Replacement);
        // Resuming after the inserted text keeps it from being matched again: Token "a" with
        // Replacement "aa" turns "a" into "aa" and stops.
        at = result.find(Token, at + Replacement.size());
    }
    return result;
}

bool IsWholeNumber(long double X)
{
    // A fraction fails the trunc test, and NaN fails every comparison, so both give false.
    return X >= -2147483648.0L && X <= 2147483647.0L && std::trunc(X) == X;
}

}  // namespace axilo::OneBasedStrings

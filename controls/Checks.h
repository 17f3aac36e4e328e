// Condition checks that raise a chosen exception class.
#pragma once

#include "Exceptions.h"
#include "NumberFormat.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace axilo::Checks {

// Raises E with Msg when Condition is false (EAssertionFailed by default).
template <class E = EAssertionFailed>
void Check(bool Condition, const std::string& Msg)
{
    static_assert(std::is_base_of_v<Exception, E>);
    if (!Condition)
        throw E(Msg);
}

// Raises E with Msg when Condition is true.
template <class E = EAssertionFailed>
void RaiseIf(bool Condition, const std::string& Msg)
{
    Check<E>(!Condition, Msg);
}

// As Check and RaiseIf, the message made by Format(Fmt, Args).
template <class E = EAssertionFailed>
void CheckFmt(bool Condition, std::string_view Fmt, std::initializer_list<FormatArg> Args)
{
    if (!Condition)
        Check<E>(false, Format(Fmt, Args));
}

template <class E = EAssertionFailed>
void RaiseIfFmt(bool Condition, std::string_view Fmt, std::initializer_list<FormatArg> Args)
{
    CheckFmt<E>(!Condition, Fmt, Args);
}

}  // namespace axilo::Checks

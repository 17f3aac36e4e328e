/*
 * Exercises the Checks helpers: Check throws when its condition is false and RaiseIf when it is
 * true, with EAssertionFailed unless another exception class is given as the template argument.
 * The Fmt variants first fill printf-style placeholders from a braced list of values, then throw
 * the formatted text.
 */
#include "Checks.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

namespace {

namespace C = axilo::Checks;

TEST(ChecksTest, ChecksRaiseTheGivenClassWithTheMessage)
{
    // The try/catch form is used where the message text must also be compared; ADD_FAILURE marks
    // the path where nothing was thrown.
    try {
        C::Check(false, "no class given");
        ADD_FAILURE() << "no exception";
    } catch (const axilo::EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), "no class given");
    }
    EXPECT_NO_THROW(C::Check(true, "fine"));
    EXPECT_THROW(C::Check<axilo::EListError>(false, "x"), axilo::EListError);
    EXPECT_THROW(C::RaiseIf(true, "x"), axilo::EAssertionFailed);
    EXPECT_NO_THROW(C::RaiseIf(false, "x"));
    EXPECT_THROW(C::RaiseIf<axilo::EInOutError>(true, "x"), axilo::EInOutError);
    try {
        C::CheckFmt<axilo::EListError>(false, "Value %d of %d", {3, 5});
        ADD_FAILURE() << "no exception";
    } catch (const axilo::EListError& e) {
        EXPECT_EQ(e.Message(), "Value 3 of 5");
    }
    EXPECT_NO_THROW(C::CheckFmt(true, "%d", {1}));
    try {
        C::RaiseIfFmt(true, "Error in %s\r%s", {"Print", "none"});
        ADD_FAILURE() << "no exception";
    } catch (const axilo::EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), "Error in Print\rnone");
    }
    EXPECT_NO_THROW(C::RaiseIfFmt(false, "%d", {1}));
}

}  // namespace

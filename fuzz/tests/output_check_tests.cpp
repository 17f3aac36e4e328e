#include "output_check.h"

#include <gtest/gtest.h>

namespace axilo::fuzz {
namespace {

struct Case {
    const char* output;
    const char* input;
    const char* found;  // nullptr: nothing found
};

TEST(NonFiniteToken, FindsNumberTokensOnlyAndLetsEchoesThrough) {
    const std::vector<Case> cases = {
        // Number text of non-finite values, in the forms the C and C++
        // libraries print.
        {"  TOTAL LOAD =        nan\n", "", "nan"},
        {"  TOTAL LOAD =       -nan\n", "", "-nan"},
        {"   12.5   NaN   3.0\n", "", "NaN"},
        {"   12.5  -INF   3.0\n", "", "-INF"},
        {"x=inf,", "", "inf"},
        {"   Infinity\n", "", "Infinity"},
        {"   nan(0x7ff8)\n", "", "nan"},
        {"1.5E+02 inf\n", "", "inf"},
        // Ordinary report words that hold the letters.
        {"   INFORMATION ON INFLUENCE OF THE FINAL LAYER\n", "", nullptr},
        {"   MAINTENANCE, CANNOT, BANANA, INFINITE\n", "", nullptr},
        {"   SANDINF NANOS\n", "", nullptr},
        // Echoes of the run's own input: the title, a quoted bad item, a
        // long item cut with "...".
        {"   TITLE: pile nan test\n", "pile nan test\n1\n", nullptr},
        {"line 3, item 2: \"inf\" is not a number\n", "1 inf 3\n", nullptr},
        {"item 1: \"xxinf\" is not a number\n", "xxinf\n", nullptr},
        {"item 1: \"0123456789nan...\" is not a number\n", "0123456789nanabcdef\n", nullptr},
        // A file name split into folder, name and extension and put back
        // together without the blanks the name ended in.
        {"     Name of input data file     : _inf7..5t2\n", "2012.7.5\n0\nC:\\x\\_inf7. .5t2\n",
         nullptr},
        // An echo excuses only the word it is: a computed value elsewhere
        // in the output is still caught.
        {"TITLE: run inf\n  LOAD =   -inf\n", "run inf\n", "-inf"},
        {"\"nan\" is not a number\n  SIDE = NaN\n", "1 nan\n", "NaN"},
        // An input word only excuses itself as a whole word: "information" in
        // the title hides no "inf", nor "nano" a "nan".
        {"   information\n  LOAD =   inf\n", "information\n", "inf"},
        {"   nanosecond test\n  SIDE =  nan\n", "nanosecond test\n", "nan"},
        {"   x_inf\n  LOAD = inf\n", "x_inf\n", "inf"},
    };
    for (const Case& c : cases) {
        const auto got = nonFiniteToken(c.output, {std::string_view(c.input)});
        if (c.found) {
            ASSERT_TRUE(got.has_value()) << c.output;
            EXPECT_EQ(*got, c.found) << c.output;
        } else {
            EXPECT_FALSE(got.has_value()) << c.output << " -> " << got.value_or("");
        }
    }
}

TEST(NonFiniteToken, AnyOfSeveralInputsMayHoldTheEcho) {
    const std::string names = "2012.7.5\n0\nnan.axd\njob.axo\njob.axp\njob.axr\n";
    const std::string project = "title\n1\n";
    const std::string report = "     Name of input data file     : nan.axd\n";
    EXPECT_FALSE(nonFiniteToken(report, {project, names}).has_value());
    EXPECT_TRUE(nonFiniteToken(report, {project}).has_value());
}

}  // namespace
}  // namespace axilo::fuzz

namespace axilo::fuzz {
namespace {

TEST(NonNumberWord, PlotDataHoldsNumbersOnly) {
    struct Case {
        const char* text;
        const char* found;
    };
    const std::vector<Case> cases = {
        {"", nullptr},
        // A block head, the ground row and a tabulated row as the engine
        // writes them.
        {"     3    42     3\n   0.0  0.0  0.0  0.0  0.0 0.0  0.0  \n"
         "  0.500E+01   0.0   0.0  0.0 0.0  0.0  0.0 \n"
         "  0.500E+01  0.123E+04 -0.150E-02  0.000E+00  0.493E+03\n",
         nullptr},
        // A value the writer could not show, and texts no reader takes.
        {"  0.500E+01 **********  0.1E+01\n", "**********"},
        {"  0.500E+01  nan\n", "nan"},
        {"  -inf 1.0\n", "-inf"},
        {"  0.123+100\n", "0.123+100"},
        {"  1.0,2.0\n", "1.0,2.0"},
    };
    for (const Case& c : cases) {
        const auto got = nonNumberWord(c.text);
        if (c.found) {
            ASSERT_TRUE(got.has_value()) << c.text;
            EXPECT_EQ(*got, c.found);
        } else {
            EXPECT_FALSE(got.has_value()) << c.text << " -> " << got.value_or("");
        }
    }
}

}  // namespace
}  // namespace axilo::fuzz

#include "output_check.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

// The engine cuts the title at 72 bytes and the version label at 12 with no
// mark; a cut inside a word leaves its start, which may read as a number
// token ("nan-free" cut to "nan-fr", "nan-x" to "nan").
TEST(NonFiniteToken, LetsThroughTheStartOfAWordThatAFieldCutFallsInside) {
    // 48 blanks put "nan-free-zone" at bytes 66..78 of the title line, so that the cut at 72 leaves "nan-fr".
    const std::string title = std::string(48, ' ') + "clay site phase 2 nan-free-zone";
    ASSERT_EQ(title.find("nan-free"), 66u);
    // The same with a two-byte character at bytes 71..72, which a cut that
    // keeps characters whole leaves out: the title then ends at byte 71.
    const std::string utf8Title =
        std::string(48, ' ') + "clay site phase 2 nan-f\xC3\xA9" "e-zone";
    ASSERT_EQ(utf8Title.find('\xC3'), 71u);
    const std::string label = "2012.7.5 nan-x";
    struct CutCase {
        std::string output;
        std::string line;
        std::size_t width;
        const char* found;  // nullptr: nothing found
    };
    const std::vector<CutCase> cases = {
        // The cut falls inside the word at the field's width.
        {"     " + title.substr(0, 72) + "\n", title, 72, nullptr},
        {"  AXILO for Windows, Version 2012.7.5 nan\n", label, 12, nullptr},
        // A cut that keeps the two-byte character whole, 1 byte early.
        {"     " + utf8Title.substr(0, 71) + " \n", utf8Title, 72, nullptr},
        // The same start of the word where no cut falls: an ASCII word is
        // never cut before the width, nor any word past it.
        {"     " + title.substr(0, 71) + "\n", title, 72, "nan-f"},
        {"     " + title.substr(0, 72) + "\n", title, 73, "nan-fr"},
        {"  Version 2012.7.5 nan\n", label, 13, "nan"},
        {"  Version 2012.7.5 na\n  LOAD = nan\n", label, 11, "nan"},
        // The field excuses only the start of its own word.
        {"  LOAD = -nan\n", label, 12, "-nan"},
        {"  Version 2012.7.5 nan\n", "2012.7.5 xnan-x", 12, "nan"},
    };
    for (const CutCase& c : cases) {
        const auto got = nonFiniteToken(c.output, {c.line}, {{c.line, c.width}});
        if (c.found) {
            ASSERT_TRUE(got.has_value()) << c.output;
            EXPECT_EQ(*got, c.found) << c.output;
        } else {
            EXPECT_FALSE(got.has_value()) << c.output << " -> " << got.value_or("");
        }
    }
    // Without the cut field the start of the word is not excused.
    EXPECT_EQ(nonFiniteToken(title.substr(0, 72), {title}).value_or(""), "nan-fr");
}

TEST(EngineCutFields, AreTheLabelTheTitleAndTheExtensionOfEachPath) {
    // Line 2 and the lines without a dot in their last part name no field; the
    // blanks after an extension stay (the engine drops them after its cut).
    const std::string names =
        "2012.7.5 nan-x\r\n  -5  \r\njob.axd   \r\nj\nob.2nan-x016missax\n3\n"
        "C:\\a.b\\job.axr  \r\nD:\\x.nan\\plain\n";
    const auto fields = engineCutFields(names, "Title line\r\n1\r\n");
    const std::vector<std::pair<std::string_view, std::size_t>> expected = {
        {"2012.7.5 nan-x", 12}, {"Title line", 72}, {".axd   ", 5}, {".2nan-x016missax", 5}, {".axr  ", 5},
    };
    ASSERT_EQ(fields.size(), expected.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].line, expected[i].first) << i;
        EXPECT_EQ(fields[i].width, expected[i].second) << i;
    }
    // The name of the plot data file as the report echoes it, its extension
    // cut 4 characters after the dot.
    const std::string report = "     Name of plot output file    : ob.2nan\n";
    EXPECT_FALSE(nonFiniteToken(report, {names}, fields).has_value());
    EXPECT_EQ(nonFiniteToken(report, {names}).value_or(""), "2nan");
}

TEST(FirstLine, IsTheLineTheEngineReadsFirst) {
    EXPECT_EQ(firstLine("2012.7.5 nan-x\r\n0\r\n"), "2012.7.5 nan-x");
    EXPECT_EQ(firstLine("title\nrest"), "title");
    EXPECT_EQ(firstLine("only line"), "only line");
    EXPECT_EQ(firstLine("a\rb\n"), "a\rb");
    EXPECT_EQ(firstLine(""), "");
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

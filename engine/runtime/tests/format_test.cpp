#include "runtime/format.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace axilo::rt {
namespace {

// Every expected string in the tables of this file was produced once by a
// formatted WRITE of gfortran 12 with the same descriptor and the same value
// (real(8), or dble() of a real(4) constant for the double(...f) rows), and
// pasted here. They pin down the Fortran layouts: "0." only when it fits,
// exact halves to even on the exact binary value, "-0.0" for negatives that
// round to zero, a three-digit exponent replacing the "E".

struct RealCase {
    int w;
    int d;
    double v;
    const char* expect;
};

TEST(EditF, MatchesFortran) {
    const std::vector<RealCase> cases = {
        {5, 0, 31.0, "  31."},
        {5, 2, 0.5, " 0.50"},
        {4, 2, 0.5, "0.50"},
        {3, 2, 0.5, ".50"},
        {2, 2, 0.5, "**"},
        {5, 2, -0.5, "-0.50"},
        {4, 2, -0.5, "-.50"},
        {3, 2, -0.5, "***"},
        {5, 1, -0.04, " -0.0"},
        {4, 1, -0.04, "-0.0"},
        {3, 1, -0.04, "-.0"},
        {5, 1, -0.0, " -0.0"},
        {5, 2, 0.125, " 0.12"},
        {5, 2, 0.375, " 0.38"},
        {3, 0, 2.5, " 2."},
        {3, 0, 3.5, " 4."},
        {3, 0, 0.5, " 0."},
        {3, 0, -0.5, "-0."},
        {3, 0, 1.5, " 2."},
        {4, 0, 0.4, "  0."},
        {2, 0, 0.0, "0."},
        {1, 0, 0.0, "*"},
        {2, 0, -0.4, "**"},
        {3, 0, -0.4, "-0."},
        {3, 2, 0.0, ".00"},
        {6, 2, 0.0, "  0.00"},
        {10, 3, 1234.5678, "  1234.568"},
        {8, 3, 1234.5678, "1234.568"},
        {7, 3, 1234.5678, "*******"},
        {10, 2, 1e20, "**********"},
        {30, 2, 1e20, "      100000000000000000000.00"},
        {15, 12, double(0.1f), " 0.100000001490"},
        {5, 2, double(2.675f), " 2.67"},
        {8, 2, 999.995, " 1000.00"},
        {6, 2, 999.996, "******"},
        {7, 2, 999.996, "1000.00"},
        {5, 1, 9.96, " 10.0"},
        {3, 1, 9.96, "***"},
        {4, 1, -9.96, "****"},
        {5, 1, -9.96, "-10.0"},
        {8, 2, -12.345, "  -12.35"},
        {5, 3, 0.0005, "0.001"},
        {5, 3, -1e-9, "-.000"},
        {6, 3, -0.0005, "-0.001"},
        {6, 1, 0.05, "   0.1"},
        {6, 1, 0.25, "   0.2"},
        {6, 1, 0.35, "   0.3"},
        {10, 4, double(3.14159265f), "    3.1416"},
        {12, 3, double(-98765.4321f), "  -98765.430"},
        {8, 1, 1e-30, "     0.0"},
        {10, 1, 0.95, "       0.9"},
        {9, 2, 1e7, "*********"},
        {12, 5, double(1.5e-5f), "     0.00001"},
        {45, 1, double(3.4028235e38f), "    340282346638528859811704183484516925440.0"},
        {30, 25, 0.1, "   0.1000000000000000055511151"},
        {8, 0, -0.4, "     -0."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editF(c.w, c.d, c.v), c.expect) << "F" << c.w << "." << c.d << " of " << c.v;
}

TEST(EditE, MatchesFortran) {
    const std::vector<RealCase> cases = {
        {10, 3, 1234.5, " 0.123E+04"},
        {10, 3, 0.0, " 0.000E+00"},
        {10, 3, -0.0, "-0.000E+00"},
        {10, 3, 0.99996, " 0.100E+01"},
        {10, 3, -1234.5, "-0.123E+04"},
        {10, 3, 1e100, " 0.100+101"},
        {10, 3, 1e-100, " 0.100E-99"},
        {10, 3, 1e-99, " 0.100E-98"},
        {10, 3, 9.9996e98, " 0.100+100"},
        {10, 3, 9.9996e99, " 0.100+101"},
        {10, 3, -1e100, "-0.100+101"},
        {9, 3, -1e100, "-.100+101"},
        {10, 3, 1e300, " 0.100+301"},
        {10, 3, 5e-324, " 0.494-323"},
        {9, 3, 1234.5, "0.123E+04"},
        {8, 3, 1234.5, ".123E+04"},
        {7, 3, 1234.5, "*******"},
        {9, 3, -1234.5, "-.123E+04"},
        {8, 3, -1234.5, "********"},
        {12, 4, 1e-5, "  0.1000E-04"},
        {10, 3, 1.0, " 0.100E+01"},
        {10, 3, 0.001, " 0.100E-02"},
        {10, 3, 0.1235, " 0.123E+00"},
        {10, 3, 0.1125, " 0.113E+00"},
        {10, 2, 0.125, "  0.12E+00"},
        {10, 2, 0.375, "  0.38E+00"},
        {10, 1, 1234.5, "   0.1E+04"},
        {7, 1, 1234.5, "0.1E+04"},
        {6, 1, 1234.5, ".1E+04"},
        {15, 8, 3.14159265358979, " 0.31415927E+01"},
        {10, 3, double(1e-5f), " 0.100E-04"},
        {9, 3, 0.0, "0.000E+00"},
        {8, 3, 0.0, ".000E+00"},
        {12, 5, -6.02214076e23, "-0.60221E+24"},
        {10, 3, double(3.4028235e38f), " 0.340E+39"},
        {11, 4, 9.99995, " 0.1000E+02"},
        {10, 3, 0.0009995, " 0.999E-03"},
        {20, 12, double(0.1f), "  0.100000001490E+00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editE(c.w, c.d, c.v), c.expect) << "E" << c.w << "." << c.d << " of " << c.v;
}

TEST(EditFE, NonFiniteFillsTheField) {
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (double v : values) {
        EXPECT_EQ(editF(8, 2, v), "********") << v;
        EXPECT_EQ(editE(10, 3, v), "**********") << v;
        EXPECT_EQ(fmt("(2X,F6.1)", {v}), "  ******\n") << v;
    }
}

TEST(EditI, MatchesFortran) {
    struct Case {
        int w;
        int m;
        long long v;
        const char* expect;
    };
    const std::vector<Case> cases = {
        {5, -1, 42, "   42"},
        {5, -1, -42, "  -42"},
        {2, -1, -10, "**"},
        {2, 2, 5, "05"},
        {4, 3, -5, "-005"},
        {3, 3, -5, "***"},
        {3, -1, 0, "  0"},
        {3, 0, 0, "   "},
        {1, -1, 0, "0"},
        {5, -1, 123456, "*****"},
        {2, -1, 99, "99"},
        {2, -1, 100, "**"},
        {6, 4, 12, "  0012"},
        {20, -1, std::numeric_limits<long long>::min(), "-9223372036854775808"},
        {19, -1, std::numeric_limits<long long>::max(), "9223372036854775807"},
        {3, 0, 7, "  7"},
        {1, -1, -1, "*"},
        {4, 4, 0, "0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editI(c.w, c.v, c.m), c.expect) << "I" << c.w << "." << c.m << " of " << c.v;
}

TEST(EditA, MatchesFortran) {
    struct Case {
        int w;
        const char* s;
        const char* expect;
    };
    const std::vector<Case> cases = {
        {5, "abc", "  abc"},
        {2, "abc", "ab"},
        {-1, "abc", "abc"},
        {12, "2012.7.5", "    2012.7.5"},
        {3, "abc", "abc"},
        {5, "", "     "},
    };
    for (const auto& c : cases) EXPECT_EQ(editA(c.s, c.w), c.expect) << "A" << c.w << " of " << c.s;
}

TEST(FormatString, MatchesFortran) {
    struct Case {
        const char* spec;
        std::vector<Value> values;
        const char* expect;
    };
    const std::vector<Case> cases = {
        {"(5X,73('='),//,20X,'  AXILO for Windows, Version ',A12,//,20X,'VERTICALLY LOADED DRILLED SHAFT ANALYSIS',//,5X,73('='),//)",
         {"2012.7.5    "},
         "     =========================================================================\n\n                      AXILO for Windows, Version 2012.7.5    \n\n                    VERTICALLY LOADED DRILLED SHAFT ANALYSIS\n\n     =========================================================================\n\n\n"},
        {"(5X,3(F8.2,2X))",
         {1.0, 2.0},
         "         1.00      2.00\n"},
        {"(5X,3(F8.2,2X))",
         {1.0, 2.0, 3.0},
         "         1.00      2.00      3.00\n"},
        {"(5X,3(F8.2,2X))",
         {1.0, 2.0, 3.0, 4.0, 5.0},
         "         1.00      2.00      3.00\n    4.00      5.00\n"},
        {"(I3,2X,'a')",
         {},
         "\n"},
        {"(A,I3)",
         {"x", 1, "y"},
         "x  1\ny\n"},
        {"(I2,2(I3,'|'),'end')",
         {1, 2, 3, 4, 5, 6, 7},
         " 1  2|  3|end\n  4|  5|end\n  6|  7|end\n"},
        {"(A,5X)",
         {"abc"},
         "abc\n"},
        {"(A,3X,/,A)",
         {"p", "q"},
         "p\nq\n"},
        {"('it''s',2X,A)",
         {"z"},
         "it's  z\n"},
        {"(I3,'<',I3,'>')",
         {1},
         "  1<\n"},
        {"(2(I3),'|',3X)",
         {1, 2, 3},
         "  1  2|\n  3\n"},
        {"(A,2(2X,2(I2,'.')))",
         {"r", 1, 2, 3, 4, 5, 6},
         "r   1. 2.   3. 4.\n   5. 6.\n"},
        {"(//)",
         {},
         "\n\n\n"},
        {"(I3,/)",
         {1, 2},
         "  1\n\n  2\n\n"},
        {"(I3,3/,I3)",
         {1, 2},
         "  1\n\n\n  2\n"},
        {"(1X,'abc',A)",
         {},
         " abc\n"},
        {"(15X,'Date:  ',A,' ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
         {"March", 5, 2024, 9, 7, 3},
         "               Date:  March 05, 2024     Time:  09:07:03\n"},
        {"(5X,73('-'),/,26X,'Time and Date of Analysis',/,5X,73('-'),/)",
         {},
         "     -------------------------------------------------------------------------\n                          Time and Date of Analysis\n     -------------------------------------------------------------------------\n\n"},
        {"(5X,'TOTAL LOAD =',F10.1,' TONS',3X,E10.3)",
         {123.45, 1234.5},
         "     TOTAL LOAD =     123.5 TONS    0.123E+04\n"},
        {"(3I4)",
         {1, 2, 3, 4, 5},
         "   1   2   3\n   4   5\n"},
        {"(A,3X,A)",
         {"p", ""},
         "p   \n"},
        {"(5x, i3 , f6.2)",
         {7, 1.5},
         "       7  1.50\n"},
        {"(\"say \"\"hi\"\"\",1X,A3)",
         {"abcdef"},
         "say \"hi\" abc\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(fmt(c.spec, c.values), c.expect) << c.spec;
}

// The Line builder must lay out text exactly as the same format string does
// (whose output is pinned against gfortran above).
TEST(LineBuilder, MatchesTheFormatOfTheSameLayout) {
    const char* head =
        "(5X,73('='),//,20X,'  AXILO for Windows, Version ',A12,//,20X,"
        "'VERTICALLY LOADED DRILLED SHAFT ANALYSIS',//,5X,73('='),//)";
    const std::string viaLine = Line()
                                    .x(5)
                                    .rep(73, "=")
                                    .nl(2)
                                    .x(20)
                                    .a("  AXILO for Windows, Version ")
                                    .a(12, "2012.7.5    ")
                                    .nl(2)
                                    .x(20)
                                    .a("VERTICALLY LOADED DRILLED SHAFT ANALYSIS")
                                    .nl(2)
                                    .x(5)
                                    .rep(73, "=")
                                    .nl(2)
                                    .str();
    EXPECT_EQ(viaLine, fmt(head, {"2012.7.5    "}));

    EXPECT_EQ(Line().x(15).a("Date:  ").a("March").a(" ").i(2, 2, 5).a(", ").i(4, 2024).x(5)
                  .a("Time:  ").i(2, 2, 9).a(":").i(2, 2, 7).a(":").i(2, 2, 3).str(),
              "               Date:  March 05, 2024     Time:  09:07:03\n");
    EXPECT_EQ(Line().x(5).a("TOTAL LOAD =").f(10, 1, 123.45).a(" TONS").x(3).e(10, 3, 1234.5).str(),
              "     TOTAL LOAD =     123.5 TONS    0.123E+04\n");
}

TEST(LineBuilder, BlanksOfXNeedAFieldAfterThem) {
    EXPECT_EQ(Line().a("abc").x(5).str(), "abc\n");        // (A,5X)
    EXPECT_EQ(Line().a("p").x(3).nl().a("q").str(), "p\nq\n");  // (A,3X,/,A)
    EXPECT_EQ(Line().a("p").x(3).a("").str(), "p   \n");  // an empty field still places them
    EXPECT_EQ(Line().a("p").x(3).rep(2, "ab").str(), "p   abab\n");
}

TEST(LineBuilder, EveryLineIsEnded) {
    EXPECT_EQ(Line().str(), "\n");
    EXPECT_EQ(Line().nl(2).str(), "\n\n\n");  // same as (//)
    EXPECT_EQ(Line().a("x").nl().str(), "x\n\n");
}

TEST(FormatString, RejectsBadSpecs) {
    const char* bad[] = {"",       "5X",    "(5X",   "(5X))",   "(F8)",  "(F8.)", "(E10.0)",
                         "(I2.3)", "(Q5)",  "(0X)",  "('abc)",  "(A)x",  "(I0)",  "(F8.2",
                         "(2)",    "(I)",   "(A-3)", "(3(I2)", "(E8)"};
    for (const char* spec : bad) EXPECT_THROW(Format{spec}, std::invalid_argument) << spec;
}

TEST(FormatString, ValueOfTheWrongKindThrows) {
    EXPECT_THROW(fmt("(I3)", {1.0}), std::invalid_argument);
    EXPECT_THROW(fmt("(F5.1)", {1}), std::invalid_argument);
    EXPECT_THROW(fmt("(E10.3)", {"1"}), std::invalid_argument);
    EXPECT_THROW(fmt("(A)", {1}), std::invalid_argument);
}

TEST(FormatString, ValuesWithoutADataDescriptorThrow) {
    EXPECT_THROW(fmt("('x')", {1}), std::invalid_argument);
    // Reversion to a group with no data descriptor could never take the rest.
    EXPECT_THROW(fmt("(I3,2('x'))", {1, 2}), std::invalid_argument);
}

TEST(FormatString, ParsedOnceAppliedOften) {
    const Format row("(5X,A,2X,F6.2)");
    const Format copy = row;
    EXPECT_EQ(row.apply({"a", 1.5}), "     a    1.50\n");
    EXPECT_EQ(copy.apply({"bb", -0.25}), "     bb   -0.25\n");
    EXPECT_EQ(row.apply(), "\n");  // leading blanks with no field after them
}

}  // namespace
}  // namespace axilo::rt

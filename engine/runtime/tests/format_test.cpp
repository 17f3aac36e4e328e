#include "runtime/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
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

// ---------------------------------------------------------------------------
// A slow reference for F and E, sharing nothing with the writer: the exact
// decimal value of the double by big-integer arithmetic, rounded on its digit
// string (exact halves to the even neighbour), laid out by the rules the
// gfortran tables above pin down.

// The exact decimal value of a finite a >= 0 as 0.digits x 10^point, with no
// leading or trailing zeros in digits (empty for zero).
struct ExactDecimal {
    std::string digits;
    int point = 0;
};

ExactDecimal exactDecimal(double a) {
    ExactDecimal x;
    if (a == 0) return x;
    int e2 = 0;
    const double frac = std::frexp(a, &e2);  // a = frac x 2^e2, frac in [0.5, 1)
    auto m = static_cast<std::uint64_t>(std::ldexp(frac, 53));
    e2 -= 53;
    while (m % 2 == 0) {  // the smallest integer mantissa keeps the numbers short
        m /= 2;
        ++e2;
    }
    // An integer in limbs of nine decimal digits, least significant first.
    std::vector<std::uint64_t> n;
    for (std::uint64_t r = m; r > 0; r /= 1000000000) n.push_back(r % 1000000000);
    auto times = [&n](std::uint64_t f) {  // f below 2^32
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : n) {
            const std::uint64_t t = limb * f + carry;
            limb = t % 1000000000;
            carry = t / 1000000000;
        }
        for (; carry > 0; carry /= 1000000000) n.push_back(carry % 1000000000);
    };
    // a = m x 2^e2: times 2^e2 for e2 >= 0; else m x 5^-e2 / 10^-e2.
    for (int k = std::abs(e2); k > 0; k -= 13) {
        const int p = std::min(k, 13);
        std::uint64_t f = 1;
        for (int j = 0; j < p; ++j) f *= e2 >= 0 ? 2 : 5;
        times(f);
    }
    x.digits = std::to_string(n.back());
    for (auto it = n.rbegin() + 1; it != n.rend(); ++it) {
        const std::string limb = std::to_string(*it);
        x.digits += std::string(9 - limb.size(), '0') + limb;
    }
    x.point = static_cast<int>(x.digits.size()) - (e2 < 0 ? -e2 : 0);
    while (!x.digits.empty() && x.digits.back() == '0') x.digits.pop_back();
    return x;
}

// Whether keeping the first `keep` digits must round up.
bool roundsUp(const std::string& digits, int keep) {
    if (keep < 0 || keep >= static_cast<int>(digits.size())) return false;
    const auto k = static_cast<std::size_t>(keep);
    if (digits[k] != '5') return digits[k] > '5';
    if (k + 1 < digits.size()) return true;  // more than half
    return k > 0 && (digits[k - 1] - '0') % 2 == 1;
}

void increment(std::string& n) {
    for (auto it = n.rbegin(); it != n.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    n.insert(n.begin(), '1');
}

std::string stars(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

std::string referenceF(int w, int d, double v) {
    if (!std::isfinite(v)) return stars(w);
    const bool neg = std::signbit(v);
    const ExactDecimal x = exactDecimal(std::fabs(v));
    const int kept = x.point + d;  // digits of round(|v| x 10^d)
    std::string n;
    if (kept > 0) {
        n = x.digits.substr(0, std::min(static_cast<std::size_t>(kept), x.digits.size()));
        n.append(static_cast<std::size_t>(kept) - n.size(), '0');
    }
    if (roundsUp(x.digits, kept)) increment(n);
    const auto ud = static_cast<std::size_t>(d);
    std::string ip, fraction;
    if (n.size() > ud) {
        ip = n.substr(0, n.size() - ud);
        fraction = n.substr(n.size() - ud);
    } else {
        fraction = std::string(ud - n.size(), '0') + n;
    }
    std::size_t len = (neg ? 1 : 0) + ip.size() + 1 + ud;
    if (ip.empty() && (d == 0 || static_cast<int>(len) < w)) {
        ip = "0";
        ++len;
    }
    if (static_cast<int>(len) > w) return stars(w);
    return std::string(static_cast<std::size_t>(w) - len, ' ') + (neg ? "-" : "") + ip + "." + fraction;
}

std::string referenceE(int w, int d, double v) {
    if (!std::isfinite(v)) return stars(w);
    const bool neg = std::signbit(v);
    const ExactDecimal x = exactDecimal(std::fabs(v));
    const auto ud = static_cast<std::size_t>(d);
    std::string mant(ud, '0');
    int exp10 = 0;
    if (!x.digits.empty()) {
        mant = x.digits.substr(0, std::min(ud, x.digits.size()));
        mant.append(ud - mant.size(), '0');
        exp10 = x.point;
        if (roundsUp(x.digits, d)) {
            increment(mant);
            if (mant.size() > ud) {  // 0.999.. became 1.000..
                mant.pop_back();
                ++exp10;
            }
        }
    }
    const int ae = std::abs(exp10);
    std::string digits = std::to_string(ae);
    std::string ex;
    if (ae <= 99)
        ex = std::string("E") + (exp10 < 0 ? '-' : '+') + (ae < 10 ? "0" : "") + digits;
    else
        ex = (exp10 < 0 ? '-' : '+') + digits;
    std::size_t len = (neg ? 1 : 0) + 1 + ud + ex.size();
    std::string lead;
    if (static_cast<int>(len) < w) {
        lead = "0";
        ++len;
    }
    if (static_cast<int>(len) > w) return stars(w);
    return std::string(static_cast<std::size_t>(w) - len, ' ') + (neg ? "-" : "") + lead + "." + mant + ex;
}

// The reference itself, on rows of the gfortran tables: a wrong reference
// would pass a wrong writer.
TEST(ReferenceEdits, MatchFortranRows) {
    const std::vector<RealCase> f = {{5, 2, 0.125, " 0.12"},    {3, 0, 2.5, " 2."},
                                     {8, 2, 999.995, " 1000.00"}, {5, 1, -0.04, " -0.0"},
                                     {15, 12, double(0.1f), " 0.100000001490"},
                                     {45, 1, double(3.4028235e38f), "    340282346638528859811704183484516925440.0"}};
    for (const auto& c : f) EXPECT_EQ(referenceF(c.w, c.d, c.v), c.expect) << c.v;
    const std::vector<RealCase> e = {{10, 3, 0.99996, " 0.100E+01"}, {10, 3, 5e-324, " 0.494-323"},
                                     {10, 2, 0.125, "  0.12E+00"},   {10, 3, 9.9996e99, " 0.100+101"},
                                     {9, 3, -1e100, "-.100+101"},    {20, 12, double(0.1f), "  0.100000001490E+00"}};
    for (const auto& c : e) EXPECT_EQ(referenceE(c.w, c.d, c.v), c.expect) << c.v;
}

// Values of every kind the engine meets and those it should never meet:
// random single-precision values (the engine's own), random doubles, exact
// halves at the rounding position of the field, neighbours of powers of ten
// and of 9.9995 x 10^n (where rounding adds a digit), and the extremes.
TEST(EditFE, MatchTheExactReferenceOnRandomValues) {
    std::mt19937_64 rng(20260305);
    auto pick = [&rng](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)); };
    auto value = [&]() -> double {
        switch (pick(0, 5)) {
        case 0: {  // any finite float
            for (;;) {
                const auto bits = static_cast<std::uint32_t>(rng());
                float f;
                std::memcpy(&f, &bits, sizeof f);
                if (std::isfinite(f)) return f;
            }
        }
        case 1:  // a float of engine-like size
            return static_cast<float>(std::ldexp(static_cast<double>(rng() % 100000000), -pick(0, 40))) *
                   (rng() % 2 ? 1.0f : -1.0f);
        case 2: {  // any finite double
            for (;;) {
                const std::uint64_t bits = rng();
                double d;
                std::memcpy(&d, &bits, sizeof d);
                if (std::isfinite(d)) return d;
            }
        }
        case 3: {  // odd / 2^j: its last decimal is a 5, a half at some position
            const double k = static_cast<double>((rng() % (1u << pick(1, 24))) | 1u);
            return std::ldexp(k, -pick(1, 24)) * (rng() % 2 ? 1 : -1);
        }
        case 4: {  // next to a power of ten, or to where rounding carries
            const double p = std::pow(10.0, pick(-40, 40)) * (rng() % 3 == 0 ? 9.9995 : 1.0);
            return std::nextafter(p, rng() % 2 ? 0.0 : 1e300) * (rng() % 2 ? 1 : -1);
        }
        default: {
            const double extremes[] = {0.0, -0.0, 5e-324, std::numeric_limits<double>::max(),
                                       std::numeric_limits<double>::min(), 3.4028235e38, 1e-45, 0.5, 9.5};
            return extremes[rng() % std::size(extremes)];
        }
        }
    };

    int checked = 0, failures = 0;
    for (int n = 0; n < 40000 && failures < 10; ++n) {
        const double v = value();
        const ExactDecimal x = exactDecimal(std::fabs(v));
        // F: a random field, or one just wide enough with the half of the
        // value's last decimal as the rounding position.
        int w = pick(1, 70), d = pick(0, std::min(w, 22));
        if (rng() % 2 && !x.digits.empty()) {
            d = std::max(0, static_cast<int>(x.digits.size()) - x.point - 1);
            w = std::max(x.point, 1) + d + pick(1, 3);
        }
        if (d <= 60) {
            const std::string got = editF(w, d, v), want = referenceF(w, d, v);
            if (got != want) ++failures;
            EXPECT_EQ(got, want) << "F" << w << "." << d << " of " << std::hexfloat << v;
            ++checked;
        }
        // E: likewise, with the last significant digit as the rounding position.
        w = pick(1, 70);
        d = pick(1, std::min(w, 24));
        if (rng() % 2 && x.digits.size() >= 2) {
            d = static_cast<int>(x.digits.size()) - 1;
            w = d + pick(5, 8);
        }
        const std::string got = editE(w, d, v), want = referenceE(w, d, v);
        if (got != want) ++failures;
        EXPECT_EQ(got, want) << "E" << w << "." << d << " of " << std::hexfloat << v;
        ++checked;
    }
    EXPECT_GT(checked, 70000);
}

// Fields wider than any the engine writes, where every digit of the exact
// binary value shows (a double has at most 767 significant digits).
TEST(EditFE, WideFieldsMatchTheExactReference) {
    const double max = std::numeric_limits<double>::max();
    struct Case {
        int w, d;
        double v;
    };
    const std::vector<Case> f = {{500, 2, max}, {310, 0, max}, {309, 0, max}, {420, 400, 0.1},
                                 {1200, 1100, 5e-324}, {402, 399, -0.7}, {100, 90, -0.0}};
    for (const auto& c : f) EXPECT_EQ(editF(c.w, c.d, c.v), referenceF(c.w, c.d, c.v)) << "F" << c.w << "." << c.d;
    const std::vector<Case> e = {{800, 780, 0.1},  {800, 766, 5e-324}, {780, 770, -max},
                                 {406, 401, 1.0 / 3}, {100, 90, 0.0}, {100, 95, -0.0}};
    for (const auto& c : e) EXPECT_EQ(editE(c.w, c.d, c.v), referenceE(c.w, c.d, c.v)) << "E" << c.w << "." << c.d;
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

// F and E fields take the blanks of x() before them into their own append:
// any number of blanks, before fields of every path (usual, too wide for the
// value, wider than the usual fields, not finite), through Line and Format.
TEST(LineBuilder, BlanksOfXBeforeFAndEFields) {
    struct Case {
        int x;
        char kind;
        int w, d;
        double v;
    };
    const std::vector<Case> cases = {
        {3, 'F', 10, 2, 1.5},    {200, 'F', 10, 2, -1.5},  {120, 'E', 10, 3, 1234.5}, {4, 'F', 3, 2, 123.0},
        {4, 'E', 5, 3, 1.0},     {2, 'F', 80, 3, 0.1},     {2, 'E', 70, 3, -0.1},     {5, 'F', 8, 2, std::nan("")},
        {1, 'E', 10, 3, 0.0},    {7, 'F', 6, 0, 0.4},
    };
    for (const Case& c : cases) {
        const std::string field = c.kind == 'F' ? editF(c.w, c.d, c.v) : editE(c.w, c.d, c.v);
        const std::string expect = std::string(static_cast<std::size_t>(c.x), ' ') + field + "\n";
        Line line;
        line.x(c.x);
        if (c.kind == 'F')
            line.f(c.w, c.d, c.v);
        else
            line.e(c.w, c.d, c.v);
        EXPECT_EQ(line.str(), expect) << c.x << "X," << c.kind << c.w << "." << c.d;
        const std::string spec = "(" + std::to_string(c.x) + "X," + c.kind + std::to_string(c.w) + "." +
                                 std::to_string(c.d) + ")";
        EXPECT_EQ(fmt(spec, {c.v}), expect) << spec;
    }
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

#include "Exceptions.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using axilo::ConversionFactor;
using axilo::ExpandUnitText;
using axilo::UnitFactor;

// Token factors, English units per SI unit.
constexpr long double F = 224.8089237L;
constexpr long double F1 = 0.2248089237L;
constexpr long double F2 = 0.1124044745L;
constexpr long double F4 = 5.7101483L;
constexpr long double F6 = 68.364249L;
constexpr long double L = 39.37007874L;
constexpr long double L1 = 0.03937007874L;
constexpr long double L2 = 3.280839895L;

TEST(UnitsTest, UnitFactorOfOneSide)
{
    struct Case {
        const char* part;
        long double expected;
    };
    const std::vector<Case> cases = {
        {"", 1},                // no token
        {"deg", 1},             // neither F nor L first
        {"F", F},               // bare F is F0
        {"F0", F},
        {"F1", F1},
        {"F2", F2},
        {"F4", F4},
        {"F5", 1},
        {"F6", F6},             // kept although no category uses it
        {"Fx", F},              // any other character after F reads as F
        {"F^2", F * F},         // 50539.05
        {"F2^3", F2 * F2 * F2}, // 0.00142020
        {"F-L2", F * L2},       // force, one separator, length: 737.562
        {"F1*L1^2", F1 * L1 * L1},
        {"L", L},
        {"L0", L},
        {"L1", L1},
        {"L2", L2},
        {"L3", 1},
        {"L^2", L * L},          // 1550.0031
        {"L2^2", L2 * L2},       // 10.7639104
        {"L2^3", L2 * L2 * L2},  // 35.3146667
    };
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(UnitFactor(c.part)), static_cast<double>(c.expected),
                    1e-12 * static_cast<double>(c.expected))
            << c.part;
}

TEST(UnitsTest, MalformedPowersAreRefused)
{
    // A power must be "^" and one digit; anything else would be read as a
    // character code and give a meaningless factor.
    for (const char* part : {"F^x", "F^", "L2x", "L2^", "L^a", "Lxyz"}) {
        try {
            UnitFactor(part);
            ADD_FAILURE() << part << " was accepted";
        } catch (const axilo::EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + std::string(part) + "' is not a valid unit category");
        }
    }
    EXPECT_THROW(ConversionFactor(1, 1, "F/L2x"), axilo::EConvertError);
}

TEST(UnitsTest, ConversionFactorBetweenSystems)
{
    struct Case {
        int from;
        int to;
        const char* category;
        long double expected;
    };
    const std::vector<Case> cases = {
        // kN/m2 to lb/ft2: 224.8089237 / 3.280839895^2 = 224.8089237 / 10.7639104 = 20.8854324
        {2, 1, "F/L2^2", 20.8854324L},
        {1, 2, "F/L2^2", 1 / 20.8854324L},
        {1, 1, "F/L2^2", 1},
        {2, 2, "F/L2^2", 1},
        // ft to m: 1 / 3.280839895 = 0.3048
        {1, 2, "L2", 0.3048L},
        {2, 1, "L2", 3.280839895L},
        // lb/in2 to kN/m2: divide by 224.8089237 / 39.37007874^2 = 0.145037725, that is times 6.8947579
        {1, 2, "F/L^2", 6.8947579L},
        // kN/m3 to lb/ft3: 224.8089237 / 3.280839895^3 = 224.8089237 / 35.3146667 = 6.3658798
        {2, 1, "F/L2^3", 6.3658798L},
        // the blank category and pairs that are not a switch between 1 and 2
        {1, 2, "", 1},
        {2, 1, "", 1},
        {3, 1, "L2", 1},
        {1, 0, "L2", 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(ConversionFactor(c.from, c.to, c.category)),
                    static_cast<double>(c.expected), 1e-7 * static_cast<double>(c.expected))
            << c.category << " " << c.from << " -> " << c.to;
}

TEST(UnitsTest, StressOfOneHundredBothWays)
{
    // 100 lb/ft2 = 100 / 20.8854324 = 4.7880263 kN/m2, and back.
    const long double si = 100 * ConversionFactor(1, 2, "F/L2^2");
    EXPECT_NEAR(static_cast<double>(si), 4.7880263, 1e-7);
    EXPECT_NEAR(static_cast<double>(si * ConversionFactor(2, 1, "F/L2^2")), 100.0, 1e-12);
}

TEST(UnitsTest, ExpandUnitTextInBothSystems)
{
    struct Case {
        const char* category;
        int units;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"F/L2^2", 1, "lbs/ft^2"},
        {"F/L2^2", 2, "kN/m^2"},
        {"F/L2^3", 1, "lbs/ft^3"},
        {"F/L2^3", 2, "kN/m^3"},
        {"F/L^2", 1, "lbs/in^2"},
        {"F/L^2", 2, "kN/m^2"},
        {"L2", 1, "ft"},
        {"L2", 2, "m"},
        {"L", 1, "in"},
        {"L", 2, "m"},
        // two-character tokens win over F and L
        {"F2", 1, "tons"},
        {"F1/L1", 2, "kN/mm"},
        {"F4", 1, "lb-sec2/in"},
        {"F5", 2, "sec"},
        {"F6", 1, "slug"},
        {"F6", 2, "Mg"},
        {"L3", 1, "rad"},
        // every occurrence of every token kind
        {"F-L2/F1-L2", 1, "lbs-ft/kips-ft"},
        {"", 1, ""},
        // a system other than 1 and 2 leaves the tokens as written
        {"F/L2^2", 3, "F/L2^2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandUnitText(c.category, c.units), c.expected) << c.category << " in " << c.units;
}

}  // namespace

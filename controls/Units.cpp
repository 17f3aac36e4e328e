#include "Units.h"

#include "Exceptions.h"
#include "NumberFormat.h"
#include "OneBasedStrings.h"

#include <algorithm>
#include <array>

namespace axilo {

namespace {

using OneBasedStrings::CharAt;

enum Token { kF, kF1, kF2, kL, kL1, kL2, kF4, kF5, kL3, kF6, kTokenCount };

// English units per SI unit. F6 is kept although no category uses it.
constexpr std::array<long double, kTokenCount> kFactors = {
    224.8089237L,    // F   lbs per kN
    0.2248089237L,   // F1  kips per kN
    0.1124044745L,   // F2  tons per kN
    39.37007874L,    // L   in per m
    0.03937007874L,  // L1  in per mm
    3.280839895L,    // L2  ft per m
    5.7101483L,      // F4  lb-sec2/in per Mg
    1.0L,            // F5  sec
    1.0L,            // L3  rad
    68.364249L,      // F6  slug per Mg
};

constexpr std::array<std::array<const char*, kTokenCount>, 2> kWords = {{
    {"lbs", "kips", "tons", "in", "in", "ft", "lb-sec2/in", "sec", "rad", "slug"},
    {"kN", "kN", "kN", "m", "mm", "m", "Mg", "sec", "rad", "Mg"},
}};

bool OneOf(char c, std::string_view set)
{
    return c != '\0' && set.find(c) != std::string_view::npos;
}

int PowerDigit(char c, std::string_view part)
{
    if (c < '0' || c > '9')
        throw EConvertError(Format("'%s' is not a valid unit category", {part}));
    return c - '0';
}

long double IntPower(long double base, int exponent)
{
    long double result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

void EraseFront(std::string& s, std::size_t n)
{
    s.erase(0, std::min(n, s.size()));
}

}  // namespace

long double UnitFactor(std::string_view Part)
{
    std::string s(Part);

    long double force = 1;
    int a = 0;
    if (CharAt(s, 1) == 'F') {
        if (!OneOf(CharAt(s, 2), "012456"))
            s.insert(1, "0");
        switch (CharAt(s, 2)) {
        case '0': force = kFactors[kF]; break;
        case '1': force = kFactors[kF1]; break;
        case '4': force = kFactors[kF4]; break;
        case '5': force = kFactors[kF5]; break;
        case '6': force = kFactors[kF6]; break;
        default: force = kFactors[kF2]; break;
        }
        if (CharAt(s, 3) == '^') {
            a = PowerDigit(CharAt(s, 4), Part);
            EraseFront(s, 5);
        } else {
            a = 1;
            EraseFront(s, 3);  // the token and the separator after it
        }
    }

    long double length = 1;
    int c = 0;
    if (CharAt(s, 1) == 'L') {
        if (!OneOf(CharAt(s, 2), "0123"))
            s.insert(1, "0");
        switch (CharAt(s, 2)) {
        case '0': length = kFactors[kL]; break;
        case '1': length = kFactors[kL1]; break;
        case '3': length = kFactors[kL3]; break;
        default: length = kFactors[kL2]; break;
        }
        if (s.size() > 2) {
            // Only "^" and one digit may follow the token.
            if (CharAt(s, 3) != '^')
                PowerDigit('\0', Part);
            c = PowerDigit(CharAt(s, 4), Part);
        } else {
            c = 1;
        }
    }

    return IntPower(force, a) * IntPower(length, c);
}

long double ConversionFactor(int FromUnits, int ToUnits, std::string_view Category)
{
    int n = 0;
    if (FromUnits == 1 && ToUnits == 2)
        n = -1;
    else if (FromUnits == 2 && ToUnits == 1)
        n = 1;

    const std::size_t slash = Category.find('/');
    const std::string_view numerator = Category.substr(0, slash);
    const std::string_view denominator =
        slash == std::string_view::npos ? std::string_view() : Category.substr(slash + 1);
    // Both sides are read in every case, so a malformed category fails the
    // same way whatever the pair of systems.
    const long double ratio = UnitFactor(numerator) / UnitFactor(denominator);
    switch (n) {
    case -1: return 1 / ratio;
    case 1: return ratio;
    default: return 1;
    }
}

std::string ExpandUnitText(std::string_view Category, int Units)
{
    if (Units != 1 && Units != 2)
        return std::string(Category);
    // Two-character tokens first, so that "F" and "L" do not take them apart.
    static constexpr std::array<std::pair<const char*, Token>, kTokenCount> kOrder = {{
        {"F2", kF2}, {"F1", kF1}, {"F4", kF4}, {"F5", kF5}, {"F6", kF6},
        {"F", kF}, {"L3", kL3}, {"L2", kL2}, {"L1", kL1}, {"L", kL},
    }};
    const auto& words = kWords[static_cast<std::size_t>(Units - 1)];
    std::string text(Category);
    for (const auto& [token, index] : kOrder)
        text = OneBasedStrings::ReplaceAll(text, token, words[index]);
    return text;
}

}  // namespace axilo

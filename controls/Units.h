// Unit categories of grid-table columns: short texts of force and length
// tokens ("F/L2^2", "L2", ...) that give the dimension of a column's values.
// Unit systems: 1 English, 2 SI.
#pragma once

#include <string>
#include <string_view>

namespace axilo {

// Factor (English units per SI unit) of one side of a category: an optional
// force token with an optional power, one separator character, then an
// optional length token with an optional power. The empty text gives 1.
// A power that is not one decimal digit raises EConvertError.
long double UnitFactor(std::string_view Part);

// Multiply a value of Category in FromUnits by the result to get it in
// ToUnits. Pairs other than 1 -> 2 and 2 -> 1 give 1.
long double ConversionFactor(int FromUnits, int ToUnits, std::string_view Category);

// Category with every token replaced by its unit word of Units; a unit
// system other than 1 and 2 leaves the text as written.
std::string ExpandUnitText(std::string_view Category, int Units);

}  // namespace axilo

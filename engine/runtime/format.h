// Fortran-style formatted output: the engine writes every report, run-note and
// plot-data line through this module so that layouts read like their formats.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace axilo::rt {

// Single edit descriptors. A value too wide for its field fills it with '*'.
// Non-finite values also fill the field with '*' (they must never reach a file).
std::string editI(int w, long long v, int m = -1);   // Iw, Iw.m
std::string editF(int w, int d, double v);           // Fw.d ("  31." for F5.0)
std::string editE(int w, int d, double v);           // Ew.d (" 0.123E+04" for E10.3)
std::string editA(std::string_view s, int w = -1);   // A (w < 0) or Aw

// Builder for one or more lines: w.x(5).a("TOTAL LOAD =").f(10, 1, p).nl();
// nl() is the format's '/', str() ends the last line. As in Fortran, blanks
// from x() are only written when a field follows them on the same line, so a
// trailing nX leaves no trailing blanks.
class Line {
public:
    Line();
    Line& x(int n);
    Line& a(std::string_view s);
    Line& a(int w, std::string_view s);
    Line& i(int w, long long v);
    Line& i(int w, int m, long long v);
    Line& f(int w, int d, double v);
    Line& e(int w, int d, double v);
    Line& rep(int n, std::string_view s);  // n('s')
    Line& nl(int n = 1);                   // '/' n times
    std::string str() const;               // text with every line ended by '\n'

private:
    Line& put(std::string_view s);
    void blanks();  // writes the pending blanks of x()

    std::string text_;
    int pending_ = 0;  // blanks of x() not yet written
};

// A format string parsed once, e.g. "(5X,73('='),//,20X,'Version ',A12)".
// Supports nX, A, Aw, Iw, Iw.m, Fw.d, Ew.d, quoted text ('' for a quote),
// '/', and n(...) repeat groups; a count may also stand before a data
// descriptor (3F8.2), a quoted text (73('=')) or a slash (2/). Output stops
// at the first data descriptor with no value left; when values remain at the
// end of the format, a new line starts and the format reverts to its last
// top-level group (or its start). Blanks of nX only reach the text when
// something follows them on the same line, as with Line::x().
using Value = std::variant<long long, double, std::string>;

class Format {
public:
    explicit Format(std::string_view spec);  // throws std::invalid_argument on a bad spec
    Format(const Format&);
    Format(Format&&) noexcept;
    Format& operator=(const Format&);
    Format& operator=(Format&&) noexcept;
    ~Format();  // Item is complete only in format.cpp
    std::string apply(const std::vector<Value>& values = {}) const;

    struct Item;  // parsed descriptor tree, defined in format.cpp

private:
    std::vector<Item> items_;
    std::size_t revert_ = 0;
};

// Convenience: Format(spec).apply(values).
std::string fmt(std::string_view spec, const std::vector<Value>& values = {});

}  // namespace axilo::rt

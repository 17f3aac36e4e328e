#include "runtime/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace axilo::rt {

namespace {

std::string stars(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

// The exact decimal value of a finite a >= 0 as 0.digits x 10^point, with no
// leading or trailing zeros in digits (empty for zero). A double has at most
// 767 significant decimal digits, so 770 digits after the first one are exact.
struct Decimal {
    std::string digits;
    int point = 0;
};

Decimal exactDecimal(double a) {
    Decimal x;
    if (a == 0) return x;
    char buf[800];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 770);
    const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t epos = s.find('e');
    for (char c : s.substr(0, epos))
        if (c != '.') x.digits += c;
    int exp10 = 0;
    std::string_view es = s.substr(epos + 1);
    if (!es.empty() && es.front() == '+') es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), exp10);
    x.point = exp10 + 1;
    while (!x.digits.empty() && x.digits.back() == '0') x.digits.pop_back();
    return x;
}

// Whether keeping only the first `keep` digits of an exact digit string (no
// trailing zeros) must round up. Exact halves go to the even neighbour, as
// the Fortran run time of reference does for its default rounding mode.
bool roundsUp(const std::string& digits, int keep) {
    if (keep < 0 || keep >= static_cast<int>(digits.size())) return false;
    const auto k = static_cast<std::size_t>(keep);
    if (digits[k] != '5') return digits[k] > '5';
    if (k + 1 < digits.size()) return true;  // more than half
    const int last = k > 0 ? digits[k - 1] - '0' : 0;
    return last % 2 == 1;
}

// Adds one to a string of decimal digits ("" counts as 0).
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

std::string rightAligned(int w, const std::string& s) {
    if (static_cast<int>(s.size()) > w) return stars(w);
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

}  // namespace

std::string editI(int w, long long v, int m) {
    if (w <= 0) return {};
    const unsigned long long u =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    std::string digits;
    if (!(m == 0 && v == 0)) {  // Iw.0 prints zero as blanks
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, u);
        digits.assign(buf, r.ptr);
    }
    if (m > 0 && static_cast<int>(digits.size()) < m)
        digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
    if (v < 0) digits.insert(digits.begin(), '-');
    return rightAligned(w, digits);
}

std::string editF(int w, int d, double v) {
    if (w <= 0) return {};
    if (d < 0 || !std::isfinite(v)) return stars(w);
    const bool neg = std::signbit(v);
    const Decimal x = exactDecimal(std::fabs(v));

    // n = round(|v| * 10^d) as a digit string; its digits are those of x up
    // to the rounding position.
    const int kept = x.point + d;
    std::string n;
    if (kept > 0) {
        n = x.digits.substr(0, std::min(static_cast<std::size_t>(kept), x.digits.size()));
        n.append(static_cast<std::size_t>(kept) - n.size(), '0');
    }
    if (roundsUp(x.digits, kept)) increment(n);

    const auto ud = static_cast<std::size_t>(d);
    std::string ip, frac;
    if (n.size() > ud) {
        ip = n.substr(0, n.size() - ud);
        frac = n.substr(n.size() - ud);
    } else {
        frac = std::string(ud - n.size(), '0') + n;
    }
    std::size_t len = (neg ? 1 : 0) + ip.size() + 1 + ud;
    // A value below 1 gets its "0." only when the field has room for it,
    // except in Fw.0 where the zero is the only digit.
    if (ip.empty() && (d == 0 || static_cast<int>(len) < w)) {
        ip = "0";
        ++len;
    }
    if (static_cast<int>(len) > w) return stars(w);
    return std::string(static_cast<std::size_t>(w) - len, ' ') + (neg ? "-" : "") + ip + "." + frac;
}

std::string editE(int w, int d, double v) {
    if (w <= 0) return {};
    if (d < 1 || !std::isfinite(v)) return stars(w);
    const bool neg = std::signbit(v);
    const Decimal x = exactDecimal(std::fabs(v));
    const auto ud = static_cast<std::size_t>(d);

    std::string mant(ud, '0');
    int exp10 = 0;
    if (!x.digits.empty()) {
        mant = x.digits.substr(0, std::min(ud, x.digits.size()));
        mant.append(ud - mant.size(), '0');
        exp10 = x.point;
        if (roundsUp(x.digits, d)) {
            increment(mant);
            if (mant.size() > ud) {  // 0.999.. became 1.000..: one more power of ten
                mant.pop_back();
                ++exp10;
            }
        }
    }

    // Two exponent digits after "E"; three digits take the place of the "E".
    const int ae = std::abs(exp10);
    if (ae > 999) return stars(w);
    char ebuf[8];
    const auto er = std::to_chars(ebuf, ebuf + sizeof ebuf, ae);
    std::string edigits(ebuf, er.ptr);
    std::string ex;
    if (ae <= 99) {
        if (edigits.size() < 2) edigits.insert(edigits.begin(), '0');
        ex = std::string("E") + (exp10 < 0 ? '-' : '+') + edigits;
    } else {
        ex = (exp10 < 0 ? '-' : '+') + edigits;
    }

    std::size_t len = (neg ? 1 : 0) + 1 + ud + ex.size();
    std::string lead;
    if (static_cast<int>(len) < w) {
        lead = "0";
        ++len;
    }
    if (static_cast<int>(len) > w) return stars(w);
    return std::string(static_cast<std::size_t>(w) - len, ' ') + (neg ? "-" : "") + lead + "." + mant + ex;
}

std::string editA(std::string_view s, int w) {
    if (w < 0) return std::string(s);
    const auto uw = static_cast<std::size_t>(w);
    if (s.size() >= uw) return std::string(s.substr(0, uw));
    return std::string(uw - s.size(), ' ') + std::string(s);
}

// ---------------------------------------------------------------- Line

Line& Line::put(std::string_view s) {
    text_.append(static_cast<std::size_t>(pending_), ' ');
    pending_ = 0;
    text_ += s;
    return *this;
}

Line& Line::x(int n) {
    if (n > 0) pending_ += n;
    return *this;
}
Line& Line::a(std::string_view s) { return put(s); }
Line& Line::a(int w, std::string_view s) { return put(editA(s, w)); }
Line& Line::i(int w, long long v) { return put(editI(w, v)); }
Line& Line::i(int w, int m, long long v) { return put(editI(w, v, m)); }
Line& Line::f(int w, int d, double v) { return put(editF(w, d, v)); }
Line& Line::e(int w, int d, double v) { return put(editE(w, d, v)); }

Line& Line::rep(int n, std::string_view s) {
    put({});
    for (int k = 0; k < n; ++k) text_ += s;
    return *this;
}

Line& Line::nl(int n) {
    pending_ = 0;
    if (n > 0) text_.append(static_cast<std::size_t>(n), '\n');
    return *this;
}

std::string Line::str() const { return text_ + '\n'; }

// ---------------------------------------------------------------- Format

struct Format::Item {
    enum class Kind { Blanks, Text, Slash, A, I, F, E, Group };
    Kind kind = Kind::Text;
    int count = 1;  // repeat count; the number of blanks for X, of line ends for '/'
    int w = -1;     // field width (-1: plain A)
    int d = -1;     // decimals of F and E, minimum digits of I (-1: none)
    std::string text;
    std::vector<Item> items;  // a group's contents
};

namespace {

using Item = Format::Item;
using Kind = Item::Kind;

class Parser {
public:
    explicit Parser(std::string_view spec) : s_(spec) {}

    std::vector<Item> parse() {
        skipBlanks();
        if (pos_ >= s_.size() || s_[pos_] != '(') fail("a format must start with '('");
        ++pos_;
        std::vector<Item> items = list();
        skipBlanks();
        if (pos_ != s_.size()) fail("text after the closing ')'");
        return items;
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw std::invalid_argument("bad format \"" + std::string(s_) + "\" at position " +
                                    std::to_string(pos_ + 1) + ": " + why);
    }

    void skipBlanks() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    }

    char peek() {
        skipBlanks();
        if (pos_ >= s_.size()) return '\0';
        const char c = s_[pos_];
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }

    bool digitNext() {
        const char c = peek();
        return c >= '0' && c <= '9';
    }

    int number(const char* what) {
        if (!digitNext()) fail(std::string("expected ") + what);
        int v = 0;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
            v = v * 10 + (s_[pos_] - '0');
            if (v > 100000) fail(std::string(what) + " is too large");
            ++pos_;
        }
        return v;
    }

    int positive(const char* what) {
        const int v = number(what);
        if (v < 1) fail(std::string(what) + " must be at least 1");
        return v;
    }

    // Items up to and including the ')' that closes the current level.
    std::vector<Item> list() {
        std::vector<Item> items;
        for (;;) {
            const char c = peek();
            if (c == '\0') fail("missing ')'");
            if (c == ')') {
                ++pos_;
                return items;
            }
            if (c == ',') {
                ++pos_;
                continue;
            }
            items.push_back(item());
        }
    }

    Item item() {
        int n = -1;
        if (digitNext()) n = positive("repeat count");
        Item it;
        it.count = n < 0 ? 1 : n;
        const char c = peek();
        switch (c) {
        case '(':
            ++pos_;
            it.kind = Kind::Group;
            it.items = list();
            return it;
        case '\'':
        case '"':
            it.kind = Kind::Text;
            it.text = quoted(c);
            return it;
        case 'X':
            ++pos_;
            it.kind = Kind::Blanks;
            return it;
        case '/':
            ++pos_;
            it.kind = Kind::Slash;
            return it;
        case 'A':
            ++pos_;
            it.kind = Kind::A;
            if (digitNext()) it.w = positive("field width");
            return it;
        case 'I':
            ++pos_;
            it.kind = Kind::I;
            it.w = positive("field width");
            if (peek() == '.') {
                ++pos_;
                it.d = number("minimum digits");
                if (it.d > it.w) fail("minimum digits exceed the field width");
            }
            return it;
        case 'F':
        case 'E':
            ++pos_;
            it.kind = c == 'F' ? Kind::F : Kind::E;
            it.w = positive("field width");
            if (peek() != '.') fail("expected '.' and the number of decimals");
            ++pos_;
            it.d = c == 'F' ? number("decimals") : positive("digits");
            return it;
        default:
            fail(c == '\0' ? std::string("unexpected end") : std::string("unexpected '") + c + "'");
        }
    }

    std::string quoted(char q) {
        ++pos_;
        std::string text;
        for (;;) {
            if (pos_ >= s_.size()) fail("unterminated quoted text");
            const char c = s_[pos_++];
            if (c == q) {
                if (pos_ < s_.size() && s_[pos_] == q) {  // doubled quote stands for one
                    text += q;
                    ++pos_;
                    continue;
                }
                return text;
            }
            text += c;
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

// One output record under construction, with X blanks held back until a
// field follows them on the same line.
struct Output {
    std::string text;
    int pending = 0;

    void put(std::string_view s) {
        text.append(static_cast<std::size_t>(pending), ' ');
        pending = 0;
        text += s;
    }
    void endLine() {
        pending = 0;
        text += '\n';
    }
};

struct Run {
    const std::vector<Value>& values;
    std::size_t next = 0;
    Output out;
};

template <class T>
const T& valueAs(const Value& v, const char* descriptor) {
    if (const T* p = std::get_if<T>(&v)) return *p;
    throw std::invalid_argument(std::string("format value does not suit ") + descriptor);
}

std::string edit(const Item& it, const Value& v) {
    switch (it.kind) {
    case Kind::A:
        return editA(valueAs<std::string>(v, "A"), it.w);
    case Kind::I:
        return editI(it.w, valueAs<long long>(v, "I"), it.d);
    case Kind::F:
        return editF(it.w, it.d, valueAs<double>(v, "F"));
    case Kind::E:
        return editE(it.w, it.d, valueAs<double>(v, "E"));
    default:
        return {};
    }
}

// False when a data descriptor found no value left (output ends there).
bool runItems(const std::vector<Item>& items, std::size_t from, Run& run) {
    for (std::size_t k = from; k < items.size(); ++k) {
        const Item& it = items[k];
        switch (it.kind) {
        case Kind::Blanks:
            run.out.pending += it.count;
            break;
        case Kind::Text:
            for (int r = 0; r < it.count; ++r) run.out.put(it.text);
            break;
        case Kind::Slash:
            for (int r = 0; r < it.count; ++r) run.out.endLine();
            break;
        case Kind::Group:
            for (int r = 0; r < it.count; ++r)
                if (!runItems(it.items, 0, run)) return false;
            break;
        default:
            for (int r = 0; r < it.count; ++r) {
                if (run.next >= run.values.size()) return false;
                run.out.put(edit(it, run.values[run.next++]));
            }
        }
    }
    return true;
}

}  // namespace

Format::Format(std::string_view spec) : items_(Parser(spec).parse()) {
    for (std::size_t k = 0; k < items_.size(); ++k)
        if (items_[k].kind == Item::Kind::Group) revert_ = k;
}

Format::Format(const Format&) = default;
Format::Format(Format&&) noexcept = default;
Format& Format::operator=(const Format&) = default;
Format& Format::operator=(Format&&) noexcept = default;
Format::~Format() = default;

std::string Format::apply(const std::vector<Value>& values) const {
    Run run{values, 0, {}};
    std::size_t from = 0;
    for (;;) {
        const std::size_t before = run.next;
        if (!runItems(items_, from, run) || run.next >= values.size()) break;
        if (run.next == before)
            throw std::invalid_argument("format has no data descriptor for the values left");
        run.out.endLine();  // reversion starts a new line
        from = revert_;
    }
    run.out.endLine();
    return run.out.text;
}

std::string fmt(std::string_view spec, const std::vector<Value>& values) {
    return Format(spec).apply(values);
}

}  // namespace axilo::rt

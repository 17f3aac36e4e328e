#include "runtime/format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace axilo::rt {

namespace {

// Every edit appends its field to the record being built, so that a record
// costs one buffer however many fields it holds.

void appendStars(std::string& out, int w) { out.append(static_cast<std::size_t>(w), '*'); }

// Room on the stack for the digits of a field; wider fields (never written by
// the engine) take the heap.
class Scratch {
public:
    explicit Scratch(std::size_t n) {
        if (n > sizeof local_) heap_.resize(n);
    }
    char* data() { return heap_.empty() ? local_ : heap_.data(); }

private:
    char local_[400];
    std::string heap_;
};

void appendI(std::string& out, int w, long long v, int m) {
    if (w <= 0) return;
    const unsigned long long u =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    char digits[24];
    int n = 0;
    if (!(m == 0 && v == 0)) {  // Iw.0 prints zero as blanks
        const auto r = std::to_chars(digits, digits + sizeof digits, u);
        n = static_cast<int>(r.ptr - digits);
    }
    const int zeros = m > n ? m - n : 0;
    const int len = (v < 0 ? 1 : 0) + zeros + n;
    if (len > w) return appendStars(out, w);
    out.append(static_cast<std::size_t>(w - len), ' ');
    if (v < 0) out += '-';
    out.append(static_cast<std::size_t>(zeros), '0');
    out.append(digits, static_cast<std::size_t>(n));
}

// Fortran rounds the exact binary value of a number to the digits a field
// shows, exact halves to the even neighbour (the default rounding mode of the
// run time of reference); std::to_chars with a precision rounds exactly so.

void appendF(std::string& out, int w, int d, double v) {
    if (w <= 0) return;
    if (d < 0 || !std::isfinite(v)) return appendStars(out, w);
    const bool neg = std::signbit(v);

    // |v| rounded to d decimals: integer digits, then '.' and d digits when
    // d > 0. A text longer than w + 1 can never fit the field, even with its
    // leading "0" dropped, so a buffer of w + 1 characters is enough.
    const auto room = static_cast<std::size_t>(w) + 1;
    Scratch scratch(room);
    char* const buf = scratch.data();
    const auto r = std::to_chars(buf, buf + room, std::fabs(v), std::chars_format::fixed, d);
    if (r.ec != std::errc()) return appendStars(out, w);
    const auto intDigits = static_cast<int>(d > 0 ? r.ptr - buf - 1 - d : r.ptr - buf);

    // A value below 1 gets its "0." only when the field has room for it,
    // except in Fw.0 where the zero is the only digit.
    const bool zeroInt = intDigits == 1 && buf[0] == '0';
    int ip = zeroInt ? 0 : intDigits;
    int len = (neg ? 1 : 0) + ip + 1 + d;
    if (zeroInt && (d == 0 || len < w)) {
        ip = 1;
        ++len;
    }
    if (len > w) return appendStars(out, w);
    out.append(static_cast<std::size_t>(w - len), ' ');
    if (neg) out += '-';
    out.append(buf + (intDigits - ip), static_cast<std::size_t>(ip));
    out += '.';
    out.append(buf + intDigits + 1, d > 0 ? static_cast<std::size_t>(d) : 0);
}

void appendE(std::string& out, int w, int d, double v) {
    if (w <= 0) return;
    if (d < 1 || !std::isfinite(v)) return appendStars(out, w);
    const bool neg = std::signbit(v);
    // Sign, ".", d digits and four characters of exponent; "0" in front when
    // there is room.
    int len = (neg ? 1 : 0) + 1 + d + 4;
    if (len > w) return appendStars(out, w);

    // |v| as d.ddd...e+xx with d significant digits; the field shows them
    // as 0.dddd times a power of ten one higher.
    const double a = std::fabs(v);
    const auto room = static_cast<std::size_t>(d) + 8;
    Scratch scratch(room);
    char* const buf = scratch.data();
    int exp10 = 0;
    if (a != 0) {
        const auto r = std::to_chars(buf, buf + room, a, std::chars_format::scientific, d - 1);
        const char* e = buf + (d > 1 ? d + 1 : 1);  // the 'e'
        const bool expNeg = e[1] == '-';
        int ae = 0;
        std::from_chars(e + 2, r.ptr, ae);
        exp10 = (expNeg ? -ae : ae) + 1;
        if (d > 1) std::memmove(buf + 1, buf + 2, static_cast<std::size_t>(d - 1));  // drop the '.'
    } else {
        std::memset(buf, '0', static_cast<std::size_t>(d));
    }

    // Two exponent digits after "E"; three digits take the place of the "E".
    const int ae = std::abs(exp10);
    if (ae > 999) return appendStars(out, w);
    const bool lead = len < w;
    if (lead) ++len;
    out.append(static_cast<std::size_t>(w - len), ' ');
    if (neg) out += '-';
    if (lead) out += '0';
    out += '.';
    out.append(buf, static_cast<std::size_t>(d));
    char ex[4];
    if (ae <= 99) {
        ex[0] = 'E';
        ex[1] = exp10 < 0 ? '-' : '+';
        ex[2] = static_cast<char>('0' + ae / 10);
        ex[3] = static_cast<char>('0' + ae % 10);
    } else {
        ex[0] = exp10 < 0 ? '-' : '+';
        ex[1] = static_cast<char>('0' + ae / 100);
        ex[2] = static_cast<char>('0' + ae / 10 % 10);
        ex[3] = static_cast<char>('0' + ae % 10);
    }
    out.append(ex, sizeof ex);
}

void appendA(std::string& out, std::string_view s, int w) {
    if (w < 0) {
        out += s;
        return;
    }
    const auto uw = static_cast<std::size_t>(w);
    if (s.size() >= uw) {
        out += s.substr(0, uw);
        return;
    }
    out.append(uw - s.size(), ' ');
    out += s;
}

}  // namespace

std::string editI(int w, long long v, int m) {
    std::string s;
    appendI(s, w, v, m);
    return s;
}

std::string editF(int w, int d, double v) {
    std::string s;
    appendF(s, w, d, v);
    return s;
}

std::string editE(int w, int d, double v) {
    std::string s;
    appendE(s, w, d, v);
    return s;
}

std::string editA(std::string_view s, int w) {
    std::string t;
    appendA(t, s, w);
    return t;
}

// ---------------------------------------------------------------- Line

void Line::blanks() {
    text_.append(static_cast<std::size_t>(pending_), ' ');
    pending_ = 0;
}

Line& Line::put(std::string_view s) {
    blanks();
    text_ += s;
    return *this;
}

Line& Line::x(int n) {
    if (n > 0) pending_ += n;
    return *this;
}
Line& Line::a(std::string_view s) { return put(s); }
Line& Line::a(int w, std::string_view s) {
    blanks();
    appendA(text_, s, w);
    return *this;
}
Line& Line::i(int w, long long v) {
    blanks();
    appendI(text_, w, v, -1);
    return *this;
}
Line& Line::i(int w, int m, long long v) {
    blanks();
    appendI(text_, w, v, m);
    return *this;
}
Line& Line::f(int w, int d, double v) {
    blanks();
    appendF(text_, w, d, v);
    return *this;
}
Line& Line::e(int w, int d, double v) {
    blanks();
    appendE(text_, w, d, v);
    return *this;
}

Line& Line::rep(int n, std::string_view s) {
    blanks();
    for (int k = 0; k < n; ++k) text_ += s;
    return *this;
}

Line& Line::nl(int n) {
    pending_ = 0;
    if (n > 0) text_.append(static_cast<std::size_t>(n), '\n');
    return *this;
}

std::string Line::str() const {
    std::string s;
    s.reserve(text_.size() + 1);
    s += text_;
    s += '\n';
    return s;
}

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

    void blanks() {
        text.append(static_cast<std::size_t>(pending), ' ');
        pending = 0;
    }
    void put(std::string_view s) {
        blanks();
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

void edit(const Item& it, const Value& v, Output& out) {
    out.blanks();
    switch (it.kind) {
    case Kind::A:
        return appendA(out.text, valueAs<std::string>(v, "A"), it.w);
    case Kind::I:
        return appendI(out.text, it.w, valueAs<long long>(v, "I"), it.d);
    case Kind::F:
        return appendF(out.text, it.w, it.d, valueAs<double>(v, "F"));
    case Kind::E:
        return appendE(out.text, it.w, it.d, valueAs<double>(v, "E"));
    default:
        return;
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
                edit(it, run.values[run.next++], run.out);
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

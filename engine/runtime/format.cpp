#include "runtime/format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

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
// run time of reference). Fields of the usual sizes take the exact integer
// arithmetic of roundScaled; the rest take std::to_chars with a precision,
// which rounds exactly so too, but at several times the cost.

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr int kMaxFastDigits = 19;  // 10^19 is the largest power of ten in 64 bits
constexpr int kMaxFastWidth = 64;

constexpr std::array<u64, kMaxFastDigits + 1> kPow10 = [] {
    std::array<u64, kMaxFastDigits + 1> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
    return p;
}();

int bits(u64 x) { return static_cast<int>(std::bit_width(x)); }

int bitWidth(u128 x) {
    const auto hi = static_cast<u64>(x >> 64);
    return hi != 0 ? 64 + std::bit_width(hi) : std::bit_width(static_cast<u64>(x));
}

// The bits of a finite a > 0 as m x 2^e, m odd.
void binary(double a, u64& m, int& e) {
    const auto bits = std::bit_cast<u64>(a);
    const int biased = static_cast<int>(bits >> 52);
    m = bits & ((u64{1} << 52) - 1);
    if (biased == 0) {
        e = -1074;  // subnormal
    } else {
        m |= u64{1} << 52;
        e = biased - 1075;
    }
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    e += zeros;
}

// num / den rounded to an integer, halves to the even neighbour.
template <class U>
U roundedQuotient(U quot, U rem, U den) {
    const U rest = den - rem;
    return rem > rest || (rem == rest && (quot & 1) != 0) ? quot + 1 : quot;
}

// m x 2^e x 10^q, |q| <= kMaxFastDigits, rounded as roundScaled does, when it
// is a fraction of 64-bit integers (as the engine's single-precision values
// at the usual precisions are): the same integer in a fraction of the work.
bool roundScaled64(u64 m, int e, int q, u64& n) {
    u64 num = m, den = 1;  // a x 10^q = num / den
    if (q >= 0) {
        const u64 p = kPow10[static_cast<std::size_t>(q)];
        if (bits(m) + bits(p) > 64) return false;
        num *= p;
    } else {
        den = kPow10[static_cast<std::size_t>(-q)];
    }
    if (e >= 0) {
        if (bits(num) + e > 64) return false;
        num <<= e;
    } else {
        if (bits(den) - e > 64) return false;
        if (q >= 0) {  // den is 2^-e
            const u64 mask = (u64{1} << -e) - 1;
            n = roundedQuotient(num >> -e, num & mask, mask + 1);
            return true;
        }
        den <<= -e;
    }
    n = den == 1 ? num : roundedQuotient(num / den, num % den, den);
    return true;
}

// n = a x 10^q rounded to an integer, halves to the even neighbour, for a
// finite a > 0, computed exactly as a fraction of 64-bit or else 128-bit
// integers. False when those would not hold it, or n would not fit 64 bits.
bool roundScaled(double a, int q, u64& n) {
    u64 m;
    int e;
    binary(a, m, e);
    if (q >= -kMaxFastDigits && q <= kMaxFastDigits && roundScaled64(m, e, q, n)) return true;
    u128 num = m, den = 1;  // a x 10^q = num / den
    if (q >= 0) {
        if (q > kMaxFastDigits) return false;
        num *= kPow10[static_cast<std::size_t>(q)];
    } else {
        if (q < -2 * kMaxFastDigits) return false;
        den = -q <= kMaxFastDigits ? u128{kPow10[static_cast<std::size_t>(-q)]}
                                   : u128{kPow10[static_cast<std::size_t>(-q - kMaxFastDigits)]} * kPow10[kMaxFastDigits];
    }
    if (e >= 0) {
        if (bitWidth(num) + e > 126) return false;
        num <<= e;
    } else {
        if (bitWidth(den) - e > 126) return false;
        den <<= -e;
    }
    u128 quot, rem;
    if (den == 1) {
        quot = num;
        rem = 0;
    } else if (q >= 0) {  // den is 2^-e
        quot = num >> -e;
        rem = num & (den - 1);
    } else if ((num >> 64) == 0 && (den >> 64) == 0) {
        quot = static_cast<u64>(num) / static_cast<u64>(den);
        rem = static_cast<u64>(num) % static_cast<u64>(den);
    } else {
        quot = num / den;
        rem = num % den;
    }
    quot = roundedQuotient(quot, rem, den);
    if ((quot >> 64) != 0) return false;
    n = static_cast<u64>(quot);
    return true;
}

// floor(log10(2^x)) for |x| <= 1200 (checked against the exact floor).
int floorLog10Pow2(int x) { return static_cast<int>((static_cast<long long>(x) * 1292913986LL) >> 32); }

// The layouts of F and E fields, from the end of the field back, over
// blanks already there.

// An F field of w characters ending at end, from the digits of
// round(|v| x 10^d) that end there: len of them, at least d + 1, the integer
// part's and then d decimals. The integer digits move one place to the left
// to let the point in. A value below 1 gets its "0." only when the field has
// room for it, except in Fw.0 where the zero is the only digit. False, with
// nothing of use written, when the field cannot hold the value.
bool layoutF(char* end, int w, int d, bool neg, int len) {
    const int intDigits = len - d;
    char* const point = end - d - 1;  // the last integer digit's place
    const bool zeroInt = intDigits == 1 && *point == '0';
    int ip = zeroInt ? 0 : intDigits;
    int used = (neg ? 1 : 0) + ip + 1 + d;
    if (zeroInt && (d == 0 || used < w)) {
        ip = 1;
        ++used;
    }
    if (used > w) return false;
    for (char* p = point - ip; p < point; ++p) *p = p[1];
    *point = '.';
    if (neg) point[-ip - 1] = '-';
    return true;
}

// An E field of w characters ending at end, the value being 0.digits x
// 10^exp10, from its d digits that end four characters before the end: two
// exponent digits after "E", or three taking the place of the "E"; a "0"
// before the point when there is room. The caller has checked that sign,
// point, digits and exponent fit w. False for an exponent beyond three digits.
bool layoutE(char* end, int w, int d, bool neg, int exp10) {
    const int ae = std::abs(exp10);
    if (ae > 999) return false;
    char* p = end;
    *--p = static_cast<char>('0' + ae % 10);
    *--p = static_cast<char>('0' + ae / 10 % 10);
    if (ae <= 99) {
        *--p = exp10 < 0 ? '-' : '+';
        *--p = 'E';
    } else {
        *--p = static_cast<char>('0' + ae / 100);
        *--p = exp10 < 0 ? '-' : '+';
    }
    p -= d;
    *--p = '.';
    if ((neg ? 1 : 0) + 1 + d + 4 < w) *--p = '0';
    if (neg) *--p = '-';
    return true;
}

// "00" to "99".
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> t{};
    for (int k = 0; k < 100; ++k) {
        t[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
        t[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
    }
    return t;
}();

// The decimal digits of n, at least `least` of them, ending at end; returns
// where they start.
char* digitsOf(u64 n, int least, char* end) {
    char* p = end;
    for (; n >= 100; n /= 100) {
        p -= 2;
        std::memcpy(p, &kDigitPairs[static_cast<std::size_t>(2 * (n % 100))], 2);
    }
    if (n >= 10) {
        p -= 2;
        std::memcpy(p, &kDigitPairs[static_cast<std::size_t>(2 * n)], 2);
    } else {
        *--p = static_cast<char>('0' + n);
    }
    while (end - p < least) *--p = '0';
    return p;
}

void appendBlanks(std::string& out, int n) {
    if (n > 0) out.append(static_cast<std::size_t>(n), ' ');
}

void appendStars(std::string& out, int lead, int w) {
    appendBlanks(out, lead);
    appendStars(out, w);
}

// A field of the fast path, built from its end in a buffer of blanks, goes
// out with the blanks of x() before it in one append.
class Field {
public:
    Field() { std::memset(buf_, ' ', sizeof buf_); }
    char* end() { return buf_ + kRoom; }
    // The last w characters, with lead blanks before them.
    void appendTo(std::string& out, int lead, int w) const {
        if (lead + w > kRoom) {
            appendBlanks(out, lead);
            lead = 0;
        }
        out.append(buf_ + kRoom - lead - w, static_cast<std::size_t>(lead + w));
    }

private:
    static constexpr int kRoom = 128;  // a field of the fast path and the blanks of a usual x()
    static_assert(kMaxFastWidth <= kRoom);
    char buf_[kRoom];
};

// A field of the slow path: the digits moved to the end of a buffer of
// blanks, wide enough for the field and its point.
class WideField {
public:
    explicit WideField(std::size_t room) : scratch_(room), room_(room) {}
    char* data() { return scratch_.data(); }
    char* end() { return scratch_.data() + room_; }
    // Moves the n characters at the start of the buffer to its end, with
    // blanks before them; n must not pass half the room.
    void toEnd(std::size_t n) {
        std::memcpy(end() - n, data(), n);
        std::memset(data(), ' ', room_ - n);
    }

private:
    Scratch scratch_;
    std::size_t room_;
};

// Fw.d; lead: blanks of x() that go before the field.
void appendF(std::string& out, int lead, int w, int d, double v) {
    if (w <= 0) return appendBlanks(out, lead);
    if (d < 0 || !std::isfinite(v)) return appendStars(out, lead, w);
    const bool neg = std::signbit(v);
    const double a = std::fabs(v);

    u64 n = 0;
    if (w <= kMaxFastWidth && d <= kMaxFastDigits && (a == 0 || roundScaled(a, d, n))) {
        Field f;
        const char* digits = digitsOf(n, d + 1, f.end());
        if (!layoutF(f.end(), w, d, neg, static_cast<int>(f.end() - digits))) return appendStars(out, lead, w);
        return f.appendTo(out, lead, w);
    }
    appendBlanks(out, lead);

    // A text longer than w + 1 can never fit the field, even with its
    // leading "0" dropped, so w + 1 characters of room are enough.
    const auto room = static_cast<std::size_t>(w) + 1;
    WideField f(2 * room);
    char* const buf = f.data();
    const auto r = std::to_chars(buf, buf + room, a, std::chars_format::fixed, d);
    if (r.ec != std::errc()) return appendStars(out, w);
    auto len = static_cast<std::size_t>(r.ptr - buf);
    if (d > 0) {  // drop the '.'
        std::memmove(buf + len - d - 1, buf + len - d, static_cast<std::size_t>(d));
        --len;
    }
    f.toEnd(len);
    if (!layoutF(f.end(), w, d, neg, static_cast<int>(len))) return appendStars(out, w);
    out.append(f.end() - w, static_cast<std::size_t>(w));
}

// Ew.d; lead: blanks of x() that go before the field.
void appendE(std::string& out, int lead, int w, int d, double v) {
    if (w <= 0) return appendBlanks(out, lead);
    // Sign, ".", d digits and four characters of exponent.
    if (d < 1 || !std::isfinite(v) || (std::signbit(v) ? 1 : 0) + 1 + d + 4 > w)
        return appendStars(out, lead, w);
    const bool neg = std::signbit(v);
    const double a = std::fabs(v);

    if (w <= kMaxFastWidth && d <= kMaxFastDigits) {
        // 10^k <= |v| < 10^(k + 1), k from the binary exponent, perhaps one
        // low; a rounding that reaches 10^d also means one more power of ten.
        int k = -1;  // zero shows as 0.000E+00
        u64 n = 0;
        bool ok = true;
        if (a != 0) {
            u64 m;
            int e;
            binary(a, m, e);
            k = floorLog10Pow2(e + std::bit_width(m) - 1);
            const u64 top = kPow10[static_cast<std::size_t>(d)];
            ok = roundScaled(a, d - 1 - k, n);
            if (ok && n >= top) ok = roundScaled(a, d - 1 - ++k, n);
            if (ok && n >= top) {  // the rounding itself carried: n is 10^d
                n /= 10;
                ++k;
            }
            ok = ok && n >= top / 10 && n < top;
        }
        if (ok) {
            Field f;
            digitsOf(n, d, f.end() - 4);
            if (!layoutE(f.end(), w, d, neg, k + 1)) return appendStars(out, lead, w);
            return f.appendTo(out, lead, w);
        }
    }
    appendBlanks(out, lead);

    // |v| as d.ddd...e+xx with d significant digits; the field shows them
    // as 0.dddd times a power of ten one higher.
    const auto room = static_cast<std::size_t>(d) + 8;
    WideField f(room + static_cast<std::size_t>(w) + 4);
    char* const buf = f.data();
    int exp10 = 0;
    if (a != 0) {
        const auto r = std::to_chars(buf, buf + room, a, std::chars_format::scientific, d - 1);
        const char* e = buf + (d > 1 ? d + 1 : 1);  // the 'e'
        int ae = 0;
        std::from_chars(e + 2, r.ptr, ae);
        exp10 = (e[1] == '-' ? -ae : ae) + 1;
        if (d > 1) std::memmove(buf + 1, buf + 2, static_cast<std::size_t>(d - 1));  // drop the '.'
    } else {
        std::memset(buf, '0', static_cast<std::size_t>(d));
    }
    f.toEnd(static_cast<std::size_t>(d) + 4);  // the digits and four characters to be overwritten
    if (!layoutE(f.end(), w, d, neg, exp10)) return appendStars(out, w);
    out.append(f.end() - w, static_cast<std::size_t>(w));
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
    appendF(s, 0, w, d, v);
    return s;
}

std::string editE(int w, int d, double v) {
    std::string s;
    appendE(s, 0, w, d, v);
    return s;
}

std::string editA(std::string_view s, int w) {
    std::string t;
    appendA(t, s, w);
    return t;
}

// ---------------------------------------------------------------- Line

// Room for a report line of the usual width, so that a record grows its
// buffer once rather than field by field.
Line::Line() { text_.reserve(128); }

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
    appendF(text_, pending_, w, d, v);
    pending_ = 0;
    return *this;
}
Line& Line::e(int w, int d, double v) {
    appendE(text_, pending_, w, d, v);
    pending_ = 0;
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
    // F and E take the blanks before them into their own append.
    const int lead = it.kind == Kind::F || it.kind == Kind::E ? std::exchange(out.pending, 0) : 0;
    out.blanks();
    switch (it.kind) {
    case Kind::A:
        return appendA(out.text, valueAs<std::string>(v, "A"), it.w);
    case Kind::I:
        return appendI(out.text, it.w, valueAs<long long>(v, "I"), it.d);
    case Kind::F:
        return appendF(out.text, lead, it.w, it.d, valueAs<double>(v, "F"));
    case Kind::E:
        return appendE(out.text, lead, it.w, it.d, valueAs<double>(v, "E"));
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

/*
 * Splits a text into lines once and hands them out either as whole lines or as blank- or
 * comma-separated numeric items. A record's items flow from nextItem, which may pull further lines
 * through takeLine, into real or integer, which parse them and on failure write a message prefixed
 * by where() into error_. The cursor state (next_, cur_, pos_, inRecord_, hadComma_, item_) is
 * shared by line(), record() and nextItem, so a call to line() or record() ends the current record
 * and the next item starts on a fresh line.
 */
#include "runtime/reader.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace axilo::rt {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The item as shown in a message: quoted, and cut when it is very long.
std::string shown(const std::string& item) {
    constexpr std::size_t kMax = 40;
    if (item.size() <= kMax) return '"' + item + '"';
    // A 50-character item shows as its first 40 characters followed by three dots.
    return '"' + item.substr(0, kMax) + "...\"";
}

enum class Parse { Ok, NotNumber, OutOfRange };

// A real as written in the data files: optional sign, digits with an optional
// point (at least one digit), optional exponent with E or D. No inf or nan.
Parse parseReal(const std::string& s, float& v) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    bool neg = false;
    // The sign is kept apart and the number rebuilt below, because std::from_chars accepts no
    // leading '+' and no D exponent.
    if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    const std::size_t intStart = i;
    while (i < n && isDigit(s[i])) ++i;
    const std::string intPart = s.substr(intStart, i - intStart);
    std::string fracPart;
    if (i < n && s[i] == '.') {
        const std::size_t fracStart = ++i;
        while (i < n && isDigit(s[i])) ++i;
        fracPart = s.substr(fracStart, i - fracStart);
    }
    if (intPart.empty() && fracPart.empty()) return Parse::NotNumber;

    bool expNeg = false;
    std::string expPart;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) expNeg = s[i++] == '-';
        const std::size_t expStart = i;
        while (i < n && isDigit(s[i])) ++i;
        expPart = s.substr(expStart, i - expStart);
        if (expPart.empty()) return Parse::NotNumber;
    }
    if (i != n) return Parse::NotNumber;

    std::string text = neg ? "-" : "";
    // Empty parts become 0, so ".5" is read as "0.5", "5." as "5.0" and "-3D2" as "-3.0e2".
    text += (intPart.empty() ? "0" : intPart) + "." + (fracPart.empty() ? "0" : fracPart);
    if (!expPart.empty()) text += std::string("e") + (expNeg ? "-" : "") + expPart;

    float f = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), f);
    if (r.ec == std::errc() && r.ptr == text.data() + text.size()) {
        v = f;
        return Parse::Ok;
    }
    // Anything other than overflow or underflow after the checks above is treated as not a number.
    if (r.ec != std::errc::result_out_of_range) return Parse::NotNumber;

    // Out of range: too large is an error, too small reads as zero.
    long exp10 = 0;
    for (char c : expPart) {
        exp10 = exp10 * 10 + (c - '0');
        // Capping keeps the long from overflowing on an absurdly long exponent; the cap already
        // decides the sign test below.
        if (exp10 > 100000) break;
    }
    if (expNeg) exp10 = -exp10;
    long magnitude = 0;  // the value lies in [10^(magnitude-1), 10^magnitude) times 10^exp10
    const std::size_t firstInt = intPart.find_first_not_of('0');
    if (firstInt != std::string::npos) {
        magnitude = static_cast<long>(intPart.size() - firstInt);
    } else {
        const std::size_t firstFrac = fracPart.find_first_not_of('0');
        // Example: "0.00123" skips two zeros, giving magnitude -2, since 0.00123 lies in [10^-3,
        // 10^-2); "123.4" gives 3.
        magnitude = firstFrac == std::string::npos ? 0 : -static_cast<long>(firstFrac);
    }
    // Example: "1e39" gives 1 + 39 > 0 and is an error, while "1e-50" gives -49 and reads as a
    // signed zero.
    if (magnitude + exp10 > 0) return Parse::OutOfRange;
    v = neg ? -0.0f : 0.0f;
    return Parse::Ok;
}

}  // namespace

RecordReader::RecordReader(std::string text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t nl = text.find('\n', start);
        const std::size_t end = nl == std::string::npos ? text.size() : nl;
        std::string l = text.substr(start, end - start);
        // Lines ended by CR LF lose the CR; a final newline adds no empty line, and an empty text
        // has no lines.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines_.push_back(std::move(l));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
}

std::optional<RecordReader> RecordReader::fromFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string text;
    char buf[65536];
    std::size_t got = 0;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, got);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    // A read error drops the whole text rather than returning part of it.
    if (failed) return std::nullopt;
    return RecordReader(std::move(text));
}

std::optional<std::string> RecordReader::line() {
    // Reading a whole line ends any record in progress, so the next item starts on the line after
    // it.
    inRecord_ = false;
    item_ = 0;
    if (next_ >= lines_.size()) {
        // The line number given is the one past the last, where reading would have gone on.
        error_ = "end of file at line " + std::to_string(lines_.size() + 1);
        return std::nullopt;
    }
    line_ = static_cast<int>(++next_);
    return lines_[next_ - 1];
}

void RecordReader::record() {
    inRecord_ = false;
    item_ = 0;
}

bool RecordReader::takeLine() {
    if (next_ >= lines_.size()) return false;
    cur_ = lines_[next_++];
    pos_ = 0;
    line_ = static_cast<int>(next_);
    return true;
}

bool RecordReader::endOfText() {
    inRecord_ = false;
    error_ = "end of file at line " + std::to_string(lines_.size() + 1) + " while reading item " +
             std::to_string(item_);
    return false;
}

std::string RecordReader::where() const {
    return "line " + std::to_string(line_) + ", item " + std::to_string(item_) + ": ";
}

bool RecordReader::nextItem(std::string& item) {
    if (!inRecord_) {
        item_ = 0;
        if (!takeLine()) {
            // Failing on the very first item reports item 1 rather than item 0.
            item_ = 1;
            return endOfText();
        }
        inRecord_ = true;
        // Starting as if a comma were already seen makes a record that begins with a comma fail as
        // an empty item.
        hadComma_ = true;  // a comma before the first item closes an empty one
    }
    ++item_;
    for (;;) {
        while (pos_ < cur_.size() && isBlank(cur_[pos_])) ++pos_;
        if (pos_ >= cur_.size()) {  // too few items here: the record goes on
            // hadComma_ survives the change of line, so a comma at the end of one line and another
            // at the start of the next still form an empty item.
            if (!takeLine()) return endOfText();
            continue;
        }
        if (cur_[pos_] != ',') break;
        ++pos_;
        // Two commas with only blanks between them, such as "1, ,2", leave an item empty, which is
        // an error.
        if (hadComma_) {
            error_ = where() + "empty item";
            return false;
        }
        hadComma_ = true;
    }
    const std::size_t start = pos_;
    while (pos_ < cur_.size() && !isBlank(cur_[pos_]) && cur_[pos_] != ',') ++pos_;
    item = cur_.substr(start, pos_ - start);
    hadComma_ = false;
    return true;
}

bool RecordReader::real(float& v) {
    std::string item;
    if (!nextItem(item)) return false;
    switch (parseReal(item, v)) {
    case Parse::Ok:
        return true;
    case Parse::OutOfRange:
        error_ = where() + shown(item) + " is out of range";
        return false;
    default:
        error_ = where() + shown(item) + " is not a number";
        return false;
    }
}

bool RecordReader::integer(int& v) {
    std::string item;
    if (!nextItem(item)) return false;
    std::size_t i = 0;
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
    const bool digitsOnly = i < item.size() && item.find_first_not_of("0123456789", i) == std::string::npos;
    if (!digitsOnly) {
        float ignored = 0;
        // The second parse only chooses the message: "1.5" is "not an integer", "x" is "not a
        // number".
        const bool real = parseReal(item, ignored) != Parse::NotNumber;
        error_ = where() + shown(item) + (real ? " is not an integer" : " is not a number");
        return false;
    }
    // A leading '+' is skipped because std::from_chars rejects it; a '-' is passed on.
    const char* first = item.data() + (item[0] == '+' ? 1 : 0);
    int parsed = 0;
    const auto r = std::from_chars(first, item.data() + item.size(), parsed);
    // Only overflow of int can fail here, since the item holds digits only.
    if (r.ec != std::errc()) {
        error_ = where() + shown(item) + " is out of range";
        return false;
    }
    v = parsed;
    return true;
}

bool RecordReader::atEnd() const {
    // Unread lines count as input even when they are blank.
    if (next_ < lines_.size()) return false;
    if (!inRecord_) return true;
    for (std::size_t k = pos_; k < cur_.size(); ++k)
        if (!isBlank(cur_[k]) && cur_[k] != ',') return false;
    return true;
}

}  // namespace axilo::rt

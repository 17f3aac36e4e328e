/*
 * Builds a copy of a report in which one settings line is altered, finding that line by the
 * report's layout. linesOf splits the text into lines with their offsets. Report finds underlined
 * headings and labelled lines among them. changedReport narrows the search from the water table
 * heading to the soil and shaft headings, then picks the line for the requested change. Every edit
 * goes through Report::replaced, which rebuilds the whole text around that one line, and each
 * number edit goes through changedNumber; a line not found is carried as size() and ends as
 * nothing.
 */
#include "report_changes.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace axilo::fuzz {

namespace {

// A line of the report: where it starts and its text without the line end.
struct Line {
    // Byte offset in the whole report where the line begins; replaced splices the changed line
    // back in at this offset.
    std::size_t start;
    std::string_view text;
};

// A final line feed adds no empty line, and an empty report has no lines: "A\r\nB\n" gives "A" at
// 0 and "B" at 3.
std::vector<Line> linesOf(std::string_view report) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < report.size()) {
        const std::size_t nl = report.find('\n', start);
        // With no line feed left, npos as the count takes the rest of the text as the last line.
        std::string_view text = report.substr(start, nl == std::string_view::npos ? nl : nl - start);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        lines.push_back({start, text});
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // A line of only blanks and tabs trims to empty, which isDashes then rejects.
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool isDashes(std::string_view s) {
    s = trimmed(s);
    return !s.empty() && s.find_first_not_of('-') == std::string_view::npos;
}

// The words of a line with where each starts in it.
struct Word {
    // Offset within the whole line even when wordsOf starts later, so it can go straight to
    // replaced.
    std::size_t at;
    std::string_view text;
};

std::vector<Word> wordsOf(std::string_view s, std::size_t from = 0) {
    std::vector<Word> words;
    std::size_t at = s.find_first_not_of(" \t", from);
    while (at != std::string_view::npos) {
        const std::size_t end = s.find_first_of(" \t", at);
        words.push_back({at, s.substr(at, end == std::string_view::npos ? end : end - at)});
        at = end == std::string_view::npos ? end : s.find_first_not_of(" \t", end);
    }
    return words;
}

class Report {
public:
    // text_ is only a view: the text passed in must outlive the Report.
    explicit Report(std::string_view text) : text_(text), lines_(linesOf(text)) {}

    std::size_t size() const { return lines_.size(); }
    std::string_view line(std::size_t i) const { return lines_[i].text; }

    // The first heading at or after `from`: a line starting with `label`
    // and underlined by dashes (no title line is underlined). size() when
    // there is none.
    std::size_t heading(std::string_view label, std::size_t from = 0) const {
        // Stops one short of the last line so lines_[i + 1] exists; a label on the last line is
        // never a heading.
        for (std::size_t i = from; i + 1 < lines_.size(); ++i)
            if (startsWith(trimmed(lines_[i].text), label) && isDashes(lines_[i + 1].text)) return i;
        return lines_.size();
    }
    // The first line in [from, to) whose text starts with `label`.
    std::size_t lineStarting(std::string_view label, std::size_t from, std::size_t to) const {
        for (std::size_t i = from; i < to && i < lines_.size(); ++i)
            if (startsWith(trimmed(lines_[i].text), label)) return i;
        return lines_.size();
    }

    // The report with `count` bytes of line i from `at` replaced by `with`.
    ChangedReport replaced(std::size_t i, std::size_t at, std::size_t count, std::string_view with) const {
        std::string line(lines_[i].text);
        line.replace(at, count, with);
        std::string text(text_.substr(0, lines_[i].start));
        text += line;
        // The rest starts right after the stripped text, so the line's '\r' and line feed are kept
        // as they were.
        text += text_.substr(lines_[i].start + lines_[i].text.size());
        return {std::move(text), std::move(line)};
    }

    // The number after the '=' of line i changed.
    std::optional<ChangedReport> numberAfterEquals(std::size_t i) const {
        // Lets callers pass the size() that heading and lineStarting return when they find
        // nothing.
        if (i >= lines_.size()) return std::nullopt;
        const std::string_view text = lines_[i].text;
        const std::size_t eq = text.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::vector<Word> words = wordsOf(text, eq + 1);
        if (words.empty()) return std::nullopt;
        // Only the first word after '=' changes, so any unit word after it stays.
        const std::optional<std::string> number = changedNumber(words[0].text);
        if (!number) return std::nullopt;
        return replaced(i, words[0].at, words[0].text.size(), *number);
    }

private:
    std::string_view text_;
    std::vector<Line> lines_;
};

}  // namespace

std::optional<std::string> changedNumber(std::string_view number) {
    // A field of stars has no digit and gives nothing.
    if (number.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
    std::string changed(number);
    // Digits after an E or e belong to the exponent and are never the one changed.
    const std::size_t mantissaEnd = std::min(changed.find_first_of("Ee"), changed.size());
    const std::size_t first = changed.find_first_of("123456789");
    if (first != std::string::npos && first < mantissaEnd) {
        const char d = changed[first];
        // Digits 1 to 4 gain 5 and 5 to 9 lose 4: "2.5" gives "7.5", "0.9144" gives "0.5144".
        changed[first] = static_cast<char>(d <= '4' ? d + 5 : d - 4);
    } else {
        // A zero: its last digit (none before the exponent: no number).
        const std::size_t last = mantissaEnd == 0 ? std::string::npos : changed.find_last_of("0123456789", mantissaEnd - 1);
        if (last == std::string::npos) return std::nullopt;
        // "0.00" gives "0.05" and "-0" gives "-5".
        changed[last] = '5';
    }
    return changed;
}

std::optional<ChangedReport> changedReport(std::string_view text, ReportChange change) {
    const Report r(text);
    const std::size_t end = r.size();
    // Every setting stands below the water table's heading: the title (the
    // user's text) stands above it.
    const std::size_t water = r.heading("WATER TABLE DEPTH =");
    if (water == end) return std::nullopt;
    const std::size_t soil = r.heading("SOIL INFORMATION", water);
    // Each heading is searched from the one above it; a missing one makes every later search start
    // at size() and find nothing.
    const std::size_t shaft = soil == end ? end : r.heading("DRILLED SHAFT INFORMATION", soil);
    const std::size_t diameter = r.lineStarting("DIAMETER OF STEM", shaft, end);

    switch (change) {
    case ReportChange::UnitWord: {
        const std::vector<Word> words = wordsOf(r.line(water));
        // The matched heading line is not blank, so it has a last word.
        const Word& unit = words.back();
        if (unit.text != "FT." && unit.text != "M") return std::nullopt;
        return r.replaced(water, unit.at, unit.text.size(), unit.text == "M" ? "XX" : "XX.");
    }
    case ReportChange::Loading: {
        for (std::size_t i = diameter; i < end; ++i) {
            const std::vector<Word> words = wordsOf(r.line(i));
            if (words.size() < 4 || words[0].text != "LENGTH" || words[1].text != "VOLUME") continue;
            if (words[3].text != "QB" && words[3].text != "WT") return std::nullopt;
            // The fourth word is exactly "QB" or "WT" here, so replacing 2 bytes swaps the whole
            // word.
            return r.replaced(i, words[3].at, 2, words[3].text == "QB" ? "WT" : "QB");
        }
        return std::nullopt;
    }
    case ReportChange::Diameter:
        return r.numberAfterEquals(diameter);
    case ReportChange::SideFactor:
        // Searched between the water table and soil headings; with no soil heading, up to the
        // report's end.
        return r.numberAfterEquals(
            r.lineStarting("FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY =", water, soil));
    case ReportChange::BaseFactor:
        return r.numberAfterEquals(
            r.lineStarting("FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY =", water, soil));
    case ReportChange::FirstSoil: {
        const std::size_t layer = r.lineStarting("LAYER NO", soil, shaft);
        if (layer == end) return std::nullopt;
        const std::size_t dashes = r.line(layer).find("----");
        if (dashes == std::string_view::npos) return std::nullopt;
        const std::size_t name = dashes + 4;
        const std::string_view was = trimmed(r.line(layer).substr(name));
        // The whole rest of the line after the dashes is replaced, padding included.
        return r.replaced(layer, name, r.line(layer).size() - name, was == "CLAY" ? "SAND" : "CLAY");
    }
    case ReportChange::FirstBottom: {
        const std::size_t layer = r.lineStarting("LAYER NO", soil, shaft);
        // With no layer line, layer is size(), bottom is size() too, and the loop below never
        // runs.
        const std::size_t bottom = r.lineStarting("AT THE BOTTOM", layer, shaft);
        for (std::size_t i = bottom; i < shaft && i < end; ++i) {
            const std::string_view line = r.line(i);
            // A line without '=' is taken whole as its label.
            const std::string_view label = trimmed(line.substr(0, line.find('=')));
            if (label == "DEPTH, FT" || label == "DEPTH, M") return r.numberAfterEquals(i);
            // Stops at the next layer so only the first layer's depth can change.
            if (startsWith(trimmed(line), "LAYER NO")) break;
        }
        return std::nullopt;
    }
    }
    // Reached only by a value outside the enumerators.
    return std::nullopt;
}

}  // namespace axilo::fuzz

#include "output_check.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace axilo::fuzz {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Length of the token that starts at i ("infinity", "inf" or "nan"), 0 if none.
std::size_t tokenAt(std::string_view s, std::size_t i) {
    for (std::string_view word : {"infinity", "inf", "nan"}) {
        if (s.size() - i < word.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < word.size() && same; ++k) same = lower(s[i + k]) == word[k];
        if (same) return word.size();
    }
    return 0;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Characters of a word: everything but blanks and the marks that the engine's
// echoes cut or rearrange text at (quotes, a dot of an extension or of a cut
// "...", path separators and the like).
bool inCore(char c) {
    constexpr std::string_view marks = ".\"'\\/:,;=()";
    return !isBlank(c) && marks.find(c) == std::string_view::npos;
}

// The word around [from, to).
std::pair<std::size_t, std::size_t> coreAround(std::string_view s, std::size_t from, std::size_t to) {
    while (from > 0 && inCore(s[from - 1])) --from;
    while (to < s.size() && inCore(s[to])) ++to;
    return {from, to};
}

// `word` occurs in `in` as a whole word; with `cut`, as the start of one (the
// echo shortened a long item and marked it with "...").
bool holdsWord(std::string_view in, std::string_view word, bool cut) {
    for (std::size_t at = in.find(word); at != std::string_view::npos; at = in.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        const bool startsWord = at == 0 || !inCore(in[at - 1]);
        const bool endsWord = end == in.size() || !inCore(in[end]);
        if (startsWord && (endsWord || cut)) return true;
    }
    return false;
}

// `word` is the start of a word of `field` that the field's cut falls
// inside: the rest of that word up to the width (if any) is all bytes of a
// multi-byte character, which a cut that keeps characters whole leaves out.
bool cutInside(const CutField& field, std::string_view word) {
    const std::string_view in = field.line;
    for (std::size_t at = in.find(word); at != std::string_view::npos; at = in.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if (end > field.width || end >= in.size() || !inCore(in[end])) continue;
        if (at > 0 && inCore(in[at - 1])) continue;
        bool dropped = true;
        for (std::size_t k = end; k < field.width && dropped; ++k)
            dropped = k < in.size() && static_cast<unsigned char>(in[k]) >= 0x80;
        if (dropped) return true;
    }
    return false;
}

}  // namespace

std::string_view firstLine(std::string_view text) {
    std::string_view line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::vector<CutField> engineCutFields(std::string_view namesDat, std::string_view project) {
    std::vector<CutField> fields{{firstLine(namesDat), 12}, {firstLine(project), 72}};
    std::size_t start = namesDat.find('\n');
    while (start != std::string_view::npos) {
        const std::string_view line = firstLine(namesDat.substr(start + 1));
        const std::size_t sep = line.find_last_of("/\\");
        const std::size_t dot = line.rfind('.');
        if (dot != std::string_view::npos && (sep == std::string_view::npos || dot > sep))
            fields.push_back({line.substr(dot), 5});
        start = namesDat.find('\n', start + 1);
    }
    return fields;
}

std::optional<std::string> nonFiniteToken(std::string_view output,
                                          const std::vector<std::string_view>& inputs,
                                          const std::vector<CutField>& cutFields) {
    for (std::size_t i = 0; i < output.size(); ++i) {
        const char c = lower(output[i]);
        if ((c != 'n' && c != 'i') || (i > 0 && isLetter(output[i - 1]))) continue;
        const std::size_t n = tokenAt(output, i);
        if (n == 0 || (i + n < output.size() && isLetter(output[i + n]))) continue;
        const auto [from, to] = coreAround(output, i, i + n);
        const std::string_view word = output.substr(from, to - from);
        const bool cut = output.substr(to, 3) == "...";
        bool echoed = false;
        for (std::string_view in : inputs) echoed = echoed || holdsWord(in, word, cut);
        for (const CutField& f : cutFields) echoed = echoed || cutInside(f, word);
        if (!echoed) return std::string(word);
        i += n - 1;
    }
    return std::nullopt;
}

std::optional<std::string> nonNumberWord(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        std::size_t end = i;
        while (end < text.size() && !isBlank(text[end])) ++end;
        if (end == i) break;
        const std::string_view word = text.substr(i, end - i);
        double v = 0;
        const auto res = std::from_chars(word.data(), word.data() + word.size(), v);
        if (res.ec != std::errc() || res.ptr != word.data() + word.size() || !std::isfinite(v))
            return std::string(word);
        i = end;
    }
    return std::nullopt;
}

}  // namespace axilo::fuzz

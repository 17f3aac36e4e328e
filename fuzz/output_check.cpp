#include "output_check.h"

#include <charconv>
#include <cmath>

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

// The run of characters around [from, to) up to a blank or a mark that the
// engine's echoes cut or rearrange text at (quotes, a dot of an extension or
// of a cut "...", path separators and the like).
std::string_view coreAround(std::string_view s, std::size_t from, std::size_t to) {
    constexpr std::string_view marks = ".\"'\\/:,;=()";
    auto inCore = [&](char c) { return !isBlank(c) && marks.find(c) == std::string_view::npos; };
    while (from > 0 && inCore(s[from - 1])) --from;
    while (to < s.size() && inCore(s[to])) ++to;
    return s.substr(from, to - from);
}

}  // namespace

std::optional<std::string> nonFiniteToken(std::string_view output,
                                          const std::vector<std::string_view>& inputs) {
    for (std::size_t i = 0; i < output.size(); ++i) {
        const char c = lower(output[i]);
        if ((c != 'n' && c != 'i') || (i > 0 && isLetter(output[i - 1]))) continue;
        const std::size_t n = tokenAt(output, i);
        if (n == 0 || (i + n < output.size() && isLetter(output[i + n]))) continue;
        const std::string_view word = coreAround(output, i, i + n);
        bool echoed = false;
        for (std::string_view in : inputs)
            echoed = echoed || in.find(word) != std::string_view::npos;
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

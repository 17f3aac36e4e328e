/*
 * Works out from a names.dat text which four paths a run takes and where each leads in the run
 * folder, with no engine and no file system. runPaths reads the paths from the text, and entryOf
 * maps one path to a folder entry through a link map. oneEntryTwice compares those entries
 * pairwise. usablePaths starts from oneEntryTwice, then checks each path's name and the kind of
 * entry it reaches, with both the links and the entries given as maps by the caller.
 */
#include "run_files.h"

#include <charconv>
#include <vector>

namespace axilo::fuzz {

namespace {

// Text ending in '\n' gives no empty last line, because the loop stops once the text is used up,
// while a last line without '\n' is kept: "a\r\nb" and "a\r\nb\n" both give "a", "b".
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return lines;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Signed or not, digits only, within int.
bool isInteger(std::string_view item) {
    const std::size_t sign = !item.empty() && (item[0] == '+' || item[0] == '-') ? 1 : 0;
    if (item.size() == sign || item.find_first_not_of("0123456789", sign) != std::string_view::npos)
        return false;
    // from_chars takes a '-' but not a '+', so the plus goes first; a value past int range, such
    // as 99999999999, sets an error code and gives false.
    if (item[0] == '+') item.remove_prefix(1);
    int value = 0;
    return std::from_chars(item.data(), item.data() + item.size(), value).ec == std::errc();
}

// A path in a message, a NUL byte shown as \0.
std::string shown(const std::string& path) {
    std::string s = "\"";
    for (char c : path) s += c == '\0' ? std::string("\\0") : std::string(1, c);
    return s + '"';
}

// A name the system takes as one entry of the folder, and no folder.
bool plainName(const std::string& name) {
    // The two-byte string makes the search look for NUL as well as '/'; a plain "/\0" literal
    // would end at the NUL.
    return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

}  // namespace

std::optional<RunPaths> runPaths(std::string_view namesDat) {
    const std::vector<std::string_view> lines = linesOf(namesDat);
    // The integer: the first item after the label, blank lines skipped.
    std::size_t at = 1;
    while (at < lines.size() && lines[at].find_first_not_of(" \t") == std::string_view::npos) ++at;
    if (at >= lines.size()) return std::nullopt;
    const std::string_view line = lines[at];
    // start exists because the line holds a non-blank, and end may be npos, which substr clamps: "
    // -5  " gives "-5", "12,3" gives "12".
    const std::size_t start = line.find_first_not_of(" \t");
    const std::size_t end = line.find_first_of(" \t,", start);
    if (line[start] == ',' || !isInteger(line.substr(start, end - start))) return std::nullopt;

    RunPaths paths;
    // One line for each of the four slots, straight after the integer line; only trailing blanks
    // go, so leading ones stay in the path.
    for (std::string& path : paths) {
        if (++at >= lines.size()) return std::nullopt;
        std::string_view p = lines[at];
        while (!p.empty() && isBlank(p.back())) p.remove_suffix(1);
        if (p.empty()) return std::nullopt;
        path = std::string(p);
    }
    return paths;
}

std::optional<std::string> entryOf(const std::string& path,
                                   const std::map<std::string, std::string>& links) {
    const std::string name = path.substr(0, path.find('\0'));
    if (name.empty()) return std::nullopt;
    const auto link = links.find(name);
    return link == links.end() ? name : link->second;
}

std::optional<std::string> oneEntryTwice(const RunPaths& paths,
                                         const std::map<std::string, std::string>& links) {
    const std::array<std::string, 6> names{paths[0], paths[1], paths[2], paths[3], "names.dat", kTzDataName};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto a = entryOf(names[i], links);
        if (!a) continue;
        for (std::size_t j = i + 1; j < names.size(); ++j)
            if (entryOf(names[j], links) == a) return shown(names[i]) + " and " + shown(names[j]);
    }
    return std::nullopt;
}

bool usablePaths(const RunPaths& paths, const std::map<std::string, std::string>& links,
                 const FolderEntries& entries) {
    if (oneEntryTwice(paths, links)) return false;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::string name = paths[i];
        if (!plainName(name)) return false;
        auto entry = entries.find(name);
        if (entry != entries.end() && entry->second == EntryKind::Link) {
            const auto link = links.find(name);
            if (link == links.end() || !plainName(link->second)) return false;
            // A link is followed one step only; when its target is itself a Link, the check below
            // fails because it is neither a file nor absent.
            name = link->second;
            entry = entries.find(name);
        }
        const bool file = entry != entries.end() && entry->second == EntryKind::File;
        const bool none = entry == entries.end();
        // Path 0 is the input and must already be a file; the outputs may also be absent.
        if (i == 0 ? !file : !(file || none)) return false;
    }
    return true;
}

}  // namespace axilo::fuzz

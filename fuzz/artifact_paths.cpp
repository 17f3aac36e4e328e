#include "artifact_paths.h"

#include <string_view>

namespace axilo::fuzz {

namespace {

constexpr std::string_view kPrefix = "-artifact_prefix=";
constexpr std::string_view kExact = "-exact_artifact_path=";

// The value made absolute, keeping a prefix's trailing separator (a prefix is
// glued to the file name, so "crashes/" and "crash-" both stay what they are).
std::string absolute(std::string_view value, const std::filesystem::path& folder) {
    if (!value.empty() && value.front() == '/') return std::string(value);
    std::string base = folder.string();
    if (base.empty() || base.back() != '/') base += '/';
    return base + std::string(value);
}

}  // namespace

std::vector<std::string> withAbsoluteArtifactPaths(const std::vector<std::string>& args,
                                                   const std::filesystem::path& startFolder) {
    std::vector<std::string> out;
    bool prefixGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (i > 0 && a.starts_with(kPrefix)) {
            prefixGiven = true;
            out.push_back(std::string(kPrefix) + absolute(a.substr(kPrefix.size()), startFolder));
        } else if (i > 0 && a.starts_with(kExact)) {
            out.push_back(std::string(kExact) + absolute(a.substr(kExact.size()), startFolder));
        } else {
            out.push_back(args[i]);
        }
    }
    if (!prefixGiven && !out.empty()) out.insert(out.begin() + 1, std::string(kPrefix) + absolute("", startFolder));
    return out;
}

}  // namespace axilo::fuzz

/*
 * Gives each fuzz process its own folder under the system temp folder, named by its pid;
 * scratchFolder makes it once through a function-local static, and clearScratchFolder empties it,
 * making it first on a first call.
 */
#include "scratch.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace axilo::fuzz {

namespace fs = std::filesystem;

namespace {

bool isNumber(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

const fs::path& scratchFolder() {
    static const fs::path folder = [] {
        const fs::path parent = fs::temp_directory_path() / "axilo-fuzz";
        std::error_code ec;
        fs::create_directories(parent, ec);
        for (const auto& entry : fs::directory_iterator(parent, ec)) {
            const std::string name = entry.path().filename().string();
            // A numeric name with no /proc entry is a process that has ended; errors go to ec and
            // are ignored.
            if (isNumber(name) && !fs::exists(fs::path("/proc") / name))
                fs::remove_all(entry.path(), ec);
        }
        const fs::path own = parent / std::to_string(getpid());
        // Clears a folder left by an earlier process with the same pid, so create_directories
        // returns true only when it made the folder.
        fs::remove_all(own, ec);
        if (!fs::create_directories(own, ec)) {
            std::fprintf(stderr, "cannot make %s\n", own.c_str());
            std::abort();
        }
        return own;
    }();
    return folder;
}

void clearScratchFolder() {
    for (const auto& entry : fs::directory_iterator(scratchFolder())) fs::remove_all(entry.path());
}

}  // namespace axilo::fuzz

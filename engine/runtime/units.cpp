#include "runtime/units.h"

namespace axilo::rt {

Units::~Units() { closeAll(); }

bool Units::openWrite(int unit, const std::string& path) {
    if (unit == kConsole) return false;  // the console is no file
    close(unit);
    // Binary mode keeps '\n' as written; "w" empties an existing file.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    files_[unit] = f;
    return true;
}

bool Units::isOpen(int unit) const { return files_.count(unit) != 0; }

void Units::write(int unit, std::string_view text) {
    if (unit == kConsole || text.empty()) return;
    const auto it = files_.find(unit);
    if (it == files_.end()) return;
    std::fwrite(text.data(), 1, text.size(), it->second);
}

void Units::write(std::initializer_list<int> units, std::string_view text) {
    for (int unit : units) write(unit, text);
}

void Units::close(int unit) {
    const auto it = files_.find(unit);
    if (it == files_.end()) return;
    std::fclose(it->second);
    files_.erase(it);
}

void Units::closeAll() {
    for (auto& [unit, f] : files_) std::fclose(f);
    files_.clear();
}

}  // namespace axilo::rt

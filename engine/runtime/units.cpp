#include "runtime/units.h"

#include <utility>

namespace axilo::rt {

Units::~Units() { closeAll(); }

bool Units::openWrite(int unit, const std::string& path) {
    if (unit == kConsole) return false;  // the console is no file
    close(unit);
    if (const auto it = held_.find(unit); it != held_.end()) {
        finish(it->second);
        held_.erase(it);
    }
    // Binary mode keeps '\n' as written; "w" empties an existing file.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    files_[unit] = f;
    return true;
}

bool Units::openHeld(int unit, const std::string& path) {
    if (unit == kConsole) return false;
    close(unit);
    const auto it = held_.find(unit);
    if (it != held_.end() && it->second.path != path) {
        finish(it->second);
        held_.erase(it);
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const auto old = held_.find(unit);
    if (!f) {
        // The earlier version of the file stays, as if written when it ended.
        if (old != held_.end()) {
            finish(old->second);
            held_.erase(old);
        }
        return false;
    }
    if (old != held_.end()) std::fclose(old->second.file);  // nothing was written through it
    held_[unit] = Held{f, path, true, {}};
    return true;
}

bool Units::isOpen(int unit) const {
    if (files_.count(unit) != 0) return true;
    const auto it = held_.find(unit);
    return it != held_.end() && it->second.open;
}

void Units::write(int unit, std::string_view text) {
    if (unit == kConsole || text.empty()) return;
    if (const auto it = files_.find(unit); it != files_.end()) {
        std::fwrite(text.data(), 1, text.size(), it->second);
        return;
    }
    const auto it = held_.find(unit);
    if (it == held_.end() || !it->second.open) return;
    it->second.parts.emplace_back([t = std::string(text)] { return t; });
}

void Units::write(std::initializer_list<int> units, std::string_view text) {
    for (int unit : units) write(unit, text);
}

void Units::writeLater(int unit, std::function<std::string()> text) {
    if (unit == kConsole) return;
    if (files_.count(unit) != 0) {
        write(unit, text());
        return;
    }
    const auto it = held_.find(unit);
    if (it == held_.end() || !it->second.open) return;
    it->second.parts.push_back(std::move(text));
}

void Units::close(int unit) {
    if (const auto it = held_.find(unit); it != held_.end()) it->second.open = false;
    const auto it = files_.find(unit);
    if (it == files_.end()) return;
    std::fclose(it->second);
    files_.erase(it);
}

void Units::finish(Held& h) {
    for (const auto& part : h.parts) {
        const std::string text = part();
        std::fwrite(text.data(), 1, text.size(), h.file);
    }
    std::fclose(h.file);
    h.parts.clear();
}

void Units::closeAll() {
    for (auto& [unit, f] : files_) std::fclose(f);
    files_.clear();
    for (auto& [unit, h] : held_) finish(h);
    held_.clear();
}

}  // namespace axilo::rt

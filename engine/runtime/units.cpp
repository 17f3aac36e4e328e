/*
 * Keeps numbered output units. Each is either a plain file in files_, written through stdio at
 * once, or a held file in held_, whose text is collected as callbacks. Held text is written only
 * when the unit is finished by another opening, closeAll or the destructor. Writes and closes are
 * checked: failure_ keeps the first failure, and failedUnits_ marks each unit whose current file
 * failed, so later text to it is dropped. Each opening records the path with its device and inode,
 * so that removeOpened deletes only that same file.
 */
#include "runtime/units.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace axilo::rt {

Units::~Units() { closeAll(); }

// Shared by openWrite and openAppend. Any plain file on the unit is closed and any held version
// finished first, so the unit's earlier text is written before the new file opens.
bool Units::open(int unit, const std::string& path, const char* mode) {
    if (unit == kConsole) return false;  // the console is no file
    close(unit);
    if (const auto it = held_.find(unit); it != held_.end()) {
        finish(unit, it->second);
        held_.erase(it);
    }
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), mode);
    if (!f) {
        fail(unit, path, errno);
        return false;
    }
    failedUnits_.erase(unit);  // a new file of its own
    noteOpened(path, f);
    files_[unit] = Open{f, path};
    return true;
}

// Binary mode keeps '\n' as written; "w" empties an existing file.
bool Units::openWrite(int unit, const std::string& path) { return open(unit, path, "wb"); }

bool Units::openAppend(int unit, const std::string& path) { return open(unit, path, "ab"); }

// Reopening the same held path does not finish the old version: the new Held replaces it with
// empty parts. A different path finishes the old version first.
bool Units::openHeld(int unit, const std::string& path) {
    if (unit == kConsole) return false;
    close(unit);
    const auto it = held_.find(unit);
    if (it != held_.end() && it->second.path != path) {
        finish(unit, it->second);
        held_.erase(it);
    }
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // Saved at once, because finish() and shut() below can change errno.
    const int error = errno;
    const auto old = held_.find(unit);
    if (!f) {
        // The earlier version of the file stays, as if written when it ended.
        if (old != held_.end()) {
            finish(unit, old->second);
            held_.erase(old);
        }
        fail(unit, path, error);
        return false;
    }
    noteOpened(path, f);
    if (old != held_.end()) shut(unit, old->second.file, path);  // nothing was written through it
    held_[unit] = Held{f, path, true, {}};
    return true;
}

// Device and inode come from the open handle, so they name the file actually opened even through a
// link. If fstat fails, the path keeps no identity and removeOpened refuses it.
void Units::noteOpened(const std::string& path, std::FILE* file) {
    opened_.insert(path);
    struct stat st {};
    if (::fstat(::fileno(file), &st) == 0)
        openedIds_[path] = FileId{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
    else
        openedIds_.erase(path);
}

bool Units::removeOpened(const std::string& path) const {
    const auto id = openedIds_.find(path);
    if (id == openedIds_.end()) return false;
    // Links followed, so that the name removed is the file's own.
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::canonical(path, ec);
    struct stat st {};
    if (ec || ::stat(file.c_str(), &st) != 0 || static_cast<unsigned long long>(st.st_dev) != id->second.device ||
        static_cast<unsigned long long>(st.st_ino) != id->second.inode)
        return false;
    return std::filesystem::remove(file, ec);
}

bool Units::isOpen(int unit) const {
    if (files_.count(unit) != 0) return true;
    const auto it = held_.find(unit);
    return it != held_.end() && it->second.open;
}

// Every failure marks its unit, but failure_ keeps only the first. Its reason is the system
// message for errno, or a fixed text when errno was zero.
void Units::fail(int unit, const std::string& path, int error) {
    failedUnits_.insert(unit);
    if (failure_) return;  // the first failure is the one to tell
    const std::string reason =
        error != 0 ? std::generic_category().message(error) : std::string("the file could not be written");
    failure_ = WriteFailure{unit, path, reason};
}

void Units::put(int unit, std::FILE* file, const std::string& path, std::string_view text) {
    if (failed(unit)) return;  // the file is cut already
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) fail(unit, path, errno);
}

void Units::shut(int unit, std::FILE* file, const std::string& path) {
    errno = 0;
    // The buffered end of the text reaches the file only now.
    if (std::fclose(file) != 0) fail(unit, path, errno);
}

void Units::write(int unit, std::string_view text) {
    if (unit == kConsole || text.empty()) return;
    if (const auto it = files_.find(unit); it != files_.end()) {
        put(unit, it->second.file, it->second.path, text);
        return;
    }
    const auto it = held_.find(unit);
    if (it == held_.end() || !it->second.open) return;
    it->second.parts.emplace_back([t = std::string(text)] { return t; });
}

void Units::write(std::initializer_list<int> units, std::string_view text) {
    for (int unit : units) write(unit, text);
}

// For a plain file the callback runs at once. For an open held unit it runs only when that version
// is finished.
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
    shut(unit, it->second.file, it->second.path);
    files_.erase(it);
}

// Clears the unit's failed mark, then writes the parts in order, stopping at the first failure,
// and closes the handle; the caller erases the entry.
void Units::finish(int unit, Held& h) {
    failedUnits_.erase(unit);  // this version is a file of its own
    for (const auto& part : h.parts) {
        if (failed(unit)) break;
        put(unit, h.file, h.path, part());
    }
    shut(unit, h.file, h.path);
    h.parts.clear();
}

void Units::closeAll() {
    for (auto& [unit, f] : files_) shut(unit, f.file, f.path);
    files_.clear();
    for (auto& [unit, h] : held_) finish(unit, h);
    held_.clear();
}

}  // namespace axilo::rt

// Text files addressed by unit number, as the engine's routines name them:
// 5 input data, 6 report, 2 plot data, 4 run notes, 0 console.
#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace axilo::rt {

constexpr int kConsole = 0;
constexpr int kPlot = 2;
constexpr int kNotes = 4;
constexpr int kInput = 5;
constexpr int kReport = 6;

// A file that could not be opened, written or closed whole: its path and
// the system's reason ("No space left on device").
struct WriteFailure {
    int unit = 0;
    std::string path;
    std::string reason;
};

class Units {
public:
    Units() = default;
    Units(const Units&) = delete;
    Units& operator=(const Units&) = delete;
    ~Units();

    // Opens a unit for writing; the file is created or emptied. False on
    // failure, which counts as a failed write of that file.
    bool openWrite(int unit, const std::string& path);
    // Opens a unit that adds to the end of an existing file (created if none).
    bool openAppend(int unit, const std::string& path);
    bool isOpen(int unit) const;
    // Writes text (already formatted, lines ended by '\n'). Unit 0 is discarded
    // inside the library; writing to a unit that is not open does nothing.
    void write(int unit, std::string_view text);
    void write(std::initializer_list<int> units, std::string_view text);
    void close(int unit);
    void closeAll();

    // A file that one run may write many times over, of which only the last
    // version stays: each opening creates or empties it at once (so a
    // failure shows at once), but its text stays in memory until closeAll(),
    // and opening the unit again drops what the earlier version held. close()
    // ends a version without writing it.
    bool openHeld(int unit, const std::string& path);
    // Text made only if it reaches the file: at once for a unit opened with
    // openWrite(), at closeAll() for a held one, never for a held version
    // that a later one replaces.
    void writeLater(int unit, std::function<std::string()> text);

    // Every opening, every write and every close is checked: the first
    // failure is kept, and later writes to the file that failed are dropped.
    // Only reported here; what becomes of the cut file is the caller's
    // choice.
    bool failed() const { return failure_.has_value(); }
    // Whether the unit's last file failed.
    bool failed(int unit) const { return failedUnits_.count(unit) != 0; }
    const std::optional<WriteFailure>& failure() const { return failure_; }
    // The paths of the files opened for writing (created or emptied) so far.
    const std::set<std::string>& opened() const { return opened_; }
    // Removes the file that this object opened for writing at `path`: where
    // the path is a symbolic link, the file it leads to, which is the one
    // written, and never the link, which is the user's. A path this object
    // never opened, or one that no longer leads to the file it opened, is
    // left alone. True when a file was removed.
    bool removeOpened(const std::string& path) const;

private:
    struct Open {
        std::FILE* file = nullptr;
        std::string path;
    };
    struct Held {
        std::FILE* file = nullptr;
        std::string path;
        bool open = true;  // false once close() ended the version
        std::vector<std::function<std::string()>> parts;
    };
    bool open(int unit, const std::string& path, const char* mode);
    void finish(int unit, Held& h);  // writes the version and closes its file
    void put(int unit, std::FILE* file, const std::string& path, std::string_view text);
    void shut(int unit, std::FILE* file, const std::string& path);
    void fail(int unit, const std::string& path, int error);

    std::map<int, Open> files_;
    std::map<int, Held> held_;
    std::optional<WriteFailure> failure_;
    std::set<int> failedUnits_;
    std::set<std::string> opened_;
    struct FileId {
        unsigned long long device = 0, inode = 0;
    };
    std::map<std::string, FileId> openedIds_;  // the file last opened at each path
    void noteOpened(const std::string& path, std::FILE* file);
};

}  // namespace axilo::rt

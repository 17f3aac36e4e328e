// Text files addressed by unit number, as the engine's routines name them:
// 5 input data, 6 report, 2 plot data, 4 run notes, 0 console.
#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace axilo::rt {

constexpr int kConsole = 0;
constexpr int kPlot = 2;
constexpr int kNotes = 4;
constexpr int kInput = 5;
constexpr int kReport = 6;

class Units {
public:
    Units() = default;
    Units(const Units&) = delete;
    Units& operator=(const Units&) = delete;
    ~Units();

    // Opens a unit for writing; the file is created or emptied. False on failure.
    bool openWrite(int unit, const std::string& path);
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

private:
    struct Held {
        std::FILE* file = nullptr;
        std::string path;
        bool open = true;  // false once close() ended the version
        std::vector<std::function<std::string()>> parts;
    };
    void finish(Held& h);  // writes the version and closes its file

    std::map<int, std::FILE*> files_;
    std::map<int, Held> held_;
};

}  // namespace axilo::rt

// Text files addressed by unit number, as the engine's routines name them:
// 5 input data, 6 report, 2 plot data, 4 run notes, 0 console.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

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

private:
    std::map<int, std::FILE*> files_;
};

}  // namespace axilo::rt

// Helpers for engine tests that run in a folder of their own.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "run_control.h"
#include "state.h"
#include "walk.h"

namespace axilo::test {

// A fresh temporary folder that is the current folder while the object lives.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "axilo-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~TempDir() {
        std::filesystem::current_path(old_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_, old_;
};

inline void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    for (std::string l; std::getline(s, l);) out.push_back(l);
    return out;
}

inline LocalTime fixedTime() { return {2026, 3, 5, 9, 7, 3}; }

// Writes names.dat (CR LF, as the program writes it) naming job.* in the current folder.
inline void writeNames(const TempDir& dir, const std::string& base = "job") {
    writeFile(dir.file("names.dat"), "2012.7.5\r\n0\r\n" + dir.file(base + ".axd").string() + "\r\n" +
                                         dir.file(base + ".axo").string() + "\r\n" +
                                         dir.file(base + ".axp").string() + "\r\n" +
                                         dir.file(base + ".axr").string() + "\r\n");
}

struct RunResult {
    int flag = 0;
    std::string report, plot, notes, tzdata;
};

// The lines of `text` that hold exactly `count` blank-separated numbers (the
// result rows of a report, the rows of a load-settlement table), as numbers.
inline std::vector<std::vector<double>> numberRows(const std::string& text, std::size_t count) {
    std::vector<std::vector<double>> rows;
    for (const auto& l : lines(text)) {
        std::istringstream s(l);
        std::vector<double> v;
        std::string w;
        bool ok = true;
        while (ok && s >> w) {
            double d = 0;
            const auto r = std::from_chars(w.data(), w.data() + w.size(), d);
            ok = r.ec == std::errc() && r.ptr == w.data() + w.size();
            v.push_back(d);
        }
        if (ok && v.size() == count) rows.push_back(v);
    }
    return rows;
}

// One whole engine call on the given input data file text.
inline RunResult runProject(const std::string& input) {
    TempDir dir;
    writeNames(dir);
    writeFile(dir.file("job.axd"), input);
    RunResult r;
    r.flag = runEngine(13, fixedTime);
    r.report = readFile(dir.file("job.axo"));
    r.plot = readFile(dir.file("job.axp"));
    r.notes = readFile(dir.file("job.axr"));
    r.tzdata = readFile(dir.file("TZDATA.DAT"));
    return r;
}

// A value worked by hand, to a relative 1e-4 (single precision over a few steps).
inline void expectClose(double actual, double expected, const char* what = "") {
    EXPECT_NEAR(actual, expected, 1e-4 * std::max(1.0, std::fabs(expected))) << what;
}

inline void pair(TopBottom& tb, int i, float top, float bot) {
    tb.top[i] = top;
    tb.bot[i] = bot;
}

// Layers given as (type, bottom depth ft), from the ground down: list item k
// is layer entry k + 2. The walked depths are made as the walk makes them.
inline void setLayers(Engine& e, const std::vector<std::pair<int, float>>& l) {
    e.h.NLAYER = static_cast<int>(l.size()) + 1;
    float top = 0;
    for (std::size_t n = 0; n < l.size(); ++n) {
        const int i = static_cast<int>(n) + 2;
        e.lay.KSOIL[i] = l[n].first;
        e.lay.SOIL[i] = static_cast<float>(l[n].first);
        e.lay.DEPTH[i] = l[n].second;
        e.lay.TOPD[i] = top;
        top = l[n].second;
    }
    roundLayerDepths(e);
}

// An engine in memory whose report and run notes go to files of a temporary
// folder (the current folder while the test runs).
class EngineWithFiles : public ::testing::Test {
protected:
    void SetUp() override {
        e.units.openWrite(rt::kReport, dir.file("job.axo").string());
        e.units.openWrite(rt::kNotes, dir.file("job.axr").string());
    }
    std::string report() {
        e.units.closeAll();
        return readFile(dir.file("job.axo"));
    }
    std::string notes() {
        e.units.closeAll();
        return readFile(dir.file("job.axr"));
    }

    TempDir dir;
    Engine e;
};

inline std::string fixture(const std::string& name) { return readFile(std::string(AXILO_FIXTURES) + "/" + name); }

}  // namespace axilo::test

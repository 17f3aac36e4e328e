#include "run_control.h"

#include <ctime>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "loadtransfer.h"
#include "runtime/format.h"
#include "state.h"

namespace axilo {

using rt::kConsole;
using rt::kInput;
using rt::kNotes;
using rt::kPlot;
using rt::kReport;

LocalTime systemLocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    if (!localtime_r(&now, &tm)) return {};
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

PathParts splitPath(const std::string& path) {
    PathParts p;
    std::string rest = path;
    if (rest.size() >= 2 && rest[1] == ':' &&
        ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'))) {
        p.drive = rest.substr(0, 2);
        rest.erase(0, 2);
    }
    const auto sep = rest.find_last_of("/\\");
    if (sep != std::string::npos) {
        p.dir = rest.substr(0, sep + 1);
        rest.erase(0, sep + 1);
    }
    const auto dot = rest.rfind('.');
    if (dot != std::string::npos) {
        p.ext = rest.substr(dot, 5);
        rest.erase(dot);
    }
    p.name = rest;
    return p;
}

namespace {

namespace fs = std::filesystem;

constexpr const char* kNamesFile = "names.dat";  // in the current folder

std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

struct RunControl {
    std::string version;
    std::string input, report, plot, notes;
};

// names.dat: version label, a reserved integer, then the four paths.
std::optional<RunControl> readNamesDat() {
    auto reader = rt::RecordReader::fromFile(kNamesFile);
    if (!reader) return std::nullopt;
    RunControl rc;
    auto label = reader->line();
    if (!label) return std::nullopt;
    rc.version = label->substr(0, 12);
    rc.version.resize(12, ' ');
    reader->record();
    int reserved = 0;
    if (!reader->integer(reserved)) return std::nullopt;
    for (std::string* path : {&rc.input, &rc.report, &rc.plot, &rc.notes}) {
        auto l = reader->line();
        if (!l) return std::nullopt;
        *path = trimRight(*l);
        // A NUL byte ends the name the system opens, not the name compared
        // below: two names that differ only past it would open one file.
        if (path->empty() || path->find('\0') != std::string::npos) return std::nullopt;
    }
    return rc;
}

// Where a path leads: symbolic links followed (also one whose target does
// not exist yet, which a write would create), "." and ".." resolved.
fs::path resolved(const fs::path& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hop) {
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    const fs::path canonical = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : canonical;
}

}  // namespace

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    const bool aExists = fs::exists(a, ec);
    const bool bExists = fs::exists(b, ec);
    if (aExists && bExists) return fs::equivalent(a, b, ec);
    return !aExists && !bExists && resolved(a) == resolved(b);
}

namespace {

// True when two of the run's files are one: the run would then empty the
// input it reads, or write one result over another.
bool namesOneFileTwice(const RunControl& rc) {
    const fs::path files[] = {rc.input, rc.report, rc.plot, rc.notes, kNamesFile, kTzDataFile};
    for (std::size_t i = 0; i < std::size(files); ++i)
        for (std::size_t j = i + 1; j < std::size(files); ++j)
            if (sameFile(files[i], files[j])) return true;
    return false;
}

void writeReportHead(Engine& e, const RunControl& rc) {
    e.units.write(kReport,
                  rt::fmt("(5X,73('='),//,20X,'  AXILO for Windows, Version ',A12,//,20X,"
                          "'VERTICALLY LOADED DRILLED SHAFT ANALYSIS',//,5X,73('='),//)",
                          {rc.version}));
    const PathParts in = splitPath(rc.input);
    auto nameLine = [&](const char* label, const std::string& path) {
        const PathParts p = splitPath(path);
        e.units.write(kReport, rt::Line().x(5).a(label).a(trimRight(p.name) + trimRight(p.ext)).str());
    };
    e.units.write(kReport, rt::Line()
                               .x(5)
                               .a("Path to file locations      : ")
                               .a(trimRight(in.drive) + trimRight(in.dir))
                               .str());
    nameLine("Name of input data file     : ", rc.input);
    nameLine("Name of output file         : ", rc.report);
    nameLine("Name of plot output file    : ", rc.plot);
    nameLine("Name of runtime file        : ", rc.notes);
    e.units.write(kReport, "\n\n");
}

}  // namespace

void stopRun(Engine& e, const std::string& note) {
    e.units.write({kNotes, kReport}, rt::Line().x(5).a(note).str());
    if (e.IERR == 0) e.IERR = kInputError;
}

void DATTIM(Engine& e, const LocalTime& t) {
    static const char* const kMonths[] = {"January", "February", "March",     "April",
                                          "May",     "June",     "July",      "August",
                                          "September", "October", "November", "December"};
    e.units.write(kReport, rt::fmt("(5X,73('-'),/,26X,'Time and Date of Analysis',/,5X,73('-'),/)"));
    if (t.month >= 1 && t.month <= 12) {
        e.units.write(kReport, rt::Line()
                                   .x(15)
                                   .a("Date:  ")
                                   .a(kMonths[t.month - 1])
                                   .a(" ")
                                   .i(2, 2, t.day)
                                   .a(", ")
                                   .i(4, t.year)
                                   .x(5)
                                   .a("Time:  ")
                                   .i(2, 2, t.hour)
                                   .a(":")
                                   .i(2, 2, t.minute)
                                   .a(":")
                                   .i(2, 2, t.second)
                                   .str());
    }
    e.units.write(kReport, "\n");
}

namespace {

// An exception inside the run: said in the run notes and the report, flagged.
void internalError(Engine& e, const char* what) {
    e.units.write({kNotes, kReport}, rt::Line()
                                         .nl()
                                         .x(5)
                                         .a("*********************ERROR**********************")
                                         .nl()
                                         .x(5)
                                         .a(std::string("AN INTERNAL ERROR STOPPED THE RUN: ") + what)
                                         .str());
    e.IERR = kInternalError;
}

// A run file's path as the run notes name it: with its folder, also for
// TZDATA.DAT, which the run makes in the current folder under its bare name
// (names.dat gives the others with theirs).
std::string notedPath(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::path(path).is_relative() ? fs::absolute(path, ec) : fs::path(path);
    return ec || absolute.empty() ? path : absolute.string();
}

// A run file that could not be opened, written or closed whole: no cut or
// emptied result is left to be read as whole, and the run notes say which
// file and why: added to notes written whole, else in notes of their own,
// else none at all. Only the files this run opened are removed (names.dat
// naming one file twice was refused, so they are the run's own); through a
// link, the file the run wrote is removed and the link, the user's, stays.
int32_t resultsNotWritten(const rt::Units& units, const RunControl& rc) {
    const rt::WriteFailure& why = *units.failure();
    const auto made = [&](const std::string& path) { return units.opened().count(path) != 0; };
    for (const std::string& path : {rc.report, rc.plot, std::string(kTzDataFile)}) units.removeOpened(path);

    const bool notesWhole = made(rc.notes) && !units.failed(kNotes);
    if (!notesWhole) units.removeOpened(rc.notes);
    rt::Units notes;
    if (notesWhole ? notes.openAppend(kNotes, rc.notes) : notes.openWrite(kNotes, rc.notes))
        notes.write(kNotes,
                    rt::Line().x(5).a(kResultsNotWrittenNote).a(notedPath(why.path) + ": " + why.reason).str());
    notes.closeAll();
    if (notes.failed()) notes.removeOpened(rc.notes);
    return kRunFileError;
}

}  // namespace

int32_t guardedEntry(const std::function<int32_t()>& run) noexcept {
    try {
        return run();
    } catch (...) {
        return kInternalError;
    }
}

int32_t runEngine(int32_t arg, const Clock& clock) {
    if (arg != 13) return 1;

    // Fresh state for every call: nothing of an earlier run survives.
    auto e = std::make_unique<Engine>();
    e->units.write(kConsole, " VERTICALLY LOADED DRILLED SHAFT ANALYSIS PROGRAM AXILO\n VERSION 7\n\n\n");

    const auto rc = readNamesDat();
    if (!rc || namesOneFileTwice(*rc)) return kRunFileError;
    e->version = rc->version;

    // The input data file is only ever read; the run files are emptied when opened.
    auto input = rt::RecordReader::fromFile(rc->input);
    const bool reportOk = e->units.openWrite(kReport, rc->report);
    const bool plotOk = e->units.openWrite(kPlot, rc->plot);
    const bool notesOk = e->units.openWrite(kNotes, rc->notes);
    if (!input || !reportOk || !plotOk || !notesOk) {
        if (!input)
            e->units.write(kNotes,
                           rt::Line().x(5).a("THE INPUT DATA FILE CANNOT BE OPENED: " + rc->input).str());
        e->units.closeAll();
        if (e->units.failed()) return resultsNotWritten(e->units, *rc);
        return kRunFileError;
    }
    e->in = std::move(*input);

    try {
        writeReportHead(*e, *rc);
        DATTIM(*e, clock ? clock() : LocalTime{});
        ANALYZ(*e);
    } catch (const std::exception& x) {
        internalError(*e, x.what());
    } catch (...) {
        internalError(*e, "UNKNOWN EXCEPTION");
    }

    e->units.closeAll();
    if (e->units.failed()) return resultsNotWritten(e->units, *rc);
    return e->IERR;
}

}  // namespace axilo

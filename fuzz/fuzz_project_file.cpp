// The program's project-file reader on arbitrary text, read once in the
// current layout and once in the older one, with the user's decimal
// separator a comma.
//
// Checked after each read: it succeeds, ends at the end of the file with the
// end-of-file message, or stops with "Error on Line L Item I" and one of the
// reader's texts, where word I of line L exists and is what the text says is
// wrong with it; the layer table keeps 1 to 20 layers with a two-row
// parameter table each; no value it took (a real of the project data, a
// cell of any soil table) lies beyond the engine's single precision; a
// project read short is never saved over its file.
// Then the round trip: whatever was read saves (under a new name when the
// read stopped early), the saved file reads back in the current layout
// without a message, and saving that gives the same text again, with every
// number of it within single precision. The comma is the separator in force
// after every step.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>

#include "ColumnTypes.h"
#include "DecimalSeparator.h"
#include "NumberFormat.h"
#include "EngineValues.h"
#include "ProgramData.h"
#include "SoilTables.h"
#include "WordRead.h"
#include "scratch.h"

namespace {

constexpr char kUserSeparator = ',';

// The largest float to the 8 significant digits of the project file. Written
// here, not taken from the program, so that a changed range of the program
// cannot move this check with it.
constexpr long double kFloatLimit = 3.4028234E38L;

bool withinFloat(long double v) { return v >= -kFloatLimit && v <= kFloatLimit; }

[[noreturn]] void fault(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

std::string scratchPath(const char* name) { return (axilo::fuzz::scratchFolder() / name).string(); }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fault("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) fault("cannot write " + path);
}

void checkSeparator(const char* after) {
    if (axilo::DecimalSeparator() != kUserSeparator)
        fault(std::string("the user's decimal separator was lost by ") + after);
}

int number(std::string_view s) {
    long double v = 0;
    if (axilo::TextToFloat(s, v, '.') != axilo::ParseStatus::Ok || v < 0 || v > 1e9L ||
        std::trunc(v) != v || s.find_first_not_of("0123456789") != std::string_view::npos)
        fault("bad number in message: " + std::string(s));
    return static_cast<int>(v);
}

// The word as the reader's integer read takes it, or false.
bool asInteger(const std::string& word, long double& value) {
    return axilo::TextToFloat(word, value, '.') == axilo::ParseStatus::Ok && std::trunc(value) == value &&
           value >= -2147483648.0L && value <= 2147483647.0L;
}

bool integerOutside(const std::string& word, int low, int high) {
    long double v = 0;
    return asInteger(word, v) && (v < low || v > high);
}

// A located message must name a word of the file that has the fault it
// states.
void checkLocatedMessage(const std::string& msg, const std::string& file) {
    constexpr std::string_view head = "Error on Line ";
    const std::size_t item = msg.find(" Item ");
    const std::size_t cr = msg.find('\r');
    if (msg.rfind(head, 0) != 0 || item == std::string::npos || cr == std::string::npos || cr < item)
        fault("unexpected message: " + msg);
    const int line = number(std::string_view(msg).substr(head.size(), item - head.size()));
    const int word = number(std::string_view(msg).substr(item + 6, cr - item - 6));
    const axilo::TWordReader words(file);
    const auto& lines = words.Lines();
    if (line < 1 || line > static_cast<int>(lines.size()) || word < 1 ||
        word > static_cast<int>(lines[static_cast<std::size_t>(line - 1)].Words.size()))
        fault("message names no word of the file: " + msg);
    const std::string& named =
        lines[static_cast<std::size_t>(line - 1)].Words[static_cast<std::size_t>(word - 1)];

    const std::string text = msg.substr(cr + 1);
    long double v = 0;
    bool fits = false;
    if (text == "An integer was expected but not found.")
        fits = !asInteger(named, v);
    else if (text == "A floating point number was expected but not found.")
        fits = axilo::TextToFloat(named, v, '.') != axilo::ParseStatus::Ok;
    else if (text == "The number of soil layers must be from 1 to 20.")
        fits = integerOutside(named, 1, axilo::kMaxLayers);
    else if (text == "The soil type must be from 1 to 9.")
        fits = integerOutside(named, 1, axilo::SoilType::Count);
    else if (text == "The interface condition must be from 1 to 4.")
        fits = integerOutside(named, 1, 4);
    else if (text == axilo::kValueOutOfRange)
        fits = axilo::TextToFloat(named, v, '.') == axilo::ParseStatus::Ok && !withinFloat(v);
    else
        fault("unexpected message: " + msg);
    if (!fits) fault("message names a word without that fault (\"" + named + "\"): " + msg);
}

// Layers within the file's limit, each with its two-row parameter table;
// every template keeps its two rows.
void checkCounts(const axilo::TSoilTables& tables) {
    const int layers = tables.LayerCount();
    if (layers < 1 || layers > axilo::kMaxLayers) fault("layer count " + std::to_string(layers));
    for (int layer = 0; layer < layers; ++layer) {
        if (!axilo::SoilType::IsValid(tables.SoilTypeOf(layer)))
            fault("soil type " + std::to_string(tables.SoilTypeOf(layer)) + " in the layer table");
        const axilo::TGridTable* p = tables.ParametersOf(layer);
        if (!p || p->RowCount() != 2) fault("layer " + std::to_string(layer + 1) + " without its two rows");
    }
    for (int soil = 1; soil <= axilo::SoilType::Count; ++soil)
        if (tables.Template(soil).RowCount() != 2) fault("a template lost its two rows");
}

std::string shownValue(long double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.10Lg", v);
    return text;
}

// Every real of a table and of its sub-tables, the cells of float columns.
void checkCellsWithinFloat(const axilo::TGridTable& table, const std::string& where) {
    for (int c = 0; c < table.ColumnCount(); ++c) {
        const axilo::TColumn& column = *table.Column(c);
        for (int row = 0; row < table.RowCount(); ++row) {
            const std::string cell = where + " column " + std::to_string(c + 1) + " row " + std::to_string(row + 1);
            if (column.ClassType() == &axilo::TFloatColumn::ClassInfo && !withinFloat(column.GetFloat(row)))
                fault(cell + " took " + shownValue(column.GetFloat(row)) + ", beyond single precision");
            if (column.ClassType() == &axilo::TTableColumn::ClassInfo)
                if (const axilo::TGridTable* sub = column.GetTable(row)) checkCellsWithinFloat(*sub, cell);
        }
    }
}

// No real the reader took, scalar or cell, beyond single precision.
void checkTakenWithinFloat(const axilo::TProgramData& data, axilo::TSoilTables& tables, const char* read) {
    using V = axilo::TProjectValues;
    static constexpr std::pair<const char*, long double V::*> kReals[] = {
        {"output increment", &V::OutputIncrement}, {"uplift reduction factor", &V::UpliftReductionFactor},
        {"smallest diameter", &V::MinDiameter},    {"largest diameter", &V::MaxDiameter},
        {"bell ratio", &V::BellRatio},             {"bell angle", &V::BellAngle},
        {"top exclusion", &V::TopExclusion},       {"bottom exclusion", &V::BottomExclusion},
        {"concrete modulus", &V::ElasticModulus},  {"water table depth", &V::WaterTableDepth},
        {"shaft length", &V::ShaftLength},         {"factor of safety, side", &V::FSSide},
        {"factor of safety, base", &V::FSBase},    {"design load", &V::DesignLoad},
    };
    for (const auto& [name, field] : kReals)
        if (!withinFloat(data.Values().*field))
            fault(std::string(read) + " took the " + name + " " + shownValue(data.Values().*field) +
                  ", beyond single precision");
    const std::vector<axilo::TGridTable*> all = tables.All();
    for (std::size_t t = 0; t < all.size(); ++t)
        checkCellsWithinFloat(*all[t], std::string(read) + (t == 0 ? " layer table" : " template " + std::to_string(t)));
}

// Every word of a saved project but its title that reads as a number lies
// within single precision.
void checkSavedNumbers(const std::string& text) {
    std::size_t pos = text.find('\n');
    while (pos != std::string::npos && pos < text.size()) {
        const std::size_t start = text.find_first_not_of(" \r\n", pos);
        if (start == std::string::npos) break;
        pos = text.find_first_of(" \r\n", start);
        const std::string word = text.substr(start, pos - start);
        long double v = 0;
        const auto r = std::from_chars(word.data(), word.data() + word.size(), v);
        if (r.ec == std::errc() && r.ptr == word.data() + word.size() && !withinFloat(v))
            fault("a save wrote " + word + ", beyond single precision");
    }
}

// Saves the project as `name` and gives the text written.
std::string saveAs(axilo::TProgramData& data, const char* name) {
    data.SetFileName(QString::fromStdString(scratchPath(name)));
    const std::string msg = data.SaveToFile();
    checkSeparator("a save");
    if (!msg.empty()) fault("the project does not save: " + msg);
    if (data.IsModified()) fault("modified after a save");
    return readFile(scratchPath(name));
}

void readAndRoundTrip(const std::string& input, bool currentLayout) {
    const std::string inPath = scratchPath("in.axd");
    axilo::TSoilTables tables;
    axilo::TProgramData data(tables);
    const std::string msg = data.CreateFromFile(QString::fromStdString(inPath), currentLayout);
    checkSeparator("a read");
    checkCounts(tables);
    checkTakenWithinFloat(data, tables, "the read");
    if (data.IsModified()) fault("modified after a read");
    if (data.Units() != axilo::kEnglish && data.Units() != axilo::kSI) fault("units outside 1 and 2");
    if (!msg.empty()) {
        if (msg != "This file either invalid or incomplete.") checkLocatedMessage(msg, inPath);
        if (!data.NeedsSaveAs()) fault("a project read short can be saved over its file");
        if (data.SaveToFile().empty()) fault("a project read short was saved over its file");
        if (readFile(inPath) != input) fault("the file read short was changed");
    }

    const std::string first = saveAs(data, "first.axd");
    checkSavedNumbers(first);
    axilo::TSoilTables againTables;
    axilo::TProgramData again(againTables);
    const std::string againMsg = again.CreateFromFile(QString::fromStdString(scratchPath("first.axd")), true);
    checkSeparator("a read");
    if (!againMsg.empty()) fault("a saved project does not read back: " + againMsg);
    checkCounts(againTables);
    checkTakenWithinFloat(again, againTables, "the read of the saved project");
    if (againTables.LayerCount() != tables.LayerCount()) fault("the layer count changed in the round trip");
    const std::string second = saveAs(again, "second.axd");
    if (second != first) fault("the saved project reads back to a different project");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    axilo::fuzz::clearScratchFolder();
    writeFile(scratchPath("in.axd"), input);
    axilo::SetDecimalSeparator(kUserSeparator);
    readAndRoundTrip(input, true);
    readAndRoundTrip(input, false);
    return 0;
}

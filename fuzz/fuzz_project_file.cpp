// The program's project-file reader on arbitrary text, read once in the
// current layout and once in the older one, with the user's decimal
// separator a comma.
//
// Checked after each read: it succeeds, ends at the end of the file with the
// end-of-file message, or stops with "Error on Line L Item I" and one of the
// reader's texts, where word I of line L exists and is what the text says is
// wrong with it; the layer table keeps 1 to 20 layers with a two-row
// parameter table each; a project read short is never saved over its file.
// Then the round trip: whatever was read saves (under a new name when the
// read stopped early), the saved file reads back in the current layout
// without a message, and saving that gives the same text again. The comma
// is the separator in force after every step.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <QString>

#include "DecimalSeparator.h"
#include "NumberFormat.h"
#include "EngineValues.h"
#include "ProgramData.h"
#include "SoilTables.h"
#include "WordRead.h"
#include "scratch.h"

namespace {

constexpr char kUserSeparator = ',';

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
        fits = axilo::TextToFloat(named, v, '.') == axilo::ParseStatus::Ok && std::fabs(v) > axilo::kMaxEngineValue;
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
    if (data.IsModified()) fault("modified after a read");
    if (data.Units() != axilo::kEnglish && data.Units() != axilo::kSI) fault("units outside 1 and 2");
    if (!msg.empty()) {
        if (msg != "This file either invalid or incomplete.") checkLocatedMessage(msg, inPath);
        if (!data.NeedsSaveAs()) fault("a project read short can be saved over its file");
        if (data.SaveToFile().empty()) fault("a project read short was saved over its file");
        if (readFile(inPath) != input) fault("the file read short was changed");
    }

    const std::string first = saveAs(data, "first.axd");
    axilo::TSoilTables againTables;
    axilo::TProgramData again(againTables);
    const std::string againMsg = again.CreateFromFile(QString::fromStdString(scratchPath("first.axd")), true);
    checkSeparator("a read");
    if (!againMsg.empty()) fault("a saved project does not read back: " + againMsg);
    checkCounts(againTables);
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

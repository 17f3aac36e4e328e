// The word reader with typed reads on arbitrary text. The input's first line
// is a script of reads, one letter each: i ReadInteger, f ReadFloat,
// w NextWord, l ReadLine, c WordCount, e Eof; "," and "." set the program's
// decimal separator for the reads that follow. The rest of the input is the
// file. After the script the remaining words are drained.
//
// Checked: the lines kept are the file's lines; every word is non-empty,
// holds no blank or tab and starts with no control character; a real read
// is finite; the decimal separator survives every read; failures are
// EInOutError with the end-of-file message or a message naming a line and
// item that exist, and the read position stays within the file.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "DecimalSeparator.h"
#include "Exceptions.h"
#include "WordRead.h"
#include "scratch.h"

namespace {

[[noreturn]] void fault(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

std::string scratchFile() { return (axilo::fuzz::scratchFolder() / "words.txt").string(); }

// The lines the reader must keep: CR LF, CR and LF each end a line, a final
// line end adds no empty line, and there is always one line.
std::string expectedJoinedLines(std::string_view file) {
    std::string out;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (file[i] == '\r') {
            out += '\n';
            if (i + 1 < file.size() && file[i + 1] == '\n') ++i;
        } else {
            out += file[i];
        }
    }
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

void checkLines(const axilo::TWordReader& r, std::string_view file) {
    std::string joined;
    for (std::size_t k = 0; k < r.Lines().size(); ++k) {
        if (k > 0) joined += '\n';
        joined += r.Lines()[k].Line;
        for (const std::string& w : r.Lines()[k].Words) {
            if (w.empty() || w.find_first_of(" \t") != std::string::npos ||
                static_cast<unsigned char>(w.front()) <= ' ')
                fault("badly split word on line " + std::to_string(k + 1));
        }
    }
    if (joined != expectedJoinedLines(file)) fault("lines differ from the file");
}

int number(std::string_view s) {
    int v = -1;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) fault("bad number in message");
    return v;
}

// "Error on Line L Item I\r<expected>" naming a word that exists.
void checkItemMessage(const axilo::TWordReader& r, const std::string& msg, const char* expected) {
    constexpr std::string_view head = "Error on Line ";
    const std::size_t item = msg.find(" Item ");
    const std::size_t cr = msg.find('\r');
    if (msg.rfind(head, 0) != 0 || item == std::string::npos || cr == std::string::npos ||
        cr < item ||
        msg.substr(cr + 1) != expected)
        fault("unexpected message: " + msg);
    const int line = number(std::string_view(msg).substr(head.size(), item - head.size()));
    const int word = number(std::string_view(msg).substr(item + 6, cr - item - 6));
    if (line < 1 || line > static_cast<int>(r.Lines().size()) || word < 1 ||
        word > static_cast<int>(r.Lines()[static_cast<std::size_t>(line - 1)].Words.size()))
        fault("message names no word of the file: " + msg);
}

void checkFailure(const axilo::TWordReader& r, const axilo::EInOutError& e, const char* expected) {
    const std::string msg = e.Message();
    if (msg == "This file either invalid or incomplete.") {
        if (!r.Eof()) fault("end-of-file message before the end");
        return;
    }
    if (!expected) fault("unexpected message: " + msg);
    checkItemMessage(r, msg, expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nl = input.find('\n');
    const std::string_view script = input.substr(0, nl == std::string_view::npos ? 0 : nl);
    const std::string_view file = nl == std::string_view::npos ? input : input.substr(nl + 1);
    {
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
        if (!out) fault("cannot write the scratch file");
    }

    axilo::TWordReader r(scratchFile());
    checkLines(r, file);

    char separator = '.';
    axilo::SetDecimalSeparator(separator);
    std::size_t wordsLeft = 0;
    for (const auto& l : r.Lines()) wordsLeft += l.Words.size();

    for (char op : script) {
        const char* expected = nullptr;
        try {
            switch (op) {
            case 'i':
                expected = "An integer was expected but not found.";
                r.ReadInteger();
                break;
            case 'f': {
                expected = "A floating point number was expected but not found.";
                if (!std::isfinite(r.ReadFloat())) fault("ReadFloat gave a non-finite value");
                break;
            }
            case 'w': r.NextWord(); break;
            case 'l': r.ReadLine(); break;
            case 'c':
                if (r.WordCount() < 0) fault("negative word count");
                break;
            case 'e': r.Eof(); break;
            case ',':
            case '.':
                separator = op;
                axilo::SetDecimalSeparator(separator);
                break;
            default: break;
            }
        } catch (const axilo::EInOutError& e) {
            checkFailure(r, e, expected);
        }
        if (axilo::DecimalSeparator() != separator) fault("a read changed the decimal separator");
        if (r.CurrentLine() < 0 || r.CurrentLine() > static_cast<int>(r.Lines().size()))
            fault("read position outside the file");
    }

    // Whatever is left comes out word by word, then the end-of-file error.
    for (std::size_t n = 0;; ++n) {
        if (n > wordsLeft) fault("more words than the file holds");
        try {
            r.NextWord();
        } catch (const axilo::EInOutError& e) {
            checkFailure(r, e, nullptr);
            break;
        }
    }
    return 0;
}

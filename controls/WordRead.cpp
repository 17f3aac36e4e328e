/*
 * Loads a whole text file at construction, splits it into lines, and splits each line into words.
 * A cursor of line index and word index then hands the words out one by one. ReadInteger and
 * ReadFloat parse the word that NextWord returns, and ReadLine hands out the raw line at the
 * cursor and moves past it. Errors give the cursor position as it is after the word was taken.
 */
#include "WordRead.h"

#include "DecimalSeparator.h"
#include "Exceptions.h"
#include "NumberFormat.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace axilo {

namespace {

constexpr const char* kIncomplete = "This file either invalid or incomplete.";

bool IsBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

TWordReader::TWordReader(const std::string& FileName)
{
    std::string content;
    {
        std::ifstream in(FileName, std::ios::binary);
        if (in)
            content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Line ends are LF, CR LF or CR; a final line end adds no empty line,
    // and there is always at least one line.
    std::size_t start = 0;
    // Each line end counts once, so "x\r\ny" gives "x" and "y", while "x\r\r" gives "x" and an
    // empty line.
    while (start < content.size()) {
        const std::size_t end = content.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            AddLine(content.substr(start));
            break;
        }
        AddLine(content.substr(start, end - start));
        start = end + 1;
        if (content[end] == '\r' && start < content.size() && content[start] == '\n')
            ++start;
    }
    if (lines_.empty())
        AddLine("");
}

void TWordReader::AddLine(const std::string& S)
{
    TWordContainer line;
    line.Line = S;
    std::size_t i = 0;
    std::size_t last = S.size();
    // Leading and trailing blanks and control characters are trimmed. Inside the line a word ends
    // only at a space or tab, and any blanks after it are skipped, so "a  b\t c" gives "a", "b"
    // and "c".
    while (last > 0 && IsBlankOrControl(S[last - 1]))
        --last;
    while (i < last && IsBlankOrControl(S[i]))
        ++i;
    while (i < last) {
        std::size_t end = i;
        while (end < last && S[end] != ' ' && S[end] != '\t')
            ++end;
        line.Words.push_back(S.substr(i, end - i));
        i = end;
        while (i < last && IsBlankOrControl(S[i]))
            ++i;
    }
    lines_.push_back(std::move(line));
}

bool TWordReader::Eof() const
{
    return currentLine_ == static_cast<int>(lines_.size());
}

int TWordReader::WordCount() const
{
    return Eof() ? 0 : static_cast<int>(lines_[static_cast<std::size_t>(currentLine_)].Words.size());
}

std::string TWordReader::NextWord()
{
    // currentWord_ counts the words already taken, so lines with no words left, empty ones
    // included, are passed over.
    while (!Eof() && currentWord_ == WordCount()) {
        ++currentLine_;
        currentWord_ = 0;
    }
    if (Eof())
        throw EInOutError(kIncomplete);
    return lines_[static_cast<std::size_t>(currentLine_)].Words[static_cast<std::size_t>(currentWord_++)];
}

void TWordReader::RaiseAtLastWord(const std::string& What) const
{
    // currentWord_ has already moved past the word just read, so it is that word's 1-based item
    // number; the line is made 1-based here.
    throw EInOutError(Format("Error on Line %d Item %d\r%s", {currentLine_ + 1, currentWord_, What}));
}

int TWordReader::ReadInteger()
{
    const std::string word = NextWord();
    long double value = 0;
    // The word is parsed as a real, so "3.0" gives 3 while "3.5" or a value beyond 32 bits is
    // refused.
    if (TextToFloat(word, value, DecimalSeparator()) != ParseStatus::Ok || std::trunc(value) != value ||
        value < -2147483648.0L || value > 2147483647.0L)
        RaiseAtLastWord("An integer was expected but not found.");
    return static_cast<int>(value);
}

long double TWordReader::ReadFloat()
{
    const std::string word = NextWord();
    long double value = 0;
    if (TextToFloat(word, value, '.') != ParseStatus::Ok)
        RaiseAtLastWord("A floating point number was expected but not found.");
    return value;
}

std::string TWordReader::ReadLine()
{
    if (Eof())
        throw EInOutError(kIncomplete);
    std::string line = lines_[static_cast<std::size_t>(currentLine_)].Line;
    ++currentLine_;
    currentWord_ = 0;
    return line;
}

}  // namespace axilo

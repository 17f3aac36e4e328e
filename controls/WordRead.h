// Reads a text file as blank-separated words with typed reads. Errors are
// EInOutError and name the line and item, so the user can find the fault.
#pragma once

#include <string>
#include <vector>

namespace axilo {

// The words of one line and the line as it was read.
struct TWordContainer {
    std::vector<std::string> Words;
    std::string Line;
};

class TWordReader {
public:
    // Reads the whole file. A missing or unreadable file raises nothing: the
    // reader then holds one empty line and the first word read fails.
    explicit TWordReader(const std::string& FileName);

    bool Eof() const;
    // Words of the line at the read position.
    int WordCount() const;

    // The next word; "This file either invalid or incomplete." at the end.
    std::string NextWord();
    // The next word as a 32-bit integer, read as a real with the separator
    // in force and accepted when whole and in range.
    int ReadInteger();
    // The next word as a real with "." as separator.
    long double ReadFloat();
    // The untrimmed line at the read position, however much of it has been
    // read; the position moves to the start of the following line. At the
    // end of the file it fails like NextWord.
    std::string ReadLine();

    // Splits S into words and appends it as a line.
    void AddLine(const std::string& S);

    int CurrentLine() const { return currentLine_; }
    int CurrentWord() const { return currentWord_; }
    const std::vector<TWordContainer>& Lines() const { return lines_; }

    // A fault of the word just read, located as the reader's own errors:
    // "Error on Line n Item m", a line break, then What.
    [[noreturn]] void RaiseAtLastWord(const std::string& What) const;

private:

    std::vector<TWordContainer> lines_;
    int currentLine_ = 0;
    int currentWord_ = 0;
};

}  // namespace axilo

// Free-format (list-directed) record reader over a text held in memory.
// Each record starts on a new line; items are separated by blanks or commas;
// a record continues over the following lines when a line holds too few items;
// whatever is left on the last line used is ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace axilo::rt {

class RecordReader {
public:
    explicit RecordReader(std::string text);
    // Reads a whole file; nullopt when it cannot be opened for reading or is
    // no regular file (a folder, a device, a pipe: opening one may wait for
    // a writer, reading one may never end).
    static std::optional<RecordReader> fromFile(const std::string& path);

    // The next whole line (trailing CR removed); nullopt at end of text.
    std::optional<std::string> line();

    // Starts a new record: the next item comes from the next unread line.
    void record();
    // The next item of the current record. False at end of text or when the
    // item is not a number of the asked kind (an integer must have no point or
    // exponent); error() then says which.
    bool real(float& v);
    bool integer(int& v);

    int lineNumber() const { return line_; }  // 1-based number of the last line read
    int itemNumber() const { return item_; }  // 1-based item within the current record
    const std::string& error() const { return error_; }
    // True when nothing is left to read: no unread line, and no item left
    // on the current record's line.
    bool atEnd() const;

private:
    bool nextItem(std::string& item);
    bool takeLine();
    bool endOfText();
    std::string where() const;

    std::vector<std::string> lines_;
    std::size_t next_ = 0;       // index of the next unread line
    std::string cur_;            // the current line
    std::size_t pos_ = 0;        // read position in cur_
    bool hadComma_ = false;      // the separator before the next item holds a comma already
    bool inRecord_ = false;
    int line_ = 0;
    int item_ = 0;
    std::string error_;
};

}  // namespace axilo::rt

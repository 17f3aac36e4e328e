// Checks of the files an engine run leaves behind: no number text of a
// non-finite value ("nan", "-nan", "inf", "NaN", "-INF", "Infinity" ...).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace axilo::fuzz {

// The first non-finite number token of `output`, or nothing. A token is
// "nan", "inf" or "infinity" in any case with no letter right before or
// after it, so words such as INFORMATION or INFLUENCE never count. Tokens
// that are an echo of the run's own input (the title, a quoted bad item, a
// file name) are let through: the word around them, up to a blank, quote,
// dot, path separator or similar mark, occurs as a whole word in one of
// `inputs` (or as the start of one where the echo cut it with "..."), so an
// input word such as "information" excuses no "inf" of the output. The token
// is returned with that word.
//
// The engine also cuts fields to a fixed width with no mark (the title at 72
// bytes, the version label at 12, a file name's extension at 4 after its
// dot): an output word is let through too when it is the start of a word of
// such a field that the cut falls inside, the cut being at the field's width
// or, where it keeps a multi-byte character whole, only as many bytes earlier
// as that character's bytes.
struct CutField {
    std::string_view line;  // the field's input text, from where the field starts
    std::size_t width;      // the bytes the engine keeps at most
};
std::optional<std::string> nonFiniteToken(std::string_view output,
                                          const std::vector<std::string_view>& inputs,
                                          const std::vector<CutField>& cutFields = {});

// The first line of a text file as the engine reads it: up to the first line
// feed, without the carriage return before it.
std::string_view firstLine(std::string_view text);

// The fields an engine run on these inputs cuts: the version label (the first
// line of names.dat, 12 bytes), the title (the first line of the input data
// file, 72 bytes) and the extension of every path of names.dat (from the last
// dot of its last part, 5 bytes with the dot). Every later line of names.dat
// counts as a path: which lines the engine takes as its four paths depends
// on how it read the integer before them.
std::vector<CutField> engineCutFields(std::string_view namesDat, std::string_view project);

// The first blank-separated word of `text` that is not the text of a finite
// number, or nothing. The plot data file is all numbers: a field of '*'
// (the writer's mark for a value it cannot show) would stop the program's
// reader of that file.
std::optional<std::string> nonNumberWord(std::string_view text);

}  // namespace axilo::fuzz

// The typed values of the stored column definitions of a grid table: each
// value is one tag byte followed by its data, numbers little-endian.
//
//   0 end of list     1 start of list    2/3/4 integer of 1/2/4 bytes
//   5 10-byte extended float             6 string, 1 length byte
//   8 False           9 True             12 string, 4 length bytes
//
// TGridTable::ReadCol and WriteCol (defined in ColumnStream.cpp) lay the
// columns out in this encoding.
#pragma once

#include "Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace axilo {

enum TValueType : std::uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaFalse = 8,
    vaTrue = 9,
    vaLString = 12,
};

// Reads typed values from a byte buffer that it does not own. Every read is
// checked against the end of the buffer and raises EReadError rather than
// reading past it.
class TReader {
public:
    TReader(const std::uint8_t* Data, std::size_t Size);
    explicit TReader(const std::vector<std::uint8_t>& Data);

    // Tags 2, 3 and 4.
    std::int32_t ReadInteger();
    // Tag 5 and the integer tags; an infinite or NaN value is refused.
    long double ReadFloat();
    // Tags 6 and 12.
    std::string ReadString();
    // Tag 9 is True, any other tag False.
    bool ReadBoolean();
    void ReadListBegin();
    void ReadListEnd();
    // True when the next tag ends a list (the tag is not consumed).
    bool EndOfList();
    // A list of strings or of integers, begin and end tags included.
    std::vector<std::string> ReadStrings();
    std::vector<int> ReadIntegers();

    std::size_t Position() const { return pos_; }
    bool AtEnd() const { return pos_ == size_; }

private:
    void Need(std::size_t Count) const;
    std::uint8_t ReadByte();
    std::uint64_t ReadLittleEndian(std::size_t Bytes);
    [[noreturn]] void BadTag(std::uint8_t Tag, const char* Expected, std::size_t At) const;

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Appends typed values to a byte buffer, integers with the smallest tag that
// holds them, strings of more than 255 characters with tag 12, every float
// with tag 5.
class TWriter {
public:
    void WriteInteger(std::int32_t Value);
    void WriteFloat(long double Value);
    void WriteString(std::string_view Value);
    void WriteBoolean(bool Value);
    void WriteListBegin();
    void WriteListEnd();
    void WriteStrings(const std::vector<std::string>& Values);
    void WriteIntegers(const std::vector<int>& Values);

    const std::vector<std::uint8_t>& Data() const { return data_; }

private:
    void WriteLittleEndian(std::uint64_t Value, std::size_t Bytes);

    std::vector<std::uint8_t> data_;
};

// The 10-byte extended-precision layout: 64-bit mantissa with its leading
// bit, then the 15-bit exponent biased by 16383 and the sign bit.
void EncodeExtended(long double Value, std::uint8_t (&Bytes)[10]);
long double DecodeExtended(const std::uint8_t (&Bytes)[10]);

}  // namespace axilo

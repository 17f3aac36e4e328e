/*
 * Reads and writes the tagged stream of column definitions and converts long double values to and
 * from the 10-byte extended layout. TWriter appends a tag byte and little-endian data to a growing
 * vector; TReader walks a borrowed buffer with one position and raises EReadError on a wrong tag
 * or a short buffer. TGridTable::WriteCol stores the column count and, for each column, its type
 * code and then the column's own WriteData; ReadCol reads them back in that order and builds each
 * column from its class.
 */
#include "ColumnStream.h"

#include "Checks.h"
#include "NumberFormat.h"
#include "Table.h"

#include <cmath>
#include <limits>

namespace axilo {

// ---- extended precision ----

void EncodeExtended(long double Value, std::uint8_t (&Bytes)[10])
{
    // Zero keeps both fields zero; only the sign bit is added below, so -0 keeps its sign.
    std::uint64_t mantissa = 0;
    std::uint16_t signExponent = 0;
    if (std::isnan(Value)) {
        // NaN and infinity take the all-ones exponent; infinity has just the leading mantissa bit,
        // NaN the next bit too.
        signExponent = 0x7FFF;
        mantissa = 0xC000000000000000ULL;
    } else if (std::isinf(Value)) {
        signExponent = 0x7FFF;
        mantissa = 0x8000000000000000ULL;
    } else if (Value != 0) {
        int e = 0;
        const long double m = std::frexp(std::fabs(Value), &e);  // |Value| = m * 2^e, 0.5 <= m < 1
        // frexp gives m in [0.5, 1), so |Value| = 2m * 2^(e - 1) with 2m in [1, 2). For 1.0, m =
        // 0.5 and e = 1: biased is 16383 and mantissa 0.5 * 2^64 = 2^63, the leading bit alone.
        int biased = e - 1 + 16383;
        if (biased >= 1) {
            mantissa = static_cast<std::uint64_t>(std::ldexp(m, 64));
        } else {
            // Denormal: |Value| = mantissa * 2^(1 - 16383 - 63).
            mantissa = static_cast<std::uint64_t>(std::ldexp(std::fabs(Value), 16382 + 63));
            // An exponent field of 0 marks the denormal; DecodeExtended reads it back as exponent
            // 1.
            biased = 0;
        }
        signExponent = static_cast<std::uint16_t>(biased);
    }
    if (std::signbit(Value))
        signExponent |= 0x8000;
    for (int i = 0; i < 8; ++i)
        Bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    Bytes[8] = static_cast<std::uint8_t>(signExponent);
    Bytes[9] = static_cast<std::uint8_t>(signExponent >> 8);
}

long double DecodeExtended(const std::uint8_t (&Bytes)[10])
{
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | Bytes[i];
    const int signExponent = Bytes[8] | (Bytes[9] << 8);
    const bool negative = (signExponent & 0x8000) != 0;
    const int exponent = signExponent & 0x7FFF;
    long double value;
    // Comparing after the shift leaves the leading bit out, so an all-ones exponent with no other
    // mantissa bits reads as infinity whether the leading bit is set or not.
    if (exponent == 0x7FFF)
        value = (mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                     : std::numeric_limits<long double>::quiet_NaN();
    else
        value = std::ldexp(static_cast<long double>(mantissa), (exponent == 0 ? 1 : exponent) - 16383 - 63);
    return negative ? -value : value;
}

// ---- reader ----

TReader::TReader(const std::uint8_t* Data, std::size_t Size) : data_(Data), size_(Data ? Size : 0) {}

TReader::TReader(const std::vector<std::uint8_t>& Data) : TReader(Data.data(), Data.size()) {}

void TReader::Need(std::size_t Count) const
{
    // Written as Count > size_ - pos_ so that no sum can overflow; pos_ never passes size_, so the
    // subtraction never wraps. A null buffer was given size zero, so any read from it raises here.
    if (Count > size_ - pos_)
        throw EReadError(Format("Stream read error: the data ends at byte %d", {static_cast<long long>(size_)}));
}

std::uint8_t TReader::ReadByte()
{
    Need(1);
    return data_[pos_++];
}

std::uint64_t TReader::ReadLittleEndian(std::size_t Bytes)
{
    Need(Bytes);
    std::uint64_t value = 0;
    // Bytes are gathered from the last to the first, so the first byte ends lowest: 34 12 reads as
    // 0x1234.
    for (std::size_t i = Bytes; i-- > 0;)
        value = (value << 8) | data_[pos_ + i];
    pos_ += Bytes;
    return value;
}

void TReader::BadTag(std::uint8_t Tag, const char* Expected, std::size_t At) const
{
    throw EReadError(Format("Invalid property value: value type %d at byte %d where %s was expected",
                            {static_cast<int>(Tag), static_cast<long long>(At), Expected}));
}

std::int32_t TReader::ReadInteger()
{
    const std::size_t at = pos_;
    const std::uint8_t tag = ReadByte();
    switch (tag) {
    // Casting to the signed type of the tag's width sign-extends: tag 2 with byte FF gives -1, tag
    // 3 with 00 80 gives -32768.
    case vaInt8: return static_cast<std::int8_t>(ReadLittleEndian(1));
    case vaInt16: return static_cast<std::int16_t>(ReadLittleEndian(2));
    case vaInt32: return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian(4)));
    default: BadTag(tag, "an integer", at);
    }
}

long double TReader::ReadFloat()
{
    const std::size_t at = pos_;
    const std::uint8_t tag = ReadByte();
    if (tag == vaInt8 || tag == vaInt16 || tag == vaInt32) {
        // Rewinding to the tag lets ReadInteger read it again, so a value stored with an integer
        // tag reads as a float.
        pos_ = at;
        return ReadInteger();
    }
    if (tag != vaExtended)
        BadTag(tag, "a float", at);
    Need(10);
    std::uint8_t bytes[10];
    for (std::uint8_t& b : bytes)
        b = data_[pos_++];
    const long double value = DecodeExtended(bytes);
    if (!std::isfinite(value))
        throw EReadError(Format("Invalid property value: the float at byte %d is not a finite number",
                                {static_cast<long long>(at)}));
    return value;
}

std::string TReader::ReadString()
{
    const std::size_t at = pos_;
    const std::uint8_t tag = ReadByte();
    std::size_t length = 0;
    if (tag == vaString)
        length = static_cast<std::size_t>(ReadLittleEndian(1));
    else if (tag == vaLString)
        length = static_cast<std::size_t>(ReadLittleEndian(4));
    else
        BadTag(tag, "a string", at);
    // The declared length is checked against what is left before the text is copied, so a damaged
    // length raises EReadError instead of reading past the buffer.
    Need(length);
    std::string text(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return text;
}

bool TReader::ReadBoolean()
{
    return ReadByte() == vaTrue;
}

void TReader::ReadListBegin()
{
    const std::size_t at = pos_;
    const std::uint8_t tag = ReadByte();
    if (tag != vaList)
        BadTag(tag, "a list", at);
}

void TReader::ReadListEnd()
{
    const std::size_t at = pos_;
    const std::uint8_t tag = ReadByte();
    if (tag != vaNull)
        BadTag(tag, "the end of a list", at);
}

bool TReader::EndOfList()
{
    Need(1);
    // Peeks without moving; Need makes a list that never ends raise EReadError at the end of the
    // buffer rather than loop past it.
    return data_[pos_] == vaNull;
}

std::vector<std::string> TReader::ReadStrings()
{
    std::vector<std::string> values;
    ReadListBegin();
    while (!EndOfList())
        values.push_back(ReadString());
    ReadListEnd();
    return values;
}

std::vector<int> TReader::ReadIntegers()
{
    std::vector<int> values;
    ReadListBegin();
    while (!EndOfList())
        values.push_back(ReadInteger());
    ReadListEnd();
    return values;
}

// ---- writer ----

void TWriter::WriteLittleEndian(std::uint64_t Value, std::size_t Bytes)
{
    for (std::size_t i = 0; i < Bytes; ++i)
        data_.push_back(static_cast<std::uint8_t>(Value >> (8 * i)));
}

void TWriter::WriteInteger(std::int32_t Value)
{
    // The smallest tag that holds the value: 100 takes tag 2 and one byte, 200 tag 3 with C8 00,
    // 40000 tag 4 with four bytes.
    if (Value >= -128 && Value <= 127) {
        data_.push_back(vaInt8);
        WriteLittleEndian(static_cast<std::uint8_t>(Value), 1);
    } else if (Value >= -32768 && Value <= 32767) {
        data_.push_back(vaInt16);
        WriteLittleEndian(static_cast<std::uint16_t>(Value), 2);
    } else {
        data_.push_back(vaInt32);
        WriteLittleEndian(static_cast<std::uint32_t>(Value), 4);
    }
}

void TWriter::WriteFloat(long double Value)
{
    data_.push_back(vaExtended);
    std::uint8_t bytes[10];
    EncodeExtended(Value, bytes);
    data_.insert(data_.end(), bytes, bytes + 10);
}

void TWriter::WriteString(std::string_view Value)
{
    // A length up to 255 fits the one length byte of tag 6; a 300-byte text takes tag 12 with 2C
    // 01 00 00.
    if (Value.size() <= 255) {
        data_.push_back(vaString);
        WriteLittleEndian(Value.size(), 1);
    } else {
        // The 4-byte length cannot hold more; the check raises before anything is appended.
        Checks::Check<Exception>(Value.size() <= 0xFFFFFFFFu, "String too long for the stream");
        data_.push_back(vaLString);
        WriteLittleEndian(Value.size(), 4);
    }
    data_.insert(data_.end(), Value.begin(), Value.end());
}

void TWriter::WriteBoolean(bool Value)
{
    data_.push_back(Value ? vaTrue : vaFalse);
}

void TWriter::WriteListBegin()
{
    data_.push_back(vaList);
}

void TWriter::WriteListEnd()
{
    data_.push_back(vaNull);
}

void TWriter::WriteStrings(const std::vector<std::string>& Values)
{
    WriteListBegin();
    for (const std::string& v : Values)
        WriteString(v);
    WriteListEnd();
}

void TWriter::WriteIntegers(const std::vector<int>& Values)
{
    WriteListBegin();
    for (int v : Values)
        WriteInteger(v);
    WriteListEnd();
}

// ---- the column definitions of a table ----

void TGridTable::ReadCol(TReader& Reader)
{
    int count = 0;
    try {
        // Any failure reading the count, a wrong tag or a short buffer, is reported as one
        // message. A count of zero or below reads no columns.
        count = Reader.ReadInteger();
    } catch (const std::exception&) {
        throw Exception("Error reading column count");
    }
    for (int i = 0; i < count; ++i) {
        try {
            // The stored code picks the column class; an unknown code gives no class.
            const TColumnClass columnClass = ColumnClassOf(Reader.ReadInteger());
            if (!columnClass)
                throw Exception("Error Column Class not defined");
            // A column that fails is freed here or by AddColumn; the columns
            // read before it stay.
            AddColumn(columnClass->CreateFromReader(*this, Reader));
        } catch (const std::exception& e) {
            // The inner message is kept after the column's index, counted from zero.
            throw Exception(Format("Error occured when creating column %d: %s", {i, e.what()}));
        }
        SyncTemplates();
    }
    // Reached only when every column was read; a failure leaves without a refresh.
    NotifyRefresh();
}

void TGridTable::WriteCol(TWriter& Writer) const
{
    Writer.WriteInteger(ColumnCount());
    for (int i = 0; i < ColumnCount(); ++i) {
        const TColumn& column = *Column(i);
        const int code = ColumnTypeCode(column.ClassType());
        if (code < 0)
            throw Exception("Error Column Class not defined");
        Writer.WriteInteger(code);
        column.WriteData(Writer);
    }
}

}  // namespace axilo

/*
 * Tests TWriter and TReader, a byte format in which each value starts with a one-byte type tag
 * followed by a little-endian payload. It also tests TGridTable::ReadCol and WriteCol, which store
 * a table's column definitions in that format. Value tests pair each input with its exact bytes
 * and read them back. Error tests check the exact message text and that the reader never moves
 * past the end of the data. Column tests read a hex fixture, compare every setting and write it
 * back byte for byte, then cut and corrupt it to check that failures keep the columns read so far
 * and leave the table usable.
 */
#include "ColumnStream.h"
#include "ColumnTypes.h"
#include "Exceptions.h"
#include "Table.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using axilo::EReadError;
using axilo::TReader;
using axilo::TWriter;
using Bytes = std::vector<std::uint8_t>;

// Reads a fixture of hexadecimal bytes; "#" starts a comment.
Bytes ReadHexFixture(const std::string& name)
{
    // The path is built from __FILE__, so the tests find their fixtures from any working
    // directory, but the source tree must be present when they run.
    const auto path = std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
    std::ifstream in(path);
    // A missing file is reported but does not stop the test; the loop then reads nothing, and the
    // test fails later on its own comparisons against an empty vector.
    EXPECT_TRUE(in) << path;
    Bytes bytes;
    std::string line;
    while (std::getline(in, line)) {
        // find returns npos when the line has no '#', and substr(0, npos) keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word;
        // Each whitespace-separated word is parsed in base 16; a word that is not hexadecimal
        // makes stoi throw, which ends the test with an exception.
        while (words >> word)
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(word, nullptr, 16)));
    }
    return bytes;
}

// Concatenates the byte pieces in order, so expected streams can be written as tag prefixes joined
// with Str() pieces.
Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A short string value: tag 6, length, characters.
Bytes Str(const std::string& s)
{
    // The length is cast to a single byte, so this helper builds correct data only for strings of
    // at most 255 characters; the length would wrap for longer ones.
    Bytes b{6, static_cast<std::uint8_t>(s.size())};
    // Room first: GCC 12 otherwise warns (falsely) of a copy out of bounds.
    b.reserve(b.size() + s.size());
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

// Runs one read and returns the EReadError message. When nothing is thrown it returns a marker
// string, so the comparison shows the missing error instead of passing. Exceptions of other types
// are not caught and fail the test.
template <class Read>
std::string ReadError(Read read)
{
    try {
        read();
    } catch (const EReadError& e) {
        return e.Message();
    }
    return "(no EReadError)";
}

// ---- values ----

TEST(ColumnStreamTest, IntegersTakeTheSmallestTag)
{
    struct Case {
        std::int32_t value;
        Bytes bytes;
    };
    // Each case sits at a boundary. Tag 2 holds one signed byte (-128 to 127), tag 3 two bytes
    // (-32768 to 32767) and tag 4 four bytes. For example, 128 does not fit a signed byte, so it
    // becomes tag 3 with 80 00.
    const std::vector<Case> cases = {
        {0, {2, 0x00}},
        {127, {2, 0x7F}},
        {128, {3, 0x80, 0x00}},
        {-128, {2, 0x80}},
        {-129, {3, 0x7F, 0xFF}},                // -129 = FF7F
        {32767, {3, 0xFF, 0x7F}},
        {32768, {4, 0x00, 0x80, 0x00, 0x00}},
        {-32768, {3, 0x00, 0x80}},
        {-32769, {4, 0xFF, 0x7F, 0xFF, 0xFF}},  // FFFF7FFF
        {INT_MAX, {4, 0xFF, 0xFF, 0xFF, 0x7F}},
        {INT_MIN, {4, 0x00, 0x00, 0x00, 0x80}},
    };
    for (const Case& c : cases) {
        TWriter w;
        w.WriteInteger(c.value);
        EXPECT_EQ(w.Data(), c.bytes) << c.value;
        // The reader takes the expected bytes rather than the written ones, so it is checked
        // independently of the writer.
        TReader r(c.bytes);
        EXPECT_EQ(r.ReadInteger(), c.value);
        // AtEnd confirms that the reader consumed exactly the payload size the tag implies, and no
        // more.
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(ColumnStreamTest, StringsUpTo255CharactersTakeOneLengthByte)
{
    struct Case {
        std::size_t length;
        Bytes head;  // tag and length bytes
    };
    // Tag 6 carries a one-byte length. From 256 on, tag 12 carries a four-byte little-endian
    // length: 70000 is 0x00011170 and is stored as 70 11 01 00.
    const std::vector<Case> cases = {
        {0, {6, 0x00}},
        {3, {6, 0x03}},
        {255, {6, 0xFF}},
        {256, {12, 0x00, 0x01, 0x00, 0x00}},  // 256 = 00000100
        {70000, {12, 0x70, 0x11, 0x01, 0x00}},  // 70000 = 00011170
    };
    for (const Case& c : cases) {
        std::string text;
        // The text cycles through a to z, so a slice read from the wrong offset shows up as
        // different characters.
        for (std::size_t i = 0; i < c.length; ++i)
            text += static_cast<char>('a' + i % 26);
        TWriter w;
        w.WriteString(text);
        const Bytes expected = Cat({c.head, Bytes(text.begin(), text.end())});
        EXPECT_EQ(w.Data(), expected) << c.length;
        // Unlike the integer test, this one reads back the writer's own output.
        TReader r(w.Data());
        EXPECT_EQ(r.ReadString(), text);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(ColumnStreamTest, BooleansAreOneTag)
{
    TWriter w;
    w.WriteBoolean(true);
    w.WriteBoolean(false);
    EXPECT_EQ(w.Data(), (Bytes{9, 8}));

    // 9 is True, any other tag False; each takes one byte.
    const Bytes data{9, 8, 2, 0, 1};
    // Tag 2 is taken here as a lone boolean tag, so its would-be payload byte 0 is read as a
    // further boolean; five reads consume exactly five bytes.
    TReader r(data);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_TRUE(r.AtEnd());
}

TEST(ColumnStreamTest, ExtendedValues)
{
    struct Case {
        long double value;
        Bytes bytes;  // tag 5, 8 mantissa bytes, 2 sign-and-exponent bytes
    };
    // The eight mantissa bytes are stored least significant first, so the top byte (80 for 1.0)
    // comes last. The exponent follows the same order, so 3FFF is stored as FF 3F.
    const std::vector<Case> cases = {
        // 1 = 1.0 * 2^0: mantissa 8000000000000000, exponent 16383 = 3FFF
        {1.0L, {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        // -2.5 = -1.25 * 2^1: mantissa A000000000000000, exponent 4000, sign bit: C000
        {-2.5L, {5, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}},
        {0.0L, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // 100 = 1.5625 * 2^6: mantissa C800000000000000, exponent 16389 = 4005
        {100.0L, {5, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x05, 0x40}},
        // 2^-20: mantissa 8000000000000000, exponent 16383 - 20 = 3FEB
        {std::ldexp(1.0L, -20), {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xEB, 0x3F}},
    };
    for (const Case& c : cases) {
        TWriter w;
        w.WriteFloat(c.value);
        // The value is cast to double only so that gtest can print it on failure.
        EXPECT_EQ(w.Data(), c.bytes) << static_cast<double>(c.value);
        TReader r(c.bytes);
        // Exact equality holds because these values need few mantissa bits and pass through
        // without rounding.
        EXPECT_EQ(r.ReadFloat(), c.value);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(ColumnStreamTest, ExtendedKeepsEveryBitOfTheHardwareFormat)
{
    // The exact byte patterns hold only where long double is the extended type with a 64-bit
    // mantissa. Elsewhere only the round trip below is checked.
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        // 0.1 rounded to 64 mantissa bits: CCCCCCCCCCCCCCCD * 2^(3FFB - 3FFF - 63)
        const Bytes tenth{5, 0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F};
        TWriter w;
        w.WriteFloat(0.1L);
        EXPECT_EQ(w.Data(), tenth);
        // The smallest denormal: mantissa 1, exponent field 0.
        const Bytes tiny{5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        TReader r(tiny);
        EXPECT_EQ(r.ReadFloat(), std::numeric_limits<long double>::denorm_min());
        TWriter w2;
        w2.WriteFloat(std::numeric_limits<long double>::denorm_min());
        EXPECT_EQ(w2.Data(), tiny);
    }
    // Values with repeating binary fractions, a large magnitude and a tiny magnitude must all
    // survive a write and read unchanged.
    for (long double v : {1.0L / 3, -123456789.125L, 6.02214076e23L, -1e-300L}) {
        TWriter w;
        w.WriteFloat(v);
        TReader r(w.Data());
        EXPECT_EQ(r.ReadFloat(), v) << static_cast<double>(v);
    }
}

TEST(ColumnStreamTest, FloatsAlsoReadFromIntegerTags)
{
    // ReadFloat also accepts the integer tags 2, 3 and 4 and widens their values. For example, 3
    // followed by 10 27 is 0x2710, which is 10000.
    const Bytes data{2, 0xFB, 3, 0x10, 0x27, 4, 0xA0, 0x86, 0x01, 0x00};  // -5, 10000, 100000
    TReader r(data);
    EXPECT_EQ(r.ReadFloat(), -5.0L);
    EXPECT_EQ(r.ReadFloat(), 10000.0L);
    EXPECT_EQ(r.ReadFloat(), 100000.0L);
}

TEST(ColumnStreamTest, Lists)
{
    TWriter w;
    w.WriteStrings({"a", "bc"});
    w.WriteIntegers({1, 256, -1});
    w.WriteStrings({});
    // A list is tag 1, then its values each with their own tag, then a 0 end byte; an empty list
    // is just 1 followed by 0.
    const Bytes expected = {1, 6, 1, 'a', 6, 2, 'b', 'c', 0,   // ("a", "bc")
                            1, 2, 1, 3, 0x00, 0x01, 2, 0xFF, 0,  // (1, 256, -1)
                            1, 0};                                // ()
    EXPECT_EQ(w.Data(), expected);
    TReader r(expected);
    EXPECT_EQ(r.ReadStrings(), (std::vector<std::string>{"a", "bc"}));
    EXPECT_EQ(r.ReadIntegers(), (std::vector<int>{1, 256, -1}));
    EXPECT_TRUE(r.ReadStrings().empty());
    EXPECT_TRUE(r.AtEnd());
}

TEST(ColumnStreamTest, TruncatedOrWrongValuesAreReadErrors)
{
    using Read = std::function<void(TReader&)>;
    const Read integer = [](TReader& r) { r.ReadInteger(); };
    const Read real = [](TReader& r) { r.ReadFloat(); };
    const Read text = [](TReader& r) { r.ReadString(); };
    const Read boolean = [](TReader& r) { r.ReadBoolean(); };
    const Read strings = [](TReader& r) { r.ReadStrings(); };
    const Read integers = [](TReader& r) { r.ReadIntegers(); };
    struct Case {
        const char* what;
        Bytes data;
        Read read;
        const char* message;
    };
    // Truncation messages name the byte at which the data ran out, which in every case here is the
    // data's full length. Type mismatches name the offset of the offending tag. For example, in
    // {1, 6, 0, 2, 7, 0} the list tag is byte 0, the empty string is bytes 1 and 2, and the
    // integer tag is byte 3.
    const std::vector<Case> cases = {
        {"empty integer", {}, integer, "Stream read error: the data ends at byte 0"},
        {"short int16", {3, 0x80}, integer, "Stream read error: the data ends at byte 2"},
        {"short int32", {4, 0, 0, 0}, integer, "Stream read error: the data ends at byte 4"},
        {"short extended", {5, 0, 0, 0}, real, "Stream read error: the data ends at byte 4"},
        {"string longer than the data", {6, 5, 'a', 'b'}, text, "Stream read error: the data ends at byte 4"},
        {"long string length beyond the data", {12, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}, text,
         "Stream read error: the data ends at byte 6"},
        {"long string without length", {12, 1, 0}, text, "Stream read error: the data ends at byte 3"},
        {"empty boolean", {}, boolean, "Stream read error: the data ends at byte 0"},
        {"list without end", {1, 6, 1, 'a'}, strings, "Stream read error: the data ends at byte 4"},
        {"string where integer", {6, 0}, integer,
         "Invalid property value: value type 6 at byte 0 where an integer was expected"},
        {"64-bit integer", {19, 0, 0, 0, 0, 0, 0, 0, 0}, integer,
         "Invalid property value: value type 19 at byte 0 where an integer was expected"},
        {"integer where string", {2, 0}, text,
         "Invalid property value: value type 2 at byte 0 where a string was expected"},
        {"boolean where float", {9}, real, "Invalid property value: value type 9 at byte 0 where a float was expected"},
        {"no list", {6, 0}, strings, "Invalid property value: value type 6 at byte 0 where a list was expected"},
        {"integer in a string list", {1, 6, 0, 2, 7, 0}, strings,
         "Invalid property value: value type 2 at byte 3 where a string was expected"},
        {"string in an integer list", {1, 2, 7, 6, 0, 0}, integers,
         "Invalid property value: value type 6 at byte 3 where an integer was expected"},
        // exponent 7FFF: infinity and NaN
        {"infinite float", {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}, real,
         "Invalid property value: the float at byte 0 is not a finite number"},
        {"NaN", {5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF}, real,
         "Invalid property value: the float at byte 0 is not a finite number"},
    };
    // Each case uses a fresh reader, so positions and errors from one case cannot affect the next.
    for (const Case& c : cases) {
        TReader r(c.data);
        EXPECT_EQ(ReadError([&] { c.read(r); }), c.message) << c.what;
        // Even after a failed read, the position must stay within the data, so a caught error
        // never leaves the reader pointing past the end.
        EXPECT_LE(r.Position(), c.data.size()) << c.what;
    }
}

// ---- the column definitions ----

class ColumnDefinitionTest : public ::testing::Test {
protected:
    // Catches any axilo::Exception from ReadCol, so read errors and column errors such as a bad
    // unit category can all be compared as text. The marker string stands for a read that
    // succeeded.
    static std::string ReadColError(axilo::TGridTable& table, const Bytes& data)
    {
        TReader r(data);
        try {
            table.ReadCol(r);
        } catch (const axilo::Exception& e) {
            return e.Message();
        }
        return "(no error)";
    }

    // Writes the table's column definitions into a fresh writer and returns the bytes.
    static Bytes WriteCol(const axilo::TGridTable& table)
    {
        TWriter w;
        table.WriteCol(w);
        return w.Data();
    }
};

TEST_F(ColumnDefinitionTest, FixtureWithEveryKindReadsAndWritesBackByteForByte)
{
    // This table must exist before reading: the fixture's table column names its first template by
    // Identifier 9001, and Tables(0) resolves that to the live table with this Identifier.
    axilo::TGridTable templ;
    templ.SetIdentifier(9001);
    const Bytes fixture = ReadHexFixture("table_every_kind.hex");

    axilo::TGridTable table;
    TReader r(fixture);
    table.ReadCol(r);
    // AtEnd shows that ReadCol consumes the whole definition and nothing more.
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(table.ColumnCount(), 5);

    const auto* e = dynamic_cast<axilo::TEnumColumn*>(table.Column(0));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Headers(), (std::vector<std::string>{"Soil Type"}));
    EXPECT_EQ(e->Items(), (std::vector<std::string>{"sand", "clay"}));
    EXPECT_TRUE(e->Visible());
    EXPECT_FALSE(e->Grouped());

    const auto* i = dynamic_cast<axilo::TIntColumn*>(table.Column(1));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->Headers(), (std::vector<std::string>{"Blow Counts", "-Optional-"}));
    EXPECT_EQ(i->DefaultValue(), 0);
    EXPECT_EQ(i->MinValue(), 0);
    EXPECT_EQ(i->MaxValue(), 100);

    const auto* f = dynamic_cast<axilo::TFloatColumn*>(table.Column(2));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Visible());
    EXPECT_FALSE(f->TopDepth());
    EXPECT_EQ(f->UnitCategory(), "L2");
    EXPECT_EQ(f->DefaultValue(), 2.5L);

    const auto* t = dynamic_cast<axilo::TTableColumn*>(table.Column(3));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Headers(), (std::vector<std::string>{"Layer  Data"}));
    ASSERT_EQ(t->Templates().Count(), 2);
    EXPECT_EQ(t->Templates().Tables(0), &templ);
    // The second template entry resolves to no table at all.
    EXPECT_EQ(t->Templates().Tables(1), nullptr);

    const auto* s = dynamic_cast<axilo::TStringColumn*>(table.Column(4));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Headers().empty());
    EXPECT_TRUE(s->Grouped());
    EXPECT_EQ(s->DefaultValue(), "n/a");
    EXPECT_EQ(s->WidthInches(), 1.5L);

    // Writing back must reproduce the fixture exactly, so any change to field order, tag choice or
    // string length in WriteCol shows up here.
    EXPECT_EQ(WriteCol(table), fixture);
}

TEST_F(ColumnDefinitionTest, RoundTripOfATableWithEveryKind)
{
    axilo::TGridTable sand, clay;
    axilo::TGridTable table;
    // Each column is built with the table it belongs to and then handed over with AddColumn, which
    // takes ownership of the unique_ptr.
    auto enumColumn = std::make_unique<axilo::TEnumColumn>(table);
    enumColumn->SetHeaders({"Soil Type", ""});
    enumColumn->SetItems({"sand", "clay", "rock"});
    table.AddColumn(std::move(enumColumn));
    auto intColumn = std::make_unique<axilo::TIntColumn>(table);
    // These values force wider tags: -40000 needs four bytes, INT_MIN is the lowest int, and 300
    // needs two bytes.
    intColumn->SetDefaultValue(-40000);
    intColumn->SetMinValue(INT_MIN);
    intColumn->SetMaxValue(300);
    intColumn->SetGrouped(true);
    table.AddColumn(std::move(intColumn));
    auto top = std::make_unique<axilo::TFloatColumn>(table);
    top->SetTopDepth(true);
    top->SetUnitCategory("L2");
    top->SetDefaultValue(1.0L / 3);
    table.AddColumn(std::move(top));
    auto bottom = std::make_unique<axilo::TFloatColumn>(table);
    bottom->SetUnitCategory("F/L2^2");
    bottom->SetVisible(false);
    table.AddColumn(std::move(bottom));
    auto tableColumn = std::make_unique<axilo::TTableColumn>(table);
    // This covers all three entry forms: by table pointer, by Identifier, and by index -1, which
    // resolves to no table.
    tableColumn->Templates().AddTable(&clay);
    tableColumn->Templates().AddIdentifier(sand.Identifier());
    tableColumn->Templates().AddIndex(-1);
    table.AddColumn(std::move(tableColumn));
    auto stringColumn = std::make_unique<axilo::TStringColumn>(table);
    // A 300-character default is longer than a one-byte length allows, so it is written with the
    // long string tag.
    stringColumn->SetDefaultValue(std::string(300, 'x'));
    stringColumn->SetWidthInches(2.25L);
    table.AddColumn(std::move(stringColumn));

    const Bytes written = WriteCol(table);
    axilo::TGridTable copy;
    TReader r(written);
    copy.ReadCol(r);
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(copy.ColumnCount(), 6);
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(copy.Column(c)->ClassType(), table.Column(c)->ClassType());
        EXPECT_EQ(copy.Column(c)->Headers(), table.Column(c)->Headers());
        EXPECT_EQ(copy.Column(c)->Visible(), table.Column(c)->Visible());
        EXPECT_EQ(copy.Column(c)->Grouped(), table.Column(c)->Grouped());
    }
    EXPECT_EQ(dynamic_cast<axilo::TEnumColumn&>(*copy.Column(0)).Items().size(), 3u);
    const auto& i = dynamic_cast<axilo::TIntColumn&>(*copy.Column(1));
    EXPECT_EQ(i.DefaultValue(), -40000);
    EXPECT_EQ(i.MinValue(), INT_MIN);
    EXPECT_EQ(i.MaxValue(), 300);
    const auto& f = dynamic_cast<axilo::TFloatColumn&>(*copy.Column(2));
    EXPECT_TRUE(f.TopDepth());
    EXPECT_EQ(f.UnitCategory(), "L2");
    EXPECT_EQ(f.DefaultValue(), 1.0L / 3);
    EXPECT_EQ(dynamic_cast<axilo::TFloatColumn&>(*copy.Column(3)).UnitCategory(), "F/L2^2");
    // Template entries are stored as Identifiers and resolve to the same tables.
    const auto& t = dynamic_cast<axilo::TTableColumn&>(*copy.Column(4));
    ASSERT_EQ(t.Templates().Count(), 3);
    EXPECT_EQ(t.Templates().Tables(0), &clay);
    EXPECT_EQ(t.Templates().Tables(1), &sand);
    EXPECT_EQ(t.Templates().Tables(2), nullptr);
    const auto& s = dynamic_cast<axilo::TStringColumn&>(*copy.Column(5));
    EXPECT_EQ(s.DefaultValue(), std::string(300, 'x'));
    EXPECT_EQ(s.WidthInches(), 2.25L);

    // Writing the copy again must give the same bytes, so reading loses nothing that writing
    // stores.
    EXPECT_EQ(WriteCol(copy), written);
}

TEST_F(ColumnDefinitionTest, TableWithoutColumns)
{
    axilo::TGridTable empty;
    // A table without columns is only the column count, written as the one-byte integer 0.
    EXPECT_EQ(WriteCol(empty), (Bytes{2, 0}));
    axilo::TGridTable copy;
    EXPECT_EQ(ReadColError(copy, {2, 0}), "(no error)");
    EXPECT_EQ(copy.ColumnCount(), 0);
}

TEST_F(ColumnDefinitionTest, OlderFloatLayoutReadsTheTagAsUnitCategory)
{
    // Float column: headers (), Visible, not grouped, TopDepth False, then
    // "L2" where the current layout has its tag; no default follows.
    const Bytes older = Cat({{2, 1, 2, 2, 1, 0, 9, 8, 8}, Str("L2")});
    axilo::TGridTable table;
    ASSERT_EQ(ReadColError(table, older), "(no error)");
    const auto& f = dynamic_cast<axilo::TFloatColumn&>(*table.Column(0));
    EXPECT_EQ(f.UnitCategory(), "L2");
    EXPECT_EQ(f.DefaultValue(), 0.0L);
    // Written back in the current layout, default 0 as an extended value.
    const Bytes current = Cat({{2, 1, 2, 2, 1, 0, 9, 8, 8}, Str("FLOATCOLUMN2"), Str("L2"),
                               {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    EXPECT_EQ(WriteCol(table), current);
}

TEST_F(ColumnDefinitionTest, OlderTableLayout)
{
    // Column 0: enumeration with three items; column 1: table column in the
    // older layout with the number 7.
    const Bytes enumColumn = Cat({{2, 0, 1, 0, 9, 8, 1}, Str("a"), Str("b"), Str("c"), {0}});
    // Class code 3 with "OLD" where the current layout has its tag string, followed by the bare
    // integer 7 where a template list would stand.
    const Bytes olderTable = Cat({{2, 3, 1, 0, 9, 8}, Str("OLD"), {2, 7}});
    const Bytes data = Cat({{2, 2}, enumColumn, olderTable});

    // How the older number is read depends on the table's HardwiredButton setting, so it is set
    // before ReadCol.
    struct Case {
        bool hardwired;
        std::vector<axilo::TIntWrapper> entries;
    };
    const std::vector<Case> cases = {
        // one entry per item: Identifiers 1, 2, 3
        {false, {{true, 1}, {true, 2}, {true, 3}}},
        // every item by position 7
        {true, {{false, 7}, {false, 7}, {false, 7}}},
    };
    for (const Case& c : cases) {
        axilo::TGridTable table;
        table.SetHardwiredButton(c.hardwired);
        ASSERT_EQ(ReadColError(table, data), "(no error)");
        const auto& t = dynamic_cast<axilo::TTableColumn&>(*table.Column(1));
        ASSERT_EQ(t.Templates().Count(), 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(t.Templates().Entry(k).ByIdentifier, c.entries[k].ByIdentifier);
            EXPECT_EQ(t.Templates().Entry(k).Value, c.entries[k].Value);
        }
    }

    // As the first column: a single entry by position, kept at length 1.
    axilo::TGridTable first;
    // With no enumeration before it there are no items to follow, so the list keeps a single
    // entry.
    ASSERT_EQ(ReadColError(first, Cat({{2, 1}, olderTable})), "(no error)");
    const auto& t = dynamic_cast<axilo::TTableColumn&>(*first.Column(0));
    ASSERT_EQ(t.Templates().Count(), 1);
    EXPECT_FALSE(t.Templates().Entry(0).ByIdentifier);
    EXPECT_EQ(t.Templates().Entry(0).Value, 7);
}

TEST_F(ColumnDefinitionTest, TemplateListFollowsTheItemsOfColumnZero)
{
    // Enumeration of two items, then a table column with one Identifier:
    // the list is filled up to two with an empty entry.
    const Bytes data = Cat({{2, 2}, {2, 0, 1, 0, 9, 8, 1}, Str("a"), Str("b"), {0},
                            {2, 3, 1, 0, 9, 8}, Str("FLEXCOLUMN2"), {1, 2, 5, 0}});
    axilo::TGridTable table;
    ASSERT_EQ(ReadColError(table, data), "(no error)");
    auto& e = dynamic_cast<axilo::TEnumColumn&>(*table.Column(0));
    auto& t = dynamic_cast<axilo::TTableColumn&>(*table.Column(1));
    ASSERT_EQ(t.Templates().Count(), 2);
    EXPECT_TRUE(t.Templates().Entry(0).ByIdentifier);
    EXPECT_EQ(t.Templates().Entry(0).Value, 5);
    // The filler entry resolves to index -1, meaning no table.
    EXPECT_EQ(t.Templates().TableIndex(1), -1);
    // A change of the items fits the list again.
    e.SetItems({"a", "b", "c", "d"});
    EXPECT_EQ(t.Templates().Count(), 4);
    // Shrinking to one item drops entries from the end, so entry 0 keeps its Identifier 5.
    e.SetItems({"a"});
    EXPECT_EQ(t.Templates().Count(), 1);
    EXPECT_EQ(t.Templates().Entry(0).Value, 5);
}

TEST_F(ColumnDefinitionTest, ErrorsNameTheColumnAndTheCause)
{
    const Bytes fixture = ReadHexFixture("table_every_kind.hex");
    const Bytes floatHead{2, 2, 1, 0, 9, 8, 8};  // float column: code, headers (), Visible, not grouped, TopDepth False
    struct Case {
        const char* what;
        Bytes data;
        const char* message;
        int columnsKept;
    };
    // Messages wrap the cause with the number of the failing column. columnsKept checks that
    // columns read before the failing one stay in the table. In "headers not a list", class code 4
    // is accepted, and then a string stands at byte 4 where the header list belongs.
    const std::vector<Case> cases = {
        {"no data", {}, "Error reading column count", 0},
        {"count is a string", Str("5"), "Error reading column count", 0},
        {"type code 7", {2, 1, 2, 7}, "Error occured when creating column 0: Error Column Class not defined", 0},
        {"type code missing", {2, 1}, "Error occured when creating column 0: Stream read error: the data ends at byte 2",
         0},
        // Column 0 takes bytes 2 to 32 (code 2, headers 13, flags 2, items 14);
        // the cut leaves column 1's code (33, 34) and its list tag (35).
        {"cut in column 1", Bytes(fixture.begin(), fixture.begin() + 36),
         "Error occured when creating column 1: Stream read error: the data ends at byte 36", 1},
        {"bad unit category", Cat({{2, 1}, floatHead, Str("FLOATCOLUMN2"), Str("L2x"), {2, 0}}),
         "Error occured when creating column 0: 'L2x' is not a valid unit category", 0},
        {"headers not a list", {2, 1, 2, 4, 6, 0},
         "Error occured when creating column 0: Invalid property value: value type 6 at byte 4 where a list was expected",
         0},
    };
    for (const Case& c : cases) {
        axilo::TGridTable table;
        EXPECT_EQ(ReadColError(table, c.data), c.message) << c.what;
        EXPECT_EQ(table.ColumnCount(), c.columnsKept) << c.what;
    }
}

TEST_F(ColumnDefinitionTest, EveryCutOfTheFixtureFailsCleanly)
{
    const Bytes fixture = ReadHexFixture("table_every_kind.hex");
    const std::string prefix = "Error occured when creating column ";
    int lastColumn = 0;
    // Every prefix shorter than the full fixture must fail. Prefixes of 0 and 1 bytes cannot hold
    // the count's tag and value, so they fail before any column.
    for (std::size_t n = 0; n < fixture.size(); ++n) {
        axilo::TGridTable table;
        const std::string message = ReadColError(table, Bytes(fixture.begin(), fixture.begin() + n));
        if (n < 2) {
            EXPECT_EQ(message, "Error reading column count") << n;
            continue;
        }
        // ASSERT stops the test at the first unexpected message, because stoi below would throw on
        // any other text.
        ASSERT_EQ(message.compare(0, prefix.size(), prefix), 0) << n << ": " << message;
        // The failing column is the number in the message; the ones before it stay.
        const int column = std::stoi(message.substr(prefix.size()));
        EXPECT_EQ(table.ColumnCount(), column) << n;
        // A longer prefix never fails at an earlier column, and the final check shows the longest
        // prefixes fail in column 4, the last of the five.
        EXPECT_GE(column, lastColumn) << n;
        lastColumn = column;
    }
    EXPECT_EQ(lastColumn, 4);
}

TEST_F(ColumnDefinitionTest, CorruptBytesNeverBreakTheTable)
{
    axilo::TGridTable templ;
    templ.SetIdentifier(9001);
    const Bytes fixture = ReadHexFixture("table_every_kind.hex");
    // Each byte of the fixture is replaced in turn with the list end, small tag values and
    // extremes, covering wrong tags, wrong lengths and wrong counts.
    for (std::size_t at = 0; at < fixture.size(); ++at) {
        for (std::uint8_t value : {0x00, 0x01, 0x02, 0x05, 0x09, 0x0C, 0x7F, 0xFF}) {
            Bytes data = fixture;
            data[at] = value;
            axilo::TGridTable table;
            TReader r(data);
            // A failure is expected and ignored here; only the state it leaves behind is checked.
            try {
                table.ReadCol(r);
            } catch (const axilo::Exception&) {
            }
            EXPECT_LE(r.Position(), data.size());
            // Whatever was read holds rows in every column alike.
            try {
                // SetRowCount may itself refuse, for example when a top depth column is not
                // followed by a float column. Even then, the loop below requires every column to
                // hold exactly the table's row count.
                table.SetRowCount(3);
            } catch (const axilo::Exception&) {
            }
            for (int c = 0; c < table.ColumnCount(); ++c)
                EXPECT_EQ(table.Column(c)->Count(), table.RowCount()) << at << " " << int(value);
            TWriter w;
            // WriteCol must not throw on whatever was read; an exception here fails the test.
            table.WriteCol(w);
        }
    }
}

}  // namespace

/*
 * Tests RecordReader, which reads list-style records of reals and integers from text. A record may
 * run across lines, and its items are split by blanks or commas. Starting a new record drops
 * whatever is left of the last line read. The helper reals() starts one record and pulls n reals.
 * The tests check the accepted number forms, errors that name the line and item, end of text,
 * whole-line reads through line(), and opening from a file.
 */
#include "runtime/reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace axilo::rt {
namespace {

// Starts a new record and reads up to n reals. On the first refusal it reports the reader's error
// as a non-fatal failure and returns what was read so far, so a short vector shows where reading
// stopped.
std::vector<float> reals(RecordReader& r, int n) {
    std::vector<float> out;
    r.record();
    for (int k = 0; k < n; ++k) {
        float v = 0;
        if (!r.real(v)) {
            ADD_FAILURE() << r.error();
            break;
        }
        out.push_back(v);
    }
    return out;
}

TEST(RecordReader, RecordsSpanLinesAndDropTheRestOfTheLastLine) {
    RecordReader r("1 2 3 9 9\n4\n5 6\n7 8\n");
    EXPECT_EQ(reals(r, 3), (std::vector<float>{1, 2, 3}));  // "9 9" left behind
    EXPECT_EQ(reals(r, 3), (std::vector<float>{4, 5, 6}));  // line 2 holds one item only
    EXPECT_EQ(r.lineNumber(), 3);
    EXPECT_FALSE(r.atEnd());
    EXPECT_EQ(reals(r, 1), (std::vector<float>{7}));
    EXPECT_FALSE(r.atEnd());  // this record could still take the "8"
    r.record();
    EXPECT_TRUE(r.atEnd());  // a new record drops it with the rest of its line
}

TEST(RecordReader, BlankLinesAreSkippedWhileARecordGoesOn) {
    RecordReader r("1\n\n   \n\t\n2\n");
    EXPECT_EQ(reals(r, 2), (std::vector<float>{1, 2}));
    EXPECT_EQ(r.lineNumber(), 5);
    EXPECT_EQ(r.itemNumber(), 2);
}

TEST(RecordReader, CommasAndBlanksSeparate) {
    struct Case {
        const char* text;
        std::vector<float> expect;
    };
    const std::vector<Case> cases = {
        {"1,2 , 3,  4\t5", {1, 2, 3, 4, 5}},
        {"  1   2  ", {1, 2}},
        {"1,\n2", {1, 2}},   // comma at the line end, item on the next line
        {"1\n, 2", {1, 2}},  // line end and comma make one separator
        {"1, 2,", {1, 2}},   // a trailing comma closes nothing that is read
    };
    // Each text is read as one record of exactly as many reals as expected, so a separator after
    // the last wanted item is never looked at.
    for (const auto& c : cases) {
        RecordReader r(c.text);
        EXPECT_EQ(reals(r, static_cast<int>(c.expect.size())), c.expect) << c.text;
    }
}

TEST(RecordReader, EmptyItemIsAnError) {
    struct Case {
        const char* text;
        int items;  // items read before the empty one
        const char* error;
    };
    const std::vector<Case> cases = {
        {"1,,2", 1, "line 1, item 2: empty item"},
        {"1 , , 2", 1, "line 1, item 2: empty item"},
        {",1", 0, "line 1, item 1: empty item"},
        {"1\n2,\n,3", 2, "line 3, item 3: empty item"},
    };
    for (const auto& c : cases) {
        RecordReader r(c.text);
        r.record();
        float v = 0;
        for (int k = 0; k < c.items; ++k) ASSERT_TRUE(r.real(v)) << c.text;
        EXPECT_FALSE(r.real(v)) << c.text;
        EXPECT_EQ(r.error(), c.error) << c.text;
    }
}

TEST(RecordReader, RealForms) {
    struct Case {
        const char* text;
        float expect;
    };
    // Expected: the float nearest to each decimal, as the compiler reads the literal.
    const std::vector<Case> good = {
        {"3", 3.0f},          {"0.7", 0.7f},      {"3E8", 3e8f},     {".5", 0.5f},
        {"-1.5e-3", -1.5e-3f}, {"3.D0", 3.0f},     {"+2", 2.0f},      {"1d2", 100.0f},
        {"2.5E+01", 25.0f},   {"-7.", -7.0f},     {"0.0", 0.0f},     {"3.4e38", 3.4e38f},
        {"1e-50", 0.0f},  // below the smallest float: reads as zero, like the Fortran read
    };
    // Each good text is a one-item record. D and d exponent letters are accepted like E, and a
    // leading or trailing dot still makes a real.
    for (const auto& c : good) {
        RecordReader r(c.text);
        float v = -99;
        ASSERT_TRUE(r.real(v)) << c.text << ": " << r.error();
        EXPECT_EQ(v, c.expect) << c.text;
    }

    struct Bad {
        const char* text;
        const char* error;
    };
    const std::vector<Bad> bad = {
        {"abc", "line 1, item 1: \"abc\" is not a number"},
        {"1.2.3", "line 1, item 1: \"1.2.3\" is not a number"},
        {"nan", "line 1, item 1: \"nan\" is not a number"},
        {"inf", "line 1, item 1: \"inf\" is not a number"},
        {"-infinity", "line 1, item 1: \"-infinity\" is not a number"},
        {"1e", "line 1, item 1: \"1e\" is not a number"},
        {"1e+", "line 1, item 1: \"1e+\" is not a number"},
        {".", "line 1, item 1: \".\" is not a number"},
        {"-", "line 1, item 1: \"-\" is not a number"},
        {"e5", "line 1, item 1: \"e5\" is not a number"},
        {"0x10", "line 1, item 1: \"0x10\" is not a number"},
        {"1.0+5", "line 1, item 1: \"1.0+5\" is not a number"},
        {"1e999", "line 1, item 1: \"1e999\" is out of range"},
        {"3.5e38", "line 1, item 1: \"3.5e38\" is out of range"},
        {"-1000000000000000000000000000000000000000000000e-5",
         "line 1, item 1: \"-100000000000000000000000000000000000000...\" is out of range"},
    };
    // Every bad form must fail without touching v. 3.4e38 reads, but 3.5e38 lies past the largest
    // float and is out of range. The overlong item is shown cut short, ending in three dots.
    for (const auto& c : bad) {
        RecordReader r(c.text);
        float v = -99;
        EXPECT_FALSE(r.real(v)) << c.text;
        EXPECT_EQ(v, -99) << c.text;  // nothing stored
        EXPECT_EQ(r.error(), c.error) << c.text;
    }
}

TEST(RecordReader, IntegerForms) {
    struct Case {
        const char* text;
        bool ok;
        int expect;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"12", true, 12, ""},
        {"+7", true, 7, ""},
        {"-0", true, 0, ""},
        {"-2147483648", true, -2147483648, ""},
        {"3.0", false, 0, "line 1, item 1: \"3.0\" is not an integer"},
        {"3.", false, 0, "line 1, item 1: \"3.\" is not an integer"},
        {"3E2", false, 0, "line 1, item 1: \"3E2\" is not an integer"},
        {"abc", false, 0, "line 1, item 1: \"abc\" is not a number"},
        {"1-2", false, 0, "line 1, item 1: \"1-2\" is not a number"},
        {"2147483648", false, 0, "line 1, item 1: \"2147483648\" is out of range"},
        {"99999999999", false, 0, "line 1, item 1: \"99999999999\" is out of range"},
    };
    // A real that is no integer (3.0, 3., 3E2) gets its own message, apart from text that is no
    // number at all. -2147483648 reads, while 2147483648 is out of range.
    for (const auto& c : cases) {
        RecordReader r(c.text);
        int v = -99;
        EXPECT_EQ(r.integer(v), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(v, c.expect) << c.text;
        else
            EXPECT_EQ(r.error(), c.error) << c.text;
    }
}

TEST(RecordReader, ErrorsNameTheLineAndTheItemOfTheRecord) {
    RecordReader r("title\n1 2\n3 abc\n");
    ASSERT_TRUE(r.line());
    r.record();
    float v = 0;
    ASSERT_TRUE(r.real(v));
    ASSERT_TRUE(r.real(v));
    ASSERT_TRUE(r.real(v));
    EXPECT_FALSE(r.real(v));
    EXPECT_EQ(r.error(), "line 3, item 4: \"abc\" is not a number");
    EXPECT_EQ(r.lineNumber(), 3);
    EXPECT_EQ(r.itemNumber(), 4);
}

TEST(RecordReader, EndOfText) {
    {
        RecordReader r("1 2\n");
        r.record();
        int v = 0;
        ASSERT_TRUE(r.integer(v));
        ASSERT_TRUE(r.integer(v));
        EXPECT_FALSE(r.integer(v));
        EXPECT_EQ(r.error(), "end of file at line 2 while reading item 3");
    }
    {
        RecordReader r("1\n2\n");
        int v = 0;
        r.record();
        ASSERT_TRUE(r.integer(v));
        r.record();
        ASSERT_TRUE(r.integer(v));
        r.record();
        EXPECT_FALSE(r.integer(v));
        EXPECT_EQ(r.error(), "end of file at line 3 while reading item 1");
        EXPECT_TRUE(r.atEnd());
    }
    {
        RecordReader r("");
        float v = 0;
        EXPECT_TRUE(r.atEnd());
        EXPECT_FALSE(r.real(v));
        EXPECT_EQ(r.error(), "end of file at line 1 while reading item 1");
        EXPECT_FALSE(r.line());
    }
}

TEST(RecordReader, LinesKeepTheirTextAndEndTheRecord) {
    // CR LF line ends; the title keeps its blanks and commas.
    RecordReader r("Pier 3, north abutment  \r\n2 9 9\r\n\r\n5\r");
    // line() returns a whole line without its CR LF, keeping blanks and commas that would split
    // items in a record.
    EXPECT_EQ(r.line(), "Pier 3, north abutment  ");
    int v = 0;
    r.record();
    ASSERT_TRUE(r.integer(v));
    EXPECT_EQ(v, 2);
    EXPECT_EQ(r.line(), "");  // the rest of "2 9 9" is dropped, the blank line is a line
    r.record();
    ASSERT_TRUE(r.integer(v));  // "5\r": the CR is not part of the item
    EXPECT_EQ(v, 5);
    EXPECT_EQ(r.lineNumber(), 4);
    EXPECT_FALSE(r.line());
}

TEST(RecordReader, FromFile) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps concurrent runs of this test apart.
    const fs::path dir = fs::temp_directory_path() / ("axilo_reader_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "data.axd";
    {
        std::FILE* f = std::fopen(file.string().c_str(), "wb");
        ASSERT_TRUE(f);
        std::fputs("TITLE\n1 2.5\n", f);
        std::fclose(f);
    }
    // fromFile gives a result that tests false when the path cannot be read as text, as both a
    // missing file and a folder show.
    auto r = RecordReader::fromFile(file.string());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->line(), "TITLE");
    EXPECT_EQ(reals(*r, 2), (std::vector<float>{1, 2.5f}));

    EXPECT_FALSE(RecordReader::fromFile((dir / "missing.axd").string()));
    EXPECT_FALSE(RecordReader::fromFile(dir.string()));  // a folder is no text
    fs::remove_all(dir);
}

}  // namespace
}  // namespace axilo::rt

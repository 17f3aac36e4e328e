/*
 * Tests of TWordReader, which reads blank-separated words from a text file as integers, floats,
 * whole words or whole lines. The fixture writes each test's bytes to a file of its own and
 * removes it afterwards. Every test starts with '.' as the decimal separator. The tests check the
 * line and item numbers in error messages, and how a read past the last word ends. They also check
 * that blank lines, tabs, "\r\n" and lone "\r" split words and lines, what ReadLine gives back,
 * and how a user separator of ',' affects float and integer reads.
 */
#include "DecimalSeparator.h"
#include "Exceptions.h"
#include "WordRead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using axilo::TWordReader;

namespace {

// The message for a read past the last word, the same for an empty file and for a missing one.
constexpr const char* kIncomplete = "This file either invalid or incomplete.";

// Writes the given bytes to a file of the test's own and removes it after.
class WordReaderTest : public ::testing::Test {
protected:
    WordReaderTest()
    {
        // The test's name and the process id go into the file name, so two tests or two runs never
        // share a file.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                (std::string("axilo_words_") + info->name() + "_" + std::to_string(getpid()) + ".txt");
    }
    ~WordReaderTest() override
    {
        // The error_code overload keeps a failed removal, for example of a file never written,
        // from throwing in the destructor.
        std::error_code ec;
        fs::remove(path_, ec);
    }

    std::string Write(const std::string& bytes)
    {
        // Binary mode writes "\r\n" and "\r" as given, with no translation. The stream closes when
        // Write returns, so the bytes are on disk before a reader opens the file.
        std::ofstream out(path_, std::ios::binary);
        out << bytes;
        return path_.string();
    }

    // Catches only EInOutError, so any other exception still fails the test. A read that throws
    // nothing gives a text no expected message matches.
    template <class Read>
    static std::string MessageOf(Read read)
    {
        try {
            read();
        } catch (const axilo::EInOutError& e) {
            return e.Message();
        }
        return "(no EInOutError)";
    }

    fs::path path_;
    // Holds the separator at '.' for the test, so the cases below do not depend on the separator
    // setting outside the test.
    axilo::DecimalSeparatorScope separator_{'.'};
};

TEST_F(WordReaderTest, TypedReadsAcrossLines)
{
    TWordReader r(Write("1 2.5\n3\n"));
    EXPECT_FALSE(r.Eof());
    EXPECT_EQ(r.ReadInteger(), 1);
    EXPECT_EQ(r.ReadFloat(), 2.5L);
    // WordCount belongs to the line of the last word read: 2 for "1 2.5", then 1 for "3".
    EXPECT_EQ(r.WordCount(), 2);
    EXPECT_EQ(r.ReadInteger(), 3);
    EXPECT_EQ(r.WordCount(), 1);
    // Reading past the last word raises the incomplete message, and only after that does Eof
    // report true.
    EXPECT_EQ(MessageOf([&] { r.ReadInteger(); }), kIncomplete);
    EXPECT_TRUE(r.Eof());
    EXPECT_EQ(MessageOf([&] { r.ReadFloat(); }), kIncomplete);
    EXPECT_EQ(MessageOf([&] { r.NextWord(); }), kIncomplete);
}

TEST_F(WordReaderTest, MessagesNameLineAndItem)
{
    {
        TWordReader r(Write("1 x 3\n"));
        EXPECT_EQ(r.ReadInteger(), 1);
        // Format: "Error on Line N Item M", a "\r", then what kind of value was expected.
        EXPECT_EQ(MessageOf([&] { r.ReadInteger(); }),
                  "Error on Line 1 Item 2\rAn integer was expected but not found.");
        // The failed read consumed its word.
        EXPECT_EQ(r.ReadInteger(), 3);
    }
    {
        TWordReader r(Write("1.5 x\n"));
        EXPECT_EQ(r.ReadFloat(), 1.5L);
        EXPECT_EQ(MessageOf([&] { r.ReadFloat(); }),
                  "Error on Line 1 Item 2\rA floating point number was expected but not found.");
    }
    {
        // Blank lines count as lines: the fourth word is on line 4, item 3.
        TWordReader r(Write("1\n\n   \n2 3 4.5 5\n"));
        EXPECT_EQ(r.ReadInteger(), 1);
        EXPECT_EQ(r.ReadInteger(), 2);
        EXPECT_EQ(r.ReadInteger(), 3);
        EXPECT_EQ(MessageOf([&] { r.ReadInteger(); }),
                  "Error on Line 4 Item 3\rAn integer was expected but not found.");
    }
}

TEST_F(WordReaderTest, IntegerWords)
{
    struct IntCase {
        const char* word;
        bool ok;
        int value;
    };
    // Whole values written as floats ("3.0", "1e2") are accepted. Fractions, values outside the
    // 32-bit range, overflow and ',' under a '.' separator are refused.
    const std::vector<IntCase> cases = {
        {"3", true, 3}, {"-7", true, -7}, {"3.0", true, 3}, {"1e2", true, 100},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"3.5", false, 0}, {"2147483648", false, 0}, {"-2147483649", false, 0},
        {"x", false, 0}, {"1e5000", false, 0}, {"3,0", false, 0},
    };
    for (const auto& c : cases) {
        TWordReader r(Write(std::string(c.word) + "\n"));
        if (c.ok) {
            EXPECT_EQ(r.ReadInteger(), c.value) << c.word;
        } else {
            EXPECT_EQ(MessageOf([&] { r.ReadInteger(); }),
                      "Error on Line 1 Item 1\rAn integer was expected but not found.")
                << c.word;
        }
    }
}

TEST_F(WordReaderTest, FloatWords)
{
    struct FloatCase {
        const char* word;
        bool ok;
        long double value;
    };
    // Values are compared exactly. NaN, infinity, overflow and a doubled sign are all refused.
    const std::vector<FloatCase> cases = {
        {"2.5", true, 2.5L}, {"-1E-3", true, -1e-3L}, {"3E8", true, 3e8L}, {"7", true, 7},
        // The long double nearest to 0.1, not a double's.
        {"0.1", true, 0.1L},
        {"2,5", false, 0}, {"nan", false, 0}, {"inf", false, 0}, {"1e5000", false, 0}, {"--1", false, 0},
    };
    for (const auto& c : cases) {
        TWordReader r(Write(std::string(c.word) + "\n"));
        if (c.ok) {
            EXPECT_EQ(r.ReadFloat(), c.value) << c.word;
        } else {
            EXPECT_EQ(MessageOf([&] { r.ReadFloat(); }),
                      "Error on Line 1 Item 1\rA floating point number was expected but not found.")
                << c.word;
        }
    }
}

TEST_F(WordReaderTest, BlankLinesTabsAndRunsOfBlanksSeparateWords)
{
    // The first word is on the third line, "  a\t\tb   c \t ", and runs of tabs and blanks count
    // as one separator, so that line has 3 words.
    TWordReader r(Write("\n   \n  a\t\tb   c \t \n\n\t\n d\n\n\n"));
    EXPECT_EQ(r.NextWord(), "a");
    EXPECT_EQ(r.WordCount(), 3);
    EXPECT_EQ(r.NextWord(), "b");
    EXPECT_EQ(r.NextWord(), "c");
    EXPECT_EQ(r.NextWord(), "d");
    EXPECT_EQ(MessageOf([&] { r.NextWord(); }), kIncomplete);
}

TEST_F(WordReaderTest, LineEnds)
{
    {
        // Each "\r\n" ends one line, so there are 2 lines, not 4.
        TWordReader r(Write("1\r\n2\r\n"));
        EXPECT_EQ(r.ReadInteger(), 1);
        EXPECT_EQ(r.ReadInteger(), 2);
        EXPECT_EQ(MessageOf([&] { r.ReadInteger(); }), kIncomplete);
        EXPECT_EQ(r.Lines().size(), 2u);
    }
    {
        // A last line without a line end is read; a final line end adds no line.
        TWordReader r(Write("a\nb"));
        EXPECT_EQ(r.Lines().size(), 2u);
        TWordReader s(Write("a\nb\n"));
        EXPECT_EQ(s.Lines().size(), 2u);
        // A lone "\r" also ends a line.
        TWordReader t(Write("a\rb\r"));
        EXPECT_EQ(t.Lines().size(), 2u);
        EXPECT_EQ(t.NextWord(), "a");
        EXPECT_EQ(t.NextWord(), "b");
    }
}

TEST_F(WordReaderTest, ReadLineGivesTheUntrimmedLine)
{
    TWordReader r(Write("  My  Shaft \n1 2\n3\n"));
    // Before any word is read, ReadLine gives the first line whole and moves on. Later it gives
    // the line of the last word read, and the "2" left on that line is skipped: the next integer
    // is 3.
    EXPECT_EQ(r.ReadLine(), "  My  Shaft ");
    EXPECT_EQ(r.ReadInteger(), 1);
    // The position is still on the line of the last word read.
    EXPECT_EQ(r.ReadLine(), "1 2");
    EXPECT_EQ(r.ReadInteger(), 3);
    EXPECT_EQ(r.ReadLine(), "3");
    EXPECT_TRUE(r.Eof());
    // At the end ReadLine fails instead of reading past the lines.
    EXPECT_EQ(MessageOf([&] { r.ReadLine(); }), kIncomplete);
}

TEST_F(WordReaderTest, EmptyAndMissingFiles)
{
    {
        // An empty file has Eof false and no words until a read fails.
        TWordReader r(Write(""));
        EXPECT_FALSE(r.Eof());
        EXPECT_EQ(r.WordCount(), 0);
        EXPECT_EQ(MessageOf([&] { r.ReadInteger(); }), kIncomplete);
        EXPECT_TRUE(r.Eof());
    }
    {
        // A missing file is not refused when the reader is built; the first read fails with the
        // incomplete message.
        TWordReader r((path_.parent_path() / "axilo_no_such_file_here.txt").string());
        EXPECT_FALSE(r.Eof());
        EXPECT_EQ(MessageOf([&] { r.ReadFloat(); }), kIncomplete);
    }
}

TEST_F(WordReaderTest, SeparatorOfTheUser)
{
    axilo::SetDecimalSeparator(',');
    {
        TWordReader r(Write("2.5 x 3,0 3.0\n"));
        // Under the user's ',' separator, ReadFloat still reads "2.5", and neither a successful
        // read nor a failed one changes the setting.
        EXPECT_EQ(r.ReadFloat(), 2.5L);
        EXPECT_EQ(axilo::DecimalSeparator(), ',');
        EXPECT_EQ(MessageOf([&] { r.ReadFloat(); }),
                  "Error on Line 1 Item 2\rA floating point number was expected but not found.");
        EXPECT_EQ(axilo::DecimalSeparator(), ',');
        // Integers are read with the separator in force.
        EXPECT_EQ(r.ReadInteger(), 3);
        // ReadInteger took "3,0" as 3 but refuses "3.0", item 4, while ',' is in force.
        EXPECT_EQ(MessageOf([&] { r.ReadInteger(); }),
                  "Error on Line 1 Item 4\rAn integer was expected but not found.");
    }
}

}  // namespace

/*
 * Tests ReadPlotFile on plot data files made of one block per diameter. Each block has a header of
 * diameter count, row count and load-settlement mode, then its rows, then 15 or 45 four-value
 * load-settlement lines. Fixture files are read from the build's fixture folder; generated text
 * goes through PlotText, which writes it to a temporary file and reads it back. The tests check
 * that values land in their fields, that errors name their line and item or the block where the
 * file ends, and that blocks read before a cut are kept.
 */
#include "PlotFileReader.h"

#include "DecimalSeparator.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace axilo;

namespace {

// Joins a file name onto the fixture folder that the build gives as AXILO_APP_FIXTURES.
std::string Fixture(const char* name)
{
    return std::string(AXILO_APP_FIXTURES) + "/" + name;
}

// Gives the file's lines without their '\n'; a file that cannot be opened gives no lines.
std::vector<std::string> Lines(const std::string& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Reads `text` as a plot data file.
class PlotText {
public:
    // Each call truncates and rewrites the same run.axp in this object's temporary folder, so one
    // PlotText serves a whole loop of cases.
    PlotReadResult Read(const std::string& text, bool currentLayout = true)
    {
        const std::string file = dir.filePath("run.axp").toStdString();
        // The ofstream is a temporary, so it is closed and flushed at the end of this statement,
        // before ReadPlotFile opens the file; binary mode keeps each "\n" exactly as written.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return ReadPlotFile(file, currentLayout);
    }

private:
    QTemporaryDir dir;
};

// Gives the first count lines, each ended by "\n"; a count past the end gives every line, and a
// count of 0 gives "", the empty file.
std::string Join(const std::vector<std::string>& lines, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i)
        text += lines[i] + "\n";
    return text;
}

// A block of `rows` current-layout rows (depth j, the others j * 10 + column)
// and 15 or 45 load-settlement lines.
std::string Block(int diameters, int rows, int mode)
{
    std::ostringstream s;
    s << diameters << ' ' << rows << ' ' << mode << '\n';
    // Row j reads "j j*10+1 ... j*10+6", so row 2 is "2 21 22 23 24 25 26".
    for (int j = 0; j < rows; ++j) {
        s << j;
        for (int c = 1; c < 7; ++c)
            s << ' ' << j * 10 + c;
        s << '\n';
    }
    // The settlement lines are numbered k across all curves of the block, so with mode 3 the third
    // curve holds k = 30 to 44.
    for (int k = 0; k < kSettlementPoints * (mode > 1 ? 3 : 1); ++k)
        s << k << " 0.5 " << k << " 0.25\n";
    return s.str();
}

}  // namespace

TEST(PlotFileReaderTest, ReadsEveryBlockByItsOwnHeader)
{
    struct Case {
        const char* file;
        bool current;
        std::vector<int> rows;  // per block
        int mode;               // of every block
        int flag;
    };
    // In these fixtures the expected settlement flag equals the mode shared by every block.
    const std::vector<Case> cases = {
        {"rock_tip_one_curve.axp", true, {22}, 0, 0},
        {"two_diameters_three_curves.axp", true, {5, 5}, 3, 3},
        {"three_diameters_shorter_blocks.axp", true, {16, 12, 8}, 3, 3},
        {"older_layout_one_curve.axp", false, {4}, 0, 0},
    };
    for (const Case& c : cases) {
        // Names the fixture in any failure message raised inside this loop.
        SCOPED_TRACE(c.file);
        const PlotReadResult r = ReadPlotFile(Fixture(c.file), c.current);
        ASSERT_TRUE(r.Ok) << r.Error;
        EXPECT_EQ(r.Data.CurrentLayout, c.current);
        ASSERT_EQ(r.Data.DiameterCount(), static_cast<int>(c.rows.size()));
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const PlotBlock& b = r.Data.Blocks[i];
            EXPECT_EQ(b.DiameterCount, static_cast<int>(c.rows.size()));
            EXPECT_EQ(static_cast<int>(b.Rows.size()), c.rows[i]);
            EXPECT_EQ(b.SettlementMode, c.mode);
            EXPECT_EQ(b.Curves.size(), c.mode > 1 ? 3u : 1u);
        }
        // The first block has the most rows in each fixture (16 of 16, 12, 8), so it is also the
        // expected maximum.
        EXPECT_EQ(r.Data.MaxRowCount(), c.rows.front());
        EXPECT_EQ(r.Data.SettlementFlag(), c.flag);
    }
}

TEST(PlotFileReaderTest, ValuesLandInTheirFields)
{
    // Current layout: the second block's last row and its lower-bound curve
    // (file lines 63-64 and 108 of two_diameters_three_curves.axp).
    PlotReadResult r = ReadPlotFile(Fixture("two_diameters_three_curves.axp"), true);
    ASSERT_TRUE(r.Ok) << r.Error;
    const PlotRow& row = r.Data.Blocks[1].Rows[4];
    EXPECT_DOUBLE_EQ(double(row.Depth), 8.0);
    EXPECT_DOUBLE_EQ(double(row.Side), 14.9);
    EXPECT_DOUBLE_EQ(double(row.Base), 6.07);
    EXPECT_DOUBLE_EQ(double(row.Total), 21.0);
    EXPECT_DOUBLE_EQ(double(row.DesignSide), 5.96);
    EXPECT_DOUBLE_EQ(double(row.DesignBase), 2.02);
    EXPECT_DOUBLE_EQ(double(row.DesignTotal), 7.99);
    const SettlementPoint& lower = r.Data.Blocks[1].Curves[2][14];
    EXPECT_DOUBLE_EQ(double(lower.TopLoad), 24.8);
    EXPECT_DOUBLE_EQ(double(lower.TopMovement), 2.1);
    EXPECT_DOUBLE_EQ(double(lower.TipLoad), 5.76);
    EXPECT_DOUBLE_EQ(double(lower.TipMovement), 2.1);

    // Older layout: five values a row, the fifth dropped, so the
    // load-settlement lines that follow stay in step.
    r = ReadPlotFile(Fixture("older_layout_one_curve.axp"), false);
    ASSERT_TRUE(r.Ok) << r.Error;
    const PlotRow& last = r.Data.Blocks[0].Rows[3];
    EXPECT_DOUBLE_EQ(double(last.Depth), 15.0);
    EXPECT_DOUBLE_EQ(double(last.Side), 30.0);
    EXPECT_DOUBLE_EQ(double(last.Base), 0.0);
    EXPECT_DOUBLE_EQ(double(last.Total), 30.0);
    EXPECT_DOUBLE_EQ(double(last.DesignSide), 0.0);
    for (int k = 0; k < kSettlementPoints; ++k) {
        const SettlementPoint& p = r.Data.Blocks[0].Curves[0][static_cast<std::size_t>(k)];
        EXPECT_NEAR(double(p.TopLoad), 10.0 * (k + 1), 1e-9);
        EXPECT_NEAR(double(p.TipMovement), 0.005 * (k + 1), 1e-12);
    }
}

TEST(PlotFileReaderTest, UserDecimalCommaChangesNothing)
{
    // The engine writes "."; the user's separator is never switched for it.
    DecimalSeparatorScope comma(',');
    const PlotReadResult r = ReadPlotFile(Fixture("rock_tip_one_curve.axp"), true);
    ASSERT_TRUE(r.Ok) << r.Error;
    EXPECT_DOUBLE_EQ(double(r.Data.Blocks[0].Rows[21].Side), 759.0);
    EXPECT_DOUBLE_EQ(double(r.Data.Blocks[0].Curves[0][14].TopMovement), 0.178);
}

TEST(PlotFileReaderTest, OlderFileReadInTheCurrentLayoutIsAnError)
{
    // Seven values read where five stand run off the end of the data.
    const PlotReadResult r = ReadPlotFile(Fixture("older_layout_one_curve.axp"), true);
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.Data.Blocks.empty());
}

TEST(PlotFileReaderTest, FileCutShortIsAnErrorNamingTheBlock)
{
    const std::vector<std::string> lines = Lines(Fixture("two_diameters_three_curves.axp"));
    ASSERT_EQ(lines.size(), 108u);
    PlotText text;
    // Every cut at a line end before the last line, and one inside a line.
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const PlotReadResult r = text.Read(Join(lines, n));
        ASSERT_FALSE(r.Ok) << n;
        const std::size_t complete = n < 54 ? 0 : 1;
        EXPECT_EQ(r.Data.Blocks.size(), complete) << n;
        // A cut at n = 0 is the empty file, whose shorter message names no block and is checked at
        // the end.
        if (n > 0) {
            EXPECT_EQ(r.Error, "This file either invalid or incomplete.\rThe file ends in the block of diameter " +
                                   std::to_string(complete + 1) + " of 2.")
                << n;
        }
    }
    // The last line is cut after two of its four values, inside a line rather than at its end.
    const PlotReadResult r = text.Read(Join(lines, 107) + "  0.200E+02  0.251E+00");
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Error, "This file either invalid or incomplete.\rThe file ends in the block of diameter 2 of 2.");
    EXPECT_EQ(text.Read("").Error, "This file either invalid or incomplete.");
}

TEST(PlotFileReaderTest, MalformedWordsAndCountsAreLocated)
{
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"1 3 0\n0 0 0 0 0 0 0\n1 2 3 4 5 6x 7\n",
         "Error on Line 3 Item 6\rA floating point number was expected but not found."},
        {"1 3.5 0\n", "Error on Line 1 Item 2\rAn integer was expected but not found."},
        {"0 3 0\n", "Error on Line 1 Item 1\rThe number of diameters 0 is outside 1 to 201."},
        {"202 3 0\n", "Error on Line 1 Item 1\rThe number of diameters 202 is outside 1 to 201."},
        // Beyond single precision: two such values would add up to infinity
        // in a graph; the largest float itself is read.
        {"1 3 0\n0 0 0 0 0 0 0\n1 2 3 4 5 3.5E38 7\n",
         "Error on Line 3 Item 6\rThe number is beyond the range of the engine's values."},
        {"1 3 0\n0 0 0 0 0 0 0\n1 2 -3.5E38 4 5 6 7\n",
         "Error on Line 3 Item 3\rThe number is beyond the range of the engine's values."},
        {"1 3 0\n0 0 0 0 0 0 0\n1 2 3.4028E38 4 5 6 7\n", "This file either invalid or incomplete.\rThe file ends in the block of diameter 1 of 1."},
        {"2 1 0\n", "Error on Line 1 Item 2\rThe number of rows 1 is outside 2 to 502."},
        {"2 503 0\n", "Error on Line 1 Item 2\rThe number of rows 503 is outside 2 to 502."},
        {"2 2 4\n", "Error on Line 1 Item 3\rThe load-settlement mode 4 is outside 0 to 3."},
        {"2 2 -1\n", "Error on Line 1 Item 3\rThe load-settlement mode -1 is outside 0 to 3."},
        {Block(2, 2, 0) + "3 2 0\n",
         "Error on Line 19 Item 1\rThe number of diameters 3 differs from 2 in the first block."},
    };
    PlotText text;
    for (const Case& c : cases) {
        const PlotReadResult r = text.Read(c.text);
        EXPECT_FALSE(r.Ok) << c.text;
        EXPECT_EQ(r.Error, c.error) << c.text;
    }
}

TEST(PlotFileReaderTest, BlocksDifferingFromTheFirstStayApart)
{
    // A later block with more rows and the bound curves, then one with
    // neither: each is read by its own header.
    PlotText text;
    // The first header says 3 diameters, so reading stops after the third block and the trailing
    // words are never parsed.
    const PlotReadResult r = text.Read(Block(3, 3, 0) + Block(3, 5, 3) + Block(3, 2, 0) + "trailing words are not read");
    ASSERT_TRUE(r.Ok) << r.Error;
    ASSERT_EQ(r.Data.DiameterCount(), 3);
    EXPECT_EQ(r.Data.Blocks[1].Rows.size(), 5u);
    // Row 4 of Block(3, 5, 3) has DesignTotal as its sixth value after the depth: 4 * 10 + 6 = 46.
    EXPECT_DOUBLE_EQ(double(r.Data.Blocks[1].Rows[4].DesignTotal), 46.0);
    EXPECT_TRUE(r.Data.Blocks[1].HasBounds());
    // Point 14 of the third curve is the block's 45th settlement line, k = 44, so its TopLoad is
    // 44.
    EXPECT_DOUBLE_EQ(double(r.Data.Blocks[1].Curves[2][14].TopLoad), 44.0);
    EXPECT_FALSE(r.Data.Blocks[2].HasBounds());
    EXPECT_DOUBLE_EQ(double(r.Data.Blocks[2].Rows[1].Side), 11.0);
    // The largest row count of the three blocks, not the first block's 3.
    EXPECT_EQ(r.Data.MaxRowCount(), 5);
    // The flag is 3 even though the first and last blocks have mode 0.
    EXPECT_EQ(r.Data.SettlementFlag(), 3);
}

/*
 * Checks the page rules against table-driven cases, each carrying a description that gtest prints
 * on failure. Group gets equality and a PrintTo so that EXPECT_EQ can compare vectors of groups
 * and show a failing one as {first, last, whole} or {first, last, first line}. The stretch tests
 * use pages 100 high, and firstCutStretch also uses a body of 80.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pagination.h"

namespace manual {

bool operator==(const Group& a, const Group& b)
{
    return a.first == b.first && a.last == b.last && a.wholeLast == b.wholeLast;
}

// gtest looks up PrintTo in Group's namespace when it prints a failed comparison.
void PrintTo(const Group& g, std::ostream* os)
{
    *os << "{" << g.first << ", " << g.last << (g.wholeLast ? ", whole}" : ", first line}");
}

namespace {

using B = Block;

TEST(ManualPagination, BlocksKeptTogether)
{
    struct Case {
        std::string what;
        std::vector<Block> blocks;
        std::vector<Group> groups;
    };
    // In the mixed heading and table case, the Text at index 1 ends the first heading's group at
    // {0,1}. The second heading starts at 2, past that end, so {2,4} stays a separate group
    // instead of being merged.
    const std::vector<Case> cases = {
        {"a heading keeps the first line of its text", {B::Heading, B::Text, B::Text}, {{0, 1, false}}},
        {"a run of headings keeps with one line", {B::Heading, B::Heading, B::Text}, {{0, 2, false}}},
        {"a heading closing the manual has nothing to keep", {B::Text, B::Heading}, {}},
        {"a picture keeps its whole caption", {B::Text, B::Picture, B::PictureCaption}, {{1, 2, true}}},
        {"a picture without caption is free", {B::Picture, B::Text}, {}},
        {"a heading above a picture keeps picture and caption",
         {B::Heading, B::Picture, B::PictureCaption, B::Text},
         {{0, 2, true}}},
        {"a table caption keeps a short table whole",
         {B::Text, B::TableCaption, B::TableCell, B::TableCell, B::Text},
         {{1, 3, true}}},
        {"heading, table caption and short table in one group",
         {B::Heading, B::Text, B::Heading, B::TableCaption, B::TableCell},
         {{0, 1, false}, {2, 4, true}}},
        {"a table without caption is free", {B::Text, B::TableCell, B::TableCell}, {}},
        {"groups apart stay apart",
         {B::Heading, B::Picture, B::PictureCaption, B::Heading, B::Text},
         {{0, 2, true}, {3, 4, false}}},
        {"nothing to keep", {B::Text, B::TableCell, B::Text}, {}},
        {"an empty document", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(keepTogether(c.blocks), c.groups) << c.what;
}

TEST(ManualPagination, ALongTableKeepsOnlyItsFirstLineWithTheCaption)
{
    std::vector<Block> blocks = {B::Heading, B::TableCaption};
    // With exactly kShortTable cells, the caption keeps the table whole, through index kShortTable
    // + 1. One more cell makes the table long, so the group stops at the first line of the first
    // cell, index 2.
    blocks.insert(blocks.end(), kShortTable, B::TableCell);
    EXPECT_EQ(keepTogether(blocks), std::vector<Group>({{0, kShortTable + 1, true}}));
    blocks.push_back(B::TableCell);
    EXPECT_EQ(keepTogether(blocks), std::vector<Group>({{0, 2, false}}));
}

TEST(ManualPagination, PageOfAHeight)
{
    // Pages are half-open: 100 starts page 1, while 99.9 is still on page 0.
    EXPECT_EQ(pageAt(0, 100), 0);
    EXPECT_EQ(pageAt(99.9, 100), 0);
    EXPECT_EQ(pageAt(100, 100), 1);
    EXPECT_EQ(pageAt(250, 100), 2);
}

// Pages 100 high with a body of 80.
TEST(ManualPagination, FirstStretchCutByAPageEnd)
{
    struct Case {
        std::string what;
        std::vector<Stretch> stretches;
        int cut;
    };
    // A stretch needing more than 80 is skipped, so {50,140} gives way to {195,205}, which spans
    // pages 1 and 2. A stretch needing exactly 80, such as {60,140}, is still reported.
    const std::vector<Case> cases = {
        {"within one page", {{10, 60}, {110, 180}}, -1},
        {"across a page end", {{10, 60}, {85, 115}}, 1},
        {"ending at a page end lies on that page", {{70, 100}}, -1},
        {"starting at a page end lies on the next", {{100, 130}}, -1},
        {"the first of two cut", {{90, 110}, {190, 210}}, 0},
        {"taller than a body is passed over", {{50, 140}, {195, 205}}, 1},
        {"just the height of a body can be helped", {{60, 140}}, 0},
        // A heading at the foot of page 0 (70 to 75) above a picture taken to
        // page 1 (110 to 160): the extent 90 holds the blank from 75 to 110,
        // but the two need 55, so a break before the heading helps.
        {"laid out across a page end, judged by the height it needs", {{70, 160, 55}}, 0},
        {"needing more than a body is passed over however laid out", {{70, 190, 85}, {195, 205}}, 1},
        {"none", {}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(firstCutStretch(c.stretches, 100, 80), c.cut) << c.what;
}

// Pages 100 high.
TEST(ManualPagination, HeightThatLinesNeedOnOnePage)
{
    struct Case {
        std::string what;
        std::vector<Stretch> lines;
        double height;
    };
    // Across two page ends, {90,95}, {130,190} and {220,230} give 5 + 60 + 10 = 75. In the
    // tall-line case, {20,130} already reaches page 1, so {130,140} starts no new segment and the
    // whole 10 to 140 counts.
    const std::vector<Case> cases = {
        {"lines on one page", {{10, 20}, {20, 32}}, 22},
        {"air between lines on one page counts", {{10, 20}, {25, 30}}, 20},
        {"the blank around a page end does not count", {{60, 75}, {75, 90}, {120, 140}}, 50},
        {"a heading at a page foot above a picture on the next page", {{70, 75}, {110, 160}}, 55},
        {"across two page ends", {{90, 95}, {130, 190}, {220, 230}}, 75},
        {"cells side by side count once, in any order", {{20, 30}, {10, 20}, {10, 30}, {12, 18}}, 20},
        {"a line ending at a page end lies on that page", {{80, 100}, {100, 110}}, 30},
        {"a tall line reaching over a page end", {{10, 20}, {20, 130}, {130, 140}}, 130},
        {"no lines", {}, 0},
    };
    // EXPECT_DOUBLE_EQ allows for rounding in the summed segment heights.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(heightOnOnePage(c.lines, 100), c.height) << c.what;
}

}  // namespace
}  // namespace manual

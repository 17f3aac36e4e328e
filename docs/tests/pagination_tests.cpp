#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pagination.h"

namespace manual {

bool operator==(const Group& a, const Group& b)
{
    return a.first == b.first && a.last == b.last && a.wholeLast == b.wholeLast;
}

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
    blocks.insert(blocks.end(), kShortTable, B::TableCell);
    EXPECT_EQ(keepTogether(blocks), std::vector<Group>({{0, kShortTable + 1, true}}));
    blocks.push_back(B::TableCell);
    EXPECT_EQ(keepTogether(blocks), std::vector<Group>({{0, 2, false}}));
}

TEST(ManualPagination, PageOfAHeight)
{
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
    const std::vector<Case> cases = {
        {"within one page", {{10, 60}, {110, 180}}, -1},
        {"across a page end", {{10, 60}, {85, 115}}, 1},
        {"ending at a page end lies on that page", {{70, 100}}, -1},
        {"starting at a page end lies on the next", {{100, 130}}, -1},
        {"the first of two cut", {{90, 110}, {190, 210}}, 0},
        {"taller than a body is passed over", {{50, 140}, {195, 205}}, 1},
        {"just the height of a body can be helped", {{60, 140}}, 0},
        {"none", {}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(firstCutStretch(c.stretches, 100, 80), c.cut) << c.what;
}

}  // namespace
}  // namespace manual

/*
 * Tests TRecentFiles, a list of at most ten paths with the newest first, and RecentFileCaption,
 * which numbers a path and shortens it against a folder. MoveToTop reports whether the list
 * changed. Assign takes stored slots, and Slots gives them back padded to ten.
 */
#include "RecentFiles.h"

#include <gtest/gtest.h>

namespace axilo {
namespace {

// The paths from..to, both ends included, as "/p/N.axd".
QStringList Paths(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list.append(QStringLiteral("/p/%1.axd").arg(i));
    return list;
}

TEST(RecentFiles, NewPathsGoOnTopAndTheListKeepsTen)
{
    TRecentFiles recent;
    for (const QString& p : Paths(1, 11))
        EXPECT_TRUE(recent.MoveToTop(p));
    // Eleven pushes on a ten-entry list: the newest is entry 0 and the first path is gone.
    EXPECT_EQ(recent.Count(), 10);
    EXPECT_EQ(recent.Entry(0), "/p/11.axd");
    EXPECT_EQ(recent.Entry(9), "/p/2.axd");   // /p/1.axd was pushed out
    EXPECT_FALSE(recent.Entries().contains("/p/1.axd"));
}

TEST(RecentFiles, MovesAnEntryUpOrLeavesTheFirstAlone)
{
    struct Case {
        const char* path;
        bool changed;
        QStringList after;
    };
    const QStringList start = {"/a.axd", "/b.axd", "/c.axd", "/d.axd", "/e.axd"};
    // Moving the first entry or an empty path changes nothing and returns false. A listed path
    // moves to the top and the rest keep their order. An unlisted path is put on top, and paths
    // compare with case, so "/A.axd" is new.
    const Case cases[] = {
        {"/a.axd", false, start},
        {"/d.axd", true, {"/d.axd", "/a.axd", "/b.axd", "/c.axd", "/e.axd"}},
        {"/e.axd", true, {"/e.axd", "/a.axd", "/b.axd", "/c.axd", "/d.axd"}},
        {"/A.axd", true, {"/A.axd", "/a.axd", "/b.axd", "/c.axd", "/d.axd", "/e.axd"}},  // case counts
        {"", false, start},
    };
    for (const Case& c : cases) {
        TRecentFiles recent;
        recent.Assign(start);
        EXPECT_EQ(recent.MoveToTop(c.path), c.changed) << c.path;
        EXPECT_EQ(recent.Entries(), c.after) << c.path;
    }
}

TEST(RecentFiles, StoredSlotsCloseGapsAndPadToTen)
{
    TRecentFiles recent;
    // Empty slots are dropped. Slots then writes the two entries first and pads with empty strings
    // to ten.
    recent.Assign({"", "/a.axd", "", "/b.axd"});
    EXPECT_EQ(recent.Entries(), QStringList({"/a.axd", "/b.axd"}));
    const QStringList stored = recent.Slots();
    ASSERT_EQ(stored.size(), 10);
    EXPECT_EQ(stored[1], "/b.axd");
    EXPECT_TRUE(stored[2].isEmpty() && stored[9].isEmpty());

    // Of twelve paths only the first ten are kept.
    recent.Assign(Paths(1, 12));
    EXPECT_EQ(recent.Entries(), Paths(1, 10));
}

TEST(RecentFiles, CaptionShortensOnlyPathsInsideTheCurrentFolder)
{
    struct Case {
        int number;
        const char* path;
        const char* folder;
        const char* caption;
    };
    // A path is shortened only when the folder is its prefix ending at a separator, with or
    // without a trailing slash. An & is doubled, as Qt menu text needs for a literal ampersand. An
    // empty folder shortens nothing.
    const Case cases[] = {
        {1, "/work/sub/x.axd", "/work", "1 sub/x.axd"},
        {2, "/work/x.axd", "/work/", "2 x.axd"},
        {3, "/other/work/x.axd", "/work", "3 /other/work/x.axd"},  // inside, not at the start
        {4, "/workshop/x.axd", "/work", "4 /workshop/x.axd"},      // must end at a separator
        {5, "/x.axd", "/", "5 x.axd"},
        {6, "/work/R&D.axd", "/work", "6 R&&D.axd"},
        {10, "/work/x.axd", "", "10 /work/x.axd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecentFileCaption(c.number, c.path, c.folder), c.caption) << c.path;
}

}  // namespace
}  // namespace axilo

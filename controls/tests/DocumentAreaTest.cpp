#include "DocumentArea.h"

#include <gtest/gtest.h>

namespace {

using axilo::TAreaRect;
using axilo::TAreaSize;

TEST(DocumentArea, NewWindowIsMovedInsideNotShrunk)
{
    struct Case {
        const char* name;
        TAreaRect proposed;
        TAreaRect expected;
    };
    // A visible area of 800 x 500.
    const Case cases[] = {
        {"inside stays", {100, 50, 300, 200}, {100, 50, 300, 200}},
        {"past the right edge moves left", {600, 50, 300, 200}, {500, 50, 300, 200}},
        {"past the bottom moves up", {100, 400, 300, 200}, {100, 300, 300, 200}},
        {"above and left moves in", {-40, -10, 300, 200}, {0, 0, 300, 200}},
        {"exactly the area", {30, 30, 800, 500}, {0, 0, 800, 500}},
        // Wider than the area (a wide soil-layer table): its left edge at
        // the area's, its height still placed to fit.
        {"too wide shows its corner", {200, 350, 900, 100}, {0, 350, 900, 100}},
        {"too high shows its corner", {300, 200, 100, 600}, {300, 0, 100, 600}},
        {"too large both ways", {50, 60, 1000, 700}, {0, 0, 1000, 700}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(axilo::PlaceInArea(c.proposed, 800, 500), c.expected) << c.name;
}

TEST(DocumentArea, CascadeKeepsSizesAndStartsAgainAtTheEdge)
{
    // Steps of 30 in an area of 400 x 300: the windows keep their sizes;
    // the third (250 high at 60 would end at 310) starts again at 0.
    const std::vector<TAreaRect> sizes = {{0, 0, 200, 150}, {0, 0, 100, 200}, {0, 0, 120, 250}, {0, 0, 50, 50}};
    const std::vector<TAreaRect> expected = {
        {0, 0, 200, 150}, {30, 30, 100, 200}, {0, 0, 120, 250}, {30, 30, 50, 50}};
    EXPECT_EQ(axilo::CascadeInArea(sizes, 30, 400, 300), expected);

    // A window larger than the area keeps its size and the cascade goes on.
    const std::vector<TAreaRect> large = {{0, 0, 500, 100}, {0, 0, 100, 100}};
    const std::vector<TAreaRect> placed = {{0, 0, 500, 100}, {30, 30, 100, 100}};
    EXPECT_EQ(axilo::CascadeInArea(large, 30, 400, 300), placed);
    EXPECT_TRUE(axilo::CascadeInArea({}, 30, 400, 300).empty());
}

TEST(DocumentArea, FrameIsSizedForTheWindowWithinTheScreen)
{
    struct Case {
        const char* name;
        TAreaSize window;
        TAreaSize available;
        TAreaSize expected;
    };
    // The frame has 10 x 80 around its area (borders, menus, tool bar) and
    // is at least 1000 x 720: a window of 1100 x 500 needs 1110 x 580,
    // widened only, to 1110 x 720.
    const TAreaSize chrome{10, 80};
    const TAreaSize least{1000, 720};
    const Case cases[] = {
        {"small window: the least size", {600, 400}, {1280, 1024}, {1000, 720}},
        {"wide window widens the frame", {1100, 500}, {1280, 1024}, {1110, 720}},
        {"tall window heightens it", {900, 700}, {1280, 1024}, {1000, 780}},
        {"exactly the least", {990, 640}, {1280, 1024}, {1000, 720}},
        {"larger than the screen: the screen's room", {1400, 1000}, {1280, 1024}, {1280, 1024}},
        {"small screen: below the least", {600, 400}, {800, 600}, {800, 600}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(axilo::FrameSizeFor(c.window, chrome, least, c.available), c.expected) << c.name;
}

}  // namespace

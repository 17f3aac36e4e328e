#include "IconArrangement.h"

#include <gtest/gtest.h>

namespace axilo {
namespace {

TEST(IconArrangement, RowsFillFromTheBottomLeft)
{
    const QSize area(300, 200);
    const QSize icon(100, 20);
    EXPECT_TRUE(IconPositions(area, {}).empty());
    EXPECT_EQ(IconPositions(area, {icon, icon, icon}),
              (std::vector<QPoint>{{0, 180}, {100, 180}, {200, 180}}));
    // The fourth does not fit and starts the row above.
    EXPECT_EQ(IconPositions(area, {icon, icon, icon, icon}).back(), QPoint(0, 160));
    // An icon wider than the area still gets a row of its own.
    EXPECT_EQ(IconPositions(area, {QSize(400, 30), icon}),
              (std::vector<QPoint>{{0, 170}, {0, 150}}));
    // A row is as high as its highest icon; lower icons sit on its bottom.
    EXPECT_EQ(IconPositions(QSize(200, 200), {QSize(100, 30), icon, icon}),
              (std::vector<QPoint>{{0, 170}, {100, 180}, {0, 150}}));
}

}  // namespace
}  // namespace axilo

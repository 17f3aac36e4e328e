/*
 * Lays icons out in rows, starting at the bottom of the area and working upward. Each row is
 * placed left to right from x 0, and the bottom then rises by the row's height.
 */
#include "IconArrangement.h"

#include <algorithm>
#include <cstddef>

namespace axilo {

std::vector<QPoint> IconPositions(const QSize& Area, const std::vector<QSize>& Icons)
{
    std::vector<QPoint> positions(Icons.size());
    int bottom = Area.height();
    std::size_t first = 0;
    while (first < Icons.size()) {
        // Fill one row, then place it on the current bottom.
        std::size_t end = first;
        int width = 0;
        int height = 0;
        // The end == first test admits the first icon even when it is wider than Area, so every
        // row takes at least one icon and the outer loop always advances.
        while (end < Icons.size() && (end == first || width + Icons[end].width() <= Area.width())) {
            width += Icons[end].width();
            height = std::max(height, Icons[end].height());
            ++end;
        }
        int x = 0;
        for (std::size_t i = first; i < end; ++i) {
            positions[i] = QPoint(x, bottom - Icons[i].height());
            x += Icons[i].width();
        }
        bottom -= height;
        first = end;
    }
    return positions;
}

}  // namespace axilo

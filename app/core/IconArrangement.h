// Where the minimised child windows go when the user arranges them: in rows
// along the bottom of the document area, left to right, each new row above
// the last.
#pragma once

#include <QPoint>
#include <QSize>

#include <vector>

namespace axilo {

// Top-left corner of each icon, in the order given. A row takes icons while
// they fit in Area's width (always at least one); a row is as high as its
// highest icon.
std::vector<QPoint> IconPositions(const QSize& Area, const std::vector<QSize>& Icons);

}  // namespace axilo

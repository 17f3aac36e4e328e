// The picture of the drilled-shaft properties window: a JPEG of a belled
// and a straight shaft, shipped in the program's resources.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace axilo {

inline const QString kShaftPictureResource = QStringLiteral(":/pictures/shaft_properties.jpg");
// The place the window gives it; the picture is stretched into it.
inline constexpr QSize kShaftPictureSize{240, 220};

// The picture stretched smoothly to kShaftPictureSize at the given device
// pixel ratio; a null pixmap when it cannot be read (no JPEG support).
QPixmap ShaftPicture(qreal DevicePixelRatio);

}  // namespace axilo

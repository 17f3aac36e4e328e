#include "DataEntryPicture.h"

#include <QImage>
#include <QImageReader>

// The resources live in a static library: nothing else would pull them in.
static void InitPictures()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)done;
}

namespace axilo {

QPixmap ShaftPicture(qreal DevicePixelRatio)
{
    InitPictures();
    QImageReader reader(kShaftPictureResource, "jpeg");
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(image.scaled(kShaftPictureSize * DevicePixelRatio, Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(DevicePixelRatio);
    return pixmap;
}

}  // namespace axilo

// Reading back a picture grabbed of a widget: where a painted text or
// drawing lies, so that a test can say what the picture must show.
#pragma once

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <cstdlib>

namespace axilo::test {

// Where Widget lies in a picture grabbed of Top (one of its ancestors).
inline QRect PlaceIn(const QWidget* Top, const QWidget* Widget)
{
    return QRect(Widget->mapTo(Top, QPoint(0, 0)), Widget->size());
}

// The most common colour of Region: its background.
inline QRgb Background(const QImage& Picture, const QRect& Region)
{
    QHash<QRgb, int> counts;
    QRgb most = 0;
    int mostCount = 0;
    for (int y = Region.top(); y <= Region.bottom(); ++y)
        for (int x = Region.left(); x <= Region.right(); ++x) {
            const QRgb c = Picture.pixel(x, y);
            if (++counts[c] > mostCount) {
                mostCount = counts[c];
                most = c;
            }
        }
    return most;
}

// A pixel of ink: far from the background in grey, more than the faint
// edge of an anti-aliased stroke.
inline bool IsInk(QRgb Pixel, QRgb Background) { return std::abs(qGray(Pixel) - qGray(Background)) > 80; }

// The smallest rectangle holding every pixel of ink in Region (clipped to the
// picture); empty when the region is blank.
inline QRect InkBounds(const QImage& Picture, const QRect& Region)
{
    const QRect r = Region & Picture.rect();
    if (r.isEmpty())
        return {};
    const QRgb back = Background(Picture, r);
    QRect ink;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (IsInk(Picture.pixel(x, y), back))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// How many pixels of Region are ink.
inline int InkCount(const QImage& Picture, const QRect& Region)
{
    const QRect r = Region & Picture.rect();
    if (r.isEmpty())
        return 0;
    const QRgb back = Background(Picture, r);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += IsInk(Picture.pixel(x, y), back);
    return n;
}

// The width the text of a label or edit takes when painted whole in Font
// (a label's "&" marks an access key and is not painted).
inline int TextWidth(const QFont& Font, QString Text)
{
    Text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return QFontMetrics(Font).horizontalAdvance(Text);
}

}  // namespace axilo::test

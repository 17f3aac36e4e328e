#include "PatternTiles.h"

#include <QPainter>
#include <QPolygon>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace axilo {

namespace {

QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void Dot(QImage& image, int x, int y, int size)
{
    for (int dy = 0; dy < size; ++dy)
        for (int dx = 0; dx < size; ++dx)
            image.setPixel((x + dx) % image.width(), (y + dy) % image.height(), qRgb(0, 0, 0));
}

// One-pixel lines rising to the right, Gap pixels apart.
QImage Diagonals(int size, int gap)
{
    QImage image = Blank(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x + y) % gap == 0)
                image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

// Square dots in rows Pitch apart, every other row shifted half a pitch.
QImage StaggeredDots(int size, int pitch, int dot)
{
    QImage image = Blank(size, size);
    for (int row = 0; row * pitch < size; ++row)
        for (int x = (row % 2) * pitch / 2; x < size; x += pitch)
            Dot(image, x, row * pitch, dot);
    return image;
}

// Horizontal dashes in rows, each row shifted by half a dash period.
QImage Dashes(int w, int h, int rows, int dash, int gap)
{
    QImage image = Blank(w, h);
    const int pitch = h / rows;
    const int period = dash + gap;
    for (int row = 0; row < rows; ++row) {
        const int y = row * pitch + pitch / 2;
        const int shift = (row % 2) * period / 2;
        for (int x = 0; x < w; ++x)
            if ((x + shift) % period < dash)
                image.setPixel(x, y, qRgb(0, 0, 0));
    }
    return image;
}

// Brick courses: a line on top of each course and vertical joints every
// Brick pixels, each course shifted by Brick / Stagger from the one above.
// With Strokes, a short diagonal stroke crosses every brick.
QImage Bricks(int w, int h, int courses, int brick, int stagger, bool strokes)
{
    QImage image = Blank(w, h);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    const int course = h / courses;
    for (int c = 0; c < courses; ++c) {
        const int top = c * course;
        p.drawLine(0, top, w - 1, top);
        const int shift = (c % stagger) * brick / stagger;
        for (int x = shift; x < w + brick; x += brick) {
            p.drawLine(x % w, top, x % w, top + course - 1);
            if (strokes) {
                const int mx = (x + brick / 2) % w;
                const int my = top + course / 2;
                const int r = std::max(1, course / 3);
                p.drawLine(mx - r, my + r, mx + r, my - r);
            }
        }
    }
    return image;
}

// A fixed sequence of numbers in [0, 1), the same on every run.
class Sequence {
public:
    explicit Sequence(std::uint32_t seed) : state_(seed) {}
    double Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / 16777216.0;
    }

private:
    std::uint32_t state_;
};

// Irregular pebble outlines (white inside) at fixed scattered places,
// drawn again across each edge so that the tile repeats without seams;
// with Stipple, a dot every Stipple pixels between them.
QImage Pebbles(int w, int h, int count, int radius, int stipple, std::uint32_t seed)
{
    QImage image = Blank(w, h);
    if (stipple > 0)
        for (int y = 0; y < h; y += stipple)
            for (int x = ((y / stipple) % 2) * stipple / 2; x < w; x += stipple)
                Dot(image, x, y, 1);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    Sequence s(seed);
    for (int i = 0; i < count; ++i) {
        const double cx = s.Next() * w;
        const double cy = s.Next() * h;
        const double rx = radius * (0.7 + 0.6 * s.Next());
        const double ry = radius * (0.5 + 0.4 * s.Next());
        QPolygon outline;
        constexpr int corners = 7;
        for (int k = 0; k < corners; ++k) {
            const double t = 2 * std::numbers::pi * k / corners;
            const double f = 0.75 + 0.25 * s.Next();
            outline << QPoint(static_cast<int>(std::lround(cx + std::cos(t) * rx * f)),
                              static_cast<int>(std::lround(cy + std::sin(t) * ry * f)));
        }
        for (int dx : {-w, 0, w})
            for (int dy : {-h, 0, h})
                p.drawPolygon(outline.translated(dx, dy));
    }
    return image;
}

std::array<QImage, 14> MakeTiles()
{
    return {
        StaggeredDots(80, 8, 2),              // 1: small dots
        StaggeredDots(96, 24, 4),             // 2: larger dots, far apart
        Dashes(30, 42, 6, 10, 5),             // 3: broken dashes
        Dashes(96, 69, 3, 32, 16),            // 4
        Bricks(30, 42, 6, 15, 2, false),      // 5: brick courses
        Bricks(96, 69, 3, 48, 3, false),      // 6
        Bricks(30, 42, 6, 15, 2, true),       // 7: bricks crossed by strokes
        Bricks(96, 69, 3, 48, 3, true),       // 8
        Pebbles(80, 80, 6, 6, 4, 9),          // 9: stipple and pebbles
        Pebbles(96, 192, 8, 12, 12, 10),      // 10
        Pebbles(80, 80, 7, 6, 0, 11),         // 11: pebbles only
        Pebbles(96, 192, 9, 12, 0, 12),       // 12
        Diagonals(80, 8),                     // 13: rising lines
        Diagonals(96, 48),                    // 14
    };
}

}  // namespace

const QImage& PatternTile(int Number)
{
    static const std::array<QImage, 14> tiles = MakeTiles();
    static const QImage none;
    if (Number < 1 || Number > 14)
        return none;
    return tiles[static_cast<std::size_t>(Number - 1)];
}

}  // namespace axilo

// Draws a belled and a straight drilled shaft in the ground with the
// symbols of the drilled-shaft properties window (B, Bb, Ang, Lue, Lle) and
// saves the drawing as a JPEG. Drawn at twice the size the window gives it
// (240 by 220), so that it stays sharp when scaled down.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 440;
constexpr qreal kGround = 70;
constexpr qreal kBase = 370;

const QColor kSky(250, 250, 247);
const QColor kSoil(222, 200, 160);
const QColor kConcrete(170, 172, 176);
const QColor kExcluded(205, 70, 55);
const QColor kInk(25, 25, 25);

void Arrowhead(QPainter& p, QPointF tip, QPointF from)
{
    const QPointF d = tip - from;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const qreal a = 10, w = 4;
    QPolygonF head;
    head << tip << tip - u * a + n * w << tip - u * a - n * w;
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
}

// A dimension line with arrowheads at both ends.
void Dimension(QPainter& p, QPointF a, QPointF b)
{
    p.drawLine(a, b);
    Arrowhead(p, a, b);
    Arrowhead(p, b, a);
}

void Label(QPainter& p, QPointF centre, const QString& text, bool subscriptTail = true)
{
    // "Lue" is L with the subscript "ue"; "Bb" is B with the subscript "b".
    QFont big = p.font();
    QFont small = big;
    small.setPixelSize(big.pixelSize() * 2 / 3);
    const QString head = subscriptTail ? text.left(1) : text;
    const QString tail = subscriptTail ? text.mid(1) : QString();
    const QFontMetricsF fb(big), fs(small);
    const qreal width = fb.horizontalAdvance(head) + fs.horizontalAdvance(tail);
    const qreal x = centre.x() - width / 2;
    const qreal y = centre.y() + fb.capHeight() / 2;
    p.setPen(kInk);
    p.drawText(QPointF(x, y), head);
    p.setFont(small);
    p.drawText(QPointF(x + fb.horizontalAdvance(head), y + fs.capHeight() / 2), tail);
    p.setFont(big);
}

// The side of a shaft stretch without side resistance: a red band.
void ExcludedZone(QPainter& p, qreal left, qreal right, qreal top, qreal bottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kExcluded);
    p.drawRect(QRectF(left - 4, top, 5, bottom - top));
    p.drawRect(QRectF(right - 1, top, 5, bottom - top));
}

void Shaft(QPainter& p, const QPolygonF& outline)
{
    p.setPen(QPen(kInk, 2));
    p.setBrush(kConcrete);
    p.drawPolygon(outline);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: shaft-picture OUTPUT.jpg\n");
        return 2;
    }
    // Fonts need the application object; no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kSky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    font.setBold(true);
    p.setFont(font);

    // The ground with its surface hatching.
    p.fillRect(QRectF(0, kGround, kWidth, kHeight - kGround), kSoil);
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(0, kGround), QPointF(kWidth, kGround));
    for (qreal x = 6; x < kWidth; x += 16)
        p.drawLine(QPointF(x, kGround), QPointF(x - 9, kGround + 9));

    // Belled shaft: stem B from the ground to the top of the bell, the
    // bell widening at Ang from the vertical to Bb, a short straight toe.
    const qreal bl = 95, br = 155;  // stem
    const qreal bellTop = 280, bellFoot = 345;
    const qreal flare = bellFoot - bellTop;  // 45 degrees
    const qreal bbl = bl - flare, bbr = br + flare;
    QPolygonF belled;
    belled << QPointF(bl, kGround - 12) << QPointF(br, kGround - 12) << QPointF(br, bellTop)
           << QPointF(bbr, bellFoot) << QPointF(bbr, kBase) << QPointF(bbl, kBase) << QPointF(bbl, bellFoot)
           << QPointF(bl, bellTop);
    Shaft(p, belled);

    // Straight shaft.
    const qreal sl = 325, sr = 385;
    QPolygonF straight;
    straight << QPointF(sl, kGround - 12) << QPointF(sr, kGround - 12) << QPointF(sr, kBase) << QPointF(sl, kBase);
    Shaft(p, straight);

    // Exclusion zones: Lue at the top of both, Lle above the bell and
    // above the base.
    const qreal lue = 125;
    const qreal lle = 70;
    ExcludedZone(p, bl, br, kGround, lue);
    ExcludedZone(p, bl, br, bellTop - lle, bellTop);
    ExcludedZone(p, sl, sr, kGround, lue);
    ExcludedZone(p, sl, sr, kBase - lle, kBase);

    p.setPen(QPen(kInk, 1.6));
    // B above the ground on both shafts.
    for (auto [l, r] : {std::pair{bl, br}, std::pair{sl, sr}}) {
        p.drawLine(QPointF(l, kGround - 16), QPointF(l, 14));
        p.drawLine(QPointF(r, kGround - 16), QPointF(r, 14));
        Dimension(p, QPointF(l, 24), QPointF(r, 24));
        Label(p, QPointF((l + r) / 2, 46), QStringLiteral("B"), false);
        p.setPen(QPen(kInk, 1.6));
    }

    // Lue and Lle beside each shaft (left of the belled, right of the
    // straight one).
    auto vertical = [&](qreal x, qreal top, qreal bottom, qreal tick0, qreal tick1, const QString& name,
                        qreal labelX) {
        p.setPen(QPen(kInk, 1.6));
        p.drawLine(QPointF(tick0, top), QPointF(tick1, top));
        p.drawLine(QPointF(tick0, bottom), QPointF(tick1, bottom));
        Dimension(p, QPointF(x, top), QPointF(x, bottom));
        Label(p, QPointF(labelX, (top + bottom) / 2), name);
    };
    vertical(bl - 28, kGround, lue, bl - 38, bl - 6, QStringLiteral("Lue"), bl - 62);
    vertical(bl - 28, bellTop - lle, bellTop, bl - 38, bl - 6, QStringLiteral("Lle"), bl - 62);
    vertical(sr + 28, kGround, lue, sr + 6, sr + 38, QStringLiteral("Lue"), sr + 62);
    vertical(sr + 28, kBase - lle, kBase, sr + 6, sr + 38, QStringLiteral("Lle"), sr + 62);

    // Bb under the bell.
    p.setPen(QPen(kInk, 1.6));
    p.drawLine(QPointF(bbl, kBase + 4), QPointF(bbl, kBase + 30));
    p.drawLine(QPointF(bbr, kBase + 4), QPointF(bbr, kBase + 30));
    Dimension(p, QPointF(bbl, kBase + 22), QPointF(bbr, kBase + 22));
    Label(p, QPointF((bbl + bbr) / 2, kBase + 48), QStringLiteral("Bb"));

    // Ang: between the vertical through the top of the bell and its side.
    p.setPen(QPen(kInk, 1.4, Qt::DashLine));
    p.drawLine(QPointF(br, bellTop), QPointF(br, bellFoot + 8));
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(Qt::NoBrush);
    const qreal r = 46;
    // Qt angles run counter-clockwise from 3 o'clock: down is 270, the bell
    // side (down and out at 45 degrees) is 315.
    p.drawArc(QRectF(br - r, bellTop - r, 2 * r, 2 * r), 270 * 16, 45 * 16);
    Label(p, QPointF(br + 30, bellTop + 66), QStringLiteral("Ang"), false);

    p.end();
    if (!image.save(QString::fromLocal8Bit(argv[1]), "JPEG", 92)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

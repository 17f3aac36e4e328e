/*
 * Paints the tool-bar and program icons in code on transparent pixmaps: 20×20 for each TToolIcon
 * kind, chosen by the switch in Draw, and 32×32 for the program icon. The helpers Sheet (a page
 * with a folded corner) and Ground (three bands of soil colours) are shared by several kinds, and
 * the fixed colours keep the pictures alike. All drawing is antialiased.
 */
#include "ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace axilo {

namespace {

// Every coordinate in Draw assumes this 20-pixel square.
constexpr int kSize = 20;

const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 245);
const QColor kSand(222, 196, 120);
const QColor kClay(170, 120, 80);
const QColor kRock(140, 140, 150);
const QColor kConcrete(120, 120, 120);

// The pen and brush set here stay set afterwards, so callers set their own before drawing further.
void Sheet(QPainter& p)
{
    // A page with a folded corner.
    QPainterPath page;
    page.moveTo(4, 2);
    page.lineTo(12, 2);
    page.lineTo(16, 6);
    page.lineTo(16, 18);
    page.lineTo(4, 18);
    page.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPath(page);
    // These two lines draw the fold over the corner cut off between (12,2) and (16,6).
    p.drawLine(12, 2, 12, 6);
    p.drawLine(12, 6, 16, 6);
}

void Ground(QPainter& p, const QRect& r)
{
    // Integer thirds, with the last band taking the remainder: height 15 gives 5, 5, 5; height 13
    // gives 4, 4, 5.
    const int third = r.height() / 3;
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(r.left(), r.top(), r.width(), third), kSand);
    p.fillRect(QRect(r.left(), r.top() + third, r.width(), third), kClay);
    p.fillRect(QRect(r.left(), r.top() + 2 * third, r.width(), r.height() - 2 * third), kRock);
}

void Draw(QPainter& p, TToolIcon kind)
{
    // A kind without a case draws nothing and leaves the pixmap transparent.
    switch (kind) {
    case TToolIcon::NewFile:
        Sheet(p);
        p.setPen(QPen(QColor(230, 170, 0), 2));
        p.drawLine(14, 12, 14, 18);
        p.drawLine(11, 15, 17, 15);
        break;
    case TToolIcon::OpenFile: {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(235, 200, 90));
        p.drawRect(2, 5, 14, 11);
        // The flap overlaps the lower part of the folder's back, so it reads as its open front.
        QPolygon flap({QPoint(4, 9), QPoint(19, 9), QPoint(16, 16), QPoint(2, 16)});
        p.setBrush(QColor(250, 220, 120));
        p.drawPolygon(flap);
        break;
    }
    case TToolIcon::SaveFile:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(60, 90, 160));
        p.drawRect(2, 2, 15, 15);
        p.setBrush(kPaper);
        p.drawRect(5, 2, 9, 6);
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(5, 11, 9, 6);
        break;
    case TToolIcon::Run:
        p.setPen(QPen(QColor(0, 90, 0), 1));
        p.setBrush(QColor(40, 170, 60));
        p.drawPolygon(QPolygon({QPoint(5, 3), QPoint(16, 10), QPoint(5, 17)}));
        break;
    case TToolIcon::SoilLayers:
        Ground(p, QRect(2, 3, 16, 15));
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(2, 3, 15, 14);
        p.drawLine(2, 8, 17, 8);
        p.drawLine(2, 13, 17, 13);
        p.drawLine(7, 3, 7, 17);
        break;
    case TToolIcon::ViewOutput:
        Sheet(p);
        p.setPen(QPen(kInk, 1));
        // y runs 8, 10, 12, 14. The lines at 8 and 12 end at x 13 and the others at x 14, giving
        // ragged lines of text.
        for (int y = 8; y <= 15; y += 2)
            p.drawLine(6, y, y % 4 == 0 ? 13 : 14, y);
        break;
    case TToolIcon::SoilProfile:
        Ground(p, QRect(1, 6, 18, 13));
        p.setPen(QPen(kInk, 1));
        p.drawLine(1, 6, 18, 6);
        p.setBrush(kConcrete);
        // The shaft runs from y 2 to 16 across the surface line at y 6, so it stands above and
        // into the ground.
        p.drawRect(8, 2, 4, 14);
        break;
    case TToolIcon::CombinedPlot:
        p.setPen(QPen(kInk, 1));
        p.drawLine(3, 2, 3, 18);
        p.drawLine(3, 2, 18, 2);
        p.setPen(QPen(QColor(200, 40, 40), 1.5));
        // Three lines from one origin fan out at different slopes, one per colour.
        p.drawLine(3, 3, 9, 17);
        p.setPen(QPen(QColor(40, 40, 200), 1.5));
        p.drawLine(3, 3, 13, 17);
        p.setPen(QPen(QColor(0, 140, 0), 1.5));
        p.drawLine(3, 3, 18, 15);
        break;
    case TToolIcon::LoadSettlement: {
        p.setPen(QPen(kInk, 1));
        p.drawLine(3, 2, 3, 18);
        p.drawLine(3, 2, 18, 2);
        QPainterPath curve;
        curve.moveTo(3, 3);
        curve.cubicTo(12, 4, 16, 8, 17, 17);
        p.setPen(QPen(QColor(200, 40, 40), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
        break;
    }
    }
}

QPixmap Picture(TToolIcon kind)
{
    QPixmap pixmap(kSize, kSize);
    // Filled first so every pixel the drawing leaves uncovered is transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, kind);
    return pixmap;
}

}  // namespace

QIcon ToolIcon(TToolIcon Kind)
{
    return QIcon(Picture(Kind));
}

QIcon ProgramIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Ground fills y 10 to 31; 22 rows give bands of 7, 7 and 8.
    Ground(p, QRect(0, 10, 32, 22));
    p.setPen(QPen(kInk, 1));
    p.drawLine(0, 10, 31, 10);
    p.setBrush(kConcrete);
    // Stem and bell.
    p.drawPolygon(QPolygon({QPoint(13, 3), QPoint(19, 3), QPoint(19, 22), QPoint(24, 29), QPoint(8, 29),
                            QPoint(13, 22)}));
    return QIcon(pixmap);
}

}  // namespace axilo

// The end of a program that drew: no thread of Qt's pool may still be
// ending when the process exits (a leak checker then finds the thread's
// data unreachable).
#include "WorkerThreads.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace axilo {
namespace {

// Fills a picture as a window's backing store is filled: spans this wide
// are filled on the pool's threads.
void DrawWideFill()
{
    QImage image(1200, 900, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(10, 20, 30, 128));
    painter.setPen(QPen(Qt::red, 40));
    painter.drawLine(0, 0, 1200, 900);
}

TEST(WorkerThreads, NoPoolThreadIsLeftAfterTheEnd)
{
    // The application object's own waitForDone() leaves most of the
    // threads still unwinding when it returns; several rounds make sure an
    // end that does no more is caught.
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        DrawWideFill();
        // Work handed to the pool directly, as other drawing does.
        for (int i = 0; i < 4; ++i)
            QThreadPool::globalInstance()->start([] {});
        ASSERT_GT(PoolThreadCount(), 0);
        EXPECT_TRUE(EndWorkerThreads());
        EXPECT_EQ(PoolThreadCount(), 0);
    }
}

}  // namespace
}  // namespace axilo

// Turning the mouse wheel in a test as the window system does: the pointer
// rests on a widget, and the window under it is handed the wheel, which
// goes to the widget under the pointer and on to its parents while none
// takes it.
#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace axilo::test {

// Notches of the wheel with the pointer at the middle of Target, one
// event per notch; a positive count turns it towards the user (down).
inline void TurnWheel(QWidget* Target, int Notches)
{
    ASSERT_NE(Target, nullptr);
    ASSERT_TRUE(Target->isVisible());
    QWidget* top = Target->window();
    ASSERT_NE(top->windowHandle(), nullptr);
    const QPoint local = Target->rect().center();
    const QPoint inTop = Target->mapTo(top, local);
    ASSERT_EQ(top->childAt(inTop), Target) << "the pointer would not rest on the widget";
    const int step = Notches > 0 ? -QWheelEvent::DefaultDeltasPerStep : QWheelEvent::DefaultDeltasPerStep;
    for (int i = 0; i < std::abs(Notches); ++i) {
        QWheelEvent wheel(QPointF(inTop), QPointF(Target->mapToGlobal(local)), QPoint(), QPoint(0, step),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from the window system: an event no widget takes goes on to
        // the parents.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::sendEvent(top->windowHandle(), &wheel);
    }
}

}  // namespace axilo::test

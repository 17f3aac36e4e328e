// Information boxes shown as the program shows them: a modal box with its
// own event loop, taking the activation and the focus while it shows, and
// closed by the user's OK as soon as it is up. Each message is recorded, so
// a test sees every box that one action raised. When a box closes, the
// activation goes back to its window, as a window manager gives it back.
#pragma once

#include "InfoBox.h"
#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace axilo::test {

class TShownBoxes {
public:
    TShownBoxes()
    {
        previous_ = SetInformationHook([this](QWidget* Parent, const std::string& Message) {
            messages.push_back(Message);
            TCopyableMessageBox box(QMessageBox::Information, QStringLiteral("Axilo 2012"),
                                    QString::fromStdString(InfoBoxText(Message)), QMessageBox::Ok, Parent);
            QPointer<TCopyableMessageBox> open(&box);
            // OK once the box has taken the activation, as a user's click.
            QTimer::singleShot(0, &box, [open] {
                if (!open)
                    return;
                (void)QTest::qWaitForWindowActive(open.data(), 500);
                if (open)
                    open->accept();
            });
            box.exec();
            // The window manager gives the activation back to the box's
            // window when the box closes.
            if (QWidget* owner = Parent ? Parent->window() : nullptr; owner && owner->isVisible()) {
                owner->activateWindow();
                (void)QTest::qWaitForWindowActive(owner, 500);
            }
        });
    }
    ~TShownBoxes() { SetInformationHook(previous_); }
    TShownBoxes(const TShownBoxes&) = delete;
    TShownBoxes& operator=(const TShownBoxes&) = delete;

    std::vector<std::string> messages;

private:
    InformationHook previous_;
};

}  // namespace axilo::test

// Information boxes of the widgets. Every box goes through one hook, so
// tests (and anything else that must not block) can take the messages.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QMessageBox>

class QWidget;

namespace axilo {

// Receives the message as raised, "\r" marking line breaks.
using InformationHook = std::function<void(QWidget* parent, const std::string& message)>;

// Installs a hook and returns the one it replaces; an empty hook brings
// back the default, a modal information box with one OK button.
InformationHook SetInformationHook(InformationHook hook);

void ShowInformation(QWidget* parent, std::string_view message);

// Installed by a program at start-up: the default information box as the
// hook, and messages of the model code (InfoBox) routed through the hook,
// so that they show in the same box and tests can take them.
void InstallInformationBoxes();

// A message box in which Ctrl+C puts its title, text and buttons on the
// clipboard, as message boxes of other desktops do, so that a message can
// be passed on whole.
class TCopyableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    QString CopyText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace axilo

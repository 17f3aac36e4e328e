#include "MessageBoxes.h"

#include "InfoBox.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <utility>

namespace axilo {

namespace {

void DefaultInformation(QWidget* parent, const std::string& message)
{
    // Without an application object there is no box to show.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", InfoBoxText(message).c_str());
        return;
    }
    QMessageBox::information(parent, QGuiApplication::applicationDisplayName(),
                             QString::fromStdString(InfoBoxText(message)), QMessageBox::Ok);
}

InformationHook& Hook()
{
    static InformationHook hook = DefaultInformation;
    return hook;
}

// Messages of the model code (InfoBox) take the same way as the widgets'
// own, so the program shows them in a box and tests can take them.
const bool g_infoBoxPresenter = [] {
    SetInfoBoxPresenter([](const std::string& text) {
        QWidget* parent = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeWindow()
                                                                                   : nullptr;
        ShowInformation(parent, text);
    });
    return true;
}();

}  // namespace

InformationHook SetInformationHook(InformationHook hook)
{
    if (!hook)
        hook = DefaultInformation;
    return std::exchange(Hook(), std::move(hook));
}

void ShowInformation(QWidget* parent, std::string_view message)
{
    // A copy: the hook may replace itself while it runs.
    const InformationHook hook = Hook();
    hook(parent, std::string(message));
}

}  // namespace axilo

#include "MessageBoxes.h"

#include "InfoBox.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <utility>

namespace axilo {

namespace {

void DefaultInformation(QWidget* parent, const std::string& message)
{
    QMessageBox::information(parent, QGuiApplication::applicationDisplayName(),
                             QString::fromStdString(InfoBoxText(message)), QMessageBox::Ok);
}

InformationHook& Hook()
{
    static InformationHook hook = DefaultInformation;
    return hook;
}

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

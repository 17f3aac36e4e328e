#include "MessageBoxes.h"

#include "InfoBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QKeyEvent>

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
    TCopyableMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                            QString::fromStdString(InfoBoxText(message)), QMessageBox::Ok, parent);
    box.exec();
}

InformationHook& Hook()
{
    static InformationHook hook = DefaultInformation;
    return hook;
}

}  // namespace

void InstallInformationBoxes()
{
    SetInformationHook({});
    SetInfoBoxPresenter([](const std::string& text) {
        QWidget* parent = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeWindow()
                                                                                   : nullptr;
        ShowInformation(parent, text);
    });
}

InformationHook SetInformationHook(InformationHook hook)
{
    if (!hook)
        hook = DefaultInformation;
    return std::exchange(Hook(), std::move(hook));
}

QString TCopyableMessageBox::CopyText() const
{
    const QString rule = QStringLiteral("---------------------------\n");
    QStringList names;
    for (QAbstractButton* button : buttons())
        names << button->text().remove(QLatin1Char('&'));
    return rule + windowTitle() + QLatin1Char('\n') + rule + text() + QLatin1Char('\n') + rule +
           names.join(QLatin1String("   ")) + QLatin1Char('\n') + rule;
}

void TCopyableMessageBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(CopyText());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void ShowInformation(QWidget* parent, std::string_view message)
{
    // A copy: the hook may replace itself while it runs.
    const InformationHook hook = Hook();
    hook(parent, std::string(message));
}

}  // namespace axilo

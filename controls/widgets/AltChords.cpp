#include "AltChords.h"

#include <QKeyEvent>

namespace axilo {

bool IsAltChordText(const QKeyEvent& Event)
{
    const Qt::KeyboardModifiers m = Event.modifiers();
    if (!(m & Qt::AltModifier))
        return false;
    // AltGr's characters are text. On X11 and Wayland AltGr is the level-3
    // shift, not Alt: its characters come without Qt::AltModifier (plain,
    // or with Qt::GroupSwitchModifier from a Mode_switch key, which is text
    // even when Alt is held as well). Windows reports AltGr as Ctrl+Alt,
    // and on macOS Option (Qt's Alt) types characters of its own.
    if (m & Qt::GroupSwitchModifier)
        return false;
#if defined(Q_OS_MACOS)
    return false;
#else
#if defined(Q_OS_WIN)
    if (m & Qt::ControlModifier)
        return false;
#endif
    const QString text = Event.text();
    return !text.isEmpty() && text.at(0).isPrint();
#endif
}

}  // namespace axilo

// Alt chords are commands (the access keys of buttons and menus), never
// text. A chord that matches no enabled access key still reaches the
// focused control as a key press carrying its letter, which a line editor
// would type and a drop-down list would search for: the grid and its lists
// drop such presses.
#pragma once

class QKeyEvent;

namespace axilo {

// True for a key press with Alt held whose text a control would type.
// Keys that make text with Alt on this platform are not such chords (see
// the definition).
bool IsAltChordText(const QKeyEvent& Event);

}  // namespace axilo

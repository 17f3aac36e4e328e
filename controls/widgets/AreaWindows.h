// Showing windows in a document area (QMdiArea) so that every window that
// shows can be reached and has its frame. The arithmetic is in
// DocumentArea.h.
#pragma once

class QMdiArea;
class QMdiSubWindow;

namespace axilo {

// Brings Sub to the front of its area, shown and active. A window that
// cannot be maximised (fixed size) shows normally, with its frame, also
// over a maximised window, which is restored first. A window shown for the
// first time (Placed false) is moved inside the visible area.
void ShowInArea(QMdiSubWindow* Sub, bool Placed);

// Window > Cascade: the windows that are neither minimised nor hidden
// step down from the top-left corner, each keeping its size (at least the
// size it needs to be usable), and are repainted.
void CascadeArea(QMdiArea* Area);

// The area scrolls to windows that lie outside its visible part.
void LetAreaScroll(QMdiArea* Area);

}  // namespace axilo

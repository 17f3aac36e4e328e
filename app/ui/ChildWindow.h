// What the main window asks of the windows in its document area besides
// closing (a window refuses to close by ignoring its close event).
#pragma once

class QMdiSubWindow;

namespace axilo {

class TChildWindow {
public:
    virtual ~TChildWindow() = default;
    // The deactivation step: stores the window's pending edits into the
    // project. False when an entry is refused; the window has then shown its
    // message and taken the focus back, and nothing was stored.
    virtual bool CommitEdits() = 0;
};

// Commits the window shown in Sub: a TChildWindow, or a table editor
// window, whose pending cell is stored or refused. Windows with nothing
// to store (graphs, the elevation view) always succeed.
bool CommitChild(QMdiSubWindow* Sub);

}  // namespace axilo

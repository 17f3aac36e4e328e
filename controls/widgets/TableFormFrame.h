// The window around a table editor window: a child window of the document
// area, a dialog (modal, or while there is no document area), or nothing
// when the form is embedded in a host control. The form asks it to show,
// raise, size and free the window without caring which one it is.
#pragma once

#include "TableFormController.h"

#include <QRect>
#include <QSize>

#include <optional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace axilo {

class TTableForm;
class TTableFormDialog;

class TTableFormFrame {
public:
    // Host: the control to embed the form in, or nullptr. Area: the document
    // area for a form that is neither embedded nor modal, or nullptr.
    TTableFormFrame(TTableForm& Form, QWidget* Host, QMdiArea* Area, bool Modal);

    QWidget* Window() const { return window_; }
    QMdiSubWindow* SubWindow() const { return subWindow_; }
    bool Embedded() const;

    // The first showing. A modal dialog runs until it closes: the form is
    // freed then, and nothing of it may be touched after; true then.
    bool ShowFirst(bool Modal);
    // Brings a shown window back (restored, active, in front).
    void Raise();
    // Makes the window active again, without restoring it.
    void Activate();
    void Close();
    // Hides the window without a close query, then frees it (later).
    void Drop();
    void Free();

    // Border and title of the window around the form's client area.
    QSize Extra() const;
    // Gives the window the form's client size. While a border is dragged
    // (Edge, Dragged) the edges not dragged stay where they are.
    void Resize(int Width, int Height, std::optional<TSizingEdge> Edge, const QRect& Dragged);

private:
    // The active child window (or window), raised.
    void ToFront();

    TTableForm* form_;
    QWidget* window_ = nullptr;
    QMdiSubWindow* subWindow_ = nullptr;
    TTableFormDialog* dialog_ = nullptr;
};

}  // namespace axilo

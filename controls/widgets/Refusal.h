// One refusal at a time, for the whole program. A refused entry shows one
// information box and gives the focus back to the entry. The box and the
// focus given back move the focus and the activation between windows; none
// of the checks those moves would set off (a field left, a window
// deactivated, a cell left) may run while a refusal is under way, or one
// action of the user would show the message twice. Every refusal path (the
// numeric edit, the data-entry windows, the table editor, the graph
// dialogs) asks and holds this one guard.
#pragma once

#include <string_view>

class QWidget;

namespace axilo {

// True while a check that may refuse, or a refusal, is under way: focus and
// activation changes are then the refusal's own and check nothing.
bool RefusalUnderWay();

// Holds the guard for its lifetime; holds nest.
class TRefusalScope {
public:
    TRefusalScope();
    ~TRefusalScope();
    TRefusalScope(const TRefusalScope&) = delete;
    TRefusalScope& operator=(const TRefusalScope&) = delete;

private:
    bool saved_;
};

// Refuses an entry: shows Message in an information box, then gives the
// focus back to Entry when it still exists and shows. The rest of the
// user's action is dropped: a click on another window that took the focus
// from the entry goes no further once the box is closed. While a refusal
// box is already up, a second refusal shows nothing (the first one gives
// its entry the focus back); false then.
bool RefuseEntry(QWidget* Parent, std::string_view Message, QWidget* Entry);

}  // namespace axilo

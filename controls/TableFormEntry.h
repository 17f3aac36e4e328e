// What the table editor window does with the user's entries, free of any
// display: typed text stored or refused, a choice from a drop-down list, and
// the refused entry that one action of the user must not see refused twice.
// The window (TTableForm) hands in the cell and its text and shows the
// answers.
#pragma once

#include "TableFormController.h"

#include <optional>
#include <string>
#include <string_view>

namespace axilo {

class TEnumColumn;
class TGridTable;

// Stores Text, typed into (or shown in) data row Row of visible column
// Position. Nothing happens for a cell outside the table, a column edited
// through its own editors, or the text the cell shows (a value of more
// digits than it shows keeps them). The table is marked changed only when
// the value is new: a save question after nothing changed teaches the user
// to answer No. Returns the message of a refusal (EAssignError), with the
// cell's value as it was; other errors pass on.
std::optional<std::string> CommitCellText(TGridTable& Table, int Position, int Row, std::string_view Text);

// The drop-down list at editor Position of Column chose item Item (from
// 0). A new choice marks the table changed like a typed one. Errors of the
// column pass on.
void ChooseListItem(TEnumColumn& Column, int Position, int Item);

// The entry refused during the action of the user being handled (the
// click that deactivated the window goes on activating and raising the
// window clicked once the message is gone): that action finds the same
// entry and does not refuse it again.
class TRefusedEntry {
public:
    // False when an entry of this action is remembered already.
    bool Remember(TGridCell Cell, std::string Text);
    // The action is done with.
    void Forget() { entry_.reset(); }
    bool Holds(TGridCell Cell, std::string_view Text) const;

private:
    struct TEntry {
        TGridCell Cell;
        std::string Text;
    };
    std::optional<TEntry> entry_;
};

}  // namespace axilo

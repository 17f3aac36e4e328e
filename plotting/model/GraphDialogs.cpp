/*
 * Computes control rectangles for two resizable dialogs. The client size is first raised to each
 * dialog's minimum, and the controls are then stacked downward so that the list takes whatever
 * height is left. The file also holds the small string and index rules of the curve activation
 * list.
 */
#include "GraphDialogs.h"

#include <algorithm>

namespace axilo {

TLineNamesLayout LineNamesLayout(int Width, int Height, const TLineNamesHeights& H)
{
    const int w = std::max(Width, kLineNamesMinWidth);
    const int h = std::max(Height, kLineNamesMinHeight);
    TLineNamesLayout l;
    l.Label1 = {10, H.Label1Top, w - 20, H.Label1};
    // The list gets the height left after the fixed controls and 40 pixels of gaps. At the minimum
    // 195 x 167 with default heights, it is 167 - 112 = 55 high, and the buttons sit at top 130.
    l.List = {10, H.Label1Top + H.Label1 + 5, w - 20, h - (H.Label1 + H.Label2 + H.Edit + H.Button + 40)};
    l.Label2 = {10, l.List.Top + l.List.Height + 5, w - 20, H.Label2};
    l.Edit = {10, l.Label2.Top + H.Label2 + 5, w - 20, H.Edit};
    l.Ok = {20, l.Edit.Top + H.Edit + 5, H.OkWidth, H.Button};
    l.Cancel = {w - 20 - H.CancelWidth, l.Ok.Top, H.CancelWidth, H.Button};
    return l;
}

TActiveLinesLayout ActiveLinesLayout(int Width, int Height, const TActiveLinesHeights& H)
{
    const int w = std::max(Width, kActiveLinesMinWidth);
    const int h = std::max(Height, kActiveLinesMinHeight);
    TActiveLinesLayout l;
    l.Label1 = {10, H.Label1Top, w - 20, H.Label1};
    l.Heads = {10, H.Label1Top + H.Label1 + 10, w - 20, H.Heads};
    l.List = {10, l.Heads.Top + H.Heads, w - 20,
              h - (H.Label1Top + H.Label1 + H.Heads + 3 * H.Button + 50)};
    l.Selected = {15, l.List.Top + l.List.Height + 10, H.SelectedWidth, H.Button};
    l.All = {10, l.Selected.Top + H.Button + 10, H.AllWidth, H.Button};
    l.None = {w - 10 - H.NoneWidth, l.All.Top, H.NoneWidth, H.Button};
    l.Ok = {20, l.All.Top + H.Button + 10, H.OkWidth, H.Button};
    l.Cancel = {w - 20 - H.CancelWidth, l.Ok.Top, H.CancelWidth, H.Button};
    return l;
}

std::string ToggleState(const std::string& State)
{
    // Any text other than the active state toggles to active.
    return State == kActiveState ? kInactiveState : kActiveState;
}

std::string ActiveLinesEntry(const std::string& State, const std::string& Name)
{
    return State + "   " + Name;
}

std::vector<int> EntriesToToggle(const std::vector<int>& Selected, int Current)
{
    // With one entry selected, the current entry is toggled even when it is not the selected one.
    if (Selected.size() == 1)
        return Current >= 0 ? std::vector<int>{Current} : std::vector<int>{};
    return Selected;
}

}  // namespace axilo

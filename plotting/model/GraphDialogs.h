// The arithmetic of the graph dialogs: the layouts of the legend editor
// and of the Active Curves dialog, and the curve states of the latter.
#pragma once

#include <string>
#include <vector>

namespace axilo {

struct TDialogRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TDialogRect&) const = default;
};

// ---- legend editor ----

inline constexpr int kLineNamesMinWidth = 195;
inline constexpr int kLineNamesMinHeight = 167;

struct TLineNamesHeights {
    int Label1 = 13;
    int Label2 = 13;
    int Edit = 21;
    int Button = 25;
    int OkWidth = 75;
    int CancelWidth = 75;
    int Label1Top = 8;
};

struct TLineNamesLayout {
    TDialogRect Label1, List, Label2, Edit, Ok, Cancel;
};

// Controls from top to bottom in a client area of at least 195 x 167.
TLineNamesLayout LineNamesLayout(int Width, int Height, const TLineNamesHeights& H);

// ---- Active Curves ----

inline constexpr int kActiveLinesMinWidth = 190;
inline constexpr int kActiveLinesMinHeight = 234;

struct TActiveLinesHeights {
    int Label1 = 13;
    int Label1Top = 8;
    int Heads = 13;  // the column heads "Active :" and "Curve"
    int Button = 25;
    int SelectedWidth = 170;
    int AllWidth = 80;
    int NoneWidth = 90;
    int OkWidth = 75;
    int CancelWidth = 75;
};

struct TActiveLinesLayout {
    TDialogRect Label1, Heads, List, Selected, All, None, Ok, Cancel;
};

TActiveLinesLayout ActiveLinesLayout(int Width, int Height, const TActiveLinesHeights& H);

// States of the curve list.
inline constexpr const char* kActiveState = " yes : ";
inline constexpr const char* kInactiveState = " no  : ";

// The other state.
std::string ToggleState(const std::string& State);
// Entry text: state, three blanks, name.
std::string ActiveLinesEntry(const std::string& State, const std::string& Name);

// Which entries "Activate/Desactivate Selected" toggles: the current one
// when exactly one is selected, each selected one when several, none when
// none (Current -1 when there is no current entry).
std::vector<int> EntriesToToggle(const std::vector<int>& Selected, int Current);

}  // namespace axilo

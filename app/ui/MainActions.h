// Every menu, menu item and tool-bar button of the main window, made once
// with the program's own captions, shortcuts and hints. Each action has an
// object name (listed beside it), so that windows and tests can find it.
// The main window wires them (MainWindow.cpp).
#pragma once

#include <QList>

#include <array>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QToolBar;

namespace axilo {

struct TMainActions {
    static constexpr int kRecentItems = 10;
    static constexpr int kWindowItems = 50;

    // Builds the menu bar and the tool bar of Window.
    explicit TMainActions(QMainWindow& Window);

    QMenu* FileMenu;          // "&File"
    QAction* New;             // "FileNew"
    QAction* Open;            // "FileOpen"
    QAction* Save;            // "FileSave"
    QAction* SaveAs;          // "FileSaveAs"
    std::array<QAction*, kRecentItems> Recent;  // "FileRecent1" .. "FileRecent10"
    QAction* RecentSeparator; // "FileRecentSeparator"
    QAction* Exit;            // "FileExit"

    QMenu* DataMenu;          // "Da&ta"
    QAction* Title;           // "DataTitle"
    QMenu* UnitsMenu;         // "&Units"
    QActionGroup* UnitsGroup;
    QAction* EnglishUnits;    // "DataEnglishUnits"
    QAction* SIUnits;         // "DataSIUnits"
    QMenu* DesignMethodMenu;  // "Design Method (ASD or LRFD)"
    QAction* ASD;             // "DataASD"
    QAction* LRFD;            // "DataLRFD"
    QAction* ShaftProperties; // "DataShaftProperties"
    QAction* SoilLayers;      // "DataSoilLayers"
    QAction* FactorOfSafety;  // "DataFactorOfSafety"
    QMenu* ComputationMethodsMenu;  // "&Computation Methods"
    QActionGroup* ComputationMethodsGroup;
    QAction* SpecifyLength;   // "DataSpecifyLength"
    QAction* SpecifyLoad;     // "DataSpecifyLoad"
    QAction* WaterTable;      // "DataWaterTable"
    QAction* ControlOptions;  // "DataControlOptions"

    QMenu* ComputationMenu;   // "&Computation"
    QAction* Run;             // "CompRun"
    QAction* EditInput;       // "CompInput"
    QAction* EditRunNotes;    // "CompKernel"
    QAction* EditOutput;      // "CompOutput"
    QAction* ViewElevation;   // "CompViewElevation"

    // The graph commands, named after the graphs they show.
    QMenu* GraphicsMenu;      // "&Graphics"
    QAction* SkinFriction;    // "pltSkin"
    QAction* TipResistance;   // "pltTip"
    QAction* TotalCapacity;   // "pltTotal"
    QAction* FSSkinFriction;  // "FSpltSkin"
    QAction* FSTipResistance; // "FSpltTip"
    QAction* FSTotalCapacity; // "FSpltTotal"
    QAction* Combined;        // "pltCombine"
    QAction* CombinedFS;      // "pltCombineD"
    QAction* LoadSettlement;  // "pltAxial"
    QAction* UpperBound;      // "pltUpper"
    QAction* LowerBound;      // "pltLower"
    QAction* CombinedSettlement;  // "pltCombinedSettle"
    // Every item of the Graphics menu, separators included, in order.
    QList<QAction*> GraphicsItems;

    QMenu* WindowMenu;        // "&Window"
    QAction* Cascade;         // "WindowCascade"
    QAction* ArrangeIcons;    // "WindowArrangeIcons"
    QAction* WindowSeparator; // "WindowSeparator"
    std::array<QAction*, kWindowItems> Windows;  // "Window1" .. "Window50"

    QMenu* HelpMenu;          // "&Help"
    QAction* Contents;        // "HelpContents"
    QAction* UsersManual;     // "HelpUsersManual"
    QAction* TechnicalManual; // "HelpTechnicalManual"
    QAction* About;           // "HelpAbout"
    QAction* CheckUpdates;    // "HelpCheckUpdates"

    // Tool bar, left to right; the hint is the tool tip.
    QToolBar* ToolBar;        // "MainToolBar"
    QAction* ToolNew;         // "New File"
    QAction* ToolOpen;        // "Open File"
    QAction* ToolSave;        // "Save File"
    QAction* ToolRun;         // "Run Data File"
    QAction* ToolSoilLayers;  // "Soil layer Data"
    QAction* ToolViewOutput;  // "View Output"
    QAction* ToolSoilProfile; // "View Soil Profile"
    QAction* ToolCombinedPlot;      // "Combined Plot", disabled until plot data are read
    QAction* ToolLoadSettlement;    // "Load vs. Settlement", likewise

    // Every top-level menu, left to right.
    QList<QMenu*> Menus() const;
};

}  // namespace axilo

/*
 * Builds the main window's menu bar and tool bar in a fixed left-to-right order and keeps a
 * pointer to every menu and action it makes in TMainActions' fields. Four local helpers make plain
 * items, checkable grouped items, named separators and icon tool buttons, and each gives its
 * action an object name. Nothing is connected here. The code only fixes each action's initial
 * visibility and enabled state, and the main window wires the commands and refreshes the
 * recent-file, window-list and graphics entries as their menus open.
 */
#include "MainActions.h"

#include "ToolIcons.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace axilo {

namespace {

// Appends caption as a new action at the end of menu. The object name lets other code find the
// action by name. The default empty key leaves the action without a shortcut.
QAction* Item(QMenu* menu, const QString& caption, const QString& name, QKeySequence key = {})
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}

// Makes the item checkable and joins it to group; a QActionGroup is exclusive by default, so
// checking one member unchecks the others.
QAction* Radio(QMenu* menu, QActionGroup* group, const QString& caption, const QString& name)
{
    QAction* a = Item(menu, caption, name);
    a->setCheckable(true);
    group->addAction(a);
    return a;
}

// Returns the separator's action so the caller can hide it later or keep it in a list.
QAction* Separator(QMenu* menu, const QString& name)
{
    QAction* a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

// The hint serves as the button's text, object name, tool tip and status tip. The 25 by 25 fixed
// size applies only when the tool bar made a QToolButton for the action.
QAction* Tool(QToolBar* bar, TToolIcon icon, const QString& hint)
{
    QAction* a = bar->addAction(ToolIcon(icon), hint);
    a->setObjectName(hint);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
        button->setFixedSize(25, 25);
    return a;
}

}  // namespace

TMainActions::TMainActions(QMainWindow& Window)
{
    QMenuBar* bar = Window.menuBar();

    FileMenu = bar->addMenu(QObject::tr("&File"));
    FileMenu->setObjectName("FileMenu");
    New = Item(FileMenu, QObject::tr("&New"), "FileNew", QKeySequence(Qt::CTRL | Qt::Key_N));
    Open = Item(FileMenu, QObject::tr("&Open..."), "FileOpen", QKeySequence(Qt::CTRL | Qt::Key_O));
    Save = Item(FileMenu, QObject::tr("&Save"), "FileSave", QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs = Item(FileMenu, QObject::tr("Save &As..."), "FileSaveAs");
    Separator(FileMenu, "FileSeparator");
    // Recent-file slots start empty and hidden; FileMenuStep in MainWindow fills and shows them
    // when the File menu opens. Names count from 1, so slot 0 is "FileRecent1".
    for (int i = 0; i < kRecentItems; ++i) {
        Recent[i] = Item(FileMenu, QString(), QStringLiteral("FileRecent%1").arg(i + 1));
        Recent[i]->setVisible(false);
    }
    // Hidden until at least one recent file exists, so an empty list leaves no stray separator.
    RecentSeparator = Separator(FileMenu, "FileRecentSeparator");
    RecentSeparator->setVisible(false);
    Exit = Item(FileMenu, QObject::tr("E&xit"), "FileExit");

    DataMenu = bar->addMenu(QObject::tr("Da&ta"));
    DataMenu->setObjectName("DataMenu");
    Title = Item(DataMenu, QObject::tr("&Title"), "DataTitle");
    UnitsMenu = DataMenu->addMenu(QObject::tr("&Units"));
    UnitsMenu->setObjectName("UnitsMenu");
    // Parented to the menu so the group is deleted with it; being exclusive, it makes English and
    // SI a radio pair.
    UnitsGroup = new QActionGroup(UnitsMenu);
    EnglishUnits = Radio(UnitsMenu, UnitsGroup, QObject::tr("&English Units (lbs, in)"), "DataEnglishUnits");
    SIUnits = Radio(UnitsMenu, UnitsGroup, QObject::tr("&SI Units (kN, m)"), "DataSIUnits");
    DesignMethodMenu = DataMenu->addMenu(QObject::tr("Design Method (ASD or LRFD)"));
    DesignMethodMenu->setObjectName("DesignMethodMenu");
    ASD = Item(DesignMethodMenu, QObject::tr("ASD (Allowable Stress Design)"), "DataASD");
    LRFD = Item(DesignMethodMenu, QObject::tr("LRFD (Load Resistance Factor Design)"), "DataLRFD");
    // ASD and LRFD are checkable but share no group, so Qt does not keep them exclusive.
    // DataMenuStep sets both check marks from the project's design method each time the Data menu
    // opens.
    ASD->setCheckable(true);
    LRFD->setCheckable(true);
    ShaftProperties = Item(DataMenu, QObject::tr("&Drilled-Shaft Properties"), "DataShaftProperties");
    SoilLayers = Item(DataMenu, QObject::tr("Soil &Layer Data"), "DataSoilLayers");
    FactorOfSafety = Item(DataMenu, QObject::tr("&Factor of Safety (Allowable Stress Design)"), "DataFactorOfSafety");
    ComputationMethodsMenu = DataMenu->addMenu(QObject::tr("&Computation Methods"));
    ComputationMethodsMenu->setObjectName("ComputationMethodsMenu");
    // Exclusive, like the units group, so only one computation method shows as checked.
    ComputationMethodsGroup = new QActionGroup(ComputationMethodsMenu);
    SpecifyLength = Radio(ComputationMethodsMenu, ComputationMethodsGroup, QObject::tr("Specify the shaft length"),
                          "DataSpecifyLength");
    SpecifyLoad = Radio(ComputationMethodsMenu, ComputationMethodsGroup, QObject::tr("Specify the design load"),
                        "DataSpecifyLoad");
    WaterTable = Item(DataMenu, QObject::tr("&Water Table"), "DataWaterTable");
    Separator(DataMenu, "DataSeparator");
    ControlOptions = Item(DataMenu, QObject::tr("Control &Options..."), "DataControlOptions");

    ComputationMenu = bar->addMenu(QObject::tr("&Computation"));
    ComputationMenu->setObjectName("ComputationMenu");
    Run = Item(ComputationMenu, QObject::tr("&Run Analysis"), "CompRun");
    Separator(ComputationMenu, "CompSeparator1");
    EditInput = Item(ComputationMenu, QObject::tr("Edit I&nput Text"), "CompInput");
    EditRunNotes = Item(ComputationMenu, QObject::tr("Edit &Processor-Run Notes"), "CompKernel");
    EditOutput = Item(ComputationMenu, QObject::tr("Edit &Output Text"), "CompOutput");
    Separator(ComputationMenu, "CompSeparator2");
    ViewElevation = Item(ComputationMenu, QObject::tr("&View Shaft Elevation"), "CompViewElevation");

    GraphicsMenu = bar->addMenu(QObject::tr("&Graphics"));
    GraphicsMenu->setObjectName("GraphicsMenu");
    // Every graph command is also appended to GraphicsItems, so the main window can enable or
    // disable the whole menu in one pass.
    const auto graph = [this](const QString& caption, const QString& name) {
        QAction* a = Item(GraphicsMenu, caption, name);
        GraphicsItems.append(a);
        return a;
    };
    // Separators go into GraphicsItems too, which keeps that list equal to the menu's entries in
    // menu order.
    const auto groupEnd = [this](const QString& name) { GraphicsItems.append(Separator(GraphicsMenu, name)); };
    SkinFriction = graph(QObject::tr("Ultimate &Skin Friction vs Depth"), "pltSkin");
    TipResistance = graph(QObject::tr("Ultimate &Tip Resistance vs Depth"), "pltTip");
    TotalCapacity = graph(QObject::tr("Ultimate Total &Capacity vs Depth"), "pltTotal");
    groupEnd("GraphicsSeparator1");
    FSSkinFriction = graph(QObject::tr("ASD/LRFD Skin Friction vs Depth "), "FSpltSkin");
    FSTipResistance = graph(QObject::tr("ASD/LRFD Tip Resistance vs Depth "), "FSpltTip");
    FSTotalCapacity = graph(QObject::tr("ASD/LRFD Total Capacity vs Depth"), "FSpltTotal");
    groupEnd("GraphicsSeparator2");
    Combined = graph(QObject::tr("C&ombined Plots vs Depth (ultimate)"), "pltCombine");
    CombinedFS = graph(QObject::tr("Combined Plots vs Depth (ASD/LRFD)"), "pltCombineD");
    groupEnd("GraphicsSeparator3");
    LoadSettlement = graph(QObject::tr("Axial Load vs Settlement (averaged)"), "pltAxial");
    UpperBound = graph(QObject::tr("Axial Load vs Settlement (upper bound)"), "pltUpper");
    LowerBound = graph(QObject::tr("Axial Load vs Settlement (lower bound)"), "pltLower");
    CombinedSettlement = graph(QObject::tr("Combined Plots of Load vs Settlement"), "pltCombinedSettle");

    WindowMenu = bar->addMenu(QObject::tr("&Window"));
    WindowMenu->setObjectName("WindowMenu");
    Cascade = Item(WindowMenu, QObject::tr("&Cascade"), "WindowCascade");
    ArrangeIcons = Item(WindowMenu, QObject::tr("&Arrange Icons"), "WindowArrangeIcons");
    // The separator and all window slots start hidden; WindowMenuStep shows one slot per open
    // child window and the separator only when there is at least one.
    WindowSeparator = Separator(WindowMenu, "WindowSeparator");
    WindowSeparator->setVisible(false);
    for (int i = 0; i < kWindowItems; ++i) {
        Windows[i] = Item(WindowMenu, QString(), QStringLiteral("Window%1").arg(i + 1));
        Windows[i]->setVisible(false);
    }

    HelpMenu = bar->addMenu(QObject::tr("&Help"));
    HelpMenu->setObjectName("HelpMenu");
    Contents = Item(HelpMenu, QObject::tr("&Contents"), "HelpContents");
    UsersManual = Item(HelpMenu, QObject::tr("&User's Manual"), "HelpUsersManual");
    TechnicalManual = Item(HelpMenu, QObject::tr("&Technical Manual"), "HelpTechnicalManual");
    Separator(HelpMenu, "HelpSeparator");
    About = Item(HelpMenu, QObject::tr("&About..."), "HelpAbout");
    CheckUpdates = Item(HelpMenu, QObject::tr("&Check for Updates"), "HelpCheckUpdates");

    // A fixed tool bar whose 20 by 20 icons sit inside the 25 by 25 buttons that Tool sets.
    ToolBar = Window.addToolBar(QObject::tr("Tools"));
    ToolBar->setObjectName("MainToolBar");
    ToolBar->setMovable(false);
    ToolBar->setIconSize(QSize(20, 20));
    ToolNew = Tool(ToolBar, TToolIcon::NewFile, QObject::tr("New File"));
    ToolOpen = Tool(ToolBar, TToolIcon::OpenFile, QObject::tr("Open File"));
    ToolSave = Tool(ToolBar, TToolIcon::SaveFile, QObject::tr("Save File"));
    ToolRun = Tool(ToolBar, TToolIcon::Run, QObject::tr("Run Data File"));
    ToolSoilLayers = Tool(ToolBar, TToolIcon::SoilLayers, QObject::tr("Soil layer Data"));
    ToolViewOutput = Tool(ToolBar, TToolIcon::ViewOutput, QObject::tr("View Output"));
    ToolSoilProfile = Tool(ToolBar, TToolIcon::SoilProfile, QObject::tr("View Soil Profile"));
    ToolCombinedPlot = Tool(ToolBar, TToolIcon::CombinedPlot, QObject::tr("Combined Plot"));
    ToolLoadSettlement = Tool(ToolBar, TToolIcon::LoadSettlement, QObject::tr("Load vs. Settlement"));
    // These two stay disabled until the document reports plot data loaded; MainWindow::Wire
    // connects PlotLoadedChanged to both.
    ToolCombinedPlot->setEnabled(false);
    ToolLoadSettlement->setEnabled(false);
}

// Same order in which the constructor added the menus to the menu bar.
QList<QMenu*> TMainActions::Menus() const
{
    return {FileMenu, DataMenu, ComputationMenu, GraphicsMenu, WindowMenu, HelpMenu};
}

}  // namespace axilo

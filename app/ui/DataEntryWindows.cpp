/*
 * Registers one factory per data-entry window kind with the main window. Each factory builds its
 * window on a context whose callbacks reach back into that main window's project and editor
 * setting.
 */
#include "DataEntryWindows.h"

#include "DesignLoadWindow.h"
#include "MainWindow.h"
#include "OptionsWindow.h"
#include "SafetyFactorWindow.h"
#include "ShaftLengthWindow.h"
#include "ShaftPropertiesWindow.h"
#include "TitleWindow.h"
#include "WaterTableWindow.h"

namespace axilo {

namespace {

template <class Window>
MainWindow::TChildFactory Factory()
{
    return [](MainWindow& Main) -> QWidget* {
        auto* window = new Window(DataEntryContext(Main));
        // The window is the connection's context, so the link ends when the window is freed;
        // UnitsSwitched reloads only the kinds that refresh on a unit switch.
        QObject::connect(&Main.Project(), &TProgramData::UnitsChanged, window, &TDataEntryForm::UnitsSwitched);
        return window;
    };
}

}  // namespace

TDataEntryContext DataEntryContext(MainWindow& Main)
{
    // The lambdas keep only this pointer, so each call reads the project as it is at that moment;
    // the main window must outlive every window built on this context.
    MainWindow* main = &Main;
    return {
        [main] { return ProjectValues(main->Project()); },
        [main](const TProjectValues& Values) { StoreProjectValues(main->Project(), Values); },
        [main] { return main->EditorPath(); },
        [main](const QString& Path) { main->SetEditorPath(Path); },
    };
}

void RegisterDataEntryWindows(MainWindow& Main)
{
    Main.SetChildFactory(TChildKind::Title, Factory<TdlgTitle>());
    Main.SetChildFactory(TChildKind::ShaftProperties, Factory<TfrmShaftpeneta>());
    Main.SetChildFactory(TChildKind::ControlOptions, Factory<TDlgOptions>());
    Main.SetChildFactory(TChildKind::DesignLoad, Factory<TfrmDesignLoad>());
    Main.SetChildFactory(TChildKind::ShaftLength, Factory<TfrmPenetration>());
    Main.SetChildFactory(TChildKind::WaterTable, Factory<TfrmWaterDepth>());
    Main.SetChildFactory(TChildKind::FactorOfSafety, Factory<TfrmSafetyFactor>());
}

}  // namespace axilo

// The shared pattern of the data-entry windows: a child window of the main
// window's document area that loads the project's values each time it
// becomes active (and on a unit switch), stores them back when it loses the
// activation, is committed or closes, and refuses to let go while the field
// with the focus holds an invalid entry. The rules behind it are in
// app/core/DataEntry.h; each window adds its own controls.
#pragma once

#include "ChildWindow.h"
#include "DataEntry.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <string_view>
#include <vector>

class QGridLayout;
class QLabel;
class QMdiArea;
class QMdiSubWindow;

namespace axilo {

class TDataEdit;

// A text of the window rules as shown.
inline QString DataEntryText(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// What the windows need of the main window and its project.
struct TDataEntryContext {
    // The open project's saved values.
    std::function<TProjectValues()> Values;
    // Stores changed values and marks the project modified; only called when
    // a value really changed.
    std::function<void(const TProjectValues&)> Store;
    // The external editor's command (a setting, not project data).
    std::function<QString()> EditorPath;
    std::function<void(const QString&)> SetEditorPath;
};

class TDataEntryForm : public QWidget, public TChildWindow {
    Q_OBJECT

public:
    TDataEntryForm(DataEntry::EWindow Kind, TDataEntryContext Context, QWidget* Parent = nullptr);

    DataEntry::EWindow Kind() const { return kind_; }

    // Activation step: the fields take the project's unit system and
    // values, the other controls their state.
    void FormActivate();
    // Deactivation step (also the main window's commit of the active
    // child): false when the field with the focus refused its entry (its
    // message shown, the window brought back, nothing stored); otherwise
    // every value is stored and the project marked modified if one changed.
    bool FormDeactivate();
    bool CommitEdits() override { return FormDeactivate(); }
    // The project's unit system was switched: windows that show values in
    // project units show them again.
    void UnitsSwitched();

    // Places the window into Area, shown and active; it is freed when it
    // closes. (The main window places its children itself.)
    QMdiSubWindow* AddTo(QMdiArea* Area);
    // The document-area frame, once the window has been shown in one.
    QMdiSubWindow* SubWindow() const { return sub_; }

    // The numeric field of a project value, or nullptr when not in this
    // window.
    TDataEdit* Field(DataEntry::EField Field) const;
    QLabel* FieldLabel(DataEntry::EField Field) const;

protected:
    // Makes the numeric field of Spec with its label (and note) in Grid at
    // Row, label in column Column and the field beside it; returns the next
    // free row.
    int AddField(const DataEntry::TFieldSpec& Spec, QGridLayout* Grid, int Row, int Column = 0);
    // The window's layout: every field of its kind, one under the other.
    void LayOutFields();

    // Whether activation shows the project's value in a field (all do but
    // the reduction factor under compression).
    virtual bool ShowsValue(DataEntry::EField Field, const TProjectValues& Values) const;
    // The window's own controls.
    virtual void LoadControls(const TProjectValues& Values);
    virtual void StoreControls(TProjectValues& Values);

    const TDataEntryContext& Context() const { return context_; }

    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    struct TFieldSlot {
        DataEntry::TFieldSpec Spec;
        TDataEdit* Edit = nullptr;
        QLabel* Label = nullptr;
    };

    bool Refuse(TDataEdit* Edit);
    void BringBack(TDataEdit* Edit);

    DataEntry::EWindow kind_;
    TDataEntryContext context_;
    std::vector<TFieldSlot> fields_;
    QMdiSubWindow* sub_ = nullptr;
};

}  // namespace axilo

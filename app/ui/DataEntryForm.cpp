#include "DataEntryForm.h"

#include "AreaWindows.h"
#include "DataEditWidget.h"
#include "Exceptions.h"
#include "Refusal.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QShowEvent>

namespace axilo {

namespace {

// Runs the activation steps of the data-entry windows of one document
// area in order: the window left stores its values before the window
// entered loads them. Activation and deactivation are switches between the
// area's children; the whole program losing the activation (a message box,
// another program) is neither.
class TActivationWatch : public QObject {
public:
    static void Of(QMdiArea* Area)
    {
        if (!Area->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
            new TActivationWatch(Area);
    }

private:
    static constexpr QLatin1StringView kName{"dataEntryActivationWatch"};

    explicit TActivationWatch(QMdiArea* Area) : QObject(Area), area_(Area), current_(Area->activeSubWindow())
    {
        setObjectName(kName);
        connect(Area, &QMdiArea::subWindowActivated, this, &TActivationWatch::Activated);
    }

    static TDataEntryForm* FormOf(QMdiSubWindow* Sub)
    {
        return Sub ? qobject_cast<TDataEntryForm*>(Sub->widget()) : nullptr;
    }

    void Activated(QMdiSubWindow* Now)
    {
        // A late report of a switch that another window has undone.
        if (!Now || Now == current_ || Now != area_->activeSubWindow())
            return;
        const QPointer<QMdiSubWindow> left = current_;
        current_ = Now;
        // The activations of a deactivation step or a refusal (the box, the
        // window brought back) must neither reload a window (which would
        // wipe the entry just refused), nor store one (which would take the
        // limit a refused field now shows), nor deactivate another.
        if (RefusalUnderWay())
            return;
        if (TDataEntryForm* form = FormOf(left); form && !form->FormDeactivate())
            return;  // refused: the window left is back in front
        if (TDataEntryForm* form = FormOf(Now))
            form->FormActivate();
    }

    QMdiArea* area_;
    QPointer<QMdiSubWindow> current_;
};

}  // namespace

TDataEntryForm::TDataEntryForm(DataEntry::EWindow Kind, TDataEntryContext Context, QWidget* Parent)
    : QWidget(Parent), kind_(Kind), context_(std::move(Context))
{
    setWindowTitle(DataEntryText(DataEntry::WindowCaption(Kind)));
}

int TDataEntryForm::AddField(const DataEntry::TFieldSpec& Spec, QGridLayout* Grid, int Row, int Column)
{
    auto* label = new QLabel(this);
    auto* edit = new TDataEdit(this);
    edit->SetCaption(DataEntryText(Spec.Caption));
    edit->SetUnitsString(DataEntryText(Spec.UnitsString));
    edit->SetMaxVal(Spec.MaxVal);
    edit->SetMinVal(DataEntry::kMinVal);
    edit->SetEditLabel(label);
    // Room for every value the unit switch can produce.
    edit->setMinimumWidth(edit->ValueWidth());
    if (!Spec.Hint.empty())
        edit->setToolTip(DataEntryText(Spec.Hint));
    Grid->addWidget(label, Row, Column);
    Grid->addWidget(edit, Row, Column + 1);
    ++Row;
    if (!Spec.Note.empty()) {
        auto* note = new QLabel(DataEntryText(Spec.Note), this);
        note->setIndent(12);
        Grid->addWidget(note, Row++, Column);
    }
    fields_.push_back({Spec, edit, label});
    return Row;
}

void TDataEntryForm::LayOutFields()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (const auto& spec : DataEntry::Fields(kind_))
        row = AddField(spec, grid, row);
}

TDataEdit* TDataEntryForm::Field(DataEntry::EField Field) const
{
    for (const auto& f : fields_)
        if (f.Spec.Field == Field)
            return f.Edit;
    return nullptr;
}

QLabel* TDataEntryForm::FieldLabel(DataEntry::EField Field) const
{
    for (const auto& f : fields_)
        if (f.Spec.Field == Field)
            return f.Label;
    return nullptr;
}

bool TDataEntryForm::ShowsValue(DataEntry::EField, const TProjectValues&) const
{
    return true;
}

void TDataEntryForm::LoadControls(const TProjectValues&) {}

void TDataEntryForm::StoreControls(TProjectValues&) {}

void TDataEntryForm::FormActivate()
{
    const TProjectValues values = context_.Values();
    for (auto& f : fields_) {
        f.Edit->SetUnits(values.Units);
        if (ShowsValue(f.Spec.Field, values))
            f.Edit->SetNumber(DataEntry::Value(values, f.Spec.Field));
    }
    LoadControls(values);
}

void TDataEntryForm::UnitsSwitched()
{
    if (DataEntry::RefreshesOnUnitSwitch(kind_))
        FormActivate();
}

bool TDataEntryForm::FormDeactivate()
{
    const TRefusalScope checking;
    auto* focused = qobject_cast<TDataEdit*>(focusWidget());
    if (focused && !focused->Validate())
        return Refuse(focused);
    const TProjectValues before = context_.Values();
    TProjectValues after = before;
    for (auto& f : fields_) {
        // A disabled field (the reduction factor under compression) is not
        // stored from.
        if (!f.Edit->isEnabled())
            continue;
        long double entered = 0;
        try {
            entered = f.Edit->Number();
        } catch (const Exception&) {
            // Only the field with the focus can hold an unchecked entry;
            // any other is refused the same way rather than lost.
            f.Edit->Validate();
            return Refuse(f.Edit);
        }
        // Compared with the project's value as it is now, not as it was
        // when the window was activated: a save or run since then may have
        // stored another value, or the loading type replaced the factor.
        long double& value = DataEntry::Value(after, f.Spec.Field);
        value = DataEntry::StoredValue(f.Edit->NumberText(value), f.Edit->text(), value, entered);
    }
    StoreControls(after);
    if (!(after == before))
        context_.Store(after);
    return true;
}

bool TDataEntryForm::Refuse(TDataEdit* Edit)
{
    BringBack(Edit);
    return false;
}

void TDataEntryForm::BringBack(TDataEdit* Edit)
{
    if (sub_ && sub_->mdiArea()) {
        if (sub_->isMinimized())
            sub_->showNormal();
        sub_->mdiArea()->setActiveSubWindow(sub_);
    }
    if (Edit->isVisible())
        Edit->setFocus(Qt::OtherFocusReason);
}

QMdiSubWindow* TDataEntryForm::AddTo(QMdiArea* Area)
{
    QMdiSubWindow* sub = Area->addSubWindow(this);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    ShowInArea(sub, false);
    return sub;
}

bool TDataEntryForm::event(QEvent* Event)
{
    if (Event->type() == QEvent::ParentChange) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            // In its frame: a fixed border with a system menu and a minimise
            // box; the size follows the contents and cannot be dragged.
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
            if (layout()) {
                layout()->setSizeConstraint(QLayout::SetFixedSize);
                layout()->activate();
            }
        }
    }
    return QWidget::event(Event);
}

void TDataEntryForm::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub_ || !sub || !sub->mdiArea())
        return;
    sub_ = sub;
    TActivationWatch::Of(sub_->mdiArea());
    // Made on first use: its values are there before it becomes active.
    FormActivate();
}

void TDataEntryForm::closeEvent(QCloseEvent* Event)
{
    if (!FormDeactivate()) {
        Event->ignore();
        return;
    }
    Event->accept();
}

}  // namespace axilo

// TTableForm: the window in which the user edits one grid table. A grid
// with the row labels in a fixed column and the header lines in fixed rows,
// the buttons Add Row, Insert Row and Delete Row, the table's comment and
// its help picture. Typed text goes to the columns, which evaluate and check
// it; a refused entry is shown in an information box and the cursor stays
// in its cell. Enumeration and table columns are edited through drop-down
// lists and row buttons laid over their cells (TInGridEditors).
//
// The grid shows the table through TGridTableModel and keeps no copy of it.
// The window opens as a child of the document area given to its factory (a
// window of its own while there is none), modally as a dialog, or embedded
// in the table's FormParent (a QWidget*). Its arithmetic is in
// TableFormController.h, the rules of its entries in TableFormEntry.h.
#pragma once

#include "Table.h"
#include "TableFormController.h"
#include "TableFormEntry.h"
#include "TableGrid.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

class QKeyEvent;
class QLabel;
class QMdiArea;
class QPushButton;

namespace axilo {

class TEnumColumn;
class TGridTableModel;
class TInGridEditors;
class TTableColumn;
class TTableFormFrame;

// The table editor window. Made by the factory that InstallTableForms sets;
// it frees itself when closed.
class TTableForm : public QWidget, public TTableView {
    Q_OBJECT

public:
    // Area: the document area to open in when not modal and not embedded;
    // nullptr for a window of its own.
    TTableForm(TGridTable& Table, bool Modal, QMdiArea* Area = nullptr);
    ~TTableForm() override;

    // The table's side of the window.
    void ShowView(bool Modal) override;
    void CloseView() override;
    void Drop() override;
    bool IsModal() const override { return modal_; }
    int TopDataRow() const override;
    int ShownRowCount() const override;
    void CaptionChanged() override;
    void PictureChanged() override;
    void FocusCell(int GridColumn, int GridRow) override;

    // Handlers, named as in the window's layout.
    void FormShow();
    void FormResize();
    // The application's commit step for the active child window calls it
    // too: the pending entry is stored or refused.
    void FormDeactivate();
    bool FormCloseQuery();
    void FormClose();
    void BtnAddClick();
    void BtnInsClick();
    void BtnDelClick();
    bool GridSelectCell(int Col, int Row);
    bool GridKeyPress(QKeyEvent* Event);
    void GridExit();
    void GridTopLeftChanged();
    // The user dragged a border (Edge) so that the window would take the
    // rectangle Dragged: the window snaps to whole columns and rows. The
    // edges not dragged stay where they are.
    void WMSizing(TSizingEdge Edge, const QRect& Dragged);

    void FillGrid();
    void Layout();
    // Stores the current cell's text; false (after the message) when the
    // column refuses it. Errors other than refusals pass on.
    bool CommitCell();
    void RefreshCell(int Position, int Row);
    void RefreshAll();

    TGridTable* Table() const { return table_; }
    TTableGrid* Grid() const { return grid_; }
    TGridTableModel* Model() const { return model_; }
    QPushButton* BtnAdd() const { return btnAdd_; }
    QPushButton* BtnIns() const { return btnIns_; }
    QPushButton* BtnDel() const { return btnDel_; }
    QLabel* CommentsLabel() const { return lblComments_; }
    QLabel* HelpImage() const { return imgHelp_; }
    // The window around the form: the document-area child, the dialog, or
    // the form itself when it is embedded.
    QWidget* Window() const;
    const TTableFormController& Controller() const { return ctl_; }
    int Margin() const { return margin_; }
    // The drop-down list or row button of visible column Position over shown
    // row Index; nullptr when there is none.
    QWidget* CellEditor(int Position, int Index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Commits with every failure shown; false when the entry stays.
    bool TryCommit();
    void Refuse(const std::string& Message);
    // The refused entry's window back in front, the cursor in its cell.
    void BringBack();
    // The current cell holds the entry refused during this action.
    bool StillRefused() const;
    TGridCell CurrentCell() const;
    // The current cell's typed text, or its value as shown.
    std::string CurrentText() const;
    void ShowError(const std::string& Message);
    TFormGeometry Geometry() const;
    void PlaceEditors();
    void ComboChanged(TEnumColumn& Column, int Index, int Item);
    void ComboEntered(TEnumColumn& Column, int Index);
    void RowButtonClicked(TTableColumn& Column, int Index);
    void LoadPicture();
    void FocusChanged(QWidget* Old, QWidget* Now);
    bool ColumnTakesText(int GridCol) const;
    // Lets go of the table: nothing of it is shown or asked after.
    void LetGo();

    TGridTable* table_;
    bool modal_;
    bool shown_ = false;
    bool destroying_ = false;
    bool inLayout_ = false;
    bool refreshSuspended_ = false;
    bool scrollSuspended_ = false;
    bool lastCommitFailed_ = false;
    // The entry a deactivation refused during the action being handled.
    TRefusedEntry refusedNow_;
    bool buttonsVisible_ = false;
    int ppi_ = 96;
    int margin_ = 4;
    int buttonWidth_ = 81;
    int buttonHeight_ = 21;
    int labelWidth_ = 0;
    int labelHeight_ = 0;
    std::optional<int> wantedTopRow_;
    std::optional<TSizingEdge> sizingEdge_;
    QRect sizingRect_;
    TTableFormController ctl_;

    TGridTableModel* model_ = nullptr;
    TTableGrid* grid_ = nullptr;
    TInGridEditors* editors_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnIns_ = nullptr;
    QPushButton* btnDel_ = nullptr;
    QLabel* lblComments_ = nullptr;
    QLabel* imgHelp_ = nullptr;
    std::unique_ptr<TTableFormFrame> frame_;
};

// Makes TTableForm the editor window of every grid table, opening in Area
// (windows of their own while there is none or it is gone); returns the
// factory it replaces.
TTableViewFactory InstallTableForms(QMdiArea* Area = nullptr);

// For a document area that comes after the factory: installs the factory
// of table windows that open in Area.
void SetTableFormArea(QMdiArea* Area);

}  // namespace axilo

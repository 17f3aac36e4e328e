// The controls that lie over the grid cells of columns edited through
// controls of their own: a drop-down list per shown row of an enumeration
// column, a button per shown row of a table column. They are made, laid out
// and removed here and nowhere else; what they show (the chosen item, the
// button's caption) is asked of the column for the row they lie over.
// A list takes the mouse wheel only once the user has focused it: turned
// over the cells to scroll, the wheel must not change a row's choice.
#pragma once

#include "TableFormController.h"

#include <QObject>

#include <functional>
#include <vector>

class QWheelEvent;
class QWidget;

namespace axilo {

class TColumn;
class TEnumColumn;
class TGridTable;
class TTableColumn;
class TTableView;

class TInGridEditors : public QObject {
    Q_OBJECT

public:
    // The editors are children of Host, the window whose client area the
    // bounds are in.
    explicit TInGridEditors(QWidget* Host);
    ~TInGridEditors() override;

    // One editor per row from TopRow, Shown rows, for every visible column
    // of Table that has editors; each column is attached to View for those
    // rows. Editors of columns out of view are hidden, those of columns no
    // longer shown removed.
    void Place(TGridTable& Table, TTableView& View, const TFormGeometry& G, int FullyVisibleCols, int TopRow,
               int Shown);
    // Shows what the columns hold now.
    void Sync();
    void Remove();

    // Width of a drop-down list of Column that shows its widest item whole
    // in Host's font.
    static int DropDownWidth(const QWidget& Host, const TEnumColumn& Column);

    // Editor Index (from the top row shown) of Column; nullptr when none.
    QWidget* Editor(const TColumn* Column, int Index) const;

    // A list of an enumeration column chose Item (from 0) or took the
    // focus; a row button was clicked. Index counts from the top row shown.
    std::function<void(TEnumColumn& Column, int Index, int Item)> OnChoose;
    std::function<void(TEnumColumn& Column, int Index)> OnEnter;
    std::function<void(TTableColumn& Column, int Index)> OnClick;
    // The wheel over an editor that does not take it: the grid's.
    std::function<void(QWheelEvent* Event)> OnWheel;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TSlot {
        TColumn* Column = nullptr;
        std::vector<QWidget*> Widgets;
    };

    QWidget* Make(TColumn* Column, int Index);
    void SyncSlot(const TSlot& Slot);
    static void Discard(TSlot& Slot, std::size_t From);

    QWidget* host_;
    std::vector<TSlot> slots_;
    int topRow_ = 0;
};

}  // namespace axilo

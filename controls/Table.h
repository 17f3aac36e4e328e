// Grid tables: a non-visual table of typed values made of columns, one value
// per row and column, with rows added and removed in groups. A table column
// holds a whole sub-table in each row, copied from a template table chosen by
// the row's value in column 0.
//
// The columns come from the stored column definitions (ReadCol, see
// ColumnStream.h); the five column kinds are in ColumnTypes.h. The editor
// window is not part of this module: it plugs in through TTableView and the
// factory set with SetTableViewFactory.
#pragma once

#include "Exceptions.h"
#include "ObjectList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace axilo {

class TReader;
class TWriter;
class TColumn;
class TGridTable;

// Root of everything a table column may hold in a row: sub-tables and the
// application's own row objects.
class TObject {
public:
    virtual ~TObject() = default;
};

// Events of a table. Sender is the table; ACol the position of the table
// column that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TButtonClickEvent = std::function<void(TObject* Sender, int ACol, int ARow, TObject* AData)>;
using TGetButtonCaptionEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, TObject* AData, std::string& ACaption)>;
using TGetChangedEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, TObject* AData, bool& AChanged)>;
using THideEvent = std::function<void(TObject* Sender, int ACol, int ARow, TObject* AData)>;
// The handler puts the new row object into AData; the column owns it then.
using TInitRowEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, int AEnumType, std::unique_ptr<TObject>& AData)>;
using TResetChangedEvent = std::function<void(TObject* Sender, int ACol, int ARow, TObject* AData)>;
using TSetRowEvent = std::function<void(TObject* Sender, int ACol, TObject* AData, int ARow)>;
using TSetUnitsEvent = std::function<void(TObject* Sender, int ACol, int ARow, TObject* AData, int AValue)>;

// The editor window of a table as the table sees it. The window is made by
// the factory (SetTableViewFactory) on the first Show or ShowModal and
// manages its own lifetime: when it closes it calls the table's FormClosed
// and frees itself; when the table drops it (HideForms, destruction) it gets
// Drop and must go without calling back into the table.
class TTableView {
public:
    virtual ~TTableView() = default;
    // Shows the window, modally when asked. When it shows, the window raises
    // the row count to MinRows and calls AttachForm.
    virtual void ShowView(bool Modal) = 0;
    // Close query and close; the window may refuse (a pending entry is bad).
    virtual void CloseView() = 0;
    virtual void Drop() = 0;
    virtual bool IsModal() const = 0;
    // First table row in view and the number of rows shown.
    virtual int TopDataRow() const = 0;
    virtual int ShownRowCount() const = 0;
    // Caption (Caption, a blank, NumberPrefix) or help picture to renew.
    virtual void CaptionChanged() = 0;
    virtual void PictureChanged() = 0;
    // Moves the grid cursor to that grid cell.
    virtual void FocusCell(int GridColumn, int GridRow) = 0;
};

using TTableViewFactory = std::function<TTableView*(TGridTable& Table, bool Modal)>;

// Sets the maker of editor windows; returns the previous one. Without one,
// Show and ShowModal do nothing.
TTableViewFactory SetTableViewFactory(TTableViewFactory Factory);

// Measures header text for column widths.
struct TTextMeasure {
    std::function<int(std::string_view Text)> TextWidth;
    int PixelsPerInch = 96;
};

// What a control that lies over one grid cell while the editor window is
// open shows: a drop-down list of an enumeration column or a row button of a
// table column. The column answers it from the row; the window makes and
// places the real control.
struct TCellEditor {
    int Tag = -1;          // the row it edits
    int ItemIndex = -1;    // drop-down list: selected item, from 0
    std::string Caption;   // button
};

// The handle of one cell. Its row is its position in its column, so it keeps
// pointing at the same value when rows above it come and go.
class TData : public TObject {
public:
    explicit TData(TColumn& Column) : column_(&Column) {}

    TColumn& Column() const { return *column_; }
    int Row() const;

    TGridTable* AsTable() const;
    long double AsFloat() const;
    int AsInteger() const;
    std::string AsString() const;
    void SetFloat(long double Value);
    void SetInteger(int Value);

private:
    TColumn* column_;
};

// A column class as the registry knows it.
struct TColumnClassInfo {
    const char* Name;
    std::unique_ptr<TColumn> (*Create)(TGridTable& Table);
    std::unique_ptr<TColumn> (*CreateFromReader)(TGridTable& Table, TReader& Reader);
};
using TColumnClass = const TColumnClassInfo*;

// Base of the column kinds: the cell handles, the header lines and the
// virtual interface. The typed accessors of the base raise EInvalidCast.
class TColumn : public TObject {
public:
    explicit TColumn(TGridTable& Table);
    ~TColumn() override;
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;

    virtual TColumnClass ClassType() const = 0;

    TGridTable& Table() const { return *table_; }
    int Count() const { return cells_.Count(); }
    TData* Cell(int Row) const { return cells_.Items(Row); }
    int IndexOfCell(const TData* Data) const { return cells_.IndexOf(Data); }
    // Reports a changed row through OnChanged.
    void Changed(int Row);

    const std::vector<std::string>& Headers() const { return headers_; }
    void SetHeaders(std::vector<std::string> Lines) { headers_ = std::move(Lines); }
    bool Visible() const { return visible_; }
    void SetVisible(bool Value) { visible_ = Value; }
    bool Grouped() const { return grouped_; }
    void SetGrouped(bool Value) { grouped_ = Value; }

    // Wired by the table that the column joins.
    std::function<void(TColumn& Column, int Row)> OnChanged;
    std::function<void(TColumn& Column, int Row)> OnFocusCell;
    std::function<void(TColumn& Column, int& Count)> OnGetRowGroup;

    virtual void InsertRows(TGridTable& Table, int Index, int Count);
    virtual void DeleteRow(int Row);
    virtual int HeaderCount() const;
    virtual std::string GetHeader(int Index) const;
    virtual TGridTable* GetTable(int Row) const;
    virtual long double GetFloat(int Row) const;
    virtual void SetFloat(int Row, long double Value);
    virtual int GetInt(int Row) const;
    virtual void SetInt(int Row, int Value);
    virtual TObject* GetObject(int Row) const;
    virtual std::string GetText(int Row) const;
    virtual void SetText(int Row, std::string_view Text);
    // Whether SetText(Row, Text) would store the value Row holds already:
    // the same value typed again, perhaps written otherwise ("2.50" for
    // 2.5). False for a text the column refuses. A kind that takes no text
    // keeps its value whatever is typed.
    virtual bool GivesStoredValue(int Row, std::string_view Text) const;
    virtual bool IsChanged();
    const std::vector<std::string>& GetHeaderList() const { return headers_; }
    virtual bool IsAttached() const;
    virtual TCellEditor GetEditor(int Position);
    virtual int GetRowGroup();
    virtual void HideForms();
    virtual void ResetChanged();
    // Widest header line followed by two blanks, at least the kind's minimum.
    virtual int GetWidth(const TTextMeasure& Canvas) const;
    virtual void SetUnits(int Units);
    // False when SetUnits(Units) would take a value beyond the engine's
    // range (EngineRange.h).
    virtual bool ConvertsWithinEngineRange(int Units) const;
    // The common part, then the kind's own part.
    virtual void WriteData(TWriter& Writer) const;
    virtual bool HasEditor() const;
    // A new column of the same kind for Table with the settings copied.
    virtual std::unique_ptr<TColumn> Clone(TGridTable& Table) const = 0;
    virtual void AttachEditors(TTableView* Parent, int TopRow, int Count);
    virtual void DetachEditors();

protected:
    // Reads the common part; kinds read their own part after it.
    virtual void ReadData(TReader& Reader);
    void CopyBaseTo(TColumn& Copy) const;
    // Raise EListError for a row outside the column or an insertion point
    // outside 0 .. Count().
    void CheckRow(int Row) const;
    void CheckInsertIndex(int Index) const;
    // Rows of the group that holds Row, clipped to the column.
    std::pair<int, int> GroupOf(int Row);

    template <class C>
    static std::unique_ptr<TColumn> MakeColumn(TGridTable& Table)
    {
        return std::make_unique<C>(Table);
    }
    template <class C>
    static std::unique_ptr<TColumn> MakeColumnFromReader(TGridTable& Table, TReader& Reader)
    {
        auto column = std::make_unique<C>(Table);
        static_cast<TColumn&>(*column).ReadData(Reader);
        return column;
    }

private:
    TGridTable* table_;
    TObjectList<TData> cells_;
    std::vector<std::string> headers_;
    bool visible_ = true;
    bool grouped_ = false;
};

// Column-type registry: pairs of column class and type code.
void RegisterColumnType(TColumnClass Class, int Code);
void UnregisterColumnType(TColumnClass Class);
// Code of the first pair with that class, -1 when none.
int ColumnTypeCode(TColumnClass Class);
// Class of the first pair with that code, nullptr when none.
TColumnClass ColumnClassOf(int Code);

// The list of live tables, in creation order.
int TableCount();
// nullptr outside 0 .. TableCount() - 1.
TGridTable* TableAt(int Position);
// -1 when absent (also for nullptr).
int IndexOfTable(const TGridTable* Table);
// Position of the first table with that Identifier; -1 for a negative Id or
// when no table has it.
int IndexOfTableId(int Id);

using THelpPicture = std::vector<std::uint8_t>;  // encoded image, empty for none

class TGridTable : public TObject {
public:
    // Owner: the owning table of a sub-table (its Units and number prefix
    // are taken from it), else nullptr or any other object.
    explicit TGridTable(TObject* Owner = nullptr);
    // A sub-table: Template's captions, comments, row limits and columns,
    // numbered Number, with MinRows rows of default values.
    static std::unique_ptr<TGridTable> CreateFromTemplate(TObject* Owner, int Number, const TGridTable& Template);
    ~TGridTable() override;
    TGridTable(const TGridTable&) = delete;
    TGridTable& operator=(const TGridTable&) = delete;

    TObject* Owner() const { return owner_; }

    // While loading, MinRows of 0 or less is taken as 1.
    bool Loading() const { return loading_; }
    void SetLoading(bool Value) { loading_ = Value; }

    const std::string& Comments() const { return comments_; }
    void SetComments(std::string Value) { comments_ = std::move(Value); }
    int Identifier() const { return identifier_; }
    // Negative values are ignored; a table that holds Value gets this
    // table's old Identifier (a swap).
    void SetIdentifier(int Value);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string Value) { caption_ = std::move(Value); }
    // 0: no limit. SetRowCount keeps to it.
    int MaxRows() const { return maxRows_; }
    void SetMaxRows(int Value) { maxRows_ = Value; }
    int MinRows() const { return minRows_; }
    // Raises "Value must be greater than 0" for Value <= 0 unless loading.
    void SetMinRows(int Value);
    const THelpPicture& HelpPicture() const { return helpPicture_; }
    void SetHelpPicture(const THelpPicture& Value);
    bool HardwiredButton() const { return hardwiredButton_; }
    void SetHardwiredButton(bool Value) { hardwiredButton_ = Value; }
    // Host control that the editor window is embedded in; nullptr for a
    // child window of the main window.
    void* FormParent() const { return formParent_; }
    void SetFormParent(void* Value) { formParent_ = Value; }
    int RowGroup() const { return rowGroup_; }
    void SetRowGroup(int Value) { rowGroup_ = Value < 1 ? 1 : Value; }
    const std::string& TopLeft() const { return topLeft_; }
    void SetTopLeft(std::string Value) { topLeft_ = std::move(Value); }

    TNotifyEvent OnResize;
    TButtonClickEvent OnButtonClick;
    TGetButtonCaptionEvent OnGetButtonCaption;
    TGetChangedEvent OnGetChanged;
    THideEvent OnHide;
    TInitRowEvent OnInitRow;
    TResetChangedEvent OnResetChanged;
    TSetRowEvent OnSetRow;
    TSetUnitsEvent OnSetUnits;

    int Number() const { return number_; }
    bool Changed() const { return changed_; }
    int RowCount() const { return rowCount_; }
    int Units() const { return units_; }
    TTableView* Form() const { return form_; }
    TTableView* EditorParent() const { return editorParent_; }

    // Columns.
    TColumn* Column(int Index) const { return columns_.Items(Index); }
    int ColumnCount() const { return columns_.Count(); }
    TData* Cell(int Column, int Row) const { return this->Column(Column)->Cell(Row); }
    int IndexOfColumn(const TColumn* Column) const { return columns_.IndexOf(Column); }
    bool IsValidCell(int Column, int Row) const;
    int GetInt(int Column, int Row) const { return this->Column(Column)->GetInt(Row); }
    // Appends a column, wires it to this table and gives it the table's rows.
    TColumn& AddColumn(std::unique_ptr<TColumn> Column);

    // Row count, held to 0 .. MaxRows (MaxRows 0: no upper limit).
    void SetRowCount(int Count);
    // A group of RowGroup rows at the end, in front of the group that holds
    // Row, or the group that holds Row removed.
    void AddRows();
    void InsertRowsAt(int Row);
    void DeleteRowsAt(int Row);

    // Converts every value, sub-tables depth first, to unit system Units (1
    // English, 2 SI). Does not mark the table changed.
    void SetUnits(int Units);
    // False when SetUnits(Units) would take a value, sub-tables included,
    // beyond the engine's range.
    bool ConvertsWithinEngineRange(int Units) const;
    bool IsChanged();
    // True marks this table; False clears it and everything inside it.
    void SetChanged(bool Value);
    void ResetChanged();
    void SetNumber(int Number);
    // The owner's prefix, then a blank and Number when it is not 0.
    std::string NumberPrefix() const;

    // Editor window.
    void Show();
    void ShowModal();
    void CloseForm();
    bool HasForm() const { return form_ != nullptr; }
    void AttachForm(TTableView& Form, std::function<void(int Column, int Row)> CellChangedHandler,
                    std::function<void()> RefreshHandler);
    void DetachForm();
    // Called by the window when it closes.
    void FormClosed();
    // Frees an open window, then closes the windows of the sub-tables.
    void HideForms();
    void NotifyRefresh();

    // Visible columns, as the editor window shows them.
    TColumn* VisibleColumn(int Index) const;
    int VisibleColumnCount() const;
    int VisibleIndexOf(const TColumn* Column) const;
    int MaxHeaderCount() const;

    // Called by the columns.
    void ColumnChanged(TColumn& Column, int Row);
    void FocusCell(TColumn& Column, int Row);
    int GetRowGroup() const { return rowGroup_; }
    void EnumItemsChanged(TColumn& Column);
    // Fits every table column's template list to the item count of column 0.
    void SyncTemplates();

    // Forwarders of the table-column events; each passes the event on only
    // when the handler is assigned.
    void DoButtonClick(TColumn& Column, int Row, TObject* Data);
    void DoGetButtonCaption(TColumn& Column, int Row, TObject* Data, std::string& Caption);
    void DoGetChanged(TColumn& Column, int Row, TObject* Data, bool& Changed);
    void DoHide(TColumn& Column, int Row, TObject* Data);
    void DoInitRow(TColumn& Column, int Row, int EnumType, std::unique_ptr<TObject>& Data);
    void DoSetRow(TColumn& Column, TObject* Data, int Row);
    void DoResetChanged(TColumn& Column, int Row, TObject* Data);
    void DoSetUnits(TColumn& Column, int Row, TObject* Data, int Units);

    // The stored column definitions (ColumnStream.cpp).
    void ReadCol(TReader& Reader);
    void WriteCol(TWriter& Writer) const;

private:
    void OpenForm(bool Modal);
    void DropForm();
    // One group of rows into every column, column i at At[i]; a failure
    // takes out what was inserted.
    void InsertGroup(const std::vector<int>& At);

    TObject* owner_;
    bool loading_ = false;
    std::string comments_;
    int identifier_ = 0;
    std::string caption_;
    int maxRows_ = 0;
    int minRows_ = 1;
    THelpPicture helpPicture_;
    bool hardwiredButton_ = false;
    void* formParent_ = nullptr;
    int rowGroup_ = 1;
    std::string topLeft_;

    int number_ = 0;
    bool changed_ = false;
    int rowCount_ = 0;
    int units_ = 1;
    TObjectList<TColumn> columns_;
    TTableView* form_ = nullptr;
    TTableView* editorParent_ = nullptr;
    std::function<void()> onRefresh_;
    std::function<void(int Column, int Row)> onCellChanged_;
};

}  // namespace axilo

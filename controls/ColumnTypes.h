// The five column kinds of a grid table and the template list of the table
// column. Type codes in the stored column definitions: 0 enumeration,
// 1 integer, 2 float, 3 table, 4 string.
#pragma once

#include "Table.h"
#include "ValueColumn.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace axilo {

// Evaluates typed cell text. A conversion error (EConvertError) becomes
// EAssignError "Entry cannot be blank." for empty text, else the text and
// " is not a valid number."; the evaluator's own errors pass unchanged.
long double EvaluateEntry(std::string_view Text);
long double EvaluateEntry(std::string_view Text, const std::function<long double(std::string_view)>& Evaluator);

// The rows over which the editor window lays a column's drop-down lists or
// buttons: editor Position lies over row TopRow + Position. What an editor
// shows is asked of the column for its row.
class TEditorRows {
public:
    bool Attached() const { return parent_ != nullptr; }
    TTableView* Parent() const { return parent_; }
    int Count() const { return count_; }
    // EListError for a position outside the editors.
    int Row(int Position) const;
    void Attach(TTableView* Parent, int TopRow, int Count);
    void Detach();

private:
    TTableView* parent_ = nullptr;
    int topRow_ = 0;
    int count_ = 0;
};

// A choice from a list of items; a row's value is the position of its item,
// from 1. Edited through drop-down lists.
class TEnumColumn : public TValueColumn<int> {
public:
    static const TColumnClassInfo ClassInfo;

    explicit TEnumColumn(TGridTable& Table) : TValueColumn(Table) {}
    TColumnClass ClassType() const override { return &ClassInfo; }

    const std::vector<std::string>& Items() const { return items_; }
    // Calls OnItemsChanged.
    void SetItems(std::vector<std::string> Items);
    std::function<void(TColumn& Column)> OnItemsChanged;
    // The drop-down list's item of Row, from 0.
    int ItemIndex(int Row) const { return GetInt(Row) - 1; }

    int GetInt(int Row) const override;
    // Raises ERangeError for a value that names no item; nothing changes then.
    void SetInt(int Row, int Value) override;
    std::string GetText(int Row) const override;
    // Text is the item's number, not its name.
    void SetText(int Row, std::string_view Text) override;
    bool GivesStoredValue(int Row, std::string_view Text) const override;
    int GetWidth(const TTextMeasure& Canvas) const override;
    void WriteData(TWriter& Writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& Table) const override;

    bool HasEditor() const override { return true; }
    bool IsAttached() const override { return editors_.Attached(); }
    TCellEditor GetEditor(int Position) override;
    void AttachEditors(TTableView* Parent, int TopRow, int Count) override;
    void DetachEditors() override { editors_.Detach(); }
    // The window's drop-down list at Position chose item ItemIndex (from 0),
    // or took the focus.
    void ComboChange(int Position, int ItemIndex);
    void ComboEnter(int Position);

protected:
    void ReadData(TReader& Reader) override;
    int NewValue() const override { return 1; }

private:
    void SetValue(int Row, int Value);
    // The item number Text gives; EAssignError when it gives none.
    static int ItemOfText(std::string_view Text);

    std::vector<std::string> items_;
    TEditorRows editors_;
};

// Integers within limits; the limits are checked while the table's editor
// window is open.
class TIntColumn : public TValueColumn<int> {
public:
    static const TColumnClassInfo ClassInfo;

    explicit TIntColumn(TGridTable& Table) : TValueColumn(Table) {}
    TColumnClass ClassType() const override { return &ClassInfo; }

    int DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(int Value) { defaultValue_ = Value; }
    int MinValue() const { return minValue_; }
    void SetMinValue(int Value) { minValue_ = Value; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int Value) { maxValue_ = Value; }

    int GetInt(int Row) const override;
    void SetInt(int Row, int Value) override;
    std::string GetText(int Row) const override;
    void SetText(int Row, std::string_view Text) override;
    bool GivesStoredValue(int Row, std::string_view Text) const override;
    int GetWidth(const TTextMeasure& Canvas) const override;
    void WriteData(TWriter& Writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& Table) const override;

protected:
    void ReadData(TReader& Reader) override;
    int NewValue() const override { return defaultValue_; }

private:
    // The value SetText stores for Text; EAssignError for a text refused.
    int ValueOfText(std::string_view Text) const;

    int defaultValue_ = 0;
    int minValue_ = -2147483647 - 1;
    int maxValue_ = 2147483647;
};

// Extended-precision values with a unit category. A column with TopDepth
// holds the tops of the rows and the next column their bottoms; the top of
// row r and the bottom of row r - 1 stay equal. Typed text beyond the
// engine's range (EngineRange.h) is refused with EAssignError.
class TFloatColumn : public TValueColumn<long double> {
public:
    static const TColumnClassInfo ClassInfo;

    explicit TFloatColumn(TGridTable& Table) : TValueColumn(Table) {}
    TColumnClass ClassType() const override { return &ClassInfo; }

    long double DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(long double Value) { defaultValue_ = Value; }
    bool TopDepth() const { return topDepth_; }
    void SetTopDepth(bool Value) { topDepth_ = Value; }
    const std::string& UnitCategory() const { return unitCategory_; }
    // Raises EConvertError for a category that cannot be read.
    void SetUnitCategory(std::string Value);

    std::string GetHeader(int Index) const override;
    long double GetFloat(int Row) const override;
    void SetFloat(int Row, long double Value) override;
    std::string GetText(int Row) const override;
    void SetText(int Row, std::string_view Text) override;
    bool GivesStoredValue(int Row, std::string_view Text) const override;
    int GetWidth(const TTextMeasure& Canvas) const override;
    void SetUnits(int Units) override;
    bool ConvertsWithinEngineRange(int Units) const override;
    void WriteData(TWriter& Writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& Table) const override;

protected:
    void ReadData(TReader& Reader) override;
    // New rows of a top-depth pair start and end where their neighbours meet.
    std::vector<long double> NewValues(TGridTable& Table, int Index, int Count) override;
    void RowDeleting(int Row) override;

private:
    // The value SetText stores for Text; EAssignError for a text refused.
    static long double ValueOfText(std::string_view Text);
    // The float column at Position of the table, else nullptr.
    TFloatColumn* FloatAt(int Position) const;

    long double defaultValue_ = 0;
    bool topDepth_ = false;
    std::string unitCategory_;
};

// One entry of a template list: a table by Identifier or by its position in
// the list of tables. An empty entry is by position -1.
struct TIntWrapper {
    bool ByIdentifier = false;
    int Value = -1;
};

// Template tables of a table column, one entry per item of column 0. Entries
// are resolved each time they are used.
class TGridTableList {
public:
    int Count() const { return static_cast<int>(entries_.size()); }
    const TIntWrapper& Entry(int Index) const;

    void AddIndex(int Position) { entries_.push_back({false, Position}); }
    void AddIdentifier(int Id) { entries_.push_back({true, Id}); }
    void AddTable(const TGridTable* Table) { AddIndex(IndexOfTable(Table)); }
    void InsertIndex(int Index, int Position);
    void InsertIdentifier(int Index, int Id);
    void InsertTable(int Index, const TGridTable* Table) { InsertIndex(Index, IndexOfTable(Table)); }
    void Delete(int Index);

    // The table-list position the entry resolves to.
    int TableIndex(int Index) const;
    // The template table, nullptr when the entry resolves to none.
    TGridTable* Tables(int Index) const;

private:
    void Insert(int Index, TIntWrapper Entry);

    std::vector<TIntWrapper> entries_;
};

// A sub-table (or an application object) per row, made from the template of
// the row's value in column 0. Edited through row buttons.
class TTableColumn : public TValueColumn<std::unique_ptr<TObject>> {
public:
    static const TColumnClassInfo ClassInfo;

    explicit TTableColumn(TGridTable& Table) : TValueColumn(Table) {}
    ~TTableColumn() override;
    TColumnClass ClassType() const override { return &ClassInfo; }

    TGridTableList& Templates() { return templates_; }
    const TGridTableList& Templates() const { return templates_; }

    // Makes the row object of Row from the template of its column-0 value,
    // replacing the old one.
    void CreateRowObject(TGridTable& Table, int Row);
    // The caption of the row's button: its number and the sub-table's caption.
    std::string ButtonCaption(int Row);

    TGridTable* GetTable(int Row) const override;
    TObject* GetObject(int Row) const override;
    bool IsChanged() override;
    void ResetChanged() override;
    void HideForms() override;
    void SetUnits(int Units) override;
    bool ConvertsWithinEngineRange(int Units) const override;
    int GetWidth(const TTextMeasure& Canvas) const override;
    void WriteData(TWriter& Writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& Table) const override;

    bool HasEditor() const override { return true; }
    bool IsAttached() const override { return buttons_.Attached(); }
    TCellEditor GetEditor(int Position) override;
    void AttachEditors(TTableView* Parent, int TopRow, int Count) override;
    void DetachEditors() override { buttons_.Detach(); }
    // The window's row button at Position was clicked.
    void ButtonClick(int Position);

protected:
    void ReadData(TReader& Reader) override;
    std::vector<std::unique_ptr<TObject>> NewValues(TGridTable& Table, int Index, int Count) override;
    void RowsInserted(int Index, int Count) override { RenumberFrom(Index + Count); }
    void RowDeleted(int Row) override { RenumberFrom(Row); }

private:
    // The object for Row from the template of its column-0 value: a
    // sub-table, the application's object, or nullptr.
    std::unique_ptr<TObject> MakeRowObject(TGridTable& Table, int Row);
    void RenumberFrom(int Row);

    TGridTableList templates_;
    TEditorRows buttons_;
};

// Free text.
class TStringColumn : public TValueColumn<std::string> {
public:
    static const TColumnClassInfo ClassInfo;

    explicit TStringColumn(TGridTable& Table) : TValueColumn(Table) {}
    TColumnClass ClassType() const override { return &ClassInfo; }

    const std::string& DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(std::string Value) { defaultValue_ = std::move(Value); }
    long double WidthInches() const { return widthInches_; }
    void SetWidthInches(long double Value) { widthInches_ = Value; }

    std::string GetText(int Row) const override;
    void SetText(int Row, std::string_view Text) override;
    bool GivesStoredValue(int Row, std::string_view Text) const override;
    int GetWidth(const TTextMeasure& Canvas) const override;
    void WriteData(TWriter& Writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& Table) const override;

protected:
    void ReadData(TReader& Reader) override;
    std::string NewValue() const override { return defaultValue_; }

private:
    std::string defaultValue_;
    long double widthInches_ = 1.0L;
};

}  // namespace axilo

// The five column kinds of a grid table and the template list of the table
// column. Type codes in the stored column definitions: 0 enumeration,
// 1 integer, 2 float, 3 table, 4 string.
#pragma once

#include "Table.h"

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

// A choice from a list of items; a row's value is the position of its item,
// from 1. Edited through drop-down lists.
class TEnumColumn : public TColumn {
public:
    static const TColumnClassInfo ClassInfo;

    explicit TEnumColumn(TGridTable& Table) : TColumn(Table) {}
    TColumnClass ClassType() const override { return &ClassInfo; }

    const std::vector<std::string>& Items() const { return items_; }
    // Calls OnItemsChanged.
    void SetItems(std::vector<std::string> Items);
    std::function<void(TColumn& Column)> OnItemsChanged;

    void InsertRows(TGridTable& Table, int Index, int Count) override;
    void DeleteRow(int Row) override;
    int GetInt(int Row) const override;
    // Raises ERangeError for a value that names no item; nothing changes then.
    void SetInt(int Row, int Value) override;
    std::string GetText(int Row) const override;
    void SetText(int Row, std::string_view Text) override;
    int GetWidth(const TTextMeasure& Canvas) const override;
    void WriteData(TWriter& Writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& Table) const override;

    bool HasEditor() const override { return true; }
    bool IsAttached() const override { return editorParent_ != nullptr; }
    TCellEditor& GetEditor(int Position) override;
    void AttachEditors(TTableView* Parent, int TopRow, int Count) override;
    void DetachEditors() override;
    // The window's drop-down list at Position chose item ItemIndex (from 0),
    // or took the focus.
    void ComboChange(int Position, int ItemIndex);
    void ComboEnter(int Position);

protected:
    void ReadData(TReader& Reader) override;

private:
    void SetValue(int Row, int Value);

    std::vector<std::string> items_;
    std::vector<int> values_;
    std::vector<TCellEditor> editors_;
    TTableView* editorParent_ = nullptr;
};

// Integers within limits; the limits are checked while the table's editor
// window is open.
class TIntColumn : public TColumn {
public:
    static const TColumnClassInfo ClassInfo;

    explicit TIntColumn(TGridTable& Table) : TColumn(Table) {}
    TColumnClass ClassType() const override { return &ClassInfo; }

    int DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(int Value) { defaultValue_ = Value; }
    int MinValue() const { return minValue_; }
    void SetMinValue(int Value) { minValue_ = Value; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int Value) { maxValue_ = Value; }

    void InsertRows(TGridTable& Table, int Index, int Count) override;
    void DeleteRow(int Row) override;
    int GetInt(int Row) const override;
    void SetInt(int Row, int Value) override;
    std::string GetText(int Row) const override;
    void SetText(int Row, std::string_view Text) override;
    int GetWidth(const TTextMeasure& Canvas) const override;
    void WriteData(TWriter& Writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& Table) const override;

protected:
    void ReadData(TReader& Reader) override;

private:
    int defaultValue_ = 0;
    int minValue_ = -2147483647 - 1;
    int maxValue_ = 2147483647;
    std::vector<int> values_;
};

// Extended-precision values with a unit category. A column with TopDepth
// holds the tops of the rows and the next column their bottoms; the top of
// row r and the bottom of row r - 1 stay equal.
class TFloatColumn : public TColumn {
public:
    static const TColumnClassInfo ClassInfo;

    explicit TFloatColumn(TGridTable& Table) : TColumn(Table) {}
    TColumnClass ClassType() const override { return &ClassInfo; }

    long double DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(long double Value) { defaultValue_ = Value; }
    bool TopDepth() const { return topDepth_; }
    void SetTopDepth(bool Value) { topDepth_ = Value; }
    const std::string& UnitCategory() const { return unitCategory_; }
    // Raises EConvertError for a category that cannot be read.
    void SetUnitCategory(std::string Value);

    void InsertRows(TGridTable& Table, int Index, int Count) override;
    void DeleteRow(int Row) override;
    std::string GetHeader(int Index) const override;
    long double GetFloat(int Row) const override;
    void SetFloat(int Row, long double Value) override;
    std::string GetText(int Row) const override;
    void SetText(int Row, std::string_view Text) override;
    int GetWidth(const TTextMeasure& Canvas) const override;
    void SetUnits(int Units) override;
    void WriteData(TWriter& Writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& Table) const override;

protected:
    void ReadData(TReader& Reader) override;

private:
    // The float column at Position of the table, else nullptr.
    TFloatColumn* FloatAt(int Position) const;

    long double defaultValue_ = 0;
    bool topDepth_ = false;
    std::string unitCategory_;
    std::vector<long double> values_;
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
class TTableColumn : public TColumn {
public:
    static const TColumnClassInfo ClassInfo;

    explicit TTableColumn(TGridTable& Table) : TColumn(Table) {}
    ~TTableColumn() override;
    TColumnClass ClassType() const override { return &ClassInfo; }

    TGridTableList& Templates() { return templates_; }
    const TGridTableList& Templates() const { return templates_; }

    // Makes the row object of Row from the template of its column-0 value,
    // replacing the old one.
    void CreateRowObject(TGridTable& Table, int Row);
    std::string ButtonCaption(int Row);

    void InsertRows(TGridTable& Table, int Index, int Count) override;
    void DeleteRow(int Row) override;
    TGridTable* GetTable(int Row) const override;
    TObject* GetObject(int Row) const override;
    bool IsChanged() override;
    void ResetChanged() override;
    void HideForms() override;
    void SetUnits(int Units) override;
    int GetWidth(const TTextMeasure& Canvas) const override;
    void WriteData(TWriter& Writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& Table) const override;

    bool HasEditor() const override { return true; }
    bool IsAttached() const override { return editorParent_ != nullptr; }
    TCellEditor& GetEditor(int Position) override;
    void AttachEditors(TTableView* Parent, int TopRow, int Count) override;
    void DetachEditors() override;
    // The window's row button at Position was clicked.
    void ButtonClick(int Position);

protected:
    void ReadData(TReader& Reader) override;

private:
    // The object for Row from the template of its column-0 value: a
    // sub-table, the application's object, or nullptr.
    std::unique_ptr<TObject> MakeRowObject(TGridTable& Table, int Row);
    void RenumberFrom(int Row);

    TGridTableList templates_;
    std::vector<std::unique_ptr<TObject>> rowObjects_;
    std::vector<TCellEditor> buttons_;
    TTableView* editorParent_ = nullptr;
};

// Free text.
class TStringColumn : public TColumn {
public:
    static const TColumnClassInfo ClassInfo;

    explicit TStringColumn(TGridTable& Table) : TColumn(Table) {}
    TColumnClass ClassType() const override { return &ClassInfo; }

    const std::string& DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(std::string Value) { defaultValue_ = std::move(Value); }
    long double WidthInches() const { return widthInches_; }
    void SetWidthInches(long double Value) { widthInches_ = Value; }

    void InsertRows(TGridTable& Table, int Index, int Count) override;
    void DeleteRow(int Row) override;
    std::string GetText(int Row) const override;
    void SetText(int Row, std::string_view Text) override;
    int GetWidth(const TTextMeasure& Canvas) const override;
    void WriteData(TWriter& Writer) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& Table) const override;

protected:
    void ReadData(TReader& Reader) override;

private:
    std::string defaultValue_;
    std::vector<std::string> values_;
    long double widthInches_ = 1.0L;
};

}  // namespace axilo

// Helpers shared by the tests of the grid table and its columns.
#pragma once

#include "Exceptions.h"
#include "Table.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace axilo::test {

// Adds a column of kind C with the given header rows and returns it.
template <class C>
C& Add(TGridTable& table, std::vector<std::string> headers = {})
{
    auto column = std::make_unique<C>(table);
    column->SetHeaders(std::move(headers));
    return static_cast<C&>(table.AddColumn(std::move(column)));
}

// The message of the axilo exception that fn raises, or "(no exception)".
template <class Fn>
std::string MessageOf(Fn fn)
{
    try {
        fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no exception)";
}

// An open editor window as far as the columns can tell: the table has a
// form, and changed cells are recorded in order.
class OpenWindow : public TTableView {
public:
    explicit OpenWindow(TGridTable& table) : table_(table)
    {
        table.AttachForm(*this, [this](int c, int r) { changes.emplace_back(c, r); }, [] {});
    }
    ~OpenWindow() override { table_.FormClosed(); }

    void ShowView(bool) override {}
    void CloseView() override {}
    void Drop() override {}
    bool IsModal() const override { return false; }
    int TopDataRow() const override { return 0; }
    int ShownRowCount() const override { return table_.RowCount(); }
    void CaptionChanged() override {}
    void PictureChanged() override {}
    void FocusCell(int, int) override {}

    std::vector<std::pair<int, int>> changes;

private:
    TGridTable& table_;
};

}  // namespace axilo::test

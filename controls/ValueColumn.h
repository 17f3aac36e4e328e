// The per-row values of a column kind, kept in step with the column's cell
// handles: every kind stores one T per row here, and inserting, deleting,
// reading and the row checks are written once.
#pragma once

#include "Exceptions.h"
#include "Table.h"

#include <iterator>
#include <utility>
#include <vector>

namespace axilo {

template <class T>
class TValueColumn : public TColumn {
public:
    explicit TValueColumn(TGridTable& Table) : TColumn(Table) {}

    // The new rows' values go in first, then their handles.
    void InsertRows(TGridTable& Table, int Index, int Count) override
    {
        CheckInsertIndex(Index);
        if (Count <= 0)
            return;
        std::vector<T> fresh = NewValues(Table, Index, Count);
        values_.insert(values_.begin() + Index, std::make_move_iterator(fresh.begin()),
                       std::make_move_iterator(fresh.end()));
        TColumn::InsertRows(Table, Index, Count);
        RowsInserted(Index, Count);
    }

    void DeleteRow(int Row) override
    {
        CheckRow(Row);
        RowDeleting(Row);
        {
            // The value goes after its handle (a row object may be a whole
            // sub-table).
            [[maybe_unused]] T gone = std::move(values_[Index(Row)]);
            values_.erase(values_.begin() + Row);
            TColumn::DeleteRow(Row);
        }
        RowDeleted(Row);
    }

protected:
    // Count values for new rows from Index on; copies of NewValue unless a
    // kind works them out.
    virtual std::vector<T> NewValues(TGridTable& /*Table*/, int /*Index*/, int Count)
    {
        std::vector<T> fresh;
        for (int k = 0; k < Count; ++k)
            fresh.push_back(NewValue());
        return fresh;
    }
    virtual T NewValue() const { return T(); }
    // Around the storage changes, for kinds that keep neighbours in step.
    virtual void RowsInserted(int /*Index*/, int /*Count*/) {}
    virtual void RowDeleting(int /*Row*/) {}
    virtual void RowDeleted(int /*Row*/) {}

    // EListError for a row outside the column.
    const T& Value(int Row) const
    {
        CheckRow(Row);
        return values_[Index(Row)];
    }
    T& Value(int Row)
    {
        CheckRow(Row);
        return values_[Index(Row)];
    }
    std::vector<T>& Values() { return values_; }
    const std::vector<T>& Values() const { return values_; }

    // Whether the value that ValueOf works out of a typed text is the one
    // stored in Row; false when ValueOf refuses the text.
    template <class F>
    bool GivesValue(int Row, F ValueOf) const
    {
        const T& stored = Value(Row);
        try {
            return ValueOf() == stored;
        } catch (const Exception&) {
            return false;
        }
    }

    // Writes V into Row, or into every row of its group in a grouped
    // column, reporting each row written.
    void StoreGrouped(int Row, const T& V)
    {
        CheckRow(Row);
        const auto [first, last] = Grouped() ? GroupOf(Row) : std::pair{Row, Row};
        for (int r = first; r <= last; ++r) {
            values_[Index(r)] = V;
            Changed(r);
        }
    }

private:
    static std::size_t Index(int Row) { return static_cast<std::size_t>(Row); }

    std::vector<T> values_;
};

}  // namespace axilo

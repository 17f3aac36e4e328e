// The owning object list, and the freeing of a plain list of owned objects.
#pragma once

#include "Exceptions.h"
#include "NumberFormat.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace axilo {

namespace ObjectList {

// Frees every item from the last to the first, then the list; nothing for
// a null list.
template <class T>
void FreeListAndItems(std::vector<T*>* List)
{
    if (!List)
        return;
    while (!List->empty()) {
        T* item = List->back();
        List->pop_back();
        delete item;
    }
    delete List;
}

}  // namespace ObjectList

// A list that owns the objects put into it: Delete, Clear, replacing an item
// and destruction free them.
template <class T>
class TObjectList {
public:
    TObjectList() = default;
    ~TObjectList() { Clear(); }
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;
    TObjectList(TObjectList&& other) noexcept : items_(std::exchange(other.items_, {})) {}
    TObjectList& operator=(TObjectList&& other) noexcept
    {
        if (this != &other) {
            Clear();
            items_ = std::exchange(other.items_, {});
        }
        return *this;
    }

    bool OwnsObjects() const { return true; }

    int Count() const { return static_cast<int>(items_.size()); }

    // Appends and takes ownership; returns the new index.
    int Add(T* Item)
    {
        items_.push_back(Item);
        return Count() - 1;
    }

    void Insert(int Index, T* Item)
    {
        CheckIndex(Index, Count());
        items_.insert(items_.begin() + Index, Item);
    }

    // Frees every item, last to first, then empties the list.
    void Clear()
    {
        while (!items_.empty()) {
            T* item = items_.back();
            items_.pop_back();
            delete item;
        }
    }

    void Delete(int Index)
    {
        CheckIndex(Index, Count() - 1);
        T* item = items_[static_cast<std::size_t>(Index)];
        items_.erase(items_.begin() + Index);
        delete item;
    }

    T* Items(int Index) const
    {
        CheckIndex(Index, Count() - 1);
        return items_[static_cast<std::size_t>(Index)];
    }

    // Stores Item at Index, freeing the object it replaces unless it is the
    // same object.
    void SetItems(int Index, T* Item)
    {
        CheckIndex(Index, Count() - 1);
        T*& slot = items_[static_cast<std::size_t>(Index)];
        if (slot != Item) {
            delete slot;
            slot = Item;
        }
    }

    int IndexOf(const T* Item) const
    {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i] == Item)
                return static_cast<int>(i);
        return -1;
    }

private:
    static void CheckIndex(int Index, int Last)
    {
        if (Index < 0 || Index > Last)
            IndexError(Index);
    }

    [[noreturn]] static void IndexError(int Index)
    {
        throw EListError(Format("List index out of bounds (%d)", {Index}));
    }

    std::vector<T*> items_;
};

}  // namespace axilo

// Condition checks that raise a chosen exception class, small integer
// helpers, and the owning object list.
#pragma once

#include "Exceptions.h"
#include "NumberFormat.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace axilo {

namespace TvxConst {

// Raises E with Msg when Condition is false (EAssertionFailed by default).
template <class E = EAssertionFailed>
void Check(bool Condition, const std::string& Msg)
{
    static_assert(std::is_base_of_v<Exception, E>);
    if (!Condition)
        throw E(Msg);
}

// Raises E with Msg when Condition is true.
template <class E = EAssertionFailed>
void RaiseIf(bool Condition, const std::string& Msg)
{
    Check<E>(!Condition, Msg);
}

// As Check and RaiseIf, the message made by Format(Fmt, Args).
template <class E = EAssertionFailed>
void CheckFmt(bool Condition, std::string_view Fmt, std::initializer_list<FormatArg> Args)
{
    if (!Condition)
        Check<E>(false, Format(Fmt, Args));
}

template <class E = EAssertionFailed>
void RaiseIfFmt(bool Condition, std::string_view Fmt, std::initializer_list<FormatArg> Args)
{
    CheckFmt<E>(!Condition, Fmt, Args);
}

constexpr int IfThen(bool Condition, int A, int B) { return Condition ? A : B; }
constexpr int Min(int A, int B) { return A < B ? A : B; }
constexpr int Max(int A, int B) { return A > B ? A : B; }
constexpr bool InRange(int X, int Lo, int Hi) { return Lo <= X && X <= Hi; }

// Left fold: R := Values[0], then R := Fn(R, Values[i]). An empty array
// raises EAssertionFailed.
int ReduceInts(const std::function<int(int, int)>& Fn, const std::vector<int>& Values);

int MinOfArray(const std::vector<int>& Values);

// Fractional part with the sign of X.
long double FracPart(long double X);

// Nearest integer, ties to even. NaN or a value outside the 64-bit range
// raises EInvalidOp.
std::int64_t RoundInt64(long double X);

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

}  // namespace TvxConst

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

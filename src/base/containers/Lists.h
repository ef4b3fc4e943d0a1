#pragma once

#include "base/Namespaces.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace Base {

/// Anything with a size and an index: a vector, an array, a span, a deque.
template <typename T>
concept Indexable = requires(T& list) {
    std::size(list);
    list[0];
};

[[noreturn]] void ThrowBadIndex(long long index, std::size_t size);

template <Indexable List>
int Count(const List& list)
{
    return static_cast<int>(std::size(list));
}

template <Indexable List>
bool HasIndex(const List& list, std::integral auto index)
{
    return std::cmp_greater_equal(index, 0) && std::cmp_less(index, std::size(list));
}

/// Throws IndexError for an index outside the list.
template <Indexable List>
decltype(auto) At(List&& list, std::integral auto index)
{
    if (!HasIndex(list, index)) {
        ThrowBadIndex(static_cast<long long>(index), std::size(list));
    }
    return list[static_cast<std::size_t>(index)];
}

/// Throws IndexError for an empty list.
template <Indexable List>
decltype(auto) Last(List&& list)
{
    return At(list, Count(list) - 1);
}

/// The index of the first item that `matches` accepts, or -1.
template <Indexable List, typename Matches>
int FindIndex(const List& list, Matches matches)
{
    for (std::size_t index = 0; index < std::size(list); ++index) {
        if (matches(list[index])) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

/// The first item that `matches` accepts, or null.
template <Indexable List, typename Matches>
auto* FindFirst(List& list, Matches matches)
{
    const int index = FindIndex(list, matches);
    return index < 0 ? nullptr : &list[static_cast<std::size_t>(index)];
}

/// The index of the first equal item, or -1.
template <Indexable List, typename Item>
int IndexOf(const List& list, const Item& item)
{
    return FindIndex(list, [&](const auto& candidate) { return candidate == item; });
}

template <Indexable List, typename Item>
bool Contains(const List& list, const Item& item)
{
    return IndexOf(list, item) >= 0;
}

/// A copy of the items that `matches` accepts.
template <typename T, typename Matches>
std::vector<T> Filter(const std::vector<T>& list, Matches matches)
{
    std::vector<T> accepted;
    std::copy_if(list.begin(), list.end(), std::back_inserter(accepted), matches);
    return accepted;
}

/// Appends the item unless an equal one is there. False if it was.
template <typename T, typename Item>
bool AddUnique(std::vector<T>& list, Item&& item)
{
    if (Contains(list, item)) {
        return false;
    }

    list.emplace_back(std::forward<Item>(item));
    return true;
}

/// `items` must be another list.
template <typename T, typename Items>
void AddRange(std::vector<T>& list, const Items& items)
{
    list.insert(list.end(), std::begin(items), std::end(items));
}

/// The index may equal the size. Throws IndexError beyond that.
template <typename T, typename Item>
void InsertAt(std::vector<T>& list, int index, Item&& item)
{
    if (index < 0 || index > Count(list)) {
        ThrowBadIndex(index, list.size());
    }
    list.emplace(list.begin() + index, std::forward<Item>(item));
}

/// Takes the item out and returns it, so that its destructor runs when the list is whole again. Throws IndexError.
template <typename T>
T RemoveAt(std::vector<T>& list, int index)
{
    T removed = std::move(At(list, index));
    list.erase(list.begin() + index);
    return removed;
}

/// Removes the first equal item. False if there is none.
template <typename T, typename Item>
bool RemoveFirst(std::vector<T>& list, const Item& item)
{
    const int index = IndexOf(list, item);
    if (index < 0) {
        return false;
    }

    RemoveAt(list, index);
    return true;
}

namespace Detail {

/// Up to this length a list is sorted by insertion, which is as quick there and, unlike `std::stable_sort`, allocates
/// no buffer: drawing sorts its few cameras and lights every frame.
inline constexpr std::ptrdiff_t SHORT_LIST = 16;

template <typename Iterator, typename Less>
void StableSort(Iterator first, Iterator last, Less less)
{
    if (last - first > SHORT_LIST) {
        std::stable_sort(first, last, less);
        return;
    }
    for (Iterator next = first; next != last; ++next) {
        std::rotate(std::upper_bound(first, next, *next, less), next, std::next(next));
    }
}

} // namespace Detail

/// Sorts by ascending key, which a function or a member pointer gives. Return a tuple for several keys.
template <typename List, typename GetKey>
void StableSortBy(List& list, GetKey key)
{
    Detail::StableSort(std::begin(list), std::end(list),
                       [&](const auto& a, const auto& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

/// Items with equal keys keep their order here too.
template <typename List, typename GetKey>
void StableSortByDescending(List& list, GetKey key)
{
    Detail::StableSort(std::begin(list), std::end(list),
                       [&](const auto& a, const auto& b) { return std::invoke(key, b) < std::invoke(key, a); });
}

} // namespace Base

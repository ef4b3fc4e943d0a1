#pragma once

#include "base/Error.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Base {

/// A short queue whose greatest item comes first. Equal items keep their order of arrival.
template <class T, class Less = std::less<T>>
class PriorityQueue
{
public:
    /// Sorts the whole queue, because an item's priority may have changed while it waited.
    void Enqueue(T item)
    {
        _data.push_back(std::move(item));
        std::stable_sort(_data.begin(), _data.end(), [](const T& a, const T& b) { return Less()(b, a); });
    }

    T Dequeue()
    {
        T item = Peek();
        _data.erase(_data.begin());
        return item;
    }

    const T& Peek() const
    {
        if (_data.empty()) {
            throw InvalidOperationError("The queue is empty");
        }
        return _data.front();
    }

    /// Removes the first item equal to this one, and tells whether there was one.
    bool Remove(const T& item)
    {
        const auto found = std::find(_data.begin(), _data.end(), item);
        if (found == _data.end()) {
            return false;
        }
        _data.erase(found);
        return true;
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate)
    {
        std::erase_if(_data, predicate);
    }

    void Clear() { _data.clear(); }
    bool IsEmpty() const { return _data.empty(); }
    int Count() const { return static_cast<int>(_data.size()); }
    std::vector<T> ToArray() const { return _data; }

    auto begin() const { return _data.begin(); }
    auto end() const { return _data.end(); }

private:
    std::vector<T> _data;
};

} // namespace Base

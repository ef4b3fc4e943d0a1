#pragma once

#include "base/Error.h"

#include <deque>
#include <unordered_set>
#include <vector>

namespace Base {

/// A first-in first-out queue that refuses an element equal to one that is still waiting.
template <class T, class Hash = std::hash<T>>
class UniqueQueue
{
public:
    UniqueQueue() = default;
    explicit UniqueQueue(int capacity) { _alreadyAdded.reserve(capacity); }

    /// False when the element was refused.
    bool Enqueue(T element)
    {
        if (!_alreadyAdded.insert(element).second) {
            return false;
        }
        _cache.push_back(std::move(element));
        return true;
    }

    /// The oldest element, or T() when there is none.
    T Dequeue()
    {
        if (_cache.empty()) {
            return T();
        }
        T element = std::move(_cache.front());
        _cache.pop_front();
        _alreadyAdded.erase(element);

        // An element that changed while it waited is not found in the set, and goes with the last one.
        if (_cache.empty() && !_alreadyAdded.empty()) {
            _alreadyAdded.clear();
        }
        return element;
    }

    const T& Peek() const
    {
        if (_cache.empty()) {
            throw InvalidOperationError("The queue is empty");
        }
        return _cache.front();
    }

    void Clear()
    {
        _cache.clear();
        _alreadyAdded.clear();
    }

    bool Contains(const T& element) const { return _alreadyAdded.contains(element); }
    bool IsEmpty() const { return _cache.empty(); }
    int Count() const { return static_cast<int>(_cache.size()); }
    std::vector<T> ToArray() const { return {begin(), end()}; }

    auto begin() const { return _cache.begin(); }
    auto end() const { return _cache.end(); }

private:
    std::deque<T> _cache;
    std::unordered_set<T, Hash> _alreadyAdded;
};

} // namespace Base

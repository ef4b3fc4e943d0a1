#pragma once

#include "base/Namespaces.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Base {

/// Carries plain values from any thread to the one that takes them.
template <class T>
class ConcurrentQueue
{
public:
    void Push(T value)
    {
        const std::lock_guard lock(_mutex);
        _values.push_back(std::move(value));
    }

    /// Everything pushed so far, oldest first.
    std::vector<T> TakeAll()
    {
        const std::lock_guard lock(_mutex);
        return std::exchange(_values, {});
    }

    /// The same into a list of the caller's, whose memory the queue goes on with: a steady exchange allocates nothing.
    void TakeAll(std::vector<T>& values)
    {
        values.clear();
        const std::lock_guard lock(_mutex);
        _values.swap(values);
    }

    bool IsEmpty() const
    {
        const std::lock_guard lock(_mutex);
        return _values.empty();
    }

private:
    mutable std::mutex _mutex;
    std::vector<T> _values;
};

} // namespace Base

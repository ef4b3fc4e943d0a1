#pragma once

#include "base/Namespaces.h"

#include <concepts>
#include <deque>
#include <memory>

namespace Quillon {

/// What a Pool can hold: `Reset` returns the object to its freshly constructed state.
template <class T>
concept IPoolItem = std::default_initializable<T> && requires(T item) { item.Reset(); };

/// Recycles objects, the oldest first. It takes no lock.
template <class T>
class Pool
{
public:
    std::unique_ptr<T> Fetch()
    {
        static_assert(IPoolItem<T>);
        if (_items.empty()) {
            return std::make_unique<T>();
        }
        std::unique_ptr<T> item = std::move(_items.front());
        _items.pop_front();
        return item;
    }

    void Store(std::unique_ptr<T> item)
    {
        item->Reset();
        _items.push_back(std::move(item));
    }

    void Clear() { _items.clear(); }

private:
    std::deque<std::unique_ptr<T>> _items;
};

} // namespace Quillon

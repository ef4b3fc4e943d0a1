#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"

#include <mutex>
#include <utility>

namespace Quillon {

/// A map that any thread may use. Values are handed out as copies, because a reference would outlast the lock.
template <class Key, class Value>
class ConcurrentDictionary
{
public:
    /// Throws KeyNotFoundError.
    Value Get(const Key& key) const
    {
        const std::scoped_lock lock(_mutex);
        return _hashmap.At(key);
    }

    void Set(Key key, Value value)
    {
        const std::scoped_lock lock(_mutex);
        _hashmap.Set(std::move(key), std::move(value));
    }

    /// Throws ArgumentError if the key is there already.
    void Add(Key key, Value value)
    {
        const std::scoped_lock lock(_mutex);
        _hashmap.Add(std::move(key), std::move(value));
    }

    void Remove(const Key& key)
    {
        const std::scoped_lock lock(_mutex);
        _hashmap.Remove(key);
    }

    void Clear()
    {
        const std::scoped_lock lock(_mutex);
        _hashmap.Clear();
    }

    int Count() const
    {
        const std::scoped_lock lock(_mutex);
        return _hashmap.Size();
    }

    bool ContainsKey(const Key& key) const
    {
        const std::scoped_lock lock(_mutex);
        return _hashmap.Contains(key);
    }

    std::vector<Key> GetKeys() const
    {
        const std::scoped_lock lock(_mutex);
        return _hashmap.Keys();
    }

    /// With `clear`, empties the map in the same step, so that no entry added meanwhile is lost.
    OrderedMap<Key, Value> Clone(bool clear)
    {
        const std::scoped_lock lock(_mutex);
        return clear ? std::exchange(_hashmap, {}) : _hashmap;
    }

private:
    mutable std::mutex _mutex;
    OrderedMap<Key, Value> _hashmap;
};

} // namespace Quillon

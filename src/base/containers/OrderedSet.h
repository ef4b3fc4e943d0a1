#pragma once

#include "base/containers/HashIndex.h"
#include "base/containers/Keys.h"

#include <initializer_list>
#include <vector>

namespace Base {

/// A set that is walked in the order of insertion. Look-up and insertion take constant time, removal linear time.
/// Any change invalidates iterators.
template <typename Key>
class OrderedSet
{
public:
    OrderedSet() = default;

    OrderedSet(std::initializer_list<Key> keys)
    {
        for (const Key& key : keys) {
            Add(key);
        }
    }

    int Size() const { return static_cast<int>(_keys.size()); }
    bool IsEmpty() const { return _keys.empty(); }
    bool Contains(KeyView<Key> key) const { return IndexOf(key) >= 0; }
    const std::vector<Key>& Values() const { return _keys; }

    /// The key's place in the order of insertion, or -1.
    int IndexOf(KeyView<Key> key) const
    {
        if (!_index.IsEmpty()) {
            return _index.Find(HashKey(key), [&](int position) { return KeyAt(position) == key; });
        }

        for (int position = 0; position < Size(); ++position) {
            if (KeyAt(position) == key) {
                return position;
            }
        }
        return -1;
    }

    /// False if the key was there already.
    bool Add(Key key)
    {
        if (Contains(key)) {
            return false;
        }

        _keys.push_back(std::move(key));
        if (_index.IsEmpty() && Size() <= UNINDEXED_SIZE) {
            return true;
        }

        for (int position = _index.IsEmpty() ? 0 : Size() - 1; position < Size(); ++position) {
            _index.Append(HashKey(KeyAt(position)), position);
        }
        return true;
    }

    /// False if the key was not there.
    bool Remove(KeyView<Key> key)
    {
        const int position = IndexOf(key);
        if (position < 0) {
            return false;
        }

        if (!_index.IsEmpty()) {
            _index.Remove(position);
        }
        _keys.erase(_keys.begin() + position);
        return true;
    }

    void Clear()
    {
        _index.Clear();
        _keys.clear();
    }

    auto begin() const { return _keys.begin(); }
    auto end() const { return _keys.end(); }

    /// Sets are equal when they hold the same keys, in whatever order.
    bool operator==(const OrderedSet& other) const
    {
        for (const Key& key : _keys) {
            if (!other.Contains(key)) {
                return false;
            }
        }
        return Size() == other.Size();
    }

private:
    /// Up to this size a plain scan beats hashing, and no index is allocated.
    static constexpr int UNINDEXED_SIZE = 8;

    KeyView<Key> KeyAt(int position) const { return _keys[static_cast<std::size_t>(position)]; }

    std::vector<Key> _keys;
    HashIndex _index;
};

} // namespace Base

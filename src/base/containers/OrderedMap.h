#pragma once

#include "base/containers/HashIndex.h"
#include "base/containers/Keys.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Base {

/// A map that is walked in the order of insertion. Look-up and insertion take constant time, removal linear time.
/// The entries lie in one list, so adding or removing invalidates iterators, pointers and references to values.
/// `Value` may still be incomplete where the map is declared.
template <typename Key, typename Value>
class OrderedMap
{
public:
    /// The key must not be changed through an iterator.
    struct Entry
    {
        Key key;
        Value value;
    };

    /// An entry of a braced list. The list's own entries are constant, so these are mutable: each moves into the map,
    /// where a document built of nested lists would otherwise be copied whole at every level.
    struct ListEntry
    {
        mutable Key key;
        mutable Value value;
    };

    OrderedMap() = default;

    /// Throws ArgumentError if a key comes twice.
    OrderedMap(std::initializer_list<ListEntry> entries)
    {
        Reserve(static_cast<int>(entries.size()));
        for (const ListEntry& entry : entries) {
            Add(std::move(entry.key), std::move(entry.value));
        }
    }

    int Size() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }
    bool Contains(KeyView<Key> key) const { return IndexOf(key) >= 0; }

    /// The key's place in the order of insertion, or -1.
    int IndexOf(KeyView<Key> key) const { return Locate(key).position; }

    const Value* Find(KeyView<Key> key) const
    {
        const int position = IndexOf(key);
        return position < 0 ? nullptr : &_entries[static_cast<std::size_t>(position)].value;
    }

    Value* Find(KeyView<Key> key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws KeyNotFoundError.
    const Value& At(KeyView<Key> key) const
    {
        const Value* value = Find(key);
        if (!value) {
            ThrowKeyNotFound(DescribeKey(key));
        }
        return *value;
    }

    Value& At(KeyView<Key> key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// A copy of the key's value, or the fallback.
    Value GetOr(KeyView<Key> key, Value fallback) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Throws ArgumentError if the key is there already.
    Value& Add(Key key, Value value)
    {
        const Place place = Locate(key);
        if (place.position >= 0) {
            ThrowDuplicateKey(DescribeKey(key));
        }
        return Append(std::move(key), std::move(value), place);
    }

    /// False, with nothing changed, if the key is there already.
    bool TryAdd(Key key, Value value)
    {
        const Place place = Locate(key);
        if (place.position >= 0) {
            return false;
        }

        Append(std::move(key), std::move(value), place);
        return true;
    }

    /// Adds or replaces. A replaced value keeps its place in the order.
    Value& Set(Key key, Value value)
    {
        const Place place = Locate(key);
        if (place.position >= 0) {
            return ValueAt(place.position) = std::move(value);
        }
        return Append(std::move(key), std::move(value), place);
    }

    /// The key's value, which is default-constructed first if the key is new.
    Value& GetOrAdd(KeyView<Key> key)
    {
        const Place place = Locate(key);
        if (place.position >= 0) {
            return ValueAt(place.position);
        }
        return Append(Key(key), Value(), place);
    }

    /// Makes room for `count` entries in all, so that adding up to that many moves no entry and grows no index.
    void Reserve(int count)
    {
        _entries.reserve(static_cast<std::size_t>(std::max(count, 0)));
        if (count <= UNINDEXED_SIZE) {
            return;
        }

        const bool indexed = !_index.IsEmpty();
        _index.Reserve(count);
        if (!indexed) {
            IndexFrom(0);
        }
    }

    /// False if the key was not there.
    bool Remove(KeyView<Key> key)
    {
        const int position = IndexOf(key);
        if (position < 0) {
            return false;
        }

        // The value's destructor may come back to this map, so it runs when the map is whole again.
        [[maybe_unused]] const Entry removed = std::move(_entries[static_cast<std::size_t>(position)]);
        if (!_index.IsEmpty()) {
            _index.Remove(position);
        }
        _entries.erase(_entries.begin() + position);
        return true;
    }

    void Clear()
    {
        _index.Clear();
        std::vector<Entry>().swap(_entries);
    }

    /// A copy, safe to walk while the map changes.
    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        keys.reserve(_entries.size());
        for (const Entry& entry : _entries) {
            keys.push_back(entry.key);
        }
        return keys;
    }

    /// A copy, safe to walk while the map changes.
    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        values.reserve(_entries.size());
        for (const Entry& entry : _entries) {
            values.push_back(entry.value);
        }
        return values;
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// Maps are equal when they hold the same entries, in whatever order.
    bool operator==(const OrderedMap& other) const
    {
        for (const Entry& entry : _entries) {
            const Value* value = other.Find(entry.key);
            if (!value || !(*value == entry.value)) {
                return false;
            }
        }
        return Size() == other.Size();
    }

private:
    /// Up to this size a plain scan beats hashing, and no index is allocated.
    static constexpr int UNINDEXED_SIZE = 8;

    /// Where a key was looked for: its position, or -1, and in an indexed map its hash, which adding it needs again.
    struct Place
    {
        int position = -1;
        std::size_t hash = 0;
    };

    Place Locate(KeyView<Key> key) const
    {
        if (!_index.IsEmpty()) {
            const std::size_t hash = HashKey(key);
            return {_index.Find(hash, [&](int position) { return KeyAt(position) == key; }), hash};
        }

        for (int position = 0; position < Size(); ++position) {
            if (KeyAt(position) == key) {
                return {position};
            }
        }
        return {};
    }

    KeyView<Key> KeyAt(int position) const { return _entries[static_cast<std::size_t>(position)].key; }
    Value& ValueAt(int position) { return _entries[static_cast<std::size_t>(position)].value; }

    /// Adds a key that `Locate` did not find, with nothing changed since. Takes its arguments by reference, so that
    /// the key and value passed to Set or Add move into the list once.
    Value& Append(Key&& key, Value&& value, const Place& place)
    {
        _entries.emplace_back(std::move(key), std::move(value));
        if (!_index.IsEmpty()) {
            _index.Append(place.hash, Size() - 1);
        } else if (Size() > UNINDEXED_SIZE) {
            IndexFrom(0);
        }
        return _entries.back().value;
    }

    void IndexFrom(int first)
    {
        for (int position = first; position < Size(); ++position) {
            _index.Append(HashKey(KeyAt(position)), position);
        }
    }

    std::vector<Entry> _entries;
    HashIndex _index;
};

} // namespace Base

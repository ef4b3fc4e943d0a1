#pragma once

#include "base/containers/OrderedMap.h"

#include <vector>

namespace Base {

/// A list of elements for each key, in the order of the keys' first use. The lists are reused after a Reset.
template <class Key, class Element>
class DictionaryOfList
{
public:
    using List = std::vector<Element>;

    void Add(const Key& key, Element element)
    {
        if (!_lists.Contains(key) && !_pool.empty()) {
            _lists.Add(key, std::move(_pool.back()));
            _pool.pop_back();
        }
        _lists.GetOrAdd(key).push_back(std::move(element));
    }

    void Reset()
    {
        for (auto& [key, list] : _lists) {
            list.clear();
            _pool.push_back(std::move(list));
        }
        _lists.Clear();
    }

    /// Throws for a key that has no list.
    List& At(const Key& key) { return _lists.At(key); }
    const List& At(const Key& key) const { return _lists.At(key); }

    const List* Find(const Key& key) const { return _lists.Find(key); }
    bool Contains(const Key& key) const { return _lists.Contains(key); }
    auto Keys() const { return _lists.Keys(); }
    auto Values() const { return _lists.Values(); }

    auto begin() const { return _lists.begin(); }
    auto end() const { return _lists.end(); }

private:
    OrderedMap<Key, List> _lists;
    std::vector<List> _pool;
};

} // namespace Base

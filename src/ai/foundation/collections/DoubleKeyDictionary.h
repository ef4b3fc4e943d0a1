#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"

namespace Quillon {

/// A map of maps. A first key stays listed from its first use until Clear, even while it holds no value.
template <class Key1, class Key2, class Value>
class DoubleKeyDictionary
{
public:
    using InnerMap = OrderedMap<Key2, Value>;

    /// The values under a first key, which is added if it is new.
    InnerMap& operator[](const Key1& key1) { return _data.GetOrAdd(key1); }

    /// The default value when there is none.
    Value Get(const Key1& key1, const Key2& key2) { return (*this)[key1].GetOr(key2, Value()); }

    /// Replaces an earlier value.
    void Add(const Key1& key1, Key2 key2, Value value) { (*this)[key1].Set(std::move(key2), std::move(value)); }

    bool Contains(const Key1& key1, const Key2& key2) const
    {
        const InnerMap* inner = _data.Find(key1);
        return inner && inner->Contains(key2);
    }

    bool Remove(const Key1& key1, const Key2& key2)
    {
        InnerMap* inner = _data.Find(key1);
        return inner && inner->Remove(key2);
    }

    void Clear() { _data.Clear(); }
    std::vector<Key1> Keys() const { return _data.Keys(); }

    auto begin() { return _data.begin(); }
    auto end() { return _data.end(); }

private:
    OrderedMap<Key1, InnerMap> _data;
};

} // namespace Quillon

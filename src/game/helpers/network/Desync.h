#pragma once

#include "base/containers/Lists.h"
#include "base/containers/OrderedMap.h"
#include "base/object/Ref.h"

// Look-ups of what must be there, because the server has sent it or relies on it. A miss means that the two sides
// disagree: the player is told, the game restarts, and a KeyNotFoundError ends the caller's work.
namespace Halberd {

[[noreturn]] void ThrowExceptionWithDesync(const std::string& message);
[[noreturn]] void ThrowKeyDesync(std::string_view key, std::string_view mapName, std::string_view caller);
[[noreturn]] void ThrowIndexDesync(int index, std::string_view listName, std::string_view caller);

template <class Key, class Value>
const Value& GetValueOrDesync(const OrderedMap<Key, Value>& map, KeyView<Key> key,
                              const char* caller = __builtin_FUNCTION())
{
    const Value* value = map.Find(key);
    if (!value) {
        ThrowKeyDesync(DescribeKey(key), QualifiedNameOf<OrderedMap<Key, Value>>(), caller);
    }
    return *value;
}

/// An empty reference counts as missing.
template <class T>
const T& GetValueOrDesync(const std::vector<T>& list, int index, const char* caller = __builtin_FUNCTION())
{
    bool isPresent = HasIndex(list, index);
    if constexpr (std::is_base_of_v<RefBase, T>) {
        isPresent = isPresent && At(list, index);
    }
    if (!isPresent) {
        ThrowIndexDesync(index, QualifiedNameOf<std::vector<T>>(), caller);
    }
    return At(list, index);
}

} // namespace Halberd

#pragma once

#include "base/Namespaces.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Base {

/// How a key is passed for a look-up: text as a view, so that a literal costs no allocation.
template <typename Key>
using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

template <typename Key>
std::size_t HashKey(const Key& key)
{
    return std::hash<Key>{}(key);
}

template <typename First, typename Second>
std::size_t HashKey(const std::pair<First, Second>& key)
{
    return HashKey(key.first) * 1000003 + HashKey(key.second);
}

/// A key as an error message shows it.
template <typename Key>
std::string DescribeKey(const Key& key)
{
    if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
        return std::string(key);
    } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
        return std::to_string(static_cast<long long>(key));
    } else {
        return "?";
    }
}

[[noreturn]] void ThrowKeyNotFound(const std::string& key);
[[noreturn]] void ThrowDuplicateKey(const std::string& key);

} // namespace Base

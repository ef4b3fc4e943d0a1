#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"
#include "base/text/FormatText.h"

namespace Halberd {

// Collections of texts and numbers, for reading in a log.

/// The count, then a numbered line for each item.
template <class Items>
std::string LogCollection(const Items& items)
{
    std::string text = FormatText("count : {0}", std::size(items));
    int index = 0;
    for (const auto& item : items) {
        text += FormatText("\n{0} : {1}", index++, item);
    }
    return text;
}

/// The items with commas between them. A single empty item shows as one comma.
template <class Items>
std::string LogCollectionOneLine(const Items& items)
{
    std::string text;
    for (const auto& item : items) {
        text += FormatText("{0},", item);
    }
    if (text.size() > 1) {
        text.pop_back();
    }
    return text;
}

template <class Key, class Value>
std::string LogDictionary(const OrderedMap<Key, Value>& map)
{
    std::string text = FormatText("dictionary count {0}\n", map.Size());
    for (const auto& [key, value] : map) {
        text += FormatText("({0}:{1})\n", key, value);
    }
    return text;
}

} // namespace Halberd

#pragma once

#include "base/json/Json.h"
#include "base/types/JsonReader.h"

#include <optional>

namespace Halberd::JsonUtilityHelper {

/// {"array": [...]}.
std::string ToJsonArray(const Json::Array& array);

/// The elements of an answer that is one JSON array, or none with a warning when it is empty or no array.
std::optional<Json::Array> ReadArray(std::string_view json);

/// The same, each element read as a T. An element that does not fit makes the whole none, with the warning.
template <class T>
std::optional<std::vector<T>> FromJsonArray(std::string_view json);

/// Logs what reading could not take, as FromJsonArray does.
void WarnUnreadable(std::string_view json, const std::exception& failure);

template <class T>
std::optional<std::vector<T>> FromJsonArray(std::string_view json)
{
    const std::optional<Json::Array> elements = ReadArray(json);
    if (!elements) {
        return std::nullopt;
    }
    std::vector<T> values;
    try {
        for (const Json& element : *elements) {
            values.push_back(JsonReader().Read<T>(element));
        }
    } catch (const FormatError& failure) {
        WarnUnreadable(json, failure);
        return std::nullopt;
    }
    return values;
}

} // namespace Halberd::JsonUtilityHelper

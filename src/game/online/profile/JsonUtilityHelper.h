#pragma once

#include "base/json/Json.h"
#include "base/types/JsonReader.h"

#include <optional>

namespace Halberd::JsonUtilityHelper {

/// {"array": [...]}.
std::string ToJsonArray(const Json::Array& array);

/// How a reader tells of an answer that it cannot read. The chat's warns, with the answer; the mailbox's only logs
/// the failure, and does not single an empty answer out.
enum class Unreadable
{
    WARN,
    LOG
};

/// The elements of an answer that is one JSON array, or none, told of, when it is empty or no array.
std::optional<Json::Array> ReadArray(std::string_view json, Unreadable tell = Unreadable::WARN);

/// The same, each element read as a T. An element that does not fit makes the whole none, told of in the same way.
template <class T>
std::optional<std::vector<T>> FromJsonArray(std::string_view json, Unreadable tell = Unreadable::WARN);

/// Tells what reading could not take, as FromJsonArray does.
void TellUnreadable(std::string_view json, const std::exception& failure, Unreadable tell = Unreadable::WARN);

template <class T>
std::optional<std::vector<T>> FromJsonArray(std::string_view json, Unreadable tell)
{
    const std::optional<Json::Array> elements = ReadArray(json, tell);
    if (!elements) {
        return std::nullopt;
    }
    std::vector<T> values;
    try {
        for (const Json& element : *elements) {
            values.push_back(JsonReader().Read<T>(element));
        }
    } catch (const FormatError& failure) {
        TellUnreadable(json, failure, tell);
        return std::nullopt;
    }
    return values;
}

} // namespace Halberd::JsonUtilityHelper

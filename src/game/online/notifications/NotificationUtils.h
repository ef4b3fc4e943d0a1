#pragma once

#include "base/json/Json.h"

#include <optional>
#include <string>

namespace Halberd {

/// The data of a notification as the Android side carries it: one text, in a JSON-like form of its own. Keys and
/// texts are written as they are, without escapes; a value is a text, a table, a list, a 32-bit integer, a double, a
/// boolean or none.
namespace NotificationUtils {

/// "{}" for an empty table, and none for none.
std::optional<std::string> DictionaryToJson(const std::optional<Json::Members>& dic);

/// An empty table for a text that is no table. Throws a FormatError for a key given twice in one table, a malformed
/// number, or an integer beyond 32 bits. An empty text ends the reading of the table that holds it.
std::optional<Json::Members> JSONtoDictionary(const std::optional<std::string>& data);

} // namespace NotificationUtils
} // namespace Halberd

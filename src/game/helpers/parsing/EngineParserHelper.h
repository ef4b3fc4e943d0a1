#pragma once

#include "base/json/JsonView.h"
#include "base/math/Rotation.h"
#include "base/text/Numbers.h"

/// Small values out of documents and texts.
namespace Halberd::EngineParserHelper {

// From a field that lists x, y, z and w. Both throw IndexError if it is too short.
Vector3 DeserializeVector3(const JSON& json, std::string_view field);
Quaternion DeserializeQuaternion(const JSON& json, std::string_view field);

/// Every decimal number in the text, whatever stands between them. Exponents are not understood.
std::vector<float> DeserializeFloatListFromString(std::string_view data);

/// Every run of digits in the text, without its sign.
std::vector<int> DeserializeIntListFromString(std::string_view data);

/// A bool, an int or a float; the default if the key is missing or its text does not parse.
template <class T>
T TryParseFromDictionnary(const OrderedMap<std::string, std::string>& map, std::string_view key, T defaultValue)
{
    const std::string* text = map.Find(key);
    return text ? Numbers::TryParse<T>(*text).value_or(defaultValue) : defaultValue;
}

} // namespace Halberd::EngineParserHelper

/*
 * Handles null before the base reader sees it, and converts scalars to the kind that the target
 * holds. The contents of records, lists and maps are left to JsonReader.
 */
#include "framework/data/ConvertingReader.h"

#include "base/json/JsonConversions.h"

namespace Vantor {
namespace {

/// An integer of either sign keeps all its 64 bits.
Json ToInteger(const Json& json)
{
    if (json.IsInteger()) {
        return json;
    }
    // The double only decides the sign. The value is converted from the source itself, so
    // 18446744073709551615 as a text goes the unsigned way without rounding, and -5 the signed
    // way.
    return ConvertTo<double>(json) < 0 ? Json(ConvertTo<int64_t>(json)) : Json(ConvertTo<uint64_t>(json));
}

} // namespace

void ConvertingReader::ReadFields(DescribedValue target, const Json& json)
{
    // Null touches no field, so the record keeps what it held on entry.
    if (!json.IsNull()) {
        JsonReader::ReadFields(target, json);
    }
}

void ConvertingReader::ReadScalar(const ScalarType& type, void* value, const Json& json)
{
    // Null skips the conversions here and meets the type's own Read as it is.
    if (json.IsNull() && type.scalarKind != ScalarKind::TEXT) {
        return type.Read(value, json);
    }
    switch (type.scalarKind) {
    case ScalarKind::BOOL:
        return type.Read(value, ConvertTo<bool>(json));
    case ScalarKind::INTEGER:
        return type.Read(value, ToInteger(json));
    case ScalarKind::FLOAT:
        return type.Read(value, ConvertTo<double>(json));
    case ScalarKind::TEXT:
        return type.Read(value, ConvertTo<std::string>(json));
    case ScalarKind::ENUM:
        // A text is read as a key, so "2" is not taken for the number 2.
        return json.IsText() ? ReadKey(type, value, json.AsText()) : type.Read(value, ToInteger(json));
    case ScalarKind::OTHER:
        return type.Read(value, json);
    }
}

void ConvertingReader::ReadList(const ListType& type, void* list, const Json& json)
{
    if (json.IsNull()) {
        type.Clear(list);
    } else {
        JsonReader::ReadList(type, list, json);
    }
}

void ConvertingReader::ReadMap(const MapType& type, void* map, const Json& json)
{
    if (json.IsNull()) {
        type.Clear(map);
    } else {
        JsonReader::ReadMap(type, map, json);
    }
}

} // namespace Vantor

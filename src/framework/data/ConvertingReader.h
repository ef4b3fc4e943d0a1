#pragma once

#include "base/types/JsonReader.h"

namespace Vantor {

/// The reader of configuration files and of the data layer. Unlike its base it converts between numbers, booleans and
/// texts, and takes null for an empty text, list, map or record:
///
///     const auto root = ConvertingReader().Read<ItemInfoRoot>(Json::Parse(text));
class ConvertingReader : public JsonReader
{
public:
    void ReadFields(DescribedValue target, const Json& json) override;

protected:
    /// Null fails for anything but a text.
    void ReadScalar(const ScalarType& type, void* value, const Json& json) override;
    void ReadList(const ListType& type, void* list, const Json& json) override;
    void ReadMap(const MapType& type, void* map, const Json& json) override;
};

} // namespace Vantor

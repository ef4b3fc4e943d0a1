/*
 * Turns one described member into text by way of JSON: a writer produces the value, with
 * enumerations as names, and the result is converted to a string.
 */
#include "framework/extensions/TypeExtension.h"

#include "base/json/JsonConversions.h"
#include "base/types/JsonWriter.h"

namespace Vantor {
namespace {

class NamingWriter final : public JsonWriter
{
    Json WriteScalar(const ScalarType& type, const void* value) override
    {
        const Json json = type.Write(value);
        // For a type with names the JSON is a number, which is looked up; any other scalar passes
        // through unchanged.
        return type.Names() ? type.Names()->ToText(json.AsInt64()) : json;
    }
};

} // namespace

std::string GetStringValue(const FieldInfo& field, DescribedValue owner)
{
    Json json;
    field.View(owner.address, [&](const void* value) { json = NamingWriter().WriteValue(field.Type(), value); });
    if (json.IsNull()) {
        throw NullError(owner.type.Name() + "." + field.Name() + " has no value");
    }
    return ConvertTo<std::string>(json);
}

} // namespace Vantor

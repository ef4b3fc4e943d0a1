/*
 * Gives typed access by name to the fields of a shared JSON object. An accessor finds its value
 * through Fields, which throws if the object is null, and passes it to ConvertTo, or to
 * ConvertItems for a list. Both constructors that take a value call RequireObjectOrNull, so Fields
 * has only null to rule out before it reads the object.
 */
#include "base/json/JsonView.h"

#include "base/json/JsonConversions.h"
#include "base/text/Utf8.h"

namespace Base {
namespace {

void RequireObjectOrNull(const Json& value)
{
    if (!value.IsObject() && !value.IsNull()) {
        throw CastError("Expected an object but found " + std::string(value.KindName()));
    }
}

// Objects and arrays are printed as JSON because ConvertTo takes only simple values; a text comes
// back without quotes.
std::string AnyToText(const Json& value)
{
    return value.IsObject() || value.IsArray() ? value.ToText() : ConvertTo<std::string>(value);
}

template <typename Convert>
auto ConvertItems(const Json& list, Convert convert)
{
    // `decltype` only asks for the result type; nothing is converted here.
    std::vector<decltype(convert(list))> items;
    items.reserve(list.AsArray().size());
    for (const Json& item : list.AsArray()) {
        items.push_back(convert(item));
    }
    return items;
}

} // namespace

JSON::JSON() : JSON(Json::Members()) {}

JSON::JSON(Json object) : _object(std::make_shared<const Json>(std::move(object)))
{
    RequireObjectOrNull(*_object);
}

// The pointer shares ownership with the owner but points at `nested`, so `nested` must lie inside
// the owner's document, which then lives as long as this view.
JSON::JSON(const JSON& owner, const Json& nested) : _object(owner._object, &nested)
{
    RequireObjectOrNull(nested);
}

JSON JSON::CreateFromText(std::string_view text)
{
    JSON json;
    json.SetSerialized(text);
    return json;
}

void JSON::SetSerialized(std::string_view text)
{
    // The new view is complete before it is assigned, so a FormatError leaves the current fields
    // alone. Other views of the old document keep it.
    if (Json value = Json::Parse(text, Json::Syntax::LENIENT); value.IsObject()) {
        *this = JSON(std::move(value));
    }
}

const Json::Members& JSON::Fields() const
{
    if (_object->IsNull()) {
        throw NullError("The JSON object is null");
    }
    return _object->AsObject();
}

const Json& JSON::operator[](std::string_view name) const
{
    // Static because a reference to it is returned.
    static const Json NONE;
    const Json* value = Fields().Find(name);
    return value ? *value : NONE;
}

std::string JSON::ToString(std::string_view name) const
{
    return AnyToText(Fields().At(name));
}

std::string JSON::ToStringSecure(std::string_view name, std::string_view fallback) const
{
    return Contains(name) ? ToString(name) : std::string(fallback);
}

int JSON::ToInt(std::string_view name) const
{
    return ConvertTo<int>(Fields().At(name));
}

std::uint32_t JSON::ToUInt(std::string_view name) const
{
    return ConvertTo<std::uint32_t>(Fields().At(name));
}

std::uint32_t JSON::ToUInt32Secure(std::string_view name, std::uint32_t fallback) const
{
    // A field that is present but null gives 0, not the fallback, and a null object still throws,
    // from Contains.
    return Contains(name) ? ToUInt(name) : fallback;
}

float JSON::ToFloat(std::string_view name) const
{
    return ConvertTo<float>(Fields().At(name));
}

bool JSON::ToBoolean(std::string_view name) const
{
    return ConvertTo<bool>(Fields().At(name));
}

bool JSON::ToBooleanSecure(std::string_view name, bool fallback) const
{
    return Contains(name) ? ToBoolean(name) : fallback;
}

JSON JSON::ToJSON(std::string_view name) const
{
    return JSON(*this, Fields().At(name));
}

std::vector<std::string> JSON::ToStringList(std::string_view name) const
{
    const Json& value = Fields().At(name);
    if (!value.IsText()) {
        return ConvertItems(value, AnyToText);
    }

    std::vector<std::string> characters;
    // Splits by character and not by byte: `né` gives `n` and `é`.
    for (const char32_t character : Utf8::Decode(value.AsText())) {
        Utf8::Append(characters.emplace_back(), character);
    }
    return characters;
}

std::vector<int> JSON::ToIntList(std::string_view name) const
{
    return ConvertItems(Fields().At(name), ConvertTo<int>);
}

std::vector<float> JSON::ToFloatList(std::string_view name) const
{
    return ConvertItems(Fields().At(name), ConvertTo<float>);
}

std::vector<JSON> JSON::ToJSONList(std::string_view name) const
{
    // Each item must be an object or null; any other makes the whole call throw CastError.
    return ConvertItems(Fields().At(name), [this](const Json& item) { return JSON(*this, item); });
}

} // namespace Base

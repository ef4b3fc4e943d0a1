#pragma once

#include "base/json/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

/// A shared, read-only view of a Json object, with forgiving typed access to its fields. The AI's files and the
/// server's answers are read through it. Copies and nested views share one document, so they are cheap and keep it
/// alive.
///
/// The accessors convert as ConvertTo does and throw KeyNotFoundError for a missing field; the `Secure` ones give
/// their fallback for a missing field only.
class JSON
{
public:
    /// An object without fields.
    JSON();

    /// Null gives a JSON that tests false and throws NullError when read. Throws CastError for any other non-object.
    explicit JSON(Json object);

    /// An object without fields unless the text, read with Json::Syntax::LENIENT, holds an object.
    static JSON CreateFromText(std::string_view text);

    /// Takes the fields of the text's object; keeps the current ones if it holds none.
    void SetSerialized(std::string_view text);
    void Dispose() { *this = JSON(); }

    explicit operator bool() const { return !_object->IsNull(); }
    const Json& Value() const { return *_object; }
    const Json::Members& Fields() const;
    bool Contains(std::string_view name) const { return Fields().Contains(name); }

    /// A null value for a missing field.
    const Json& operator[](std::string_view name) const;

    /// An object or an array gives its JSON text.
    std::string ToString(std::string_view name) const;
    std::string ToStringSecure(std::string_view name, std::string_view fallback = {}) const;
    int ToInt(std::string_view name) const;
    std::uint32_t ToUInt(std::string_view name) const;
    std::uint32_t ToUInt32Secure(std::string_view name, std::uint32_t fallback = 0) const;
    float ToFloat(std::string_view name) const;
    bool ToBoolean(std::string_view name) const;
    bool ToBooleanSecure(std::string_view name, bool fallback = false) const;

    /// Tests false for a null field.
    JSON ToJSON(std::string_view name) const;

    /// A field that holds a text gives its characters.
    std::vector<std::string> ToStringList(std::string_view name) const;
    std::vector<int> ToIntList(std::string_view name) const;
    std::vector<float> ToFloatList(std::string_view name) const;
    std::vector<JSON> ToJSONList(std::string_view name) const;

private:
    JSON(const JSON& owner, const Json& nested);

    std::shared_ptr<const Json> _object;
};

} // namespace Base

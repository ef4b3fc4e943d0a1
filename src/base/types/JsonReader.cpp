/*
 * Fills described objects from parsed JSON, with the type description steering the walk:
 * ReadFields looks up a member for each field, and ReadValue picks a reader by kind, which calls
 * back for elements. Descents into a field, list element or map entry run inside
 * JsonPathError::Within, so an error gathers its path on the way out. Nothing is rolled back, so a
 * failed read can leave the target partly filled.
 */
#include "base/types/JsonReader.h"

#include <charconv>
#include <fmt/format.h>

namespace Base {
namespace {

// Succeeds only if the entire text is a number that fits T: "12a" and "" give nothing, and so does
// "-5" for an unsigned T.
template <class T>
std::optional<T> ParseWhole(std::string_view text)
{
    T number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace

// The base class is initialized first, so it builds the message before path and reason are moved
// into the fields.
JsonPathError::JsonPathError(std::string path, std::string reason)
    : FormatError(path.empty() ? reason : fmt::format("{}: {}", path, reason)),
      _path(std::move(path)),
      _reason(std::move(reason))
{
}

// Nested calls build the path from the inside out: "/name" becomes "/2/name" and then
// "/items/2/name". The JsonPathError clause comes first, as otherwise the inner path would end up
// inside the reason.
void JsonPathError::Within(std::string_view step, FunctionRef<void()> read)
{
    try {
        read();
    } catch (const JsonPathError& error) {
        throw JsonPathError(fmt::format("/{}{}", step, error.Path()), error.Reason());
    } catch (const Error& error) {
        throw JsonPathError(fmt::format("/{}", step), error.what());
    }
}

// An Error raised outside any Within gets an empty path, so its message is the bare reason; one
// that already has a path passes unchanged.
void JsonPathError::AtRoot(FunctionRef<void()> read)
{
    try {
        read();
    } catch (const JsonPathError&) {
        throw;
    } catch (const Error& error) {
        throw JsonPathError("", error.what());
    }
}

void JsonPathError::Within(size_t index, FunctionRef<void()> read)
{
    // Holds the digits in its own buffer, which the view below needs until read has returned.
    const fmt::format_int step(index);
    Within(std::string_view(step.data(), step.size()), read);
}

void JsonReader::ReadFields(DescribedValue target, const Json& json)
{
    const Json::Members& members = json.AsObject();
    for (const FieldInfo* field : target.type.Fields()) {
        // A field without a member keeps its value, and a member without a field is ignored.
        if (const Json* member = members.Find(field->Name())) {
            JsonPathError::Within(field->Name(), [&] { ReadField(target, *field, *member); });
        }
    }
}

void JsonReader::ReadValue(const ValueType& type, void* value, const Json& json)
{
    switch (type.kind) {
    case ValueKind::SCALAR:
        return ReadScalar(type.As<ScalarType>(), value, json);
    case ValueKind::OPTIONAL:
        return ReadOptional(type.As<OptionalType>(), value, json);
    case ValueKind::LIST:
        return ReadList(type.As<ListType>(), value, json);
    case ValueKind::MAP:
        return ReadMap(type.As<MapType>(), value, json);
    case ValueKind::RECORD:
        return ReadFields({type.As<RecordType>().Type(), type.As<RecordType>().Instance(value)}, json);
    case ValueKind::OWNER:
        return ReadOwner(type.As<ReferenceType>(), value, json);
    case ValueKind::HANDLE:
        return ReadHandle(type.As<ReferenceType>(), value, json);
    }
}

void JsonReader::ReadField(DescribedValue target, const FieldInfo& field, const Json& json)
{
    field.Edit(target.address, [&](void* value) { ReadValue(field.Type(), value, json); });
}

void JsonReader::ReadScalar(const ScalarType& type, void* value, const Json& json)
{
    type.Read(value, json);
}

void JsonReader::ReadOptional(const OptionalType& type, void* optional, const Json& json)
{
    if (json.IsNull()) {
        type.Clear(optional);
    } else {
        ReadValue(type.Element(), type.GetOrCreate(optional), json);
    }
}

void JsonReader::ReadList(const ListType& type, void* list, const Json& json)
{
    // Fetched before the list is cleared, so that if this throws, the old elements are still
    // there.
    const Json::Array& elements = json.AsArray();
    type.Clear(list);
    for (size_t index = 0; index < elements.size(); ++index) {
        JsonPathError::Within(index, [&] {
            type.Append(list, [&](void* element) { ReadValue(type.Element(), element, elements[index]); });
        });
    }
}

void JsonReader::ReadMap(const MapType& type, void* map, const Json& json)
{
    const Json::Members& members = json.AsObject();
    type.Clear(map);
    for (const auto& [name, member] : members) {
        const auto fill = [&](void* key, void* element) {
            ReadKey(type.Key(), key, name);
            ReadValue(type.Element(), element, member);
        };
        JsonPathError::Within(name, [&] { type.Set(map, fill); });
    }
}

void JsonReader::ReadOwner(const ReferenceType& type, void* reference, const Json& json)
{
    if (json.IsNull()) {
        type.Set(reference, nullptr);
        return;
    }
    // An object already present is kept and filled in, so what the JSON leaves out stays as it
    // was. Only an empty reference needs a new object, and without a Target there is no class to
    // create.
    if (!type.Get(reference)) {
        if (!type.Target()) {
            throw InvalidOperationError(fmt::format("{} is an interface", type.name));
        }
        type.Set(reference, type.Target()->Create().Get());
    }
    ReadFields(*type.Get(reference), json);
}

void JsonReader::ReadHandle(const ReferenceType& type, void* reference, const Json& json)
{
    if (!json.IsNull()) {
        throw FormatError(fmt::format("A reference to a {} cannot be read here", type.name));
    }
    type.Set(reference, nullptr);
}

void JsonReader::ReadKey(const ScalarType& type, void* key, const std::string& text)
{
    // JSON member names are text, so numeric keys are turned back into numbers. Unsigned is tried
    // first to cover values above the signed maximum; "-5" fails there and succeeds as signed.
    // Other text, such as an enumeration's name, goes to Read as it is.
    if (type.scalarKind == ScalarKind::INTEGER || type.scalarKind == ScalarKind::ENUM) {
        if (const std::optional<uint64_t> number = ParseWhole<uint64_t>(text)) {
            return type.Read(key, *number);
        }
        if (const std::optional<int64_t> number = ParseWhole<int64_t>(text)) {
            return type.Read(key, *number);
        }
    }
    type.Read(key, text);
}

} // namespace Base

/*
 * Walks a described value by the kind of its type and builds the matching JSON tree. WriteValue
 * picks the branch, and records, owned objects, lists, maps and optionals come back to it for
 * their parts. The recursion goes through the virtual WriteFields, ShouldWrite and WriteScalar, so
 * a subclass's override applies at any depth.
 */
#include "base/types/JsonWriter.h"

namespace Base {
namespace {

// Enumeration names are tried first, because the written scalar is taken as a number there and the
// reader expects the name.
std::string KeyText(const ScalarType& type, const void* key)
{
    const Json json = type.Write(key);
    if (const EnumTable* names = type.Names()) {
        return names->ToText(json.AsInt64());
    }
    return json.IsText() ? json.AsText() : json.ToText();
}

} // namespace

Json JsonWriter::WriteFields(DescribedValue source)
{
    Json::Members members;
    for (const FieldInfo* field : source.type.Fields()) {
        // A field that only takes values is skipped, since its getter would just yield a default
        // value.
        if (field->IsReadable() && ShouldWrite(source, *field)) {
            // The pointer may refer to a property's temporary, so it is converted inside the
            // callback and not kept.
            field->View(source.address,
                        [&](const void* value) { members.Set(field->Name(), WriteValue(field->Type(), value)); });
        }
    }
    return members;
}

Json JsonWriter::WriteValue(const ValueType& type, const void* value)
{
    switch (type.kind) {
    case ValueKind::SCALAR:
        return WriteScalar(type.As<ScalarType>(), value);
    case ValueKind::OPTIONAL: {
        const void* element = type.As<OptionalType>().Find(value);
        return element ? WriteValue(type.As<OptionalType>().Element(), element) : Json();
    }
    case ValueKind::LIST:
        return WriteList(type.As<ListType>(), value);
    case ValueKind::MAP:
        return WriteMap(type.As<MapType>(), value);
    case ValueKind::RECORD:
        return WriteFields({type.As<RecordType>().Type(), type.As<RecordType>().Instance(value)});
    case ValueKind::OWNER: {
        const Object* object = type.As<ReferenceType>().Get(value);
        // The descriptor comes from the object's own GetType, so the fields of a derived class are
        // written too.
        return object ? WriteFields(*object) : Json();
    }
    case ValueKind::HANDLE:
        break;
    }
    return {};
}

Json JsonWriter::WriteScalar(const ScalarType& type, const void* value)
{
    return type.Write(value);
}

Json JsonWriter::WriteList(const ListType& type, const void* list)
{
    Json::Array elements;
    type.ForEach(list, [&](const void* element) { elements.push_back(WriteValue(type.Element(), element)); });
    return elements;
}

Json JsonWriter::WriteMap(const MapType& type, const void* map)
{
    Json::Members members;
    type.ForEach(map, [&](const void* key, const void* element) {
        members.Set(KeyText(type.Key(), key), WriteValue(type.Element(), element));
    });
    return members;
}

} // namespace Base

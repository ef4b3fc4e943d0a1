/*
 * Copies objects field by field through their type descriptions: CopyFields hands each readable
 * field to CopyValue, which picks a method by kind and is called again for elements. One Copier
 * keeps a single map from originals to copies across its calls, and CopyReference consults it
 * first, so an object already copied is not copied twice. A call to Map must therefore come before
 * the copying of fields that refer to its object.
 */
#include "base/types/Copier.h"

namespace Base {

void Copier::Map(const Object& original, Object& copy)
{
    // The Ref keeps the copy alive as long as the entry does. The original is only an address, so
    // it must stay alive while this Copier is in use.
    _copies[&original] = &copy;
}

Ref<Object> Copier::Copy(const Object& original)
{
    Ref<Object> copy = original.GetType().Create();
    // Registered before its fields are copied, so that a child pointing back to its parent finds
    // this copy instead of starting another.
    Map(original, *copy);
    CopyFields(*copy, original);
    return copy;
}

void Copier::CopyFields(DescribedValue target, DescribedValue source)
{
    // The loop below walks the source's fields, which a derived target has too; fields that only
    // the target has keep their values.
    if (!target.type.IsA(source.type)) {
        throw CastError("A " + source.type.Name() + " cannot be copied into a " + target.type.Name());
    }
    for (const FieldInfo* field : source.type.Fields()) {
        if (!field->IsReadable()) {
            continue;
        }
        field->View(source.address, [&](const void* from) {
            field->Edit(target.address, [&](void* to) { CopyValue(field->Type(), to, from); });
        });
    }
}

void Copier::CopyValue(const ValueType& type, void* target, const void* source)
{
    switch (type.kind) {
    case ValueKind::SCALAR:
        return type.As<ScalarType>().Assign(target, source);
    case ValueKind::OPTIONAL:
        return CopyOptional(type.As<OptionalType>(), target, source);
    case ValueKind::LIST:
        return CopyList(type.As<ListType>(), target, source);
    case ValueKind::MAP:
        return CopyMap(type.As<MapType>(), target, source);
    case ValueKind::RECORD:
        return CopyRecord(type.As<RecordType>(), target, source);
    case ValueKind::OWNER:
    case ValueKind::HANDLE:
        return CopyReference(type.As<ReferenceType>(), target, source);
    }
}

void Copier::CopyOptional(const OptionalType& type, void* target, const void* source)
{
    if (const void* element = type.Find(source)) {
        CopyValue(type.Element(), type.GetOrCreate(target), element);
    } else {
        type.Clear(target);
    }
}

void Copier::CopyList(const ListType& type, void* target, const void* source)
{
    // The old elements go first, so target and source must not be the same list.
    type.Clear(target);
    type.ForEach(
        source, [&](const void* from) { type.Append(target, [&](void* to) { CopyValue(type.Element(), to, from); }); });
}

void Copier::CopyMap(const MapType& type, void* target, const void* source)
{
    type.Clear(target);
    type.ForEach(source, [&](const void* fromKey, const void* from) {
        type.Set(target, [&](void* toKey, void* to) {
            type.Key().Assign(toKey, fromKey);
            CopyValue(type.Element(), to, from);
        });
    });
}

void Copier::CopyRecord(const RecordType& type, void* target, const void* source)
{
    CopyFields({type.Type(), type.Instance(target)}, {type.Type(), type.Instance(source)});
}

void Copier::CopyReference(const ReferenceType& type, void* target, const void* source)
{
    Object* original = type.Get(source);
    if (const auto known = _copies.find(original); known != _copies.end()) {
        type.Set(target, known->second.Get());
        return;
    }
    // Null counts as not owned and is passed on as null. Handles, and owners of a class marked
    // SharedBetweenCopies, receive the original itself.
    const bool isOwned = original && type.kind == ValueKind::OWNER;
    if (isOwned && !original->GetType().FindMark<SharedBetweenCopies>()) {
        type.Set(target, Copy(*original).Get());
    } else {
        type.Set(target, original);
    }
}

} // namespace Base

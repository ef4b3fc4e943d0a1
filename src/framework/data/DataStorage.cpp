/*
 * Moves values between JSON and the marked members of one object by reflection. InitStorage has to
 * run first, since it fixes the data id and builds the tables from member name to field that
 * packing and mounting use. SetStored and SetSynced call a begin hook, mount the fields and call
 * an end hook, so a subclass can create its object in the first and hand it on in the last.
 */
#include "framework/data/DataStorage.h"

#include "base/log/Console.h"
#include "base/types/JsonWriter.h"
#include "framework/data/ConvertingReader.h"
#include "framework/extensions/TypeExtension.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

OrderedMap<std::string, const FieldInfo*> ByName(const std::vector<const FieldInfo*>& fields)
{
    OrderedMap<std::string, const FieldInfo*> fieldsByName;
    for (const FieldInfo* field : fields) {
        fieldsByName.Add(field->Name(), field);
    }
    return fieldsByName;
}

} // namespace

void DataStorage::InitStorage()
{
    const TypeInfo& type = StorageType();
    _syncedMembers = ByName(GetAllFieldsWithAttribute<SyncedField>(type));
    _storedMembers = ByName(GetAllFieldsWithAttribute<StoredField>(type));

    const auto* binding = type.FindOwnMark<DataBinding>();
    if (binding && binding->dataId.empty()) {
        throw ArgumentError("DataBinding is declared for type " + type.Name() + " but DataID is empty!");
    }
    _dataId = binding ? binding->dataId : type.Name();
}

void DataStorage::SetStored(const Json::Members& fields)
{
    OnRestoreBegin();
    Mount(fields, _storedMembers);
    OnRestoreEnd();
}

void DataStorage::SetSynced(const Json::Members& fields, Object* request)
{
    // The hook may create the object that Mount writes to, so it has to come first. Mount catches
    // an Error of a single member, so OnSyncEnd follows even when some members failed.
    OnSyncBegin();
    Mount(fields, _syncedMembers);
    OnSyncEnd(request);
}

void DataStorage::SetSyncedFinal(Ref<Object> finalObject, Object* request)
{
    OnSyncBegin();
    OnSyncedFinalObject(std::move(finalObject));
    OnSyncEnd(request);
}

// A storage that takes finished objects overrides this. The default throws before OnSyncEnd is
// reached, so no synchronization is announced.
void DataStorage::OnSyncedFinalObject(Ref<Object>)
{
    throw InvalidOperationError(fmt::format("The storage {} takes no finished objects", _dataId));
}

// Needed only once a marked member has been found, so in Mount the error is logged for that member
// and does not reach the caller.
Object& DataStorage::RequireStorageObject()
{
    Object* object = StorageObject();
    if (!object) {
        throw NullError(fmt::format("The storage {} has no object", _dataId));
    }
    return *object;
}

Json DataStorage::Pack(const Members& members)
{
    Json::Members packed;
    const Object* object = StorageObject();
    for (const auto& [key, member] : members) {
        // The key goes in with null first, so a storage that has no object at the moment still
        // lists its members, as in {"name": null}.
        Json& json = packed.Add(key, nullptr);
        if (object) {
            member->View(object, [&](const void* value) { json = JsonWriter().WriteValue(member->Type(), value); });
        }
    }
    return packed;
}

void DataStorage::Mount(const Json::Members& fields, const Members& members)
{
    for (const auto& [key, json] : fields) {
        // The try is inside the loop so that a bad member costs only itself: if "a" of {"a": "x",
        // "b": 2} does not convert, "b" is still set.
        try {
            if (const FieldInfo* member = members.GetOr(key, nullptr)) {
                MountMember(*member, json);
            }
        } catch (const Error& error) {
            Console::Error(fmt::format("Failed to parse {}.{} due to {}", _dataId, key, error.what()));
        }
    }
}

void DataStorage::MountMember(const FieldInfo& member, const Json& json)
{
    const ValueType& type = member.Type();
    // The reader fills a fresh value instead of the member's own, so old list entries do not
    // survive and a read that throws halfway spoils nothing.
    const auto read = [&](void* fresh) { ConvertingReader().ReadValue(type, fresh, json); };
    member.Edit(&RequireStorageObject(), [&](void* value) { type.Replace(value, read); });
}

} // namespace Vantor

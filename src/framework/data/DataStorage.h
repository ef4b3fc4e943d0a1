#pragma once

#include "base/types/Type.h"
#include "framework/data/DataMarks.h"

namespace Vantor {

/// Something whose marked members are filled from the server's answers or from the local save. A `request` is the one
/// whose answer is being merged, and may be null.
class DataStorage : public Object
{
    DECLARE_TYPE(DataStorage, Object);

public:
    /// Finds the data id and the marked members. Data does this when it binds the storage.
    void InitStorage();

    const std::string& DataId() const { return _dataId; }
    bool IsSyncable() const { return !_syncedMembers.IsEmpty(); }
    bool IsStoreable() const { return !_storedMembers.IsEmpty(); }

    Json GetStored() { return Pack(_storedMembers); }
    Json GetSynced() { return Pack(_syncedMembers); }

    /// Each member that `fields` names is replaced whole. One that does not convert is logged and keeps its value.
    void SetStored(const Json::Members& fields);
    void SetSynced(const Json::Members& fields, Object* request);

    void SetSyncedFinal(Ref<Object> finalObject, Object* request);

protected:
    virtual const TypeInfo& StorageType() const = 0;

    /// The object whose members are read and written.
    virtual Object* StorageObject() = 0;

    virtual void OnRestoreBegin() {}
    virtual void OnRestoreEnd() {}
    virtual void OnSyncBegin() {}
    virtual void OnSyncEnd(Object* request) {}
    virtual void OnSyncedFinalObject(Ref<Object> finalObject);

private:
    using Members = OrderedMap<std::string, const FieldInfo*>;

    Object& RequireStorageObject();
    Json Pack(const Members& members);
    void Mount(const Json::Members& fields, const Members& members);
    void MountMember(const FieldInfo& member, const Json& json);

    std::string _dataId;
    Members _syncedMembers;
    Members _storedMembers;
};

} // namespace Vantor

#pragma once

#include "base/object/Delegate.h"
#include "framework/data/DataStorage.h"

namespace Vantor {

/// Fills a fresh record from each answer and hands it to a method, which may keep it. The method's request is null
/// when the answer has none, or one of another class.
class DataHandlerStorage : public DataStorage
{
    DECLARE_TYPE(DataHandlerStorage, DataStorage);

public:
    template <class Owner, class Record, class Request>
    DataHandlerStorage(std::type_identity_t<Owner>* owner, void (Owner::*method)(Ref<Record>, Request*))
        : _recordType(TypeOf<Record>()), _handler(owner, [owner, method](Object& record, Object* request) {
              (owner->*method)(&CastOrThrow<Record>(record), Cast<Request>(request));
          })
    {
    }

protected:
    const TypeInfo& StorageType() const override { return _recordType; }
    Object* StorageObject() override { return _record.Get(); }

    void OnSyncBegin() override { _record = _recordType.Create(); }
    void OnSyncedFinalObject(Ref<Object> finalObject) override { _record = std::move(finalObject); }
    void OnSyncEnd(Object* request) override
    {
        if (const Ref<Object> record = std::exchange(_record, nullptr)) {
            _handler(*record, request);
        }
    }

private:
    const TypeInfo& _recordType;
    Delegate<void(Object&, Object*)> _handler;
    Ref<Object> _record;
};

/// For records that arrive as finished objects. JSON is never mounted into them, and an answer that names their data
/// id does not call the method, since a blank record would stand in for the finished one.
class FinalObjectDataStorage final : public DataHandlerStorage
{
    DECLARE_TYPE(FinalObjectDataStorage, DataHandlerStorage);

public:
    using DataHandlerStorage::DataHandlerStorage;

private:
    Object* StorageObject() override { return nullptr; }
    void OnSyncBegin() override {}
};

} // namespace Vantor

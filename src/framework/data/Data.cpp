/*
 * Routes JSON members to the bound storages by data id, and gathers them again for the save and
 * the mockup. Members that name no storage are passed over without an error. A local save is one
 * object with two keys: the storages' members and the packed state machine.
 */
#include "framework/data/Data.h"

#include "base/log/Console.h"
#include "framework/data/DataStorage.h"
#include "framework/states/StatePersistence.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

constexpr char DATA_KEY[] = "data";
constexpr char STATE_MACHINE_KEY[] = "state_machine";

} // namespace

void Data::BindDataStorage(Ref<DataStorage> storage)
{
    // This must come before DataId is read, because it works out the id that keys the map.
    storage->InitStorage();
    if (!_storages.TryAdd(storage->DataId(), storage)) {
        throw ArgumentError("Can't bind data storage with id " + storage->DataId() + "it already exists!");
    }
}

void Data::BindOrOverrideStorage(Ref<DataStorage> storage)
{
    storage->InitStorage();
    // A storage that held this id is replaced, and later answers and saves reach only the new one.
    _storages.Set(storage->DataId(), storage);
}

void Data::Synchronize(const Json::Members& answer, Object* request)
{
    for (const auto& [dataId, fields] : answer) {
        const Ref<DataStorage> storage = _storages.GetOr(dataId, nullptr);
        if (!storage) {
            continue;
        }
        if (fields.IsObject()) {
            storage->SetSynced(fields.AsObject(), request);
        } else {
            Console::Warning(fmt::format("Skipped {} because it is {}, not an object", dataId, fields.KindName()));
        }
    }
}

void Data::Synchronize(std::string_view text, Object* request)
{
    Synchronize(Json::Parse(text).AsObject(), request);
}

void Data::SynchronizeFinalObject(Ref<Object> finalObject, Object* request)
{
    // The mark is looked up on the object's exact class, so an instance of a subclass throws
    // unless that subclass has a mark of its own.
    const auto* binding = finalObject->GetType().FindOwnMark<DataBinding>();
    if (!binding) {
        throw ArgumentError(finalObject->TypeName() + " has no DataBinding");
    }
    if (const Ref<DataStorage> storage = _storages.GetOr(binding->dataId, nullptr)) {
        storage->SetSyncedFinal(std::move(finalObject), request);
    }
}

std::string Data::Store() const
{
    Json::Members stored;
    for (const auto& [dataId, storage] : _storages) {
        // A storage without stored members leaves no entry, not even an empty one, so restoring
        // such a save does not run its restore hooks.
        if (storage->IsStoreable()) {
            stored.Add(dataId, storage->GetStored());
        }
    }

    Json record;
    record.Set(DATA_KEY, std::move(stored));
    record.Set(STATE_MACHINE_KEY, PackStateMachine(_stateMachine));
    return record.ToText();
}

void Data::Restore(std::string_view text)
{
    const Json record = Json::Parse(text);
    // A storage that the save does not name is not called and keeps its present values.
    for (const auto& [dataId, fields] : record.At(DATA_KEY).AsObject()) {
        if (const Ref<DataStorage> storage = _storages.GetOr(dataId, nullptr)) {
            storage->SetStored(fields.AsObject());
        }
    }
    // This comes after the storages, so whatever the restored states read finds the saved data in
    // place.
    RestoreStateMachine(_stateMachine, record.At(STATE_MACHINE_KEY));
}

std::string Data::MakeSyncMockup() const
{
    Json::Members synced;
    for (const auto& [dataId, storage] : _storages) {
        if (storage->IsSyncable()) {
            synced.Add(dataId, storage->GetSynced());
        }
    }
    return Json(std::move(synced)).ToText();
}

} // namespace Vantor

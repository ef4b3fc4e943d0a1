#pragma once

#include "base/types/Type.h"

namespace Vantor {

class DataStorage;
class IStateMachine;

/// The storages by data id. It brings them the members of the server's answers, and saves and restores them together
/// with the state machine's history. They stay bound across a soft restart.
class Data
{
public:
    explicit Data(IStateMachine& stateMachine) : _stateMachine(stateMachine) {}

    /// Throws when the storage's id is taken.
    void BindDataStorage(Ref<DataStorage> storage);
    void BindOrOverrideStorage(Ref<DataStorage> storage);

    /// Mounts each top-level member that names a storage, in the answer's order. One that is not an object is logged
    /// and skipped.
    void Synchronize(const Json::Members& answer, Object* request);

    /// Throws unless the text is a JSON object.
    void Synchronize(std::string_view text, Object* request);

    /// Hands the object to the storage that the DataBinding of its class names, if there is one.
    void SynchronizeFinalObject(Ref<Object> finalObject, Object* request);

    /// The local save.
    std::string Store() const;

    /// Throws for a record that is malformed or names an unknown state.
    void Restore(std::string_view text);

    /// The current values of all synced members, as an example of what the server may send.
    std::string MakeSyncMockup() const;

private:
    IStateMachine& _stateMachine;
    OrderedMap<std::string, Ref<DataStorage>> _storages;
};

} // namespace Vantor

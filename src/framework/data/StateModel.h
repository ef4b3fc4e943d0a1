#pragma once

#include "base/object/Event.h"
#include "framework/core/IModel.h"
#include "framework/data/DataStorage.h"

namespace Vantor {

/// The base of the core models that change during a run. Marks in its Describe tie a model to the data layer:
///
///     type.Mark(DataBinding{"player"});
///     type.Field("username", &PlayerModel::username).Mark(SyncedField());
class StateModel : public DataStorage, public IModel
{
    DECLARE_TYPE(StateModel, DataStorage);

public:
    /// With the request whose answer has been merged.
    Event<Object*> onModelSynchronized;
    Event<> onModelRestored;

protected:
    void OnSyncEnd(Object* request) override { onModelSynchronized.Raise(request); }
    void OnRestoreEnd() override { onModelRestored.Raise(); }

private:
    const TypeInfo& StorageType() const final { return GetType(); }
    Object* StorageObject() final { return this; }
};

} // namespace Vantor

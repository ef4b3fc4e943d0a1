/*
 * Tracks one bound state in a flag and calls the subclass's hooks as it changes. The models are
 * kept after an unbinding, so GetModel() still finds them in OnUnbindModel(), where handlers are
 * taken off.
 */
#include "game/online/notifications/schedulers/AbstractModelListener.h"

namespace Halberd {

void AbstractModelListener::BindModel(std::vector<Handle<Object>> models)
{
    if (_initializationCompleted) {
        return;
    }
    _models = std::move(models);
    // The flag is still down while this hook runs: IsInitialized() is false for whatever the hook
    // calls directly.
    OnBindModel();
    _initializationCompleted = true;
}

void AbstractModelListener::UnbindModel()
{
    if (_initializationCompleted) {
        // Cleared first, so an UnbindModel() from within the hook does nothing.
        _initializationCompleted = false;
        OnUnbindModel();
    }
}

void AbstractModelListener::Rebind()
{
    if (!_initializationCompleted) {
        return;
    }
    std::vector<Handle<Object>> models = _models;
    UnbindModel();
    BindModel(std::move(models));
}

void AbstractModelListener::Dispose()
{
    UnbindModel();
    OnDispose();
}

Object* AbstractModelListener::FindModel(const TypeInfo& type) const
{
    for (const Handle<Object>& model : _models) {
        if (model && &model->GetType() == &type) {
            return model.Get();
        }
    }
    return nullptr;
}

} // namespace Halberd

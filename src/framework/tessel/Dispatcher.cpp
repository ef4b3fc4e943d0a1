/*
 * Passes an event down through the slaves and then to its own controllers, all within the call.
 * New bindings wait in a pending list, which each dispatch merges before it looks up controllers.
 */
#include "framework/tessel/Dispatcher.h"

#include "framework/tessel/AbstractController.h"

namespace Tessel {

void Dispatcher::BindController(int key, Ref<AbstractController> controller)
{
    _pendingBindings.push_back({key, std::move(controller)});
}

void Dispatcher::Dispatch(Ref<TesselEvent> event)
{
    // A controller may destroy the context that owns this dispatcher while the event is still
    // being handled.
    const Ref<Dispatcher> keep = this;
    const int key = event->id;
    for (const Ref<Dispatcher>& slave : std::vector(slaves)) {
        slave->Dispatch(event);
    }

    // Merged after the slaves have run, so a controller that they bind here already receives this
    // event.
    for (Binding& binding : std::exchange(_pendingBindings, {})) {
        _keyToController.GetOrAdd(binding.key).push_back(std::move(binding.controller));
    }

    // A nested dispatch may lengthen the list, and those who join it run in this dispatch too.
    for (size_t index = 0; const Ref<AbstractController> controller = FindController(key, index); ++index) {
        controller->Process(event);
    }
}

void Dispatcher::Dispose()
{
    // During a dispatch this makes the next FindController return null, which ends the loop there.
    _keyToController.Clear();
    _pendingBindings.clear();
    for (const Ref<Dispatcher>& slave : std::exchange(slaves, {})) {
        slave->Dispose();
    }
}

Ref<AbstractController> Dispatcher::FindController(int key, size_t index) const
{
    // Looked up anew for each index, because a nested dispatch may reallocate the list or Dispose
    // may clear it. The returned reference keeps the controller alive while it runs.
    const std::vector<Ref<AbstractController>>* controllers = _keyToController.Find(key);
    return controllers && index < controllers->size() ? (*controllers)[index] : nullptr;
}

} // namespace Tessel

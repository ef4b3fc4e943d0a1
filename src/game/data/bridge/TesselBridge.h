#pragma once

#include "framework/tessel/AbstractContextAccessor.h"
#include "framework/tessel/TesselEvent.h"

// How core code reaches the Tessel context. `accessor` is the caller, to be named in a warning, and may be null.
// A soft restart makes a new context, so whatever outlives one fetches its handles again when Tessel is ready.

namespace Halberd {

void WarnIfNoTesselContext(std::string_view modelName, const Object* accessor);

/// Empty when there is no such model.
template <class T>
Handle<T> GetTesselModel(const Object* accessor)
{
    const Handle<T> model = Tessel::AbstractContextAccessor::GetModel<T>();
    if (!model) {
        WarnIfNoTesselContext(QualifiedNameOf<T>(), accessor);
    }
    return model;
}

/// Empty when there is no such service.
template <class T>
Handle<T> GetTesselService()
{
    return Tessel::AbstractContextAccessor::GetService<T>();
}

/// Runs the event's controllers at once. Without a context the event is lost, with a warning.
void DispatchTessel(const Object* accessor, Ref<Tessel::TesselEvent> event);

} // namespace Halberd

#pragma once

#include "framework/tessel/IContextAccessor.h"
#include "framework/tessel/TesselEvent.h"

namespace Tessel {

/// What happens on an event. One controller is created for each binding, and handles every event of its id.
class AbstractController : public Object, public IContextAccessor
{
    DECLARE_TYPE(AbstractController, Object);

public:
    bool IsInitialized() const { return _isInitialized; }
    void Initialize();

    /// Runs the hooks for one event.
    void Process(Ref<TesselEvent> event);

    /// The event being handled, and afterwards the last one. Throws when it is not a T.
    template <class T>
    Ref<T> GetEvent() const
    {
        return evt ? &CastOrThrow<T>(*evt) : nullptr;
    }

    Ref<TesselEvent> evt;

protected:
    /// Before the first event: the place to fetch models and services.
    virtual void CreationComplete() {}

    /// Before each event, while `evt` is still the one before.
    virtual void Reset() {}

    virtual void Execute() = 0;

private:
    bool _isInitialized = false;
};

} // namespace Tessel

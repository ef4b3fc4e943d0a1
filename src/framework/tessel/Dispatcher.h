#pragma once

#include "framework/tessel/TesselEvent.h"

namespace Tessel {

class AbstractController;

/// Hands a context's events to the controllers bound to their ids.
class Dispatcher final : public Object
{
    DECLARE_TYPE(Dispatcher, Object);

public:
    /// Takes effect at the next dispatch, whatever its id.
    void BindController(int key, Ref<AbstractController> controller);

    /// Serves the slaves first, then runs the controllers at once, in bind order. What one of them throws passes on.
    void Dispatch(Ref<TesselEvent> event);

    /// Drops every binding, the slaves' too.
    void Dispose();

    std::vector<Ref<Dispatcher>> slaves;

private:
    struct Binding
    {
        int key;
        Ref<AbstractController> controller;
    };

    Ref<AbstractController> FindController(int key, size_t index) const;

    OrderedMap<int, std::vector<Ref<AbstractController>>> _keyToController;
    std::vector<Binding> _pendingBindings;
};

} // namespace Tessel

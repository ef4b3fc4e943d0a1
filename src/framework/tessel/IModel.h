#pragma once

#include "base/signals/Signal.h"
#include "base/types/Enum.h"

namespace Tessel {

/// State that lives in a context. A class that implements it also derives from Object.
class IModel
{
public:
    virtual ~IModel() = default;

    /// Called when the model's class is bound a second time.
    virtual void Reset() = 0;

    /// Called when the model's context is destroyed.
    virtual void Destroy() = 0;
};

enum class ModelState
{
    INITALIZE,
    READY,
    DESTROY
};
ENUM_NAMES(ModelState, INITALIZE, READY, DESTROY)

/// A model that announces when its data has arrived.
class IWaitableModel : public IModel
{
public:
    ModelState State() const { return _state; }
    virtual void SetState(ModelState state);

    /// Its listeners hear one change, and are then unbound.
    Signal<ModelState> stateChanged;

protected:
    ModelState _state = ModelState::INITALIZE;
};

} // namespace Tessel

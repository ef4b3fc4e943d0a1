#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

namespace Halberd {

/// The root of every pooled effect template. Its pool names it by `uniqueId` and keeps it for reuse; whoever fetched
/// it binds to `stopped` to give it back. The first start runs `Initialize` and then `Reset`; a reused instance gets
/// its `Reset` from the fetch.
class AbstractFxBehaviour : public Component
{
    DECLARE_TYPE(AbstractFxBehaviour, Component);

public:
    static void Describe(TypeBuilder<AbstractFxBehaviour>& type);

    /// -1 until the pool that makes the instance names it after its scene object.
    int uniqueId = -1;
    /// The pool's template, written at every fetch.
    std::string fxPath;
    /// Seconds; 0 or less for an effect that lasts until stopped. A fetch overwrites it only with a positive value.
    float lifetime = -1;
    bool initialized = false;

    /// Raised by `Stop` with `uniqueId`.
    Signal<int> stopped;

    virtual void Initialize() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Reset() = 0;
    /// May run twice for one end, the second time on an instance that is back in its pool.
    virtual void Stop();

protected:
    void OnStart() override;
    void OnDestroy() override;
};

/// The base of interface effects, which need nothing more.
class AbstractUIFxBehaviour : public AbstractFxBehaviour
{
    DECLARE_TYPE(AbstractUIFxBehaviour, AbstractFxBehaviour);
};

} // namespace Halberd

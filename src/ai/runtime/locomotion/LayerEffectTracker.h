#pragma once

#include "ai/navigation/ground/LogicLayer.h"
#include "base/signals/Signal.h"

namespace Quillon {

class Agent;
class LocomotionModule;

/// The logic layer and the effect under an agent, on each channel that is watched.
class LayerEffectTracker
{
public:
    /// The effect is empty where the layer is painted with an id that names none.
    using EffectSignal = Signal<LocomotionModule&, const Ref<LayerEffect>&>;

    /// Starts watching a channel unless it is watched already. Its effect is found by the next Update.
    EffectSignal& Track(LogicLayerChannelEnum channel, const Agent& agent);

    /// Null for a channel that is not watched.
    EffectSignal* FindSignal(LogicLayerChannelEnum channel);
    Ref<LayerEffect> CurrentEffect(LogicLayerChannelEnum channel) const;

    /// Raises the signal of each channel whose effect has changed, but not for leaving all layers.
    void Update(LocomotionModule& locomotion);

    /// Has the next Update look every layer up again.
    void ForgetLayers();
    void Clear();

private:
    struct Watch
    {
        Ref<LogicLayer> layer;
        Ref<LayerEffect> effect;
        EffectSignal effectChanged;
    };

    OrderedMap<LogicLayerChannelEnum, Watch> _channels;
};

} // namespace Quillon

/*
 * Keeps, for each watched channel, the logic layer under an agent and the effect painted at its
 * position. Track opens a channel, and Update then refreshes the layer, reads the effect id and
 * raises the channel's signal when a different effect applies. An agent that is not valid finds no
 * layer.
 */
#include "ai/runtime/locomotion/LayerEffectTracker.h"

#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/world/Environment.h"

namespace Quillon {

namespace {

Ref<LogicLayer> FindLayerUnder(const Agent& agent, LogicLayerChannelEnum channel)
{
    return agent.IsValid() ? agent.GetEnvironment()->FindLayer(channel, agent) : nullptr;
}

} // namespace

LayerEffectTracker::EffectSignal& LayerEffectTracker::Track(LogicLayerChannelEnum channel, const Agent& agent)
{
    // A second Track returns the existing signal, so listeners that are already bound are kept.
    if (EffectSignal* signal = FindSignal(channel)) {
        return *signal;
    }
    return _channels.Add(channel, {.layer = FindLayerUnder(agent, channel)}).effectChanged;
}

LayerEffectTracker::EffectSignal* LayerEffectTracker::FindSignal(LogicLayerChannelEnum channel)
{
    Watch* watch = _channels.Find(channel);
    return watch ? &watch->effectChanged : nullptr;
}

Ref<LayerEffect> LayerEffectTracker::CurrentEffect(LogicLayerChannelEnum channel) const
{
    const Watch* watch = _channels.Find(channel);
    return watch ? watch->effect : nullptr;
}

void LayerEffectTracker::Update(LocomotionModule& locomotion)
{
    // A listener may watch another channel, or reset the module.
    for (int index = 0; index < _channels.Size(); ++index) {
        auto& [channel, watch] = _channels.begin()[index];
        const Agent& agent = *locomotion.owner;
        const Vector3 position = agent.actor->position;
        if (!watch.layer || !watch.layer->Contains(position)) {
            watch.layer = FindLayerUnder(agent, channel);
        }
        if (!watch.layer) {
            // No signal is raised here, but forgetting the effect means that stepping back onto
            // the same one raises it again.
            watch.effect.Reset();
            continue;
        }
        const std::uint8_t id = watch.layer->GetLayerEffectId(position);
        if (!watch.effect || watch.effect->effectId != id) {
            const Ref<LayerEffect> effect = watch.layer->GetLayerEffect(id);
            // Stored before the signal, so that a listener asking for CurrentEffect gets the new
            // one. Nothing reads `watch` after the signal, since a listener may have changed the
            // table.
            watch.effect = effect;
            watch.effectChanged.Execute(locomotion, effect);
        }
    }
}

void LayerEffectTracker::ForgetLayers()
{
    for (auto& [channel, watch] : _channels) {
        // The effect is kept, so a new layer with the same effect id under the agent raises no
        // signal.
        watch.layer.Reset();
    }
}

void LayerEffectTracker::Clear()
{
    _channels.Clear();
}

} // namespace Quillon

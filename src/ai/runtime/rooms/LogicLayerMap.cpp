/*
 * Files layers under their channel in the order they are added, and finds one by testing the
 * actor's position against that channel's list.
 */
#include "ai/runtime/rooms/LogicLayerMap.h"

#include "ai/navigation/ground/LogicLayer.h"
#include "ai/runtime/agents/Agent.h"

namespace Quillon {

void LogicLayerMap::Add(const Ref<LogicLayer>& layer)
{
    // The channel is read only here: a layer whose channel changed later would stay in its old
    // list.
    _channelToLayers.GetOrAdd(layer->channel).push_back(layer);
}

Ref<LogicLayer> LogicLayerMap::FindLayer(LogicLayerChannelEnum channel, const Agent& agent) const
{
    const std::vector<Ref<LogicLayer>>* layers = _channelToLayers.Find(channel);
    if (!layers) {
        return nullptr;
    }
    const Ref<LogicLayer>* found =
        FindFirst(*layers, [&agent](const Ref<LogicLayer>& layer) { return layer->Contains(agent.actor->position); });
    return found ? *found : nullptr;
}

std::vector<LogicLayerChannelEnum> LogicLayerMap::Channels() const
{
    return _channelToLayers.Keys();
}

void LogicLayerMap::Clear()
{
    _channelToLayers.Clear();
}

} // namespace Quillon

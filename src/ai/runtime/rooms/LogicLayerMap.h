#pragma once

#include "ai/navigation/ground/LogicLayerChannelEnum.h"
#include "ai/runtime/agents/AgentId.h"
#include "base/object/Ref.h"

namespace Quillon {

class LogicLayer;

/// The logic layers of a world or of a room, by channel.
class LogicLayerMap
{
public:
    void Add(const Ref<LogicLayer>& layer);

    /// The first layer added to the channel that contains the agent's actor, or empty.
    Ref<LogicLayer> FindLayer(LogicLayerChannelEnum channel, const Agent& agent) const;

    std::vector<LogicLayerChannelEnum> Channels() const;
    void Clear();

private:
    OrderedMap<LogicLayerChannelEnum, std::vector<Ref<LogicLayer>>> _channelToLayers;
};

} // namespace Quillon

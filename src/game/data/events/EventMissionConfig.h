#pragma once

#include "game/data/campaigns/AMissionConfig.h"
#include "game/data/campaigns/GatingConfig.h"

namespace Halberd {

/// A mission of an event, as the server sends it. An auto-win costs one ticket unless the server says otherwise.
class EventMissionConfig final : public AMissionConfig
{
    DECLARE_TYPE(EventMissionConfig, AMissionConfig);

public:
    static void Describe(TypeBuilder<EventMissionConfig>& type);

    EventMissionConfig();

    uint32_t eventId = 0;
    std::vector<GatingConfig> gatingConfigs;

    /// A loot table.
    uint32_t rewardId = 0;
    bool isSimulationAllowed = false;
};

} // namespace Halberd

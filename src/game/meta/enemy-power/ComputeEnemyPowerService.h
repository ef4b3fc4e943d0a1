#pragma once

#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

class BattlesConfigModel;
class CampaignsConfigModel;
class EventModel;
class GuildsConfigModel;

/// The enemy power of a campaign, event or guild war mission, which the mission choice screens recommend.
class ComputeEnemyPowerService final : public VantorComplientService
{
    DECLARE_TYPE(ComputeEnemyPowerService, VantorComplientService);

public:
    /// -1 for a mission whose battle is unknown. A known power is kept for the whole run.
    int GetEnemyPower(uint32_t missionId);

private:
    void Start() override;
    void OnCustomTesselReady() override;

    int FindBattleId(uint32_t missionId) const;

    OrderedMap<uint32_t, int> _missionIdToEnemyPower;
    Handle<BattlesConfigModel> _battlesModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<GuildsConfigModel> _guildsModel;
    Handle<EventModel> _eventModel;
};

} // namespace Halberd

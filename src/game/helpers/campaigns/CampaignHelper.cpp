#include "game/helpers/campaigns/CampaignHelper.h"

#include "base/object/Global.h"

namespace Halberd::CampaignHelper {
namespace {

struct HardModeUnlock
{
    uint32_t missionId = 0;
};

} // namespace

uint32_t MissionIdThatUnlockedHardMode()
{
    return Global<HardModeUnlock>().missionId;
}

void SetMissionIdThatUnlockedHardMode(uint32_t missionId)
{
    Global<HardModeUnlock>().missionId = missionId;
}

} // namespace Halberd::CampaignHelper

/*
 * Measures how long the player stays in each area of the game. A table maps types of application
 * states to area names; entering a listed state sends the event of the area before it and starts
 * the clock for the new one. The area that is current when the tracker is disposed of is not sent,
 * as Dispose does nothing.
 */
#include "game/tracking/events/CustomPlayerModeTracker.h"

#include "base/object/Global.h"
#include "engine/loop/FrameTime.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/StoreStates.h"

#include <cmath>

namespace Halberd {
namespace {

// Used both in the table and in RankOf, which compares by text; the two must agree or the rank
// comes out empty.
constexpr char CAMPAIGN_MODE[] = "PvE";
constexpr char PVP_MODE[] = "PvP";

} // namespace

CustomPlayerModeTracker::CustomPlayerModeTracker()
    : _teamDeploymentModel(GetModel<TeamDeploymentModel>()),
      _campaignsModel(GetModel<CampaignsConfigModel>()),
      _pvpModel(GetModel<PvpModel>())
{
    _applicationStateToPlayerMode.Set(&TypeOf<HUBState>(), "Hub");
    _applicationStateToPlayerMode.Set(&TypeOf<GachaStoreState>(), "Gatcha");
    _applicationStateToPlayerMode.Set(&TypeOf<StoreState>(), "Store");
    _applicationStateToPlayerMode.Set(&TypeOf<SettingsState>(), "Settings");
    _applicationStateToPlayerMode.Set(&TypeOf<GuildHUBState>(), "Guild_hub");
    _applicationStateToPlayerMode.Set(&TypeOf<GPVPEnlistmentState>(), "Guild_enlistment");
    _applicationStateToPlayerMode.Set(&TypeOf<GuildWarChoiceState>(), "Guild_war");
    _applicationStateToPlayerMode.Set(&TypeOf<SoloPVPMainState>(), PVP_MODE);
    _applicationStateToPlayerMode.Set(&TypeOf<PVECampaignChoiceState>(), CAMPAIGN_MODE);
    _applicationStateToPlayerMode.Set(&TypeOf<PVEMissionChoiceState>(), CAMPAIGN_MODE);
    _applicationStateToPlayerMode.Set(&TypeOf<EventCampaignChoiceState>(), "Event");
    _applicationStateToPlayerMode.Set(&TypeOf<EventChildCampaignChoiceState>(), "Event");
    _applicationStateToPlayerMode.Set(&TypeOf<EventMissionChoiceState>(), "Event");
    _applicationStateToPlayerMode.Set(&TypeOf<DailyCampaignChoiceState>(), "Daily_ops");
    _applicationStateToPlayerMode.Set(&TypeOf<DailyMissionChoiceState>(), "Daily_ops");
}

void CustomPlayerModeTracker::OnStateChanged(StateController*, StateController& newState)
{
    // A state outside the table changes nothing, so the time spent in it goes to the area entered
    // last.
    if (const std::string* mode = _applicationStateToPlayerMode.Find(&newState.GetType())) {
        SendPlayerModeEvent(*mode);
    }
}

// Takes the area being entered but reports the one being left. With PvE entered at 100.0 and the
// hub at 160.4, the event says PvE with a duration of 60. The first call only records, as there is
// no earlier area. Two listed states that share a name, such as campaign and mission choice, still
// produce an event and restart the clock.
void CustomPlayerModeTracker::SendPlayerModeEvent(const std::string& mode)
{
    const double now = Global<FrameTime>().gameTime;
    if (_lastPlayerMode) {
        SetAttributes(Json::Members{
            {"playingMode", *_lastPlayerMode},
            {"rank", RankOf(*_lastPlayerMode)},
            {"isSuccess", 1},
            {"duration", static_cast<int>(std::nearbyint(now - _lastGameModeTime))},
        });
        Send();
    }
    _lastPlayerMode = mode;
    _lastGameModeTime = now;
}

std::string CustomPlayerModeTracker::RankOf(const std::string& mode) const
{
    if (mode == PVP_MODE) {
        return _pvpModel->currentRank->name;
    }
    // Other areas, events and daily operations included, have an empty rank.
    if (mode != CAMPAIGN_MODE) {
        return {};
    }
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    // Without a battle context, or with a mission that the campaigns do not list, the result is
    // empty.
    const Ref<MissionConfig>* mission = context ? _campaignsModel->missionsById.Find(context->missionId) : nullptr;
    return mission ? (*mission)->referenceId : std::string();
}

} // namespace Halberd

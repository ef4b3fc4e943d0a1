/*
 * Sets up the screens for choosing a campaign or a mission, and the solo PVP screen. The campaign
 * states name one shared scene and the mission states another, so the type of the current state is
 * what tells the modes apart. The mission states put a step before ScreenState::OnEnter: they ask
 * for the enemy soldiers' bundles, then let the base class load the scenes. Leaving is the
 * inherited OnExit throughout.
 */
#include "game/flow/states/MissionStates.h"

#include "engine/logging/SharedSymbols.h"
#include "game/flow/commands/BundleFetchingCommands.h"
#include "game/flow/states/StateMarks.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/scenes/SceneHelper.h"

namespace Halberd {

using namespace ItemIdHelper;
using namespace SceneHelper;

void BaseCampaignChoiceState::Describe(TypeBuilder<BaseCampaignChoiceState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
}

// The PVE, event and daily states add no constructor of their own, so a scene added here reaches
// all three.
BaseCampaignChoiceState::BaseCampaignChoiceState() : ScreenState({CAMPAIGN_CHOICE_SCREEN_SCENE_NAME}) {}

void EventChildCampaignChoiceState::Describe(TypeBuilder<EventChildCampaignChoiceState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
}

// The same scene as BaseCampaignChoiceState, but without deriving from it: marks and scenes
// changed there must be repeated here if they should apply to this state too.
EventChildCampaignChoiceState::EventChildCampaignChoiceState() : ScreenState({CAMPAIGN_CHOICE_SCREEN_SCENE_NAME}) {}

void PVEMissionChoiceState::Describe(TypeBuilder<PVEMissionChoiceState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(HeaderCurrencyAttribute{.currencyIds = {CAMPAIGN_ENERGY, AUTOWIN_TOKEN, GOLD}});
}

PVEMissionChoiceState::PVEMissionChoiceState() : ScreenState({MISSION_CHOICE_SCREEN_SCENE_NAME}) {}

void PVEMissionChoiceState::OnEnter()
{
    // Dispatched before the base class runs, so the bundles are requested ahead of the scenes.
    Dispatch(RequireEnemySoldierBundlesCommand());
    // Read on each entry, so the setting counts as it stands at that visit. The other mission
    // states do not ask for the intro bundles.
    if (Global<SharedSymbols>().IS_NARRATIVE_VIDEOS_ENABLED) {
        Dispatch(RequireIntroBundlesCommand());
    }
    // This override replaces ScreenState::OnEnter, so without this call no scene would be loaded.
    Super::OnEnter();
}

void EventMissionChoiceState::Describe(TypeBuilder<EventMissionChoiceState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
}

EventMissionChoiceState::EventMissionChoiceState() : ScreenState({MISSION_CHOICE_SCREEN_SCENE_NAME}) {}

void EventMissionChoiceState::OnEnter()
{
    Dispatch(RequireEnemySoldierBundlesCommand());
    Super::OnEnter();
}

void DailyMissionChoiceState::Describe(TypeBuilder<DailyMissionChoiceState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
}

DailyMissionChoiceState::DailyMissionChoiceState() : ScreenState({MISSION_CHOICE_SCREEN_SCENE_NAME}) {}

void DailyMissionChoiceState::OnEnter()
{
    Dispatch(RequireEnemySoldierBundlesCommand());
    Super::OnEnter();
}

void GuildEnlistementMissionChoiceState::Describe(TypeBuilder<GuildEnlistementMissionChoiceState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
}

// The guild war's header comes with the mission scene. Both are in the list, so they load and
// unload together.
GuildEnlistementMissionChoiceState::GuildEnlistementMissionChoiceState()
    : ScreenState({GUILD_WAR_HEADER_SCREEN_SCENE_NAME, MISSION_CHOICE_SCREEN_SCENE_NAME})
{
}

void GuildEnlistementMissionChoiceState::OnEnter()
{
    Dispatch(RequireEnemySoldierBundlesCommand());
    Super::OnEnter();
}

void SoloPVPMainState::Describe(TypeBuilder<SoloPVPMainState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(HeaderCurrencyAttribute{.currencyIds = {ARENA_ENERGY, CASH}});
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
}

SoloPVPMainState::SoloPVPMainState() : ScreenState({PVP_HUB_SCREEN_SCENE_NAME}) {}

} // namespace Halberd

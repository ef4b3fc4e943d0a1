/*
 * Defines the home screen and the screens that lie over it. HUBState derives straight from
 * StateController and asks for its own scenes, while the others pass their scene names to
 * ScreenState. The two timeline states override OnExit with an empty body, so the unloading they
 * would inherit does not happen for them.
 */
#include "game/flow/states/HubStates.h"

#include "game/data/player/UnlockablesExtensions.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/header/HeaderCommands.h"
#include "game/flow/states/StateMarks.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/scenes/SceneHelper.h"

namespace Halberd {

using namespace ItemIdHelper;
using namespace SceneHelper;

void HUBState::Describe(TypeBuilder<HUBState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::HUB});
    type.Mark(HeaderCurrencyAttribute{.currencyIds = {CAMPAIGN_ENERGY, CASH, GOLD}});
}

// There is no OnExit to match: going to another screen leaves these scenes loaded, and BattleState
// unloads them when a battle starts.
void HUBState::OnEnter()
{
    Dispatch(LoadSceneCommand{.sceneNames = {HUB_SCREEN_2D_SCENE_NAME, HUB_SCREEN_3D_SCENE_NAME}});
    // Marks belong to the type and cannot depend on the player, so the arena's energy is added at
    // run time. The test runs on each entry, so a player who unlocks PVP gets the longer list on
    // the next visit. The list is given in full: ARENA_ENERGY, then the three currencies from
    // Describe.
    if (IsUnlocked(UnlockableType::PVP)) {
        Dispatch(AddCurrencyToHeaderCommand{
            .state = &GetType(), .currencyIds = {ARENA_ENERGY, CAMPAIGN_ENERGY, CASH, GOLD}, .needResetList = true});
    }
}

void ObjectiveState::Describe(TypeBuilder<ObjectiveState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
}

ObjectiveState::ObjectiveState() : ScreenState({OBJECTIVE_SCREEN_SCENE_NAME}) {}

void SettingsState::Describe(TypeBuilder<SettingsState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
}

SettingsState::SettingsState() : ScreenState({SETTINGS_SCREEN_SCENE_NAME}) {}

void InboxState::Describe(TypeBuilder<InboxState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(HeaderCurrencyAttribute{.currencyIds = {CASH, GOLD}});
}

InboxState::InboxState() : ScreenState({INBOX_SCREEN_SCENE_NAME}) {}

void PlayerProfileState::Describe(TypeBuilder<PlayerProfileState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
}

PlayerProfileState::PlayerProfileState() : ScreenState({PLAYER_PROFILE_SCREEN_SCENE_NAME}) {}

void PlayerLevelUpState::Describe(TypeBuilder<PlayerLevelUpState>& type)
{
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
}

PlayerLevelUpState::PlayerLevelUpState() : ScreenState({PLAYER_LEVEL_UP_SCREEN_SCENE_NAME}) {}

void TimelineState::Describe(TypeBuilder<TimelineState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::HIDDEN_STRETCHED});
    type.Mark(HeaderCurrencyAttribute{.currencyIds = {ARENA_ENERGY, CAMPAIGN_ENERGY, CASH, GOLD}});
}

TimelineState::TimelineState() : ScreenState({TIMELINE_SCREEN_SCENE_NAME}) {}

// Neither this state nor CreditsState declares a Describe, so they bring no header marks of their
// own.
TimelineUnlocksState::TimelineUnlocksState() : ScreenState({TIMELINE_UNLOCKS_SCREEN_SCENE_NAME}) {}

CreditsState::CreditsState() : ScreenState({CREDITS_SCREEN_SCENE_NAME}) {}

} // namespace Halberd

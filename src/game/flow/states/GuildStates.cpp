/*
 * Gives each guild screen its scenes and the marks that describe it to the rest of the flow.
 * Describe records what holds for the type, such as header buttons, currencies and the context,
 * while the constructor hands the scene names to ScreenState, which loads them on entry and
 * unloads them on exit. No state here overrides either step.
 */
#include "game/flow/states/GuildStates.h"

#include "game/flow/states/StateMarks.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/scenes/SceneHelper.h"

namespace Halberd {

using namespace ItemIdHelper;
using namespace SceneHelper;

void GuildHUBState::Describe(TypeBuilder<GuildHUBState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(HeaderCurrencyAttribute{.currencyIds = {GUILD_ORB_KEY, CASH, GOLD}, .motionCurrencyIds = {CASH}});
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
    // GetStateContext() asks for this same context type, so the two must change together.
    type.Mark(StateContextProvider::Of<GuildHUBStateContext>());
}

GuildHUBState::GuildHUBState() : ScreenState({GUILDHUB_SCREEN_SCENE_NAME}) {}

void GuildInfoState::Describe(TypeBuilder<GuildInfoState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
    type.Mark(HeaderCurrencyAttribute{.currencyIds = {CASH, GOLD}});
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
}

GuildInfoState::GuildInfoState() : ScreenState({GUILD_INFO_SCREEN_SCENE_NAME}) {}

void GuildTestState::Describe(TypeBuilder<GuildTestState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
}

GuildTestState::GuildTestState() : ScreenState({GUILD_TEST_SCREEN_SCENE_NAME}) {}

void GuildWarChoiceState::Describe(TypeBuilder<GuildWarChoiceState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
}

// The war's header scene is also in GPVPEnlistmentState's list, so each of the two states asks for
// it on entry and gives it up on exit.
GuildWarChoiceState::GuildWarChoiceState()
    : ScreenState({GUILD_WAR_CHOICE_SCREEN_SCENE_NAME, GUILD_WAR_HEADER_SCREEN_SCENE_NAME})
{
}

void GPVPEnlistmentState::Describe(TypeBuilder<GPVPEnlistmentState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
}

GPVPEnlistmentState::GPVPEnlistmentState()
    : ScreenState({GUILD_WAR_HEADER_SCREEN_SCENE_NAME, GPVP_ENLISTMENT_SCREEN_SCENE_NAME})
{
}

void GuildEnlistmentCollectionState::Describe(TypeBuilder<GuildEnlistmentCollectionState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::DEFAULT});
}

GuildEnlistmentCollectionState::GuildEnlistmentCollectionState()
    : ScreenState({GUILD_ENLISTMENT_COLLECTION_SCREEN_SCENE_NAME})
{
}

} // namespace Halberd

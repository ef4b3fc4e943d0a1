/*
 * Takes a game with a logged-in player and a filled roster from the hub to the team deployment
 * screen. The constructor does the setup and ends in the hub state; OpenTeamDeployment must come
 * next, since it sets the context that AddFirstListedSoldier reads. Steps are dispatched as
 * commands, followed by some frames or time for the game to act on them.
 */
#include "support/game/TeamDeploymentTest.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "platform/graphics/GlDevice.h"
#include "server/Rules.h"
#include "support/game/Roster.h"
#include "support/game/SampleConfig.h"

#include <algorithm>

namespace Testing {

namespace {

constexpr std::string_view POPUPS = SceneHelper::POP_UPS_SCENE_NAME;

} // namespace

TeamDeploymentTest::TeamDeploymentTest(std::vector<std::string_view> otherScenes) : _otherScenes(std::move(otherScenes))
{
    SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
    EXPECT_TRUE(LoadConfiguration());
    Get<LocalizationModel>().AddContent(ReadSampleTexts());
    // A copy, so that _otherScenes stays without the screen, which AreScenesLoaded checks by
    // itself.
    std::vector<std::string_view> realScenes = _otherScenes;
    realScenes.push_back(SCREEN);
    UseEmptyScenes(realScenes);
    if (std::ranges::find(_otherScenes, POPUPS) != _otherScenes.end()) {
        Global<Scenes>().LoadNow(POPUPS);
    }
    Connect();
    // Comes after the login, whose answer fills the player's model, and before the hub state
    // starts.
    FillRoster(Get<PlayerProgressionModel>(), Get<PlayerSessionModel>());
    States().ChangeState<HUBState>();
    RunFrames(2);
}

void TeamDeploymentTest::OpenTeamDeployment(std::string_view missionReference)
{
    const uint32_t mission = ServerRules().campaigns.missionIdsByReference.At(missionReference);
    // The command that opens the screen carries only the mode, so the mission has to be selected
    // first.
    GameAccessor::Dispatch(SelectMissionCommand{.missionId = mission, .mode = GameMode::CAMPAIGN});
    GameAccessor::Dispatch(OpenTeamDeploymentScreenCommand{.mode = GameMode::CAMPAIGN});
    // A failed ASSERT leaves only this method: context is then not set here, and the calling test
    // goes on.
    ASSERT_TRUE(RunUntil([this] { return AreScenesLoaded(); }));
    RunFrames(4);
    context = States().TryGetCurrentStateContext<TeamDeploymentStateContext>();
    ASSERT_TRUE(context && context->soldierSelectionData);
}

uint32_t TeamDeploymentTest::AddFirstListedSoldier()
{
    // The id is copied out before the command runs, so the returned value doesn't depend on what
    // the command does to the list.
    const uint32_t soldierId = context->soldierSelectionData->portraitData.at(0).progression->soldierId;
    GameAccessor::Dispatch(PickTeamAddSoldierToTeamCommand{.soldierId = soldierId});
    RunFrames(3);
    return soldierId;
}

void TeamDeploymentTest::GoToTactics()
{
    GameAccessor::Dispatch(TeamDeploymentTacticsCommand());
    RunSeconds(0.5);
}

SceneObject& TeamDeploymentTest::InScreen(const std::string& path)
{
    SceneObject* found = Global<Scenes>().Find(SCREEN)->Find(path);
    if (!found) {
        throw std::runtime_error("no " + path + " on the team deployment's screen");
    }
    return *found;
}

/// The popups' scene was loaded with the game.
bool TeamDeploymentTest::AreScenesLoaded() const
{
    // The popups count as loaded without a lookup: if they are the only other scene, just SCREEN
    // is really looked for.
    const auto isLoaded = [](std::string_view name) { return name == POPUPS || Global<Scenes>().Find(name); };
    return isLoaded(SCREEN) && std::ranges::all_of(_otherScenes, isLoaded);
}

} // namespace Testing

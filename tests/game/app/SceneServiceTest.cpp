/*
 * Checks that scene requests which overlap slow loads and unloads still settle on what was asked
 * for last. One test changes states at random, the others dispatch load, unload and activation
 * commands directly. They let the frames run out and then compare the loaded names, a step that
 * also compares the scene model with the engine.
 */
#include "game/app/scenes/SceneService.h"

#include "engine/scene/Scenes.h"
#include "game/data/application/SceneModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StoreStates.h"
#include "support/game/GameTest.h"

#include <random>
#include <set>

namespace Halberd {
namespace {

using Names = std::multiset<std::string>;

class SceneServiceTest : public Testing::GameTest
{
protected:
    SceneServiceTest()
    {
        UseEmptyScenes();
        scenes.framesPerOperation = 4;
    }

    // Covers four operations in a row, 4 * 4 = 16 frames. A change that chains more of them needs
    // a larger factor, or names are compared too early.
    void Settle() { RunFrames(4 * scenes.framesPerOperation); }

    /// Apart from the test's own scene. The model must agree with the engine.
    Names Loaded() const
    {
        // A multiset ignores the order of loading but still shows a scene that was loaded twice.
        Names names;
        for (const Ref<Scene>& scene : scenes.All()) {
            if (scene != scenes.All().front()) {
                names.insert(scene->Name());
            }
        }
        const std::vector<std::string> listed = Get<SceneModel>().LoadedSceneNames();
        EXPECT_EQ(Names(listed.begin(), listed.end()), names);
        return names;
    }

    Scenes& scenes = Global<Scenes>();
};

TEST_F(SceneServiceTest, RapidStateChangesOverSlowLoadsEndWithTheCurrentStatesScenes)
{
    // States over the hub keep its two scenes and the header below their own; the battle state
    // expects all three gone.
    const auto overHub = [](Names names) {
        names.insert({"HUBScreen_2D", "HUBScreen_3D", "Header"});
        return names;
    };
    const std::vector<std::pair<const TypeInfo*, Names>> states = {
        {&TypeOf<HUBState>(), overHub({})},
        {&TypeOf<StoreState>(), overHub({"StoreScreen"})},
        {&TypeOf<GachaStoreState>(), overHub({"StoreScreen"})},
        {&TypeOf<SoldierSheetState>(), overHub({"SoldierSheetScreen_2D", "SoldierSheetScreen_3D", "SoldierSheet"})},
        {&TypeOf<SoldierSheetActivatePopupState>(),
         overHub({"SoldierSheetScreen_2D", "SoldierSheetScreen_3D", "SoldierSheet"})},
        {&TypeOf<GuildWarChoiceState>(), overHub({"GuildWarChoiceScreen", "GuildWarHeaderScreen"})},
        {&TypeOf<GuildEnlistementMissionChoiceState>(), overHub({"GuildWarHeaderScreen", "MissionChoiceScreen"})},
        {&TypeOf<RewardBattlePVEState>(), overHub({"RewardScreen_2D", "RewardScreen_3D"})},
        {&TypeOf<BattleState>(), {"GameplayStory", "InBattle_Cinematic"}},
    };
    GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Header"}});
    States().ChangeState<HUBState>();

    // The fixed seed repeats the same sequence on each run, so a failing round can be replayed.
    std::mt19937 random(7);
    for (int round = 0; round < 100; ++round) {
        size_t index = 0;
        for (int change = 0; change < 6; ++change) {
            index = random() % states.size();
            States().ChangeState(*states[index].first);
            // Zero to five frames against four per operation: a change may come in the same frame
            // as the last, during a load or after it.
            RunFrames(random() % 6);
        }
        Settle();
        // The index still holds the last change of the round, whose scenes alone may remain.
        ASSERT_EQ(Loaded(), states[index].second) << "round " << round;
    }
}

TEST_F(SceneServiceTest, ALoadThatCannotStartLeavesTheOthersAlone)
{
    GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Header", "Popup", "Nowhere", "Header"}});
    // No frame has run, so this unload meets a load of Popup that is still pending.
    GameAccessor::Dispatch(UnloadSceneCommand{.sceneNames = {"Popup"}});
    Settle();

    EXPECT_EQ(Loaded(), Names{"Header"});
    EXPECT_EQ(console.Take("Error while loading scene Nowhere"), 1);
    // Takes whatever else was logged about the missing scene, without fixing the number of
    // messages.
    console.Take("Nowhere");
}

TEST_F(SceneServiceTest, ASceneThatIsStillLoadingBecomesActiveWhenItArrives)
{
    GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Header", "Popup"}});
    GameAccessor::Dispatch(SetActiveSceneCommand{.sceneName = "Popup"});
    // Two of the four frames, so both loads are still under way.
    RunFrames(2);
    EXPECT_EQ(Get<SceneModel>().loadingSceneCount, 2);

    Settle();
    EXPECT_EQ(scenes.Active().Name(), "Popup");
    // Header is loaded by now, so the switch must take effect without another frame.
    GameAccessor::Execute(SetActiveSceneCommand{.sceneName = "Header"});
    EXPECT_EQ(scenes.Active().Name(), "Header");
}

} // namespace
} // namespace Halberd

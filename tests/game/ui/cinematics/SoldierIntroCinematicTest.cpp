/*
 * Plays the soldiers' landing intro in a scene built in code and checks where the soldiers, the
 * props and the end event stand after a launch, a natural end, a stop and a launch that fails. The
 * tests put soldiers in with Join, then fire the battle cinematic service's triggered and stopped
 * events, which the view answers; the end comes back through the battle cinematic model. Soldiers
 * join before the launch, because boarding is checked straight after it, with no frame in between.
 */
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/world/Environment.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/ui/cinematics/SoldierIntroCinematicView.h"
#include "support/engine/Near.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using Quillon::Agent;

// The key the fixture registers its cinematic under; the last test launches 99 to get a key with
// no entry.
constexpr uint32_t LANDING = 7;

/// The intro's view with the game's landing craft, which has five places on its deck, and bare soldiers standing on
/// their deployment places.
class SoldierIntroCinematicTest : public GameTest
{
protected:
    SoldierIntroCinematicTest()
    {
        UseEmptyScenes();
        SceneObject& object = SceneObject::Create("Intro");
        props = &SceneObject::Create("Props", &object);
        view = &object.AddComponent<SoldierIntroCinematicView>();
        // No template binds the root here, so it is set by hand, before the first frame runs.
        view->_cinematicRoot = props;
        GameAccessor::GetModel<ArenaConfigModel>()->cinematicsById.Set(
            LANDING, CinematicConfig{.id = LANDING,
                                     .configId = "HarbourLanding",
                                     .soldierAnimation = "HarbourLanding",
                                     .animatedPropsPath = {"LandingCraft"},
                                     .animatedVehiculeIndexes = {0}});
        RunFrames(1);
    }

    // Puts a soldier both in the environment and in the battle's soldiers, with a blank
    // configuration. The body is placed before the actor is made from it. The returned reference
    // relies on the agent being kept by the world once the local handle is gone.
    Agent& Join(const std::string& team, Vector3 position)
    {
        SceneObject& body = SceneObject::Create("Soldier");
        body.transform.SetPosition(position);
        // The first test reads this renderer to tell whether an enemy is hidden.
        SceneObject::Create("Model", &body).AddComponent<MeshRenderer>();
        const auto agent = New<Agent>();
        agent->teamName = team;
        agent->actor = New<Quillon::Actor>(body);
        world->AddAgent(agent);
        soldiers.AddAgent(*agent, New<SoldierConfig>(), *world);
        return *agent;
    }

    static SceneObject& Body(const Agent& agent) { return *agent.actor->sceneObject; }

    // at(0) throws while the props have no child, so this is called after a launch.
    SceneObject& Craft() const { return *props->Children().at(0); }

    BattleCinematicService& cinematics = Get<BattleCinematicService>();
    BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    Handle<SceneObject> props;
    Handle<SoldierIntroCinematicView> view;
};

TEST_F(SoldierIntroCinematicTest, TheSquadBoardsTheCraftAndASkipPutsEverySoldierBackOnItsPlace)
{
    std::vector<Handle<Agent>> squad;
    // One soldier more than the deck has places, each at its own x from 0 to 5, so that a mix-up
    // on the way back would show.
    for (int i = 0; i < 6; ++i) {
        squad.emplace_back(&Join(TeamHelper::BLUE, {static_cast<float>(i), 0, -3}));
    }
    const Agent& enemy = Join(TeamHelper::RED, {0, 0, 6});

    cinematics.soldiersIntroCinematicTriggered.Execute({.cinematicKey = LANDING, .offset = {1, 0, 2}, .flip = true});
    EXPECT_TRUE(view->IsPlaying());
    EXPECT_EQ(props->transform.LocalPosition(), Vector3(1, 0, 2));
    EXPECT_TRUE(Near(props->transform.LocalEulerAngles(), Vector3(0, 180, 0), 0.01f)) << "a flipped intro turns round";
    ASSERT_TRUE(Craft().IsActiveSelf());
    const char* spawns[] = {"Deck/S1", "Deck/S2", "Deck/S3", "Deck/S4", "Deck/S5"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Body(*squad[i]).Parent(), Craft().Find(spawns[i])) << "soldier " << i << " on its place aboard";
    }
    EXPECT_EQ(Body(*squad[5]).Parent(), nullptr) << "with five places aboard, the sixth waits ashore";
    EXPECT_EQ(Body(*squad[5]).transform.Position(), Vector3(5, 0, -3));
    // One message for the one soldier left over; the five aboard cause none.
    EXPECT_EQ(console.Take("has no spawn point in the intro"), 1);
    EXPECT_FALSE(Body(enemy).GetComponentsInChildren<Renderer>().at(0)->IsEnabled()) << "the enemies are unseen";

    int ends = 0;
    Get<BattleCinematicModel>().introCinematicEnded.Bind(Event<>::Listener::Unowned([&ends] { ++ends; }));
    // The two waits stand on either side of the arrival: 4 s is short of 5.5 s, and 4 + 2 = 6 s is
    // past it.
    RunSeconds(4);
    EXPECT_EQ(ends, 0);
    RunSeconds(2);
    EXPECT_EQ(ends, 1) << "the craft's arrival of 5.5 s ends the intro";

    cinematics.soldiersIntroCinematicStopped.Execute(LANDING);
    EXPECT_FALSE(view->IsPlaying());
    for (int i = 0; i < 6; ++i) {
        const Vector3 deployed(static_cast<float>(i), 0, -3);
        EXPECT_EQ(Body(*squad[i]).Parent(), nullptr);
        EXPECT_EQ(Body(*squad[i]).transform.Position(), deployed) << "soldier " << i;
        // The actor keeps a position of its own besides the body's, and both have to return to the
        // deployment place.
        EXPECT_EQ(squad[i]->actor->position, deployed);
    }
    EXPECT_FALSE(Craft().IsActiveSelf()) << "the props are hidden, and kept for another launch";
}

TEST_F(SoldierIntroCinematicTest, ASkipBeforeTheCraftArrivesEndsTheIntroOnceAndASecondLaunchIsFollowedAgain)
{
    const Agent& soldier = Join(TeamHelper::BLUE, {2, 0, -3});
    int ends = 0;
    Get<BattleCinematicModel>().introCinematicEnded.Bind(Event<>::Listener::Unowned([&ends] { ++ends; }));
    // The skipped run comes first, so the second launch also proves that a stop leaves the view
    // able to follow the craft again. The listener is bound once for both runs, hence the
    // counter's reset.
    for (const bool skipped : {true, false}) {
        SCOPED_TRACE(skipped ? "skipped" : "played to its end");
        ends = 0;
        cinematics.soldiersIntroCinematicTriggered.Execute({.cinematicKey = LANDING});
        EXPECT_EQ(Body(soldier).Parent(), Craft().Find("Deck/S1"));
        RunSeconds(skipped ? 1 : 6);
        cinematics.soldiersIntroCinematicStopped.Execute(LANDING);
        EXPECT_EQ(Body(soldier).transform.Position(), Vector3(2, 0, -3));
        EXPECT_EQ(props->Children().size(), 1u) << "one craft, made once";
        // After a skip at 1 s this brings the total to 7 s, past the arrival, so a craft still
        // being followed would raise the count to 1.
        RunSeconds(6);
        EXPECT_EQ(ends, skipped ? 0 : 1) << "a stopped intro no longer follows its craft";
    }
}

TEST_F(SoldierIntroCinematicTest, AnIntroThatCannotBePlayedEndsAtOnce)
{
    // Each row breaks one thing: the first has a usable vehicle list but no entry for its key, the
    // second a known key but an empty list.
    const struct
    {
        const char* name;
        uint32_t key;
        std::vector<int> vehicles;
        const char* error;
    } cases[] = {
        {"an unknown cinematic", 99, {0}, "No cinematic 99"},
        {"a cinematic without a vehicle", LANDING, {}, "Cannot find any StateMachineWatcher for cinematic"},
    };
    for (const auto& [name, key, vehicles, error] : cases) {
        SCOPED_TRACE(name);
        GameAccessor::GetModel<ArenaConfigModel>()->cinematicsById.At(LANDING).animatedVehiculeIndexes = vehicles;
        int ends = 0;
        Get<BattleCinematicModel>().introCinematicEnded.Bind(Event<>::Listener::Unowned([&ends] { ++ends; }));
        cinematics.soldiersIntroCinematicTriggered.Execute({.cinematicKey = key});
        // Two frames are far short of the craft's arrival, so the end counted here comes from the
        // failure itself.
        RunFrames(2);
        EXPECT_EQ(ends, 1) << "the intro's end is announced";
        EXPECT_EQ(console.Take(error), 1);
        // The listener holds this turn's counter by reference, so it has to go before the counter
        // leaves scope and the next turn binds another.
        Get<BattleCinematicModel>().introCinematicEnded.Dispose();
    }
}

} // namespace
} // namespace Testing

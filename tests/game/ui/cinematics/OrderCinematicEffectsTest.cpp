/*
 * Tests two order effects on enemies of a sample fight: the air strike, which puts screen markers
 * on its targets one after another, and the focus order, which ends when its targets are dead. The
 * fixture assembles the air strike by hand from a camera, a canvas and three hidden markers. A
 * test enlists enemies, hands them to an effect and then moves time on or kills them. The camera
 * has to be set before the targets are added, since the markers are placed through it.
 */
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/battle/modules/HealthModule.h"
#include "game/ui/cinematics/OrderCinematicFxBehaviours.h"
#include "support/engine/Near.h"
#include "support/game/FightTest.h"

namespace Halberd {
namespace {

using Quillon::Agent;

/// The order set pieces over enemies of the sample game; the air strike's is filmed by a camera above them.
class OrderCinematicEffectsTest : public Testing::FightTest
{
protected:
    OrderCinematicEffectsTest()
    {
        // From a height of 20 and pitched down by 60 degrees, the view axis meets the ground near
        // z = 1.5, so the enemies at z = 4 are well in the picture.
        SceneObject& filming = SceneObject::Create("Camera");
        filming.transform.SetPosition({0, 20, -10});
        filming.transform.SetEulerAngles({60, 0, 0});
        camera = &filming.AddComponent<Camera>();

        SceneObject& object = SceneObject::Create("AirStrike");
        SceneObject& canvas = SceneObject::Create("Canvas", &object);
        canvas.AddComponent<Engine::RectTransform>().SetSizeDelta({1000, 600});
        effect = &object.AddComponent<AirStrikeCinematicFxBehavior>();
        effect->_canvas = canvas.GetComponent<Engine::RectTransform>();
        // The markers start hidden, as the count of shown ones must begin at 0. Three are enough
        // for the three living targets of the marker test.
        for (int i = 0; i < 3; ++i) {
            SceneObject& marker = SceneObject::Create("Marker", &canvas);
            marker.SetActive(false);
            effect->_targetRectTransforms.emplace_back(&marker.AddComponent<Engine::RectTransform>());
            marker.AddComponent<AirStrikeOrderPointerBehaviour>();
        }
        RunFrames(1);
    }

    Handle<Camera> camera;
    Handle<AirStrikeCinematicFxBehavior> effect;
};

TEST_F(OrderCinematicEffectsTest, EachLivingTargetGetsAMarkerInTurnThatStaysOnItAndAStopTakesThemDown)
{
    std::vector<Ref<Agent>> targets;
    for (const float x : {-6.0f, -2.0f, 2.0f, 6.0f}) {
        targets.emplace_back(&Enlist({.name = "Kowal", .team = "Red", .position = {x, 0, 4}, .heading = 180}));
    }
    // Dies before the targets are handed over, so the effect meets it already dead and must pass
    // over it without using up a marker.
    targets[1]->GetModule<HealthModule>()->Kill();
    effect->SetCinematicCamera(camera.Get());
    effect->AddAffectedAgents(targets);

    // Times add up from the hand-over: nothing at 0.45 s, one marker at 0.65 s and all three by
    // 1.65 s. The middle check shows that they come in turn and not together.
    RunSeconds(0.45);
    EXPECT_EQ(effect->ShownMarkerCount(), 0) << "the first marker comes after 0.5 s";
    RunSeconds(0.2);
    EXPECT_EQ(effect->ShownMarkerCount(), 1);
    RunSeconds(1);
    ASSERT_EQ(effect->ShownMarkerCount(), 3) << "the dead one gets none, and there are only three markers";
    RunFrames(1);
    for (const int shown : {0, 1, 2}) {
        // Skips the dead target at index 1: markers 0, 1 and 2 belong to targets 0, 2 and 3.
        const Agent& marked = *targets[shown == 0 ? 0 : shown + 1];
        const Vector3 expected = effect->GetAgentScreenPosition(*camera, marked);
        const Vector3 placed = effect->_targetRectTransforms[shown]->Owner().transform.LocalPosition();
        EXPECT_TRUE(Testing::Near(placed, expected, 0.5f)) << "marker " << shown << " stays on its own target";
    }

    effect->Stop();
    for (const Handle<Engine::RectTransform>& marker : effect->_targetRectTransforms) {
        EXPECT_FALSE(marker->Owner().IsActiveSelf());
    }
    EXPECT_EQ(effect->ShownMarkerCount(), 0);
}

TEST_F(OrderCinematicEffectsTest, TheFocusSetPieceEndsItselfWhenTheLastOfItsTargetsDies)
{
    std::vector<Ref<Agent>> targets;
    for (const float x : {-4.0f, 0.0f, 4.0f}) {
        targets.emplace_back(&Enlist({.name = "Kowal", .team = "Red", .position = {x, 0, 4}, .heading = 180}));
    }
    auto& focus = SceneObject::Create("Focus").AddComponent<FocusOrderFxBehaviour>();
    RunFrames(1);
    int stops = 0;
    focus.stopped.Bind(Signal<int>::Listener::Unowned([&stops](int) { ++stops; }));
    focus.AddAffectedAgents(targets);

    // The checks stand before each kill, so they run after no, one and two deaths. Only the third
    // may raise the count to 1, and it does so without a frame in between.
    for (const Ref<Agent>& target : targets) {
        EXPECT_EQ(stops, 0);
        EXPECT_FALSE(focus.IsAllAgentsKilled());
        target->GetModule<HealthModule>()->Kill();
    }
    EXPECT_EQ(stops, 1) << "the third death ends it";
    EXPECT_TRUE(focus.IsAllAgentsKilled());
}

} // namespace
} // namespace Halberd

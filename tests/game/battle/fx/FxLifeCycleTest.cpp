/*
 * Runs looping effects through the service as an owner would: fetch, bind, start in the next
 * frame, stop, release. Fetch and OnStopped form that loop and share the records of fetched
 * effects, stops and resets, while Lifetime ticks the world until a new stop is recorded. The
 * tests use this to pin down when effects reset, how long they last and where they stand. The last
 * one covers the scene's single collision ground.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "base/containers/OrderedMap.h"
#include "base/types/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/battle/fx/FxTypes.h"
#include "game/battle/fx/GlobalFxCollisionGroundBehaviour.h"
#include "game/battle/fx/HB_FxService.h"
#include "support/ai/WorldTest.h"
#include "support/engine/Near.h"
#include "support/engine/TestContent.h"

namespace Halberd {
namespace {

/// "Fx/Aura" loops until it is stopped; the soldier stands at (3, 0, 4), turned 90 degrees to the right.
class FxLifeCycleTest : public Quillon::WorldTest
{
protected:
    FxLifeCycleTest()
    {
        RegisterFxTypes(Global<TypeRegistry>());
        content.seesEngineContent = false;
        content.Mount({{"Fx/Aura.template.yaml", R"(
AbstractInGameFxBehaviour:
ParticleSystem: {loop: true, startLifetime: 1, emission: {rateOverTime: 2}}
)"}});
        // The soldier comes from a member initialiser, which runs before this body, so it can
        // already be turned here. Effects fetched later take this turn over.
        soldier->actor->sceneObject->transform.SetEulerAngles({0, 90, 0});
    }

    /// As an owner takes an effect: it binds to it right after the fetch, and gives it back when it stops.
    AbstractInGameFxBehaviour& Fetch(float lifetime, std::optional<Vector3> position = std::nullopt)
    {
        AbstractInGameFxBehaviour& effect =
            *service->GetInGameFxBehaviour("Fx/Aura", nullptr, soldier.Get(), lifetime, position, {});
        effect.stopped.Bind(Signal<int>::Listener::Unowned([this](int uniqueId) { OnStopped(uniqueId); }));
        // This binding outlasts a release. When an effect is reused, its reset happens inside the
        // service call above, before this line is reached again, and is counted by the binding of
        // the earlier fetch.
        effect.Reseted.Bind(Signal<int>::Listener::Unowned([this](int) { ++resets; }));
        // OnStopped gets nothing but the id, so the effect has to be filed under it before it can
        // stop.
        fetched.Set(effect.uniqueId, &effect);
        return effect;
    }

    // Notes the stop and hands the effect back to its pool. Stop() itself raises the stopped
    // signal, so the signal is disposed first; otherwise the call below would lead straight back
    // here.
    void OnStopped(int uniqueId)
    {
        stops.push_back(uniqueId);
        AbstractInGameFxBehaviour* effect = fetched.At(uniqueId).Get();
        effect->stopped.Dispose();
        effect->Stop();
        service->ReleaseFxBehaviour(*effect);
    }

    /// World seconds until the effect has stopped, at most 20.
    float Lifetime()
    {
        // Earlier stops are the baseline, so that only a new one ends the wait. The cap of 500
        // ticks makes 20 seconds, which puts a tick at 0.04.
        const size_t before = stops.size();
        int ticks = 0;
        while (stops.size() == before && ticks < 500) {
            Tick();
            ++ticks;
        }
        return static_cast<float>(ticks) * TICK;
    }

    Testing::ScratchContent content;
    const Ref<Quillon::Agent> soldier = SpawnAgent("Soldier", {3, 0, 4});
    const Ref<HB_FxService> service = New<HB_FxService>();
    OrderedMap<int, Handle<AbstractInGameFxBehaviour>> fetched;
    std::vector<int> stops;
    int resets = 0;
};

TEST_F(FxLifeCycleTest, ANewEffectIsResetAtItsFirstStartAndAReusedOneAtItsFetch)
{
    AbstractInGameFxBehaviour& effect = Fetch(2.5f);
    EXPECT_EQ(resets, 0) << "the owner binds between the fetch and the first start";
    EXPECT_FALSE(effect.initialized);
    RunFrames(1);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(effect.initialized);
    // 2.5 seconds are 62.5 ticks, so no whole number of ticks can hit the lifetime exactly; two
    // ticks, or 0.08 seconds, are allowed either way.
    EXPECT_NEAR(Lifetime(), 2.5f, 2 * TICK);
    EXPECT_EQ(stops, std::vector{effect.uniqueId});

    AbstractInGameFxBehaviour& again = Fetch(4);
    // OnStopped has released the effect by now, so the pool hands out the same instance. The
    // checks that follow are about reuse and mean nothing for a fresh one.
    ASSERT_EQ(&again, &effect);
    EXPECT_EQ(resets, 2) << "reset inside the fetch";
    EXPECT_NEAR(Lifetime(), 4, 2 * TICK) << "the kept timer takes the new lifetime";

    Fetch(-1);
    EXPECT_NEAR(Lifetime(), 4, 2 * TICK) << "a fetch without a lifetime keeps the previous one";
}

TEST_F(FxLifeCycleTest, AnEffectWithoutALifetimeLastsUntilStopped)
{
    AbstractInGameFxBehaviour& effect = Fetch(-1);
    RunFrames(1);
    // Reaching the cap is how the helper shows that no stop came. A fresh effect has no earlier
    // lifetime to fall back on, so -1 leaves it unlimited.
    EXPECT_EQ(Lifetime(), 500 * TICK);
    EXPECT_TRUE(stops.empty());
    effect.Stop();
    EXPECT_EQ(stops, std::vector{effect.uniqueId});
}

TEST_F(FxLifeCycleTest, TheWorldsPauseHoldsTheLifetime)
{
    AbstractInGameFxBehaviour& effect = Fetch(3);
    RunFrames(1);
    Tick(25);
    effect.Pause();
    // 25 ticks used up one second of the three. The 250 ticks of the pause make ten seconds, far
    // more than the lifetime, so a timer that kept running would have stopped the effect; after
    // the pause 3 - 1 = 2 seconds remain.
    Tick(250);
    EXPECT_TRUE(stops.empty());
    effect.Resume();
    EXPECT_NEAR(Lifetime(), 2, 2 * TICK);
}

TEST_F(FxLifeCycleTest, AnEffectStandsAtItsPositionOrOnItsAgentAndTurnsAsTheAgent)
{
    AbstractInGameFxBehaviour& placed = Fetch(-1, Vector3(7, 0, 1));
    AbstractInGameFxBehaviour& carried = Fetch(-1);
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(placed.Owner().transform.Position(), Vector3(7, 0, 1)));
    EXPECT_TRUE(Testing::Near(carried.Owner().transform.Position(), Vector3(3, 0, 4)));
    // The direction is read from the soldier, not written out, and holds for the placed effect as
    // well: a position of its own does not free it from the agent's turn.
    const Vector3 turned = soldier->actor->sceneObject->transform.Forward();
    EXPECT_TRUE(Testing::Near(placed.Owner().transform.Forward(), turned));
    EXPECT_TRUE(Testing::Near(carried.Owner().transform.Forward(), turned));
}

TEST_F(FxLifeCycleTest, TheFirstGroundOfASceneCountsAndLaterOnesRemoveThemselves)
{
    Engine::SceneObject& first = Engine::SceneObject::Create("Ground");
    first.AddComponent<GlobalFxCollisionGroundBehaviour>();
    // A handle and not a reference, because this object is expected to destroy itself and the
    // handle then tests false.
    const Handle<Engine::SceneObject> second = &Engine::SceneObject::Create("Ground");
    second->AddComponent<GlobalFxCollisionGroundBehaviour>();
    RunFrames(2);
    EXPECT_EQ(GlobalFxCollisionGroundBehaviour::Instance(), &first);
    EXPECT_FALSE(second);

    first.Destroy();
    RunFrames(1);
    EXPECT_EQ(GlobalFxCollisionGroundBehaviour::Instance(), nullptr);
}

} // namespace
} // namespace Halberd

/*
 * Checks how the two effect modules play, stop and time out effects, and what they tell their
 * listeners. Both modules share one service, which turns an effect type into a path and keeps a
 * pool for each path, while each module knows what it has running. The tests mount small
 * templates, let the world run for a while and then look at counts, signals and console messages.
 * A lifetime of -1 makes an effect run until it is stopped.
 */
#include "game/battle/modules/FxModules.h"
#include "base/types/TypeRegistry.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/battle/fx/FxTypes.h"
#include "game/battle/fx/HB_FxService.h"
#include "support/ai/WorldTest.h"
#include "support/engine/TestContent.h"
#include "support/game/TestEffects.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using testing::ElementsAre;

/// "Fx/Spark" plays out in about half a second and "Fx/Aura" never does. The order types have variants of the aura,
/// but ORDER_EMP_EXPLOSION names a template that does not exist.
class FxModulesTest : public Quillon::WorldTest
{
protected:
    FxModulesTest()
    {
        RegisterFxTypes(Global<TypeRegistry>());
        content.seesEngineContent = false;
        content.Mount({
            {"Fx/Spark.template.yaml", Testing::SPARK_EFFECT},
            {"Fx/Aura.template.yaml", Testing::AURA_EFFECT},
            {"Fx/Hold.template.yaml", "use: Fx/Aura"},
            {"Fx/Unhold.template.yaml", "use: Fx/Aura"},
            {"Fx/Focus.template.yaml", "use: Fx/Aura"},
            {"Fx/Again.template.yaml", "use: Fx/Aura"},
        });
        service->SetFxPath(FxType::ORDER_HOLD_ACTIVATION, "Fx/Hold");
        service->SetFxPath(FxType::ORDER_HOLD_DESACTIVATION, "Fx/Unhold");
        service->SetFxPath(FxType::ORDER_FOCUSED_DURATION_01, "Fx/Focus");
        service->SetFxPath(FxType::ORDER_AGAIN_ACTIVATION_01, "Fx/Again");
        service->SetFxPath(FxType::ABILITY_READY, "Fx/Spark");
        service->SetFxPath(FxType::ORDER_EMP_EXPLOSION, "Fx/Nothing");
        soldier->AddModule(abilityFx);
        soldier->AddModule(orderFx);
    }

    Testing::ScratchContent content;
    // The order of these members matters: both modules take the service in their initialisers, so
    // it has to be declared before them.
    const Ref<HB_FxService> service = New<HB_FxService>();
    const Ref<Quillon::Agent> soldier = SpawnAgent("Soldier");
    const Ref<AbilityFxModule> abilityFx = New<AbilityFxModule>(service);
    const Ref<OrderFxModule> orderFx = New<OrderFxModule>(service);
};

TEST_F(FxModulesTest, EffectsArePooledStoppedByPathAndByTheirLifetime)
{
    abilityFx->PlayInGameFxBehaviour("Fx/Aura", soldier.Get(), -1, std::nullopt, {});
    abilityFx->PlayInGameFxBehaviour("Fx/Aura", soldier.Get(), 1.0f, std::nullopt, {});
    EXPECT_EQ(abilityFx->RunningCount(), 2);
    // The pool's size includes effects in use: two auras at once need two instances.
    EXPECT_EQ(service->PoolSize("Fx/Aura"), 2);

    // This is past the lifetime of 1 s, so the second aura ends by itself and the unlimited one
    // goes on.
    RunSeconds(1.1);
    EXPECT_EQ(abilityFx->RunningCount(), 1);
    EXPECT_TRUE(abilityFx->IsInGameFxBehaviourRunning("Fx/Aura"));
    abilityFx->StopInGameFxBehaviour("Fx/Aura");
    EXPECT_FALSE(abilityFx->IsInGameFxBehaviourRunning("Fx/Aura"));

    // Both are free again, and serve the next plays.
    abilityFx->PlayInGameFxBehaviour("Fx/Aura", soldier.Get(), -1, std::nullopt, {});
    abilityFx->PlayInGameFxBehaviour("Fx/Aura", soldier.Get(), -1, std::nullopt, {});
    // One aura came back by its lifetime and one by a stop. Had either not been given back, a
    // third would have been made.
    EXPECT_EQ(service->PoolSize("Fx/Aura"), 2);

    EXPECT_EQ(abilityFx->PlayInGameFxBehaviour("Fx/Missing", soldier.Get(), -1, std::nullopt, {}), nullptr);
    EXPECT_EQ(console.Take("FX Fx/Missing cannot be load, name is incorrect or is missing in bundles"), 1);
    // This fails a step earlier than the missing template above: the constructor sets no path for
    // DEATH_01, so there is nothing to load. Both cases return null and log one message.
    EXPECT_EQ(abilityFx->PlayInGameFxBehaviour(FxType::DEATH_01, soldier.Get(), -1, std::nullopt, {}), nullptr);
    EXPECT_EQ(console.Take("FX service can't convert DEATH_01 into a path"), 1);
}

TEST_F(FxModulesTest, TheEndOfAVisualIsToldOnceAndTheEffectRunsOnUntilStopped)
{
    std::vector<std::string> ended;
    abilityFx->fxEnded.Bind({soldier.Get(), [&](AbilityFxModule&, const std::string& path) { ended.push_back(path); }});
    abilityFx->PlayInGameFxBehaviour(FxType::ABILITY_READY, *soldier, -1, {});
    RunSeconds(0.2);
    EXPECT_TRUE(ended.empty());
    // That makes 1.2 s in all, well past the spark's half second, so a signal repeated after the
    // end would show up as a second entry.
    RunSeconds(1);
    EXPECT_THAT(ended, ElementsAre("Fx/Spark"));
    EXPECT_TRUE(abilityFx->IsInGameFxBehaviourRunning(FxType::ABILITY_READY));
    abilityFx->StopInGameFxBehaviour(FxType::ABILITY_READY);
    EXPECT_FALSE(abilityFx->IsInGameFxBehaviourRunning(FxType::ABILITY_READY));
}

TEST_F(FxModulesTest, OrderEffectsTellTheirOrdersStartAndEnd)
{
    std::vector<std::string> heard;
    // The word is captured by value, because the parameter is gone once note returns. The list is
    // captured by reference, so that the listeners share it and the order between signals can be
    // checked.
    const auto note = [&](const char* word) {
        return Signal<OrderFxModule&, bool>::Listener{soldier.Get(), [&heard, word](OrderFxModule&, bool on) {
                                                          heard.push_back(word + std::string(on ? "+" : "-"));
                                                      }};
    };
    orderFx->holdActivated.Bind(note("hold"));
    orderFx->focusedActivated.Bind(note("focus"));
    orderFx->againActivated.Bind(note("again"));
    int emps = 0;
    // Counts a signal only if it comes with a null effect, so the count also proves what was
    // passed.
    orderFx->empActivated.Bind(
        {soldier.Get(), [&](OrderFxModule&, AbstractInGameFxBehaviour* effect) { emps += effect == nullptr; }});

    // Playing the deactivation effect is itself what reports the end of the hold, hence "hold-"
    // without a "hold+" before it.
    orderFx->PlayInGameFxBehaviour(FxType::ORDER_HOLD_DESACTIVATION, soldier.Get(), -1, std::nullopt, {});
    orderFx->PlayInGameFxBehaviour(FxType::ORDER_AGAIN_ACTIVATION_01, soldier.Get(), -1, std::nullopt, {});
    // No activation effect is running, so this stop tells nothing and the list keeps its two
    // entries.
    orderFx->StopInGameFxBehaviour(FxType::ORDER_HOLD_ACTIVATION);
    EXPECT_THAT(heard, ElementsAre("hold-", "again+"));

    // The focus ends once, by its lifetime or by a stop.
    heard.clear();
    orderFx->PlayInGameFxBehaviour(FxType::ORDER_FOCUSED_DURATION_01, soldier.Get(), 1, std::nullopt, {});
    RunSeconds(1.1);
    orderFx->PlayInGameFxBehaviour(FxType::ORDER_FOCUSED_DURATION_01, soldier.Get(), -1, std::nullopt, {});
    orderFx->StopInGameFxBehaviour(FxType::ORDER_FOCUSED_DURATION_01);
    EXPECT_THAT(heard, ElementsAre("focus+", "focus-", "focus+", "focus-"));

    // The path is set but its template cannot be loaded. The order is announced all the same, so
    // listeners of this signal must accept a null effect.
    orderFx->PlayInGameFxBehaviour(FxType::ORDER_EMP_EXPLOSION, soldier.Get(), -1, std::nullopt, {});
    EXPECT_EQ(emps, 1);
    EXPECT_EQ(console.Take("FX Fx/Nothing cannot be load, name is incorrect or is missing in bundles"), 1);
}

TEST_F(FxModulesTest, EffectsPauseWithTheWorld)
{
    abilityFx->PlayInGameFxBehaviour("Fx/Aura", soldier.Get(), 1.0f, std::nullopt, {});
    world->Pause(0);
    // Twice the lifetime passes in the pause. If paused time counted, the aura would be gone by
    // the next check.
    RunSeconds(2);
    EXPECT_TRUE(abilityFx->IsInGameFxBehaviourRunning("Fx/Aura"));
    world->Resume(0);
    RunSeconds(1.2);
    EXPECT_FALSE(abilityFx->IsInGameFxBehaviourRunning("Fx/Aura"));
}

} // namespace
} // namespace Halberd

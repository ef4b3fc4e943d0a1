/*
 * Runs frames of simulated time and measures how long a renderer stays shown or hidden, first
 * under a blinking component, then under a blinker driven by the world's timers. SecondsUntil
 * advances the clock itself, so each measurement starts where the last one ended and their order
 * matters.
 */
#include "game/ui/battle/effects/soldiers/BlinkFx.h"
#include "base/types/TypeRegistry.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/battle/effects/BattleEffectTypes.h"
#include "support/ai/WorldTest.h"

namespace Halberd {
namespace {

/// An effect of two renderers, one of them on an inactive child; frames last 20 ms and the world ticks every 40 ms.
class BlinkFxTest : public Quillon::WorldTest
{
protected:
    BlinkFxTest()
    {
        RegisterBattleEffectTypes(Global<TypeRegistry>());
        root.AddComponent<Engine::MeshRenderer>();
        Engine::SceneObject& hidden = Engine::SceneObject::Create("Hidden", &root);
        hidden.AddComponent<Engine::MeshRenderer>();
        hidden.SetActive(false);
    }

    bool Shown() const { return root.GetComponent<Engine::MeshRenderer>()->IsEnabled(); }

    /// Seconds until the renderer on the root is shown or hidden as asked, at most 8.
    float SecondsUntil(bool shown)
    {
        int frames = 0;
        // Each frame is half a tick, so a blink of 0.1 s takes about five. A renderer already in
        // the asked state gives 0, and one that never changes gives 400 * 0.02 = 8, which fails
        // the caller's range.
        while (Shown() != shown && frames < 400) {
            RunFrames(1);
            ++frames;
        }
        return frames * TICK / 2;
    }

    Engine::SceneObject& root = Engine::SceneObject::Create("Effect");
};

TEST_F(BlinkFxTest, TheComponentShowsSteadilyThenTogglesUntilStopped)
{
    BlinkFxComponent& blink = root.AddComponent<BlinkFxComponent>();
    blink.Reset(root, 2.5f);
    EXPECT_NEAR(SecondsUntil(false), 2.5f + 0.1f, 2 * TICK) << "the delay, then one blink";
    EXPECT_NEAR(SecondsUntil(true), 0.1f, TICK);
    EXPECT_NEAR(SecondsUntil(false), 0.1f, TICK);
    // The last measurement left the renderer hidden, so stopping has to show it again.
    blink.Stop();
    for (const auto* renderer : root.GetComponentsInChildren<Engine::MeshRenderer>(Engine::Inactive::INCLUDE)) {
        EXPECT_TRUE(renderer->IsEnabled()) << "every renderer is shown again, the inactive one too";
    }
}

TEST_F(BlinkFxTest, TheTimersWaitTheLifetimeLessTheBlinkingAndMayStartAgain)
{
    const Ref<BlinkingFx> blinking = New<BlinkingFx>();
    blinking->InitializeRenderers(root);
    blinking->Start(world.Get(), 3, 1);
    EXPECT_NEAR(SecondsUntil(false), 2.1f, 3 * TICK) << "two seconds steady, then a toggle every tenth";
    EXPECT_NEAR(SecondsUntil(true), 0.1f, 2 * TICK);
    EXPECT_NEAR(SecondsUntil(false), 0.1f, 2 * TICK);

    // Restarts while the renderer is hidden and without a Stop. Lifetime less blinking is 1 - 5 =
    // -4, which must count as no wait, so the first hiding comes after one blink.
    blinking->Start(world.Get(), 1, 5);
    EXPECT_TRUE(Shown()) << "a new start shows them first";
    EXPECT_NEAR(SecondsUntil(false), 0.1f, 2 * TICK) << "a blinking longer than the lifetime blinks throughout";
    SecondsUntil(true);
    blinking->Stop();
    Tick(10);
    EXPECT_TRUE(Shown()) << "and a stop ends it";
}

} // namespace
} // namespace Halberd

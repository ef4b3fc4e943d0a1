#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "base/types/TypeRegistry.h"
#include "engine/effects/EffectTypes.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/services/HB_FxService.h"
#include "game/ui/battle/AbstractInGameFxBehaviour.h"
#include "game/ui/battle/BattleHudTypes.h"
#include "game/ui/battle/effects/BattleEffectTypes.h"
#include "game/ui/battle/effects/MovingFx.h"
#include "game/ui/battle/effects/TargetFxComponents.h"
#include "support/ai/WorldTest.h"
#include "support/engine/Near.h"
#include "support/engine/TestContent.h"

namespace Halberd {
namespace {

class PositioningComponentsTest : public Quillon::WorldTest
{
protected:
    PositioningComponentsTest()
    {
        Engine::RegisterEffectTypes(Global<TypeRegistry>());
        RegisterBattleHudTypes(Global<TypeRegistry>());
        RegisterBattleEffectTypes(Global<TypeRegistry>());
    }

    template <class T>
    static T& Make()
    {
        return Engine::SceneObject::Create("Effect").AddComponent<T>();
    }
};

TEST_F(PositioningComponentsTest, AnEffectTurnsTowardsItsTargetOnTheGroundPlaneOnly)
{
    struct Case
    {
        Vector3 target;
        float yaw;
    };
    // From the muzzle height of a drone down to the ground, and up to a roof.
    const std::vector<Case> cases = {{{0, -3, 5}, 0}, {{-6, 0, 1.5f}, -90}, {{0, 4, -5}, 180}, {{2, -8, 3.5f}, 45}};
    InitToTargetDirectionFxComponent& direction = Make<InitToTargetDirectionFxComponent>();
    for (const Case& place : cases) {
        direction.Reset({0, 0, 1.5f}, place.target);
        const Vector3 turned = Math::FromEuler(0, place.yaw, 0) * Math::FORWARD;
        EXPECT_TRUE(Testing::Near(direction.Owner().transform.Forward(), turned, 1e-4f)) << place.yaw;
    }
}

TEST_F(PositioningComponentsTest, ARandomPlaceStaysWithinTheRadiusOfTheTarget)
{
    Testing::ScratchContent content;
    content.Mount({{"Fx/Scatter.template.yaml", R"(
AbstractInGameFxBehaviour:
InitToTargetPositionRandomizeComponent: {radius: 2, heightToZero: true}
)"}});
    const Ref<Quillon::Agent> target = SpawnAgent("Target", {5, 1, 5});
    const Ref<HB_FxService> service = New<HB_FxService>();
    AbstractInGameFxBehaviour& effect = *service->GetInGameFxBehaviour("Fx/Scatter", nullptr, target.Get(), -1, {}, {});
    for (int reset = 0; reset < 20; ++reset) {
        RunFrames(1);
        const Vector3 placed = effect.Owner().transform.Position();
        EXPECT_EQ(placed.y, 0) << "on the ground";
        EXPECT_LE(Math::Distance(Math::Flatten(placed), Vector3(5, 0, 5)), 2.0001f);
        ASSERT_TRUE(effect.position);
        EXPECT_EQ(*effect.position, placed) << "and kept as the effect's place";
        effect.Reset();
    }
}

TEST_F(PositioningComponentsTest, ALinkKeepsItsFixedSourceWhileItsTargetEndFollows)
{
    Testing::MountGameContent();
    const Ref<Quillon::Agent> caster = SpawnAgent("Caster", {0, 0, 0});
    const Ref<Quillon::Agent> target = SpawnAgent("Target", {3, 0, 3});
    const Ref<HB_FxService> service = New<HB_FxService>();
    AbstractInGameFxBehaviour& link =
        *service->GetInGameFxBehaviour("Fx/Links/Tether", caster.Get(), target.Get(), -1, Vector3(-2, 0, 1), {});
    RunFrames(1);
    target->actor->sceneObject->transform.SetPosition({6, 0, 2});
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(link.Owner().FindDescendant("Source")->transform.Position(), {-2, 1.3f, 1}));
    EXPECT_TRUE(Testing::Near(link.Owner().FindDescendant("Target")->transform.Position(), {6, 1.3f, 2}));

    link.Stop();
    target->actor->sceneObject->transform.SetPosition({9, 0, 9});
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(link.Owner().FindDescendant("Target")->transform.Position(), {6, 1.3f, 2}))
        << "a stopped link follows nobody";
}

TEST_F(PositioningComponentsTest, DetachingNobodyIsReported)
{
    const Ref<MovingFx> moving = New<MovingFx>(Vector3(0, 2, 0));
    const Ref<Quillon::Agent> stranger = SpawnAgent("Stranger");
    moving->Detach(stranger.Get());
    moving->Detach(nullptr);
    EXPECT_EQ(console.Take("[MovingFx] Null target to detach"), 1);
}

} // namespace
} // namespace Halberd

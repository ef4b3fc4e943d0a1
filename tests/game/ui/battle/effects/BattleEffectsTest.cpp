#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "base/containers/OrderedMap.h"
#include "base/types/TypeRegistry.h"
#include "engine/effects/EffectTypes.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/WeaponFxModule.h"
#include "game/battle/services/HB_FxService.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/ui/battle/AbstractInGameFxBehaviour.h"
#include "game/ui/battle/BattleHudTypes.h"
#include "game/ui/battle/effects/BattleEffectTypes.h"
#include "support/ai/WorldTest.h"
#include "support/engine/Near.h"
#include "support/engine/TestContent.h"

namespace Halberd {
namespace {

/// The game's own effect templates, played as the battle's nodes play them: from a shooter at the origin, whose muzzles
/// are 1.5 high and 0.5 ahead, at a target 10 ahead.
class BattleEffectsTest : public Quillon::WorldTest
{
protected:
    BattleEffectsTest()
    {
        Engine::RegisterEffectTypes(Global<TypeRegistry>());
        RegisterBattleHudTypes(Global<TypeRegistry>());
        RegisterBattleEffectTypes(Global<TypeRegistry>());
        Testing::MountGameContent();
    }

    Ref<Quillon::Agent> SpawnShooter(Vector3 position)
    {
        const Ref<Quillon::Agent> agent = MakeAgent("Shooter", position);
        agent->AddModule(New<WeaponFxModule>(New<WeaponConfig>()));
        world->AddAgent(agent);
        Engine::SceneObject& body = *agent->actor->sceneObject;
        for (const WeaponSlot slot : {WeaponSlot::MAIN, WeaponSlot::ACTIVE}) {
            Engine::SceneObject& weapon = Engine::SceneObject::Create("Weapon", &body);
            Engine::SceneObject::Create("BulletRoot", &weapon).transform.SetLocalPosition({0, 1.5f, 0.5f});
            agent->GetModule<WeaponFxModule>()->AddWeaponAnchors(slot, weapon);
        }
        return agent;
    }

    static void Place(Quillon::Agent& agent, Vector3 position)
    {
        agent.actor->sceneObject->transform.SetPosition(position);
        agent.actor->position = position;
    }

    /// As a module takes an effect: it binds right after the fetch and gives the effect back when it stops.
    AbstractInGameFxBehaviour& Fetch(const std::string& path)
    {
        AbstractInGameFxBehaviour& effect =
            *service->GetInGameFxBehaviour(path, shooter.Get(), target.Get(), -1, std::nullopt, {});
        effect.stopped.Bind(Signal<int>::Listener::Unowned([this](int uniqueId) { OnStopped(uniqueId); }));
        effect.Ended.Bind(Signal<int>::Listener::Unowned([this](int uniqueId) { ends.push_back(uniqueId); }));
        fetched.Set(effect.uniqueId, &effect);
        return effect;
    }

    void OnStopped(int uniqueId)
    {
        stops.push_back(uniqueId);
        AbstractInGameFxBehaviour* effect = fetched.At(uniqueId).Get();
        effect->stopped.Dispose();
        effect->Ended.Dispose();
        effect->Stop();
        service->ReleaseFxBehaviour(*effect);
    }

    /// Frames until the effect has stopped, at most 500.
    int FramesUntilStopped()
    {
        const size_t before = stops.size();
        int frames = 0;
        while (stops.size() == before && frames < 500) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }

    const Ref<Quillon::Agent> shooter = SpawnShooter({0, 0, 0});
    const Ref<Quillon::Agent> target = SpawnAgent("Target", {0, 0, 10});
    const Ref<HB_FxService> service = New<HB_FxService>();
    OrderedMap<int, Handle<AbstractInGameFxBehaviour>> fetched;
    std::vector<int> ends;
    std::vector<int> stops;
};

/// An effect template of the game, and the object of it that moves while it plays.
struct EffectCase
{
    const char* path;
    const char* moving;
};

class BattleEffectLifeCycleTest : public BattleEffectsTest, public testing::WithParamInterface<EffectCase>
{
protected:
    Engine::SceneObject& Moving(AbstractInGameFxBehaviour& effect) const
    {
        const std::string moving = GetParam().moving;
        return moving.empty() ? effect.Owner() : *effect.Owner().FindDescendant(moving);
    }
};

TEST_P(BattleEffectLifeCycleTest, AnEffectPlaysPausesEndsOnceAndComesBackClean)
{
    AbstractInGameFxBehaviour& effect = Fetch(GetParam().path);
    RunFrames(3);
    const Vector3 before = Moving(effect).transform.Position();
    effect.Pause();
    RunFrames(20);
    EXPECT_TRUE(Testing::Near(Moving(effect).transform.Position(), before)) << "a pause holds the effect";
    EXPECT_TRUE(stops.empty());
    effect.Resume();

    EXPECT_LT(FramesUntilStopped(), 500);
    EXPECT_EQ(ends, std::vector{effect.uniqueId}) << "ended once, before it stopped";
    EXPECT_EQ(stops, std::vector{effect.uniqueId});
    const Vector3 landed = Moving(effect).transform.Position();

    AbstractInGameFxBehaviour& again = Fetch(GetParam().path);
    ASSERT_EQ(&again, &effect) << "the pool hands the same effect out again";
    EXPECT_EQ(service->PoolSize(GetParam().path), 1);
    RunFrames(1);
    EXPECT_GT(Math::Distance(Moving(again).transform.Position(), landed), 5) << "a reused effect starts over";
    EXPECT_LT(FramesUntilStopped(), 500);
    EXPECT_EQ(ends.size(), 2) << "a reused effect tells its end again";
    EXPECT_EQ(stops.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Shots, BattleEffectLifeCycleTest,
                         testing::Values(EffectCase{"Fx/Shots/Bullet", ""},
                                         EffectCase{"Fx/Shots/SmokedBullet", "Bullet"},
                                         EffectCase{"Fx/Shots/XYZBullet", "Bullet"}),
                         [](const auto& info) { return std::string(info.param.path).substr(9); });

TEST_F(BattleEffectsTest, AShotTurnsOnlyAboutTheVerticalTowardsItsTarget)
{
    struct Case
    {
        Vector3 target;
        float yaw;
    };
    const std::vector<Case> cases = {{{0, 0, 10}, 0}, {{-10, 3, 0.5f}, -90}, {{0, 0, -10}, 180}, {{7, -2, 7.5f}, 45}};
    for (const Case& place : cases) {
        Place(*target, place.target);
        AbstractInGameFxBehaviour& shot = Fetch("Fx/Shots/Bullet");
        RunFrames(1);
        const Vector3 turned = Math::FromEuler(0, place.yaw, 0) * Math::FORWARD;
        EXPECT_TRUE(Testing::Near(shot.Owner().transform.Forward(), turned, 1e-4f)) << place.yaw;
        shot.Stop();
    }
}

TEST_F(BattleEffectsTest, ABulletStopsWhenItsFrontReachesTheTarget)
{
    AbstractInGameFxBehaviour& shot = Fetch("Fx/Shots/Bullet");
    RunFrames(1);
    const float firstStep = 32 * TICK / 2;
    EXPECT_TRUE(Testing::Near(shot.Owner().transform.Position(), {0, 1.5f, 0.7f + firstStep}))
        << "from half a length ahead of the muzzle";
    FramesUntilStopped();
    const Vector3 landed = shot.Owner().transform.Position();
    EXPECT_NEAR(landed.z, 10 - 0.2f, 0.7f) << "its centre half a length short of the target";
    EXPECT_NEAR(landed.y, 1.5f, 1e-5f) << "level with the muzzle";

    Place(*target, {0, 0, 0.6f});
    Fetch("Fx/Shots/Bullet");
    EXPECT_EQ(FramesUntilStopped(), 1) << "a target nearer than a length is reached on the first frame";
}

TEST_F(BattleEffectsTest, ASmokedShotTellsItsArrivalAndStopsOnceTheSmokeHasPlayedOut)
{
    AbstractInGameFxBehaviour& shot = Fetch("Fx/Shots/SmokedBullet");
    int frames = 0;
    while (ends.empty() && frames < 500) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_EQ(ends.size(), 1);
    EXPECT_TRUE(stops.empty()) << "the smoke outlasts the flight";
    EXPECT_FALSE(shot.Owner().FindDescendant("Bullet")->IsActiveSelf()) << "the bullet is gone on arrival";
    EXPECT_TRUE(Testing::Near(shot.Owner().transform.Position(), {0, 1.5f, 0.5f})) << "the smoke stays at the muzzle";
    EXPECT_LT(FramesUntilStopped(), 500);

    Place(*target, {0, 0, 40});
    Fetch("Fx/Shots/SmokedBullet");
    FramesUntilStopped();
    EXPECT_EQ(ends.size(), 2);
    EXPECT_EQ(stops.size(), 2) << "a long flight stops on arrival, the smoke long gone";
}

TEST_F(BattleEffectsTest, AThreeDimensionalShotFliesToTheTargetsChest)
{
    Place(*shooter, {0, 4, 0});
    AbstractInGameFxBehaviour& shot = Fetch("Fx/Shots/XYZBullet");
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(shot.Owner().transform.Position(), {0, 4, 0})) << "the root stays with the shooter";
    Engine::SceneObject& bullet = *shot.Owner().FindDescendant("Bullet");
    const Vector3 aim = Math::Normalize(Vector3(0, 1.5f, 10) - Vector3(0, 5.5f, 0.5f));
    EXPECT_TRUE(Testing::Near(bullet.transform.Forward(), aim, 1e-4f)) << "turned along its flight";

    while (ends.empty()) {
        RunFrames(1);
    }
    const Vector3 landed = bullet.transform.Position();
    EXPECT_TRUE(Testing::Near(landed, Vector3(0, 1.5f, 10) - aim * 0.2f, 0.8f));
}

} // namespace
} // namespace Halberd

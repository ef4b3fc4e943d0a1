/*
 * Plays the game's effect templates through the effect service and checks their movement, timing,
 * pausing, reuse, colours and density. Fetch launches an effect, binds its two signals and
 * remembers it by id; frames then run until OnStopped notes the stop and gives the effect back to
 * the pool. The lists of ends and stops are shared by a test's launches and grow in the order of
 * the signals. A parameterised test takes one table of templates through the same life cycle,
 * reading a different value for each kind of look. The last fixture drives a single over-time look
 * without a battle world.
 */
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "base/containers/OrderedMap.h"
#include "base/types/TypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/effects/EffectTypes.h"
#include "engine/effects/GroundProjector.h"
#include "engine/effects/LineRenderers.h"
#include "engine/effects/ParticleRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/materials/Material.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/battle/fx/FxTypes.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/WeaponFxModule.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/battle/BattleHudTypes.h"
#include "game/ui/battle/effects/BattleEffectTypes.h"
#include "game/ui/battle/effects/OverTimeBehaviours.h"
#include "game/ui/battle/effects/ParticleSystemFxBehaviours.h"
#include "game/ui/battle/effects/ParticleSystemFxComponents.h"
#include "game/ui/battle/effects/TargetFxComponents.h"
#include "game/ui/battle/effects/shots/ExplosionFxBehaviours.h"
#include "game/ui/battle/effects/shots/ImpactFxBehaviours.h"
#include "game/ui/cinematics/CinematicViewTypes.h"
#include "game/ui/settings/SettingsTypes.h"
#include "support/ai/WorldTest.h"
#include "support/engine/Near.h"
#include "support/engine/TestContent.h"

#include <algorithm>

namespace Halberd {
namespace {

/// The game's own effect templates, played as the battle's nodes play them: from a shooter at the origin, whose muzzles
/// are 1.5 high and 0.5 ahead, at a target 10 ahead.
class BattleEffectsTest : public Quillon::WorldTest
{
protected:
    // The shooter, the target and the service are made by member initialisers before this body
    // runs. The types and the content are in place before a test body can fetch an effect.
    BattleEffectsTest()
    {
        Engine::RegisterEffectTypes(Global<TypeRegistry>());
        RegisterFxTypes(Global<TypeRegistry>());
        RegisterBattleHudTypes(Global<TypeRegistry>());
        RegisterBattleEffectTypes(Global<TypeRegistry>());
        // The order set pieces and the activation burst.
        RegisterCinematicViewTypes(Global<TypeRegistry>());
        RegisterSettingsTypes(Global<TypeRegistry>());
        Testing::MountGameContent();
    }

    // The modules go in before the agent enters the world. Both weapon slots get an object of
    // their own with a BulletRoot at the same local place, so an effect starts at the same muzzle
    // point whichever of the two slots it takes.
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

    // The scene object and the actor each hold a position. Both are set together, so an effect
    // finds the same place whichever of them it reads.
    static void Place(Quillon::Agent& agent, Vector3 position)
    {
        agent.actor->sceneObject->transform.SetPosition(position);
        agent.actor->position = position;
    }

    /// As a module takes an effect: it binds right after the fetch and gives the effect back when it stops.
    AbstractInGameFxBehaviour& Fetch(const std::string& path, const FxParameters& parameters = {}, float lifetime = -1,
                                     Quillon::Agent* targeted = nullptr)
    {
        AbstractInGameFxBehaviour& effect = *service->GetInGameFxBehaviour(
            path, shooter.Get(), targeted ? targeted : target.Get(), lifetime, std::nullopt, parameters);
        effect.stopped.Bind(Signal<int>::Listener::Unowned([this](int uniqueId) { OnStopped(uniqueId); }));
        effect.Ended.Bind(Signal<int>::Listener::Unowned([this](int uniqueId) { ends.push_back(uniqueId); }));
        // The effect must be known by its id before a frame runs, since OnStopped looks it up
        // there as soon as the stop is told.
        fetched.Set(effect.uniqueId, &effect);
        return effect;
    }

    // Both listeners are dropped before Stop is called again, so that call adds neither a second
    // stop nor a second end. An end therefore counts only if it is told before the stop. The
    // release comes last and makes the effect available to the next Fetch of its path.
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
        // Compares with the count at the call, so earlier stops of the same test don't matter. A
        // result of 500 means that no stop came in time, which is why callers expect less than
        // 500, or exactly 500 for an effect that must last. A frame is half a TICK, hence the
        // frames * TICK / 2 wherever a test wants seconds.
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

/// How a case's effect shows that it plays.
enum class Look
{
    MOVES,
    SCROLLS,
    DRAWS_LINES,
    /// Its particles age.
    EMITS,
    GROWS,
    /// A band of colour climbs the target's body.
    WARPS,
    /// The target's body fades into stealth.
    STEALTHS,
    /// The target's body is lit from one side.
    LIGHTS,
    /// A picture spreads on the ground.
    PROJECTS,
    /// The target's body takes another colour.
    TINTS
};

/// An effect template of the game, the object of it that changes while it plays, and what its launch gives.
struct EffectCase
{
    // The cases below fill these fields by position, so a new field in the middle shifts the
    // values of each row that reaches that far. An empty name in moving stands for the effect's
    // own object.
    const char* path;
    const char* moving;
    Look look = Look::MOVES;
    /// Lines never tell their end.
    bool tellsEnd = true;
    /// The launch names a point of the ground.
    bool aimsAtPoint = false;
    /// What each play logs of the test's plain target.
    const char* error = nullptr;
    /// What the launch gives; effects that last until stopped need one.
    float lifetime = -1;
    /// Some bursts go on through a pause of the world.
    bool holdsInPause = true;
    /// The launch's own list, for the effects that need one.
    FxParameters launch = {};
};

/// From 2 to the left of the target, 8 along +x.
const FxParameters AIR_STRIKE_RUN = {8.0f, Vector3(-2, 0, 0), Vector3(1, 0, 0)};

class BattleEffectLifeCycleTest : public BattleEffectsTest, public testing::WithParamInterface<EffectCase>
{
protected:
    BattleEffectLifeCycleTest()
    {
        // The camera and the body are there before the first launch. The body must keep its name
        // and its mesh renderer, because TargetBody finds it by them.
        Engine::SceneObject& camera = Engine::SceneObject::Create("Camera");
        camera.AddComponent<Engine::Camera>();
        camera.transform.SetPosition({0, 12, -8});
        // The effects that redraw a soldier need a body to draw on.
        Engine::SceneObject& body = Engine::SceneObject::Create("Body", target->actor->sceneObject.Get());
        body.AddComponent<Engine::MeshFilter>();
        body.AddComponent<Engine::MeshRenderer>().sharedMaterial =
            Engine::Resources::Load<Engine::Material>("Materials/Soldiers/Blue");
    }

    // The looks that redraw a soldier leave no trace on the effect's own objects; their progress
    // is read from the property block of the target's renderer.
    Engine::PropertyBlock& TargetBody() const
    {
        return target->actor->sceneObject->FindDescendant("Body")->GetComponent<Engine::MeshRenderer>()->properties;
    }

    // Both plays of a case go through here and so get the same launch, which the comparison of
    // their starts relies on. A case that draws lines gets the target as its list of agents, one
    // that aims gets a fixed point, and either replaces the case's own list.
    AbstractInGameFxBehaviour& FetchCase()
    {
        FxParameters parameters = GetParam().launch;
        if (GetParam().look == Look::DRAWS_LINES) {
            parameters = {FxAgents{target}, Ref<const AbilityConfig>()};
        } else if (GetParam().aimsAtPoint) {
            parameters = {Vector3(4, 0, 8)};
        }
        return Fetch(GetParam().path, parameters, GetParam().lifetime);
    }

    /// Where the moving object stands, how far its texture has scrolled, or where its first line ends.
    Vector3 Progress(AbstractInGameFxBehaviour& effect) const
    {
        // The result is a plain measure to compare with an earlier one of the same case; its unit
        // depends on the look. Looks with a single number leave the rest at 0, and stealth packs
        // two values so that a change in either shows.
        const std::string moving = GetParam().moving;
        Engine::SceneObject& object = moving.empty() ? effect.Owner() : *effect.Owner().FindDescendant(moving);
        switch (GetParam().look) {
        case Look::MOVES:
            return object.transform.Position();
        case Look::SCROLLS: {
            const Vector4 scroll =
                object.GetComponent<Engine::MeshRenderer>()->properties.GetVector(ShaderModel::mainTexParam);
            return {scroll.z, scroll.w, 0};
        }
        case Look::DRAWS_LINES:
            return object.GetComponent<Engine::LineRenderer>()->points.at(1);
        case Look::EMITS: {
            const Engine::ParticleSystem& particles = *object.GetComponent<Engine::ParticleSystem>();
            return {particles.PlaybackTime(), 0, 0};
        }
        case Look::GROWS:
            return object.transform.LocalScale();
        case Look::WARPS:
            return {TargetBody().GetFloat(ShaderModel::colorWarpingHeight), 0, 0};
        case Look::STEALTHS: {
            const Vector4 stealth = TargetBody().GetVector(ShaderModel::stealthParams);
            return {stealth.w, TargetBody().GetFloat(ShaderModel::CUSTOM_TIME), 0};
        }
        case Look::LIGHTS: {
            const Color light = TargetBody().GetColor(ShaderModel::flashColor);
            return {light.r, light.g, light.b};
        }
        case Look::PROJECTS:
            return {object.GetComponent<Engine::GroundProjector>()->orthographicSize, 0, 0};
        case Look::TINTS: {
            const Color tint = TargetBody().GetColor(ShaderModel::color);
            return {tint.r, tint.g, tint.b};
        }
        }
        return {};
    }
};

TEST_P(BattleEffectLifeCycleTest, AnEffectPlaysPausesEndsOnceAndComesBackClean)
{
    AbstractInGameFxBehaviour& effect = FetchCase();
    RunFrames(1);
    // The start is read after one frame and the second reading two frames later. The first is
    // compared with the reused effect, which also gets one frame, and the second with the state
    // after the pause.
    const Vector3 start = Progress(effect);
    RunFrames(2);
    const Vector3 before = Progress(effect);
    effect.Pause();
    RunFrames(20);
    if (GetParam().holdsInPause) {
        EXPECT_TRUE(Testing::Near(Progress(effect), before)) << "a pause holds the effect";
    }
    EXPECT_TRUE(stops.empty());
    effect.Resume();

    // The 20 paused frames must not have used up the effect: it has to be unstopped until Resume
    // and then finish by itself.
    EXPECT_LT(FramesUntilStopped(), 500);
    const std::vector<int> ended = GetParam().tellsEnd ? std::vector{effect.uniqueId} : std::vector<int>{};
    EXPECT_EQ(ends, ended) << "ended once, before it stopped";
    EXPECT_EQ(stops, std::vector{effect.uniqueId});
    // The effect is already back in the pool here but still holds its last state, so its progress
    // can be read after the stop.
    EXPECT_FALSE(Testing::Near(Progress(effect), start)) << "it played";

    AbstractInGameFxBehaviour& again = FetchCase();
    ASSERT_EQ(&again, &effect) << "the pool hands the same effect out again";
    // The effect is in use at this moment and the size is still 1, so the second launch made no
    // second instance.
    EXPECT_EQ(service->PoolSize(GetParam().path), 1);
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(Progress(again), start)) << "a reused effect starts over";
    EXPECT_LT(FramesUntilStopped(), 500);
    // Gives 2 for a case that tells its end and 0 for one that doesn't.
    EXPECT_EQ(ends.size(), 2 * ended.size()) << "a reused effect tells its end again";
    EXPECT_EQ(stops.size(), 2);
    // Each of the two plays logs the message once. Taking both also tells a missing log from a
    // repeated one.
    if (GetParam().error) {
        EXPECT_EQ(console.Take(GetParam().error), 2);
    }
}

// Each row gives path, moving object, look, whether it tells its end, whether it aims at a point,
// the logged error, lifetime, whether a pause holds it, and the launch list. The heavy gunner's
// spray, for instance, is watched by its particles' age, tells no end, lasts 1.5 s and is launched
// with 2.5 and 11. Trailing fields may be left out and then take the defaults above.
INSTANTIATE_TEST_SUITE_P(
    Shots, BattleEffectLifeCycleTest,
    testing::Values(
        EffectCase{"Fx/Shots/Bullet", ""}, EffectCase{"Fx/Shots/SmokedBullet", "Bullet"},
        EffectCase{"Fx/Shots/XYZBullet", "Bullet"}, EffectCase{"Fx/Shots/ExecuteShot", "Smoke", Look::SCROLLS},
        EffectCase{"Fx/Shots/HeadShot", "Beam", Look::SCROLLS}, EffectCase{"Fx/Trails/Lob", ""},
        EffectCase{"Fx/Trails/WeaponGrenade", ""}, EffectCase{"Fx/Trails/StunGrenade", ""},
        EffectCase{"Fx/Trails/Sparkler", ""},
        EffectCase{"Fx/Spread/HeavyGunner", "", Look::EMITS, false, false, nullptr, 1.5f, true, {2.5f, 11.0f}},
        EffectCase{"Fx/Spread/Sentry", "", Look::EMITS, false, false, nullptr, 1.5f, true, {2.5f, 11.0f}},
        EffectCase{"Fx/Muzzle/ClearThePath", "", Look::EMITS},
        EffectCase{"Fx/Muzzle/AbilityShot", "", Look::EMITS, false},
        EffectCase{"Fx/Muzzle/Flash", "Flash", Look::GROWS, false},
        EffectCase{"Fx/Muzzle/DynamicFlash", "Flash", Look::GROWS, false},
        EffectCase{"Fx/Blades/ThrowingKnife", "Blade", Look::MOVES, false},
        EffectCase{"Fx/Strikes/ExplosiveRounds", "", Look::EMITS, false, false, " has no animation module."},
        EffectCase{
            "Fx/Strikes/Drone", "Beam", Look::EMITS, true, false, nullptr, -1, true, {Vector3(3, 0, 3.5f), 2.5f}},
        EffectCase{"Fx/AirSupport/Shadow", "", Look::MOVES, false, false, nullptr, 2, true, AIR_STRIKE_RUN},
        EffectCase{"Fx/AirSupport/Impacts", "", Look::MOVES, false, false, nullptr, 2, true, AIR_STRIKE_RUN},
        EffectCase{"Fx/Deaths/Marker", "", Look::EMITS},
        EffectCase{"Fx/Grenades/Grenade", "Sphere", Look::GROWS, false},
        EffectCase{"Fx/Grenades/StunGrenade", "Flash", Look::GROWS, false},
        EffectCase{"Fx/Trails/Anchor", "", Look::MOVES, true, true},
        EffectCase{"Fx/Lines/AbilityLine", "Lines", Look::DRAWS_LINES, false},
        EffectCase{"Fx/Links/Tether", "Source", Look::EMITS, false, false, nullptr, 2, false},
        EffectCase{"Fx/Particles/Sparks", "", Look::EMITS},
        EffectCase{"Fx/Impacts/Bullet", "", Look::EMITS, true, false, " has no animation module."},
        EffectCase{"Fx/Impacts/HeadShotSplash", "Splash", Look::GROWS, false},
        EffectCase{"Fx/Explosions/Plain", "", Look::EMITS}, EffectCase{"Fx/Explosions/Blackout", "Ground", Look::EMITS},
        EffectCase{"Fx/Explosions/Emp", "Arcs", Look::EMITS},
        EffectCase{"Fx/Explosions/Standard", "Smoke", Look::EMITS, false},
        EffectCase{"Fx/Statuses/Charmed", "", Look::EMITS, false, false, nullptr, 2},
        EffectCase{"Fx/Statuses/Taunted", "", Look::EMITS, false, false, " has no animation module.", 2},
        EffectCase{"Fx/Statuses/BuffDebuff", "Sign", Look::MOVES, false},
        EffectCase{"Fx/Statuses/Cleanse", "Burst", Look::EMITS, false, false, nullptr, 2.5f},
        EffectCase{"Fx/Support/Heal", "", Look::WARPS, false, false, nullptr, 2},
        EffectCase{"Fx/Support/OracleScan", "", Look::PROJECTS, false},
        EffectCase{"Fx/Support/CallingSMI", "Spiral", Look::MOVES, false},
        EffectCase{"Fx/Support/ReceivingSMI", "Ring", Look::MOVES, false},
        EffectCase{"Fx/Support/Flash", "", Look::LIGHTS, false}, EffectCase{"Fx/Warps/Generic", "", Look::WARPS, false},
        EffectCase{"Fx/Warps/Pulse", "", Look::WARPS, false},
        EffectCase{"Fx/Shields/Siege", "Impacts", Look::EMITS, true, false, nullptr, 2},
        EffectCase{"Fx/Stealth/Stealth", "", Look::STEALTHS, false, false, nullptr, 2},
        EffectCase{"Fx/Stealth/Variant", "", Look::TINTS, false, false, nullptr, 2},
        EffectCase{"Fx/Hold/Activation", "", Look::EMITS, false, false, nullptr, -1, false},
        EffectCase{"Fx/Hold/Desactivation", "", Look::EMITS, false},
        EffectCase{"Fx/Hold/Duration", "Gauge", Look::EMITS, false, false, nullptr, 2},
        EffectCase{"Fx/Areas/Grenade", "Ground", Look::GROWS, false},
        EffectCase{"Fx/Areas/HealStation", "Ground", Look::GROWS, false},
        EffectCase{"Fx/Areas/StickyBomb", "Ground", Look::GROWS, false},
        EffectCase{"Fx/Areas/ClearThePath", "Ground", Look::GROWS, false},
        EffectCase{"Fx/Areas/PiercingRound", "Ground", Look::GROWS, false},
        EffectCase{"Fx/Areas/Sentry", "Ground", Look::GROWS, false, false, nullptr, 2},
        EffectCase{"Fx/Areas/AirSupport", "Ground", Look::GROWS, false, false, nullptr, 2},
        EffectCase{"Fx/Areas/Quenrix", "Ring0", Look::EMITS},
        EffectCase{"Fx/Orders/Focused", "", Look::EMITS, true, false, nullptr, 2},
        EffectCase{"Fx/Orders/Burst", "", Look::EMITS, true, false, nullptr, -1, false}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and wants them
        // unique, so a path may appear in one row only. \"Fx/Shots/Bullet\" loses its first three
        // characters and becomes Shots_Bullet.
        std::string name = std::string(info.param.path).substr(3);
        std::ranges::replace(name, '/', '_');
        return name;
    });

TEST_F(BattleEffectsTest, AShotTurnsOnlyAboutTheVerticalTowardsItsTarget)
{
    struct Case
    {
        Vector3 target;
        float yaw;
    };
    // The angles are seen from the muzzle at z = 0.5, not from the shooter's feet. The second
    // target is 10 to the left at that same z, hence -90, and the last is 7 to the right and 7
    // ahead, hence 45. Their heights differ and must not tilt the shot.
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
    // The bullet flies 32 a second and a frame is half a TICK. It starts with its centre at 0.5 +
    // 0.2 = 0.7, half its length of 0.4 ahead of the muzzle.
    const float firstStep = 32 * TICK / 2;
    EXPECT_TRUE(Testing::Near(shot.Owner().transform.Position(), {0, 1.5f, 0.7f + firstStep}))
        << "from half a length ahead of the muzzle";
    FramesUntilStopped();
    const Vector3 landed = shot.Owner().transform.Position();
    // The front is 0.2 ahead of the centre, so the centre lands near 9.8. The tolerance leaves
    // room for the step in which it arrives.
    EXPECT_NEAR(landed.z, 10 - 0.2f, 0.7f) << "its centre half a length short of the target";
    EXPECT_NEAR(landed.y, 1.5f, 1e-5f) << "level with the muzzle";

    // The target is now 0.1 from the muzzle, less than the bullet's length, so there is no flight
    // to wait for.
    Place(*target, {0, 0, 0.6f});
    Fetch("Fx/Shots/Bullet");
    EXPECT_EQ(FramesUntilStopped(), 1) << "a target nearer than a length is reached on the first frame";
}

TEST_F(BattleEffectsTest, ASmokedShotTellsItsArrivalAndStopsOnceTheSmokeHasPlayedOut)
{
    AbstractInGameFxBehaviour& shot = Fetch("Fx/Shots/SmokedBullet");
    int frames = 0;
    // Waits for the told end rather than the stop, since this effect keeps the two apart. The
    // limit of 500 lets the assertion below report an end that never comes.
    while (ends.empty() && frames < 500) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_EQ(ends.size(), 1);
    EXPECT_TRUE(stops.empty()) << "the smoke outlasts the flight";
    EXPECT_FALSE(shot.Owner().FindDescendant("Bullet")->IsActiveSelf()) << "the bullet is gone on arrival";
    EXPECT_TRUE(Testing::Near(shot.Owner().transform.Position(), {0, 1.5f, 0.5f})) << "the smoke stays at the muzzle";
    EXPECT_LT(FramesUntilStopped(), 500);

    // The effect stops at the later of the arrival and the end of the smoke. At 10 ahead the smoke
    // is later; at 40 the arrival is, so the end and the stop then come together.
    Place(*target, {0, 0, 40});
    Fetch("Fx/Shots/SmokedBullet");
    FramesUntilStopped();
    EXPECT_EQ(ends.size(), 2);
    EXPECT_EQ(stops.size(), 2) << "a long flight stops on arrival, the smoke long gone";
}

/// Both bullets that leave their smoke behind carry their trail towards the target, hide it on the frame they tell
/// their arrival, and stop once the smoke is done as well.
TEST_F(BattleEffectsTest, ASmokedBulletsTrailFollowsItUntilItsArrivalHidesIt)
{
    for (const std::string path : {"Fx/Shots/SmokedBullet", "Fx/Shots/XYZBullet"}) {
        SCOPED_TRACE(path);
        // The lists are shared by both paths, so they are emptied for the counts below to hold for
        // each path alone.
        ends.clear();
        stops.clear();
        AbstractInGameFxBehaviour& shot = Fetch(path);
        Engine::SceneObject& trail = *shot.Owner().FindDescendant("Bullet");
        RunFrames(2);
        float lastZ = trail.transform.Position().z;
        int frames = 0;
        while (ends.empty() && frames < 500) {
            EXPECT_TRUE(trail.IsActiveSelf());
            RunFrames(1);
            ++frames;
            // The position is compared only while the arrival is still to come, so lastZ keeps the
            // last place at which the trail was shown.
            if (ends.empty()) {
                EXPECT_GT(trail.transform.Position().z, lastZ) << "frame " << frames;
                lastZ = trail.transform.Position().z;
            }
        }
        ASSERT_EQ(ends.size(), 1);
        EXPECT_FALSE(trail.IsActiveSelf()) << "hidden as the arrival is told";
        EXPECT_GT(lastZ, 8.0f) << "carried near the target";
        FramesUntilStopped();
        EXPECT_EQ(stops.size(), 1);
        EXPECT_EQ(ends.size(), 1) << "the arrival is told once";
    }
}

TEST_F(BattleEffectsTest, AThreeDimensionalShotFliesToTheTargetsChest)
{
    Place(*shooter, {0, 4, 0});
    AbstractInGameFxBehaviour& shot = Fetch("Fx/Shots/XYZBullet");
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(shot.Owner().transform.Position(), {0, 4, 0})) << "the root stays with the shooter";
    Engine::SceneObject& bullet = *shot.Owner().FindDescendant("Bullet");
    // With the shooter 4 high the muzzle is at (0, 5.5, 0.5), and the chest is 1.5 above the
    // target's feet. The shot therefore points downwards, unlike the plain bullet, which stays
    // level.
    const Vector3 aim = Math::Normalize(Vector3(0, 1.5f, 10) - Vector3(0, 5.5f, 0.5f));
    EXPECT_TRUE(Testing::Near(bullet.transform.Forward(), aim, 1e-4f)) << "turned along its flight";

    while (ends.empty()) {
        RunFrames(1);
    }
    const Vector3 landed = bullet.transform.Position();
    // The centre ends half a length of 0.2 back along the flight, not along z. The wide tolerance
    // allows for the last step.
    EXPECT_TRUE(Testing::Near(landed, Vector3(0, 1.5f, 10) - aim * 0.2f, 0.8f));
}

TEST_F(BattleEffectsTest, AQuadShotLastsAsLongAsItsScrollNeedsToCoverTheDistance)
{
    AbstractInGameFxBehaviour& shot = Fetch("Fx/Shots/HeadShot");
    RunFrames(1);
    // 50 texture widths a second over 9.5: the sum of steps of 0.01 s ends at 0.19 s.
    EXPECT_NEAR(shot.lifetime, 0.19f, 1e-4f);
    const Engine::Mesh* ribbon =
        shot.Owner().FindDescendant("Beam")->GetComponent<Engine::MeshFilter>()->sharedMesh.Get();
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->name, "GeneratedBulletFxHeadShot");
    EXPECT_NEAR(ribbon->Vertices().at(1).position.z, 9.5f, 1e-4f);
    EXPECT_NEAR(ribbon->Vertices().at(0).position.y, 0.06f, 1e-6f) << "half the width above the muzzle";
    const int frames = FramesUntilStopped();
    EXPECT_NEAR(frames * TICK / 2, 0.19f, 2 * TICK) << "it ends by itself once the scroll is done";
    EXPECT_EQ(ends.size(), 1);

    Place(*target, {0, 0, 20.5f});
    // A reused shot has its mesh, its scroll and its lifetime renewed by the time Fetch returns,
    // so they are read here without running a frame.
    Fetch("Fx/Shots/HeadShot");
    const Engine::Mesh* again =
        shot.Owner().FindDescendant("Beam")->GetComponent<Engine::MeshFilter>()->sharedMesh.Get();
    EXPECT_EQ(again, ribbon) << "a reused shot rewrites its own mesh";
    EXPECT_NEAR(again->Vertices().at(1).position.z, 20, 1e-4f);
    const Engine::MeshRenderer& beam = *shot.Owner().FindDescendant("Beam")->GetComponent<Engine::MeshRenderer>();
    EXPECT_NEAR(beam.properties.GetVector(ShaderModel::mainTexParam).x, 20, 1e-4f) << "and scrolls over its new length";
    EXPECT_NEAR(shot.lifetime, 0.4f, 1e-4f);
    FramesUntilStopped();

    // The target stands level with the muzzle in z, which leaves a length of 0 to scroll over. The
    // shot must still tell its end, which makes three for the three launches.
    Place(*target, {0, 0, 0.5f});
    Fetch("Fx/Shots/HeadShot");
    EXPECT_EQ(shot.lifetime, 0) << "no distance, no scroll";
    EXPECT_EQ(FramesUntilStopped(), 1) << "and a stop on the next frame";
    EXPECT_EQ(ends.size(), 3);
}

TEST_F(BattleEffectsTest, AScrollThatNeverMovesStillEndsItsShot)
{
    AbstractInGameFxBehaviour& shot = Fetch("Fx/Shots/HeadShot");
    RunFrames(1);
    // The shot is given back before its speed is changed, so the next Fetch takes the changed
    // instance and works out its lifetime from a speed of 0. No time would cover the distance
    // then; the lifetime ends at 60 s and one message is logged.
    shot.Stop();
    shot.Owner().FindDescendant("Beam")->GetComponent<WarpOverTimeBehaviour>()->xSpeedMax = 0;
    Fetch("Fx/Shots/HeadShot");
    EXPECT_EQ(console.Take("[BulletFxHeadShotBehaviour] "), 1);
    EXPECT_NEAR(shot.lifetime, 60, 1e-3f);
}

TEST_F(BattleEffectsTest, AnEffectGivenBackWhilePausedComesBackRunning)
{
    for (const char* path : {"Fx/Shots/HeadShot", "Fx/Muzzle/Flash"}) {
        AbstractInGameFxBehaviour& effect = Fetch(path);
        RunFrames(2);
        // The effect goes back to the pool in its paused state, and nothing resumes it by hand.
        // The next launch of the same path has to clear the pause itself, or the wait below would
        // reach 500.
        effect.Pause();
        effect.Stop();
        Fetch(path);
        EXPECT_LT(FramesUntilStopped(), 500) << path << ": neither it nor its look stays frozen";
    }
    // Both ends belong to the head shot: one from the early Stop and one from the second play,
    // which runs out by itself.
    EXPECT_EQ(ends.size(), 2) << "the head shot tells its end, the flash does not";
}

TEST_F(BattleEffectsTest, ATrailArcsOverTheStraightLineAndLandsOnTheTarget)
{
    // From 1.6 above the thrower to 0.1 above the target, 10 away: 1 + 2.5 * 10 / 12 higher at mid-way.
    AbstractInGameFxBehaviour& lob = Fetch("Fx/Trails/Lob");
    RunFrames(1);
    const Vector3 start = lob.Owner().transform.Position();
    float highest = start.y;
    // The height is sampled once a frame, so the highest sample may lie a little under the true
    // top; the comparison below allows 0.05.
    while (ends.empty()) {
        RunFrames(1);
        highest = std::max(highest, lob.Owner().transform.Position().y);
    }
    const Vector3 landed = lob.Owner().transform.Position();
    EXPECT_NEAR(landed.y, 0.1f, 0.1f);
    EXPECT_NEAR(landed.z, 10, 0.4f) << "at or just past the target";
    // The mean of the two heights plus the rise of the arc. For a start 1.6 high and 10 away this
    // is 0.85 + 1 + 2.083, about 3.93.
    const float middle = (start.y + 0.1f) / 2 + 1 + 2.5f * Math::Distance(start, Vector3(0, start.y, 10)) / 12;
    EXPECT_NEAR(highest, middle, 0.05f);
}

TEST_F(BattleEffectsTest, ATrailThrownAtItsOwnFeetLandsThereAtOnce)
{
    // The target is about 0.42 away on the ground. The trail must arrive within one frame and
    // still tell its end once.
    Place(*target, {0.3f, 0, 0.3f});
    AbstractInGameFxBehaviour& lob = Fetch("Fx/Trails/Lob");
    EXPECT_EQ(FramesUntilStopped(), 1);
    EXPECT_EQ(ends.size(), 1);
    EXPECT_TRUE(Testing::Near(lob.Owner().transform.Position(), {0.3f, 0.1f, 0.3f})) << "on the target, not lost";
}

TEST_F(BattleEffectsTest, ADeadTargetLosesItsLineAndTheOthersMoveUp)
{
    Engine::SceneObject& camera = Engine::SceneObject::Create("Camera");
    camera.AddComponent<Engine::Camera>();
    std::vector<Ref<Quillon::Agent>> victims;
    for (const float x : {-4.0f, 0.0f, 4.0f}) {
        const Ref<Quillon::Agent> victim = MakeAgent("Victim", {x, 0, 8});
        // The health module is in place before the line is launched, since the line learns of a
        // victim's death from it.
        victim->AddModule(New<HealthModule>(100.0f));
        world->AddAgent(victim);
        victims.push_back(victim);
    }
    AbstractInGameFxBehaviour& line = Fetch("Fx/Lines/AbilityLine", {FxAgents(victims), Ref<const AbilityConfig>()});
    const Engine::LineRenderer& lines = *line.Owner().FindDescendant("Lines")->GetComponent<Engine::LineRenderer>();
    RunFrames(1);
    // A line takes two points, its start and its end, so three victims make six. Target k ends at
    // index 2 * k + 1.
    EXPECT_EQ(lines.points.size(), 6);
    RunFrames(4);
    const float alpha = lines.color.Evaluate(0).a;
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);
    // The same alpha sets both the colour and the length. At half the fade the first line would
    // end at (-2, 1.2, 4), half-way to its victim.
    const Vector3 grown = Vector3(0, 1.2f, 0) + Math::Lerp(Vector3(0), Vector3(-4, 0, 8), alpha);
    EXPECT_TRUE(Testing::Near(lines.points.at(1), grown)) << "a line grows from the caster as it fades in";

    // The points are counted with no frame in between: the death itself takes the line away, not
    // the next update.
    victims[1]->GetModule<HealthModule>()->Kill();
    EXPECT_EQ(lines.points.size(), 4);
    RunFrames(40);
    EXPECT_TRUE(Testing::Near(lines.points.at(3), Vector3(4, 1.2f, 8))) << "the third target's line is now the second";
    FramesUntilStopped();
    EXPECT_GT(lines.color.Evaluate(0).a, 1) << "it brightens on past its fade";
    EXPECT_TRUE(ends.empty()) << "a line never tells an end";
    // The line has stopped and is back in the pool. Had it still listened, this death would have
    // left two points.
    victims[0]->GetModule<HealthModule>()->Kill();
    EXPECT_EQ(lines.points.size(), 4) << "a stopped line no longer listens";
}

TEST_F(BattleEffectsTest, ASprayFliesItsLengthPastTheMuzzleAndEndsWithItsLifetime)
{
    // Launched on the gunner's own module, as the spray's nodes do.
    AbstractInGameFxBehaviour& spray = Fetch("Fx/Spread/HeavyGunner", {2.5f, 11.0f}, 1, shooter.Get());
    RunFrames(1);
    const Engine::ParticleSystem& rounds = *spray.Owner().GetComponent<Engine::ParticleSystem>();
    // A round flies 40 a second and starts 3 ahead, which is taken off the length: (11 - 3) / 40 =
    // 0.2 s. With the length of 2 used at the end this would be negative, and it is held at 0.
    EXPECT_NEAR(rounds.startLifetime.max, (11 - 3) / 40.0f, 1e-6f);
    EXPECT_EQ(rounds.shape.scale, Vector3(2.5f, 0.2f, 0.1f)) << "the width spreads it sideways only";
    EXPECT_TRUE(Testing::Near(spray.Owner().transform.Position(), {0, 1.5f, 0.5f}));

    Place(*shooter, {2, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(spray.Owner().transform.Position(), {2, 1.5f, 0.5f})) << "it keeps to the gun";
    spray.Pause();
    Place(*shooter, {4, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(spray.Owner().transform.Position(), {2, 1.5f, 0.5f})) << "and holds in a pause";
    EXPECT_TRUE(rounds.IsPaused());

    // Reset rewinds the spray but leaves it paused, so after Resume it runs its full second again.
    // The over-time looks differ: their Reset ends a pause.
    spray.Reset();
    EXPECT_TRUE(rounds.IsPaused()) << "a pause outlasts a reset";
    spray.Resume();
    EXPECT_NEAR(FramesUntilStopped() * TICK / 2, 1, 2 * TICK);
    EXPECT_TRUE(ends.empty()) << "a spray tells no end";

    Fetch("Fx/Spread/HeavyGunner", {2.5f, 2.0f}, 1, shooter.Get());
    EXPECT_EQ(rounds.startLifetime.max, 0) << "nothing flies within the muzzle's clearance";
}

TEST_F(BattleEffectsTest, AMovingGunsFlashKeepsToItsMuzzleThroughAPauseWhileItsShotHolds)
{
    // Both are launched on the shooter's own module, whose muzzles they take.
    AbstractInGameFxBehaviour& flash = Fetch("Fx/Muzzle/DynamicFlash", {}, -1, shooter.Get());
    AbstractInGameFxBehaviour& shot = Fetch("Fx/Muzzle/GoodFriends", {}, -1, shooter.Get());
    RunFrames(1);
    flash.Pause();
    shot.Pause();
    Place(*shooter, {3, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(flash.Owner().transform.Position(), {3, 1.5f, 0.5f}));
    EXPECT_TRUE(Testing::Near(shot.Owner().transform.Position(), {0, 1.5f, 0.5f}));
}

TEST_F(BattleEffectsTest, AParticleEffectLastsItsEmissionOrElseUntilStopped)
{
    // The 5 s asked for are ignored in favour of the emission's own 0.3 s. The aura below has no
    // such end and needs a Stop.
    Fetch("Fx/Particles/Sparks", {}, 5);
    EXPECT_NEAR(FramesUntilStopped() * TICK / 2, 0.3f, 2 * TICK) << "the emission's length, not the caller's";
    EXPECT_EQ(ends.size(), 1);

    AbstractInGameFxBehaviour& aura = Fetch("Fx/Particles/GroundAura");
    EXPECT_EQ(FramesUntilStopped(), 500) << "a pulsing aura lasts until it is stopped";
    Engine::ParticleSystem& pulses = *aura.Owner().GetComponent<Engine::ParticleSystem>();
    EXPECT_TRUE(Testing::Near(aura.Owner().transform.Position(), {0, 0, 10})) << "under its soldier";
    // Each pulse is one ring, which fades before the next.
    const auto countPulses = [&](double seconds) {
        int count = 0;
        for (int frame = 0; frame * TICK / 2 < seconds; ++frame) {
            const int before = pulses.ParticleCount();
            RunFrames(1);
            count += pulses.ParticleCount() > before ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(countPulses(3), 3) << "one pulse a second";
    aura.Pause();
    EXPECT_EQ(countPulses(2.5), 0) << "no pulse while paused";
    aura.Resume();
    // The pulse is due when the running time since the last one reaches a second. The 2.5 paused
    // seconds add nothing, so the first 0.5 s bring no ring and the next 0.6 s bring one.
    EXPECT_EQ(countPulses(0.5), 0) << "the pause held the second's count";
    EXPECT_EQ(countPulses(0.6), 1);
    aura.Stop();
    // The sparks told one end when they ran out; the aura tells the other when it is stopped by
    // hand.
    EXPECT_EQ(ends.size(), 2);
}

TEST_F(BattleEffectsTest, AFollowingParticleEffectMissingAComponentEndsAtOnceAndSaysWhich)
{
    struct Case
    {
        bool particles;
        bool follows;
        /// What the reset warns of; none when the effect plays.
        const char* missing;
    };
    const std::vector<Case> cases = {{false, true, "has no particle system component"},
                                     {true, false, "has no FellowTargetPositionXZFxComponent"},
                                     {true, true, nullptr}};
    for (const Case& row : cases) {
        // The behaviour is put together by hand instead of coming from a template, so that one
        // component can be left out. Its target must then be set by hand too, before the first
        // frame runs.
        Engine::SceneObject& object = Engine::SceneObject::Create("Aura");
        auto& effect = object.AddComponent<DynamicParticleSystemFxBehaviour>();
        if (row.particles) {
            object.AddComponent<AutoParticleSystemFxComponent>();
        }
        if (row.follows) {
            object.AddComponent<FellowTargetPositionXZFxComponent>();
        }
        effect.targetedAgent = target;
        int stopped = 0;
        effect.stopped.Bind(Signal<int>::Listener::Unowned([&stopped](int) { ++stopped; }));
        RunFrames(2);
        if (row.missing) {
            EXPECT_EQ(stopped, 1) << row.missing;
            EXPECT_EQ(console.Take(row.missing), 1);
        } else {
            EXPECT_EQ(stopped, 0) << "it lasts until stopped";
            EXPECT_TRUE(Testing::Near(object.transform.Position(), {0, 0, 10})) << "under its soldier";
        }
        // The counter is local to the loop and the listener refers to it, so the effect is stopped
        // while the counter still exists.
        effect.Stop();
    }
}

TEST_F(BattleEffectsTest, AnImpactTakesItsShootersColoursAndStopsWhenTheShooterDies)
{
    const Ref<Quillon::Agent> gunner = SpawnAgent("Gunner", {0, 0, 0}, "Red");
    gunner->AddModule(New<HealthModule>(100.0f));
    // Fetch always launches from the shooter, so this test asks the service itself to have the red
    // gunner as the source. Its listener only notes the id and doesn't give the effect back. The
    // launch value true marks a critical hit.
    AbstractInGameFxBehaviour& impact =
        *service->GetInGameFxBehaviour("Fx/Impacts/Bullet", gunner.Get(), target.Get(), -1, std::nullopt, {true});
    impact.stopped.Bind(Signal<int>::Listener::Unowned([this](int uniqueId) { stops.push_back(uniqueId); }));
    RunFrames(1);
    const auto& flash = *impact.Owner().GetComponent<Engine::ParticleSystem>();
    const auto& streak = *impact.Owner().FindDescendant("Streak")->GetComponent<Engine::ParticleSystem>();
    EXPECT_EQ(flash.startColor.max, Color::FromHex(0xFF5A4E));
    EXPECT_EQ(streak.startColor.max, Color::FromHex(0xFFC2B8));
    EXPECT_EQ(flash.startSize.min, 0.9f) << "a critical hit is larger";
    EXPECT_EQ(streak.startSize.max, 0.04f) << "on its first system only";
    EXPECT_NEAR(impact.Owner().transform.Position().z, 10 - 0.5f, 1e-4f) << "pulled towards the shooter";

    // No frame runs between the death and the check, so the stop has to come from the death
    // itself.
    gunner->GetModule<HealthModule>()->Kill();
    EXPECT_EQ(stops, std::vector{impact.uniqueId}) << "the shooter's death ends it at once";
    EXPECT_EQ(console.Take(" has no animation module."), 1);
}

TEST_F(BattleEffectsTest, AnEmpIsAsWideAsItsRadiusAndAsDenseAsItsEffectiveness)
{
    AbstractInGameFxBehaviour& emp = Fetch("Fx/Explosions/Emp", {2.0f});
    RunFrames(1);
    const auto particles = [&emp](const char* name) -> Engine::ParticleSystem& {
        return *emp.Owner().FindDescendant(name)->GetComponent<Engine::ParticleSystem>();
    };
    // From the radius of 2 follow the arcs' radius of 2, an impact 4 across and a ground mark of
    // 8, twice and four times the radius.
    EXPECT_EQ(particles("Arcs").shape.radius, 2);
    EXPECT_EQ(particles("Impact").startSize.max, 4);
    EXPECT_EQ(particles("Ground").startSize.max, 8);
    // The effectiveness is set while the effect plays and becomes the arcs' emission rate as it
    // is: 25 gives 25 particles a second.
    dynamic_cast<EmpExplosionFxBehaviour&>(emp).SetEffectiveness(25);
    EXPECT_EQ(particles("Arcs").emission.rateOverTime, 25);
    EXPECT_NEAR(FramesUntilStopped() * TICK / 2, 1, 2 * TICK) << "the length of its emission";
    EXPECT_EQ(ends.size(), 1);
}

/// Effects are authored for the medium level; each instance is scaled once, to the level of the moment it first plays.
TEST_F(BattleEffectsTest, AnEffectHasAsManyParticlesAsTheQualityLevelAllows)
{
    // Level 2 is the medium one, with the authored 20 fragments. Against that, level 0 shows a
    // quarter and level 5 three times as many.
    const std::pair<int, float> fragmentsByLevel[] = {{0, 5}, {2, 20}, {3, 33}, {5, 60}};
    for (const auto& [level, fragments] : fragmentsByLevel) {
        Global<Engine::QualitySettings>().SetLevel(level);
        // A service of its own per level makes a new instance. One from a shared pool would have
        // been scaled at an earlier level and would keep that count.
        const Ref<HB_FxService> ownPools = New<HB_FxService>();
        AbstractInGameFxBehaviour& grenade = *ownPools->GetInGameFxBehaviour("Fx/Explosions/Standard", shooter.Get(),
                                                                             target.Get(), -1, std::nullopt, {});
        const auto& burst =
            grenade.Owner().FindDescendant("Fragments")->GetComponent<Engine::ParticleSystem>()->emission;
        RunFrames(1);
        EXPECT_EQ(burst.bursts[0].count.max, fragments) << level;
        grenade.Stop();
        ownPools->ReleaseFxBehaviour(grenade);
    }
}

/// A flash, a ring or a mark is one particle: thinned like a shower of sparks at a low level, it would not show at all,
/// and held to one particle where each pulse lives into the next, it would skip every other pulse.
TEST_F(BattleEffectsTest, AnEffectsSingleFlashesRingsAndMarksShowAtTheLowestQualityLevelAsAtTheMedium)
{
    struct Row
    {
        // The rows below are filled by position: path, single layers, launch, lifetime and steady.
        // Rows without a lifetime take the template's own.
        const char* path;
        /// The layers of one particle; an empty name is the effect's own object.
        std::vector<const char*> singles;
        FxParameters launch = {};
        float lifetime = -1;
        /// It shows in every frame until stopped.
        bool steady = false;
    };
    const Row rows[] = {
        {"Fx/Explosions/Plain", {"Flash"}, {1.5f}},
        {"Fx/Explosions/Blackout", {"Impact", "Ground"}, {1.5f}},
        {"Fx/Explosions/Emp", {"Impact", "Ground"}, {1.5f}},
        {"Fx/Explosions/Standard", {"ShockWave", "Sphere", "Blast", "Crater"}, {1.5f}},
        {"Fx/Impacts/Bullet", {""}},
        {"Fx/Impacts/ShieldFlare", {"Arc1", "Arc2", "Arc3"}},
        {"Fx/Areas/Quenrix", {"Ring0", "Ring1", "Ring2", "Ring3", "Ring4"}, {6.0f}},
        {"Fx/Deaths/Marker", {""}},
        {"Fx/Particles/GroundAura", {""}, {}, 3},
        {"Fx/Orders/Focused", {""}, {}, 3},
        {"Fx/Statuses/Charmed", {""}, {}, 3, true},
        {"Fx/Statuses/Taunted", {""}, {}, 3, true},
        {"Fx/Orders/FireSupport", {"FireSupportMarker"}, {}, 3, true},
        {"Fx/Hold/Duration", {"Gauge"}, {}, 3, true},
    };
    // One health module serves the whole table. Each run takes 3 points off and each row runs
    // twice, so the 14 rows use 84 of the 100. Rows added here lower the rest by 6 each, and the
    // target should stay alive throughout.
    target->AddModule(New<HealthModule>(100.0f));
    HealthModule& health = *target->GetModule<HealthModule>();
    constexpr int FRAMES = 60;
    // The frames in which each single layer shows its particle, at a quality level.
    const auto framesShown = [&](const Row& row, int level) {
        Global<Engine::QualitySettings>().SetLevel(level);
        // As in the test above, a fresh service makes sure that the effect is scaled at the level
        // just set and not at the one before.
        const Ref<HB_FxService> ownPools = New<HB_FxService>();
        AbstractInGameFxBehaviour& effect = *ownPools->GetInGameFxBehaviour(row.path, shooter.Get(), target.Get(),
                                                                            row.lifetime, std::nullopt, row.launch);
        std::vector<int> shown(row.singles.size());
        for (int frame = 0; frame < FRAMES; ++frame) {
            // Once the effect has started, the shield lights one arc at each of three blows.
            if (frame >= 1 && frame <= 3) {
                health.SetHealth(health.Health() - 1);
            }
            RunFrames(1);
            for (size_t k = 0; k < row.singles.size(); ++k) {
                const std::string name = row.singles[k];
                const Engine::SceneObject* layer = name.empty() ? &effect.Owner() : effect.Owner().FindDescendant(name);
                // A layer that isn't found counts as not shown, so a wrong name fails the check
                // for more than 0 below instead of passing unnoticed.
                shown[k] += layer && layer->GetComponent<Engine::ParticleSystem>()->ParticleCount() > 0 ? 1 : 0;
            }
        }
        effect.Stop();
        ownPools->ReleaseFxBehaviour(effect);
        return shown;
    };
    // The quality settings are global and outlast this test, so the level is kept here and put
    // back after the loop.
    const int level = Global<Engine::QualitySettings>().Level();
    for (const Row& row : rows) {
        const std::vector<int> lowest = framesShown(row, 0);
        // The whole count of frames has to match, not just whether the layer appeared. A single
        // particle must thus be seen for as long at the lowest level as at the medium.
        EXPECT_EQ(lowest, framesShown(row, 2)) << row.path;
        for (size_t k = 0; k < lowest.size(); ++k) {
            EXPECT_GT(lowest[k], 0) << row.path << " " << row.singles[k];
            if (row.steady) {
                EXPECT_EQ(lowest[k], FRAMES) << row.path << " " << row.singles[k] << " skips no pulse";
            }
        }
    }
    Global<Engine::QualitySettings>().SetLevel(level);
    // Two of the rows, the bullet impact and the taunt, log this once per run, and each runs at
    // two levels.
    EXPECT_EQ(console.Take(" has no animation module."), 4) << "the impact's and the taunt's height followers";
}

TEST_F(BattleEffectsTest, AShieldFlaresItsArcsInTurnAtEveryBlow)
{
    target->AddModule(New<HealthModule>(100.0f));
    HealthModule& health = *target->GetModule<HealthModule>();
    AbstractInGameFxBehaviour& flare = Fetch("Fx/Impacts/ShieldFlare");
    RunFrames(1);
    std::vector<std::string> played;
    // Health goes from 100 to 90, 80, 85, 75 and 65. The four losses light arcs 1, 2, 3 and 1
    // again; the gain in the middle lights none and doesn't move the turn on.
    for (const float change : {-10.0f, -10.0f, 5.0f, -10.0f, -10.0f}) {
        health.SetHealth(health.Health() + change);
        for (const char* arc : {"Arc1", "Arc2", "Arc3"}) {
            Engine::ParticleSystem& burst = *flare.Owner().FindDescendant(arc)->GetComponent<Engine::ParticleSystem>();
            // The arc just seen is stopped and cleared, so the next round finds only what the next
            // blow has started.
            if (burst.IsPlaying()) {
                played.emplace_back(arc);
                burst.Stop();
                burst.Clear();
            }
        }
    }
    EXPECT_EQ(played, (std::vector<std::string>{"Arc1", "Arc2", "Arc3", "Arc1"})) << "a heal plays nothing";
}

TEST_F(BattleEffectsTest, AFocusMarkDoublesAtEveryStepAndComesBackAtItsSize)
{
    auto& focus = dynamic_cast<FocusImpactFxBehaviour&>(Fetch("Fx/Impacts/Focus"));
    RunFrames(1);
    // Each new threshold doubles the scale: 1, 2, 4, 8. A reuse has to bring back both the scale
    // and the threshold, or the next focus would go on from 8.
    for (int step = 1; step <= 3; ++step) {
        focus.SetFocusThreshold(step);
    }
    EXPECT_EQ(focus.Owner().transform.LocalScale(), Vector3(8));
    focus.Stop();
    Fetch("Fx/Impacts/Focus");
    EXPECT_EQ(focus.Owner().transform.LocalScale(), Vector3(1));
    EXPECT_EQ(focus.FocusThreshold(), 0);
}

TEST_F(BattleEffectsTest, AStatusMarkEndsWithItsOwnStatusOnly)
{
    target->AddModule(New<StatusModule>());
    StatusModule& statuses = *target->GetModule<StatusModule>();
    for (const auto& [path, status] :
         {std::pair{"Fx/Statuses/Taunted", StatusKind::TAUNT}, std::pair{"Fx/Statuses/Charmed", StatusKind::HACK}}) {
        const AbstractInGameFxBehaviour& mark = Fetch(path);
        RunFrames(1);
        // The signal is raised by hand, so no status has to be applied first. Another status' end
        // comes first and must leave the mark alone even a second later.
        statuses.statusEnded.Execute(statuses, StatusKind::STUN);
        RunSeconds(1);
        EXPECT_TRUE(stops.empty()) << path << " lasts while its status does";
        statuses.statusEnded.Execute(statuses, status);
        EXPECT_EQ(stops, std::vector{mark.uniqueId}) << path;
        stops.clear();
    }
    // Both marks are in the pool by now. An end of the taunt must reach neither, or a pooled mark
    // would stop a second time.
    statuses.statusEnded.Execute(statuses, StatusKind::TAUNT);
    EXPECT_TRUE(stops.empty()) << "a mark given back no longer listens";
    EXPECT_TRUE(ends.empty()) << "nor does it tell an end";
    EXPECT_EQ(console.Take(" has no animation module."), 1) << "the taunt's height follower, on a bare target";
}

TEST_F(BattleEffectsTest, TheGamesLibraryNamesATemplateForEveryTypeThatTreesPlay)
{
    // The libraries are read before a type is looked up. The lookup gives a pointer, which is null
    // when a type has no template, so it is asserted before it is used.
    service->InitLibraries();
    for (const FxType type : {FxType::HEAVY_GUNNER_BULLET, FxType::SENTRY_BULLET, FxType::ABILITY_LINE_FEEDBACK,
                              FxType::DRONE_STRIKE, FxType::DEATH_01}) {
        const std::string* path = service->ConvertFxTypeToFxPath(type);
        ASSERT_TRUE(path) << EnumName(type);
        EXPECT_NE(service->GetInGameFxBehaviour(*path, shooter.Get(), shooter.Get(), -1, std::nullopt, {}), nullptr);
    }
}

TEST_F(BattleEffectsTest, ADroneStrikeAimsFromItsGunAtAPointWithItsReflectionUnderTheGround)
{
    // From a muzzle 1.5 high at the origin down to a point ahead and to the right, which must not turn it sideways.
    AbstractInGameFxBehaviour& strike = Fetch("Fx/Strikes/Drone", {Vector3(3, 0, 3.5f), 2.5f}, -1, shooter.Get());
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(strike.Owner().transform.Position(), {0, 1.5f, 0.5f}));
    // From the muzzle at (0, 1.5, 0.5) to the point is (3, -1.5, 3). The drop is left out of the
    // turn, which leaves (1, 0, 1) normalised.
    EXPECT_TRUE(Testing::Near(strike.Owner().transform.Forward(), Math::Normalize(Vector3(1, 0, 1)), 1e-4f));
    Engine::SceneObject& reflection = *strike.Owner().FindDescendant("Reflection");
    // The strike's root is at the muzzle, 1.5 high, so the reflection's origin comes down to
    // height 0. The second launch value, 2.5, stretches its particles.
    EXPECT_NEAR(reflection.transform.LocalPosition().y, -1.5f, 1e-5f);
    EXPECT_EQ(reflection.GetComponent<Engine::ParticleSystem>()->GetRenderer().lengthScale, 2.5f);
    EXPECT_NEAR(FramesUntilStopped() * TICK / 2, 0.5f, 2 * TICK);
    EXPECT_EQ(ends.size(), 1);
}

TEST_F(BattleEffectsTest, ADeathMarkLiesOnTheGroundUnderTheFallenSoldier)
{
    // The soldier is put 3 above the ground to show that the mark takes only x and z from him and
    // sets its own height of 0.05.
    Place(*target, {2, 3, 7});
    AbstractInGameFxBehaviour& mark = Fetch("Fx/Deaths/Marker");
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(mark.Owner().transform.Position(), {2, 0.05f, 7}));
}

TEST_F(BattleEffectsTest, AnOrdersActivationBurstsJustAboveTheSoldierAndPlaysOnThroughAPause)
{
    Place(*target, {2, 0, 7});
    AbstractInGameFxBehaviour& burst = Fetch("Fx/Orders/Burst");
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(burst.Owner().transform.Position(), {2, 0.1f, 7}));
    // The pause is given to the effect, and its particle system must not take it over. The same
    // burst is therefore marked in the life cycle table as one that a pause doesn't hold.
    burst.Pause();
    auto& particles = *burst.Owner().GetComponent<Engine::ParticleSystem>();
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_FALSE(particles.IsPaused());
}

TEST_F(BattleEffectsTest, AnAirStrikeSweepsItsRunInItsDurationAndItsCratersOutlastIt)
{
    // The run in 2 seconds.
    AbstractInGameFxBehaviour& shadow = Fetch("Fx/AirSupport/Shadow", AIR_STRIKE_RUN, 2);
    RunFrames(1);
    // The run starts 2 to the left of the target at z = 10 and covers 8 in 2 s, so it ends at x =
    // -2 + 8 = 6. The tolerance allows for the frame already flown.
    EXPECT_TRUE(Testing::Near(shadow.Owner().transform.Position(), {-2, 0, 10}, 0.2f));
    EXPECT_TRUE(Testing::Near(shadow.Owner().transform.Forward(), {1, 0, 0}, 1e-4f));
    EXPECT_NEAR(FramesUntilStopped() * TICK / 2, 2, 2 * TICK);
    EXPECT_NEAR(shadow.Owner().transform.Position().x, 6, 0.2f);

    for (int launch = 0; launch < 2; ++launch) {
        // The second launch gives no duration and gets the reused effect, whose lifetime was
        // already 3.5. It must come out at 3.5 again; adding the craters' 1.5 once more would make
        // it 5.
        AbstractInGameFxBehaviour& impacts = Fetch("Fx/AirSupport/Impacts", AIR_STRIKE_RUN, launch == 0 ? 2 : -1);
        RunFrames(1);
        EXPECT_NEAR(impacts.lifetime, 2 + 1.5f, 1e-5f) << "the run and the craters, once, also on a reuse";
        EXPECT_NEAR(FramesUntilStopped() * TICK / 2, 3.5f, 2 * TICK);
    }
}

/// Over-time looks on a scene object of their own, at frames of 20 ms.
class OverTimeBehaviourTest : public Testing::EngineTest
{
protected:
    OverTimeBehaviourTest()
    {
        RegisterBattleEffectTypes(Global<TypeRegistry>());
        RegisterSettingsTypes(Global<TypeRegistry>());
        TestClock().frameTime = 0.02;
    }

    template <class T>
    T& Make()
    {
        // The mesh filter and renderer are added before the look, so they are there when it is
        // created. The reference stays usable while its scene object lives.
        Engine::SceneObject& object = Engine::SceneObject::Create("Look");
        object.AddComponent<Engine::MeshFilter>();
        object.AddComponent<Engine::MeshRenderer>();
        return object.AddComponent<T>();
    }
};

TEST_F(OverTimeBehaviourTest, ALookWaitsItsDelayAnimatesItsLifetimeAndHides)
{
    WarpOverTimeBehaviour& warp = Make<WarpOverTimeBehaviour>();
    warp.delay = 0.1f;
    warp.lifetime = 0.2f;
    warp.xSpeedCurve = Curve::Constant(1);
    int frames = 0;
    // Hiding switches the object itself off, which is what ends this loop; the limit of 100 stops
    // a look that never hides.
    while (warp.Owner().IsActiveSelf() && frames < 100) {
        RunFrames(1);
        ++frames;
    }
    // The wait counts 0.1 s and switches on the next frame; the scroll takes 11 steps to pass 0.2 s and hides on the
    // last.
    EXPECT_EQ(frames, 1 + 6 + 11);
    // At a constant speed of 1 a step scrolls by 0.02 towards the negative, so 11 steps give
    // -0.22.
    EXPECT_NEAR(warp.param.z, -11 * 0.02f, 1e-4f);

    warp.Reset();
    EXPECT_TRUE(warp.Owner().IsActiveSelf());
    EXPECT_EQ(warp.param.z, 0) << "a reset starts from the beginning";
    warp.Pause();
    // These 20 frames are 0.4 s, longer than delay and lifetime together, so a look that ignored
    // the pause would have moved. The 10 frames after the next Reset are 0.2 s, enough to get past
    // the delay of 0.1 s and show a scroll.
    RunFrames(20);
    EXPECT_EQ(warp.param.z, 0);
    warp.Reset();
    RunFrames(10);
    EXPECT_LT(warp.param.z, 0) << "a reset ends a pause";
}

} // namespace
} // namespace Halberd

/*
 * Drives the effects that redraw a soldier, by shader, material keyword or renderer property, and
 * watches that the soldier gets its own look back. An effect is fetched from the service, then a
 * module is changed (a shield broken, a status removed) or time is run, and the renderer is read.
 * A stopped effect is released to the service's pool, so a later fetch of the same path can return
 * the same object with state from its last use. Keywords behave as counted holds, because several
 * effects may share one on a renderer.
 */
#include "ai/runtime/agents/Agent.h"
#include "base/containers/OrderedMap.h"
#include "base/types/TypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/effects/EffectTypes.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/battle/fx/FxTypes.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/data/effects/Shield.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/battle/BattleHudTypes.h"
#include "game/ui/battle/effects/BattleEffectTypes.h"
#include "game/ui/battle/effects/shots/FlashFxBehaviour.h"
#include "game/ui/battle/effects/soldiers/StealthFxBehaviours.h"
#include "game/ui/settings/SettingsTypes.h"
#include "support/ai/WorldTest.h"
#include "support/engine/Near.h"
#include "support/engine/TestContent.h"

namespace Halberd {
namespace {

/// The effects that redraw a soldier, on a soldier of one body renderer whose shields last 10 s.
class SoldierLookFxTest : public Quillon::WorldTest
{
protected:
    // The member initialisers have run by now, so the soldier and its modules exist. Content has
    // to be mounted before the material is loaded, and the body hangs under the soldier's scene
    // object, which is where the effects find renderers to draw on.
    SoldierLookFxTest()
    {
        Engine::RegisterEffectTypes(Global<TypeRegistry>());
        RegisterFxTypes(Global<TypeRegistry>());
        RegisterBattleHudTypes(Global<TypeRegistry>());
        RegisterBattleEffectTypes(Global<TypeRegistry>());
        RegisterSettingsTypes(Global<TypeRegistry>());
        Testing::MountGameContent();
        soldier->AddModule(shields);
        soldier->AddModule(statuses);
        Engine::SceneObject& body = Engine::SceneObject::Create("Body", soldier->actor->sceneObject.Get());
        body.AddComponent<Engine::MeshFilter>();
        renderer = &body.AddComponent<Engine::MeshRenderer>();
        renderer->sharedMaterial = Engine::Resources::Load<Engine::Material>("Materials/Soldiers/Blue");
        ownShader = renderer->sharedMaterial->shader;
    }

    /// As a module takes an effect: it binds right after the fetch and gives the effect back when it stops.
    AbstractInGameFxBehaviour& Fetch(const std::string& path, float lifetime = -1, const FxParameters& parameters = {})
    {
        AbstractInGameFxBehaviour& effect =
            *service->GetInGameFxBehaviour(path, soldier.Get(), soldier.Get(), lifetime, std::nullopt, parameters);
        // Both signals are cleared before Stop, so a stop that raises them again can neither
        // record the effect twice nor enter this listener anew. The release comes last because it
        // hands the effect to the pool, from where the next fetch may take it.
        effect.stopped.Bind(Signal<int>::Listener::Unowned([this, &effect](int uniqueId) {
            stops.push_back(uniqueId);
            effect.stopped.Dispose();
            effect.Ended.Dispose();
            effect.Stop();
            service->ReleaseFxBehaviour(effect);
        }));
        effect.Ended.Bind(Signal<int>::Listener::Unowned([this](int uniqueId) { ends.push_back(uniqueId); }));
        return effect;
    }

    // The material is looked up through the renderer at the time of the call, so one that an
    // effect has swapped in is seen. Property below reads values set on the renderer rather than
    // on the material.
    bool Keyword(const char* keyword) const { return renderer->sharedMaterial->IsKeywordEnabled(keyword); }
    std::string ShaderName() const { return renderer->sharedMaterial->shader->name; }
    float Property(PropertyId id) const { return renderer->properties.GetFloat(id); }

    const Ref<Quillon::Agent> soldier = SpawnAgent("Soldier", {0, 0, 0});
    const Ref<ShieldModule> shields =
        New<ShieldModule>(OrderedMap<uint32_t, float>{{ShieldModule::SHIELD_LIFETIME_ID, 10.0f}});
    const Ref<StatusModule> statuses = New<StatusModule>();
    const Ref<HB_FxService> service = New<HB_FxService>();
    Engine::MeshRenderer* renderer = nullptr;
    Ref<Engine::Shader> ownShader;
    std::vector<int> stops;
    std::vector<int> ends;
};

TEST_F(SoldierLookFxTest, AShieldSweepsOutlinesAndGivesTheSoldierItsLookBackOnceWhenItBreaks)
{
    shields->AddShield(soldier->id, 50);
    AbstractInGameFxBehaviour& shield = Fetch("Fx/Shields/Shield");
    RunFrames(1);
    EXPECT_EQ(ShaderName(), "Characters/SoldierOutline");
    EXPECT_TRUE(Keyword(ShaderModel::COLOR_WARPING_FX_KEYWORD));
    RunSeconds(0.3f);
    EXPECT_GT(Property(ShaderModel::colorWarpingHeight), 0) << "the band climbs";
    EXPECT_GT(Property(ShaderModel::outlineHeight), 0);

    // Another effect holds the band's keyword on the same renderer: the shield must not let that hold go.
    ShaderModel::EnableKeyWord(*renderer, ShaderModel::COLOR_WARPING_FX_KEYWORD);
    // 80 of damage, written as a negative change, is more than the 50 the shield holds, so it
    // breaks. The outline goes at once, with no frame run, but stopping waits for the burst.
    float damage = -80;
    shields->AbsorbDeltaDamage(damage);
    EXPECT_EQ(ShaderName(), "Characters/Soldier") << "the break gives the soldier's own shader back";
    EXPECT_EQ(Property(ShaderModel::outlineHeight), -1);
    EXPECT_TRUE(stops.empty()) << "the break burst plays first";
    RunSeconds(1);
    EXPECT_EQ(stops, std::vector{shield.uniqueId}) << "it stops once the burst has played";
    // The listener has already stopped this effect, so this is one stop too many. Its own hold is
    // gone by then, and the one left belongs to the test's call that enabled the keyword; a single
    // disable below must then clear it.
    shield.Stop();
    EXPECT_TRUE(Keyword(ShaderModel::COLOR_WARPING_FX_KEYWORD)) << "the other effect's hold is intact";
    ShaderModel::DisableKeyWord(*renderer, ShaderModel::COLOR_WARPING_FX_KEYWORD);
    EXPECT_FALSE(Keyword(ShaderModel::COLOR_WARPING_FX_KEYWORD));
    EXPECT_TRUE(ends.empty());
}

TEST_F(SoldierLookFxTest, AShieldLastsWhileAnyShieldHoldsAndTakesTheStealthOutlineInStealth)
{
    shields->AddShield(soldier->id, 20);
    shields->AddShield(soldier->id, 20);
    Fetch("Fx/Shields/Shield");
    RunFrames(1);
    statuses->AddStatus(StatusKind::STEALTH, 5, *soldier);
    EXPECT_EQ(ShaderName(), "Characters/SoldierStealthOutline");
    statuses->RemoveStatus(StatusKind::STEALTH);
    EXPECT_EQ(ShaderName(), "Characters/SoldierOutline");

    shields->DestroyShield(*shields->Shields().front(), 1);
    EXPECT_TRUE(stops.empty()) << "another shield still holds";
    // The list is read again since its front has changed. Destroying a shield leaves out the break
    // burst, so the stop comes without time passing, unlike after absorbed damage.
    shields->DestroyShield(*shields->Shields().front(), 1);
    EXPECT_EQ(stops.size(), 1) << "the last one gone ends the effect at once";
    EXPECT_EQ(ShaderName(), "Characters/Soldier");
    EXPECT_FALSE(Keyword(ShaderModel::COLOR_WARPING_FX_KEYWORD));

    // Stealth is on before the fetch, so no status signal will come: the effect has to look at the
    // statuses when it starts.
    statuses->AddStatus(StatusKind::STEALTH, 5, *soldier);
    shields->AddShield(soldier->id, 20);
    Fetch("Fx/Shields/Shield");
    EXPECT_EQ(ShaderName(), "Characters/SoldierStealthOutline") << "a reused shield on a stealthed soldier";
}

TEST_F(SoldierLookFxTest, AShieldsOutlineBlinksEverFasterOverTheLastTwoSecondsOfItsDuration)
{
    shields->AddShield(soldier->id, 50);
    Fetch("Fx/Shields/Shield");
    // With shields of 10 s the blinking starts at 8 s, which is 0.1 s after this point. The loop
    // watches until about 9.8 s, short of the end, so the effect is still running when the loop is
    // over.
    RunSeconds(7.9);
    EXPECT_GT(Property(ShaderModel::outlineHeight), 0) << "steady until two seconds before the end";
    std::vector<int> toggles;
    bool shown = true;
    for (int frame = 1; frame * TICK / 2 < 1.9f; ++frame) {
        RunFrames(1);
        const bool now = Property(ShaderModel::outlineHeight) > 0;
        if (now != shown) {
            toggles.push_back(frame);
            shown = now;
        }
    }
    // With four flips the first gap and the last one are made of different flips; with fewer, the
    // comparison below could share one or read out of range.
    ASSERT_GE(toggles.size(), 4);
    EXPECT_GT(toggles[0] * TICK / 2, 0.2f) << "the first toggle waits for the blink clock to pass 1";
    EXPECT_LT(toggles.back() - toggles[toggles.size() - 2], toggles[1] - toggles[0]) << "faster and faster";
    EXPECT_TRUE(stops.empty());
}

TEST_F(SoldierLookFxTest, StealthFadesInHoldsAndFadesOutOnlyWithALifetime)
{
    statuses->AddStatus(StatusKind::STEALTH, 30, *soldier);
    auto& stealth = dynamic_cast<StealthFxBehaviour&>(Fetch("Fx/Stealth/Stealth", 20));
    RunFrames(1);
    EXPECT_EQ(ShaderName(), "Characters/SoldierStealth");
    EXPECT_TRUE(Keyword(ShaderModel::STEALTH_TRANSITION_FX_KEYWORD));
    RunSeconds(0.25f);
    // w falls from 1 to 0 over a fade-in of about a second, so 0.75 is due after a quarter of it;
    // the tolerance covers the frame run before.
    EXPECT_NEAR(stealth.StealthParams().w, 0.75f, 0.05f);
    RunSeconds(1);
    EXPECT_EQ(stealth.StealthParams().w, 0);
    EXPECT_FALSE(Keyword(ShaderModel::STEALTH_TRANSITION_FX_KEYWORD));

    // Losing the status raises Ended at once, but stopped follows after the fade-out, which is why
    // the soldier's own shader is expected after 1.2 s.
    statuses->RemoveStatus(StatusKind::STEALTH);
    EXPECT_EQ(ends, std::vector{stealth.uniqueId}) << "the fade-out begins";
    EXPECT_TRUE(stops.empty());
    RunSeconds(1.2f);
    EXPECT_EQ(stops, std::vector{stealth.uniqueId});
    EXPECT_EQ(ShaderName(), "Characters/Soldier");

    // Reused without a lifetime of its own it keeps 20 s: the first use's timer must not stop this one.
    const Ref<Quillon::Agent> other = SpawnAgent("Other", {4, 0, 0});
    // This soldier has a status module without stealth, so the effect also runs where the status
    // was absent from the start; it is a status ending that begins the fade-out.
    other->AddModule(New<StatusModule>());
    AbstractInGameFxBehaviour& again =
        *service->GetInGameFxBehaviour("Fx/Stealth/Stealth", other.Get(), other.Get(), -1, std::nullopt, {});
    ASSERT_EQ(&again, &stealth);
    int stopped = 0;
    again.stopped.Bind(Signal<int>::Listener::Unowned([&stopped](int) { ++stopped; }));
    RunSeconds(2);
    EXPECT_EQ(stopped, 0);
}

TEST_F(SoldierLookFxTest, ThePlainerStealthHoldsItsLookUntilTheStealthEndsAndNoOtherStatus)
{
    statuses->AddStatus(StatusKind::STEALTH, 30, *soldier);
    statuses->AddStatus(StatusKind::TAUNT, 30, *soldier);
    AbstractInGameFxBehaviour& variant = Fetch("Fx/Stealth/Variant");
    RunFrames(1);
    EXPECT_EQ(ShaderName(), "Characters/SoldierStealth");
    statuses->RemoveStatus(StatusKind::TAUNT);
    EXPECT_TRUE(stops.empty()) << "another status ending leaves it on";
    statuses->RemoveStatus(StatusKind::STEALTH);
    EXPECT_EQ(stops, std::vector{variant.uniqueId});
    EXPECT_EQ(ShaderName(), "Characters/Soldier");
}

TEST_F(SoldierLookFxTest, AStealthEndedDuringItsFadeInFadesOutWithTheTransitionOn)
{
    statuses->AddStatus(StatusKind::STEALTH, 30, *soldier);
    auto& stealth = dynamic_cast<StealthFxBehaviour&>(Fetch("Fx/Stealth/Stealth", 20));
    // Halfway through the fade-in, w is about 0.5. The fade-in still runs to its end at 1 s, so
    // 0.6 s from here the fade-out is some 0.1 s old: w is small but above 0, and the keyword is
    // on. It is over at about 2 s, before the last checks at 2.1 s.
    RunSeconds(0.5f);
    statuses->RemoveStatus(StatusKind::STEALTH);
    RunSeconds(0.6f);
    EXPECT_TRUE(Keyword(ShaderModel::STEALTH_TRANSITION_FX_KEYWORD)) << "the fade-out follows the fade-in";
    EXPECT_GT(stealth.StealthParams().w, 0);
    RunSeconds(1);
    EXPECT_EQ(stops.size(), 1);
    EXPECT_FALSE(Keyword(ShaderModel::STEALTH_TRANSITION_FX_KEYWORD));
}

TEST_F(SoldierLookFxTest, StealthWithoutALifetimeRestoresTheSoldierAtOnce)
{
    statuses->AddStatus(StatusKind::STEALTH, 30, *soldier);
    Fetch("Fx/Stealth/Variant");
    RunFrames(1);
    EXPECT_EQ(ShaderName(), "Characters/SoldierStealth");
    statuses->RemoveStatus(StatusKind::STEALTH);
    EXPECT_EQ(stops.size(), 1);
    EXPECT_EQ(ShaderName(), "Characters/Soldier");
}

/// The plain sweep and the heal's sweep alike: over every renderer of the body, once without a lifetime, stopping its
/// effect, and again and again with one.
TEST_F(SoldierLookFxTest, AColourSweepRunsOnceWithoutALifetimeAndRepeatsWithOne)
{
    for (const char* path : {"Fx/Warps/Generic", "Fx/Support/Heal"}) {
        SCOPED_TRACE(path);
        // The list is shared by both paths, so it is emptied to let the counts start from 0 for
        // each.
        stops.clear();
        auto& once = dynamic_cast<IUpdatableRenderer&>(Fetch(path));
        RunFrames(1);
        EXPECT_TRUE(Keyword(ShaderModel::COLOR_WARPING_FX_KEYWORD));
        EXPECT_EQ(once.Renderers(), (std::vector<Handle<Engine::Renderer>>{renderer}));
        RunSeconds(1);
        EXPECT_EQ(stops.size(), 1) << "one sweep, and the sweep stops its effect";
        EXPECT_FALSE(Keyword(ShaderModel::COLOR_WARPING_FX_KEYWORD));

        // The first fetch has left a count of 1. After 3 s of a 5 s lifetime it is unchanged, and
        // at 5.2 s the lifetime has run out, which makes it 2.
        Fetch(path, 5);
        RunSeconds(3);
        EXPECT_EQ(stops.size(), 1) << "it sweeps again while its lifetime lasts";
        RunSeconds(2.2f);
        EXPECT_EQ(stops.size(), 2);
        EXPECT_LT(Property(ShaderModel::colorWarpingHeight), 0) << "the band is hidden";
    }
}

/// A sweep reset towards a soldier whose body is gone: the plain sweep starts over nothing and so lets go of the body
/// it swept; the heal resets only itself and sweeps on over the body it had.
TEST_F(SoldierLookFxTest, ASweepResetWithoutABodyLetsGoOfTheLastOneButTheHealSweepsOn)
{
    const Ref<Quillon::Agent> bodiless = SpawnAgent("Bodiless", {4, 0, 0});
    bodiless->actor->sceneObject->Destroy();
    RunFrames(1);
    ASSERT_FALSE(bodiless->HasBody());
    for (const auto& [path, sweepsOn] : {std::pair{"Fx/Warps/Generic", false}, std::pair{"Fx/Support/Heal", true}}) {
        SCOPED_TRACE(path);
        AbstractInGameFxBehaviour& effect = Fetch(path, 5);
        RunFrames(2);
        ASSERT_TRUE(Keyword(ShaderModel::COLOR_WARPING_FX_KEYWORD));

        effect.targetedAgent = bodiless.Get();
        effect.Reset();
        RunFrames(2);
        EXPECT_EQ(Keyword(ShaderModel::COLOR_WARPING_FX_KEYWORD), sweepsOn);
        EXPECT_EQ(dynamic_cast<IUpdatableRenderer&>(effect).Renderers().empty(), !sweepsOn);
        effect.Stop();
        EXPECT_FALSE(Keyword(ShaderModel::COLOR_WARPING_FX_KEYWORD));
    }
}

TEST_F(SoldierLookFxTest, APulseSweepsAtEveryBurstAndEndsByItsClocksEvenWithNothingToDrawOn)
{
    struct Case
    {
        float lifetime;
        bool drawn;
        /// Seconds of game time.
        float stopsAfter;
        int sweeps;
    };
    // No renderer is put under this one, so its pulse has nothing to draw on and must end by time
    // alone.
    const Ref<Quillon::Agent> bare = SpawnAgent("Bare", {4, 0, 0});
    // A reused effect keeps its last lifetime when the fetch gives none, so the one with a lifetime comes last.
    for (const Case& row : {Case{-1, true, 1, 1}, Case{-1, false, 1, 0}, Case{3, true, 3, 3}}) {
        AbstractInGameFxBehaviour& pulse = *service->GetInGameFxBehaviour(
            "Fx/Warps/Pulse", soldier.Get(), row.drawn ? soldier.Get() : bare.Get(), row.lifetime, std::nullopt, {});
        int stopped = 0;
        pulse.stopped.Bind(Signal<int>::Listener::Unowned([&stopped](int) { ++stopped; }));
        constexpr float FRAME = TICK / 2;
        int frames = 0;
        int sweeps = 0;
        float height = -1;
        while (stopped == 0 && frames < 200) {
            RunFrames(1);
            ++frames;
            const float now = Property(ShaderModel::colorWarpingHeight);
            // Counts the start of a sweep: the band rises above 0 from hiding, or drops to a lower
            // height without having been hidden between. Heights of -1, 0.4, 0.9, 0.2 give 2, one
            // for the 0.4 and one for the 0.2.
            sweeps += now > 0 && (height <= 0 || now < height) ? 1 : 0;
            height = now;
        }
        EXPECT_NEAR(frames * FRAME, row.stopsAfter, 2 * FRAME) << row.lifetime << (row.drawn ? "" : ", bare");
        EXPECT_EQ(sweeps, row.sweeps) << row.lifetime << (row.drawn ? "" : ", bare");
        EXPECT_LT(Property(ShaderModel::colorWarpingHeight), 0) << "the band is hidden at the end";
        // The listener refers to a counter that dies with this turn of the loop, while the pooled
        // effect lives on, so it is unbound before the effect is stopped and released.
        pulse.stopped.Dispose();
        pulse.Stop();
        service->ReleaseFxBehaviour(pulse);
    }
}

TEST_F(SoldierLookFxTest, AColourBandStoppedTwiceLetsGoOfItsKeywordOnce)
{
    for (const char* path : {"Fx/Warps/Generic", "Fx/Warps/Pulse", "Fx/Support/Heal", "Fx/Shields/Shield"}) {
        shields->AddShield(soldier->id, 10);
        AbstractInGameFxBehaviour& band = Fetch(path, 5);
        RunFrames(2);
        ASSERT_TRUE(Keyword(ShaderModel::COLOR_WARPING_FX_KEYWORD)) << path;
        // Another effect on the same body holds the keyword too.
        ShaderModel::EnableKeyWord(*renderer, ShaderModel::COLOR_WARPING_FX_KEYWORD);
        // Two holds exist here, the band's and the other one. The first stop takes the count to 1
        // and the second must leave it there, or the keyword would go out under the other effect.
        band.Stop();
        band.Stop();
        EXPECT_TRUE(Keyword(ShaderModel::COLOR_WARPING_FX_KEYWORD)) << path << ": the other hold stays";
        ShaderModel::DisableKeyWord(*renderer, ShaderModel::COLOR_WARPING_FX_KEYWORD);
        EXPECT_FALSE(Keyword(ShaderModel::COLOR_WARPING_FX_KEYWORD)) << path;
        shields->DestroyAllShields(1);
    }
    EXPECT_EQ(ShaderName(), "Characters/Soldier");
}

TEST_F(SoldierLookFxTest, AFlashLightsTheSideTowardsItsPointAndThenGoesBlack)
{
    // The flags are false, so the magenta and the zeros beside them are passed over, and the
    // colour and strength come from the effect itself.
    const FxParameters fromTheRight{Vector3(3, 0, 0), false, false, false, 0.0f, Color::MAGENTA, 0.0f};
    auto& flash = dynamic_cast<FlashFxBehaviour&>(Fetch("Fx/Support/Flash", 5, fromTheRight));
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(flash.Direction(), Vector4(1, 0, 0, 0)));
    EXPECT_EQ(renderer->properties.GetColor(ShaderModel::flashColor), Color::FromHex(0xFFD9A0));
    EXPECT_NEAR(Property(ShaderModel::flashIntensity), 1.2f, 1e-6f);
    RunSeconds(0.2f);
    EXPECT_EQ(stops.size(), 1) << "its own duration, not the caller's lifetime";
    EXPECT_EQ(renderer->properties.GetColor(ShaderModel::flashColor), Color::BLACK);

    // With the flags on, strength 3, white and 0.5 s apply from the fetch on, before a frame is
    // run. 0.3 s later the flash still burns; at 0.6 s it has ended.
    const FxParameters overridden{Vector3(0, 0, -2), true, true, true, 3.0f, Color::WHITE, 0.5f};
    Fetch("Fx/Support/Flash", -1, overridden);
    EXPECT_EQ(renderer->properties.GetColor(ShaderModel::flashColor), Color::WHITE);
    EXPECT_EQ(Property(ShaderModel::flashIntensity), 3);
    RunSeconds(0.3f);
    EXPECT_EQ(stops.size(), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(stops.size(), 2);

    // Played on a soldier that has lost its body, it still ends.
    const Ref<Quillon::Agent> ghost = SpawnAgent("Ghost", {5, 0, 0});
    // The whole actor is taken away, so the flash has neither renderers nor a place to compute a
    // direction from, and its duration must still run.
    ghost->actor = nullptr;
    AbstractInGameFxBehaviour& unseen =
        *service->GetInGameFxBehaviour("Fx/Support/Flash", ghost.Get(), ghost.Get(), -1, std::nullopt, fromTheRight);
    int stopped = 0;
    unseen.stopped.Bind(Signal<int>::Listener::Unowned([&stopped](int) { ++stopped; }));
    RunSeconds(0.3f);
    EXPECT_EQ(stopped, 1);
}

TEST_F(SoldierLookFxTest, EachFlashLightsTheBodyAsItIsThen)
{
    const FxParameters fromTheRight{Vector3(3, 0, 0), false, false, false, 0.0f, Color::MAGENTA, 0.0f};
    // Plays one flash to its end, so the listener in Fetch returns it to the pool before the next
    // one. The renderer must be listed exactly once: a part collected twice gives false, as does
    // one left out.
    const auto lights = [&](const Engine::Renderer& lit) {
        const auto& flash = dynamic_cast<FlashFxBehaviour&>(Fetch("Fx/Support/Flash", -1, fromTheRight));
        RunFrames(1);
        const bool isLit = std::ranges::count(flash.Renderers(), &lit, &Handle<Engine::Renderer>::Get) == 1;
        RunSeconds(0.3f);
        return isLit;
    };
    const auto addRenderer = [&](const char* name, Engine::SceneObject* parent) -> Engine::MeshRenderer& {
        Engine::SceneObject& part = Engine::SceneObject::Create(name, parent);
        part.AddComponent<Engine::MeshFilter>();
        Engine::MeshRenderer& added = part.AddComponent<Engine::MeshRenderer>();
        added.sharedMaterial = renderer->sharedMaterial;
        return added;
    };
    EXPECT_TRUE(lights(*renderer));

    Engine::MeshRenderer& arm = addRenderer("Arm", &renderer->Owner());
    Engine::MeshRenderer& rifle = addRenderer("Rifle", nullptr);
    rifle.Owner().SetActive(false);
    EXPECT_TRUE(lights(arm)) << "a part added since the last flash";
    EXPECT_FALSE(lights(rifle));
    rifle.Owner().SetParent(&arm.Owner());
    EXPECT_TRUE(lights(rifle)) << "an inactive part moved onto the body";

    // The layer takes out the arm alone: the rifle is still its child and stays lit, so a skipped
    // part does not hide those below it.
    arm.Owner().layer = Engine::Layer::Named(ShaderModel::FX_LAYER_NAME).index;
    EXPECT_FALSE(lights(arm)) << "a part moved to the effects' layer";
    EXPECT_TRUE(lights(rifle));
    rifle.Owner().SetParent(nullptr);
    EXPECT_FALSE(lights(rifle)) << "a part taken off";
    EXPECT_TRUE(lights(*renderer));
}

TEST_F(SoldierLookFxTest, ACinematicBurstIsFetchedPlainlyAndLastsAsLongAsItsParticles)
{
    AbstractFxBehaviour& burst = *service->GetFxBehaviour("Fx/Cinematic/Burst", 0);
    int stopped = 0;
    burst.stopped.Bind(Signal<int>::Listener::Unowned([&stopped](int) { ++stopped; }));
    RunFrames(1);
    EXPECT_EQ(burst.lifetime, 0.8f) << "the particles' duration, for information";
    // Well past the 0.8 s of the particles, so a timer built on that value would have fired.
    RunSeconds(2);
    EXPECT_EQ(stopped, 0) << "no timer ends it: its caller does";
    burst.Stop();
    EXPECT_EQ(stopped, 1);
    service->ReleaseFxBehaviour(burst);
    // The released object comes back for the same path, while the in-game fetch turns the path
    // down with null and a logged message.
    EXPECT_EQ(service->GetFxBehaviour("Fx/Cinematic/Burst", 0), &burst) << "and it is pooled like the others";
    EXPECT_EQ(service->GetInGameFxBehaviour("Fx/Cinematic/Burst", nullptr, nullptr, -1, std::nullopt, {}), nullptr);
    EXPECT_EQ(console.Take("is no effect of the battle's world"), 1);
}

} // namespace
} // namespace Halberd

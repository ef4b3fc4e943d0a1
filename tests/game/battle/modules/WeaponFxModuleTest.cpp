/*
 * Checks which of a weapon's effects a shot plays and where it puts them. The fixture mounts a
 * small config and templates, and a test then spawns soldiers, arms the shooter, gives it a target
 * and calls ActivateShootingFX. The tests address effects by index: 0 is the muzzle flash, 1 the
 * tracer, 2 the hit on a body, 3 the impact on cover and 4 the deflection. No frame runs between a
 * shot and its checks, so particle counts add up over the shots of a test.
 */
#include "game/battle/modules/WeaponFxModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "base/types/TypeRegistry.h"
#include "engine/effects/EffectTypes.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/fx/FxTypes.h"
#include "game/battle/fx/GlobalFxCollisionGroundBehaviour.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/data/weapons/WeaponConfig.h"
#include "support/ai/WorldTest.h"
#include "support/engine/Near.h"
#include "support/engine/TestContent.h"

namespace Halberd {
namespace {

/// One effect of each kind, and shots that land exactly where they aim unless they miss. A miss strikes any cover
/// within 3 metres, and otherwise flies off 1 to the side and 2 along z, 2 high. The shotgun's deflection is missing.
constexpr char CONFIG[] = R"(
WeaponFxConfig:
  CoverHitChance: 1
  CoverHitFurthestDistance: 9
  GroundHitChance: 0
  CoverSize: 0.5
  GroundImpactRandomXDistance: 1
  GroundImpactRandomZDistance: 2
  AirImpactHeight: 2
  ARFx:
    muzzleFlashTemplatePath: Flash
    bulletTemplatePath: Tracer
    characterImpactTemplatePath: Hit
    groundImpactTemplatePath: Dust
    reflectedBulletTemplatePath: Deflect
  SGFx:
    muzzleFlashTemplatePath: Flash
    bulletTemplatePath: Tracer
    characterImpactTemplatePath: Hit
    groundImpactTemplatePath: Dust
    reflectedBulletTemplatePath: Gone
)";

class WeaponFxModuleTest : public Quillon::WorldTest
{
protected:
    WeaponFxModuleTest()
    {
        // Both sets of types are registered before a soldier can load the config and the
        // templates, which name types such as ParticleSystem in their text.
        Engine::RegisterEffectTypes(Global<TypeRegistry>());
        RegisterFxTypes(Global<TypeRegistry>());
        const char* effect = "ParticleSystem: {startSpeed: 50, startLifetime: 0.1}";
        content.seesEngineContent = false;
        // The flash is the one template with two particle systems, and only its child Sparks
        // collides. Nothing is mounted for the name Gone, which the shotgun's block of the config
        // asks for.
        content.Mount({{"Config/WeaponFxConfig.asset.yaml", CONFIG},
                       {"Fx/Weapons/MuzzleFlash/Flash.template.yaml",
                        "ParticleSystem: \n/Sparks: {ParticleSystem: {collision: {enabled: true}}}"},
                       {"Fx/Weapons/Bullet/Tracer.template.yaml", effect},
                       {"Fx/Weapons/CharacterImpact/Hit.template.yaml", effect},
                       {"Fx/Weapons/GroundImpact/Dust.template.yaml", effect},
                       {"Fx/Weapons/ReflectedBullet/Deflect.template.yaml", effect}});
    }

    /// A soldier with a spine and a head, and a rifle whose muzzle is at 1.5 m.
    Ref<Quillon::Agent> SpawnSoldier(Vector3 position, bool hasHead = true, bool hasSpine = true,
                                     WeaponFamily family = WeaponFamily::AR)
    {
        const Ref<Quillon::Agent> agent = MakeAgent("Soldier", position);
        Engine::SceneObject& body = *agent->actor->sceneObject;
        // A bone left out moves the aim to the next place: from the head at 1.7 m to the spine at
        // 1.2 m, and from there to the soldier's own position.
        if (hasSpine) {
            Engine::SceneObject::Create("Bip Spine1", &body).transform.SetLocalPosition({0, 1.2f, 0});
        }
        if (hasHead) {
            Engine::SceneObject::Create("Bip Head", &body).transform.SetLocalPosition({0, 1.7f, 0});
        }
        agent->AddModule(New<HealthModule>(100.0f));
        agent->AddModule(New<TargetModule>());
        const auto rifle = New<WeaponConfig>();
        // The family picks the block of the config: AR takes its templates from ARFx, SG from
        // SGFx.
        rifle->weaponFamilyId = static_cast<uint32_t>(family);
        agent->AddModule(New<WeaponFxModule>(rifle));
        world->AddAgent(agent);
        return agent;
    }

    // Hangs a weapon with a BulletRoot on the soldier and registers it for the main slot. For a
    // soldier at the origin the muzzle is then at (0, 1.5, 0.5), the point that the expected
    // positions and distances start from. The agent must already have its WeaponFxModule.
    WeaponFxModule& Arm(Quillon::Agent& agent)
    {
        Engine::SceneObject& weapon = Engine::SceneObject::Create("Rifle", agent.actor->sceneObject.Get());
        Engine::SceneObject::Create("BulletRoot", &weapon).transform.SetLocalPosition({0, 1.5f, 0.5f});
        WeaponFxModule& fx = *agent.GetModule<WeaponFxModule>();
        fx.AddWeaponAnchors(WeaponSlot::MAIN, weapon);
        return fx;
    }

    // The effect must exist: an index whose template is missing yields null, which this would
    // dereference.
    static Vector3 Where(const WeaponFxModule& fx, int effect)
    {
        return fx.Effect(effect)->Owner().transform.Position();
    }
    static int Emitted(const WeaponFxModule& fx, int effect) { return fx.Effect(effect)->ParticleCount(); }

    Testing::ScratchContent content;
};

// The same effect is moved from shot to shot, so its position tells where the latest one landed.
TEST_F(WeaponFxModuleTest, AHitStrikesTheSpineOrOnACriticalTheHead)
{
    const Ref<Quillon::Agent> shooter = SpawnSoldier({0, 0, 0});
    WeaponFxModule& fx = Arm(*shooter);
    const Ref<Quillon::Agent> target = SpawnSoldier({0, 0, 10});
    shooter->GetModule<TargetModule>()->SetTargetAgent(target.Get());

    fx.ActivateShootingFX(false, false);
    EXPECT_TRUE(Testing::Near(Where(fx, 2), (Vector3{0, 1.2f, 10}), 1e-4f));
    EXPECT_TRUE(Testing::Near(Where(fx, 0), (Vector3{0, 1.5f, 0.5f}), 1e-4f));
    // The critical's aim point also ends the tracer's path. From the muzzle to the head is 9.502
    // m, which at 50 m/s takes 0.190 s, in place of the 0.1 s that the template gives.
    fx.ActivateShootingFX(true, false);
    EXPECT_TRUE(Testing::Near(Where(fx, 2), (Vector3{0, 1.7f, 10}), 1e-4f));
    // One particle for the hit on the spine and one for the hit on the head.
    EXPECT_EQ(Emitted(fx, 2), 2);

    // The tracer lives for its flight at its speed.
    EXPECT_NEAR(fx.Effect(1)->startLifetime.max, Math::Distance({0, 1.5f, 0.5f}, {0, 1.7f, 10}) / 50, 1e-5f);

    // Without a head a critical aims at the spine, and without either at the feet.
    const Ref<Quillon::Agent> headless = SpawnSoldier({2, 0, 10}, false);
    shooter->GetModule<TargetModule>()->SetTargetAgent(headless.Get());
    fx.ActivateShootingFX(true, false);
    EXPECT_TRUE(Testing::Near(Where(fx, 2), (Vector3{2, 1.2f, 10}), 1e-4f));
    const Ref<Quillon::Agent> bare = SpawnSoldier({4, 0, 10}, false, false);
    shooter->GetModule<TargetModule>()->SetTargetAgent(bare.Get());
    fx.ActivateShootingFX(true, false);
    EXPECT_TRUE(Testing::Near(Where(fx, 2), (Vector3{4, 0, 10}), 1e-4f));
}

TEST_F(WeaponFxModuleTest, TheFlashsSparksBounceOnTheBattlesGround)
{
    Engine::SceneObject& ground = Engine::SceneObject::Create("Ground");
    ground.AddComponent<GlobalFxCollisionGroundBehaviour>();
    RunFrames(1); // The ground counts from its first start.
    const Ref<Quillon::Agent> shooter = SpawnSoldier({0, 0, 0});
    WeaponFxModule& fx = Arm(*shooter);
    // The list starts with the flash's own system and goes on to its child. The first has no
    // collision enabled and so gets no plane; the second gets the ground object itself.
    const auto sparks = fx.Effect(0)->Owner().GetComponentsInChildren<Engine::ParticleSystem>();
    ASSERT_EQ(sparks.size(), 2u);
    EXPECT_TRUE(sparks[0]->Collision().planes.empty());
    ASSERT_EQ(sparks[1]->Collision().planes.size(), 1u);
    EXPECT_EQ(sparks[1]->Collision().planes[0].Get(), &ground);
}

TEST_F(WeaponFxModuleTest, AReflectingTargetDeflectsInsteadOfBeingStruck)
{
    const Ref<Quillon::Agent> shooter = SpawnSoldier({0, 0, 0});
    WeaponFxModule& fx = Arm(*shooter);
    const Ref<Quillon::Agent> target = SpawnSoldier({0, 0, 10});
    // The flag sits on the effects module of the target, while the shooter's module plays the
    // deflection. The target needs no weapon for this.
    target->GetModule<WeaponFxModule>()->isReflecting = true;
    shooter->GetModule<TargetModule>()->SetTargetAgent(target.Get());
    fx.ActivateShootingFX(false, false);
    // The deflection replaces the hit and is placed at the spine, where the hit would have been.
    EXPECT_EQ(Emitted(fx, 2), 0);
    EXPECT_EQ(Emitted(fx, 4), 1);
    EXPECT_TRUE(Testing::Near(Where(fx, 4), (Vector3{0, 1.2f, 10}), 1e-4f));
}

TEST_F(WeaponFxModuleTest, AMissingTemplateIsReportedAndLeavesOnlyItsOwnPartOfTheShotOut)
{
    // Arming as a shotgun loads the block with the missing template. That is reported once and
    // leaves a null at index 4, while the other effects are still made.
    const Ref<Quillon::Agent> shooter = SpawnSoldier({0, 0, 0}, true, true, WeaponFamily::SG);
    WeaponFxModule& fx = Arm(*shooter);
    EXPECT_EQ(1, console.Take("No effect template exists at Fx/Weapons/ReflectedBullet/Gone"));
    EXPECT_FALSE(fx.Effect(4));

    const Ref<Quillon::Agent> target = SpawnSoldier({0, 0, 10});
    // A reflecting target asks for just the effect that is missing. The flash and the tracer still
    // play, and the hit does not step in for the deflection.
    target->GetModule<WeaponFxModule>()->isReflecting = true;
    shooter->GetModule<TargetModule>()->SetTargetAgent(target.Get());
    fx.ActivateShootingFX(false, false);
    EXPECT_EQ(Emitted(fx, 0), 1);
    EXPECT_EQ(Emitted(fx, 1), 1);
    EXPECT_EQ(Emitted(fx, 2), 0);
}

TEST_F(WeaponFxModuleTest, AMissStrikesANearCoverOrFliesOff)
{
    // A cover 2 m before the target, whose object hangs beneath a node of its own. Shooters know the covers that
    // are there when they arrive.
    Engine::SceneObject& spot = Engine::SceneObject::Create("CoverSpot");
    // The cover is 2 m nearer and 1 m higher than the target's position, a squared distance of 5,
    // which is within the configured 9.
    spot.transform.SetPosition({0, 1, 8});
    Engine::SceneObject& mesh = Engine::SceneObject::Create("Mesh", &spot);
    world->AddSmartObject(New<Quillon::SmartObject>("Cover", "Cover", 0.5f, &mesh));
    const Ref<Quillon::Agent> shooter = SpawnSoldier({0, 0, 0});
    const Ref<Quillon::Agent> target = SpawnSoldier({0, 0, 10});
    WeaponFxModule& armed = Arm(*shooter);
    shooter->GetModule<TargetModule>()->SetTargetAgent(target.Get());

    // With a cover chance of 1 and a ground chance of 0 the outcome is certain, so the test needs
    // no seed.
    armed.ActivateShootingFX(false, true);
    EXPECT_EQ(Emitted(armed, 3), 1);
    // The impact lies on the side of the cover that faces the muzzle, half a metre from its
    // centre, as CoverSize says: about (0, 1.033, 7.501).
    const Vector3 front = Vector3{0, 1, 8} + Math::Normalize(Vector3{0, 1.5f, 0.5f} - Vector3{0, 1, 8}) * 0.5f;
    EXPECT_TRUE(Testing::Near(Where(armed, 3), front, 1e-3f));

    // Far from any cover the bullet is lost in the air, with no impact.
    target->actor->sceneObject->transform.SetPosition({20, 0, 10});
    // The target is now 20 m to the side of the cover, far over the limit. The flash counts its
    // second shot, while the impact keeps the one particle of the first.
    armed.ActivateShootingFX(false, true);
    EXPECT_EQ(Emitted(armed, 3), 1);
    EXPECT_EQ(Emitted(armed, 0), 2);
}

} // namespace
} // namespace Halberd

/*
 * Assembles whole soldiers and checks the result: the modules and their order, the held weapon and
 * its bullet anchors, body size and team material, and the flinch at a hit. AssembleSoldier()
 * returns the assembly controller before its work is finished, so a test can still bind a handler,
 * switch off the rifle or drop a reference. Tick() then lets the assembly run. Its completion
 * shows in two ways, initialize() turning true and the `initialized` signal, and a soldier that
 * lacks a required part reaches neither.
 */
#include "game/battle/assembly/SoldierPostAgentCreationController.h"

#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/assembly/HitReactionComponent.h"
#include "game/battle/assembly/TeamLookComponent.h"
#include "game/battle/assembly/WeaponSmartObjectComponent.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StuffModule.h"
#include "game/battle/modules/WeaponFxModule.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/game/BattleAgentTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using ::testing::ElementsAre;

// Lists the type names in the agent's own module order, which the first test compares position by
// position.
std::vector<std::string> ModuleNames(const Agent& agent)
{
    std::vector<std::string> names;
    for (const Ref<Quillon::AbstractModule>& module : agent.Modules()) {
        names.push_back(module->GetType().Name());
    }
    return names;
}

class SoldierAssemblyTest : public Testing::BattleAgentTest
{
protected:
    /// Counts the soldier's `initialized` signals from now on.
    void Count(SoldierPostAgentCreationController& assembly)
    {
        // Signals sent before this call are not counted, so tests call it ahead of the first
        // Tick().
        assembly.initialized.Bind({&assembly, [this](Agent&) { ++initializedCount; }});
    }

    /// The weapon effects' bullet anchors of the main, active and passive slots.
    static std::vector<SceneObject*> BulletAnchors(const Agent& soldier)
    {
        const auto weaponFx = soldier.GetModule<WeaponFxModule>();
        // The order main, active, passive has to match that of Anchors(), because tests compare
        // the two lists as wholes.
        return {weaponFx->GetWeaponBulletAnchor(WeaponSlot::MAIN), weaponFx->GetWeaponBulletAnchor(WeaponSlot::ACTIVE),
                weaponFx->GetWeaponBulletAnchor(WeaponSlot::PASSIVE)};
    }

    /// The rifle's bullet root for the main slot, then the body's objects at these paths.
    static std::vector<SceneObject*> Anchors(SoldierPostAgentCreationController& assembly, const char* active,
                                             const char* passive)
    {
        SceneObject& body = assembly.Owner();
        // A null path stands for a slot that is expected to have no anchor, and compares equal to
        // a null from BulletAnchors(). Find() is used for the other slots, so a wrong path must
        // not be mistaken for an empty slot.
        return {assembly.weaponSmartObjectController->Owner().Find("BulletRoot"), active ? body.Find(active) : nullptr,
                passive ? body.Find(passive) : nullptr};
    }

    // One counter serves every soldier passed to Count() in a test.
    int initializedCount = 0;
};

TEST_F(SoldierAssemblyTest, SoldiersOfBothTeamsGetEveryModuleInTheFixedOrder)
{
    auto& blue = AssembleSoldier({.name = "Okoro", .team = "Blue", .position = {3, 0, 0}});
    auto& red = AssembleSoldier({.name = "Brannock", .team = "Red", .position = {-3, 0, 0}});
    // Only Blue is counted, so the 1 expected below means that its signal came exactly once; Red's
    // completion is checked through initialize() alone.
    Count(blue);
    Tick(4);

    for (SoldierPostAgentCreationController* assembly : {&blue, &red}) {
        ASSERT_TRUE(assembly->initialize());
        const Agent& soldier = *assembly->GetComponent<Quillon::AgentController>()->agent;
        SCOPED_TRACE(assembly->Owner().Name());
        // The stock modules of the template come first, in the framework's order.
        EXPECT_THAT(ModuleNames(soldier),
                    ElementsAre("BodyModule", "LocomotionModule", "BlackboardModule", "AnimationModule",
                                "NavigationModule", "SmartObjectModule", "TargetModule", "StatusModule", "StatModule",
                                "FeedbackModule", "SoldierHealthModule", "ExtraLifeModule", "ShieldModule",
                                "AbilityModule", "AbilityFxModule", "OrderFxModule", "SoldierAnimationModule",
                                "ThreatModule", "StuffModule", "ArchetypeModule", "WeaponModule", "SoldierSfxModule",
                                "WeaponFxModule"));
        const auto blackboard = soldier.GetModule<Quillon::BlackboardModule>()->data;
        EXPECT_EQ(blackboard->Get<SoldierConfig>(BlackboardHelper::SOLDIER), assembly->soldierConfig);
        EXPECT_EQ(blackboard->Get<int>(BlackboardHelper::DEBUFF_ID_2), 0);
        // Assembly does not wake the soldier: it is complete and still carries the SLEEP tag.
        EXPECT_TRUE(soldier.GetModule<Quillon::ArchetypeModule>()->HasTag(TagHelper::SLEEP));
    }
    EXPECT_EQ(initializedCount, 1);
    EXPECT_EQ(blue.GetComponent<Quillon::AgentController>()->agent->teamName, "Blue");
    EXPECT_EQ(red.GetComponent<Quillon::AgentController>()->agent->teamName, "Red");
}

TEST_F(SoldierAssemblyTest, TheWeaponIsHeldAndServesTheMissingAbilitySlot)
{
    auto& assembly = AssembleSoldier({.name = "Okoro"});
    Tick(4);
    ASSERT_TRUE(assembly.initialize());
    const Agent& soldier = *assembly.GetComponent<Quillon::AgentController>()->agent;

    const auto smartObjects = soldier.GetModule<Quillon::SmartObjectModule>();
    const Ref<Quillon::SmartObject> rifle = assembly.weaponSmartObjectController->smartObject;
    EXPECT_EQ(smartObjects->GetCurrentSmartObject("Weapon"), rifle);
    // The overrider is held as a smart object too, on its own layer, so it does not push the rifle
    // out of the Weapon layer.
    EXPECT_EQ(smartObjects->GetCurrentSmartObject("AnimationOverrider"), assembly.animationOverrider->smartObject);
    EXPECT_TRUE(rifle->HasComponent<WeaponSmartObjectComponent>());

    // The rifle stands in for the missing active weapon until the launcher on the back takes its place; the passive
    // slot stays empty.
    const auto stuff = soldier.GetModule<StuffModule>();
    EXPECT_EQ(BulletAnchors(soldier), Anchors(assembly, "Rig/Back/Launcher/BulletRoot", nullptr));
    EXPECT_EQ(stuff->GetStuff(WeaponSlot::MAIN, 0), rifle);

    const Engine::Animator& animator = *soldier.GetModule<Quillon::AnimationModule>()->GetAnimator(0);
    EXPECT_TRUE(animator.keepStateOnDisable);
    // The shooting loop is switched on for automatic weapons only. The expected value is read from
    // the weapon itself, so the check does not depend on what this soldier carries.
    EXPECT_EQ(animator.GetBool(AnimatorHelper::BOOL_SHOOT_LOOP), assembly.weapon->FireType() == WeaponFireType::AUTO);
}

TEST_F(SoldierAssemblyTest, AWeaponCreatedLaterHoldsTheSignalBackUntilItExists)
{
    auto& assembly = AssembleSoldier({.name = "Okoro"});
    Count(assembly);
    Handle<SceneObject> rifle = &assembly.weaponSmartObjectController->Owner();
    // Done before the first tick, so that the rifle's smart object is not created along with the
    // soldier. The four ticks that complete a soldier in the other tests are then not enough.
    rifle->SetActive(false);
    Tick(4);
    EXPECT_FALSE(assembly.initialize());
    EXPECT_EQ(initializedCount, 0);

    // The launcher's anchor waited for the weapon effects, and still wins over the rifle.
    rifle->SetActive(true);
    // Nothing restarts the assembly by hand: it was waiting for the weapon and finishes by itself
    // within two ticks, with a single signal.
    Tick(2);
    EXPECT_TRUE(assembly.initialize());
    EXPECT_EQ(initializedCount, 1);
    const Agent& soldier = *assembly.GetComponent<Quillon::AgentController>()->agent;
    EXPECT_EQ(BulletAnchors(soldier), Anchors(assembly, "Rig/Back/Launcher/BulletRoot", nullptr));
}

TEST_F(SoldierAssemblyTest, OnTheFieldTheBodyAndWhatItHoldsAreDrawnLargerThanLifeAndOnAStandAtTheirOwnSize)
{
    auto& assembly = AssembleSoldier({.name = "Haddad", .team = "Red", .gameTemplates = true});
    Tick(4);
    ASSERT_TRUE(assembly.initialize());
    const auto& look = *assembly.GetComponent<TeamLookComponent>();
    // With a scale of 1 the size checks below would pass even if nothing were enlarged, so the
    // test stops here in that case.
    ASSERT_GT(look.fieldScale, 1);
    EXPECT_EQ(look.renderer->sharedMaterial, look.red);
    EXPECT_EQ(look.renderer->Owner().transform.LocalScale(), Vector3(look.fieldScale));
    // The weapon in the hand grows with the body, so that its shots leave from the end of the barrel that is drawn.
    const SceneObject* muzzle = assembly.weaponSmartObjectController->Owner().Find("BulletRoot");
    ASSERT_NE(muzzle, nullptr);
    // LossyScale includes the scales of all parents. The muzzle is reached through the weapon, so
    // this value shows that the hand's scale carries over to it.
    EXPECT_NEAR(muzzle->transform.LossyScale().y, look.fieldScale, 1e-4);

    // A body that a cinematic or a stand dresses, with no agent of its own, keeps its size.
    const Ref<Template> body = Resources::Require<Template>(assembly.soldierConfig->templateLowPath);
    auto& standing = *Instantiate(*body, {20, 0, 0}, Math::IDENTITY).GetComponent<TeamLookComponent>();
    // Dress() puts on the team's material, but leaves the scale at 1.
    standing.Dress("Red");
    EXPECT_EQ(standing.renderer->sharedMaterial, standing.red);
    EXPECT_EQ(standing.renderer->Owner().transform.LocalScale(), Math::ONE);
}

TEST_F(SoldierAssemblyTest, TheBodyFlinchesAtAHitThatTakesHealthAndNotAtAHealOrTheBlowThatKills)
{
    auto& assembly = AssembleSoldier({.name = "Haddad", .team = "Red", .gameTemplates = true});
    Tick(4);
    ASSERT_TRUE(assembly.initialize());
    const Agent& soldier = *assembly.GetComponent<Quillon::AgentController>()->agent;
    HealthModule& health = *soldier.GetModule<HealthModule>();
    auto& animator = *assembly.GetComponent<Engine::Animator>();
    const int layer = animator.GetLayerIndex("Additive_Hit");
    // Looks at the hit layer alone, so whatever the body plays on its other layers does not
    // matter.
    const auto flinches = [&] { return animator.GetCurrentState(layer).IsName("Unit_Hit"); };
    const float full = health.Health();

    struct Case
    {
        const char* what;
        float delta;
        bool flinch;
    };
    // The order counts, as all three changes hit the same soldier. With a full health of 100, the
    // hit leaves 90, the heal has room to bring it to 95, and the last blow of 200 kills whatever
    // is left.
    const Case cases[] = {
        {"a hit", -full * 0.1f, true},
        {"a heal", full * 0.05f, false},
        {"the blow that kills", -full * 2, false},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.what);
        // Half a second lets the previous flinch run out. Without this wait, and the check after
        // it, the flinch from the hit could be taken for one caused by the heal.
        RunSeconds(0.5);
        ASSERT_FALSE(flinches()) << "the last flinch is over";
        health.DeltaHealth(change.delta, DamageType::NORMAL, HealthModule::NO_AGENT, "", false, 0, {});
        // A single frame is enough for the animator to enter the flinch, and short enough that it
        // has not ended yet.
        RunFrames(1);
        EXPECT_EQ(flinches(), change.flinch);
    }
}

TEST_F(SoldierAssemblyTest, WithoutAWeaponOrAnOverriderTheSoldierNeverCompletes)
{
    struct Case
    {
        std::string_view missing;
        std::string_view error;
    };
    // The texts stop just before the agent's name, so they match the message whichever soldier is
    // reported.
    const Case cases[] = {
        {"weapon", "Can't find a weapon smart objet controller for agent "},
        {"overrider", "Can't find an animation overrider smart objet controller for agent "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.missing);
        auto& assembly = AssembleSoldier({.name = "Okoro"});
        Count(assembly);
        if (test.missing == "weapon") {
            // Only the assembly's reference is dropped, and before the first tick, so the assembly
            // finds it missing from the start.
            assembly.weaponSmartObjectController.Reset();
        } else {
            assembly.animationOverrider.Reset();
        }
        Tick(4);
        // Four ticks give one message: the missing part is reported once and not again on every
        // tick.
        EXPECT_EQ(console.Take(test.error), 1);
        EXPECT_FALSE(assembly.initialize());
        EXPECT_EQ(initializedCount, 0);
        // The fixture lives through both cases, so the count is cleared to keep a stray signal in
        // the first from failing the second as well.
        initializedCount = 0;
    }
}

} // namespace
} // namespace Halberd

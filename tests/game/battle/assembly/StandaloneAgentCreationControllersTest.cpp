/*
 * Checks what the sandbox controllers do to a soldier that the normal assembly has built. The
 * fixture puts the sandbox controller on the assembly's own scene object and ticks until there is
 * an agent. A test then adds the missing behaviour module through BecomeReady, and from there
 * looks at tags, health, critical chance or the ability's cooldown. The cooldown sits in a
 * configuration that outlives the soldier, so the sandbox has to be destroyed before the next
 * test.
 */
#include "game/battle/assembly/StandaloneAgentCreationControllers.h"

#include "ai/runtime/controllers/AgentController.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "framework/game/Game.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/game/BattleAgentTest.h"

namespace Halberd {

using Quillon::Agent;

/// A soldier of the real assembly that the sandbox also takes in hand. Its template has no behaviour module, which the
/// sandbox waits for.
class StandaloneAgentCreationControllersTest : public Testing::BattleAgentTest
{
protected:
    StandaloneAgentCreationControllersTest()
    {
        Vantor::Game::Instance().models.CreateModels(TypesOf<BattleSoldiersModel>());
        SoldierPostAgentCreationController& assembly = AssembleSoldier({.name = "Okoro"});
        sandbox = &assembly.Owner().AddComponent<StandaloneSoldierAgentCreationController>();
        sandbox->SetSoldierConfig(assembly.soldierConfig);
        // Bound before the first tick, so an announcement made during assembly would also be
        // caught.
        sandbox->initialized().Bind(
            {sandbox.Get(), [this](int agentId, StandaloneSoldierAgentCreationController&) { readyId = agentId; }});
        Tick(4);
        soldier = assembly.GetComponent<Quillon::AgentController>()->agent;
    }

    ~StandaloneAgentCreationControllersTest() override
    {
        // The sample configuration is shared with the other tests of the process.
        if (sandbox) {
            sandbox->Owner().Destroy();
            RunFrames(1);
        }
    }

    void BecomeReady()
    {
        // Readiness is checked with no frame in between, so it has to follow from the module's
        // arrival itself. A failed ASSERT leaves this helper but not the calling test.
        soldier->AddModule(New<Quillon::BehaviourModule>());
        ASSERT_TRUE(sandbox->isReady());
    }

    bool HasTag(std::string_view tag) const { return soldier->GetModule<Quillon::ArchetypeModule>()->HasTag(tag); }

    // Gives the first ability in active mode, or null if there is none. It reads the configuration
    // and not the agent, so it still works after the soldier is destroyed.
    Ref<AbilityConfig> Active() const
    {
        for (const Ref<AbilityConfig>& ability : config.Soldier("Okoro").abilityConfigs) {
            if (ability->mode == AbilityMode::ACTIVE) {
                return ability;
            }
        }
        return nullptr;
    }

    Handle<StandaloneSoldierAgentCreationController> sandbox;
    Ref<Agent> soldier;
    std::optional<int> readyId;
};

TEST_F(StandaloneAgentCreationControllersTest, TheSoldierIsReadyWhenTheLastModuleArrivesAndIsThenDeployedOnce)
{
    ASSERT_TRUE(soldier);
    EXPECT_FALSE(sandbox->isReady()) << "the behaviour module is missing";
    // Read before the soldier is ready, because readiness overwrites the shared value with
    // LONG_TIME.
    const float cooldown = Active()->cooldownDuration;

    BecomeReady();
    // An empty readyId equals no number, so this also proves that the listener ran.
    EXPECT_EQ(static_cast<int>(soldier->id), readyId);
    EXPECT_EQ(soldier.Get(), sandbox->agent());
    EXPECT_TRUE(HasTag(AbilityHelper::AUTO_CAST_TAG));
    EXPECT_FALSE(HasTag(TagHelper::SLEEP));
    EXPECT_FLOAT_EQ(StandaloneSoldierAgentCreationController::LONG_TIME, Active()->cooldownDuration);
    EXPECT_TRUE(Vantor::GameAccessor::GetModel<BattleSoldiersModel>()->GetSoldierAgent(soldier->id));

    // The deploy tag is a pulse: absent at first, present after 0.15 s and gone again by 0.25 s.
    EXPECT_FALSE(HasTag(TagHelper::DEPLOY));
    RunSeconds(0.15);
    EXPECT_TRUE(HasTag(TagHelper::DEPLOY));
    RunSeconds(0.1);
    EXPECT_FALSE(HasTag(TagHelper::DEPLOY));

    sandbox->Owner().Destroy();
    RunFrames(1);
    EXPECT_FLOAT_EQ(cooldown, Active()->cooldownDuration) << "the shared configuration gets its cooldown back";
}

TEST_F(StandaloneAgentCreationControllersTest, AnImmortalSoldierShakesOffItsDeath)
{
    BecomeReady();
    HealthModule& health = *soldier->GetModule<HealthModule>();
    // Lowered first, so that the last check shows a refill and not untouched health.
    health.SetHealth(10);
    soldier->GetModule<Quillon::ArchetypeModule>()->AddTag(TagHelper::KILLED);
    EXPECT_TRUE(HasTag(TagHelper::KILLED)) << "not immortal yet";

    // The tag has to come off first, so that the next AddTag is a new death for the immortal
    // soldier to react to.
    soldier->GetModule<Quillon::ArchetypeModule>()->RemoveTag(TagHelper::KILLED);
    sandbox->SetImmortal(true);
    soldier->GetModule<Quillon::ArchetypeModule>()->AddTag(TagHelper::KILLED);
    EXPECT_FALSE(HasTag(TagHelper::KILLED));
    EXPECT_FLOAT_EQ(health.MaxHealth(), health.Health());
}

TEST_F(StandaloneAgentCreationControllersTest, ForcedCriticalHitsKeepTheChanceToGiveBack)
{
    BecomeReady();
    // A reference into the module's stat, so each check below sees what the sandbox wrote without
    // fetching it again.
    float& chance = soldier->GetModule<StatModule>()->Stat().wsCritChance;
    chance = 0.2f;
    sandbox->SetCriticalHit(false);
    EXPECT_FLOAT_EQ(0, chance) << "nothing was saved";

    // Set again because the call above wiped it to 0. Now switching on stores 0.2 and writes the
    // largest float, and switching off puts 0.2 back.
    chance = 0.2f;
    sandbox->SetCriticalHit(true);
    EXPECT_FLOAT_EQ(std::numeric_limits<float>::max(), chance);
    sandbox->SetCriticalHit(false);
    EXPECT_FLOAT_EQ(0.2f, chance);
}

TEST_F(StandaloneAgentCreationControllersTest, TheTreeTesterKeepsItsTagUntilTheEndOfTheFrame)
{
    auto& tester = soldier->actor->sceneObject->AddComponent<StandaloneBTTesterPostAgentCreationController>();
    tester.archertypeTag = "PROBE";
    RunFrames(1);
    tester.AddAndRemoveTag();
    EXPECT_TRUE(HasTag("PROBE"));
    RunFrames(1);
    EXPECT_FALSE(HasTag("PROBE"));
}

} // namespace Halberd

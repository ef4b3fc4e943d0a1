/*
 * Lets a passive agent sleep until an active character comes near, and watches this through a
 * module that merely remembers whether it is paused. The activation module pauses and resumes the
 * other modules of its agent. Its verdict is applied at a tick and not on being added, which the
 * tests use to add or remove modules in between.
 */
#include "ai/runtime/perception/ActivationModule.h"

#include "ai/runtime/agents/Engine.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "support/ai/SensorTest.h"

namespace Quillon {
namespace {

class WorkModule final : public AbstractModule
{
    DECLARE_TYPE(WorkModule, AbstractModule);

public:
    bool isPaused = false;

    void Pause() override { isPaused = true; }
    void Resume() override { isPaused = false; }
};

class ActivationModuleTest : public SensorTest
{
protected:
    static Ref<ActivationModule> AddActivation(Agent& agent, bool isActiveCharacter)
    {
        const auto activation = New<Activation>();
        activation->activeCharacter = isActiveCharacter;
        activation->frustumSize = 2;
        agent.AddModule(New<ActivationModule>(activation));
        return agent.GetModule<ActivationModule>();
    }

    Ref<Agent> sleeper = SpawnBody({0, 0, 4});
};

TEST_F(ActivationModuleTest, RunsAPassiveAgentOnlyWhileAnActiveOneWalksBy)
{
    const auto work = sleeper->GetOrAddModule<WorkModule>();
    const auto activation = AddActivation(*sleeper, false);
    EXPECT_FALSE(activation->Active());
    // The agent counts as inactive at once, but its modules are paused at the next tick.
    EXPECT_FALSE(work->isPaused);
    Tick();
    EXPECT_TRUE(work->isPaused);

    const Ref<Agent> hero = SpawnBody({});
    AddActivation(*hero, true);
    const auto legs = New<LocomotionModule>(New<Engine>());
    hero->AddModule(legs);
    legs->Restore();
    legs->MoveTo({0, 0, 20});

    ASSERT_TRUE(RunUntil([&] { return !work->isPaused; }));
    EXPECT_TRUE(activation->Active());
    // The sleeper stands at z 4 with a size of 2, so the hero wakes it at 4 - 2 = 2 and lets it
    // sleep again at 4 + 2 = 6. The tolerance covers the distance walked before the change is
    // noticed.
    EXPECT_NEAR(hero->actor->position.z, 2, 0.3f);
    ASSERT_TRUE(RunUntil([&] { return work->isPaused; }));
    EXPECT_NEAR(hero->actor->position.z, 6, 0.3f);
}

TEST_F(ActivationModuleTest, PausesAModuleThatIsAddedToASleepingAgent)
{
    AddActivation(*sleeper, false);
    Settle();
    // The agent is already asleep here, so no change of state will come to pause the newcomer; it
    // has to be caught by itself.
    const auto work = sleeper->GetOrAddModule<WorkModule>();
    Tick();
    EXPECT_TRUE(work->isPaused);
}

TEST_F(ActivationModuleTest, PausesNothingOnceItIsRemoved)
{
    const auto work = sleeper->GetOrAddModule<WorkModule>();
    const auto activation = AddActivation(*sleeper, false);
    // The removal comes before any tick, so a pause that is still due must be dropped with the
    // module.
    sleeper->RemoveModule<ActivationModule>();
    Settle();
    EXPECT_FALSE(work->isPaused);
}

} // namespace
} // namespace Quillon

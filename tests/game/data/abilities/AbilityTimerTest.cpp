/*
 * Runs one ability's timer in a simulated world and checks its length, its position and the signal
 * it raises at the end. The first argument of StartTimer picks the cooldown or the channel, and
 * the fixture's listener gathers the reported states in elapsed.
 */
#include "game/data/abilities/Ability.h"
#include "support/ai/WorldTest.h"

namespace Halberd {
namespace {

/// An active ability with a cooldown of 20 seconds, the first of which starts halfway.
class AbilityTimerTest : public Quillon::WorldTest
{
protected:
    AbilityTimerTest()
    {
        ability->config->mode = AbilityMode::ACTIVE;
        ability->config->cooldownDuration = 20;
        ability->config->channelDuration = 0.5f;
        ability->Initialize(*world);
        ability->timerElapsed.Bind({ability.Get(), [this](Ability&, AbilityState state) { elapsed.push_back(state); }});
    }

    const Ref<Ability> ability = New<Ability>(New<AbilityConfig>(), 0.5f);
    std::vector<AbilityState> elapsed;
};

TEST_F(AbilityTimerTest, TheCooldownStatShortensItWithinBounds)
{
    // The stat divides the cooldown: 20 / 1.25 is 16. 20 / 0.05 would be 400 but stops at 200, and
    // 0.5 is raised to 1.
    EXPECT_FLOAT_EQ(Ability::GetAbilityCooldown(20, 0.25f), 16);
    EXPECT_FLOAT_EQ(Ability::GetAbilityCooldown(20, -0.95f), 200);
    EXPECT_FLOAT_EQ(Ability::GetAbilityCooldown(0.5f, 0), 1);
}

TEST_F(AbilityTimerTest, OnlyAnActiveAbilitysFirstCooldownHasAHeadStart)
{
    ability->state = AbilityState::COOLINGDOWN;
    ability->StartTimer(true, 0.25f);
    // A cooldown of 16 seconds that starts halfway has 8 left, so the signal must fall between 7.8
    // and 8.2.
    RunSeconds(7.8);
    EXPECT_TRUE(elapsed.empty());
    RunSeconds(0.4);
    EXPECT_EQ(elapsed, std::vector{AbilityState::COOLINGDOWN});

    ability->usageCount = 1;
    ability->StartTimer(true, 0.25f);
    EXPECT_EQ(ability->TimeLeft(), 16);

    ability->usageCount = 0;
    ability->config->mode = AbilityMode::PASSIVE;
    ability->StartTimer(true, 0.25f);
    EXPECT_EQ(ability->TimeLeft(), 16);
}

TEST_F(AbilityTimerTest, ACooldownCanBeMovedAndRescaledButAChannelCannot)
{
    ability->StartTimer(false, 0);
    EXPECT_FALSE(ability->ChangeCurrentTime(1, 0, 0));
    ability->UpdatedCooldownTimer(1);
    EXPECT_EQ(ability->TimeLeft(), 0.5f);

    ability->StartTimer(true, 0);
    // 20 / (1 + 1) halves the length, and the share already passed is kept: 10 of 20 becomes 5 of
    // 10.
    ability->UpdatedCooldownTimer(1);
    EXPECT_EQ(ability->TimerDuration(), 10);
    EXPECT_EQ(ability->CurrentTime(), 5);

    // The first argument is a share of the duration and the others are seconds: 5 + 0.25 * 10 - 2
    // + 1 is 6.5. Moving on by 20 more then stops at the duration, 10.
    EXPECT_TRUE(ability->ChangeCurrentTime(0.25f, -2, 1));
    EXPECT_EQ(ability->CurrentTime(), 6.5f);
    ability->ChangeCurrentTime(0, 20, 0);
    EXPECT_EQ(ability->CurrentTime(), 10);
}

TEST_F(AbilityTimerTest, ASnapshotStandsStillWhereTheAbilityWas)
{
    ability->StartTimer(true, 0.25f);
    // From a head start of 8 seconds, this leads to 12 of 16.
    ability->ChangeCurrentTime(0, 4, 0);
    const Ref<Ability> snapshot = ability->Snapshot();
    Tick(10);

    EXPECT_EQ(snapshot->TimerDuration(), 16);
    EXPECT_EQ(snapshot->CurrentTime(), 12);
    EXPECT_GT(ability->CurrentTime(), 12);
}

TEST_F(AbilityTimerTest, StoppingRaisesTheSignalAndDisposingDoesNot)
{
    ability->StartTimer(false, 0);
    ability->StopTimer();
    ability->StopTimer();
    EXPECT_EQ(elapsed.size(), 1u);

    // One signal is already counted, so a second entry would show that Dispose or the later ticks
    // had raised another.
    ability->StartTimer(false, 0, true);
    ability->Dispose();
    Tick(5);
    EXPECT_EQ(elapsed.size(), 1u);
}

} // namespace

} // namespace Halberd

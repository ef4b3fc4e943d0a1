/*
 * Checks the channel and cooldown widgets of the soldier canvas against a live AbilityModule.
 * Spawn builds an agent with its modules, puts it into the world, instantiates the canvas template
 * and binds the agent to the canvas's soldier views. A test then starts timers on the module, or
 * executes its events by hand, and reads visibility, fill and colour back through the accessors of
 * Soldier. The soldiers of one test share a world and one AbilityConfig, so they differ by team
 * and by the state of their own modules.
 */
#include "game/ui/battle/abilities/SoldierActiveAbilityView.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/battle/AbilityModel.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/ui/battle/abilities/SoldierAbilityChannelBehaviour.h"
#include "game/ui/battle/abilities/SoldierAbilityGaugeBehaviour.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using Gauge = SoldierAbilityGaugeBehaviour;

/// The game's soldier canvases over a soldier of each team whose active ability channels for 2 s and cools down for
/// 4 s.
class SoldierActiveAbilityViewTest : public GameTest
{
protected:
    // Keeps hold of the modules that a test drives after Spawn, next to the canvas whose widgets
    // answer to them.
    struct Soldier
    {
        Ref<Quillon::Agent> agent;
        Ref<AbilityModule> abilities;
        Ref<HealthModule> health;
        Handle<SceneObject> canvas;

        // Looks the view up anew on each call. Inactive objects are included because the widgets
        // start hidden and hide again on death; the result is dereferenced unchecked, so the
        // canvas template has to contain the view.
        SoldierActiveAbilityView& View() const
        {
            return *canvas->GetComponentInChildren<SoldierActiveAbilityView>(Inactive::INCLUDE);
        }
        SoldierAbilityChannelBehaviour& Channel() const { return *View().abilityChannelBehaviour(); }
        Gauge& Cooldown() const { return *View().abilityGaugeBehaviour(); }
    };

    // The shared config is filled in before a soldier is spawned from it. Automatic mode starts
    // off, which the test of a channel by hand depends on until it switches the mode itself.
    SoldierActiveAbilityViewTest()
    {
        FinishStartup();
        active->mode = AbilityMode::ACTIVE;
        active->type = AbilityType::DEFENSIVE;
        active->channelDuration = 2;
        active->cooldownDuration = 4;
        Get<AbilityModel>().SetAutoMode(false, true);
    }

    // The widgets are bound last, when the agent already has its modules and its place in the
    // world. "Blue" is the player's team in these tests and "Red" the enemy's.
    Soldier Spawn(std::string team)
    {
        Soldier soldier{.agent = New<Quillon::Agent>()};
        soldier.agent->teamName = std::move(team);
        soldier.abilities = New<AbilityModule>(std::vector{active}, Constants(), true, true);
        soldier.health = New<HealthModule>(100.0f);
        soldier.agent->AddModule(New<StatusModule>());
        soldier.agent->AddModule(New<Quillon::ArchetypeModule>(New<Quillon::Archetype>()));
        soldier.agent->AddModule(New<FeedbackModule>(nullptr, nullptr, nullptr));
        soldier.agent->AddModule(soldier.health);
        soldier.agent->AddModule(soldier.abilities);
        world->AddAgent(soldier.agent);
        soldier.canvas = &Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"));
        for (AbstractSoldierView* widget :
             soldier.canvas->GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
            widget->SetAgent(*world, *soldier.agent);
        }
        RunFrames(1);
        return soldier;
    }

    // The tuning values that the module gets instead of loaded configuration. Tests that need an
    // exact length ask GetAbilityTimerDuration for it rather than assume that the config's
    // duration is used unchanged.
    static AbilityModule::Constants Constants()
    {
        using namespace ConstantsIdHelper;
        return {{ABILITY_CHANNEL_VALUE, 1.5f},
                {ABILITY_START_CHARGE_PERCENT, 0.5f},
                {ABILITY_CAST_AUTO_MODE_DELAY_DURATION, 2},
                {ABILITY_TRANSITION_VIGOR_DEBUFF, 0.2f},
                {ABILITY_TRANSITION_PERCENT_IF_CHANNELED, 0.5f},
                {ABILITY_TRANSITION_PERCENT_IF_USED, 0.25f}};
    }

    // The ability is addressed by name within the given soldier's own module, so a shared config
    // does not start a channel on the other soldiers.
    void StartChannel(const Soldier& soldier) const { soldier.abilities->ChannelByBTName(active->BtName()); }
    void StartCooldown(const Soldier& soldier) const { soldier.abilities->StartCooldown(active->BtName()); }

    // Member initializers run before the constructor's body, so the config exists by the time its
    // fields are set there.
    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    Ref<AbilityConfig> active = New<AbilityConfig>();
};

TEST_F(SoldierActiveAbilityViewTest, AnEnemysChannelFillsOverItsTimeAndFlashesOnce)
{
    const Soldier enemy = Spawn("Red");
    EXPECT_FALSE(enemy.Channel().Owner().IsActiveSelf()) << "hidden until a channel starts";
    StartChannel(enemy);
    const float duration = enemy.abilities->GetAbilityTimerDuration(active->BtName());
    ASSERT_GT(duration, 0);
    // Half of the duration should give a fill of 0.5; the tolerance of 0.05 absorbs the steps of
    // whole frames.
    RunSeconds(duration / 2);
    EXPECT_TRUE(enemy.Channel().IsPlaying());
    EXPECT_NEAR(enemy.Channel().FillAmount(), 0.5f, 0.05f);
    EXPECT_EQ(enemy.Cooldown().ForegroundColor(), Gauge::READY_COLOR) << "the gauge flashed for the channel";

    // Together with the half already run this makes 1.5 durations, so the channel is past its end
    // and the fill has to rest at exactly 1.
    RunSeconds(duration);
    EXPECT_FALSE(enemy.Channel().IsPlaying());
    EXPECT_EQ(enemy.Channel().FillAmount(), 1);
    // Executed by hand to deliver an end when the fill has already finished by itself.
    enemy.abilities->abilityChannelEnded.Execute(*enemy.abilities, *active);
    EXPECT_FALSE(enemy.Channel().IsPlaying()) << "the module's end after the frame's is no second flash";
}

TEST_F(SoldierActiveAbilityViewTest, APlayersChannelByHandRunsNoFillAndAnAutomaticOneDoes)
{
    const Soldier player = Spawn("Blue");
    StartChannel(player);
    EXPECT_FALSE(player.Channel().IsPlaying());

    // No time passes between the two starts, so the change of mode is what has to make the fill
    // appear.
    Get<AbilityModel>().SetAutoMode(true, true);
    StartChannel(player);
    EXPECT_TRUE(player.Channel().IsPlaying());
}

TEST_F(SoldierActiveAbilityViewTest, ACancelledOrInterruptedChannelNeverFlashesAfterwards)
{
    const Soldier enemy = Spawn("Red");
    // Pointers to the two event members let one loop body cover both ways of stopping. The braces
    // deduce an initializer list, so both events must have the same type.
    const auto stops = {&AbilityModule::abilityCancelled, &AbilityModule::abilityInterrupted};
    for (const auto stop : stops) {
        StartChannel(enemy);
        RunSeconds(0.5);
        (enemy.abilities.Get()->*stop).Execute(*enemy.abilities, *active);
        EXPECT_FALSE(enemy.Channel().IsPlaying());
        EXPECT_FALSE(enemy.Channel().isChannelDisplayed());
        // With the 0.5 s before the stop this makes 3.5 s, more than the configured 2 s of
        // channel, so a fill that kept running would have had time to reach 1.
        RunSeconds(3);
        EXPECT_LT(enemy.Channel().FillAmount(), 1) << "the fill stopped where the channel ended";
    }
    enemy.abilities->abilityCancelled.Execute(*enemy.abilities, *active);
    EXPECT_FALSE(enemy.Channel().IsPlaying()) << "a cancel of no channel does nothing";
}

TEST_F(SoldierActiveAbilityViewTest, TheGaugeFillsWithTheCooldownAndStopsWithTheWorld)
{
    const Soldier player = Spawn("Blue");
    StartCooldown(player);
    const float duration = player.abilities->GetAbilityTimerDuration(active->BtName());
    ASSERT_GT(duration, 0);
    EXPECT_TRUE(player.Cooldown().Owner().IsActiveSelf());
    EXPECT_EQ(player.Cooldown().ForegroundColor(), Gauge::DISABLED_COLOR);
    RunSeconds(duration / 4);
    EXPECT_NEAR(player.Cooldown().FillAmount(), 0.25f, 0.05f);

    world->Pause(0);
    RunSeconds(1);
    EXPECT_NEAR(player.Cooldown().FillAmount(), 0.25f, 0.05f);
    // Set while the world is still paused, so that the world's resume finds the module held by its
    // own flag and the gauge has to stay at a quarter.
    player.abilities->modulePaused = true;
    world->Resume(0);
    RunSeconds(1);
    EXPECT_NEAR(player.Cooldown().FillAmount(), 0.25f, 0.05f) << "the module is paused of its own";
    player.abilities->modulePaused = false;
    // The flag is already cleared, so the resume after this pause is the first one to find the
    // module free to go on.
    world->Pause(0);
    world->Resume(0);
    // A quarter is filled already, so a whole duration more overshoots the end and the gauge has
    // to stop at exactly 1.
    RunSeconds(duration);
    EXPECT_EQ(player.Cooldown().FillAmount(), 1);
}

TEST_F(SoldierActiveAbilityViewTest, ASoldiersDeathHidesBothWidgetsForGood)
{
    const Soldier enemy = Spawn("Red");
    StartChannel(enemy);
    enemy.health->Kill();
    EXPECT_FALSE(enemy.Channel().Owner().IsActiveSelf());
    EXPECT_FALSE(enemy.Cooldown().Owner().IsActiveSelf());
    // Both timers are started again on the dead soldier, because a start is what would normally
    // bring the widgets back.
    StartCooldown(enemy);
    StartChannel(enemy);
    EXPECT_FALSE(enemy.Channel().Owner().IsActiveSelf());
    EXPECT_FALSE(enemy.Cooldown().Owner().IsActiveSelf());
}

TEST_F(SoldierActiveAbilityViewTest, TheHeadOfTheManaQueueIsYellowAndTheOthersThatWaitAreGrey)
{
    const Soldier first = Spawn("Blue");
    const Soldier second = Spawn("Blue");
    const Soldier enemy = Spawn("Red");
    for (const Soldier* soldier : {&first, &second, &enemy}) {
        // Each gauge is first brought out of its cooldown, so that the colours checked below come
        // from the queue and not from a running timer.
        soldier->abilities->EndCooldown(active->BtName(), false);
        soldier->Cooldown().SetNextAbilityMode();
    }
    AbilityModel& model = Get<AbilityModel>();
    // Just the first soldier is queued. The second shares its team and has to turn grey, while the
    // enemy keeps its ready colour; no frame runs in between, so the gauges must react within the
    // call.
    model.RegisterInManaQueue(first.agent->id, "Blue");
    EXPECT_EQ(first.Cooldown().ForegroundColor(), Gauge::READY_COLOR);
    EXPECT_EQ(second.Cooldown().ForegroundColor(), Gauge::DISABLED_COLOR);
    EXPECT_EQ(enemy.Cooldown().ForegroundColor(), Gauge::READY_COLOR) << "the other team's queue is not its own";
}

} // namespace
} // namespace Testing

/*
 * Checks that a soldier whose health reaches zero is marked as killed, loses its colliders and
 * switches to its death rule within the same health change. Both soldiers run the watcher, and the
 * tests change their health directly, with no fight. Further cases cover immortality, the removal
 * of one watched soldier, and the cancelling of a player's pending cast when its caster dies.
 */
#include "game/battle/watchers/HealthWatcher.h"
#include "WatcherTest.h"
#include "engine/physics/colliders/PrimitiveColliders.h"
#include "engine/scene/SceneObject.h"
#include "framework/game/Game.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/services/CancelAbilityCommand.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/TagHelper.h"

namespace Halberd {
namespace {

using Quillon::Agent;

// Fight has no condition, so a living soldier runs it; the priority of 100 lets Dead take over as
// soon as the tag is set.
constexpr char SOLDIER[] = R"(
watchers: {healthWatcher: }
rules:
  Fight:
  Dead: {when: KILLED, priority: 100}
)";

} // namespace

class HealthWatcherTest : public WatcherTest
{
protected:
    HealthWatcherTest()
    {
        MountArchetype("Soldier", SOLDIER);
        okoro = SpawnSoldier({.name = "Okoro", .team = "Blue", .archetype = "Soldier"});
        kowal = SpawnSoldier({.name = "Kowal", .team = "Red", .archetype = "Soldier"});
    }

    Ref<Agent> okoro;
    Ref<Agent> kowal;
};

TEST_F(HealthWatcherTest, ASoldierAtZeroHitPointsDiesWithinTheBlow)
{
    // The collider sits on a child object, so the check below shows that death reaches the limbs
    // and not just the soldier's own object.
    auto& limb = SceneObject::Create("Limb", okoro->actor->sceneObject.Get()).AddComponent<SphereCollider>();
    const Ref<HealthModule> health = okoro->GetModule<HealthModule>();
    std::vector<std::string> seenByLaterListener;
    // Bound after the spawn, hence behind the watcher's listener. It notes the rule at the moment
    // of the change: Fight at half health, Dead at zero. A switch put off to the next frame would
    // record Fight twice.
    health->healthChanged.Bind({health.Get(), [&](HealthModule&) { seenByLaterListener.push_back(RuleOf(*okoro)); }});

    SetHealthRatio(*okoro, 0.5f, kowal.Get());
    EXPECT_TRUE(health->IsAlive());
    EXPECT_EQ(RuleOf(*okoro), "Fight");

    SetHealthRatio(*okoro, 0, kowal.Get());
    EXPECT_FALSE(health->IsAlive());
    EXPECT_TRUE(HasTag(*okoro, TagHelper::KILLED));
    EXPECT_FALSE(limb.IsEnabled()) << "a dead soldier takes no more hits";
    EXPECT_EQ(seenByLaterListener, (std::vector<std::string>{"Fight", "Dead"}))
        << "the death rule runs before the change's other listeners";
}

TEST_F(HealthWatcherTest, AnImmortalSoldierAndASoldierAboveZeroLiveOn)
{
    const Ref<HealthModule> health = kowal->GetModule<HealthModule>();
    health->SetImmortal(true);
    SetHealthRatio(*kowal, 0);
    EXPECT_TRUE(health->IsAlive());
    EXPECT_FALSE(HasTag(*kowal, TagHelper::KILLED));

    // Mortal again, with a hundredth of a hit point. The heal of 0 reports a change without moving
    // the value, and anything above zero must count as alive.
    health->SetImmortal(false);
    health->SetHealth(0.01f);
    health->DeltaHealth(0, DamageType::HEAL, HealthModule::NO_AGENT, "", false, 0, {});
    EXPECT_TRUE(health->IsAlive());
}

TEST_F(HealthWatcherTest, RemovingOneSoldierLeavesTheWatcherToTheOthers)
{
    world->RemoveAgent(*kowal);
    // The removal is given time to take effect, and the assertion makes sure Kowal is gone before
    // Okoro is hurt. The watcher must still answer for the soldier who stays.
    Tick(2);
    ASSERT_FALSE(world->HasAgent(*kowal));

    SetHealthRatio(*okoro, 0);
    EXPECT_TRUE(HasTag(*okoro, TagHelper::KILLED));
    EXPECT_EQ(RuleOf(*okoro), "Dead");
}

TEST_F(HealthWatcherTest, OnlyAPlayerSoldierThatDiesWaitingForItsCastEndsThePlayersCastMode)
{
    int cancels = 0;
    const auto cancel = [&](const Vantor::AnyCommand&) { ++cancels; };
    Vantor::Game::Instance().dispatcher.BindHandler(TypeOf<CancelAbilityCommand>(),
                                                    Vantor::CommandHandler::Unowned(cancel));
    for (const Ref<Agent>& soldier : {okoro, kowal}) {
        const auto abilities = New<AbilityModule>(config.Soldier("Haddad").abilityConfigs,
                                                  config.constants->abilityModuleById, true, true);
        soldier->AddModule(abilities);
        abilities->StartAbilitiesCooldowns();
        abilities->ForceWaitForChannel();
        // Asserted because the case rests on it: unless the enemy really is waiting for its cast,
        // the count of 0 after its death would prove nothing.
        ASSERT_EQ(abilities->GetAbilityState(AbilityMode::ACTIVE), AbilityState::WAITING_FOR_CHANNEL);
    }

    // The enemy dies first, while the count is still 0; the single cancel afterwards can then only
    // come from Okoro.
    SetHealthRatio(*kowal, 0);
    EXPECT_EQ(cancels, 0) << "the enemy's casts are not the player's";
    SetHealthRatio(*okoro, 0);
    EXPECT_EQ(cancels, 1);
}

} // namespace Halberd

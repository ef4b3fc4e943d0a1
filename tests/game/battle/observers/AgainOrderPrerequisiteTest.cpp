/*
 * Checks that a team's "again" order is unlocked while at least one soldier has used its active
 * ability and still waits for the cooldown. No ability is cast here: the tests execute the ability
 * and health modules' signals themselves, and the bound prerequisite answers by updating its
 * candidate and dying ids and the order's lock. Models have to be registered and the prerequisite
 * attached before its reactions can be seen, which the constructor does for all tests; the last
 * one attaches a second prerequisite in the opposite order.
 */
#include "game/battle/observers/AgainOrderPrerequisite.h"
#include "framework/tessel/ContextHandler.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrderType.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "support/ai/BehaviourTest.h"
#include "support/game/FixedBattleState.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

constexpr uint32_t AGAIN = static_cast<uint32_t>(OrderType::AGAIN);

/// Blue soldiers with an active ability, whose "again" order starts locked. The prerequisite is bound to each
/// soldier before its modules exist.
class AgainOrderPrerequisiteTest : public Quillon::BehaviourTest
{
protected:
    AgainOrderPrerequisiteTest()
    {
        const Ref<OrderConfig> config = New<OrderConfig>();
        config->id = AGAIN;
        configs.ordersById.Add(AGAIN, config);
        // The selection is made from the configurations, so the order's entry must be added before
        // this, and the order can be looked up only afterwards.
        orders.SetOrdersSelection(configs, "Blue", std::array{AGAIN});
        again = orders.FindOrder("Blue", AGAIN);
        // Locked with the prerequisite's own bit, the one it is expected to clear and set again.
        again->Lock(true, AgainOrderPrerequisite::LOCK_BIT);
        active->mode = AbilityMode::ACTIVE;
        prerequisite.OnModelsReady();
        prerequisite.isAttached(true);
    }

    // Keeps only the two modules whose signals the tests execute. The agent itself is reached
    // through the ability module's `owner`.
    struct Soldier
    {
        Ref<AbilityModule> abilities;
        Ref<HealthModule> health;
    };

    Soldier Spawn()
    {
        const Ref<Quillon::Agent> agent = SpawnAgent();
        world->GetTeamByName("Blue")->Add(*agent);
        prerequisite.BindEntity(*agent);
        Soldier soldier{New<AbilityModule>(std::vector{active}, Constants(), true, true), New<HealthModule>(100.0f)};
        agent->AddModule(soldier.abilities);
        agent->AddModule(soldier.health);
        return soldier;
    }

    // Only announces that the ability ended. No cooldown is started, so time plays no part and
    // CooledDown must be called to finish the wait.
    void Ended(const Soldier& soldier) { soldier.abilities->abilityEnded.Execute(*soldier.abilities, *active); }
    void CooledDown(const Soldier& soldier)
    {
        soldier.abilities->abilityCooldownEnded.Execute(*soldier.abilities, *active);
    }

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

    static OrdersModel& AddOrdersModel()
    {
        // Called from a member initialiser: the model is registered before the prerequisite is
        // constructed and before the constructor's body uses `orders`.
        Tessel::ContextHandler::GetInstance().models.AddModel<OrdersModel>();
        return *GetTesselModel<OrdersModel>(nullptr);
    }

    OrdersConfigModel configs;
    OrdersModel& orders = AddOrdersModel();
    Ref<Order> again;
    Ref<AbilityConfig> active = New<AbilityConfig>();
    AgainOrderPrerequisite prerequisite;
};

TEST_F(AgainOrderPrerequisiteTest, TheOrderIsOpenWhileASoldierWaitsForItsActiveCooldown)
{
    const Soldier first = Spawn();
    const Soldier second = Spawn();
    Ended(first);
    EXPECT_FALSE(again->IsLocked());
    Ended(second);
    // A second end for the same soldier adds no second entry; there are still two candidates.
    Ended(second);
    EXPECT_EQ(prerequisite.candidateIds().size(), 2u);

    // One of two candidates is left, so the order stays open. It locks when the second has cooled
    // down too.
    CooledDown(first);
    EXPECT_FALSE(again->IsLocked());
    CooledDown(second);
    EXPECT_TRUE(again->IsLocked());

    // A passive ability plays no part.
    const Ref<AbilityConfig> passive = New<AbilityConfig>();
    passive->mode = AbilityMode::PASSIVE;
    first.abilities->abilityEnded.Execute(*first.abilities, *passive);
    EXPECT_TRUE(prerequisite.candidateIds().empty());
}

TEST_F(AgainOrderPrerequisiteTest, NothingChangesWhileAnOrderIsPlayingForTheTeam)
{
    const Soldier soldier = Spawn();
    // With an order in play the soldier is still recorded as a candidate, but the lock does not
    // move.
    orders.SetOrderState(again, OrderState::INIT);
    Ended(soldier);
    EXPECT_TRUE(again->IsLocked());
    EXPECT_EQ(prerequisite.candidateIds().size(), 1u);
}

TEST_F(AgainOrderPrerequisiteTest, ADyingCandidateComesBackWhenRevivedAndIsDroppedWhenKilled)
{
    const Soldier soldier = Spawn();
    Ended(soldier);
    // Dying moves the id from the candidates to the dying, and the order stays open because a
    // revival would bring the soldier back.
    soldier.health->dying.Execute(*soldier.health);
    EXPECT_TRUE(prerequisite.candidateIds().empty());
    EXPECT_EQ(prerequisite.dyingCandidateIds().size(), 1u);
    EXPECT_FALSE(again->IsLocked());

    soldier.health->revived.Execute(*soldier.health);
    EXPECT_EQ(prerequisite.candidateIds().size(), 1u);
    EXPECT_TRUE(prerequisite.dyingCandidateIds().empty());

    soldier.health->killed.Execute(*soldier.health);
    EXPECT_TRUE(prerequisite.candidateIds().empty());
    EXPECT_TRUE(again->IsLocked());
}

TEST_F(AgainOrderPrerequisiteTest, TheLastCandidatesDeathClosesTheOrderThoughItWasDyingFirst)
{
    const Soldier first = Spawn();
    const Soldier second = Spawn();
    Ended(first);
    Ended(second);
    // In the second pass no candidate is left and a single dying soldier holds the order open.
    // Only its death, with both lists empty, locks the order.
    for (const Soldier* soldier : {&first, &second}) {
        soldier->health->dying.Execute(*soldier->health);
        EXPECT_FALSE(again->IsLocked()) << "a dying soldier may yet be revived";
        soldier->health->killed.Execute(*soldier->health);
    }
    EXPECT_TRUE(prerequisite.dyingCandidateIds().empty());
    EXPECT_TRUE(again->IsLocked());
}

TEST_F(AgainOrderPrerequisiteTest, AnAttachmentBeforeTheModelsListensToTheBattleOnceTheyAreThereUntilItsEnd)
{
    Tessel::ContextHandler::GetInstance().models.AddModel<BattleModel>();
    BattleModel& battle = *GetTesselModel<BattleModel>(nullptr);
    AgainOrderPrerequisite late;
    // Attached first and told of the models second, the reverse of the fixture's own prerequisite.
    // It must catch up on the battle once OnModelsReady is called.
    late.isAttached(true);
    late.OnModelsReady();
    const Soldier soldier = Spawn();
    // This binding comes after the modules exist, unlike the one in Spawn. Both prerequisites now
    // follow the soldier, but only `late` is examined.
    late.BindEntity(*soldier.abilities->owner.Lock());
    const auto enter = [&battle](BattleStateType state) {
        Testing::FixedBattleState phase(state);
        battle.ChangeBattleState(phase);
    };

    Ended(soldier);
    ASSERT_EQ(late.candidateIds().size(), 1u);
    enter(BattleStateType::END_WAVE);
    EXPECT_TRUE(late.candidateIds().empty()) << "a wave's end clears the candidates";

    enter(BattleStateType::OUT_OF_BATTLE);
    // The list was emptied by the first wave's end, so a new candidate is needed to show that a
    // second END_WAVE no longer clears it.
    Ended(soldier);
    enter(BattleStateType::END_WAVE);
    EXPECT_EQ(late.candidateIds().size(), 1u) << "no longer listening after the battle";
    late.Dispose();
}

} // namespace
} // namespace Halberd

/*
 * Plays single orders in a running fight and compares what the soldiers' stats, health, ability
 * state or tags were with what they become. The constructor registers the models, selects orders
 * for Blue, enlists both teams and only then brings up the supervisor, since each step rests on
 * the ones before. A test finds its order by tag and hands it to Play, then to Stop where the
 * effect should wear off again. Both helpers only set states on OrdersModel and run frames until
 * the order has moved on, so the effects come from the running scene and not from the test.
 */
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "framework/tessel/ContextHandler.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/SoldierOrdersModel.h"
#include "support/game/FightTest.h"

namespace Testing {
namespace {

using Halberd::Order;
using Halberd::OrdersModel;
using Halberd::OrderState;
using Quillon::Agent;

/// The player's order supervisor of the battle scene, from its template, with two soldiers a side, playing the
/// sample game's orders by the order model's states.
class OrderFightTest : public FightTest
{
protected:
    OrderFightTest()
    {
        // Orders() dereferences the model it looks up without a check, so OrdersModel has to be
        // registered before the selection below.
        Tessel::ContextHandler::GetInstance().models.AddModel<OrdersModel>();
        Tessel::ContextHandler::GetInstance().models.AddModel<Halberd::SoldierOrdersModel>();
        std::vector<uint32_t> ids;
        for (const auto& [id, order] : config.orders->ordersById) {
            ids.push_back(id);
        }
        // Every order of the tables is selected for Blue, so OrderTagged can ask the model for
        // whichever id carries its tag.
        Orders().SetOrdersSelection(*config.orders, "Blue", ids);
        blue = &Enlist({.name = "Brannock", .position = {0, 0, -4}});
        Enlist({.name = "Okoro", .position = {1.5f, 0, -4}, .row = 1});
        red = &Enlist({.name = "Picket", .team = "Red", .position = {0, 0, 4}, .heading = 180});
        Enlist({.name = "Collector", .team = "Red", .position = {1.5f, 0, 4}, .heading = 180, .row = 1});
        // Damage from anything but an order would blur the comparisons, such as Blue's full health
        // after the air strike.
        HoldFire(true);
        // The supervisor comes last, when the models, the selection and all four soldiers exist;
        // the frames after it let it settle before a test acts.
        Engine::Instantiate(
            *Engine::Resources::Require<Engine::Template>("Templates/Battle/Supervisors/OrderSupervisor"));
        RunFrames(3);
    }

    static OrdersModel& Orders() { return *Halberd::GetTesselModel<OrdersModel>(nullptr); }

    Order& OrderTagged(std::string_view tagInit) const
    {
        // The tables give the id for a tag, and the model gives Blue's live order for that id. The
        // loop's config hides the fixture's only inside the body, so the range still reads the
        // fixture's.
        for (const auto& [id, config] : config.orders->ordersById) {
            if (config->tagInit == tagInit) {
                return *Orders().FindOrder("Blue", id);
            }
        }
        throw std::runtime_error("no such order");
    }

    /// Launches the order, as the player's tap and the interface would, up to its playing.
    void Play(Order& order, Agent* mainAgent = nullptr)
    {
        Orders().SetOrderState(&order, OrderState::INIT);
        // A failed assertion leaves only this helper: the calling test goes on, with an order that
        // was never made active.
        ASSERT_TRUE(RunUntil([&] { return order.State() != OrderState::INIT; }, 2));
        if (mainAgent) {
            // The main agent is set once the order has left INIT and before it turns ACTIVE, so
            // the effect finds its target when it starts. Orders for a whole team pass none and
            // skip this.
            Orders().SetOrderMainAgentId(&order, mainAgent->id);
        }
        Orders().SetOrderState(&order, OrderState::ACTIVE);
        RunFrames(3);
    }

    void Stop(Order& order)
    {
        Orders().SetOrderState(&order, OrderState::STOP);
        // Reaching COOLDOWN shows that the order has ended; two more frames let its effects be
        // taken back before stats are read.
        ASSERT_TRUE(RunUntil([&] { return order.State() == OrderState::COOLDOWN; }, 2));
        RunFrames(2);
    }

    static float StatOf(const Agent& soldier, Halberd::StatType stat)
    {
        return soldier.GetModule<Halberd::StatModule>()->Stat()[stat];
    }

    Agent* blue = nullptr;
    Agent* red = nullptr;
};

TEST_F(OrderFightTest, HoldArmsTheSquadForAsLongAsItPlays)
{
    // Stats are compared with a reading taken before the order, so the test holds whatever the
    // soldier's own value is: from 0.1 it expects 0.5 during the order and 0.1 after it.
    const float before = StatOf(*blue, Halberd::StatType::DAMAGE_REDUCTION);
    Order& hold = OrderTagged("ORDER_INIT_HOLD");
    Play(hold);
    EXPECT_FLOAT_EQ(StatOf(*blue, Halberd::StatType::DAMAGE_REDUCTION), before + 0.4f);
    Stop(hold);
    EXPECT_FLOAT_EQ(StatOf(*blue, Halberd::StatType::DAMAGE_REDUCTION), before);
}

TEST_F(OrderFightTest, FocusFireExposesTheChosenEnemyAndSteadiesTheSquad)
{
    const float exposure = StatOf(*red, Halberd::StatType::DAMAGE_REDUCTION);
    const float accuracy = StatOf(*blue, Halberd::StatType::WS_ACCURACY);
    Order& focus = OrderTagged("ORDER_INIT_FOCUS_FIRE");
    Play(focus, red);
    // Less damage reduction means more damage taken, hence the minus. The accuracy gain is checked
    // by direction alone, while both stats must return to their first readings after Stop.
    EXPECT_FLOAT_EQ(StatOf(*red, Halberd::StatType::DAMAGE_REDUCTION), exposure - 0.15f);
    EXPECT_GT(StatOf(*blue, Halberd::StatType::WS_ACCURACY), accuracy);
    Stop(focus);
    EXPECT_FLOAT_EQ(StatOf(*red, Halberd::StatType::DAMAGE_REDUCTION), exposure);
    EXPECT_FLOAT_EQ(StatOf(*blue, Halberd::StatType::WS_ACCURACY), accuracy);
}

TEST_F(OrderFightTest, AirStrikeHitsTheChosenEnemyHardestAndThoseNearIt)
{
    const auto target = red->GetModule<Halberd::HealthModule>();
    const float full = target->Health();
    Play(OrderTagged("ORDER_INIT_AIR_STRIKE"), red);
    EXPECT_LT(target->Health(), full);
    EXPECT_EQ(blue->GetModule<Halberd::HealthModule>()->Health(), blue->GetModule<Halberd::HealthModule>()->MaxHealth())
        << "only enemies are struck";
}

TEST_F(OrderFightTest, AgainReadiesTheChosenSoldiersAbility)
{
    const auto abilities = blue->GetModule<Halberd::AbilityModule>();
    abilities->StartCooldown("ActiveAbility");
    RunFrames(2);
    // Without this check the last expectation could pass on an ability that never was cooling
    // down.
    ASSERT_EQ(abilities->GetAbilityState(Halberd::AbilityMode::ACTIVE), Halberd::AbilityState::COOLINGDOWN);
    Play(OrderTagged("ORDER_INIT_AGAIN"), blue);
    EXPECT_NE(abilities->GetAbilityState(Halberd::AbilityMode::ACTIVE), Halberd::AbilityState::COOLINGDOWN);
}

TEST_F(OrderFightTest, CombatAidHealsTheSquad)
{
    const auto health = blue->GetModule<Halberd::HealthModule>();
    // From half health the order must restore more than a tenth of the maximum: with 1000 points,
    // 500 has to rise above 600.
    health->SetHealth(health->MaxHealth() * 0.5f);
    Play(OrderTagged("ORDER_INIT_COMBAT_AID"));
    EXPECT_GT(health->Health(), health->MaxHealth() * 0.6f);
}

TEST_F(OrderFightTest, BlackoutSilencesTheEnemy)
{
    Play(OrderTagged("ORDER_INIT_EMP_ORDER"));
    EXPECT_TRUE(red->GetModule<Quillon::ArchetypeModule>()->HasTag("SILENCE"));
}

} // namespace
} // namespace Testing

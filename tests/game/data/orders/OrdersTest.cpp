/*
 * Checks an order from its file row through its run in battle. The parser builds a config,
 * SetOrdersSelection makes a separate order for each team from it, and SetOrderState moves that
 * order between states, while a timer on the world's clock ends ACTIVE and COOLDOWN. The tests
 * bind to the order's signals to see which changes are announced.
 */
#include "ai/runtime/world/Timer.h"
#include "base/text/Strings.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/orders/OrderParser.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/helpers/battle/OrdersHelper.h"
#include "support/ai/WorldTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using testing::ElementsAre;
using enum OrderState;

constexpr uint32_t HOLD = 2;

/// Any unlockable will do for the ranks.
std::string OrderFile(std::string_view tactics)
{
    const std::string text = R"({"Player_Tactic_Define": )" + std::string(tactics) + R"(, "Player_Order_Define": [
        {"Order_ID": 2, "Order_Unlockable": "$", "Event_Key": "HOLD", "Name_Key": "Hold", "loc_name_key": "ORDER_HOLD",
         "Duration": 2, "Cooldown": 12, "Transition_Use": true, "Rank_3_Cost": 300,
         "Rank_1_Key": "$", "Rank_2_Key": "$", "Rank_3_Key": "$", "Rank_4_Key": "$"}]})";
    return Strings::Replace(text, "$", EnumName(EnumValues<UnlockableType>().back()));
}

class OrdersTest : public Quillon::WorldTest
{
protected:
    OrdersTest()
    {
        std::vector<Ref<OrderConfig>> parsed;
        // Tactic 51 names order 99, which the table does not have; it is passed over without an
        // error and leaves rank 1 without tactics.
        OrderParser::Parse(
            OrderFile(R"([{"Tactic_ID_CRC": 50, "Order_ID": 2, "Tactic_Tier": 3, "loc_desc_key": "DIG_IN"},
                                         {"Tactic_ID_CRC": 51, "Order_ID": 99, "Tactic_Tier": 1}])"),
            parsed);
        parsed.at(0)->noSelectionCooldown = 1;
        configs.ordersById.Add(HOLD, parsed.at(0));
        orders.SetOrdersSelection(configs, "Blue", std::array{HOLD});
        orders.SetOrdersSelection(configs, "Red", std::array{HOLD}, {{HOLD, {1, 0, -1, -1}}});
        hold = orders.FindOrder("Blue", HOLD);
    }

    OrdersConfigModel configs;
    OrdersModel orders;
    Ref<Order> hold;
};

TEST_F(OrdersTest, TheFileGivesRanksTacticsAndTags)
{
    const OrderConfig& config = *hold->config;
    EXPECT_EQ(config.name, "Hold");
    EXPECT_EQ(config.locName, "ORDER_HOLD");
    EXPECT_EQ(config.tagRunning, "ORDER_RUNNING_HOLD");
    EXPECT_EQ(config.ranks.at(2).cost, 300);
    EXPECT_EQ(config.ranks.at(2).tactics.at(0).descriptionKey, "DIG_IN");
    EXPECT_TRUE(config.ranks.at(0).tactics.empty());

    std::vector<Ref<OrderConfig>> parsed;
    EXPECT_THROW(OrderParser::Parse(OrderFile(R"([{"Order_ID": 2, "Tactic_Tier": 5}])"), parsed), FormatError);
    EXPECT_THROW(OrderParser::Parse(R"({"Player_Order_Define": [{"Order_Unlockable": "X"}]})", parsed), FormatError);
}

TEST_F(OrdersTest, AnOrderRunsOutAndCoolsDownOnTheClockOfAWorldThatCameLater)
{
    // The orders were made before this world, so their timers have to follow the current world's
    // clock and not one kept from construction.
    RestartWorld();
    std::vector<OrderState> states;
    hold->stateChanged.Bind({&orders, [&](const OrderConfig&, OrderState state) {
                                 states.push_back(state);
                                 if (state == STOP) {
                                     // The state is changed again from inside the signal. STOP is
                                     // recorded before this nested call, so the list reads STOP,
                                     // COOLDOWN.
                                     orders.SetOrderState(hold, COOLDOWN);
                                 }
                             }});
    orders.SetOrderState(hold, INIT);
    // Still INIT, so the 50 is ignored; the 1 added once the order is active makes the duration 2
    // + 1 = 3.
    orders.ExpendPlayingOrderDuration("Blue", 50);
    orders.SetOrderState(orders.PlayingOrder("Blue"), ACTIVE);
    orders.SetOrderMainAgentId(hold, 5);
    orders.ExpendPlayingOrderDuration("Blue", 1);
    // Comes off the cooldown when it starts: 12 - 4 = 8. Red's 3 does not touch it.
    orders.ReducePlayingOrderNextCooldown("Blue", 4);
    orders.ReducePlayingOrderNextCooldown("Red", 3);

    RunSeconds(2.8);
    EXPECT_EQ(hold->State(), ACTIVE) << "lengthened only once it was active";
    RunSeconds(0.5);
    EXPECT_EQ(hold->Timer()->Time(), 8);
    EXPECT_EQ(hold->mainAgentId, Order::NO_AGENT);
    EXPECT_TRUE(hold->IsLocked());

    // Half of the configured 12 seconds, and one more, leave less than one of the eight.
    configs.cooldownBoost = 0.5f;
    orders.UpdateCooldownBoost(configs, "Blue");
    orders.ReduceOrderCooldown("Blue", HOLD, 1);
    // About 0.3 seconds of the cooldown have passed, so 8 - 0.3 - 6 - 1 leaves 0.7: the first half
    // second is too short and the second ends it.
    RunSeconds(0.5);
    EXPECT_EQ(hold->State(), COOLDOWN);
    RunSeconds(0.5);
    EXPECT_THAT(states, ElementsAre(INIT, ACTIVE, STOP, COOLDOWN, READY));
    EXPECT_FALSE(hold->IsLocked());
    EXPECT_EQ(orders.GetOrderState("Red", HOLD), NONE);
}

TEST_F(OrdersTest, ChoosingNoTargetCostsTheShortCooldownAndTheReduction)
{
    hold->nextCooldownReduction = 4;
    orders.SetOrderState(hold, TARGET_SELECTION);
    // Going straight from target selection to cooldown uses noSelectionCooldown, 1, instead of 12,
    // and the pending reduction of 4 is cleared without being applied.
    orders.SetOrderState(hold, COOLDOWN);
    EXPECT_EQ(hold->Timer()->Time(), 1);
    EXPECT_EQ(hold->nextCooldownReduction, 0);
}

TEST_F(OrdersTest, TheTransitionLockIsQuietAndSparesAnActiveOrder)
{
    using namespace OrdersHelper;
    std::vector<bool> heard;
    hold->lockUpdated.Bind({&orders, [&](const OrderConfig&, bool isLocked) { heard.push_back(isLocked); }});
    hold->SetLockForNewState(COOLDOWN_LOCKER);
    hold->Lock(true, TRANSITION_LOCKER);
    hold->Lock(false, OTHER_ORDER_PLAYING_LOCKER);
    orders.SetOrderState(hold, ACTIVE);
    hold->Lock(false, COOLDOWN_LOCKER);
    // Of the calls above, one true and one false are heard: taking the transition lock and
    // releasing a locker that was not held stay silent.
    EXPECT_THAT(heard, ElementsAre(true, false));

    orders.SetOrderState(hold, STOP);
    EXPECT_TRUE(hold->IsLocked());
}

TEST_F(OrdersTest, TheTeamsAreKeptApart)
{
    const Ref<Order> enemy = orders.FindOrder("Red", HOLD);
    EXPECT_THAT(hold->selectedTactics, ElementsAre(-1, -1, -1, -1));
    EXPECT_THAT(enemy->selectedTactics, ElementsAre(1, 0, -1, -1));

    std::vector<int> announced;
    for (const Ref<Order>& order : {hold, enemy}) {
        order->tacticActivated.Bind({&orders, [&](int rank) { announced.push_back(rank); }});
        orders.SetOrderState(order, INIT);
    }
    // Rank 1 is index 0 of selectedTactics. Blue has -1 there, no tactic, so nothing starts; Red's
    // rank 2 is index 1, which holds 0, a real choice, and is announced as 1.
    orders.StartOrderTactic("Blue", 1);
    orders.StartOrderTactic("Red", 2);
    EXPECT_THAT(announced, ElementsAre(1));
    EXPECT_EQ(enemy->tacticCount, 1);

    orders.SetOrdersSelection(configs, "Blue", std::array{HOLD, PlayerLoadout::EMPTY_ORDER_SLOT});
    EXPECT_EQ(orders.teamToConfigs.At("Blue").size(), 1) << "a loadout's empty slot gives no order";
    EXPECT_THROW(orders.SetOrdersSelection(configs, "Blue", std::array{HOLD, 77u}), std::exception);
    // An empty selection drops Blue's orders but neither Red's nor the record of what Blue is
    // playing, so IsPlayingOrder still answers true while the cooldown call finds no order and
    // logs that.
    orders.SetOrdersSelection(configs, "Blue", {});
    EXPECT_EQ(orders.FindOrder("Red", HOLD), enemy);
    EXPECT_TRUE(orders.IsPlayingOrder("Blue", HOLD));
    orders.ReduceOrderCooldown("Blue", HOLD, 1);
    EXPECT_EQ(console.Take("Could not find Order with id: 2"), 1);
}

TEST_F(OrdersTest, TheEndOfTheBattleStopsTheOrdersButKeepsTheirCounts)
{
    orders.SetOrderState(hold, ACTIVE);
    orders.EndBattle();
    // Longer than the order's 2 seconds: after EndBattle its timer no longer ends it, so the state
    // stays ACTIVE and the order can still be read for its counts.
    RunSeconds(3);
    EXPECT_EQ(orders.GetOrderState("Blue", HOLD), ACTIVE);
    EXPECT_EQ(orders.FindOrder("Blue", HOLD)->activeCount, 1);
}

} // namespace
} // namespace Halberd

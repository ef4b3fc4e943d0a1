/*
 * Fights a one-soldier battle with the setup's automateBlueOrder switch on or off and judges it by
 * the blue team's order states in OrdersModel. With the switch on, the first order must get
 * through its target selection with no input from the test, and the battle must then be found
 * unpaused. With it off, no order may have started after ten seconds.
 */
#include "game/ui/god-mode/SimulateBlueOrderView.h"

#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/data/orders/OrderState.h"
#include "game/helpers/battle/TeamHelper.h"
#include "support/game/QaToolBattleTest.h"

namespace Testing {
namespace {

/// The QA tool fighting its first mission with one soldier.
class SimulateBlueOrderViewTest : public QaToolBattleTest
{
protected:
    void StartBattle(bool isAutomated)
    {
        // The switch is written into the setup before validation starts the battle.
        SetUpFirstMission(1).automateBlueOrder = isAutomated;
        ValidateUntilTheBattleRuns();
    }

    /// The player's orders that have left their first READY: started, aimed, running or cooling down.
    static std::vector<uint32_t> StartedOrders()
    {
        std::vector<uint32_t> started;
        const ManualSetup& setup = Get<ManualSetupModel>().setup;
        for (const uint32_t orderId : setup.blueOrdersId) {
            const OrderState state = Get<OrdersModel>().GetOrderState(TeamHelper::BLUE, orderId);
            if (state != OrderState::READY && state != OrderState::NONE) {
                started.push_back(orderId);
            }
        }
        return started;
    }
};

TEST_F(SimulateBlueOrderViewTest, TheOrdersRunByThemselvesAndATargetedOneDoesNotHoldTheBattle)
{
    StartBattle(true);
    const uint32_t focusFire = Get<ManualSetupModel>().setup.blueOrdersId.at(0);
    bool wasAimed = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const OrderState state = Get<OrdersModel>().GetOrderState(TeamHelper::BLUE, focusFire);
            // Remembered across polls, because the wait ends only once the order is ACTIVE or in
            // COOLDOWN, when the selection is already over. COOLDOWN counts too, in case the
            // running phase falls between two polls.
            wasAimed = wasAimed || state == OrderState::TARGET_SELECTION;
            return state == OrderState::ACTIVE || state == OrderState::COOLDOWN;
        },
        60))
        << "the first order goes through its target selection by itself";
    EXPECT_TRUE(wasAimed);
    EXPECT_TRUE(RunUntil([] { return !Get<BattleModel>().IsPaused(); }, 5)) << "the selection's pause ends";
}

TEST_F(SimulateBlueOrderViewTest, WithoutTheSwitchNothingStarts)
{
    StartBattle(false);
    RunSeconds(10);
    EXPECT_TRUE(StartedOrders().empty());
}

} // namespace
} // namespace Testing

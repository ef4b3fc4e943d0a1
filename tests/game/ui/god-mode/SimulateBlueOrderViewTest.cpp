#include "game/ui/god-mode/SimulateBlueOrderView.h"

#include "base/containers/Lists.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/data/items/ItemsConfigModel.h"
#include "game/data/orders/OrderState.h"
#include "game/data/orders/OrdersModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/ToolEvents.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/presentation/sound/SoundModel.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

/// The QA tool logged in to the game's own server, with its scenes, fighting its first mission with one soldier.
class SimulateBlueOrderViewTest : public ServedGameTest
{
protected:
    SimulateBlueOrderViewTest() : ServedGameTest({}, Mode::QA_TOOL)
    {
        Connect();
        EXPECT_TRUE(LoadConfiguration());
        Get<SoundModel>().InitBus();
        FinishStartup();
        States().SetState<QAToolState>();
        RunFrames(2);
    }

    void StartBattle(bool isAutomated)
    {
        const Ref<MissionConfig> mission = Get<CampaignsConfigModel>().missionsById.Values().front();
        Send<ManualSetupIntegerEvent>(ManualSetupIntegerEvent::MISSION_REF, mission->missionId);
        ManualSetup& setup = Get<ManualSetupModel>().setup;
        const Ref<SoldierConfig> soldier = Get<SoldiersConfigModel>().soldiersById.Values().front();
        setup.blueTeamSoldierProgressions[0] = New<SoldierProgression>(*soldier);
        setup.blueTeamSoldierProgressions[0]->selectedWeaponId = Get<ItemsConfigModel>().GetWeaponId(*soldier, 1);
        setup.automateBlueOrder = isAutomated;
        Send<ManualSetupStateEvent>(ManualSetupStateEvent::STATE_CHANGE,
                                    static_cast<int>(BattleManualSetupStateEnum::VALIDATE));
        ASSERT_TRUE(RunUntil([] { return Get<BattleModel>().BattleState() == BattleStateType::BATTLE_RUNNING; }, 120));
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

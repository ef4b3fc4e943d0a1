/*
 * Sends battle events through the game's context and checks what the controllers behind them leave
 * in the models. Covers are counted against the template of the current battle, order targets
 * against the candidates of the playing order, and tactics are stored by the mode of the deployed
 * battle. The fixture therefore sets up the template and the battle first, and each test adds the
 * loadouts, orders or covers it needs before it sends anything.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrderConfig.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/events/BattleEvents.h"
#include "game/flow/events/OrderEvents.h"
#include "game/flow/events/SettingsEvents.h"
#include "game/helpers/device/PrefHelper.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

constexpr uint32_t ORDER_ID = 4;

/// The game's context, with a battle on the template "Yard", whose cover template has five covers.
class BattleControllersTest : public GameTest
{
protected:
    BattleControllersTest()
    {
        FinishStartup();
        CoverTemplateConfig yard;
        // Five covers mean the indexes 0 to 4, and the announcement waits until each of them is
        // registered.
        yard.coverCount = 5;
        Get<ArenaConfigModel>().coverTemplatesByName.Set("Yard", yard);
        const Ref<BattleConfig> battle = New<BattleConfig>();
        battle->templateSceneName = "Yard";
        Get<BattleModel>().SetCurrentConfig(battle);
        Get<BattleModel>().coverCreated.Bind({&Get<BattleModel>(), [this] { ++coversCreated; }});
    }

    // Registers a cover as the scene would, through the event. The list keeps covers in the order
    // of the calls and not by index, so covers[4] is the fifth one registered, whatever its index.
    void RegisterCover(int index)
    {
        const auto cover = New<Quillon::SmartObject>("Cover", "Cover", 0.5f, &SceneObject::Create("Cover"));
        const auto component = New<CoverSmartObjectComponent>(*cover, CoverAnimationEnum::Default, index);
        cover->AddComponent(component);
        covers.push_back(cover);
        Send<RegisterCoverEvent>(RegisterCoverEvent::REGISTER_COVER, component);
    }

    // The loadout goes into the player's progression, where the controller finds it, and the same
    // object is returned, so a test sees the tactics written to it.
    Ref<PlayerLoadout> AddLoadout(GameMode mode, uint32_t reference)
    {
        const Ref<PlayerLoadout> loadout = New<PlayerLoadout>(mode, reference, 0);
        Get<PlayerProgressionModel>().playerLoadouts.push_back(loadout);
        return loadout;
    }

    // Adds a context for the battle to come. A test may call it again to change the mode that
    // later tactic choices apply to.
    void Deploy(GameMode mode, uint32_t mission)
    {
        Get<TeamDeploymentModel>().AddBattleContext(New<BattleContext>(mode, mission));
    }

    int coversCreated = 0;
    std::vector<Ref<Quillon::SmartObject>> covers;
};

TEST_F(BattleControllersTest, TheLastCoverOfTheTemplateAnnouncesTheCoversOnce)
{
    for (const int index : {0, 1, 2, 3}) {
        RegisterCover(index);
    }
    // This is the fifth call, but only four different indexes are known. Counting calls would
    // reach 5 here and announce the covers too early.
    RegisterCover(3);
    EXPECT_EQ(coversCreated, 0) << "a cover registered again counts once";
    RegisterCover(4);
    EXPECT_EQ(coversCreated, 1);
    EXPECT_TRUE(Get<BattleModel>().coverReadyForDeployment);
    EXPECT_EQ(Get<BattleModel>().coverIndexToSmartObject.At(3), covers[4]) << "the later one replaces it";
    // Index 5 lies outside the template's 0 to 4, and the covers have already been announced, so
    // the counter must stay at 1.
    RegisterCover(5);
    EXPECT_EQ(coversCreated, 1);
}

TEST_F(BattleControllersTest, OnlyACandidateOfThePlayingOrderBecomesItsTargetAndLetsTheBattleRunOn)
{
    const Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    Quillon::EnvironmentManager::Instance().AddEnvironment(0, world);
    OrdersConfigModel configs;
    const Ref<OrderConfig> config = New<OrderConfig>();
    config->id = ORDER_ID;
    configs.ordersById.Set(ORDER_ID, config);
    OrdersModel& orders = Get<OrdersModel>();
    orders.SetOrdersSelection(configs, "Blue", std::array{ORDER_ID});
    const Ref<Order> order = orders.FindOrder("Blue", ORDER_ID);
    // The target events name a team and an agent but no order, so the order must already be the
    // one playing for Blue.
    orders.SetOrderState(order, OrderState::INIT);
    const Ref<Quillon::Agent> candidate = New<Quillon::Agent>();
    const Ref<Quillon::Agent> stranger = New<Quillon::Agent>();
    const Ref<Quillon::AgentSet> candidates = New<Quillon::AgentSet>();
    // The stranger is a real agent too, but it is left out of the set. That makes membership the
    // one difference between the two selections below.
    candidates->SetAgents({candidate});
    orders.SetOrderCandidates(order, candidates);
    BattlePauseService& pause = Get<BattlePauseService>();
    // Paused beforehand, so that a battle running on after the selection is a visible effect.
    pause.PauseBattle();

    // A refused target must change neither the order nor the pause.
    Send<OrderTargetSelectionChangeEvent>(OrderTargetSelectionChangeEvent::SET_TARGET, "Blue", stranger->id);
    EXPECT_EQ(order->mainAgentId, Order::NO_AGENT);
    EXPECT_TRUE(Get<BattleModel>().IsPaused());

    Send<OrderTargetSelectionChangeEvent>(OrderTargetSelectionChangeEvent::SET_TARGET, "Blue", candidate->id);
    EXPECT_EQ(order->mainAgentId, candidate->id);
    EXPECT_FALSE(Get<BattleModel>().IsPaused());

    // Validation acts on the target already stored, so the agent id sent with it is just 0.
    Send<OrderTargetSelectionChangeEvent>(OrderTargetSelectionChangeEvent::VALIDATE_TARGET, "Blue", 0u);
    EXPECT_EQ(orders.GetPlayingOrderState("Blue"), OrderState::TARGET_VALIDATION);
    // The manager is a global instance, so the environment added above would otherwise stay behind
    // for later tests.
    Quillon::EnvironmentManager::Instance().Dispose();
}

TEST_F(BattleControllersTest, TacticsChosenForALinkedModeHoldForEveryLinkedLoadoutAndPvpsForItsOwn)
{
    const Ref<PlayerLoadout> campaign = AddLoadout(GameMode::CAMPAIGN, 0);
    // Nothing in the context deployed below mentions reference 9, so this loadout gets its tactics
    // through its mode and not through a matching reference.
    const Ref<PlayerLoadout> event = AddLoadout(GameMode::EVENT, 9);
    const Ref<PlayerLoadout> guild = AddLoadout(GameMode::GUILD_PVP, 0);
    const Ref<PlayerLoadout> pvp = AddLoadout(GameMode::PVP, 0);

    Deploy(GameMode::EVENT, 0);
    Send<SelectOrderTacticEvent>(SelectOrderTacticEvent::TACTIC_SELECTION, ORDER_ID, std::vector{1, 2});
    for (const Ref<PlayerLoadout>& linked : {campaign, event, guild}) {
        EXPECT_EQ(linked->orderIdToTactics.GetOr(ORDER_ID, {}), (std::vector{1, 2})) << EnumName(linked->gameMode);
    }
    EXPECT_FALSE(pvp->orderIdToTactics.Contains(ORDER_ID));

    // From here the choice belongs to PVP alone: its loadout gets {3}, while the campaign loadout
    // keeps {1, 2}.
    Deploy(GameMode::PVP, 0);
    Send<SelectOrderTacticEvent>(SelectOrderTacticEvent::TACTIC_SELECTION, ORDER_ID, std::vector{3});
    EXPECT_EQ(pvp->orderIdToTactics.At(ORDER_ID), std::vector{3});
    EXPECT_EQ(campaign->orderIdToTactics.At(ORDER_ID), (std::vector{1, 2}));
}

TEST_F(BattleControllersTest, TheCinematicSwitchIsKeptOnTheDeviceAndAGiveUpReachesTheBattle)
{
    Send<EnableGameSettingEvent>(EnableGameSettingEvent::ENABLE_CINEMATIC, false);
    EXPECT_FALSE(Get<PlayerSessionModel>().CinematicEnable());
    // The fallback of -1 tells a stored 0 from a setting that was never written. Off is kept as 0
    // and on as 1.
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::CINEMATIC_ENABLE, -1), 0);
    Send<EnableGameSettingEvent>(EnableGameSettingEvent::ENABLE_CINEMATIC, true);
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::CINEMATIC_ENABLE, -1), 1);

    Send<GamePauseEvent>(GamePauseEvent::GIVE_UP_EVENT);
    EXPECT_TRUE(Get<BattleModel>().giveUp);
}

} // namespace
} // namespace Testing

/*
 * Checks the cinematic nodes along two routes. The availability nodes answer from the planned
 * mission, the tutorial switch, a stored preference and the runner's team. The flash, start and
 * stop nodes pass their parameters on to the battle's cinematic model or service, whose signals
 * the tests record. Run executes a node for the fixture's own soldier, while Build, Join and Walk
 * execute it for an enemy.
 */
#include "base/math/Curve.h"
#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/core/GameAccessor.h"
#include "framework/game/Game.h"
#include "framework/tessel/AbstractContext.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/orders/OrderType.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {

using Vantor::GameAccessor;

/// The battle's cinematic service, whose announcements the order nodes raise.
class CinematicContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(CinematicContext, AbstractContext);

    void Bind() override
    {
        BindModel<BattleModel>();
        BindModel<BattleCinematicModel>();
    }
    void BindServices() override { BindService<BattleCinematicService>(); }
};

class CinematicNodesTest : public CombatNodeTest
{
protected:
    CinematicNodesTest() { ProtoBehaviourNodeLibrary().Load(); }

    // The preference marks the cinematic as seen on the device and can outlast the test that sets
    // it. Left in place, it would make a later availability check fail.
    ~CinematicNodesTest() override { Global<Preferences>().DeleteKey(SeenKey()); }

    /// The soldier's cinematic is due in mission 7.
    void PlanCinematic()
    {
        Vantor::Models& models = Vantor::Game::Instance().models;
        // Creates the constants only if they are absent, so that a model made earlier keeps its
        // contents.
        if (!models.GetModel<ConstantsConfigModel>()) {
            models.CreateModel<ConstantsConfigModel>();
        }
        models.CreateModels(TypesOf<TeamDeploymentModel>());
        GameAccessor::GetModel<ConstantsConfigModel>()->abilityCinematicMissionIdsBySoldierId.Set(Okoro().id, 7);
    }

    // Adds one more battle context in the given mission. The contexts pile up within a test, and
    // the latest one decides: mission 7 played after mission 3 makes the cinematic due.
    void Play(uint32_t missionId)
    {
        GameAccessor::GetModel<TeamDeploymentModel>()->AddBattleContext(
            New<BattleContext>(GameMode::CAMPAIGN, missionId));
    }

    const SoldierConfig& Okoro() const { return config.Soldier("Okoro"); }
    // The key comes from the soldier's first ability, so it names an ability and not the soldier.
    std::string SeenKey() const { return PrefHelper::FormatAbilityCinematic(Okoro().abilityConfigs.at(0)->abilityId); }
};

TEST_F(CinematicNodesTest, ASoldiersCinematicIsDueOnlyInItsMissionAndOnlyOnce)
{
    PlanCinematic();
    // The plan exists, but no battle context has been added, so there is no mission to compare
    // with 7.
    EXPECT_EQ(FAILURE, Run("Art/Animation/Cinematic/Is Soldier Cinematic Available", {me})) << "no battle yet";
    Play(3);
    EXPECT_EQ(FAILURE, Run("Art/Animation/Cinematic/Is Soldier Cinematic Available", {me}));
    Play(7);
    EXPECT_EQ(SUCCESS, Run("Art/Animation/Cinematic/Is Soldier Cinematic Available", {me}));

    Global<SharedSymbols>().IS_TUTORIAL_ENABLED = false;
    EXPECT_EQ(FAILURE, Run("Art/Animation/Cinematic/Is Soldier Cinematic Available", {me}));
    // Switched back on so that the last check can fail only through the stored preference. The
    // switch is global and would otherwise also stay off for later tests.
    Global<SharedSymbols>().IS_TUTORIAL_ENABLED = true;

    Global<Preferences>().SetInt(SeenKey(), 1);
    EXPECT_EQ(FAILURE, Run("Art/Animation/Cinematic/Is Soldier Cinematic Available", {me})) << "seen on this device";
}

TEST_F(CinematicNodesTest, AFlashIsHandedToTheCinematicsInItsOwnOrder)
{
    StartBattleContext();
    int flashes = 0;
    const Handle<BattleCinematicModel> cinematics = GetTesselModel<BattleCinematicModel>(nullptr);
    cinematics->cinematicFlashConfigAdded.Bind(Signal<>::Listener::Unowned([&flashes] { ++flashes; }));
    // The parameters run stay, out, curve, delay. The delay comes last here although the flash
    // waits for it first, so three different durations are used to expose a swap.
    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Flash Cinematic", {0.5f, 0.25f, Curve::Linear(0, 1, 1, 0), 0.1f}));
    EXPECT_EQ(1, flashes);
    EXPECT_FLOAT_EQ(0.1f, cinematics->FlashConfig().flashDelayDuration);
    EXPECT_FLOAT_EQ(0.5f, cinematics->FlashConfig().flashStayDuration);
    EXPECT_FLOAT_EQ(0.25f, cinematics->FlashConfig().flashOutDuration);
}

TEST_F(CinematicNodesTest, AnOrderCinematicIsNeverTheEnemysAndNeedsAnEffectSymbol)
{
    const Ref<Quillon::Agent> enemy = Soldier("Haddad", "Red");
    // The symbol has the right type, so the failure must come from the team of the agent that
    // walks the node.
    Build("Art/Animation/Cinematic/Is Order Cinematic Available", {Enum(FxType::NONE)});
    Join(*enemy);
    EXPECT_EQ(FAILURE, Walk(*enemy));

    // An order symbol is an enum symbol too, but of the wrong kind: the node fails and logs it
    // once.
    EXPECT_EQ(FAILURE, Run("Art/Animation/Cinematic/Is Order Cinematic Available", {Enum(OrderType::HOLD)}));
    EXPECT_EQ(1, console.Take("Wrong Symbol Enum on IsOrderCinematicAvailableActionNode node. Attended FxSymbolEnum"));
}

TEST_F(CinematicNodesTest, AnOrderCinematicTakesTwoUpdatesEvenWithNobodyToShow)
{
    // With an empty set there is no agent to wait for, and the node still reports progress once
    // before it succeeds. A tree can't count on it ending in its first update.
    Build("Art/Animation/Cinematic/Start Order Cinematic",
          {SetOf({}), Enum(FxType::NONE), Enum(OrderType::AIR_STRIKE)});
    EXPECT_EQ(IN_PROGRESS, Walk());
    EXPECT_EQ(SUCCESS, Walk());
}

TEST_F(CinematicNodesTest, AnOrderCinematicIsAnnouncedWithItsCameraKeyOrAsTheEnemysAndStopped)
{
    // The context is set up by hand here, so the further models are created before its setup, and
    // the service is fetched after its initialization is complete.
    Vantor::Game::Instance().models.CreateModels(TypesOf<TesselStateModel, GameInitModel>());
    const auto cinematics = New<CinematicContext>();
    cinematics->Setup();
    cinematics->ContextInitializationComplete();
    BattleCinematicService& service = *GetTesselService<BattleCinematicService>();
    // The three signals write to one list, so the order between different signals is checked as
    // well as their contents.
    std::vector<std::string> heard;
    service.orderCinematicTriggered.Bind(
        Signal<const BattleCinematicService::Agents&, FxType, const std::string&>::Listener::Unowned(
            [&](const auto& agents, FxType, const std::string& key) {
                heard.push_back(key + " " + std::to_string(agents.size()));
            }));
    service.orderPvpEnemyTriggered.Bind(Signal<const BattleCinematicService::Agents&, FxType>::Listener::Unowned(
        [&](const auto& agents, FxType) { heard.push_back("enemy " + std::to_string(agents.size())); }));
    service.orderPvpEnemyStopped.Bind(
        Signal<FxType>::Listener::Unowned([&](FxType) { heard.push_back("enemy stopped"); }));

    const Ref<Quillon::Agent> mate = Soldier("Kowal", "Blue");
    const Ref<Quillon::Agent> enemy = Soldier("Haddad", "Red");
    // The announcement is made in the first update, while the node is still in progress. The text
    // joins the key and the number of agents: me and mate give "AIR_STRIKE 2".
    EXPECT_EQ(IN_PROGRESS, Run("Art/Animation/Cinematic/Start Order Cinematic",
                               {SetOf({me, mate}), Enum(FxType::NONE), Enum(OrderType::AIR_STRIKE)}));
    Build("Art/Animation/Cinematic/Start Order Cinematic", {enemy, Enum(FxType::NONE), Enum(OrderType::HOLD)});
    // The same node walked by an enemy raises the other signal, which carries no key; its one
    // agent gives "enemy 1".
    Join(*enemy);
    EXPECT_EQ(IN_PROGRESS, Walk(*enemy));
    Build("Art/Animation/Cinematic/Stop Order Cinematic", {enemy, Enum(FxType::NONE), Enum(OrderType::HOLD)});
    Join(*enemy);
    EXPECT_EQ(SUCCESS, Walk(*enemy));
    EXPECT_EQ((std::vector<std::string>{"AIR_STRIKE 2", "enemy 1", "enemy stopped"}), heard);
    // Ends the context while the list is still in scope, since the bound listeners hold a
    // reference to it.
    cinematics->Destroy();
}

} // namespace Halberd

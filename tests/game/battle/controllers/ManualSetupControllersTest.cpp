/*
 * Drives the manual set-up tool and the sandbox through their events, in a small context that
 * holds just the models, services and controllers they use. Configuration models belong to the
 * game and are filled before the context is set up, while the set-up, battle and sandbox models
 * come from the context and are fetched afterwards. The tests send an event, then read the model
 * and count its change signals, since a refused or unknown choice must stay silent.
 */
#include "base/files/Files.h"
#include "framework/game/Game.h"
#include "framework/tessel/AbstractContext.h"
#include "game/battle/controllers/SandboxControllers.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/data/debug/SandboxModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/ToolEvents.h"
#include "game/wiring/extensions/ManualSetupExtension.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

// Mission and battle have different ids, so a mix-up of the two would show in the checks.
constexpr uint32_t MISSION_ID = 40;
constexpr int BATTLE_ID = 41;

/// The QA tool's set-up extension in a context of its own, and the sandbox's controllers beside it.
class SetupContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(SetupContext, AbstractContext);

    // The set-up controllers come with the extension. The sandbox ones are bound here by hand,
    // each to its event, together with the models and the pause service.
    void Bind() override
    {
        PlugExtension(New<ManualSetupExtension>());
        BindModel<BattleModel>();
        BindModel<EventModel>();
        BindModel<SandboxModel>();
        BindService<BattlePauseService>();
        BindController<StartScenarioController>(SandboxScenarioEvent::START_SCENARIO);
        BindController<StopScenarioController>(SandboxScenarioEvent::STOP_SCENARIO);
        BindController<SelectSandboxTemplateController>(SandboxTemplateEvent::SPAWN_TEMPLATE);
    }
};

/// A campaign mission on arena 6 whose battle, on the template "Yard", has one wave of one unknown soldier.
class ManualSetupControllersTest : public Testing::EngineTest
{
protected:
    ManualSetupControllersTest()
    {
        // These have to exist before the lines below look them up to add the mission and the
        // battle.
        Game::Instance().models.CreateModels(TypesOf<TesselStateModel, GameInitModel, BattlesConfigModel,
                                                     CampaignsConfigModel, ItemsConfigModel, SoldiersConfigModel>());
        const Ref<MissionConfig> mission = New<MissionConfig>();
        mission->missionId = MISSION_ID;
        mission->arenaId = 6;
        mission->battleId = BATTLE_ID;
        // The mission points to the battle by id: looking up 40 gives the mission, whose battleId
        // 41 leads to the battle and its template.
        GameAccessor::GetModel<CampaignsConfigModel>()->missionsById.Set(MISSION_ID, mission);
        const Ref<BattleConfig> battle = New<BattleConfig>(BATTLE_ID);
        battle->templateSceneName = "Yard";
        battle->waves = {{1}};
        // No configuration exists for soldier 999, so the wave has a place for a soldier that
        // cannot be built.
        battle->soldiers = {{999}};
        battle->statuses = {{2}};
        GameAccessor::GetModel<BattlesConfigModel>()->battlesById.Set(BATTLE_ID, battle);
        AddResources(
            {{"JSON/Config/Commands.json", Files::Read(Testing::SourcePath("content/JSON/Config/Commands.json"))}});
        context->Setup();
        context->ContextInitializationComplete();
        GameAccessor::GetModel<TesselStateModel>()->FireTesselReady();
        // Fetched last, because the model is there only once the context has been set up.
        model = GetTesselModel<ManualSetupModel>(nullptr);
        model->setupChanged.Bind({model.Get(), [this](const ManualSetup&) { ++changes; }});
    }

    ~ManualSetupControllersTest() override { context->Destroy(); }

    // Builds the event from the arguments and dispatches it with no particular sender, which is
    // what the null stands for.
    template <class E, class... Args>
    static void Send(Args&&... args)
    {
        DispatchTessel(nullptr, New<E>(std::forward<Args>(args)...));
    }

    Ref<Tessel::AbstractContext> context = New<SetupContext>();
    Handle<ManualSetupModel> model;
    int changes = 0;
};

TEST_F(ManualSetupControllersTest, AMissionBringsItsArenaAndBattleAndAnUnknownOneChangesNothing)
{
    // Two slots are filled beforehand to show how far a mission reaches: slot 0 is covered by the
    // battle's single wave, slot 7 is not.
    model->setup.redTeamSoldierProgressions[0] = New<SoldierProgression>();
    model->setup.redTeamSoldierProgressions[7] = New<SoldierProgression>();
    Send<ManualSetupIntegerEvent>(ManualSetupIntegerEvent::MISSION_REF, MISSION_ID);
    // A reference and not a copy, so the checks after the second event still read the live set-up.
    const ManualSetup& setup = model->setup;
    EXPECT_EQ(setup.missionId, MISSION_ID);
    EXPECT_EQ(setup.arenaId, 6);
    EXPECT_EQ(setup.battleId, BATTLE_ID);
    EXPECT_EQ(setup.templateName, "Yard");
    EXPECT_FALSE(setup.redTeamSoldierProgressions[0]) << "the wave's unknown soldier leaves its slot empty";
    EXPECT_EQ(setup.redTeamStatuses[0], 2);
    EXPECT_TRUE(setup.redTeamSoldierProgressions[7]) << "beyond the battle's waves";
    // Arena, battle, template, soldiers and statuses all come from one event, and listeners hear
    // of them in one signal.
    EXPECT_EQ(changes, 1);

    // The lookup fails before anything is written, so the earlier mission stays and no signal is
    // sent.
    Send<ManualSetupIntegerEvent>(ManualSetupIntegerEvent::MISSION_REF, 12345u);
    EXPECT_EQ(setup.missionId, MISSION_ID);
    EXPECT_EQ(changes, 1);
    // Both failed lookups must have left a message: the mission that does not exist, and soldier
    // 999 of the wave.
    console.Take("Failed retrieving mission with id 12345");
    console.Take("Missing soldier configuration for id #999");
}

TEST_F(ManualSetupControllersTest, PvpEmptiesTheEnemyAndAnOrderAlreadyChosenIsNotTakenTwice)
{
    model->setup.redTeamSoldierProgressions[3] = New<SoldierProgression>();
    model->setup.redTeamStatuses[3] = 4;
    Send<ManualSetupBooleanEvent>(ManualSetupBooleanEvent::IS_PVP, true);
    EXPECT_FALSE(model->setup.redTeamSoldierProgressions[3]);
    // The slots are emptied but not removed, so the list keeps its fifteen places and indexes stay
    // valid.
    EXPECT_EQ(model->setup.redTeamSoldierProgressions.size(), 15u);
    EXPECT_EQ(model->setup.redTeamStatuses[3], 4) << "statuses kept";
    model->setup.redTeamSoldierProgressions[3] = New<SoldierProgression>();
    // Switching PVP off must not clear the team again. Neither switch sends a change signal, hence
    // the 0 below.
    Send<ManualSetupBooleanEvent>(ManualSetupBooleanEvent::IS_PVP, false);
    EXPECT_TRUE(model->setup.redTeamSoldierProgressions[3]);
    EXPECT_EQ(changes, 0);

    // Order 2 already stands in the second slot, so putting it in slot 0 is refused and the list
    // stays {1, 2}.
    Send<ManualSetupOrderEvent>(ManualSetupOrderEvent::ORDER_ID, 0, true, 2u);
    EXPECT_EQ(model->setup.blueOrdersId, (std::vector<uint32_t>{1, 2}));
    // Order 5 is new to the list and replaces the 1 in slot 0, giving {5, 2}. This is the one
    // change counted, as the refusal above sent no signal.
    Send<ManualSetupOrderEvent>(ManualSetupOrderEvent::ORDER_ID, 0, true, 5u);
    EXPECT_EQ(model->setup.blueOrdersId, (std::vector<uint32_t>{5, 2}));
    EXPECT_EQ(changes, 1);

    int stateChanges = 0;
    model->stateChanged.Bind({model.Get(), [&](BattleManualSetupStateEnum) { ++stateChanges; }});
    Send<ManualSetupStateEvent>(ManualSetupStateEvent::STATE_CHANGE, 0);
    Send<ManualSetupStateEvent>(ManualSetupStateEvent::STATE_CHANGE, 3);
    // Two requests give one signal in all, so a request does not always count as a change.
    EXPECT_EQ(stateChanges, 1);
    EXPECT_EQ(model->manualSetupState(), BattleManualSetupStateEnum::TEAM);
}

TEST_F(ManualSetupControllersTest, TheSandboxRunsItsScenarioAndFightsOnAnEmptyBattleOfItsTemplate)
{
    SandboxModel& sandbox = *GetTesselModel<SandboxModel>(nullptr);
    Send<SandboxScenarioEvent>(SandboxScenarioEvent::START_SCENARIO, "Scenarios/Duel");
    EXPECT_EQ(sandbox.scenarioPath, "Scenarios/Duel");
    EXPECT_TRUE(sandbox.scenarioRunning);
    Send<SandboxScenarioEvent>(SandboxScenarioEvent::STOP_SCENARIO, "");
    EXPECT_FALSE(sandbox.scenarioRunning);

    Send<SandboxTemplateEvent>(SandboxTemplateEvent::SPAWN_TEMPLATE, "Yard");
    const Ref<BattleConfig>& battle = GetTesselModel<BattleModel>(nullptr)->CurrentConfig();
    // Battle 41 uses the same template, but the id here is 0: the sandbox makes a battle of its
    // own and does not look up a configured one.
    EXPECT_EQ(battle->id, 0);
    EXPECT_EQ(battle->templateSceneName, "Yard");
    // The battle has no soldiers of its own to bring, yet it still holds one wave.
    EXPECT_EQ(battle->waves.size(), 1u);
    EXPECT_FALSE(battle->isBossBattle);
}

} // namespace
} // namespace Halberd

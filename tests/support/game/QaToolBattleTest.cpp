/*
 * Brings the QA tool to its manual set-up, fills that set-up and starts a battle from it. The
 * constructor connects and loads the configuration before it enters the tool's state. A test then
 * calls SetUpFirstMission and, after its own changes to the returned set-up,
 * ValidateUntilTheBattleRuns.
 */
#include "support/game/QaToolBattleTest.h"

#include "framework/states/StateMachine.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/ToolEvents.h"
#include "game/flow/states/BattleStates.h"
#include "game/presentation/sound/SoundModel.h"

#include <gtest/gtest.h>

namespace Testing {

QaToolBattleTest::QaToolBattleTest() : ServedGameTest({}, Mode::QA_TOOL)
{
    Connect();
    EXPECT_TRUE(LoadConfiguration());
    Get<SoundModel>().InitBus();
    FinishStartup();
    States().SetState<QAToolState>();
    RunFrames(2);
}

ManualSetup& QaToolBattleTest::SetUpFirstMission(int soldierCount)
{
    const Ref<MissionConfig> mission = Get<CampaignsConfigModel>().missionsById.Values().front();
    Send<ManualSetupIntegerEvent>(ManualSetupIntegerEvent::MISSION_REF, mission->missionId);
    // A reference to the model's own set-up, so what a test changes in it is what gets validated.
    ManualSetup& setup = Get<ManualSetupModel>().setup;
    for (int slot = 0; slot < soldierCount; ++slot) {
        // Takes the soldiers in the order of the configuration: a count of 3 fills slots 0, 1 and
        // 2, and the slots after them stay as they were.
        const Ref<SoldierConfig> soldier = Get<SoldiersConfigModel>().soldiersById.Values().at(slot);
        const Ref<SoldierProgression> progression = New<SoldierProgression>(*soldier);
        progression->selectedWeaponId = Get<ItemsConfigModel>().GetWeaponId(*soldier, 1);
        setup.blueTeamSoldierProgressions.at(slot) = progression;
    }
    return setup;
}

void QaToolBattleTest::ValidateUntilTheBattleRuns()
{
    Send<ManualSetupStateEvent>(ManualSetupStateEvent::STATE_CHANGE,
                                static_cast<int>(BattleManualSetupStateEnum::VALIDATE));
    // Fails the test if the battle is not running within the limit of 120.
    ASSERT_TRUE(RunUntil([] { return Get<BattleModel>().BattleState() == BattleStateType::BATTLE_RUNNING; }, 120));
}

} // namespace Testing

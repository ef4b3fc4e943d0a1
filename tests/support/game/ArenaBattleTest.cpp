/*
 * Prepares a battle without a player's choices: it loads the configuration, unlocks the orders and
 * makes the first configured mission's battle the current one. Tests then load a scene and enter
 * the states one by one.
 */
#include "support/game/ArenaBattleTest.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/ids/OrderIdHelper.h"
#include "support/game/FixedBattleState.h"

namespace Testing {

ArenaBattleTest::ArenaBattleTest()
{
    EXPECT_TRUE(LoadConfiguration());
    Get<OrdersModel>().teamToConfigs.Set(TeamHelper::BLUE, {});
    // The player has the first rank of every order, as a new profile has.
    for (const uint32_t crc : OrderIdHelper::OrderIdToCRC().Values()) {
        Get<PlayerProgressionModel>().orderRankUnlocked.Set(crc, 1);
    }
    // The mission gives the ids for the battle context and also the battle to look up, so the two
    // agree.
    const MissionConfig& mission = *GameAccessor::GetModel<CampaignsConfigModel>()->missionsById.Values().front();
    Get<TeamDeploymentModel>().AddBattleContext(
        New<BattleContext>(GameMode::CAMPAIGN, mission.missionId, mission.chapterId));
    Get<BattleModel>().SetCurrentConfig(GameAccessor::GetModel<BattlesConfigModel>()->battlesById.At(mission.battleId));
}

// Defined here because the header only declares FixedBattleState, and destroying _states needs the
// whole type.
ArenaBattleTest::~ArenaBattleTest() = default;

bool ArenaBattleTest::LoadScene(std::string_view name)
{
    Global<Scenes>().Load(name);
    return RunUntil([&] { return Global<Scenes>().Find(name)->IsLoaded(); });
}

void ArenaBattleTest::Enter(BattleStateType state)
{
    // The list holds on to the state, since ChangeBattleState is handed a plain reference to it.
    _states.push_back(New<FixedBattleState>(state));
    Get<BattleModel>().ChangeBattleState(*_states.back());
}

} // namespace Testing

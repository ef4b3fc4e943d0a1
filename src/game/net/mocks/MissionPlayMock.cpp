/*
 * Settles a tutorial battle on the device. HandleActivity takes the mission id from the request,
 * GrantLoot fills the answer with loot and a possible level-up, and CountWins then refreshes the
 * win objectives. They work on the same progression model, whose playerLevel is not raised here,
 * so objectives are chosen by the level before the battle.
 */
#include "game/net/mocks/MissionPlayMock.h"

#include "base/types/JsonReader.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/loot/NetworkLootResponseModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/Desync.h"

namespace Halberd {

namespace {

constexpr char WIN_MISSION_OBJECTIVE_TYPE[] = "Win_Normal_Mission_Lifetime";

/// At most one level is gained.
void LevelUpIfDue(PlayerProgressionModel& player, int xp, const LootTablesConfigModel& tables, LevelUpResponse& levelUp)
{
    const int threshold = GetValueOrDesync(player.levelUpThresholds, player.playerLevel);
    if (xp < threshold) {
        return;
    }
    // What exceeds the threshold is carried over: 130 XP against a threshold of 100 leaves 30.
    // Exactly 100 also levels up and leaves 0.
    player.playerXp = xp - threshold;
    levelUp.level = player.playerLevel + 1;

    // Rewards are filed under the level reached, not the one left: going from 4 to 5 reads entry
    // 5.
    const uint32_t tableId = GetValueOrDesync(player.levelUpRewardLootTableIds, levelUp.level);
    levelUp.loots.Clear();
    for (const Ref<LootReward>& reward : GetValueOrDesync(tables.lootTablesById, tableId)->singleLootRewards) {
        levelUp.loots.Set(reward->itemId, reward->maxQuantity);
    }
}

void GrantLoot(PlayerProgressionModel& player, uint32_t missionId, NetworkLootResponseModel& answer)
{
    const LootTablesConfigModel& tables = *GameAccessor::GetModel<LootTablesConfigModel>();
    const auto* rewards = tables.lootRewardsByMissionId.Find(missionId);
    // A mission without rewards returns before the level check, so its answer stays untouched.
    if (!rewards || rewards->empty()) {
        return;
    }

    const int mask = player.missionIdToObjectives.GetOr(missionId, 0);
    int xp = player.playerXp;
    for (const Ref<LootReward>& reward : *rewards) {
        const int quantity = reward->GetComputedMaxQuantity(mask);
        // Rows for the same item add up: 20 and then 30 give 50. Experience is listed as loot and
        // also counted towards the level.
        answer.loots.Set(reward->itemId, answer.loots.GetOr(reward->itemId, 0) + quantity);
        if (reward->itemId == ItemIdHelper::COMMANDER_XP) {
            xp += quantity;
        }
    }
    LevelUpIfDue(player, xp, tables, answer.levelup);
}

/// The battle at hand is not among the wins yet.
void CountWins(const PlayerProgressionModel& player, ObjectiveModel& objectives)
{
    int won = 0;
    for (const auto& [missionId, mask] : player.missionIdToObjectives) {
        // The mask holds several flags, so an entry counts only if its completion bit is set,
        // whatever the others say.
        won += (mask & MissionObjective::MISSION_COMPLETE) != 0 ? 1 : 0;
    }

    for (const auto& [id, config] : GameAccessor::GetModel<ObjectivesConfigModel>()->objectivesById) {
        const bool isOpen =
            config->playerLevelMin <= player.playerLevel && player.playerLevel <= config->playerLevelMax;
        if (isOpen && config->actionIdRef == WIN_MISSION_OBJECTIVE_TYPE) {
            // An objective without progress starts from a default entry. The total replaces the
            // old quantity instead of being added to it, so running this again gives the same
            // number.
            ObjectiveResponse progress = objectives.idToObjectiveResponse.GetOr(id, {});
            progress.currentQuantity = won;
            objectives.idToObjectiveResponse.Set(id, progress);
        }
    }
    // Fires once, after the loop, so listeners find every count already updated.
    objectives.objectiveInfoUpdated.Execute();
}

} // namespace

void MissionPlayMock::HandleActivity(TesselPushActivityRequest& request)
{
    PlayerProgressionModel& player = *GetTesselModel<PlayerProgressionModel>(this);
    const auto missionId = JsonReader().Read<uint32_t>(request.params.At(RouteHelper::REFERENCE));
    GrantLoot(player, missionId, CastOrThrow<NetworkLootResponseModel>(*request.networkReponseModel));
    CountWins(player, *GetTesselModel<ObjectiveModel>(this));
}

} // namespace Halberd

/*
 * Turns the battle table into the JSON that is baked for the game. The table goes back to text for
 * BattleParser, and each battle it yields becomes one record with its waves nested inside. A
 * malformed wave throws, which ends the whole bake and not just that battle.
 */
#include "base/containers/Lists.h"
#include "base/types/JsonWriter.h"
#include "content-tool/game/tables/TableBaking.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattleParser.h"
#include "game/helpers/battle/BattleConfigHelper.h"
#include "game/helpers/paths/ConfigHelper.h"

#include <fmt/format.h>

namespace ContentTool::TableBaking {
namespace {

using namespace Halberd;

// Writes one object per wave. The enemies, their statuses and their soldiers are separate lists
// matched by position, so entry 2 of each describes the same enemy.
Json WriteWaves(const BattleConfig& battle)
{
    JsonWriter writer;
    Json::Array waves;
    for (size_t index = 0; index < battle.waves.size(); ++index) {
        const size_t count = battle.waves[index].size();
        // Lists of unequal length would pair an enemy with the wrong status or loadout, or with
        // none. A wave of 3 enemies with 2 statuses is refused, and so is an empty one. The
        // message counts waves from one, so index 0 is reported as wave 1.
        if (count == 0 || battle.statuses[index].size() != count || battle.soldiers[index].size() != count) {
            throw FormatError(fmt::format("Wave {} of battle {} needs enemies, each with a loadout and a status",
                                          index + 1, battle.id));
        }
        waves.emplace_back(Json::Members{
            {"stats", writer.Write(battle.waves[index])},
            {"statuses", writer.Write(battle.statuses[index])},
            {"soldiers", writer.Write(battle.soldiers[index])},
        });
    }
    return waves;
}

Json WriteBattle(const BattleConfig& battle)
{
    using namespace BattleConfigHelper;
    // One boss in any wave is enough to mark the whole battle as a boss battle.
    const auto hasBoss = [](const std::vector<int>& statuses) { return Contains(statuses, EnemyStatus::BOSS); };
    JsonWriter writer;
    return Json::Members{
        {ID, battle.id},
        {TEMPLATE_SCENE_NAME, battle.templateSceneName},
        {GRID_ID, battle.gridId},
        {POWER, battle.power},
        {IS_BOSS_BATTLE, std::ranges::any_of(battle.statuses, hasBoss)},
        {WAVES, WriteWaves(battle)},
        {PRESELECTED_SOLDIERS, writer.Write(battle.preselectedSoldierIds)},
        {PRESELECTED_LOADOUTS, writer.Write(battle.preselectedLoadoutIds)},
        {BATTLE_TECH_IDS, writer.Write(battle.battleTechIds)},
        {USE_BATTLE_TECH_AFTER_UNLOCK, battle.useBattleTechAfterUnlock},
    };
}

} // namespace

Json BakeBattles(const Files& files)
{
    std::vector<Ref<BattleConfig>> battles;
    BattleParser::ParseData(files.At(ConfigHelper::BATTLE_DATA_RESOURCES_PATH).ToText(), battles);

    Json::Array records;
    for (const Ref<BattleConfig>& battle : battles) {
        records.push_back(WriteBattle(*battle));
    }
    return Json::Members{{BattleConfigHelper::ROOT, std::move(records)}};
}

} // namespace ContentTool::TableBaking

/*
 * Answers questions about the battle in progress from the models that callers pass in, and can
 * strike down a whole team. The functions keep no state of their own; which bosses were already
 * seen comes from the device's preferences. The boss look-up runs in two steps: the current wave's
 * configuration gives a soldier id, and the red team then gives the agent whose blackboard
 * configuration has that id. It therefore finds a boss only once its agent exists.
 */
#include "game/battle/services/soldiers/LiveBattleHelper.h"

#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/battle/services/soldiers/BattleSoldiersService.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"

namespace Halberd::BattleHelper {
namespace {

/// A boss that the player has not seen enter yet, unless the cinematic is forced; grunts never get one.
bool IsBossToShow(const SoldierConfig& soldier)
{
    // This returns before the faction test, so while the flag is set a grunt marked as a boss
    // qualifies as well.
    if (BattleSoldiersService::IS_BOSS_CINEMATIC_FORCED) {
        return true;
    }
    // Only a stored 1 counts as seen; any other number leaves the cinematic still to be shown.
    const bool isSeen = Global<Preferences>().GetInt(PrefHelper::FormatBossCinematic(soldier.id)) == 1;
    return !isSeen && soldier.factionId != SoldierConfigHelper::GRUNT_FACTION;
}

} // namespace

bool IsActionCamActive(const PlayerSessionModel& session, const AbilityModel& abilities,
                       const BattleSoldiersModel& soldiers)
{
    return session.CinematicEnable() && !abilities.IsAutoMode() &&
           soldiers.CurrentSpeedFactor() == BattleSoldiersModel::X1_SPEED_FACTOR_VALUE;
}

std::optional<BossEntry> TryGetBossEntryCinematic(const BattleSoldiersModel& soldiers,
                                                  const SoldiersConfigModel& soldiersConfig, const BattleModel& battle)
{
    const Ref<BattleConfig>& config = battle.CurrentConfig();
    if (BattleSoldiersService::IS_BOSS_CINEMATIC_FORCED_TO_HIDDEN || !config || !config->isBossBattle) {
        return std::nullopt;
    }
    // Should the index be negative, the cast makes it a huge number, so the one bounds test below
    // covers both ends.
    const auto wave = static_cast<size_t>(battle.WaveIndex());
    if (wave >= config->statuses.size() || wave >= config->soldiers.size()) {
        return std::nullopt;
    }
    const std::vector<int>& statuses = config->statuses[wave];
    const std::vector<uint32_t>& soldierIds = config->soldiers[wave];

    // A boss without a configuration stays chosen only until a later boss replaces it; it then finds no agent.
    uint32_t chosenId = 0;
    // Statuses and ids are parallel lists matched by slot, read up to the end of the shorter. With
    // an already seen boss 7 in slot 1 and an unseen boss 9 in slot 3, the choice goes 7, 0, 9 and
    // the loop stops there.
    for (size_t slot = 0; slot < statuses.size() && slot < soldierIds.size(); ++slot) {
        if (statuses[slot] != EnemyStatus::BOSS) {
            continue;
        }
        chosenId = soldierIds[slot];
        const Ref<SoldierConfig> soldier = soldiersConfig.soldiersById.GetOr(chosenId, nullptr);
        if (!soldier) {
            continue;
        }
        if (IsBossToShow(*soldier)) {
            break;
        }
        // Without this reset, a wave whose one boss was already seen would still yield that boss
        // after the loop.
        chosenId = 0;
    }
    if (chosenId == 0) {
        return std::nullopt;
    }
    // The match is by configuration id, so when several red soldiers share it, the first in the
    // team's order is taken. Soldiers without an agent are passed over.
    for (const Ref<SoldierAgent>& red : soldiers.RedTeam()) {
        const Ref<SoldierConfig> redConfig = red->quilAgent ? GetBlackboardSoldierConfig(*red->quilAgent) : nullptr;
        if (redConfig && redConfig->id == chosenId) {
            return BossEntry{.agentId = red->Id(), .soldierId = chosenId};
        }
    }
    return std::nullopt;
}

void KillTeam(std::string_view teamName, const BattleSoldiersModel& soldiers)
{
    const BattleSoldiersModel::Soldiers team = teamName == TeamHelper::RED ? soldiers.RedTeam() : soldiers.BlueTeam();
    for (const Ref<SoldierAgent>& soldier : team) {
        if (!soldier->quilAgent) {
            continue;
        }
        if (const Ref<SoldierHealthModule> health = soldier->GetModule<SoldierHealthModule>()) {
            // The blow is the full maximum, which covers any current health up to it: a soldier at
            // 120 of 300 receives -300. The soldier's own id and team are passed along with it.
            health->DeltaHealth(-health->MaxHealth(), DamageType::TRUE_DAMAGE, soldier->Id(), soldier->TeamName(),
                                false, 0, {});
        }
    }
}

} // namespace Halberd::BattleHelper

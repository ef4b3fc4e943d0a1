#pragma once

#include "base/types/Type.h"

#include <string>
#include <vector>

namespace Halberd {

/// The rank of threat of an enemy, as `BattleConfig::statuses` holds it.
namespace EnemyStatus {
inline constexpr int NORMAL = 1;
inline constexpr int ELITE = 2;
inline constexpr int BOSS = 4;
} // namespace EnemyStatus

/// One battle: who comes in each wave, on which template and grid, and whom the player must bring.
class BattleConfig final : public Object
{
    DECLARE_TYPE(BattleConfig, Object);

public:
    explicit BattleConfig(int battleId = -1) : id(battleId) {}

    /// A battle against the same enemies on the same ground, without imposed soldiers, battle techs or boss entry.
    Ref<BattleConfig> CopyWaves() const;

    int id;

    /// Also the name of the AI room that the arena's set-up waits for.
    std::string templateSceneName;
    std::string gridId;

    /// By wave, then by slot: the enemy's loadout id, EnemyStatus and soldier id.
    std::vector<std::vector<int64_t>> waves;
    std::vector<std::vector<int>> statuses;
    std::vector<std::vector<uint32_t>> soldiers;

    /// The soldiers imposed on the player's squad, and the loadout of each.
    std::vector<uint32_t> preselectedSoldierIds;
    std::vector<int> preselectedLoadoutIds;

    std::vector<uint32_t> battleTechIds;

    /// The techs stay active once the mission's objectives have been earned.
    bool useBattleTechAfterUnlock = false;
    bool isBossBattle = false;

    /// The enemy's power, as it is shown.
    int power = 0;
};

} // namespace Halberd

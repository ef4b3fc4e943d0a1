#pragma once

#include "ai/runtime/agents/AgentId.h"

#include <optional>
#include <string_view>

namespace Halberd {

class AbilityModel;
class BattleModel;
class BattleSoldiersModel;
class PlayerSessionModel;
class SoldiersConfigModel;

// The battle helper's look-ups that need the soldiers on the field. The rest of it reads records only, and so serves
// the ranks below the battle too.
namespace BattleHelper {

/// The action camera follows the player's casts: cinematics are on, the player casts by hand and the battle runs at
/// its normal speed.
bool IsActionCamActive(const PlayerSessionModel& session, const AbilityModel& abilities,
                       const BattleSoldiersModel& soldiers);

/// The boss of the current wave that is to enter with a cinematic, and its agent.
struct BossEntry
{
    Quillon::AgentId agentId = 0;
    uint32_t soldierId = 0;
};

/// Empty when no boss of this wave gets an entry cinematic, or when it has no agent yet.
std::optional<BossEntry> TryGetBossEntryCinematic(const BattleSoldiersModel& soldiers,
                                                  const SoldiersConfigModel& soldiersConfig, const BattleModel& battle);

/// Kills every soldier of the team "Red", or else of the team "Blue", by a blow of their own.
void KillTeam(std::string_view teamName, const BattleSoldiersModel& soldiers);

} // namespace BattleHelper

} // namespace Halberd

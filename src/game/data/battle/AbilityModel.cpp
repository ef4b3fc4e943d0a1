/*
 * Keeps each side's mana and decides which soldier may spend it. AddMana fills a pool, and
 * TryConsumeMana either takes a point or puts the soldier in the team's queue, which then governs
 * who is served next. Changes are announced through signals, raised after the value concerned is
 * stored.
 */
#include "game/data/battle/AbilityModel.h"

#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/containers/Lists.h"
#include "engine/device/Preferences.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/device/PrefHelper.h"

#include <cmath>

namespace Halberd {

namespace {

// Shared by TryConsumeMana and CheckIfManaNeeded, so that both agree on when mana is short.
constexpr float ABILITY_COST = 1;

} // namespace

AbilityModel::AbilityModel() : _isAutoMode(Global<Preferences>().GetInt(PrefHelper::ABILITY_AUTO_MODE) > 0) {}

void AbilityModel::SetAutoMode(bool isAuto, bool isForced)
{
    _isAutoMode = isAuto;
    Global<Preferences>().SetInt(PrefHelper::ABILITY_AUTO_MODE, isAuto ? 1 : 0);
    // Drops the whole Blue queue before the change is announced, so listeners to autoModeChanged
    // find it already empty.
    ClearManaQueue(TeamHelper::BLUE);
    autoModeChanged.Execute(isAuto, isForced);
}

void AbilityModel::UpdateAbilityState(BattleActionState state)
{
    _state = state;
    stateChanged.Execute(state);
}

void AbilityModel::AddMana(float mana, std::string_view team)
{
    float& pool = ManaOf(team);
    // Compares whole points before and after. From 1.4, adding 0.5 gives 1.9 and no signal; adding
    // 0.2 more gives 2.1 and raises it. The cap is maxMana, so while that is still 0 the pool
    // cannot rise above 0.
    const float wholePoints = std::floor(pool);
    pool = std::min(pool + mana, maxMana);
    if (std::floor(pool) != wholePoints) {
        manaUpdated.Execute(true, team);
    }
}

bool AbilityModel::TryConsumeMana(std::string_view team, Quillon::AgentId agentId)
{
    const std::vector<Quillon::AgentId>& queue = abilityManaQueueByTeam.GetOrAdd(team);
    // Mana alone is not enough. With A before B in the queue and 1.5 points, B is refused, A pays
    // and leaves 0.5, and B then heads the queue but waits for a full point.
    const bool isNext = queue.empty() || queue.front() == agentId;
    if (!isNext || ManaOf(team) < ABILITY_COST) {
        RegisterInManaQueue(agentId, team);
        return false;
    }
    ManaOf(team) -= ABILITY_COST;
    if (team == TeamHelper::BLUE) {
        manaUpdated.Execute(false, team);
    }
    ClearManaQueue(team, agentId);
    return true;
}

void AbilityModel::RegisterInManaQueue(Quillon::AgentId agentId, std::string_view team)
{
    // A soldier already waiting keeps his place, and a repeated refusal raises no signal.
    if (AddUnique(abilityManaQueueByTeam.GetOrAdd(team), agentId)) {
        manaQueueUpdated.Execute(team);
    }
}

std::optional<Quillon::AgentId> AbilityModel::GetNextSoldierInAbilityQueue(std::string_view team) const
{
    const std::vector<Quillon::AgentId>* queue = abilityManaQueueByTeam.Find(team);
    return queue && !queue->empty() ? std::optional(queue->front()) : std::nullopt;
}

void AbilityModel::ClearManaQueue(std::string_view team, std::optional<Quillon::AgentId> agentId)
{
    std::vector<Quillon::AgentId>* queue = abilityManaQueueByTeam.Find(team);
    if (!queue) {
        return;
    }
    if (agentId) {
        RemoveFirst(*queue, *agentId);
    } else {
        queue->clear();
    }
    // Raised even if the soldier was not in the queue, but not for a team that never had one.
    manaQueueUpdated.Execute(team);
}

void AbilityModel::CheckIfManaNeeded(FunctionRef<bool(Quillon::Agent&)> hasActiveCooldownEnded)
{
    const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
    if (_isAutoMode || playerMana >= ABILITY_COST || !world) {
        return;
    }
    for (const Ref<Quillon::Agent>& agent : world->Agents()) {
        const bool isPlayersSoldier = agent->teamName == TeamHelper::BLUE && agent->jobName == JobHelper::SOLDIER;
        // The callback is asked only about the player's soldiers, and the first yes ends the
        // search, so one call raises the signal at most once.
        if (isPlayersSoldier && hasActiveCooldownEnded(*agent)) {
            playerManaNeeded.Execute();
            return;
        }
    }
}

float& AbilityModel::ManaOf(std::string_view team)
{
    return team == TeamHelper::BLUE ? playerMana : enemyMana;
}

} // namespace Halberd

#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "base/math/Vector.h"
#include "base/object/FunctionRef.h"
#include "base/signals/Signal.h"
#include "base/types/Enum.h"
#include "framework/data/StateModel.h"

#include <optional>

namespace Halberd {

class AbilityConfig;

/// What the player is doing by hand: aiming an ability, or moving a soldier.
enum class BattleActionState
{
    NONE,
    ABILITY,
    MOVE,
};
ENUM_NAMES(BattleActionState, NONE, ABILITY, MOVE)

/// The two teams' mana, and who is waiting for it. An active ability costs one point, and soldiers are served in the
/// order in which they asked. Any team but Blue draws on the enemy's mana.
class AbilityModel final : public StateModel
{
    DECLARE_TYPE(AbilityModel, StateModel);

public:
    AbilityModel();

    /// Whether the player's soldiers cast by themselves. The choice is kept on the device.
    bool IsAutoMode() const { return _isAutoMode; }
    void SetAutoMode(bool isAuto, bool isForced);

    BattleActionState State() const { return _state; }
    void UpdateAbilityState(BattleActionState state);

    void AddMana(float mana, std::string_view team);

    /// A soldier who is refused joins the queue.
    bool TryConsumeMana(std::string_view team, Quillon::AgentId agentId);

    void RegisterInManaQueue(Quillon::AgentId agentId, std::string_view team);
    std::optional<Quillon::AgentId> GetNextSoldierInAbilityQueue(std::string_view team) const;

    /// Takes one soldier out of the team's queue, or all of them.
    void ClearManaQueue(std::string_view team, std::optional<Quillon::AgentId> agentId = {});

    /// Raises `playerManaNeeded` when only the lack of mana keeps the player from casting by hand.
    void CheckIfManaNeeded(FunctionRef<bool(Quillon::Agent&)> hasActiveCooldownEnded);

    /// Where the pending move or ability is aimed.
    void UpdateTargetPosition(Vector3 position) { targetMovePosition = position; }
    void NotifyAbilityTriggered(const AbilityConfig& ability) { abilityTriggered.Execute(ability); }

    void Reset() override { targetMovePosition = Math::ZERO; }

    /// From the constants, when a battle's mana gauge is set up. The refill time is seconds for each point.
    float initMana = 0;
    float manaRefillTime = 0;
    float maxMana = 0;

    float playerMana = 0;
    float enemyMana = 0;
    OrderedMap<std::string, std::vector<Quillon::AgentId>> abilityManaQueueByTeam;

    /// Where the pending move or ability is aimed.
    Vector3 targetMovePosition = Math::ZERO;

    Signal<BattleActionState> stateChanged;
    Signal<const AbilityConfig&> abilityTriggered;

    /// With true when a team's mana has passed a whole number, and with false when the player has spent a point.
    Signal<bool, std::string_view> manaUpdated;
    Signal<> playerManaNeeded;
    Signal<std::string_view> manaQueueUpdated;

    /// With `isAuto` and `isForced`.
    Signal<bool, bool> autoModeChanged;

private:
    float& ManaOf(std::string_view team);

    BattleActionState _state = BattleActionState::NONE;
    bool _isAutoMode;
};

} // namespace Halberd

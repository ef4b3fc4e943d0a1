#pragma once

#include "game/data/ui/DraggingState.h"
#include "game/tracking/Tracker.h"

namespace Engine {
struct PointerEvent;
}

namespace Halberd {

class AbilityModel;
class BattleContext;
class BattleModel;
class BattleSoldiersModel;
class CampaignsConfigModel;
class CharacterRecap;
class OrdersModel;
class PlayerProgressionModel;
class SoldierAgent;
class SoldierOrdersModel;
class SoldiersConfigModel;
class TeamDeploymentModel;

/// What the two battle end trackers share: the player's interventions that they count during a battle, and the
/// members of the end event that both build alike.
class BattleEndTracker : public AttributedTracker
{
    DECLARE_TYPE(BattleEndTracker, AttributedTracker);

public:
    explicit BattleEndTracker(std::string name);

    std::string Name() const override { return _name; }
    void Dispose() override;

protected:
    virtual void MissionPreparedHandler() = 0;
    virtual void SendBattleEnd() = 0;

    /// Forgets the counts and the soldiers of the last battle, and takes the player's orders of this one.
    void ResetForBattle(const BattleContext& context);

    /// Also for a state of another kind: true when the battle state was entered.
    static bool IsBattleState(const StateController& state);

    /// "battle_end" to "battle_player_autoplay_mode", after the match.
    void AddOutcome(Json& attributes) const;

    /// The state and the moves of an allied soldier's recap, at its place in the team.
    void AddAllyState(Json& attributes, const CharacterRecap& recap) const;

    /// Each picked soldier as not standing, for a battle given up.
    void AddGivenUpStates(Json& attributes) const;

    /// The first recap that is the most valuable soldier adds "battle_mvp"; true when one did.
    bool AddMvp(Json& attributes, const std::vector<Ref<CharacterRecap>>& recaps) const;

    /// How often the first and second of the player's orders started, became active and started a tactic.
    void AddPlayerOrderCounts(Json& attributes) const;

    /// How the player let the squad cast its abilities: alone throughout, or by switching and confirming.
    void AddSoldierOrders(Json& attributes) const;

    /// Each picked soldier's place in the team, from 0.
    void MapPickedSoldiers();

    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<BattleSoldiersModel> _battleSoldiersModel;
    Handle<AbilityModel> _abilityModel;
    Handle<BattleModel> _battleModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<OrdersModel> _ordersModel;
    Handle<SoldierOrdersModel> _soldierOrdersModel;

    std::vector<uint32_t> _lastBlueOrders;
    OrderedMap<uint32_t, int> _lastPlayerSoldierIdToIndex;
    int _speedModeChangeCount = 0;
    int _autoModeSwitchCount = 0;
    OrderedMap<uint32_t, int> _moveSoldierCountBySoldierId;

private:
    void OnSpeedFactorChanged();
    void OnSoldierDragged(SoldierAgent& agent, DraggingState state, const Engine::PointerEvent& pointer);
    void OnAutoModeChanged(bool isAuto, bool isForced);

    const std::string _name;
};

} // namespace Halberd

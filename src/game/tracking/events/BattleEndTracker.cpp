/*
 * Gathers what a battle's end event needs and offers it to derived trackers in parts.
 * ResetForBattle and MapPickedSoldiers prepare the state of one battle, the bound handlers count
 * the player's actions while it runs, and the Add methods write those counts and the models'
 * results into the attributes. The map from soldier id to team place ties them together, as it
 * decides which soldiers are reported and under which number. It has to be filled after
 * ResetForBattle, which empties it.
 */
#include "game/tracking/events/BattleEndTracker.h"

#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/CharacterRecap.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/orders/SoldierOrdersModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/tracking/events/BattleTracking.h"

#include <fmt/format.h>

namespace Halberd {

BattleEndTracker::BattleEndTracker(std::string name)
    : _teamDeploymentModel(GetModel<TeamDeploymentModel>()),
      _soldiersModel(GetModel<SoldiersConfigModel>()),
      _campaignsModel(GetModel<CampaignsConfigModel>()),
      _battleSoldiersModel(GetModel<BattleSoldiersModel>()),
      _abilityModel(GetModel<AbilityModel>()),
      _battleModel(GetMowdel<BattleModel>()),
      _playerProgressionModel(GetMowdel<PlayerProgressionModel>()),
      _ordersModel(GetMowdel<OrdersModel>()),
      _soldierOrdersModel(GetMowdel<SoldierOrdersModel>()),
      _name(std::move(name))
{
    // The handlers are virtual: each end tracker prepares and reports its own kind of battle.
    _battleModel->missionPrepared.Bind({this, [this] { MissionPreparedHandler(); }});
    _battleModel->missionSynchronised.Bind({this, [this] { SendBattleEnd(); }});
    // This model and the ability model may be missing; their signals are then left unbound and the
    // counts they feed stay at 0.
    if (_battleSoldiersModel) {
        _battleSoldiersModel->onSpeedFactorChanged.Bind({this, &BattleEndTracker::OnSpeedFactorChanged});
        _battleSoldiersModel->soldierDragged.Bind({this, &BattleEndTracker::OnSoldierDragged});
    }
    if (_abilityModel) {
        _abilityModel->autoModeChanged.Bind({this, &BattleEndTracker::OnAutoModeChanged});
    }
}

void BattleEndTracker::Dispose()
{
    if (_battleModel) {
        // The battle model's handlers were bound as lambdas, which can't be named again for
        // Unbind, so everything bound under this tracker is removed instead.
        _battleModel->missionPrepared.UnbindAll(this);
        _battleModel->missionSynchronised.UnbindAll(this);
    }
    if (_battleSoldiersModel) {
        _battleSoldiersModel->onSpeedFactorChanged.Unbind({this, &BattleEndTracker::OnSpeedFactorChanged});
        _battleSoldiersModel->soldierDragged.Unbind({this, &BattleEndTracker::OnSoldierDragged});
    }
    if (_abilityModel) {
        _abilityModel->autoModeChanged.Unbind({this, &BattleEndTracker::OnAutoModeChanged});
    }
}

void BattleEndTracker::ResetForBattle(const BattleContext& context)
{
    // Places and counts belong to a single battle; if they stayed, the last battle's moves and
    // switches would be added to this one's.
    _lastPlayerSoldierIdToIndex.Clear();
    _moveSoldierCountBySoldierId.Clear();
    _speedModeChangeCount = 0;
    _autoModeSwitchCount = 0;
    // The selected orders are kept from this point on, and AddPlayerOrderCounts later looks up the
    // counts of exactly these.
    _lastBlueOrders = BattleTracking::SelectedOrders(*_playerProgressionModel, context, *_campaignsModel);
}

bool BattleEndTracker::IsBattleState(const StateController& state)
{
    // The cast also accepts states derived from BattleState.
    return dynamic_cast<const BattleState*>(&state) != nullptr;
}

void BattleEndTracker::AddOutcome(Json& attributes) const
{
    attributes.Set("battle_end", BattleTracking::Outcome(*_battleModel));
    attributes.Set("battle_result_wave", BattleTracking::ResultWave(*_battleModel));
    // The cast cuts off the fraction, so 93.8 is reported as 93.
    attributes.Set("battle_time", static_cast<int>(_battleModel->timeSpent));
    attributes.Set("battle_player_speed_mode", _speedModeChangeCount);
    attributes.Set("battle_player_autoplay_mode", _autoModeSwitchCount);
}

void BattleEndTracker::AddAllyState(Json& attributes, const CharacterRecap& recap) const
{
    // A recap without a configuration gets id 0, which is looked up like any other id.
    const uint32_t soldierId = recap.soldierConfig ? recap.soldierConfig->id : 0;
    const int* index = _lastPlayerSoldierIdToIndex.Find(soldierId);
    // A soldier that was not in the player's team, such as a guest, has no place to report.
    if (!index) {
        return;
    }
    // Places are stored from 0 and reported from 1, so the soldier picked first becomes
    // battle_player_soldier_1_state. The value is true for a survivor.
    attributes.Set(fmt::format("battle_player_soldier_{}_state", *index + 1), !recap.isDead);
    // A soldier who was not dragged has no entry in the count map and reports 0.
    attributes.Set(fmt::format("battle_rpg_soldier_{}_ability_moves", *index + 1),
                   _moveSoldierCountBySoldierId.GetOr(soldierId, 0));
}

// Reports every picked soldier that has a place as lost, without needing recaps. Unlike
// AddAllyState, it writes no move counts.
void BattleEndTracker::AddGivenUpStates(Json& attributes) const
{
    for (const Ref<SoldierProgression>& soldier : _battleModel->pickedSoldierProgressions) {
        if (const int* index = _lastPlayerSoldierIdToIndex.Find(soldier->soldierId)) {
            attributes.Set(fmt::format("battle_player_soldier_{}_state", *index + 1), false);
        }
    }
}

// Takes the first recap marked as MVP. If there is none, it leaves the attributes untouched and
// returns false, so the caller can tell the two cases apart.
bool BattleEndTracker::AddMvp(Json& attributes, const std::vector<Ref<CharacterRecap>>& recaps) const
{
    for (const Ref<CharacterRecap>& recap : recaps) {
        if (recap->isMvp) {
            const uint32_t soldierId = recap->soldierConfig ? recap->soldierConfig->id : 0;
            attributes.Set("battle_mvp", BattleTracking::SoldierReference(*_soldiersModel, soldierId));
            return true;
        }
    }
    return false;
}

void BattleEndTracker::AddPlayerOrderCounts(Json& attributes) const
{
    // A slot beyond the selected orders yields NO_ORDER, so both slots are always written: with
    // one order selected, slot 2 is still reported, looked up as NO_ORDER.
    const auto order = [this](size_t index) {
        return index < _lastBlueOrders.size() ? _lastBlueOrders[index] : OrdersModel::NO_ORDER;
    };
    const OrdersModel& orders = *_ordersModel;
    // The three loops differ only in the attribute's ending and in the Order member they point to:
    // initCount for count, activeCount for confirm and tacticCount for tactic.
    for (size_t index = 0; index < 2; ++index) {
        attributes.Set(fmt::format("battle_player_order_{}_count", index + 1),
                       BattleTracking::OrderCount(orders, TeamHelper::BLUE, order(index), &Order::initCount));
    }
    for (size_t index = 0; index < 2; ++index) {
        attributes.Set(fmt::format("battle_player_order_{}_confirm", index + 1),
                       BattleTracking::OrderCount(orders, TeamHelper::BLUE, order(index), &Order::activeCount));
    }
    for (size_t index = 0; index < 2; ++index) {
        attributes.Set(fmt::format("battle_player_order_{}_tactic", index + 1),
                       BattleTracking::OrderCount(orders, TeamHelper::BLUE, order(index), &Order::tacticCount));
    }
}

void BattleEndTracker::AddSoldierOrders(Json& attributes) const
{
    const SoldierOrdersModel& orders = *_soldierOrdersModel;
    attributes.Set("battle_player_rpg_mode_full_auto", orders.fullAuto);
    attributes.Set("battle_player_rpg_mode_switch", orders.modeSwitches);
    // The length of autoSoldier drives the loop, so abilityTrigger must hold at least as many
    // entries. The number here is the position in the orders model, whereas AddAllyState takes its
    // number from the picked team.
    for (size_t index = 0; index < orders.autoSoldier.size(); ++index) {
        attributes.Set(fmt::format("battle_rpg_soldier_{}_ability_auto", index + 1), orders.autoSoldier[index]);
        attributes.Set(fmt::format("battle_rpg_soldier_{}_ability_confirm", index + 1), orders.abilityTrigger[index]);
    }
}

// Gives each picked soldier its position in the team as its place. Nothing is cleared here, so
// entries from an earlier battle go away only through ResetForBattle.
void BattleEndTracker::MapPickedSoldiers()
{
    const std::vector<Ref<SoldierProgression>>& soldiers = _battleModel->pickedSoldierProgressions;
    for (size_t index = 0; index < soldiers.size(); ++index) {
        _lastPlayerSoldierIdToIndex.Set(soldiers[index]->soldierId, static_cast<int>(index));
    }
}

void BattleEndTracker::OnSpeedFactorChanged()
{
    // Every change counts, whatever its direction: speeding up and going back makes 2.
    ++_speedModeChangeCount;
}

void BattleEndTracker::OnSoldierDragged(SoldierAgent& agent, DraggingState state, const Engine::PointerEvent&)
{
    // Only the end of a drag counts, so one drag adds one move however many states it passes
    // through. An agent without a configuration has no id to count under.
    if (state != DraggingState::DragEnded || !agent.soldierConfig) {
        return;
    }
    // The first move creates the soldier's entry. Agents outside the player's team may be counted
    // too, but AddAllyState reads only those with a place.
    ++_moveSoldierCountBySoldierId.GetOrAdd(agent.soldierConfig->id);
}

void BattleEndTracker::OnAutoModeChanged(bool, bool isForced)
{
    if (isForced) {
        ++_autoModeSwitchCount;
    }
}

} // namespace Halberd

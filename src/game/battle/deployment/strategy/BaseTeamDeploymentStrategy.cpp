/*
 * Drives the team selection before a battle and leaves mission, prices and power to virtual
 * methods. Initialize comes first: it fetches the models and creates one state context, which the
 * three modules share. SetCurrent then cleans that context, lets Prepare fill in the mission,
 * rebuilds the team from the saved loadout and enters the state. After that, a change passes
 * through the team module, the grid module, SaveCurrentConfig and UpdateContext, in that order.
 * Deploy copies the placements into the tactical model; InitializeBattle and EnterBattle are
 * separate steps that it does not call itself.
 */
#include "game/battle/deployment/strategy/BaseTeamDeploymentStrategy.h"

#include "engine/assets/TextAsset.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/battle/deployment/modules/TDDeploySoldiersModule.h"
#include "game/battle/deployment/modules/TDSoldierSelectionModule.h"
#include "game/battle/deployment/modules/TDSoldierTeamModule.h"
#include "game/battle/deployment/modules/TeamPowerModules.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/soldiers/BattleSoldiersService.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattleTechConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/PickTeam3DModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/events/EventModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/orders/OrderConfig.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerConfigParser.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/events/BattleEvents.h"
#include "game/flow/events/OrderEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/battle/DeployHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/soldiers/FilterSoldierHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr const char* PLAYER_TEAM = "Blue";
constexpr const char* PLAYER_CONFIG_PATH = "JSON/Data/Player_Config";
constexpr float LOCK_ERROR_DURATION = 1.0f;

// Takes a pointer because there may be no battle config; null counts as preselecting nobody, so
// callers need no check of their own.
bool IsPreselectedBy(const BattleConfig* battle, uint32_t soldierId)
{
    return battle && std::ranges::find(battle->preselectedSoldierIds, soldierId) != battle->preselectedSoldierIds.end();
}

} // namespace

// Models whose lookup takes this object as an argument, and whatever depends on the game mode,
// wait for Initialize.
BaseTeamDeploymentStrategy::BaseTeamDeploymentStrategy()
    : _soldiersConfigModel(GetModel<SoldiersConfigModel>()),
      _itemsConfigModel(GetModel<ItemsConfigModel>()),
      _gearsConfigModel(GetModel<GearsConfigModel>()),
      _ordersConfigModel(GetModel<OrdersConfigModel>()),
      _battlesConfigModel(GetModel<BattlesConfigModel>()),
      _gridsConfigModel(GetModel<GridsConfigModel>()),
      _teamDeploymentModel(GetModel<TeamDeploymentModel>()),
      _campaignModel(GetModel<CampaignsConfigModel>()),
      _guildConfigModel(GetModel<GuildsConfigModel>())
{
}

// GetGameMode is pure virtual, so this work cannot move into the constructor. The context has to
// exist before the modules, because all three are given the same one: a soldier added through one
// module is then visible to the others and to the screen.
void BaseTeamDeploymentStrategy::Initialize()
{
    RequireTesselModels();
    _stateContext = New<TeamDeploymentStateContext>();
    _stateContext->gameMode = GetGameMode();
    _soldierTeamModule = New<TDSoldierTeamModule>(_stateContext);
    _soldierSelectionModule = New<TDSoldierSelectionModule>(_stateContext);
    _deploySoldiersModule = New<TDDeploySoldiersModule>(_stateContext);
}

void BaseTeamDeploymentStrategy::RequireTesselModels()
{
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);
    _uiModel = GetTesselModel<UIModel>(this);
    _stateProxyService = GetTesselService<ApplicationStateProxyService>();
    _tacticalDeployModel = GetTesselModel<TacticalDeployModel>(this);
    _pickTeam3DModel = GetTesselModel<PickTeam3DModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _guildModel = GetModel<GuildModel>();

    // A context without the player's models has no deployment screens to feed.
    if (_playerSessionModel) {
        // The team is shown in the collection's sorting order, so a new sorting has to rebuild the
        // context as well.
        _playerSessionModel->soldierIdsSorted.Bind({this, &BaseTeamDeploymentStrategy::OnSoldierIdsSorted});
    }
    if (_playerProgressionModel) {
        _playerProgressionModel->selectedOrdersChanged.Bind(
            {this, &BaseTeamDeploymentStrategy::OnSelectedOrdersChanged});
    }
}

// Opens the screen for the current battle. The order of the steps matters, since later ones read
// what earlier ones left in the context and in _currentBattleContext.
void BaseTeamDeploymentStrategy::SetCurrent()
{
    TeamDeploymentStateContext& context = *_stateContext;
    // The context object is reused from one opening to the next, so what the last mission left in
    // it is cleaned out before anything is filled in.
    context.CleanUp();
    _currentBattleContext = _teamDeploymentModel->CurrentBattleContext();

    DispatchTessel(this, New<SortPlayerSoldiersEvent>(SortPlayerSoldiersEvent::SORT_COLLECTION, SoldierSorting::POWER));
    DispatchTessel(this, New<GameModeEvent>(GameModeEvent::UPDATE_SOLDIER_COLLECTION, GetGameMode()));
    // Prepare sets the mission id and the gatings. The subtitle, the filter below and
    // InitFromLoadOut rely on them, so none of these may move above it.
    Prepare();
    context.headerSubTitle = HeaderSubtitle();
    // The last argument is false when at least one hard gating works on the layer, and true
    // otherwise, including when the mode has no gatings.
    DispatchTessel(this, New<FilterPlayerSoldiersEvent>(FilterPlayerSoldiersEvent::FILTER_PICK_TEAM,
                                                        std::vector<uint32_t>(), !HasHardGatingOnLayer()));
    InitFromLoadOut();
    // Fills the context directly, because UpdateContext without an argument returns early while
    // the deployment state is not the current one. The state thus starts with complete data.
    UpdateContext(context);

    _stateProxyService->ChangeState<TeamDeploymentState>({.stateData = _stateContext});
    // Fetched after the state change and kept for Tactics, which calls it without a check.
    _teamDeploymentState = GetState<TeamDeploymentState>();
}

// Rebuilds the team from the loadout saved for this mode and reference id. It works on the loadout
// first (gatings, slots, orders), then derives the grid from it, then adds the mission's
// preselected soldiers, and saves last. The grid is read from the loadout, so a correction made
// after InitDeploymentGrid would not show.
void BaseTeamDeploymentStrategy::InitFromLoadOut()
{
    if (!_playerSessionModel->CurrentPveCampaignConfig()) {
        DispatchTessel(this, New<ModelPersistenceEvent>(ModelPersistenceEvent::RESTORE_PVE_SESSION));
    }

    PlayerProgressionModel& player = *_playerProgressionModel;
    const GameMode mode = _currentBattleContext->mode;
    const uint32_t reference =
        MissionsHelper::GetSelectedPlayerLoadoutReferenceId(_currentBattleContext.Get(), *_campaignModel);
    // Asked before GetPlayerLoadout, whose result is used even when nothing had been saved;
    // afterwards a new loadout could not be told from an old one. A new one is emptied for guild
    // PvP and under hard gatings, so that the player starts without a proposed team.
    const bool existed = player.HasPlayerLoadout(mode, reference);
    const Ref<PlayerLoadout> loadout = player.GetPlayerLoadout(mode, reference, _currentMissionId);
    if (!existed && (mode == GameMode::GUILD_PVP || HasHardGatings())) {
        loadout->Clear();
    }
    // The team module still holds the members of the last opening; they go before the saved ones
    // are added.
    _soldierTeamModule->ClearSoldiers();

    // Gatings of the new mission may keep out soldiers of the saved team.
    OrderedMap<int, uint32_t> snapshot = loadout->selectedSoldierByGridIndex;
    // Iterates over a copy, because the loop removes entries from the loadout's own map.
    for (const auto& [slot, soldierId] : snapshot) {
        const Ref<SoldierProgression>* progression = player.soldierIdToSoldierProgression.Find(soldierId);
        // A soldier without progression, or one who fails a hard gating, loses the saved slot.
        // Soft gatings exclude nobody here: they just yield the fit count that goes along with the
        // soldier.
        if (!progression || _soldierSelectionModule->GetHardGatingResult(**progression, _stateContext->gatingConfigs) !=
                                GatingHelper::GatingResultType::FIT) {
            loadout->selectedSoldierByGridIndex.Remove(slot);
            continue;
        }
        _soldierTeamModule->AddSoldierToTeam(soldierId, _soldierSelectionModule->GetSoftGatingFitCount(**progression));
    }

    // Another mission, or a new season: every saved soldier takes the best slot again.
    if (loadout->lastMissionId != _currentMissionId) {
        // Recorded at once, so that the next opening of the same mission keeps the slots as the
        // player left them.
        player.SetLoadoutLastMissionId(mode, reference, _currentMissionId);
        SelectedGrid grid;
        OrderedMap<int, uint32_t> placed;
        // The slots are chosen one after another on a grid that starts empty and grows with each
        // soldier, so every choice takes the earlier ones into account. The old slot numbers are
        // not used.
        for (const uint32_t soldierId : loadout->selectedSoldierByGridIndex.Values()) {
            const Ref<SoldierProgression>* progression = player.soldierIdToSoldierProgression.Find(soldierId);
            const Ref<SoldierConfig>* config = _soldiersConfigModel->soldiersById.Find(soldierId);
            if (!progression || !config) {
                continue;
            }
            const int slot = DeployHelper::GetOptimalGridPosition(
                **progression, grid, PLAYER_TEAM, *_soldiersConfigModel, *_gridsConfigModel, *_battleModel);
            grid[slot] = SelectedGridPointData{*progression, *config};
            placed.Set(slot, soldierId);
        }
        loadout->selectedSoldierByGridIndex = placed;
    }

    // Runs before the orders are checked and shown, so an override that changes the loadout's
    // orders still reaches the icons set by RefreshOrders below.
    ApplyOrderSelectionOverride();
    // Default orders come from the player config file, and just for a loadout whose orders were
    // never set. If the asset cannot be loaded, the error is logged and the screen opens without
    // these defaults.
    if (loadout->AreOrdersNotInitialized()) {
        if (const Ref<TextAsset> asset = Assets().Load<TextAsset>(PLAYER_CONFIG_PATH)) {
            loadout->InitTactics(player.orderRankUnlocked, _ordersConfigModel->ordersById);
            player.SetLoadoutOrderIds(mode, reference, PlayerConfigParser::Parse(asset->Text()), 0);
        } else {
            LiveLogger::LogError("Did not found the JSON/Data/Player_Config in bundles");
        }
    }

    InitDeploymentGrid(*loadout);
    // Has to follow InitDeploymentGrid, which assigns the whole grid and would wipe out soldiers
    // placed before it.
    if (const Ref<BattleConfig> battle = CurrentBattleConfig()) {
        AddPreselectedSoldiers(*battle, snapshot);
    }
    RefreshOrders(mode, loadout->selectedOrderIds);
    SaveCurrentConfig();
}

// Puts the mission's soldiers into the team, at the expense of saved ones. Both removal and
// addition go through the public methods, so team, grid, tiles and loadout stay in step.
void BaseTeamDeploymentStrategy::AddPreselectedSoldiers(const BattleConfig& battleConfig,
                                                        OrderedMap<int, uint32_t>& selectedSoldiers)
{
    const std::vector<uint32_t>& preselected = battleConfig.preselectedSoldierIds;
    // A soldier who is both saved and preselected is taken out first and comes back below with the
    // mission's progression. Dropping the entry also keeps that soldier from being counted twice
    // in the excess. The loop runs over a copy since it removes from the map.
    for (const auto& [slot, soldierId] : OrderedMap<int, uint32_t>(selectedSoldiers)) {
        if (IsPreselectedBy(&battleConfig, soldierId)) {
            RemoveSoldierFromTeam(soldierId);
            selectedSoldiers.Remove(slot);
        }
    }

    // The saved team makes room for the preselected soldiers, from its last soldier backwards.
    const std::vector<uint32_t> saved = selectedSoldiers.Values();
    // With a TEAM_SIZE of 5, for example, 4 saved and 2 preselected soldiers give an excess of 1,
    // and the last saved one leaves. With 2 saved and 1 preselected it is -2 and the loop does not
    // run; the cast to a signed type makes that possible. The second loop condition stops the
    // removal once no saved soldier is left.
    const int excess = static_cast<int>(saved.size() + preselected.size()) - BattleHelper::TEAM_SIZE;
    for (int removed = 0; removed < excess && removed < static_cast<int>(saved.size()); ++removed) {
        RemoveSoldierFromTeam(saved[saved.size() - 1 - removed]);
    }

    for (const uint32_t soldierId : preselected) {
        AddSoldierToTeam(soldierId);
    }
}

// Does nothing unless the deployment state is current and its context belongs to this mode. Events
// from the models reach this strategy even while another mode's screen is open, and must not
// redraw that one.
void BaseTeamDeploymentStrategy::UpdateContext()
{
    const Ref<TeamDeploymentStateContext> shown =
        StateMachine().TryGetCurrentStateContext<TeamDeploymentStateContext>();
    if (!StateMachine().IsCurrentState<TeamDeploymentState>() || !shown || shown->gameMode != GetGameMode()) {
        return;
    }
    UpdateContext(*shown);
    shown->NotifyContextUpdated();
}

// Recomputes what the screen shows, without notifying it. The team is sorted first because the
// tiles and bonuses below read its ids in that order.
void BaseTeamDeploymentStrategy::UpdateContext(TeamDeploymentStateContext& context)
{
    const PlayerSessionModel& session = *_playerSessionModel;
    context.soldierTeamData.SortTeamSoldiers([&](const std::vector<uint32_t>& ids) {
        return FilterSoldierHelper::SortSoldierSelection(ids, session.soldierCollectionSortingType,
                                                         *_soldiersConfigModel, *_itemsConfigModel, session,
                                                         *_playerProgressionModel, _guildModel.Get());
    });

    int tile = 0;
    for (const uint32_t soldierId : context.soldierTeamData.SoldierIds()) {
        const Ref<SoldierConfig>* config = _soldiersConfigModel->soldiersById.Find(soldierId);
        if (!config) {
            LiveLogger::LogWarning(fmt::format("unable to find config of soldier {}", soldierId));
            continue;
        }
        // The tile number advances just for soldiers with a config, so an unknown id leaves no
        // gap: if the second of three is unknown, the others take tiles 0 and 1.
        _pickTeam3DModel->SetPickSoldierSelectedTile(tile++, *config);
    }

    context.soldierSelectionData = _soldierSelectionModule->PrepareSelectionData();
    context.teamPowersData = TeamPowerModule().PrepareTeamPowersData(context);
    context.teamBonusesData = PrepareTeamBonusesData(context.soldierTeamData.SoldierIds());
    context.enemyTeamBonusesData = PrepareEnemyTeamBonusesData();
    PrepareDeployButtonData();
    PrepareTacticsButtonData();
}

void BaseTeamDeploymentStrategy::UpdateSoldiers(const std::vector<uint32_t>* soldierIds)
{
    _soldierTeamModule->UpdateSoldierTeamState(soldierIds);
    UpdateContext();
}

// Orders of another mode are ignored, as the change event is raised with the mode it concerns. The
// loop ends at the shorter of the two lists, so surplus ids cannot run past the slots.
void BaseTeamDeploymentStrategy::RefreshOrders(GameMode mode, const std::vector<uint32_t>& orderIds)
{
    if (mode != GetGameMode()) {
        return;
    }
    std::array<OrderData, PlayerLoadout::ORDER_MAX_COUNT>& slots = _stateContext->ordersData.orders;
    for (size_t slot = 0; slot < slots.size() && slot < orderIds.size(); ++slot) {
        if (const Ref<OrderConfig>* order = _ordersConfigModel->ordersById.Find(orderIds[slot])) {
            slots[slot].icon = (*order)->sprite;
        }
    }
    UpdateContext();
}

// Adds to the team first and to the grid second. If the team module refuses the soldier, nothing
// is placed, saved or redrawn.
void BaseTeamDeploymentStrategy::AddSoldierToTeam(uint32_t soldierId)
{
    // A soldier whom the mission preselects comes with the mission's own progression.
    const Ref<BattleConfig> battle = CurrentBattleConfig();
    Ref<SoldierProgression> progression;
    if (IsPreselectedBy(battle.Get(), soldierId)) {
        progression = _soldierTeamModule->ComputePreselectedSoldierProgression(soldierId, *battle);
    } else if (const Ref<SoldierProgression>* owned =
                   _playerProgressionModel->soldierIdToSoldierProgression.Find(soldierId)) {
        progression = *owned;
    }
    if (!progression) {
        LiveLogger::LogError(fmt::format("Cannot find soldier progression of soldier {}", soldierId));
        return;
    }

    const int softFit = _soldierSelectionModule->GetSoftGatingFitCount(*progression);
    if (!_soldierTeamModule->AddSoldierToTeam(soldierId, softFit)) {
        return;
    }
    _deploySoldiersModule->AddSoldierToGrid(progression, _stateContext->selectedGridPositions, PLAYER_TEAM);
    // Saving reads the grid and not the team list, so it must come after the placement.
    SaveCurrentConfig();
    UpdateContext();
}

// Mirrors AddSoldierToTeam: the soldier leaves the team and the grid before the save, which would
// otherwise still find the slot occupied. The tile is cleared before UpdateContext numbers the
// tiles of the remaining soldiers afresh.
void BaseTeamDeploymentStrategy::RemoveSoldierFromTeam(uint32_t soldierId)
{
    _soldierTeamModule->RemoveSoldierFromTeam(soldierId);
    _deploySoldiersModule->RemoveSoldierFromGrid(soldierId);
    SaveCurrentConfig();
    if (const Ref<SoldierConfig>* config = _soldiersConfigModel->soldiersById.Find(soldierId)) {
        _pickTeam3DModel->ClearPickSoldierSelectedTile(_pickTeam3DModel->FindIdFromSoldierConfig(config->Get()));
    }
    UpdateContext();
}

// Sends the occupied slots as an event instead of writing the loadout here. Preselected soldiers
// are left out: they belong to the mission, and saving them would carry them into the player's own
// team.
void BaseTeamDeploymentStrategy::SaveCurrentConfig()
{
    const Ref<BattleConfig> battle = CurrentBattleConfig();
    OrderedMap<int, uint32_t> selected;
    for (const auto& [slot, soldierId] : OccupiedSlots(_stateContext->selectedGridPositions)) {
        if (!IsPreselectedBy(battle.Get(), soldierId)) {
            selected.Add(slot, soldierId);
        }
    }
    DispatchTessel(this, New<PickTeamEvent>(PickTeamEvent::PICK_TEAM, _currentBattleContext->mode, selected));
}

// The occupied slots are also noted as the initial positions, next to the selected ones that
// Deploy stores later. They are taken before the preselected soldiers join.
void BaseTeamDeploymentStrategy::InitDeploymentGrid(PlayerLoadout& playerLoadout)
{
    TeamDeploymentStateContext& context = *_stateContext;
    context.gridBonusesByTeamName.Set("Blue", _deploySoldiersModule->GetGridBonuses("Blue"));
    context.gridBonusesByTeamName.Set("Red", _deploySoldiersModule->GetGridBonuses("Red"));
    context.selectedGridPositions = _deploySoldiersModule->GetPlayerSoldiersGridPositions(playerLoadout);
    _tacticalDeployModel->initialSoldiersGridPositions = OccupiedSlots(context.selectedGridPositions);
    context.gridThreats = _deploySoldiersModule->GetRowsThreat();
    context.statuses = _deploySoldiersModule->GetStatuses();
}

// Kept apart from the player's grid. While no enemy positions are set, ApplyEnemyPositions hands
// over an empty list.
void BaseTeamDeploymentStrategy::InitEnemyGrid()
{
    _stateContext->enemiesGridPositions = _deploySoldiersModule->GetEnemiesSoldiersPositions();
}

// Disables the buttons, hands over the placements and blocks the interface, in preparation for the
// battle. It may run again after a refusal, once Unblock has lifted the block.
void BaseTeamDeploymentStrategy::Deploy()
{
    TeamDeploymentStateContext& context = *_stateContext;
    if (context.freeDeployButtonData) {
        context.freeDeployButtonData->buttonState = ButtonStateEnum::DISABLED;
    }
    if (context.deployButtonData) {
        context.deployButtonData->buttonState = ButtonStateEnum::DISABLED;
    }
    _tacticalDeployModel->selectedSoldiersGridPositions = OccupiedSlots(context.selectedGridPositions);
    ApplyEnemyPositions();

    // The battle lifts the block when its intro begins.
    _uiModel->BlockUI(BlockAllUIReason::Default);
    // Notifies directly, since UpdateContext would call PrepareDeployButtonData, which could
    // replace the disabled buttons.
    context.NotifyContextUpdated();
}

// Clears the list first, so waves of an earlier deploy do not remain. Each wave becomes one entry,
// in the same order.
void BaseTeamDeploymentStrategy::ApplyEnemyPositions()
{
    std::vector<TacticalDeployModel::GridPositions>& enemies = _tacticalDeployModel->enemySoldiersGridPositions;
    enemies.clear();
    if (_stateContext->enemiesGridPositions) {
        for (const SelectedGrid& wave : *_stateContext->enemiesGridPositions) {
            enemies.push_back(OccupiedSlots(wave));
        }
    }
}

// The history entry is popped under the condition that the deployment state is on top, so another
// state there stays untouched.
void BaseTeamDeploymentStrategy::EnterBattle()
{
    // Only now does the screen leave the history: a refused battle stays on it, and may be deployed again.
    _stateProxyService->PopPeekedStateWithCondition(
        [](const TypeInfo& current) { return current == TypeOf<TeamDeploymentState>(); });
    StateMachine().SetState<BattleState>();
}

// The order selection is set up before the battle itself is initialised.
void BaseTeamDeploymentStrategy::InitializeBattle()
{
    DispatchTessel(this, New<OrderEvent>(OrderEvent::INIT_SELECTION));
    DispatchTessel(this, New<BattleEvent>(BattleEvent::INITIALIZE_BATTLE));
}

// The return value tells the caller whether the handler was bound. With the switch off, nothing is
// bound.
bool BaseTeamDeploymentStrategy::BindSkipBattle()
{
    if constexpr (!BattleSoldiersService::IS_SKIP_BATTLE_ENABLED) {
        return false;
    }
    _playerProgressionModel->selectedSoldiersChanged.Bind(
        {this, &BaseTeamDeploymentStrategy::SelectedSoldiersChangedHandler});
    return true;
}

// Unbinds itself first, so one binding skips one battle and later changes of the team do not
// trigger another skip.
void BaseTeamDeploymentStrategy::SelectedSoldiersChangedHandler(GameMode, const std::vector<uint32_t>&)
{
    _playerProgressionModel->selectedSoldiersChanged.Unbind(
        {this, &BaseTeamDeploymentStrategy::SelectedSoldiersChangedHandler});
    Dispatch(SkipBattleCommand());
}

// The counterpart of the block in Deploy. UpdateContext also prepares the buttons again, which
// ends their disabled state as far as the mode allows.
void BaseTeamDeploymentStrategy::Unblock()
{
    _uiModel->TryRemoveBlockUI(BlockAllUIReason::Default);
    UpdateContext();
}

// Saves before leaving, so the tactics screen starts from the placements on display.
void BaseTeamDeploymentStrategy::Tactics()
{
    SaveCurrentConfig();
    _teamDeploymentState->GoToTactics();
}

// An empty team locks the button; from one soldier on it calls for action, unless a mode overrides
// ValidateTeam.
void BaseTeamDeploymentStrategy::PrepareTacticsButtonData()
{
    _stateContext->tacticsButtonData =
        TacticsButtonData{ValidateTeam() ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK};
}

bool BaseTeamDeploymentStrategy::ValidateTeam() const
{
    return TeamCount() >= 1;
}

const char* BaseTeamDeploymentStrategy::LockErrorKey() const
{
    return "PICK_TEAM_ERROR";
}

void BaseTeamDeploymentStrategy::ThrowLockError(Handle<SceneObject> targetObject)
{
    Dispatch(DisplayFloatingTextCommand{
        .transform = targetObject,
        .text = LocalizationKey(LockErrorKey()).Get(),
        .duration = LOCK_ERROR_DURATION,
    });
}

// Steps through the opponents in a circle: with 3 of them, index 1 becomes 2 and index 2 becomes
// 0. An empty list resets the index to 0, which also avoids a division by zero in the remainder.
void BaseTeamDeploymentStrategy::NewOpponent()
{
    TeamDeploymentStateContext& context = *_stateContext;
    if (!context.opponentsData) {
        return;
    }
    const int count = static_cast<int>(context.opponentsData->opponents.size());
    context.currentOpponentIndex = count == 0 ? 0 : (context.currentOpponentIndex + 1) % count;
    UpdateContext();
}

// A bonus whose config is unknown is kept, with a null config, so whoever reads the data has to
// check for it.
TeamBonusesData BaseTeamDeploymentStrategy::PrepareTeamBonusesData(const std::vector<uint32_t>& soldierIds) const
{
    TeamBonusesData data;
    const SoldiersConfigModel& soldiers = *_soldiersConfigModel;
    for (const TeamBonusResult& result : SoldierConfigHelper::GetTeamBonusResults(soldiers, soldierIds, false)) {
        data.teamBonuses.push_back({result, soldiers.teamBonusesById.GetOr(result.idCrc, nullptr)});
    }
    return data;
}

// Empty when there is no opponent to show. Otherwise the current index must lie within the list,
// which NewOpponent ensures by wrapping it around.
std::optional<TeamBonusesData> BaseTeamDeploymentStrategy::PrepareEnemyTeamBonusesData() const
{
    const TeamDeploymentStateContext& context = *_stateContext;
    if (!context.opponentsData || context.opponentsData->opponents.empty()) {
        return std::nullopt;
    }
    const OpponentData& opponent = context.opponentsData->opponents.at(context.currentOpponentIndex);
    return PrepareTeamBonusesData(opponent.soldierProgressionsById.Keys());
}

// An unknown battle gives an empty list and unknown tech ids are skipped, so the result can be
// shorter than the ids in the config.
std::vector<Ref<BattleTechConfig>> BaseTeamDeploymentStrategy::PrepareBattleTechData(int battleId) const
{
    std::vector<Ref<BattleTechConfig>> techs;
    const Ref<BattleConfig>* battle = _battlesConfigModel->battlesById.Find(battleId);
    if (!battle) {
        return techs;
    }
    for (const uint32_t techId : (*battle)->battleTechIds) {
        if (const Ref<BattleTechConfig>* tech = _battlesConfigModel->battleTechById.Find(techId)) {
            techs.push_back(*tech);
        }
    }
    return techs;
}

// No gatings set and an empty list both count as having no hard gating.
bool BaseTeamDeploymentStrategy::HasHardGatings() const
{
    const std::optional<std::vector<GatingConfig>>& gatings = _stateContext->gatingConfigs;
    return gatings &&
           std::ranges::any_of(*gatings, [](const GatingConfig& gating) { return gating.type == GatingType::HARD; });
}

bool BaseTeamDeploymentStrategy::HasHardGatingOnLayer() const
{
    const std::optional<std::vector<GatingConfig>>& gatings = _stateContext->gatingConfigs;
    return gatings && std::ranges::any_of(*gatings, GatingHelper::IsHardGatingOnLayer);
}

// Keeps the slot numbers, gaps included: with soldiers 7 and 9 in slots 0 and 3, the result is 0
// to 7 and 3 to 9.
OrderedMap<int, uint32_t> BaseTeamDeploymentStrategy::OccupiedSlots(const SelectedGrid& grid)
{
    OrderedMap<int, uint32_t> slots;
    for (int slot = 0; slot < static_cast<int>(grid.size()); ++slot) {
        if (const std::optional<SelectedGridPointData>& point = grid[slot]) {
            slots.Add(slot, point->soldierProgression->soldierId);
        }
    }
    return slots;
}

Ref<BattleConfig> BaseTeamDeploymentStrategy::CurrentBattleConfig() const
{
    return BattleHelper::GetBattleConfig(*_teamDeploymentModel, *_campaignModel, *_eventModel, *_guildConfigModel,
                                         *_battlesConfigModel);
}

int BaseTeamDeploymentStrategy::TeamCount() const
{
    return _stateContext->soldierTeamData.Count();
}

} // namespace Halberd

/*
 * Runs the deployment against another player's team, for the solo season and the guild war. The
 * tactics step blocks the screen and sends the mode's enter request, but the opponents come in
 * through a signal of the mode's model, bound when the models are required. They are then listed
 * and placed in the state context, whose current opponent index selects the match to fight, the
 * enemy's orders and the enemy's grid. By the time of the deploy the opponent is known, so the
 * battle starts without another request.
 */
#include "game/battle/deployment/strategy/PvpTeamDeploymentStrategies.h"

#include "base/time/DateTime.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "framework/core/GameParts.h"
#include "game/battle/deployment/modules/OpponentsModules.h"
#include "game/battle/deployment/modules/TDDeploySoldiersModule.h"
#include "game/battle/deployment/modules/TeamPowerModules.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/UIModel.h"
#include "game/flow/events/NetworkEvent.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"

namespace Halberd {

namespace {

constexpr const char* ENEMY_TEAM = "Red";

/// The seasons' loadouts carry their end as the mission, so that a new season places the soldiers anew.
uint32_t SecondsSinceEpoch(const DateTime& date)
{
    // A date before 1970 has negative seconds, which would wrap to a huge unsigned number; it
    // becomes 0 instead.
    return static_cast<uint32_t>(std::max<int64_t>(0, date.ToUnixSeconds()));
}

} // namespace

void PvpTeamDeploymentStrategy::RequireTesselModels()
{
    BaseTeamDeploymentStrategy::RequireTesselModels();
    _ordersModel = GetTesselModel<OrdersModel>(this);
}

// Clears what a mission may have left in the shared context. The gatings are unset, not just
// emptied, so readers have to allow for a missing value. The new opponents module starts without
// the data of an earlier entry.
void PvpTeamDeploymentStrategy::PreparePvp(Ref<AOpponentsModule> opponentsModule)
{
    _teamPowerModule = New<PVPTeamPowerModule>();
    _opponentsModule = std::move(opponentsModule);
    StateContext()->gatingConfigs.reset();
    StateContext()->battleTechData.clear();
    _headerSubtitle.clear();
}

const ITeamPowerModule& PvpTeamDeploymentStrategy::TeamPowerModule() const
{
    return *_teamPowerModule;
}

// `ReceiveOpponents` calls this after storing the opponents, so that their positions are refreshed
// with each answer.
void PvpTeamDeploymentStrategy::InitEnemyGrid()
{
    StateContext()->enemiesGridPositions = _deploySoldiersModule->GetPVPEnemiesSoldiersPositions();
}

// The block set here has three ways out: `ReceiveOpponents`, an answer without opponents, and a
// failed request. A new outcome of the request must also lift it, or the screen stays locked. The
// base step follows the dispatch directly and is not held back until the success callback.
void PvpTeamDeploymentStrategy::Tactics()
{
    _uiModel->BlockUI(BlockAllUIReason::Default);
    const Ref<NetworkEvent> enter = CreateEnterEvent();
    enter->success = {this, &PvpTeamDeploymentStrategy::OnEnterAnswered};
    enter->failed = {this, &PvpTeamDeploymentStrategy::OnEnterFailed};
    DispatchTessel(this, enter);
    BaseTeamDeploymentStrategy::Tactics();
}

void PvpTeamDeploymentStrategy::ReceiveOpponents()
{
    TeamDeploymentStateContext& context = *StateContext();
    // `MatchesReceived` is raised only after the opponents and their positions are in the context,
    // so its listeners find both. The block is lifted last, when the screen has something to show.
    context.opponentsData = _opponentsModule->PrepareOpponentsData();
    InitEnemyGrid();
    UpdateContext();
    context.MatchesReceived();
    _uiModel->TryRemoveBlockUI(BlockAllUIReason::Default);
}

void PvpTeamDeploymentStrategy::OnEnterAnswered()
{
    // An answer without opponents raises no entry, and the screen must not stay blocked.
    if (!StateContext()->opponentsData) {
        Unblock();
    }
}

void PvpTeamDeploymentStrategy::NewOpponent()
{
    BaseTeamDeploymentStrategy::NewOpponent();
    // Read after the base call, so that a change of opponent made there is the one that counts.
    // The match is selected even when the list is too short for the index; only the enemy's orders
    // need an existing match.
    const int index = StateContext()->currentOpponentIndex;
    SelectMatch(index);
    if (index < static_cast<int>(Matches().size())) {
        const PvpMatch& match = *Matches()[index];
        _ordersModel->SetOrdersSelection(*_ordersConfigModel, ENEMY_TEAM, match.selectedOrderIds,
                                         match.TacticsByOrderId());
    }
}

// The list is cleared first, so the previous opponent's soldiers never remain. At most one grid is
// added: with three opponents and index 1, only the second one's occupied slots. Missing positions
// or an index past their end leave no enemies placed.
void PvpTeamDeploymentStrategy::ApplyEnemyPositions()
{
    std::vector<TacticalDeployModel::GridPositions>& enemies = _tacticalDeployModel->enemySoldiersGridPositions;
    enemies.clear();
    const TeamDeploymentStateContext& context = *StateContext();
    const int index = context.currentOpponentIndex;
    if (context.enemiesGridPositions && index < static_cast<int>(context.enemiesGridPositions->size())) {
        enemies.push_back(OccupiedSlots(context.enemiesGridPositions->at(index)));
    }
}

// The team is saved before the skip is tested, so a skipped battle keeps it too. No entry cost is
// measured in this path, as no prepare request follows whose failure would have to give it back.
void PvpTeamDeploymentStrategy::Deploy()
{
    const bool skipsBattle = BindSkipBattle();
    BaseTeamDeploymentStrategy::Deploy();
    SaveCurrentConfig();
    if (skipsBattle) {
        return;
    }
    InitializeBattle();

    // The opponent came with the tactics step; the result is told after the battle.
    EnterBattle();
}

void PVPTeamDeploymentStrategy::RequireTesselModels()
{
    PvpTeamDeploymentStrategy::RequireTesselModels();
    _pvpModel = GetModel<PvpModel>();
    // The enter request's own callbacks carry no opponents; this signal is what brings them to
    // `ReceiveOpponents`.
    if (_pvpModel) {
        _pvpModel->pvpEnteredSignal.Bind({this, &PVPTeamDeploymentStrategy::OnSoloPvPEntered});
    }
}

void PVPTeamDeploymentStrategy::Prepare()
{
    _currentMissionId = SecondsSinceEpoch(_pvpModel->endDate);
    PreparePvp(New<TDPvPOpponentsModule>());
}

// Unlike the missions, which open with one soldier, this needs exactly `TEAM_SIZE` of them, even
// when the entry is free. A price above zero must also be covered by the player's arena energy.
void PVPTeamDeploymentStrategy::PrepareDeployButtonData()
{
    const int amount = _pvpModel->energy;
    const bool isFull = TeamCount() == BattleHelper::TEAM_SIZE;
    TeamDeploymentStateContext& context = *StateContext();
    if (amount == 0) {
        context.freeDeployButtonData =
            FreeDeployButtonData{isFull ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK};
        return;
    }
    const bool canDeploy = isFull && _playerProgressionModel->CanAfford(ItemIdHelper::ARENA_ENERGY, amount);
    const Ref<ItemConfig> energy =
        ItemHelper::GetItem(ItemIdHelper::ARENA_ENERGY, *_itemsConfigModel, *_gearsConfigModel);
    context.deployButtonData = DeployButtonData{
        .buttonState = canDeploy ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK,
        .icon = energy ? Assets().Load<Sprite>(energy->iconPath) : nullptr,
        .price = amount,
    };
}

// The same test as in `PrepareDeployButtonData`; change both together, or the two steps will
// disagree about which team is complete.
bool PVPTeamDeploymentStrategy::ValidateTeam() const
{
    return TeamCount() == BattleHelper::TEAM_SIZE;
}

const char* PVPTeamDeploymentStrategy::LockErrorKey() const
{
    return "PVP_PICK_TEAM_ERROR";
}

Ref<NetworkEvent> PVPTeamDeploymentStrategy::CreateEnterEvent() const
{
    return New<NetworkEvent>(NetworkEvent::PVP_ENTER);
}

void PVPTeamDeploymentStrategy::SelectMatch(int index)
{
    _pvpModel->SetOpponentMatchIndex(index);
}

const std::vector<Ref<PvpMatch>>& PVPTeamDeploymentStrategy::Matches() const
{
    return _pvpModel->opponentMatchs;
}

void GuildPVPTeamDeploymentStrategy::RequireTesselModels()
{
    PvpTeamDeploymentStrategy::RequireTesselModels();
    _guildModel = GetModel<GuildModel>();
    if (_guildModel) {
        _guildModel->guildPvPEntered.Bind({this, &GuildPVPTeamDeploymentStrategy::OnGuildPvPEntered});
    }
}

void GuildPVPTeamDeploymentStrategy::Prepare()
{
    const GuildPvpSeasonInfoConfig& season = *_guildModel->seasonInfo;
    const std::optional<DateTime> end = DateTime::TryParse(season.endDate);
    // An end date that cannot be parsed gives mission id 0, so the loadout is then not tied to a
    // particular season.
    _currentMissionId = end ? SecondsSinceEpoch(*end) : 0;

    // The season names its battle by template scene and not by id, hence the search through the
    // values. The first match sets the current configuration and wave count together; without a
    // match both keep their earlier values.
    for (const Ref<BattleConfig>& battle : _battlesConfigModel->battlesById.Values()) {
        if (battle->templateSceneName == season.templateId) {
            _battleModel->SetCurrentConfig(battle);
            _battleModel->waveCount = static_cast<int>(battle->waves.size());
            break;
        }
    }
    PreparePvp(New<TDGuildPvPOpponentsModule>());
}

/// The battle needs an opponent: after a refused or empty entry there is nobody to fight.
void GuildPVPTeamDeploymentStrategy::PrepareDeployButtonData()
{
    TeamDeploymentStateContext& context = *StateContext();
    // Locked until an entry has brought at least one opponent. Neither the team's size nor a price
    // plays a part here.
    const bool hasOpponents = context.opponentsData && !context.opponentsData->opponents.empty();
    context.freeDeployButtonData =
        FreeDeployButtonData{hasOpponents ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK};
}

void GuildPVPTeamDeploymentStrategy::ApplyOrderSelectionOverride()
{
    // In a war battle the player fights with the orders of that battle.
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    // Missing player info becomes -1, which the range test below rejects along with an index past
    // the end. In a war of three battles, 0 to 2 are accepted; -1 and 3 log the warning and leave
    // the player's own orders in place.
    const int battleIndex = _guildModel->playerInfo ? _guildModel->playerInfo->battle : -1;
    if (!war || battleIndex < 0 || battleIndex >= static_cast<int>(war->battles.size())) {
        LiveLogger::LogWarning("The guild war has no battle whose orders the player takes");
        return;
    }
    PlayerProgressionModel& player = *_playerProgressionModel;
    const uint32_t reference =
        MissionsHelper::GetSelectedPlayerLoadoutReferenceId(_currentBattleContext.Get(), *_campaignModel);
    const Ref<PlayerLoadout> loadout = player.GetPlayerLoadout(GetGameMode(), reference, _currentMissionId);
    // The tactics are initialized from the unlocked rank and the order catalogue before the war
    // battle's order ids are written to the loadout.
    loadout->InitTactics(player.orderRankUnlocked, _ordersConfigModel->ordersById);
    player.SetLoadoutOrderIds(GameMode::GUILD_PVP, reference, war->battles[battleIndex].OrderIds(), 0);
}

Ref<NetworkEvent> GuildPVPTeamDeploymentStrategy::CreateEnterEvent() const
{
    return New<NetworkEvent>(NetworkEvent::GUILD_ENTER);
}

void GuildPVPTeamDeploymentStrategy::SelectMatch(int index)
{
    // Stored before the signal is raised, so that listeners read the new index.
    _guildModel->pvpMatchIndex = index;
    _guildModel->pvpMatchIndexChanged.Execute();
}

const std::vector<Ref<PvpMatch>>& GuildPVPTeamDeploymentStrategy::Matches() const
{
    return _guildModel->pvpMatchs;
}

} // namespace Halberd

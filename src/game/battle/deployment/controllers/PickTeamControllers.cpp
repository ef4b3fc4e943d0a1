/*
 * Carries out the events of the pick-team screen on the player's session and progression.
 * Filtering and sorting share three session fields: each controller stores its own part first,
 * then rebuilds the list from all three. Picking a team or an order writes into the player's
 * loadouts. Switching the collection to another game mode changes the soldier progressions
 * themselves: entering a guild war sets the own ranks aside on them, leaving it puts those back,
 * and collectionGameMode tells which of the two states holds.
 */
#include "game/battle/deployment/controllers/PickTeamControllers.h"

#include "game/data/Unset.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/OrderEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/helpers/battle/PlayerLoadoutHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/soldiers/FilterSoldierHelper.h"

namespace Halberd {

using FilterSoldierHelper::Roster;

namespace {

bool SharesOrders(GameMode mode)
{
    return std::ranges::find(PlayerLoadoutHelper::linkedGameModeForOrders, mode) !=
           PlayerLoadoutHelper::linkedGameModeForOrders.end();
}

} // namespace

void FilterSoldierPickTeamController::Execute()
{
    const auto event = GetEvent<FilterPlayerSoldiersEvent>();
    PlayerSessionModel& session = *_playerSessionModel;
    // The layers and the lock are kept in the session because a later sort reads them from there
    // to rebuild the same filtered list.
    session.soldierPickTeamFilterLayerIds = event->layerIds;
    session.soldierPickTeamFilterLock = event->filterLock;
    FilterSoldierHelper::UpdatePlayerSoldiersSorting(event->layerIds, Roster::PICK_TEAM, event->filterLock,
                                                     session.soldierPickTeamSortingType, *_soldiersModel,
                                                     *_playerProgressionModel, session, *_itemModel, _guildModel.Get());
}

void SortPlayerSoldierPickTeamController::Execute()
{
    PlayerSessionModel& session = *_playerSessionModel;
    // Stored before the call below, which reads the sorting back from the session, as does the
    // next change of filter.
    session.soldierPickTeamSortingType = GetEvent<SortPlayerSoldiersEvent>()->soldierSortingEnum;
    FilterSoldierHelper::UpdatePlayerSoldiersSorting(session.soldierPickTeamFilterLayerIds, Roster::PICK_TEAM,
                                                     session.soldierPickTeamFilterLock,
                                                     session.soldierPickTeamSortingType, *_soldiersModel,
                                                     *_playerProgressionModel, session, *_itemModel, _guildModel.Get());
}

void PickTeamController::CreationComplete()
{
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _soldiersModel = GetModel<SoldiersConfigModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _campaignModel = GetModel<CampaignsConfigModel>();
}

void PickTeamController::Execute()
{
    const auto event = GetEvent<PickTeamEvent>();
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    // The event gives only the mode and the placements. Which of that mode's loadouts they go to
    // follows from the current battle context, so the context has to be set to the battle being
    // prepared.
    const uint32_t reference = MissionsHelper::GetSelectedPlayerLoadoutReferenceId(context.Get(), *_campaignModel);
    _playerProgressionModel->GetPlayerLoadout(event->gameModeEnum, reference);
    _playerProgressionModel->SetLoadoutSoldiersData(event->gameModeEnum, reference, event->selectedSoldiersData);
}

void PickOrderController::CreationComplete()
{
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

void PickOrderController::Execute()
{
    const auto event = GetEvent<PickOrderEvent>();
    PlayerProgressionModel& player = *_playerProgressionModel;
    // A mode off the shared list changes a single loadout, the one the event names by mode and
    // reference id.
    if (!SharesOrders(event->gameModeEnum)) {
        player.SetLoadoutOrderId(event->gameModeEnum, event->referenceId, event->orderNumber, event->pickedOrderIds,
                                 true);
        return;
    }
    // An order picked for one campaign applies to every campaign, event and guild loadout.
    for (const Ref<PlayerLoadout>& loadout : std::vector(player.playerLoadouts)) {
        // The loop runs over a copy of the list, so it stays valid even if setting an order
        // changes the player's loadouts.
        if (SharesOrders(loadout->gameMode)) {
            // Each loadout is addressed by its own mode and reference id; the event's reference id
            // plays no part here. The last argument is true just for loadouts of the event's mode:
            // with two loadouts of that mode and one of another linked mode, the three calls pass
            // true, true and false.
            player.SetLoadoutOrderId(loadout->gameMode, loadout->referenceId, event->orderNumber, event->pickedOrderIds,
                                     loadout->gameMode == event->gameModeEnum);
        }
    }
}

void UpdateSoldierCollectionForGameModeController::CreationComplete()
{
    _guildModel = GetModel<GuildModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _itemsModel = GetModel<ItemsConfigModel>();
    _soldiersModel = GetModel<SoldiersConfigModel>();
}

void UpdateSoldierCollectionForGameModeController::Execute()
{
    const GameMode mode = GetEvent<GameModeEvent>()->gameMode;
    PlayerProgressionModel& player = *_playerProgressionModel;
    // Asking again for the mode already shown changes nothing, except in a guild war, where the
    // war's ranks are read anew each time.
    if (mode != GameMode::GUILD_PVP && mode == player.collectionGameMode) {
        return;
    }

    // The ranks must be settled before the list is rebuilt below, because the rebuild picks
    // soldiers by the unlocked flag that these two methods change.
    if (mode == GameMode::GUILD_PVP) {
        ApplyGuildRanks();
    } else if (player.collectionGameMode == GameMode::GUILD_PVP) {
        // Only leaving the war gives the own ranks back, so that a rank gained since is not undone.
        RestoreOwnRanks();
    }

    PlayerSessionModel& session = *_playerSessionModel;
    session.unlockedSoldiers.clear();
    for (const uint32_t soldierId : _soldiersModel->soldierIdsSortByName) {
        // Soldiers without a progression are left out, as are locked ones.
        const Ref<SoldierProgression>* progression = player.soldierIdToSoldierProgression.Find(soldierId);
        if (progression && (*progression)->unlocked) {
            session.unlockedSoldiers.push_back(*progression);
        }
    }
    session.SortSoldierProgression(*_soldiersModel, *_itemsModel, player);
    // Set last: the early return, the choice of branch and ApplyGuildRanks all compare against the
    // mode shown before.
    player.collectionGameMode = mode;
}

void UpdateSoldierCollectionForGameModeController::ApplyGuildRanks()
{
    PlayerProgressionModel& player = *_playerProgressionModel;
    // Own values are saved on entry only. On a refresh within the war, rank already holds the
    // capped value: with own rank 7 and guild rank 5, saving again would record 5 as the player's
    // own.
    const bool isEntering = player.collectionGameMode != GameMode::GUILD_PVP;
    const Ref<GuildPvpWarConfig> war = _guildModel ? _guildModel->OwnWar() : nullptr;
    for (const uint32_t soldierId : std::vector(_playerSessionModel->SortedSoldierIds())) {
        const Ref<SoldierProgression>* found = player.soldierIdToSoldierProgression.Find(soldierId);
        if (!found) {
            continue;
        }
        SoldierProgression& progression = **found;
        // Without a guild or a war of its own, the rank is 0 for each soldier, which locks them
        // all below.
        const int guildRank = war ? war->unlockedSoldiers.GetOr(soldierId, 0) : 0;
        if (isEntering) {
            progression.ownRank = progression.rank;
            progression.ownUnlocked = progression.unlocked;
        }
        progression.guildRank = guildRank;
        // The war can lock a soldier but never unlock one the player does not own: guild rank 4 on
        // a soldier locked outside the war stays locked.
        progression.unlocked = guildRank >= 1 && progression.ownUnlocked;
        if (progression.unlocked) {
            // The lower of the two ranks counts. Own rank 7 with guild rank 5 gives 5, and with
            // guild rank 9 gives 7. A locked soldier keeps its former rank and stats, since the
            // rebuilt list leaves it out.
            progression.rank = std::min(guildRank, progression.ownRank);
            RecomputeStats(progression);
        }
    }
}

void UpdateSoldierCollectionForGameModeController::RestoreOwnRanks()
{
    PlayerProgressionModel& player = *_playerProgressionModel;
    for (const uint32_t soldierId : std::vector(_playerSessionModel->SortedSoldierIds())) {
        const Ref<SoldierProgression>* found = player.soldierIdToSoldierProgression.Find(soldierId);
        // An unset own rank means nothing was set aside for this soldier, and copying it would
        // make the marker value its rank.
        if (!found || (*found)->ownRank == UNSET_INT) {
            continue;
        }
        SoldierProgression& progression = **found;
        progression.rank = progression.ownRank;
        progression.unlocked = progression.ownUnlocked;
        RecomputeStats(progression);
    }
}

void UpdateSoldierCollectionForGameModeController::RecomputeStats(SoldierProgression& progression) const
{
    // Without both a config and a calculated stat for the soldier, the stats stay as they are.
    const Ref<SoldierConfig>* config = _soldiersModel->soldiersById.Find(progression.soldierId);
    Stat* stat = _playerProgressionModel->soldierIdToCalculatedStat.Find(progression.soldierId);
    if (config && stat) {
        progression.UpdateStat(*stat, **config, {}, true);
    }
}

} // namespace Halberd

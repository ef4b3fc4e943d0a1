/*
 * Orders and filters the soldier lists kept in the player's session. The filter controller stores
 * the layers and the lock, the sort controller stores the sorting type, and each takes the other's
 * choice back from the session, so the two combine in whichever order the player makes them. Both
 * finish in the same helper call on the collection roster. The third controller sets the sorted
 * ids to the current team's soldiers instead.
 */
#include "game/meta/collection/SoldierCollectionControllers.h"

#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/soldiers/FilterSoldierHelper.h"
#include "game/meta/upgrades/CheckSoldierUpgradeService.h"

namespace Halberd {

using FilterSoldierHelper::Roster;

void FilterPlayerSoldierCollectionController::Execute()
{
    const auto event = GetEvent<FilterPlayerSoldiersEvent>();
    PlayerSessionModel& session = *_playerSessionModel;
    // The layers and the lock are kept in the session because a later sort has no filter in its
    // own event and reads them from here.
    session.soldierCollectionFilterLayerIds = event->layerIds;
    session.soldierCollectionFilterLock = event->filterLock;
    FilterSoldierHelper::UpdatePlayerSoldiersSorting(event->layerIds, Roster::COLLECTION, event->filterLock,
                                                     session.soldierCollectionSortingType, *_soldiersModel,
                                                     *_playerProgressionModel, session, *_itemModel, _guildModel.Get());
}

void SortPlayerSoldierCollectionController::CreationComplete()
{
    Super::CreationComplete();
    _upgradeService = GetService<CheckSoldierUpgradeService>();
    _tutorialModel = GetModel<TutorialModel>();
}

// Works in three steps: it stores the sorting type and the unlockable soldiers, sorts the
// progressions, then filters again. The filter comes last so that it is applied to the newly
// sorted session.
void SortPlayerSoldierCollectionController::Execute()
{
    PlayerSessionModel& session = *_playerSessionModel;
    session.soldierCollectionSortingType = GetEvent<SortPlayerSoldiersEvent>()->soldierSortingEnum;
    // Refreshed before the sort, which gets neither these ids nor the sorting type as an argument
    // and could otherwise meet the values of an earlier sort.
    session.unlockableSoldierIds = _upgradeService->GetUnlockableSoldierIds();
    // A running tutorial orders the soldiers by availability at this step, whatever type the
    // player picked. The picked type still goes to the filter helper below.
    if (_tutorialModel->IsTutorialRunning()) {
        session.SortSoldierProgressionByAvailability(*_soldiersModel, *_itemModel, *_playerProgressionModel);
    } else {
        session.SortSoldierProgression(*_soldiersModel, *_itemModel, *_playerProgressionModel);
    }
    FilterSoldierHelper::UpdatePlayerSoldiersSorting(session.soldierCollectionFilterLayerIds, Roster::COLLECTION,
                                                     session.soldierCollectionFilterLock,
                                                     session.soldierCollectionSortingType, *_soldiersModel,
                                                     *_playerProgressionModel, session, *_itemModel, _guildModel.Get());
}

void FilterSoldierToUpgradeCollectionController::Execute()
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    // Without a battle being prepared there is no context, and the mode comes from the deployment
    // model. The helper below is then given a null context.
    const GameMode mode = context ? context->mode : _teamDeploymentModel->CurrentGameMode();
    const uint32_t loadoutId = MissionsHelper::GetSelectedPlayerLoadoutReferenceId(context.Get(), *_campaignModel);
    const Ref<PlayerLoadout> loadout = _playerProgressionModel->GetPlayerLoadout(mode, loadoutId, 0);

    PlayerSessionModel& session = *_playerSessionModel;
    // The grid positions are dropped here and the soldiers' ids alone are kept, since the sorting
    // type decides their order and not their place on the grid.
    const std::vector<uint32_t> teamIds = loadout->selectedSoldierByGridIndex.Values();
    // The team's ids replace the session's sorted ids, so whatever reads that list moves among the
    // team until another sort writes it again.
    session.SetSortedSoldierIds(FilterSoldierHelper::SortSoldierSelection(teamIds, session.soldierCollectionSortingType,
                                                                          *_soldiersModel, *_itemModel, session,
                                                                          *_playerProgressionModel, _guildModel.Get()));
}

} // namespace Halberd

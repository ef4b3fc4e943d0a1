/*
 * Completes the player's progression from the configuration models, the device's preferences and
 * the state already in the model. PrepareData gathers handles, the economy text and the
 * preferences into members, OnRun sends them through a fixed chain of steps, and FinalizeData
 * stores the country and sets the progression model to READY. The steps share their results
 * through the progression and session models, so their order matters: records come before stats,
 * and resets before unlocks. The chain is skipped when the progression model is READY already.
 */
#include "game/startup/config/InitPlayerJob.h"

#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerLevelDefineParser.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/soldiers/FilterSoldierHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/meta/progression/ProgressionService.h"
#include "game/meta/upgrades/CheckSoldierUpgradeService.h"
#include "game/startup/config/BattleConfigJobs.h"
#include "game/startup/config/CampaignConfigJobs.h"
#include "game/startup/config/CommonConfigJobs.h"
#include "game/startup/config/FeatureConfigJobs.h"
#include "game/startup/config/LoginAnswerJobs.h"
#include "game/startup/config/SoldierConfigJobs.h"
#include "game/startup/config/TutorialJobs.h"
#include "game/tutorial/TutorialProgressRecord.h"

#include <algorithm>
#include <fmt/format.h>

namespace Halberd {

namespace {

// The bits of a mission's objectives.
constexpr int FIRST_OBJECTIVE = 1;
constexpr int SECOND_OBJECTIVE = 2;
// Each objective has its own bit, so one int holds a mission's result: 5 is 1 + 4, the first and
// third objectives without the second.
constexpr int THIRD_OBJECTIVE = 4;

/// The modes that share one choice of orders.
constexpr std::array LINKED_ORDER_MODES = {
    GameMode::CAMPAIGN, GameMode::EVENT, GameMode::GUILD_ENLIST, GameMode::GUILD_PVP, GameMode::DEFAULT,
};

// Decides in SyncLoadouts whether an order choice is spread over all loadouts of the linked modes
// or goes to the loadout of its own mode alone.
bool IsLinkedOrderMode(GameMode mode)
{
    return Base::Contains(LINKED_ORDER_MODES, mode);
}

} // namespace

void InitPlayerJob::Describe(TypeBuilder<InitPlayerJob>& type)
{
    // The steps of this job read what these jobs prepare, such as chapters, orders, soldiers and
    // unlockables. A step that needs another model must have the job that fills it added here.
    type.Mark(DependsOn::Of<InitCampaignConfigJob, InitOrdersConfigJob, InitSoldiersConfigJob, InitUnlockableConfigJob,
                            InitEventsConfigJob, InitDateConfigJob, CheckAndCompleteFTUEJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

// Must run before OnRun, because the steps there use these handles and values without fetching
// them again.
void InitPlayerJob::PrepareData()
{
    _progressionService = GetTesselService<ProgressionService>();
    _checkSoldierUpgradeService = GetTesselService<CheckSoldierUpgradeService>();
    _soldiersModel = GetModel<SoldiersConfigModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _campaignModel = GetModel<CampaignsConfigModel>();
    _itemsModel = GetModel<ItemsConfigModel>();
    _eventModel = GetTesselModel<EventModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _pvpModel = GetModel<PvpModel>();
    _ordersConfigModel = GetModel<OrdersConfigModel>();
    _unlockableModel = GetModel<UnlockablesConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _tutorialModel = GetModel<TutorialModel>();

    const std::string economyPath =
        ConfigHelper::GetCorrectPopulationPath(ConfigHelper::PLAYER_ECO_INFO_RESOURCES_PATH);
    // Only read here and parsed later in ReadPlayerEconomy. When the file is missing the member
    // stays empty, and that step leaves the thresholds alone.
    _playerEcoInfoTextAssetStr = LoadText(economyPath, "Cannot load player eco info data at path " + economyPath);

    const Preferences& preferences = Global<Preferences>();
    using namespace PrefHelper;
    _tutorialDataInPref = preferences.GetString(TUTORIALS);
    // Applies only while the device has no stored choice: cinematics start switched off when the
    // tutorial is forced complete, and on otherwise. A stored 0 gives false and a stored 1 gives
    // true in both cases.
    const int cinematicDefault = _tutorialModel->IsForcedTutorialComplete() ? 0 : 1;
    _isCinematicEnable = preferences.GetInt(CINEMATIC_ENABLE, cinematicDefault) > 0;
    // The -1 marks a level that was never stored on this device, here and in the next line.
    _selectedQualitySettingsLevel = preferences.GetInt(QUALITY_SETTINGS_TARGET_LEVEL, -1);
    _lastWorkingQualitySettingsLevel = preferences.GetInt(QUALITY_SETTINGS_LEVEL, -1);
    _qualitySettingsChangeState = static_cast<QualitySettingsState>(preferences.GetInt(QUALITY_SETTINGS_STATE, 0));
}

Task<> InitPlayerJob::OnRun()
{
    // This job is not a GuardedConfigJob, so it makes the READY check itself. A second run then
    // does not reset unlocks or count objectives again.
    if (_playerProgressionModel->State() != Tessel::ModelState::READY) {
        InitializePlayerData();
    }
    co_return;
}

void InitPlayerJob::FinalizeData()
{
    Global<Preferences>().SetString(PrefHelper::COUNTRY, _playerProgressionModel->country);
    _playerEcoInfoTextAssetStr.clear();
    // Comes last, because READY tells the waiting screens that they may read the model. It is set
    // even when OnRun skipped the steps.
    _playerProgressionModel->SetState(Tessel::ModelState::READY);
}

// Runs the steps in dependency order. Soldier records are added and filtered before their stats
// are computed, and InitSorting receives the finished records. ResetUnlocks must come before
// UnlockFromObjectives, or it would wipe the unlocks again. SyncLoadouts comes last, after the
// orders and records are settled.
void InitPlayerJob::InitializePlayerData()
{
    PlayerProgressionModel& player = *_playerProgressionModel;
    player.itemStock.UpdateAfterSync(_itemsModel->itemIds, _itemsModel->itemIdsByType);
    AddSoldierRecords();
    RemoveUnknownSoldierRecords();
    ComputeSoldierStats();
    ReadPlayerEconomy();
    _playerSessionModel->InitSorting(player.soldierIdToSoldierProgression, *_soldiersModel, *_itemsModel, player);
    PreparePvp();
    ResetUnlocks();
    UnlockFromObjectives();
    _progressionService->UpdateEventsCompletion();
    _progressionService->UpdateCampaignCompletion();
    SortSoldierCollection();
    SortOrders();
    TutorialProgressRecord::ReadCompletedChains(_tutorialDataInPref, player.tutorialsCompleted);
    ApplyPreferences();
    SyncLoadouts();
}

// Walks the configs, not the records, so that each playable soldier ends up with a record. One
// that exists already counts as owned and is marked unlocked, while a new one is locked or
// unlocked as its constructor leaves it, except for dummy soldiers.
void InitPlayerJob::AddSoldierRecords()
{
    auto& records = _playerProgressionModel->soldierIdToSoldierProgression;
    for (const auto& [soldierId, config] : _soldiersModel->soldiersById) {
        if (config->isNpc) {
            continue;
        }
        if (const Ref<SoldierProgression>* record = records.Find(soldierId)) {
            (*record)->unlocked = true;
            continue;
        }
        const auto record = New<SoldierProgression>(*config);
        if (SoldierConfigHelper::IsDummyConfig(soldierId)) {
            record->unlocked = true;
            // A dummy soldier gets the first weapon of its ordered list. With no list, or an empty
            // one, the selection stays as the constructor left it.
            if (const auto* weapons = _itemsModel->orderedWeaponIdsBySoldierId.Find(soldierId);
                weapons && !weapons->empty()) {
                record->selectedWeaponId = weapons->front();
            }
        }
        records.Add(soldierId, record);
    }
}

void InitPlayerJob::RemoveUnknownSoldierRecords()
{
    auto& records = _playerProgressionModel->soldierIdToSoldierProgression;
    // Goes through the keys and not the table itself, because the body removes entries.
    for (const uint32_t soldierId : records.Keys()) {
        const Ref<SoldierConfig>* config = _soldiersModel->soldiersById.Find(soldierId);
        if (!config) {
            LiveLogger::LogError(fmt::format("Unkow soldier id {}", soldierId));
        } else if ((*config)->isNpc) {
            // Non-playable soldiers are skipped in AddSoldierRecords too, so after this step none
            // that has a config is left among the records.
            records.Remove(soldierId);
        }
    }
}

void InitPlayerJob::ComputeSoldierStats()
{
    PlayerProgressionModel& player = *_playerProgressionModel;
    for (const auto& [soldierId, record] : player.soldierIdToSoldierProgression) {
        const Ref<SoldierConfig>* config = _soldiersModel->soldiersById.Find(soldierId);
        // A record can still lack a config here, since the step before only logs an unknown id.
        // Such a soldier gets no calculated stat.
        if (!config) {
            continue;
        }
        // Starts from a copy of the raw stat, so the config shared by the game stays unchanged
        // while the record's progress is worked in.
        Stat stats = (*config)->rawStat;
        record->UpdateStat(stats, **config, {}, /*updatePower=*/true);
        player.soldierIdToCalculatedStat.Set(soldierId, stats);
    }
}

void InitPlayerJob::ReadPlayerEconomy()
{
    // Returns before anything is cleared, so an empty text leaves the earlier thresholds and
    // rewards in place.
    if (!CanParse(_playerEcoInfoTextAssetStr, "Cannot parse player eco info data due to empty content.")) {
        return;
    }
    PlayerProgressionModel& player = *_playerProgressionModel;
    const PlayerLevelDefineParser::Root economy = PlayerLevelDefineParser::ParseRoot(_playerEcoInfoTextAssetStr);
    // Both level tables are emptied first, so that levels from an earlier source do not mix with
    // those of this file.
    player.levelUpThresholds.clear();
    player.levelUpRewardLootTableIds.clear();
    PlayerLevelDefineParser::Parse(economy.levels, player.levelUpThresholds, player.levelUpRewardLootTableIds);
    PlayerLevelDefineParser::Parse(economy.energies, player.itemIdToPlayerLevelCap);
}

void InitPlayerJob::PreparePvp()
{
    // Until the season is refreshed from the server, it has no span of its own.
    PvpModel& pvp = *_pvpModel;
    // Start is set to end before UpdateDates, so the dates are worked out from the empty span.
    pvp.start = pvp.end;
    pvp.UpdateDates();
    pvp.UpdateRanks();
    // Sorts after UpdateRanks, so the final ranks are compared. A negative result puts the first
    // rank ahead, and ranks that compare equal keep their order.
    std::ranges::stable_sort(
        pvp.ranks, [](const Ref<PvpRank>& x, const Ref<PvpRank>& y) { return PvpHelper::ComparePvPRanks(*x, *y) < 0; });
}

// Locks each chapter and mission and zeroes the chapter counts, so that UnlockFromObjectives can
// build both up from nothing. It also creates the entries which that step looks up later.
void InitPlayerJob::ResetUnlocks()
{
    PlayerProgressionModel& player = *_playerProgressionModel;
    for (const auto& [chapterId, chapter] : _campaignModel->chaptersById) {
        player.chapterIdToUnlockState.Set(chapterId, false);
        player.chapterIdToObjectivesCount.Set(chapterId, 0);
    }
    for (const auto& [missionId, mission] : _campaignModel->missionsById) {
        player.missionIdToUnlockState.Set(missionId, false);
        // TryAdd keeps a count that is already there: a mission completed twice today stays at 2,
        // and only a mission without an entry starts at 0.
        player.missionIdToDailyCompletion.TryAdd(missionId, 0);
    }
    for (const auto& [eventId, event] : _eventModel->idToEventConfig) {
        for (const uint32_t missionId : event->missionIds) {
            player.missionIdToUnlockState.Set(missionId, false);
            player.missionIdToDailyCompletion.TryAdd(missionId, 0);
            // Tries get a starting entry for event missions only; the campaign loop above adds
            // none.
            player.missionIdToDailyTry.TryAdd(missionId, 0);
        }
    }
}

// Derives unlocks and chapter counts from the objective bits of each mission. Missions found in
// the campaigns are handled first and end with continue; the rest are looked up among the events,
// and an id known to neither is passed over.
void InitPlayerJob::UnlockFromObjectives()
{
    PlayerProgressionModel& player = *_playerProgressionModel;
    const CampaignsConfigModel& campaigns = *_campaignModel;
    for (const auto& [missionId, bits] : player.missionIdToObjectives) {
        if (const Ref<MissionConfig>* mission = campaigns.missionsById.Find(missionId)) {
            const uint32_t chapterId = campaigns.chapterIdsByMissionId.At(missionId);
            // Relies on ResetUnlocks having created a zero count for each chapter. Bits of 7 add 3
            // to it, and bits of 5 add 2.
            int& count = player.chapterIdToObjectivesCount.At(chapterId);
            // Only the first objective unlocks anything. Bits of 6 add 2 to the count but leave
            // this mission and the next one as they were.
            if (bits & FIRST_OBJECTIVE) {
                ++count;
                player.missionIdToUnlockState.Set(missionId, true);
                const uint32_t nextMissionId = (*mission)->nextMissionId;
                if (campaigns.missionsById.Contains(nextMissionId)) {
                    player.missionIdToUnlockState.Set(nextMissionId, true);
                    // The next mission may stand in another chapter, so its own chapter is looked
                    // up and unlocked. That is how finishing a chapter's last mission opens the
                    // following chapter.
                    player.chapterIdToUnlockState.Set(campaigns.chapterIdsByMissionId.At(nextMissionId), true);
                }
            }
            count += (bits & SECOND_OBJECTIVE) ? 1 : 0;
            count += (bits & THIRD_OBJECTIVE) ? 1 : 0;
            continue;
        }

        const Ref<EventMissionConfig>* eventMission = _eventModel->idToMissionConfig.Find(missionId);
        // Event missions have no chapter count, so without the first objective there is nothing to
        // do for them.
        if (!eventMission || !(bits & FIRST_OBJECTIVE)) {
            continue;
        }
        const Ref<EventConfig>* event = _eventModel->idToEventConfig.Find((*eventMission)->eventId);
        if (!event) {
            continue;
        }

        // A mission that its event does not list counts as standing before the first.
        const std::vector<uint32_t>& missionIds = (*event)->missionIds;
        const auto position = std::ranges::find(missionIds, missionId);
        // With missions 10, 11 and 12, finishing 11 gives 12, finishing 12 gives the end of the
        // list, and an unlisted mission gives 10.
        const auto next = position == missionIds.end() ? missionIds.begin() : position + 1;
        // The end test must come first, because the iterator is read right after it. It also
        // covers an event with an empty list.
        if (next != missionIds.end() && player.missionIdToUnlockState.Contains(*next)) {
            player.missionIdToUnlockState.Set(*next, true);
        }
    }

    // Gives missions without progress an entry of 0. This waits until the loop above is done,
    // because that loop walks the same table, which must not grow under it.
    for (const auto& [missionId, mission] : campaigns.missionsById) {
        player.missionIdToObjectives.TryAdd(missionId, 0);
    }
    for (const auto& [eventId, event] : _eventModel->idToEventConfig) {
        for (const uint32_t missionId : event->missionIds) {
            player.missionIdToObjectives.TryAdd(missionId, 0);
        }
    }
}

void InitPlayerJob::SortSoldierCollection()
{
    PlayerSessionModel& session = *_playerSessionModel;
    const PlayerProgressionModel& player = *_playerProgressionModel;
    // Captures by reference, so each call uses the filter and sorting values that the session
    // holds at that moment.
    const auto sort = [&] {
        FilterSoldierHelper::UpdatePlayerSoldiersSorting(
            session.soldierCollectionFilterLayerIds, FilterSoldierHelper::Roster::COLLECTION,
            session.soldierCollectionFilterLock, session.soldierCollectionSortingType, *_soldiersModel, player, session,
            *_itemsModel, nullptr);
    };

    // The filters are cleared before the first sort, so that no earlier selection narrows the
    // collection.
    session.soldierCollectionFilterLayerIds.clear();
    session.soldierCollectionFilterLock = false;
    sort();
    // The sorting type and the unlockable ids are set between the two sorts, so the final order is
    // the one by power, made with the fresh ids.
    session.soldierCollectionSortingType = SoldierSorting::POWER;
    session.unlockableSoldierIds = _checkSoldierUpgradeService->GetUnlockableSoldierIds();
    session.SortSoldierProgression(*_soldiersModel, *_itemsModel, player);
    sort();
}

void InitPlayerJob::SortOrders()
{
    OrdersConfigModel& orders = *_ordersConfigModel;
    // An order names only the type of its unlockable, so the level is found in two steps: from the
    // order to its type, then from the type to the value. Each order therefore needs an unlockable
    // of its type.
    const auto unlockLevel = [&](uint32_t orderId) {
        const UnlockableType type = orders.ordersById.At(orderId)->unlockableTypeEnum;
        return _unlockableModel->unlockablesByType.At(type)->value;
    };
    orders.orderIdsSortedByPlayerLevel = orders.ordersById.Keys();
    // Orders with the same level keep the order of the keys: levels 5, 1, 5 become 1, 5, 5 with
    // the two fives unswapped.
    std::ranges::stable_sort(orders.orderIdsSortedByPlayerLevel,
                             [&](uint32_t x, uint32_t y) { return unlockLevel(x) < unlockLevel(y); });
}

// Hands on the values that PrepareData read, so the preferences are not consulted a second time.
void InitPlayerJob::ApplyPreferences()
{
    PlayerSessionModel& session = *_playerSessionModel;
    session.SetCinematicEnable(_isCinematicEnable);
    session.selectedQualitySettingsLevel = _selectedQualitySettingsLevel;
    session.lastWorkingQualitySettingsLevel = _lastWorkingQualitySettingsLevel;
    session.qualitySettingsChangeState = _qualitySettingsChangeState;
}

void InitPlayerJob::SyncLoadouts()
{
    PlayerProgressionModel& player = *_playerProgressionModel;
    // Soldiers go first, because asking for a loadout can add one, and the order loop below should
    // find it in playerLoadouts.
    for (const SoldierLoadout& soldierLoadout : player.soldierLoadouts) {
        player.GetPlayerLoadout(soldierLoadout.gameMode, soldierLoadout.reference, soldierLoadout.lastMissionId)
            ->SyncSoldiers(soldierLoadout);
    }
    for (const OrderLoadout& orderLoadout : player.orderLoadouts) {
        if (!IsLinkedOrderMode(orderLoadout.gameMode)) {
            // An unlinked mode has one order choice, kept in its loadout with reference 0 and
            // mission 0.
            SyncOrdersIntoPlayerLoadout(orderLoadout, *player.GetPlayerLoadout(orderLoadout.gameMode, 0, 0));
            continue;
        }

        // A copy: the loop must not see loadouts that a call adds.
        const std::vector<Ref<PlayerLoadout>> loadouts = player.playerLoadouts;
        for (const Ref<PlayerLoadout>& playerLoadout : loadouts) {
            // The copied list holds references to the same loadouts, so the orders reach the
            // player's own. With two linked order choices, both are applied to each linked
            // loadout, the later one last.
            if (IsLinkedOrderMode(playerLoadout->gameMode)) {
                SyncOrdersIntoPlayerLoadout(orderLoadout, *playerLoadout);
            }
        }
    }
}

void InitPlayerJob::SyncOrdersIntoPlayerLoadout(const OrderLoadout& orderLoadout, PlayerLoadout& playerLoadout)
{
    // Prepares the tactics from the unlocked ranks and the known orders before the saved choice is
    // put on top; the other way round, the preparation would follow the choice.
    playerLoadout.InitTactics(_playerProgressionModel->orderRankUnlocked, _ordersConfigModel->ordersById);
    playerLoadout.SyncOrders(orderLoadout, *_ordersConfigModel);
}

} // namespace Halberd

/*
 * Holds the player's synced progress, changes it locally and raises signals for many of the
 * changes. Loadouts are found by game mode and reference: the loadout getters create a missing one
 * from the normal campaign's, while the SetLoadout methods, SetLoadoutOrderIds apart, do nothing
 * without one. Mission results enter through UpdateProgression, which unlocks what follows and
 * records objectives; IsChapterComplete relies on the chapter counts kept on that path. A change
 * is stored before its signal goes out, so a listener reads the new state.
 */
#include "game/data/player/PlayerProgressionModel.h"

#include "base/containers/Lists.h"
#include "game/data/SyncMarks.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"

namespace Halberd {

using namespace MissionObjective;

void PlayerProgressionModel::Describe(TypeBuilder<PlayerProgressionModel>& type)
{
    type.Mark(SyncModel{"player", "_id"});
    type.Mark(SyncProperty());
    type.Field("_id", &Self::id);
    type.Property("createdAt", &Self::CreatedAt, &Self::SetCreatedAt);
    type.Field("creationDateTime", &Self::creationDateTime);
    type.Field("playerXp", &Self::playerXp);
    type.Field("playerLevel", &Self::playerLevel);
    type.Field("country", &Self::country);
    type.Field("portrait", &Self::portrait);
    type.Field("itemStock", &Self::itemStock);
    // The stock also answers to a flat name, under which the quantities alone are read and
    // replaced as a whole.
    type.Property(
        "itemIdToQuantity", [](const Self& self) { return self.itemStock.itemIdToQuantity; },
        [](Self& self, OrderedMap<uint32_t, int> quantities) {
            self.itemStock.itemIdToQuantity = std::move(quantities);
        });
    type.Field("itemIdToRefillDate", &Self::itemIdToRefillDate);
    type.Field("soldierIdToSoldierProgression", &Self::soldierIdToSoldierProgression);
    type.Field("chapterIdToObjectivesCount", &Self::chapterIdToObjectivesCount);
    type.Field("chapterIdToUnlockState", &Self::chapterIdToUnlockState);
    type.Field("chapterIdRewarded", &Self::chapterIdRewarded);
    type.Field("missionIdToUnlockState", &Self::missionIdToUnlockState);
    type.Field("missionIdToObjectives", &Self::missionIdToObjectives);
    type.Field("missionIdToDailyCompletion", &Self::missionIdToDailyCompletion);
    type.Field("missionIdToDailyTry", &Self::missionIdToDailyTry);
    type.Field("playerLoadouts", &Self::playerLoadouts);
    type.Field("soldierLoadouts", &Self::soldierLoadouts);
    type.Field("orderLoadouts", &Self::orderLoadouts);
    type.Field("orderRankUnlocked", &Self::orderRankUnlocked);
    type.Property("completedObjectiveIds", &Self::CompletedObjectiveIds, &Self::SetCompletedObjectiveIds);
    type.Field("objectiveGroupIdToResetDate", &Self::objectiveGroupIdToResetDate);
    type.Field("tutorialsCompleted", &Self::tutorialsCompleted);
    type.Field("uniqueDailyLoginsLifetime", &Self::uniqueDailyLoginsLifetime);
    type.Field("uniqueDailyLoginsMonth", &Self::uniqueDailyLoginsMonth);
    type.Field("dailyLoginMonthReference", &Self::dailyLoginMonthReference);
    type.Field("availableDailyLogins", &Self::availableDailyLogins);
    type.Field("purchasedOffersCount", &Self::purchasedOffersCount);
    type.Field("lastPurchaseOfferReference", &Self::lastPurchaseOfferReference);
    type.Field("lastPurchaseSequence", &Self::lastPurchaseSequence);
    type.Field("lastPurchaseLoot", &Self::lastPurchaseLoot);
    type.Field("sessionsCount", &Self::sessionsCount);
    type.Property("isInPendingGuildCreation", &Self::IsInPendingGuildCreation, &Self::SetInPendingGuildCreation);
}

int PlayerProgressionModel::LevelUpThreshold(int level) const
{
    // Levels outside the table give 0, not an error: with {0, 100, 250}, level 2 gives 250 and
    // level 3 gives 0.
    return level >= 0 && level < std::ssize(levelUpThresholds) ? levelUpThresholds[level] : 0;
}

bool PlayerProgressionModel::HasPlayerLoadout(GameMode mode, uint32_t referenceId) const
{
    return RetrievePlayerLoadout(mode, referenceId) != nullptr;
}

Ref<PlayerLoadout> PlayerProgressionModel::RetrievePlayerLoadout(GameMode mode, uint32_t referenceId) const
{
    // Searches from the back, so of two loadouts for the same mode and reference the one added
    // last wins.
    const auto found = std::find_if(playerLoadouts.rbegin(), playerLoadouts.rend(), [&](const auto& loadout) {
        return loadout->gameMode == mode && loadout->referenceId == referenceId;
    });
    return found != playerLoadouts.rend() ? *found : nullptr;
}

// Adds a loadout when none is found, so even a reader such as GetSoldierIDs or GetTactics can make
// `playerLoadouts` grow. RetrievePlayerLoadout looks without adding.
Ref<PlayerLoadout> PlayerProgressionModel::GetPlayerLoadout(GameMode mode, uint32_t referenceId, uint32_t lastMissionId)
{
    const Ref<PlayerLoadout> loadout = RetrievePlayerLoadout(mode, referenceId);
    return loadout ? loadout : CreatePlayerLoadout(mode, referenceId, lastMissionId);
}

Ref<PlayerLoadout> PlayerProgressionModel::CreatePlayerLoadout(GameMode mode, uint32_t referenceId,
                                                               uint32_t lastMissionId)
{
    constexpr uint32_t BASE_REFERENCE = CampaignsConfigModel::NORMAL_CAMPAIGN_ID;

    const auto loadout = New<PlayerLoadout>(mode, referenceId, lastMissionId);
    // A loadout other than the normal campaign's starts from that one's soldiers, orders and
    // tactics. If the base is missing too, GetPlayerLoadout comes back here to create it; for the
    // base this condition is false, which ends the recursion.
    if (mode != GameMode::CAMPAIGN || referenceId != BASE_REFERENCE) {
        const Ref<PlayerLoadout> base = GetPlayerLoadout(GameMode::CAMPAIGN, BASE_REFERENCE, lastMissionId);
        loadout->selectedSoldierByGridIndex = base->selectedSoldierByGridIndex;
        loadout->selectedOrderIds = base->selectedOrderIds;
        loadout->orderIdToTactics = base->orderIdToTactics;
    }
    playerLoadouts.push_back(loadout);
    return loadout;
}

void PlayerProgressionModel::ClearPlayerLoadout(GameMode mode, uint32_t referenceId)
{
    if (const Ref<PlayerLoadout> loadout = RetrievePlayerLoadout(mode, referenceId)) {
        loadout->Clear();
    }
}

void PlayerProgressionModel::SetLoadoutLastMissionId(GameMode mode, uint32_t referenceId, uint32_t missionId)
{
    if (const Ref<PlayerLoadout> loadout = RetrievePlayerLoadout(mode, referenceId)) {
        loadout->lastMissionId = missionId;
    }
}

PlayerProgressionModel::Ids PlayerProgressionModel::GetSoldierIDs(GameMode mode, uint32_t referenceId)
{
    return GetPlayerLoadout(mode, referenceId)->selectedSoldierByGridIndex.Values();
}

void PlayerProgressionModel::SetLoadoutSoldiersData(GameMode mode, uint32_t referenceId,
                                                    OrderedMap<int, uint32_t> gridIndexToSoldierId)
{
    if (const Ref<PlayerLoadout> loadout = RetrievePlayerLoadout(mode, referenceId)) {
        loadout->selectedSoldierByGridIndex = std::move(gridIndexToSoldierId);
        // Listeners learn who is in the squad, not where on the grid.
        selectedSoldiersChanged.Execute(mode, loadout->selectedSoldierByGridIndex.Values());
    }
}

// The reference points into the stored loadout, which `playerLoadouts` keeps alive, so later
// changes to the selection show through it.
const PlayerProgressionModel::Ids& PlayerProgressionModel::GetSelectedOrderIds(GameMode mode, uint32_t referenceId)
{
    return GetPlayerLoadout(mode, referenceId)->selectedOrderIds;
}

void PlayerProgressionModel::SetLoadoutOrderIds(GameMode mode, uint32_t referenceId, Ids orderIds,
                                                uint32_t lastMissionId)
{
    Ref<PlayerLoadout> loadout = RetrievePlayerLoadout(mode, referenceId);
    if (!loadout) {
        // Made directly, not through CreatePlayerLoadout, so nothing is copied from the campaign's
        // loadout and `orderIdToTactics` starts empty. `lastMissionId` matters just in this case;
        // an existing loadout keeps its own.
        loadout = playerLoadouts.emplace_back(New<PlayerLoadout>(mode, referenceId, lastMissionId));
    }
    loadout->selectedOrderIds = orderIds;
    selectedOrdersChanged.Execute(mode, orderIds);
}

void PlayerProgressionModel::SetLoadoutOrderId(GameMode mode, uint32_t referenceId, int slot, uint32_t orderId,
                                               bool raiseEvent)
{
    const Ref<PlayerLoadout> loadout = RetrievePlayerLoadout(mode, referenceId);
    if (!loadout) {
        return;
    }

    At(loadout->selectedOrderIds, slot) = orderId;
    if (raiseEvent) {
        // Sends a copy, so a listener that changes the loadout doesn't alter the list being handed
        // round.
        selectedOrdersChanged.Execute(mode, Ids(loadout->selectedOrderIds));
    }
}

const OrderedMap<uint32_t, PlayerLoadout::Tactics>& PlayerProgressionModel::GetTactics(GameMode mode,
                                                                                       uint32_t referenceId)
{
    return GetPlayerLoadout(mode, referenceId)->orderIdToTactics;
}

PlayerLoadout::Tactics PlayerProgressionModel::GetOrderTactics(GameMode mode, uint32_t referenceId, uint32_t orderId)
{
    // Needs an entry for the order, even in a loadout that GetTactics has just created.
    return GetTactics(mode, referenceId).At(orderId);
}

void PlayerProgressionModel::SetLoadoutOrderTactics(GameMode mode, uint32_t referenceId, uint32_t orderId,
                                                    PlayerLoadout::Tactics tactics)
{
    if (const Ref<PlayerLoadout> loadout = RetrievePlayerLoadout(mode, referenceId)) {
        loadout->orderIdToTactics.Set(orderId, tactics);
        orderTacticsChanged.Execute(mode, orderId, tactics);
    }
}

void PlayerProgressionModel::UnlockOrderRank(GameMode mode, uint32_t referenceId, uint32_t orderId, int rankIndex)
{
    // Fetched before the loop for two reasons: creating it later would add to `playerLoadouts`
    // while the loop walks it, and a new loadout must get the rank too.
    const Ref<PlayerLoadout> named = GetPlayerLoadout(mode, referenceId);
    // The rank opens in every loadout, whatever its mode, but the signal below reports just the
    // named one.
    for (const Ref<PlayerLoadout>& loadout : playerLoadouts) {
        loadout->UnlockOrderRank(orderId, rankIndex);
    }
    orderTacticsChanged.Execute(mode, orderId, PlayerLoadout::Tactics(named->orderIdToTactics.At(orderId)));
}

const std::vector<int>& PlayerProgressionModel::GetGraduateItemQuantities(ItemType itemType) const
{
    return itemStock.GetGraduateItemQuantities(itemType);
}

bool PlayerProgressionModel::CanAfford(uint32_t itemId, int amount) const
{
    // A price of 0 or less is affordable without a look at the stock.
    return amount <= 0 || GetItemQuantity(itemId) >= amount;
}

void PlayerProgressionModel::AddItems(uint32_t itemId, int amount)
{
    itemStock.AddItem(itemId, amount);
    // Carries the change, not the new total.
    itemQuantitiesChanged.Execute(itemId, static_cast<float>(amount));
}

void PlayerProgressionModel::GainRewards(OrderedMap<uint32_t, int> itemIdToQuantity)
{
    for (const auto& [itemId, quantity] : itemIdToQuantity) {
        // Experience isn't added as stock: GainXp sets it together with the level.
        if (itemId != ItemIdHelper::COMMANDER_XP) {
            AddItems(itemId, quantity);
        }
    }
}

// Takes the new totals, not gains: GainXp(120, 3) leaves 120 experience whatever was there before.
void PlayerProgressionModel::GainXp(int xp, int level)
{
    playerXp = xp;
    playerLevel = level;
}

bool PlayerProgressionModel::HasSoldier(uint32_t soldierId) const
{
    const Ref<SoldierProgression> soldier = soldierIdToSoldierProgression.GetOr(soldierId, nullptr);
    // An entry alone isn't enough, since it can exist for a soldier who is still locked.
    return soldier && soldier->unlocked;
}

bool PlayerProgressionModel::HasPlayerUnlockable(UnlockableType type) const
{
    return Contains(playerUnlockables, type);
}

// Differs from AddPlayerUnlockables in the signal alone, which lets listeners tell the initial set
// from later additions. Earlier entries stay.
void PlayerProgressionModel::InitPlayerUnlockables(const Unlockables& unlockables)
{
    AddRange(playerUnlockables, unlockables);
    playerUnlockablesInitialized.Execute(unlockables);
}

void PlayerProgressionModel::AddPlayerUnlockables(const Unlockables& unlockables)
{
    AddRange(playerUnlockables, unlockables);
    playerUnlockablesReached.Execute(unlockables);
}

bool PlayerProgressionModel::HasSoldierUnlockable(UnlockableType type, uint32_t soldierId) const
{
    const Ref<SoldierProgression> soldier = soldierIdToSoldierProgression.GetOr(soldierId, nullptr);
    return soldier && Contains(soldier->unlockables, type);
}

void PlayerProgressionModel::AddSoldierUnlockables(const Unlockables& unlockables, uint32_t soldierId)
{
    if (const Ref<SoldierProgression> soldier = soldierIdToSoldierProgression.GetOr(soldierId, nullptr)) {
        AddRange(soldier->unlockables, unlockables);
        soldierUnlockablesReached.Execute(soldierId, unlockables);
    }
}

OrderedMap<uint32_t, PlayerProgressionModel::Unlockables>
PlayerProgressionModel::GetSoldierIdToUnlockablesCopy(const Ids& soldierIds) const
{
    const Unlockables abilities{UnlockableType::ABILITY_ACTIVE_ONE, UnlockableType::ABILITY_PASSIVE_ONE};

    OrderedMap<uint32_t, Unlockables> abilitiesBySoldierId;
    for (const uint32_t soldierId : soldierIds) {
        const auto isHeld = [&](UnlockableType ability) { return HasSoldierUnlockable(ability, soldierId); };
        // Every requested soldier gets an entry, which is empty for one who is unknown or holds
        // neither ability.
        abilitiesBySoldierId.Set(soldierId, Filter(abilities, isHeld));
    }
    return abilitiesBySoldierId;
}

// `objectiveMask` holds the objective bits earned and `dailyCompletion` the number of runs to
// count. Repeating a mission counts its completions again but adds no objective twice.
void PlayerProgressionModel::UpdateProgression(const ChapterConfig& chapter, const MissionConfig& mission,
                                               const MissionConfig* nextMission, int objectiveMask, int dailyCompletion)
{
    if (objectiveMask & MISSION_COMPLETE) {
        CountDailyCompletion(mission.missionId, dailyCompletion);
        missionIdToUnlockState.Set(mission.missionId, true);
        // The next mission may lie in another chapter, so its chapter is unlocked with it.
        if (mission.nextMissionId != 0 && nextMission) {
            missionIdToUnlockState.Set(nextMission->missionId, true);
            chapterIdToUnlockState.Set(nextMission->chapterId, true);
        }
    }

    // One bit at a time, so that each new objective is counted and signalled by itself. If the
    // mission already has MISSION_COMPLETE and the mask holds that and FINSIHED_IN_TIME, the
    // chapter's count rises by 1, not 2.
    for (const int bit : {MISSION_COMPLETE, SOLDIERS_ALIVE, FINSIHED_IN_TIME}) {
        if (objectiveMask & bit) {
            UnlockMissionObjective(chapter.id, mission.missionId, bit);
        }
    }
}

void PlayerProgressionModel::CountDailyCompletion(uint32_t missionId, int runs)
{
    int& count = missionIdToDailyCompletion.GetOrAdd(missionId);
    count += runs;
    missionDailyCompletionChanged.Execute(missionId, count);
}

void PlayerProgressionModel::UnlockMissionObjective(uint32_t chapterId, uint32_t missionId, int bit)
{
    if (TryAddObjective(missionId, bit)) {
        // Reached just for objectives that are new to the mission. IsChapterComplete compares this
        // count with the chapter's total, so counting repeats would complete a chapter too early.
        const int count = ++chapterIdToObjectivesCount.GetOrAdd(chapterId);
        chapterObjectivesCountChanged.Execute(chapterId, count);
        missionObjectivesChanged.Execute(missionId, bit);
    }
}

// Records and signals the objective like the overload above, but changes no chapter count.
void PlayerProgressionModel::UnlockMissionObjective(uint32_t eventMissionId, int bit)
{
    if (TryAddObjective(eventMissionId, bit)) {
        missionObjectivesChanged.Execute(eventMissionId, bit);
    }
}

bool PlayerProgressionModel::TryAddObjective(uint32_t missionId, int bit)
{
    int& objectives = missionIdToObjectives.GetOrAdd(missionId);
    // Compared before the bit is set. With 1 stored, adding bit 2 gives 3 and true; adding it
    // again leaves 3 and gives false.
    const bool isNew = (objectives & bit) != bit;
    objectives |= bit;
    return isNew;
}

bool PlayerProgressionModel::IsChapterComplete(const ChapterConfig& chapter) const
{
    if (chapter.campaignId != CampaignsConfigModel::NORMAL_CAMPAIGN_ID &&
        chapter.campaignId != CampaignsConfigModel::HARD_CAMPAIGN_ID) {
        return false;
    }

    const int total = Count(chapter.missionsIds) * CampaignHelper::OBJECTIF_PER_MISSION;
    // The first test covers a chapter without missions and keeps the division from a zero divisor.
    // Integer division turns partial progress into 0: 11 of 12 gives 0, 12 of 12 gives 1.
    return total > 0 && chapterIdToObjectivesCount.GetOr(chapter.id, 0) / total == 1;
}

bool PlayerProgressionModel::IsFinalMissionDone(const ChapterConfig& chapter) const
{
    // One objective of the last listed mission is enough.
    return !chapter.missionsIds.empty() && missionIdToObjectives.GetOr(chapter.missionsIds.back(), 0) > 0;
}

void PlayerProgressionModel::SetCreatedAt(std::string text)
{
    _createdAt = std::move(text);
    creationDateTime = DateTime::Parse(_createdAt);
}

void PlayerProgressionModel::SetCompletedObjectiveIds(Ids objectiveIds)
{
    // Must be worked out before the move replaces the old list. Going from 3 ids to 4 signals; a
    // list of equal or smaller size is taken over silently.
    const bool hasGrown = objectiveIds.size() > _completedObjectiveIds.size();
    _completedObjectiveIds = std::move(objectiveIds);
    if (hasGrown) {
        objectiveCompleted.Execute();
    }
}

// Signals on every call, even when the value stays the same.
void PlayerProgressionModel::SetInPendingGuildCreation(bool isPending)
{
    _isInPendingGuildCreation = isPending;
    pendingGuildCreation.Execute(isPending);
}

// Drops the soldiers' progress and sets the state back to INITALIZE. Loadouts, items and missions
// stay.
void PlayerProgressionModel::Clear()
{
    soldierIdToSoldierProgression.Clear();
    SetState(Tessel::ModelState::INITALIZE);
}

void PlayerProgressionModel::Reset()
{
    Super::Reset();
    // Of the signals used here this is the one that Reset disposes itself.
    selectedOrdersChanged.Dispose();
}

void PlayerProgressionModel::Destroy()
{
    Clear();
    Super::Destroy();
}

} // namespace Halberd

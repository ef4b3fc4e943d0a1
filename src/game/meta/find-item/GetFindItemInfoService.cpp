/*
 * Answers a find-item command by walking campaign missions, store offers, events, objectives,
 * login rewards and PvP cycles, and writes what it finds into the shared ItemLocatorModel. The
 * config models are taken at construction and the rest when Tessel reports ready, so a search
 * relies on OnTesselReady having run. Each search clears the locator first, then runs its steps,
 * which do not depend on one another's results. Campaign missions and lifetime login rewards are
 * matched by item id directly; the other sources go through LootTableHoldsItem.
 */
#include "game/meta/find-item/GetFindItemInfoService.h"

#include "base/time/DateTime.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/find-item/FindItemPvpModel.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/login-rewards/DailyLoginRewardsConfigModel.h"
#include "game/data/login-rewards/LifetimeLoginRewardsConfigModel.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/objectives/ObjectiveConfig.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/time/DateModel.h"

namespace Halberd {

GetFindItemInfoService::GetFindItemInfoService()
    : _lootTableModel(GetModel<LootTablesConfigModel>()),
      _campaignModel(GetModel<CampaignsConfigModel>()),
      _objectivesConfigModel(GetModel<ObjectivesConfigModel>()),
      _dailyLoginRewardsConfigModel(GetModel<DailyLoginRewardsConfigModel>()),
      _lifetimeLoginRewardsConfigModel(GetModel<LifetimeLoginRewardsConfigModel>())
{
    BindCommand(&GetFindItemInfoService::OnFindItemCommand);
    BindCommand(&GetFindItemInfoService::OnResetFindItemCommand);
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &GetFindItemInfoService::OnTesselReady});
}

void GetFindItemInfoService::OnTesselReady()
{
    _itemLocatorModel = GetTesselModel<ItemLocatorModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _findItemPvpModel = GetTesselModel<FindItemPvpModel>(this);
    _dateModel = GetTesselModel<DateModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

void GetFindItemInfoService::OnFindItemCommand(const FindItemCommand& command)
{
    const uint32_t itemId = command.itemId;
    ItemLocatorModel& locator = *_itemLocatorModel;
    // Has to come before the steps below: they add locations, and SetMilestoneFlags only ever sets
    // its flags to true, so what an earlier search found would otherwise stay in the answer.
    locator.Clear();
    locator.reference = itemId;
    locator.lastItemIdSearched = itemId;
    // Goes up even when the same item is looked for again: two searches for item 7 leave the
    // reference at 7 but move this by two.
    ++locator.searchCount;

    AddMissionLocations(itemId);
    AddStoreOfferLocations(itemId);
    AddEventLocations(itemId);
    SetMilestoneFlags(itemId);
    SetPvpFlags(itemId);
}

void GetFindItemInfoService::OnResetFindItemCommand(const ResetFindItemCommand&)
{
    _itemLocatorModel->lastItemIdSearched = 0;
    _itemLocatorModel->Clear();
}

// Passes on a mission at most once, because the inner loop stops at the first matching reward, and
// hands over the mission's whole reward list rather than the match alone.
void GetFindItemInfoService::AddMissionLocations(uint32_t itemId)
{
    for (const uint32_t missionId : _campaignModel->missionsById.Keys()) {
        const std::vector<Ref<LootReward>>* rewards = _lootTableModel->lootRewardsByMissionId.Find(missionId);
        if (!rewards) {
            continue;
        }
        // A first-clear drop lists the mission only until it has been won once.
        const int objectiveMask = _playerProgressionModel->missionIdToObjectives.GetOr(missionId, 0);
        for (const Ref<LootReward>& reward : *rewards) {
            // The quantity is worked out from the objectives already won, with mask 0 for a
            // mission absent from the player's progress. A maximum of 0 rules the reward out
            // although the item matches.
            if (reward->itemId == itemId && reward->GetComputedMaxQuantity(objectiveMask) > 0) {
                _itemLocatorModel->AddMissionLocation(missionId, *rewards);
                break;
            }
        }
    }
}

// Tests every loot reference of an offer without stopping at a match, so an offer with two
// references that hold the item is passed to the locator twice.
void GetFindItemInfoService::AddStoreOfferLocations(uint32_t itemId)
{
    for (const Ref<StoreOffer>& offer : _storeModel->offers) {
        for (const uint32_t lootReference : offer->lootReferences) {
            if (LootTableHoldsItem(lootReference, itemId)) {
                _itemLocatorModel->AddStoreOfferLocation(offer->reference);
            }
        }
    }
}

// Gathers the reward ids of an event from its missions, its steps and its leaderboard, then tests
// them all alike. No date is checked here: an event counts as long as the model holds it.
void GetFindItemInfoService::AddEventLocations(uint32_t itemId)
{
    for (const Ref<EventConfig>& event : _eventModel->idToEventConfig.Values()) {
        std::vector<uint32_t> rewardIds;
        for (const uint32_t missionId : event->missionIds) {
            // A mission id without a config adds no reward id; the event's other rewards are still
            // tested.
            if (const Ref<EventMissionConfig> mission = _eventModel->idToMissionConfig.GetOr(missionId, nullptr)) {
                rewardIds.push_back(mission->rewardId);
            }
        }
        for (const EventStepRewardConfig& step : event->eventStepRewardConfigs) {
            rewardIds.push_back(step.rewardId);
        }
        for (const EventLeaderboardRewardConfig& reward : event->eventLeaderboardRewardConfigs) {
            rewardIds.push_back(reward.rewardId);
        }

        for (const uint32_t rewardId : rewardIds) {
            if (!LootTableHoldsItem(rewardId, itemId)) {
                continue;
            }
            // The event's type alone picks the list: a DAILY_FARM event goes to daily ops and any
            // other type to spec ops.
            if (event->type == EventKind::DAILY_FARM) {
                _itemLocatorModel->AddDailyOpsLocation(event->eventId);
            } else {
                _itemLocatorModel->AddSpecOpsLocation(event->eventId);
            }
        }
    }
}

void GetFindItemInfoService::SetMilestoneFlags(uint32_t itemId)
{
    ItemLocatorModel& locator = *_itemLocatorModel;
    for (const Ref<ObjectiveConfig>& objective : _objectivesConfigModel->objectivesById.Values()) {
        if (LootTableHoldsItem(objective->lootTableId, itemId)) {
            locator.objectives = true;
        }
    }

    // Only this month's calendar counts.
    const int month = _dateModel->GetCurrentServerUtcDateTime().Month();
    const DailyLoginRewardsConfigModel& dailyRewards = *_dailyLoginRewardsConfigModel;
    for (const std::vector<DailyLoginRewardConfig>& days : dailyRewards.dailyRewardsById.Values()) {
        for (const DailyLoginRewardConfig& day : days) {
            for (const SetConfig& set : dailyRewards.setConfigs) {
                // A day belongs to a calendar set through their common id, and the set's start is
                // compared with the server's UTC month. If Month() gives 3, a day counts only
                // through a set whose start is 3. The loot table is looked up last, for days that
                // have passed both tests.
                if (set.id == day.id && set.start == month && LootTableHoldsItem(day.lootTableId, itemId)) {
                    locator.dailyRewards = true;
                }
            }
        }
    }

    for (const LifetimeLoginRewardConfig& reward : _lifetimeLoginRewardsConfigModel->lifetimeLoginRewardConfigs) {
        // These rewards name the item itself, so no loot table is involved.
        if (reward.itemId == itemId) {
            locator.lifetimeRewards = true;
        }
    }
}

void GetFindItemInfoService::SetPvpFlags(uint32_t itemId)
{
    const FindItemPvpModel& pvp = *_findItemPvpModel;
    // ChoosePvpFlag reads entries 0 and 1 with at(), which throws when one is absent, so both
    // cycles must be there. With fewer than two solo cycles, neither the solo nor the guild flag
    // is written.
    if (pvp.soloPvp.size() < 2) {
        LiveLogger::LogWarning("[FindItem] Cannot Set Pvp flag due to missing Pvp data in findItemPvpModel.");
        return;
    }
    _itemLocatorModel->soloPvp = ChoosePvpFlag(itemId, pvp.soloPvp);
    if (pvp.guildPvp.size() >= 2) {
        _itemLocatorModel->guildPvp = ChoosePvpFlag(itemId, pvp.guildPvp);
    }
}

// Only one cycle is consulted. While the current one runs, its answer is final: if it lacks the
// item the result is false, even when the next cycle would give it.
bool GetFindItemInfoService::ChoosePvpFlag(uint32_t itemId, const std::vector<FindItemPvpConfig>& cycles) const
{
    const FindItemPvpConfig& current = cycles.at(CURRENT_PVP_CYCLE_END_DATE_INDEX);
    const FindItemPvpConfig& next = cycles.at(NEXT_PVP_CYCLE_END_DATE_INDEX);
    if (IsFindItemPvpConfigDateValid(current)) {
        return GetPvpFlag(itemId, current);
    }
    if (IsFindItemPvpConfigDateValid(next)) {
        return GetPvpFlag(itemId, next);
    }
    return false;
}

bool GetFindItemInfoService::GetPvpFlag(uint32_t itemId, const FindItemPvpConfig& config) const
{
    return std::ranges::any_of(config.lootTables,
                               [&](uint32_t lootTableId) { return LootTableHoldsItem(lootTableId, itemId); });
}

bool GetFindItemInfoService::IsFindItemPvpConfigDateValid(const FindItemPvpConfig& config) const
{
    // An end that cannot be read counts as past.
    const std::optional<DateTime> end = DateTime::TryParse(config.endDate);
    // The comparison is strict, so a cycle is already over at the very instant of its end date.
    return end && _dateModel->GetCurrentServerUtcDateTime() < *end;
}

bool GetFindItemInfoService::LootTableHoldsItem(uint32_t lootTableId, uint32_t itemId) const
{
    const LootTable* table = _lootTableModel->FindTable(lootTableId);
    return table && table->HasItem(itemId);
}

} // namespace Halberd

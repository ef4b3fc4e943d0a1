#pragma once

#include "framework/game/Service.h"
#include "game/meta/find-item/FindItemCommands.h"

namespace Halberd {

class CampaignsConfigModel;
class DailyLoginRewardsConfigModel;
class DateModel;
class EventModel;
class FindItemPvpModel;
class ItemLocatorModel;
class LifetimeLoginRewardsConfigModel;
class LootTablesConfigModel;
class ObjectivesConfigModel;
class PlayerProgressionModel;
class StoreModel;
struct FindItemPvpConfig;

/// Tells where the player can obtain an item: the campaign missions, events and store offers that give it, and
/// whether objectives, login rewards or PvP seasons do. The answer goes into ItemLocatorModel, for the where-to-find
/// screen. Every search walks all the sources anew.
class GetFindItemInfoService final : public Service
{
    DECLARE_TYPE(GetFindItemInfoService, Service);

public:
    /// The places of the PvP seasons in FindItemPvpModel.
    static constexpr int CURRENT_PVP_CYCLE_END_DATE_INDEX = 0;
    static constexpr int NEXT_PVP_CYCLE_END_DATE_INDEX = 1;

    GetFindItemInfoService();

private:
    void OnTesselReady();
    void OnFindItemCommand(const FindItemCommand& command);
    void OnResetFindItemCommand(const ResetFindItemCommand& command);

    void AddMissionLocations(uint32_t itemId);
    void AddStoreOfferLocations(uint32_t itemId);
    void AddEventLocations(uint32_t itemId);
    void SetMilestoneFlags(uint32_t itemId);
    void SetPvpFlags(uint32_t itemId);

    /// The season that has not ended, the current before the next. False when both have.
    bool ChoosePvpFlag(uint32_t itemId, const std::vector<FindItemPvpConfig>& cycles) const;
    bool GetPvpFlag(uint32_t itemId, const FindItemPvpConfig& config) const;
    bool IsFindItemPvpConfigDateValid(const FindItemPvpConfig& config) const;

    /// An id without a loot table gives nothing.
    bool LootTableHoldsItem(uint32_t lootTableId, uint32_t itemId) const;

    Handle<LootTablesConfigModel> _lootTableModel;
    Handle<CampaignsConfigModel> _campaignModel;
    Handle<ObjectivesConfigModel> _objectivesConfigModel;
    Handle<DailyLoginRewardsConfigModel> _dailyLoginRewardsConfigModel;
    Handle<LifetimeLoginRewardsConfigModel> _lifetimeLoginRewardsConfigModel;

    // Until Tessel is ready, these are empty and no search can run.
    Handle<ItemLocatorModel> _itemLocatorModel;
    Handle<EventModel> _eventModel;
    Handle<StoreModel> _storeModel;
    Handle<FindItemPvpModel> _findItemPvpModel;
    Handle<DateModel> _dateModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

} // namespace Halberd

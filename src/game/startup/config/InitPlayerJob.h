#pragma once

#include "game/data/session/QualitySettingsState.h"
#include "game/startup/config/InitConfigJob.h"

namespace Halberd {

class CampaignsConfigModel;
class CheckSoldierUpgradeService;
class DateModel;
class EventModel;
class ItemsConfigModel;
struct OrderLoadout;
class OrdersConfigModel;
class PlayerLoadout;
class PlayerProgressionModel;
class PlayerSessionModel;
class ProgressionService;
class PvpModel;
class SoldiersConfigModel;
class TutorialModel;
class UnlockablesConfigModel;

/// Completes the player's progression as the login left it: a record and stats for every playable soldier, the level
/// thresholds, what is unlocked in the campaigns and events, the sorted collection and orders, the completed tutorials,
/// the settings of the device, and the loadouts. The screens wait for its model to be READY.
class InitPlayerJob final : public InitConfigJob
{
    DECLARE_TYPE(InitPlayerJob, InitConfigJob);

public:
    static void Describe(TypeBuilder<InitPlayerJob>& type);

private:
    void PrepareData() override;
    Task<> OnRun() override;
    void FinalizeData() override;

    void InitializePlayerData();
    void AddSoldierRecords();
    void RemoveUnknownSoldierRecords();
    void ComputeSoldierStats();
    void ReadPlayerEconomy();
    void PreparePvp();
    void ResetUnlocks();
    void UnlockFromObjectives();
    void SortSoldierCollection();
    void SortOrders();
    void ApplyPreferences();
    void SyncLoadouts();
    void SyncOrdersIntoPlayerLoadout(const OrderLoadout& orderLoadout, PlayerLoadout& playerLoadout);

    Handle<ProgressionService> _progressionService;
    Handle<CheckSoldierUpgradeService> _checkSoldierUpgradeService;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<CampaignsConfigModel> _campaignModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<EventModel> _eventModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PvpModel> _pvpModel;
    Handle<OrdersConfigModel> _ordersConfigModel;
    Handle<UnlockablesConfigModel> _unlockableModel;
    Handle<DateModel> _dateModel;
    Handle<TutorialModel> _tutorialModel;

    std::string _playerEcoInfoTextAssetStr;
    std::string _tutorialDataInPref;
    bool _isCinematicEnable = true;
    int _selectedQualitySettingsLevel = -1;
    int _lastWorkingQualitySettingsLevel = -1;
    QualitySettingsState _qualitySettingsChangeState = QualitySettingsState::None;
};

} // namespace Halberd

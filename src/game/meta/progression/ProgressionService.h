#pragma once

#include "game/data/campaigns/MissionObjective.h"
#include "game/data/unlockables/UnlockableConfig.h"
#include "game/net/bridge/VantorComplientService.h"

namespace Vantor {
class IPopup;
class StateController;
} // namespace Vantor

namespace Halberd {

class CampaignsConfigModel;
class ChapterConfig;
class EventModel;
class GameInitModel;
class ObjectiveEventsModel;
class ObjectiveModel;
class ObjectivesConfigModel;
class OrdersConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierProgression;
class SoldierTrainingModel;
class SoldiersConfigModel;
class TutorialModel;
class UnlockablesConfigModel;

/// Keeps the player's and each soldier's unlockables up to date, counts what is complete in the campaigns and events,
/// opens campaign chapters as the player levels up, copies the events' schedules onto their objective groups, and
/// decides when the level-up and new-soldier screens may show.
class ProgressionService final : public VantorComplientService
{
    DECLARE_TYPE(ProgressionService, VantorComplientService);

public:
    using Unlockables = std::vector<UnlockableType>;

    /// The player-level unlockables with a preview that are not reached yet, lowest first.
    const std::vector<Ref<UnlockableConfig>>& PlayerNextImportantUnlockables() const
    {
        return _playerNextImportantUnlockables;
    }
    Ref<UnlockableConfig> GetNextImportantUnlockable() const;
    const Unlockables& GetLastPlayerUnlockables() const { return _playerLastUnlockables; }
    const Unlockables& GetLastSoldierUnlockables(uint32_t soldierId) const;
    int GetUnlockValue(UnlockableType type) const;

    /// Hands the unlockables reached since the last call to the progression model.
    void SaveAndResetPlayerLastUnlockables(bool initializePlayerUnlockables);

    /// Adds to the copy's unlockables what its raised rank or level would reach. Raises nothing.
    void SimulateSoldierLastUnlockables(SoldierProgression& progression);

    bool WillDisplayProgressionSequence() const;

    /// For the tutorial: unlocks the soldier and opens its sheet instead of the new-soldier screen.
    void ForceSoldierUnlock(uint32_t soldierId);
    void SkipNewSoldierAvailableDisplay() { _shouldDisplayNewSoldier = false; }

    void UpdateCampaignCompletion();
    void UpdateEventsCompletion();

    /// Adds the number of the missions whose objectives hold all the bits.
    void ComputeMissionCounts(const std::vector<uint32_t>& missionIds, int objectives, int& counter) const;
    void ComputeMissionCounts(const std::vector<uint32_t>& missionIds, int& counter) const
    {
        ComputeMissionCounts(missionIds, MissionObjective::MISSION_COMPLETE, counter);
    }

private:
    void Start() override;
    void Destroy() override;
    void OnCustomTesselReady() override;
    void OnCustomGameInitialized() override;
    void Update() override;

    void BindProgressionSignals();
    void UnbindProgressionSignals();

    void ComputePlayerLastUnlockables();
    void SortPlayerNextImportantUnlockables();
    void ComputeOrderUnlocks();
    void StartSoldierTracking(uint32_t soldierId);
    void ComputeSoldierLastUnlockables(SoldierProgression& progression, bool keepTrack);
    void CollectSoldierUnlockables(const SoldierProgression& progression, Unlockables& found) const;
    void CheckForNewChapterAvailable();
    void UnlockChapter(const ChapterConfig& chapter);

    bool CanDisplayLevelUpInstantly() const;
    bool CanDisplayProgressionSequence() const;
    void CheckDisplayProgression();

    void PopupChangedHandler(IPopup* popup);
    void StateMachineStateChanged(StateController* previous, StateController& next);
    void PlayerLevelChangedHandler(int level);
    void PlayerProgressionUpdatedHandler();
    void SoldierTrainedHandler(uint32_t soldierId);
    void SoldierRankUpgradedHandler(uint32_t soldierId);
    void SoldierModLevelUpgradedHandler(uint32_t soldierId);
    void SoldierUnlockedHandler(uint32_t soldierId);
    void OnObjectiveUpdated() { CheckDisplayProgression(); }
    void SyncObjectiveSchedule();
    void DispatchObjectiveEvents();

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<UnlockablesConfigModel> _unlockablesModel;
    Handle<TutorialModel> _tutorialModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<EventModel> _eventModel;
    Handle<PlayerSessionModel> _sessionModel;
    Handle<OrdersConfigModel> _ordersModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<ObjectiveModel> _objectiveModel;
    Handle<ObjectivesConfigModel> _objectivesConfigModel;
    Handle<ObjectiveEventsModel> _objectiveEventsModel;
    Handle<SoldierTrainingModel> _trainingModel;
    Handle<GameInitModel> _gameInitModel;

    int _playerLastLevel = 0;
    Unlockables _playerLastUnlockables;
    std::vector<Ref<UnlockableConfig>> _playerNextImportantUnlockables;
    OrderedMap<uint32_t, Unlockables> _soldierIdToLastUnlockables;
    bool _isPopupOpened = false;
    bool _shouldDisplayLevelUp = false;
    bool _shouldDisplayNewSoldier = false;
};

} // namespace Halberd

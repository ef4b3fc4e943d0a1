#pragma once

#include "base/types/Type.h"
#include "framework/tessel/IModel.h"
#include "game/data/campaigns/PveFlowType.h"
#include "game/data/session/QualitySettingsState.h"
#include "game/data/session/SoldierUpgradeType.h"
#include "game/data/soldiers/SoldierSorting.h"

#include <span>

namespace Engine {
class Image;
}

namespace Halberd {

class Buff;
class CampaignConfig;
class ChapterConfig;
class EventConfig;
class EventMissionConfig;
class GuildPvpAssignmentConfig;
class GuildPvpAssignmentMissionConfig;
class ItemsConfigModel;
class MissionConfig;
class PlayerProgressionModel;
class SoldierConfig;
class SoldierProgression;
class SoldiersConfigModel;
struct GatingConfig;

/// What the player has selected during this run, and what the screens hand to each other. None of it goes to the
/// server.
class PlayerSessionModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(PlayerSessionModel, Object);

public:
    using Ids = std::vector<uint32_t>;
    using Soldiers = std::vector<Ref<SoldierProgression>>;

    void Reset() override {}
    void Destroy() override {}

    // The campaign. A selection's signal is raised for a new one that is not empty.

    const Ref<CampaignConfig>& CurrentPveCampaignConfig() const { return _currentPveCampaignConfig; }
    void SetCurrentPveCampaignConfig(Ref<CampaignConfig> campaign);
    const Ref<ChapterConfig>& CurrentPveChapterConfig() const { return _currentPveChapterConfig; }
    void SetCurrentPveChapterConfig(Ref<ChapterConfig> chapter);

    /// Shared by all sessions, so it survives a soft restart.
    const Ref<MissionConfig>& CurrentPveMissionConfig() const;
    void SetCurrentPveMissionConfig(Ref<MissionConfig> mission);

    /// Raises nothing.
    void SetFirstCampaignMissionAndChapter(Ref<CampaignConfig> campaign, Ref<ChapterConfig> chapter,
                                           Ref<MissionConfig> mission);

    /// Both raise `targetPveMissionIdChanged`: the first on a change, the second always.
    uint32_t TargetPveMissionId() const { return _targetPveMissionId; }
    void SetTargetPveMissionId(uint32_t missionId);
    uint32_t OutOfProgressionEventMissionId() const { return _outOfProgressionEventMissionId; }
    void SetOutOfProgressionEventMissionId(uint32_t missionId);

    PveFlowType currentPveFlow = PveFlowType::REFRESH;
    bool currentMissionIsUnlocked = true;
    bool isChapterEndCinematic = false;

    /// The chapter's stars before the last battle, and the mission whose win then advanced the campaign, or 0.
    int previousChapterCompletion = 0;
    uint32_t previousMissionCompletedId = 0;

    Signal<uint32_t> currentPveCampaignChanged;
    Signal<uint32_t> currentPveChapterChanged;
    Signal<uint32_t> currentPveMissionChanged;
    Signal<uint32_t> targetPveMissionIdChanged;
    Signal<> chapterEndCinematicTrigger;

    // The event. A mission's signal is raised even when it is selected again.

    const Ref<EventConfig>& CurrentEventConfig() const { return _currentEventConfig; }
    void SetCurrentEventConfig(Ref<EventConfig> event);
    const Ref<EventMissionConfig>& CurrentEventMissionConfig() const { return _currentEventMissionConfig; }
    void SetCurrentEventMissionConfig(Ref<EventMissionConfig> mission);

    Ref<EventConfig> currentEventConfigForInfoPopup;

    /// The points of the last event battle.
    int basePointWon = 0;
    std::vector<int> gatingPointWon;

    Signal<uint32_t> currentEventConfigChanged;
    Signal<uint32_t> currentEventMissionChanged;

    // The guild war's assignment. Both signals are raised even when the same is selected again.

    const Ref<GuildPvpAssignmentConfig>& CurrentGuildPvpAssignmentConfig() const { return _currentAssignment; }
    void SetCurrentGuildPvpAssignmentConfig(Ref<GuildPvpAssignmentConfig> assignment);
    const Ref<GuildPvpAssignmentMissionConfig>& CurrentGuildPvpAssignmentMissionConfig() const
    {
        return _currentAssignmentMission;
    }
    void SetCurrentGuildPvpAssignmentMissionConfig(Ref<GuildPvpAssignmentMissionConfig> mission);

    void SaveLastSelectedMissionIndexForPVPAssignment(uint32_t assignmentId, int index);

    /// 0 when none was saved.
    int GetLastSelectedMissionIndexForPVPAssignment(uint32_t assignmentId) const;
    void ClearSelectedAssignmentData() { _lastMissionIndexByAssignmentId.Clear(); }

    uint32_t currentGuildPvpAssignmentID = 0;

    /// With the assignment's reference, and with the mission's index.
    Signal<uint32_t> currentGuildPvpAssignementConfigChanged;
    Signal<int> currentGuildPvpAssignmentMissionChanged;

    // The lists of soldiers

    /// Takes the roster afresh and sorts it, and lets the collection follow the order by power.
    void InitSorting(const OrderedMap<uint32_t, Ref<SoldierProgression>>& soldierIdToProgression,
                     const SoldiersConfigModel& soldiersConfig, const ItemsConfigModel& itemsConfig,
                     const PlayerProgressionModel& player);

    /// Refills the four sorted lists of ids.
    void SortSoldierProgression(const SoldiersConfigModel& soldiersConfig, const ItemsConfigModel& itemsConfig,
                                const PlayerProgressionModel& player);

    /// The same, but the two lists by power get the owned soldiers first and then go by tokens.
    void SortSoldierProgressionByAvailability(const SoldiersConfigModel& soldiersConfig,
                                              const ItemsConfigModel& itemsConfig,
                                              const PlayerProgressionModel& player);

    /// The collection's list. After InitSorting it is `allSoldiersIdsSortByPower` itself, until it is given another.
    Ids& SortedSoldierIds() { return _ownSortedSoldierIds ? *_ownSortedSoldierIds : allSoldiersIdsSortByPower; }
    void SetSortedSoldierIds(Ids soldierIds) { _ownSortedSoldierIds = std::move(soldierIds); }

    /// When the item is a whole soldier, lists that soldier as newly won.
    void FillSoldierData(uint32_t itemId, const ItemsConfigModel& itemsConfig);

    Soldiers allSoldiers;
    Soldiers unlockedSoldiers;
    Ids allSoldiersIdsSortByPower;
    Ids unlockedSoldiersIdsSortByPower;
    Ids allSoldiersIdsSortByWeaponRarity;
    Ids unlockSoldiersIdsSortByWeaponRarity;
    Ids pickTeamSortedSoldierIds;

    bool soldierCollectionFilterLock = false;
    Ids soldierCollectionFilterLayerIds;
    SoldierSorting soldierCollectionSortingType = SoldierSorting::POWER;
    bool soldierPickTeamFilterLock = false;
    Ids soldierPickTeamFilterLayerIds;
    SoldierSorting soldierPickTeamSortingType = SoldierSorting::POWER;
    int soldierSortingMode = 0;
    float soldierScrollPosition = 0;

    /// Those whom the player could unlock now.
    Ids unlockableSoldierIds;
    Ids newUnlockableSoldierIds;
    Ids fullSoldierIds;
    bool isUnlockSoldierForcedByTutorial = false;
    bool selectUnlockSoldier = false;

    Signal<> soldierIdsSorted;
    Signal<uint32_t> newUnlockableSoldierSeen;
    Action onSoldiersDataFilled;

    // The soldier's sheet and the team's screens

    const Ref<SoldierConfig>& SelectedSoldierConfig() const { return _selectedSoldierConfig; }
    void SetSelectedSoldierConfig(Ref<SoldierConfig> soldier);

    /// Adds to the soldier's list the stat bonus of each soft gating that the soldier fits.
    static void AddGatingBuffsToSoldierBuffs(const SoldierProgression& progression, const SoldierConfig& soldierConfig,
                                             std::span<const GatingConfig> gatings,
                                             OrderedMap<uint32_t, std::vector<Ref<Buff>>>& soldierBuffs);

    bool shouldSoldierTrainingBeOpen = false;
    bool shouldPickOrderBeOpen = false;
    bool isPickOrderOpen = false;
    uint32_t currentWeaponId = 0;
    int currentWeaponIndex = 0;
    int currentOrderSlot = 0;
    uint32_t selectedTeamBonus = 0;
    int teamBonusActivatedIndex = 0;

    Signal<> selectedSoldierConfigChanged;
    Signal<int> soldierInfoTabChanged;
    Signal<> currentWeaponChanged;

    // The player's experience, as far as the screens have shown it

    int lastPlayerLevel = 0;
    int oldPlayerLevel = 0;
    int oldPlayerXpAmount = 0;
    bool isLevelingUp = false;
    bool recievedXpRecently = false;
    bool timelineCeremonyHasPlayed = false;

    /// From where experience and currency fly to the header.
    Handle<Image> lastXpIconDisplayed;
    Handle<Image> lastCurrencySource;
    Signal<> xpTileDisplayed;

    // The ceremonies of upgrades and gachas

    bool IsPlayingMotion() const { return isPlayingUpgradeSequence || isPlayingGachaSequence; }
    void StartMotionSequence(SoldierUpgradeType type, bool forced);
    void StopMotionSequence(bool forced);

    /// These only move the flag.
    void OnMotionSequenceStarted() { isPlayingUpgradeSequence = true; }
    void OnMotionSequenceEnded() { isPlayingUpgradeSequence = false; }

    SoldierUpgradeType currentUpgradeSequence = SoldierUpgradeType::NONE;
    bool isPlayingUpgradeSequence = false;
    bool isPlayingGachaSequence = false;

    Signal<> soldierCeremoniesInitialized;
    Signal<SoldierUpgradeType, bool> soldierCeremonyStarted;
    Signal<SoldierUpgradeType, bool> soldierCeremonyEnded;
    Signal<bool> soldierUnlockCeremonyEnded;
    Signal<bool> soldierUpgradeCeremonyEnded;
    Signal<bool> soldierCeremonyCleared;

    // Popups and settings

    bool CinematicEnable() const { return _cinematicEnable; }
    void SetCinematicEnable(bool isEnabled);

    /// The last soft error, and the application state to which its popup leads, if any.
    std::string softErrorTitle;
    std::string softErrorDescription;
    const TypeInfo* softErrorApplicationState = nullptr;

    /// The account that a social sign-in has found, to be compared with this one.
    Ref<PlayerProgressionModel> onlineProgression;
    std::string targetLeaderboardCode;
    bool isFindingItemIntoAchievements = false;

    int lastWorkingQualitySettingsLevel = 0;
    int selectedQualitySettingsLevel = -1;
    QualitySettingsState qualitySettingsChangeState = QualitySettingsState::None;

    Signal<> onPopupClosed;
    Signal<bool> cinematicEnableUpdated;

private:
    /// Negative when the first goes first.
    using SoldierProgressionSorting = FunctionRef<int(const SoldierProgression&, const SoldierProgression&)>;

    void SortSoldiers(SoldierProgressionSorting mainOrder);

    Ref<CampaignConfig> _currentPveCampaignConfig;
    Ref<ChapterConfig> _currentPveChapterConfig;
    uint32_t _targetPveMissionId = 0;
    uint32_t _outOfProgressionEventMissionId = 0;
    Ref<EventConfig> _currentEventConfig;
    Ref<EventMissionConfig> _currentEventMissionConfig;
    Ref<GuildPvpAssignmentConfig> _currentAssignment;
    Ref<GuildPvpAssignmentMissionConfig> _currentAssignmentMission;
    OrderedMap<uint32_t, int> _lastMissionIndexByAssignmentId;
    std::optional<Ids> _ownSortedSoldierIds = Ids();
    Ref<SoldierConfig> _selectedSoldierConfig;
    bool _cinematicEnable = true;
};

} // namespace Halberd

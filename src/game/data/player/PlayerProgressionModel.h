#pragma once

#include "base/time/DateTime.h"
#include "framework/tessel/AbstractStateModel.h"
#include "game/data/items/ItemStock.h"
#include "game/data/orders/OrderLoadout.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/RewardList.h"
#include "game/data/soldiers/SoldierLoadout.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/stats/Stat.h"

namespace Halberd {

class ChapterConfig;
class MissionConfig;

/// All that the player owns and has achieved. The server's answers fill it; between two of them, controllers call its
/// operations to mirror what the server has accepted.
class PlayerProgressionModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(PlayerProgressionModel, AbstractStateModel);

public:
    using Ids = std::vector<uint32_t>;
    using Unlockables = std::vector<UnlockableType>;

    static void Describe(TypeBuilder<PlayerProgressionModel>& type);

    /// The experience that completes a level; 0 for a level outside the configuration, whose gauge then stays empty.
    int LevelUpThreshold(int level) const;

    // Loadouts. Each is known by a game mode and a reference, such as the id of a campaign or an event. The getters
    // create a missing one; the setters, but for SetLoadoutOrderIds, do nothing without it.

    bool HasPlayerLoadout(GameMode mode, uint32_t referenceId) const;

    /// Empty when there is none.
    Ref<PlayerLoadout> RetrievePlayerLoadout(GameMode mode, uint32_t referenceId) const;
    Ref<PlayerLoadout> GetPlayerLoadout(GameMode mode, uint32_t referenceId, uint32_t lastMissionId = 0);

    /// It starts as a copy of the normal campaign's, which is created first if need be.
    Ref<PlayerLoadout> CreatePlayerLoadout(GameMode mode, uint32_t referenceId, uint32_t lastMissionId);
    void ClearPlayerLoadout(GameMode mode, uint32_t referenceId);
    void SetLoadoutLastMissionId(GameMode mode, uint32_t referenceId, uint32_t missionId);

    Ids GetSoldierIDs(GameMode mode, uint32_t referenceId);
    void SetLoadoutSoldiersData(GameMode mode, uint32_t referenceId, OrderedMap<int, uint32_t> gridIndexToSoldierId);

    const Ids& GetSelectedOrderIds(GameMode mode, uint32_t referenceId);

    /// A missing loadout is created with nothing but these orders.
    void SetLoadoutOrderIds(GameMode mode, uint32_t referenceId, Ids orderIds, uint32_t lastMissionId);
    void SetLoadoutOrderId(GameMode mode, uint32_t referenceId, int slot, uint32_t orderId, bool raiseEvent);

    const OrderedMap<uint32_t, PlayerLoadout::Tactics>& GetTactics(GameMode mode, uint32_t referenceId);
    PlayerLoadout::Tactics GetOrderTactics(GameMode mode, uint32_t referenceId, uint32_t orderId);
    void SetLoadoutOrderTactics(GameMode mode, uint32_t referenceId, uint32_t orderId, PlayerLoadout::Tactics tactics);

    /// Opens the rank in every loadout, and announces the tactics of the one that is named.
    void UnlockOrderRank(GameMode mode, uint32_t referenceId, uint32_t orderId, int rankIndex);

    // Items

    int GetItemQuantity(uint32_t itemId) const { return itemStock.GetQuantity(itemId); }
    const std::vector<int>& GetGraduateItemQuantities(ItemType itemType) const;
    bool CanAfford(uint32_t itemId, int amount) const;
    void AddItems(uint32_t itemId, int amount);
    void RemoveItems(uint32_t itemId, int amount) { AddItems(itemId, -amount); }

    /// Leaves out experience, which comes with its level through GainXp.
    void GainRewards(OrderedMap<uint32_t, int> itemIdToQuantity);
    void GainXp(int xp, int level);

    // Soldiers and unlockables

    bool HasSoldier(uint32_t soldierId) const;
    bool HasPlayerUnlockable(UnlockableType type) const;
    void InitPlayerUnlockables(const Unlockables& unlockables);
    void AddPlayerUnlockables(const Unlockables& unlockables);
    bool HasSoldierUnlockable(UnlockableType type, uint32_t soldierId) const;
    void AddSoldierUnlockables(const Unlockables& unlockables, uint32_t soldierId);

    /// The abilities that each of the soldiers has unlocked, the active one first.
    OrderedMap<uint32_t, Unlockables> GetSoldierIdToUnlockablesCopy(const Ids& soldierIds) const;

    // Tutorials

    bool IsTutorialChainCompleted(uint32_t chainId) const { return tutorialsCompleted.Contains(chainId); }
    void ClearTutorialChainCompleted(uint32_t chainId) { tutorialsCompleted.Remove(chainId); }

    // Missions. A mask holds bits of MissionObjective, and `dailyCompletion` is the number of runs to count.

    /// `nextMission` is null at the end of a campaign.
    void UpdateProgression(const ChapterConfig& chapter, const MissionConfig& mission, const MissionConfig* nextMission,
                           int objectiveMask, int dailyCompletion);

    void UnlockMissionObjective(uint32_t chapterId, uint32_t missionId, int bit);
    void UnlockMissionObjective(uint32_t eventMissionId, int bit);
    void CountDailyCompletion(uint32_t missionId, int runs);

    /// Every star is won. Only chapters of the normal and the hard campaign can be complete.
    bool IsChapterComplete(const ChapterConfig& chapter) const;
    bool IsFinalMissionDone(const ChapterConfig& chapter) const;

    // Members with an effect

    const std::string& CreatedAt() const { return _createdAt; }

    /// Also sets `creationDateTime`. Throws FormatError.
    void SetCreatedAt(std::string text);

    /// Completed and not yet claimed. A longer list than before raises `objectiveCompleted`.
    const Ids& CompletedObjectiveIds() const { return _completedObjectiveIds; }
    void SetCompletedObjectiveIds(Ids objectiveIds);

    bool IsInPendingGuildCreation() const { return _isInPendingGuildCreation; }
    void SetInPendingGuildCreation(bool isPending);

    /// Forgets the soldiers, and is no longer READY.
    void Clear();
    void Reset() override;
    void Destroy() override;

    // From the server: the account
    std::string id;
    DateTime creationDateTime;
    int playerXp = 0;
    int playerLevel = 0;
    std::string country;
    uint32_t portrait = 0;
    int sessionsCount = 0;

    // From the server: possessions
    ItemStock itemStock;
    OrderedMap<uint32_t, std::string> itemIdToRefillDate;
    OrderedMap<uint32_t, Ref<SoldierProgression>> soldierIdToSoldierProgression;

    // From the server: loadouts. The start-up turns the soldier and order loadouts into player loadouts.
    std::vector<Ref<PlayerLoadout>> playerLoadouts;
    std::vector<SoldierLoadout> soldierLoadouts;
    std::vector<OrderLoadout> orderLoadouts;

    /// The number of ranks, by the order's reference.
    OrderedMap<uint32_t, int> orderRankUnlocked;

    // From the server: progress
    OrderedMap<uint32_t, int> chapterIdToObjectivesCount;
    OrderedMap<uint32_t, bool> chapterIdToUnlockState;
    Ids chapterIdRewarded;
    OrderedMap<uint32_t, bool> missionIdToUnlockState;
    OrderedMap<uint32_t, int> missionIdToObjectives;
    OrderedMap<uint32_t, int> missionIdToDailyCompletion;
    OrderedMap<uint32_t, int> missionIdToDailyTry;
    OrderedMap<uint32_t, std::string> objectiveGroupIdToResetDate;

    /// A chain is completed when it is listed, whatever its value.
    OrderedMap<uint32_t, bool> tutorialsCompleted;

    // From the server: login rewards
    int uniqueDailyLoginsLifetime = 0;
    int uniqueDailyLoginsMonth = 0;
    uint32_t dailyLoginMonthReference = 0;

    /// Values of DailyLoginType.
    std::vector<int> availableDailyLogins;

    // From the server: purchases
    int purchasedOffersCount = 0;
    uint32_t lastPurchaseOfferReference = 0;
    uint32_t lastPurchaseSequence = 0;
    std::vector<RewardList> lastPurchaseLoot;

    // Worked out here
    Unlockables playerUnlockables;
    OrderedMap<uint32_t, Stat> soldierIdToCalculatedStat;
    bool allObjectiveCompleted = false;
    bool playMissionProgressionAnimation = false;

    /// The mode whose squad the soldier collection shows.
    GameMode collectionGameMode = GameMode::CAMPAIGN;

    // Counted by the progression service: over the normal and the hard chapters, by campaign and by event
    int normalMissionCompletedCpt = 0;
    int normalMissionTotalCpt = 0;
    int normalObjectiveCompletedCpt = 0;
    int hardMissionCompletedCpt = 0;
    int hardMissionTotalCpt = 0;
    int hardObjectiveCompletedCpt = 0;
    OrderedMap<uint32_t, int> hubCampaignCompletedCpt;
    OrderedMap<uint32_t, int> hubCampaignTotalCpt;
    OrderedMap<uint32_t, int> allCampaignCompletedCpt;
    OrderedMap<uint32_t, int> allCampaignTotalCpt;
    OrderedMap<uint32_t, int> completedMissionCountByEventId;
    OrderedMap<uint32_t, int> totalMissionCountByEventId;

    // From the configuration, indexed by the player's level
    std::vector<int> levelUpThresholds;
    Ids levelUpRewardLootTableIds;
    OrderedMap<uint32_t, std::vector<int>> itemIdToPlayerLevelCap;

    // Signals of loadouts
    Signal<GameMode, const Ids&> selectedSoldiersChanged;
    Signal<GameMode, const Ids&> selectedOrdersChanged;
    Signal<GameMode, uint32_t, const PlayerLoadout::Tactics&> orderTacticsChanged;

    // Signals of items, with the item. The first adds the signed change.
    Signal<uint32_t, float> itemQuantitiesChanged;
    Signal<uint32_t> playerPortraitAvailable;
    Signal<uint32_t> itemCraftStarted;
    Signal<uint32_t> itemCraftStopped;

    // Signals of soldiers, with the soldier
    Signal<uint32_t> selectedSoldierChanged;
    Signal<uint32_t> soldierAvailable;
    Signal<uint32_t> soldierUnlocked;
    Signal<uint32_t> soldierTrained;
    Signal<uint32_t> soldierRankUpgraded;
    Signal<uint32_t> soldierGearEquipped;
    Signal<uint32_t> soldierGearLevelUpgraded;
    Signal<uint32_t> soldierWeaponUnlocked;
    Signal<uint32_t> soldierWeaponChanged;
    Signal<uint32_t, const Unlockables&> soldierUnlockablesReached;

    /// With the mission or the chapter, and its new count.
    Signal<uint32_t, int> missionDailyCompletionChanged;
    Signal<uint32_t, int> chapterObjectivesCountChanged;

    /// With the mission and the bit that it has gained.
    Signal<uint32_t, int> missionObjectivesChanged;
    Signal<> campaignCompletionUpdated;
    Signal<uint32_t> chapterRewardClaim;

    /// With the index of the event's step.
    Signal<int> eventRewardClaim;

    // Signals of the account
    Signal<int> playerLevelChanged;
    Signal<const Unlockables&> playerUnlockablesInitialized;
    Signal<const Unlockables&> playerUnlockablesReached;
    Signal<> objectiveCompleted;
    Signal<bool> pendingGuildCreation;
    Signal<bool> portraitChanged;
    Signal<> hubInfoUpdated;
    Signal<> firstTimeHubEntered;

private:
    /// False when the mission had the bit already.
    bool TryAddObjective(uint32_t missionId, int bit);

    std::string _createdAt;
    Ids _completedObjectiveIds;
    bool _isInPendingGuildCreation = false;
};

} // namespace Halberd

/*
 * Answers the questions a mission choice screen asks about an event's missions, one mission index
 * at a time. The overrides are private, so outside code reaches them through the base class, while
 * the class itself publishes Describe and CurrentEventConfig. Clicks arrive as list positions and
 * the change handlers take ids, so ListedMission and FindEventMission cover the two ways of naming
 * a mission. The chosen event and mission are kept as configs beside the handles to widgets and
 * models.
 */
#pragma once

#include "game/ui/campaigns/AbstractMissionChoiceView.h"

namespace Halberd {

// Forward declarations are enough here because these types appear only behind Handle, Ref,
// pointers and references; code that dereferences them needs their own headers.
class ApplicationStateProxyService;
class CompletionPanelWidget;
class DateModel;
class EventConfig;
class EventMissionConfig;
class EventModel;
class GachaLinkWidget;
class GuildModel;
class HB_StandardButton;
class SimulateContext;
class StoreModel;
class TimeModel;

/// The missions of one event or daily operation, with the event's attempts and auto-wins, and a header with the
/// countdown to its close, the milestones of its points, its leaderboard and a link to its gacha.
class EventMissionChoiceView final : public AbstractMissionChoiceView
{
    DECLARE_TYPE(EventMissionChoiceView, AbstractMissionChoiceView);

public:
    static void Describe(TypeBuilder<EventMissionChoiceView>& type);

    // Returns a reference to the field itself, so a caller that keeps the reference sees a later
    // change of event and must not outlive the view; copying the Ref keeps hold of the event it
    // had.
    const Ref<EventConfig>& CurrentEventConfig() const { return currentEventConfig; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void CheckViewActivate(const StateController* state) override;
    std::string GetDifficultyText(int index) override;
    bool IsUnlocked(int index) override;
    int GetNumberObjectivesCompleted(int index) override;
    Ref<Sprite> GetFirstSoldierRewardIcon(int index) override;
    std::string GetFirstSoldierRewardText(int index) override;
    bool HasBoss(int index) override;
    // Ignores the index and answers false, so the base class gets no difficult mission from this
    // view.
    bool IsDifficult(int) override { return false; }
    bool IsCompletedOneShotMission(int index) override;
    int GetRecommandedPower(int index) override;
    std::string GetTimeObjective(int index) override;
    void SetMissionConfigs() override;
    Ref<BattleConfig> GetBattleConfig(int index) override;
    std::vector<Ref<LootReward>> GetLootRewards(int index) override;
    bool IsTheCurrentMission(int index) override;
    // Constant as well: whatever the index, the base class is told not to play an animation.
    bool ShouldPlayAnimation(int) override { return false; }
    std::string GetNarrativeText() override;
    std::string GetMissionName(int index) override;
    ReadableText GetLockedText(int index) override;
    bool IsStateCorrespondsView(const StateController& state) override;
    void RefreshAll() override;
    void RefreshHeader() override;
    void RefreshButtons() override;
    uint32_t GetSelectedMissionId() override;
    void RefreshMissionList() override;
    void RefreshNarrativeContent() override;

    void OnMissionSelected(int index) override;
    void OnMissionBriefingSelected(int) override;
    void OnFightClicked(int) override;
    void OnFightLockedClicked(int) override;
    void OnFightNotEnoughClicked(int) override;
    void OnSimulateClick(int) override;
    void OnSimulateLockedClicked(int) override;
    void OnSimulateNotEnoughClicked(int) override;
    void OnBattleTechPressed(int) override;

    void InitTargetMission();
    void SetLastMissionUnlock();
    void OnClockTicked();
    void RefreshGachaLink();
    bool IsEventLocked() const;
    void RefreshEventTypeHeader();
    void OnBuyAttempted(int buttonState);
    void OnSimulateMissionEnded(SimulateContext* context);
    void OnEventRewardClaimed(int);
    void OnMilestoneRewardButtonClick();
    void OnLeaderboardButtonClick(int);
    void EventEnergyRefreshed(uint32_t eventId);
    void CurrentMissionChangedHandler(uint32_t missionId);
    void ItemQuantitiesChangedHandler(uint32_t id, float delta);

    /// Those listened to only while one of the screen's states shows.
    void BindStateSignals(bool isBound);
    bool IsOwnStateCurrent() const;
    bool HasGuildIfNeeded() const;
    DateTime Now() const;
    // Takes a mission id and gives a raw pointer, unlike ListedMission below, which takes a
    // position in the list and gives a Ref; the two numbers are not interchangeable.
    const EventMissionConfig* FindEventMission(uint32_t missionId) const;
    Ref<EventMissionConfig> ListedMission(int index) const;
    // Hands out a pointer to a const list, so the caller reads the rewards in place and can't
    // change them through it.
    const std::vector<Ref<LootReward>>* Rewards(uint32_t lootTableId) const;
    Ref<Sprite> LoadItemIcon(uint32_t itemId) const;

    Handle<SceneObject> _eventSpecificHeader;
    Handle<SceneObject> _leaderboardBackground;
    Handle<CustomText> _positionValue;
    Handle<CustomText> _positionCaption;
    Handle<HB_StandardButton> _leaderboardButton;
    Handle<CompletionPanelWidget> _completionPanel;
    Handle<GachaLinkWidget> _gachaLinkWidget;

    Handle<TimeModel> _timeModel;
    Handle<ApplicationStateProxyService> _applicationStateProxyService;
    Handle<EventModel> _eventModel;
    Handle<GuildModel> _guildModel;
    Handle<DateModel> _dateModel;
    Handle<StoreModel> _storeModel;

    Ref<EventConfig> currentEventConfig;
    Ref<EventMissionConfig> currentEventMissionConfig;
};

} // namespace Halberd

#pragma once

#include "game/ui/hub/AbstractHUBEntityView.h"

namespace Halberd {

class ApplicationStateProxyService;
class EventConfig;
class EventModel;
class PvpModel;

/// The time-limited events: one of those open at a time, in turn at each return to the hub, with its completion, its
/// countdown and its featured soldier.
class EventHUBEntityView final : public AbstractHUBEntityWithSoldierView
{
    DECLARE_TYPE(EventHUBEntityView, AbstractHUBEntityWithSoldierView);

public:
    static void Describe(TypeBuilder<EventHUBEntityView>& type);

    UnlockableType unlockableType() const override { return UnlockableType::EVENT_HUB; }

    /// The first of the sorted events that is no daily operation, or none.
    static Ref<EventConfig> FirstEvent(const EventModel& events);

    /// The open event after the one of `rememberedId`, wrapping round; the first when that one is not open.
    static Ref<EventConfig> NextEventInRotation(const EventModel& events, uint32_t rememberedId);

private:
    void OnCustomTesselReady() override;
    void InitializationComplete() override;
    void OnCustomDestroy() override;
    void OnUnlockableReached(const std::vector<UnlockableType>& types) override;
    void OnNormalButtonClick(int index) override;
    void DisplayBadgeNotification() override;
    void OnCustomApplicationStateChanged(StateController* fromState, StateController& toState) override;
    void OnTimerLooped(Tessel::Timer& timer) override;
    bool IsHubSoldierDataValid() const override;
    uint32_t GetHubSoldierReference() const override;

    void SortEvents();
    void OnEventInfoUpdated(bool);
    void ShowEvent(Ref<EventConfig> event);
    void ClearPreview();
    void StopFollowingProgress();
    void RefreshCompletion();
    void OnItemQuantitiesChanged(uint32_t itemId, float quantity);
    void OnMissionObjectivesChanged(uint32_t missionId, int mask);
    int SecondsToClosing() const;

    Handle<Text> _eventTitle;
    Handle<Text> _completion;
    Handle<Image> _eventPreview;
    Handle<Image> _completionFill;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<EventModel> _eventModel;
    Ref<EventConfig> _currentEvent;
    uint32_t currentEventId = 0;
};

/// The daily operations: the one of today, with its countdown.
class DailyOpsHUBEntityView final : public AbstractHUBEntityWithTimerView
{
    DECLARE_TYPE(DailyOpsHUBEntityView, AbstractHUBEntityWithTimerView);

public:
    static void Describe(TypeBuilder<DailyOpsHUBEntityView>& type);

    UnlockableType unlockableType() const override { return UnlockableType::DAILY_HUB; }

private:
    void OnCustomTesselReady() override;
    void InitializationComplete() override;
    void OnCustomDestroy() override;
    void OnUnlockableReached(const std::vector<UnlockableType>& types) override;
    void OnNormalButtonClick(int index) override;
    void DisplayBadgeNotification() override;
    void OnTimerLooped(Tessel::Timer& timer) override;

    void RefreshDaily();
    void OnEventInfoUpdated(bool) { RefreshDaily(); }
    void OnLocalizationUpdated(const CultureInfoEx&) { RefreshDaily(); }
    int SecondsToClosing() const;

    Handle<Text> _dailyOpsTitle;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<EventModel> _eventModel;
    Ref<EventConfig> _currentDaily;
};

/// The solo arena: the player's rank, the season's countdown and its featured soldier.
class PVPHUBEntityView final : public AbstractHUBEntityWithSoldierView
{
    DECLARE_TYPE(PVPHUBEntityView, AbstractHUBEntityWithSoldierView);

public:
    static void Describe(TypeBuilder<PVPHUBEntityView>& type);

    UnlockableType unlockableType() const override { return UnlockableType::PVP; }

private:
    void OnCustomTesselReady() override;
    void InitializationComplete() override;
    void OnCustomDestroy() override;
    void OnNormalButtonClick(int index) override;
    void OnCustomApplicationStateChanged(StateController* fromState, StateController& toState) override;
    void OnTimerLooped(Tessel::Timer&) override { RefreshCountdown(); }
    bool IsHubSoldierDataValid() const override;
    uint32_t GetHubSoldierReference() const override;

    void OnInfoUpdated(bool success);
    void RefreshAll();
    void RefreshRank();
    void RefreshCountdown();

    Handle<Image> pvpRankingIcon;
    Handle<Text> pvpRankingName;
    Handle<PvpModel> _pvpModel;
    Handle<ApplicationStateProxyService> stateProxyService;
};

} // namespace Halberd

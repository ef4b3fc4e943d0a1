#pragma once

#include "game/ui/campaigns/AbstractCampaignChoiceView.h"

namespace Halberd {

class DateModel;
class EventConfig;
class EventModel;
class GuildModel;
class ItemsConfigModel;
class TeamDeploymentModel;
class TimeModel;
class TutorialModel;

/// Which kinds of event a list shows, as a mask over the kinds' values.
enum class EventTypeFilter : int
{
    DAILY = 1,
    SPECIAL = 1022,
    EVENT_CHILD = 2147483647,
};

/// The list of events, of daily operations, or of the events of one group: one tile for each event, or for each group
/// of events, with its state, its requirement and a countdown to its start or end on the one-second tick. A tile leads
/// to the event's missions, or to the list of its group.
class EventCampaignChoiceView final : public AbstractCampaignChoiceView
{
    DECLARE_TYPE(EventCampaignChoiceView, AbstractCampaignChoiceView);

public:
    /// The colour that greys a tile out.
    static constexpr char DESATURATION_COLOUR[] = "#704693";

    EventTypeFilter CurrentFilter() const { return _currentFilter; }
    const std::vector<Ref<EventConfig>>& EventConfigs() const { return _eventConfigs; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void CheckViewActivate(const StateController* state) override;
    void RefreshHeader() override;
    void OnSelectCampaign(uint32_t eventId) override;
    void OnCampaignInfoClick(uint32_t eventId) override;

    void EventInfoUpdatedHandler(bool force);
    void EventEnergyRefreshed(uint32_t eventId) {}
    bool ShouldEventBeDisplayed(const EventConfig& event) const;
    bool IsInFilter(const EventConfig& event) const;
    void RemoveGroupChildren();
    int GetEventCompletion(const EventConfig& event) const;
    void FillTile(int index, const EventConfig& event);
    void OnClockTicked();
    void Unbind();

    Handle<EventModel> _eventModel;
    Handle<DateModel> _dateModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<TimeModel> _timeModel;
    Handle<GuildModel> _guildModel;
    Handle<TutorialModel> _tutorialModel;

    EventTypeFilter _currentFilter = EventTypeFilter::DAILY;
    std::vector<Ref<EventConfig>> _eventConfigs;
    Handle<StateController> _currentState;
};

} // namespace Halberd

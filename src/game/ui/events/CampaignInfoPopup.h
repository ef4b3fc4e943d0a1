#pragma once

#include "game/ui/events/AbstractCampaignInfoPopup.h"

namespace Halberd {

class EventConfig;
class EventModel;
class GatingPanelView;

/// What one event is about: its title, illustration and description, every reward it can give, and the rules on the
/// soldiers who may play it. The event is the one the battle context names, which the tile's info button has just set.
class CampaignInfoPopup final : public AbstractCampaignInfoPopup<CampaignInfoPopup>
{
    DECLARE_TYPE(CampaignInfoPopup, AbstractCampaignInfoPopup);

public:
    static void Describe(TypeBuilder<CampaignInfoPopup>& type);

    /// The loot tables of the event's leaderboard ranks, its steps and its missions, in that order.
    static std::vector<uint32_t> PossibleLootTableIds(const EventConfig& event, const EventModel& events);

private:
    void Initialize() override;

    std::string GetTitle() const override;
    std::string GetSubTitle() const override;
    void SetLootRewards() override;
    void SetGatingConfigs() override;
    bool ShouldIExecute() const override { return CurrentEvent() != nullptr; }
    void RefreshImage() override;
    void RefreshDescription() override;

    /// The event that the current battle context names, if the game knows it.
    Ref<EventConfig> CurrentEvent() const;

    Handle<GatingPanelView> _gatingPanel;
    Handle<EventModel> _eventModel;
    Ref<EventConfig> _eventConfig;
};

} // namespace Halberd

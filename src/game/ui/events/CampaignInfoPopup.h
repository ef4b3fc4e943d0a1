#pragma once

#include "base/tasks/Task.h"
#include "framework/popups/BasePopup.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Halberd {

class BasicItemPoolWidget;
class CustomText;
class DoubleTitleHeaderWidget;
class EventConfig;
class EventModel;
class GatingPanelView;
class GearsConfigModel;
class ItemsConfigModel;
class LootReward;
class LootTablesConfigModel;
class TeamDeploymentModel;

/// What one event is about: its title, illustration and description, every reward it can give, and the rules on the
/// soldiers who may play it. The event is the one the battle context names, which the tile's info button has just set.
class CampaignInfoPopup final : public Vantor::BasePopup<CampaignInfoPopup>
{
    DECLARE_TYPE(CampaignInfoPopup, BasePopup);

public:
    static void Describe(TypeBuilder<CampaignInfoPopup>& type);

    /// The loot tables of the event's leaderboard ranks, its steps and its missions, in that order.
    static std::vector<uint32_t> PossibleLootTableIds(const EventConfig& event, const EventModel& events);

    const std::vector<Ref<LootReward>>& PossibleRewards() const { return _possibleRewards; }

private:
    void Initialize() override;
    Task<> RefreshAfterFrame();

    void RefreshHeader();
    void RefreshImage();
    void RefreshDescription();
    void RefreshRewards();
    void SetGatingConfigs();

    Handle<DoubleTitleHeaderWidget> _header;
    Handle<BasicItemPoolWidget> _rewardPool;
    Handle<Image> _illustration;
    Handle<CustomText> _description;
    Handle<GatingPanelView> _gatingPanel;

    Handle<LootTablesConfigModel> _lootTableModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<EventModel> _eventModel;
    Ref<EventConfig> _eventConfig;
    std::vector<Ref<LootReward>> _possibleRewards;
};

} // namespace Halberd

#pragma once

#include "engine/scene/Template.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class CustomText;
class EventConfig;
class EventModel;
class GearsConfigModel;
class ItemTileWidget;
class ItemsConfigModel;
class LootTablesConfigModel;
class TeamDeploymentModel;

/// The title, description and possible rewards of the event that the battle context names, for a screen that holds
/// it to refresh when it shows the event.
class EventInfoView final : public VantorComplientView
{
    DECLARE_TYPE(EventInfoView, VantorComplientView);

public:
    static void Describe(TypeBuilder<EventInfoView>& type);

    void RefreshAll();

    const std::vector<Handle<ItemTileWidget>>& PossibleRewardsTiles() const { return _possibleRewardsTiles; }

private:
    void OnCustomTesselReady() override;
    void RefreshPossibleRewardList(const EventConfig& event);

    Handle<CustomText> _title;
    Handle<CustomText> _description;
    Ref<Template> _rewardTileTemplate;
    Handle<SceneObject> _possibleRewardsLayout;

    Handle<ItemsConfigModel> _itemModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<EventModel> _eventModel;
    Handle<LootTablesConfigModel> _lootTableModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    std::vector<uint32_t> _possibleLootTableIds;
    std::vector<Handle<ItemTileWidget>> _possibleRewardsTiles;
    uint32_t _lastEventConfigId = 0;
};

} // namespace Halberd

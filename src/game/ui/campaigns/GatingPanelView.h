#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Sprite;
}

namespace Halberd {

class BattleContext;
class CampaignsConfigModel;
class EventModel;
class GatingTypeWidget;
class GuildsConfigModel;
class ItemsConfigModel;
class PlayerSessionModel;
class SoldiersConfigModel;
class TeamDeploymentModel;
struct GatingConfig;

/// The entry conditions of the mission being prepared: the soldiers that the squad must hold, and the bonuses of
/// those that match. It follows the deployment's battle context.
class GatingPanelView final : public VantorComplientView
{
    DECLARE_TYPE(GatingPanelView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GatingPanelView>& type);

    void Refresh();
    /// From now on the panel shows without conditions too.
    void DisplayPanelEvenIfEmpty();

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnBattleContextChanged(BattleContext& newContext);
    std::vector<GatingConfig> CurrentConditions() const;
    void AddSoftGating(const GatingConfig& condition, const std::string& typeText, const Ref<Sprite>& icon);

    Handle<GatingTypeWidget> hardGatings;
    Handle<GatingTypeWidget> softGatings;
    Ref<Sprite> softIcon;
    Handle<SoldiersConfigModel> soldiersModel;
    Handle<ItemsConfigModel> itemsModel;
    Handle<PlayerSessionModel> playerSessionModel;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    Handle<EventModel> eventModel;
    Handle<CampaignsConfigModel> campaignModel;
    Handle<GuildsConfigModel> guildConfigModel;
    bool _isPanelDisplayedEvenIfEmpty = false;
};

} // namespace Halberd

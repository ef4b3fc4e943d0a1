#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
class Material;
} // namespace Engine

namespace Vantor {
class StateController;
}

namespace Halberd {

class ArenaConfigModel;
class CampaignsConfigModel;
class EventModel;
class GuildsConfigModel;
class PlayerSessionModel;
class TeamDeploymentModel;

/// The background behind the meta-game screens: the material of the current area, the arena of the selected mission
/// on the mission choice screens, and the area's colour told to the scene.
class BackgroundView final : public VantorComplientView
{
    DECLARE_TYPE(BackgroundView, VantorComplientView);

public:
    static void Describe(TypeBuilder<BackgroundView>& type);

    void UpdateBackground();
    /// True when the selected mission's arena artwork is set.
    bool UpdateMissionChoiceBackground();
    bool UpdatePortrait() { return true; }

private:
    enum class Detail
    {
        KEPT,
        CLEARED,
        ARENA
    };

    struct Look
    {
        Ref<Material> material;
        const char* event;
        Detail detail;
    };

    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;

    void OnApplicationStateChanged(Vantor::StateController* fromState, Vantor::StateController& toState);
    void OnSelectedMissionChanged(uint32_t missionId);
    void OnSelectedAssignmentMissionChanged(int missionIndex);
    Look LookOf(const Vantor::StateController* state) const;

    Handle<Image> _mask;
    Ref<Material> _genericBackground;
    Ref<Material> _guildGenericBackground;
    Ref<Material> _guildEnlistmentBackground;
    Ref<Material> _guildWarChoiceBackground;
    Ref<Material> _eventBackground;
    Ref<Material> _arenaGenericBackground;

    Handle<Image> _image;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<ArenaConfigModel> _arenaConfigModel;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    Handle<CampaignsConfigModel> campaignModel;
    Handle<EventModel> eventModel;
    Handle<GuildsConfigModel> guildConfigModel;
};

} // namespace Halberd

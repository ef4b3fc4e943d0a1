#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Text;
}

namespace Halberd {

class ApplicationStateProxyService;
class ConstantsConfigModel;
class GuildModel;
class GuildPortraitWidget;
class HB_StandardButton;
class HB_StandardIconButton;
class PlayerProgressionModel;

/// The own guild's summary on the guild hub, with the way to its information screen. Its badge tells the leader and
/// the officers of applications that wait.
class GuildInfoSmallView final : public VantorComplientView
{
    DECLARE_TYPE(GuildInfoSmallView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GuildInfoSmallView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void RefreshAll();
    void UpdateBadgeNotificationService();
    void ClickOnInfoButton(int);

    Handle<SceneObject> _root;
    Handle<Text> _guildName;
    Handle<Text> _guildMembersCount;
    Handle<GuildPortraitWidget> _guildPortrait;
    Handle<HB_StandardButton> _guildInfoButton;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<GuildModel> _guildModel;
    Handle<ConstantsConfigModel> _constantModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
};

/// The button that opens the explanation of a guild war's phases.
class SpawnInfoPopupWidget final : public VantorComplientView
{
    DECLARE_TYPE(SpawnInfoPopupWidget, VantorComplientView);

public:
    static void Describe(TypeBuilder<SpawnInfoPopupWidget>& type);

    HB_StandardIconButton& GuildInfoPopupButton() const;

private:
    void OnCustomTesselReady() override;

    Handle<HB_StandardIconButton> _guildInfoPopupButton;
};

} // namespace Halberd

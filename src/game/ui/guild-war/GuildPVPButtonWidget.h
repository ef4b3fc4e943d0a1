#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class ApplicationStateProxyService;
class BadgeNotificationModel;
class GuildPvpWarConfig;
class HB_StandardButton;

/// The guild war button of the guild hub's war phases. Its owner chooses its state: a tap on the call to action
/// enlists the guild in a new war or opens the current war's screen, a spectator's tap only opens that screen, and a
/// locked tap says that the guild's requirements are not met.
class GuildPVPButtonWidget final : public VantorComplientView
{
    DECLARE_TYPE(GuildPVPButtonWidget, VantorComplientView);

public:
    static void Describe(TypeBuilder<GuildPVPButtonWidget>& type);

    void InitialiseButton();
    void SetWarConfig(Ref<GuildPvpWarConfig> warConfig);
    HB_StandardButton& GuildPVPButton() const;

private:
    void OnCustomTesselReady() override;

    void OnGuildWarSpectateClick(int state);
    void OnGuildWarClick(int state);
    void OnGuildWarClickLock(int state);

    /// The enlistment map during the enlistment, the war choice otherwise; both ask for the war first.
    void GoToCurrentPvpState();

    Handle<HB_StandardButton> _guildPVPButton;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<BadgeNotificationModel> _badgeNotificationModel;
    Ref<GuildPvpWarConfig> _guildPvpWarConfig;
};

} // namespace Halberd

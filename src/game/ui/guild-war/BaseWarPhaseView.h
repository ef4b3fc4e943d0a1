#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
}

namespace Vantor {
class StateController;
}

namespace Halberd {

class GuildModel;
class GuildPVPButtonWidget;
class GuildPvpWarConfig;
class PlayerProgressionModel;
class TimeModel;

/// One phase of the guild hub's war panel: no war, enlistment, matchmaking or assault. It holds the war button, and
/// ticks every second while the guild hub is the current state.
class BaseWarPhaseView : public VantorComplientView
{
    DECLARE_TYPE(BaseWarPhaseView, VantorComplientView);

public:
    static void Describe(TypeBuilder<BaseWarPhaseView>& type);

    /// Hands the war's record to the war button.
    void SetWarConfig(Ref<GuildPvpWarConfig> warConfig);

    /// True when the player only watches this phase. It is worked out from the models when asked, so that the war
    /// panel, which asks on the same update of the guild that refreshes the phase, gets that update's answer.
    virtual bool IsSpectatorMode() const { return false; }

protected:
    BaseWarPhaseView() = default;

    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    virtual void RefreshOnClickTick() {}
    virtual void OwnGuildUpdated() {}
    virtual void OwnGuildPVPInfoUpdated() {}

    void RegisterToClock();
    void UnbindClock();

    /// May be absent.
    GuildPVPButtonWidget* WarButton() const { return _guildPVPButton.Get(); }

    Handle<TimeModel> _timeModel;
    Handle<GuildModel> _guildModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;

private:
    void ApplicationStateChangedHandler(StateController* from, StateController& to);

    Handle<Image> _titleBackground;
    Handle<GuildPVPButtonWidget> _guildPVPButton;
};

} // namespace Halberd

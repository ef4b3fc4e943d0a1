#pragma once

#include "game/ui/cameras/BaseCameraView.h"

namespace Halberd {

/// The camera of the guild hub, made the active camera whenever the guild hub is the application's state. The guild
/// screens cover the whole display, so it draws nothing behind them.
class GuildHubCameraView final : public BaseCameraView
{
    DECLARE_TYPE(GuildHubCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<GuildHubCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::GUILD_HUB; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void CheckCameraActivate(const StateController* state);
    void OnApplicationStateChanged(StateController*, StateController& to) { CheckCameraActivate(&to); }
};

} // namespace Halberd

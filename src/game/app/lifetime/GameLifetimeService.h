#pragma once

#include "framework/game/Service.h"
#include "game/data/application/LifetimeModel.h"

namespace Halberd {

/// Tells when a play session starts and stops, and keeps the total play time on the device.
class GameLifetimeService final : public RuntimeService
{
    DECLARE_TYPE(GameLifetimeService, RuntimeService);

public:
    GameLifetimeService();

private:
    void Update() override;

    void OnStateChanged(StateController* previous, StateController& next);
    void OnSessionStarted();
    void OnPause();
    void OnResume();
    void OnQuit() { FireGameStop(GameStopCause::AppClosed); }
    void OnAppCrashed() { FireGameStop(GameStopCause::AppCrashed); }
    void FireGameStop(GameStopCause cause);
    void SaveTotalPlaytime();

    const Handle<LifetimeModel> _lifetimeModel = GetModel<LifetimeModel>();

    /// Seconds since the last start, pause or resume; input does not count. Nothing once that stop has been reported.
    std::optional<float> _inactivityTimeElapsed = 0.0f;

    /// The seconds of this session that are in the total already.
    float _recordedSessionTime = 0;
};

} // namespace Halberd

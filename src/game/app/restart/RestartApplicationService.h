#pragma once

#include "base/time/DateTime.h"
#include "framework/game/Service.h"
#include "game/flow/commands/RestartApplicationCommand.h"
#include "game/helpers/network/ShowDesyncPopupAndRestartCommand.h"

namespace Halberd {

/// The soft restart: takes down everything but the entry scene, resets Game and enters the launch state again. It
/// happens on request, after a long stay in the background, and when the game and the server no longer agree.
class RestartApplicationService final : public Service
{
    DECLARE_TYPE(RestartApplicationService, Service);

public:
    /// So long in the background, by the device's wall clock, and the session is no longer trusted.
    static constexpr double RESTART_DELAY_IN_SECONDS = 300;

    RestartApplicationService();

private:
    void RestartCommandHandler(const RestartApplicationCommand& command);
    void ShowDesyncPopupAndRestartCommandHandler(const ShowDesyncPopupAndRestartCommand& command);
    void OnPaused();
    void OnResumed();

    /// Returns at once, and does nothing while a restart is under way.
    void Restart();
    Task<> RunRestart();
    void StopSession();

    /// The next start opens a new session.
    static Task<> ClearQorvservices();
    void SetRestarting(bool isRestarting);

    std::optional<DateTime> _sleepModeStartingTime;
    bool _isRestarting = false;
};

} // namespace Halberd

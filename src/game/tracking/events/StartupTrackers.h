#pragma once

#include "game/data/application/JobSequenceProgress.h"
#include "game/tracking/Tracker.h"

namespace Halberd {

class ConnectionModel;
class GameInitModel;
class NetworkService;
class TimeModel;

/// Reports each start-up job as it starts and as it finishes, with the application's state.
class GameStartTracker final : public AttributedTracker
{
    DECLARE_TYPE(GameStartTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "APPLICATION_STARTING_EVENT";

    GameStartTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnProgressChanged(const JobSequenceProgress& progress);

    Handle<GameInitModel> _gameInitModel;
};

/// Reports the start-up's progress each time it has moved on by five points, and when a new start-up begins.
class GameLoadingTracker final : public AttributedTracker
{
    DECLARE_TYPE(GameLoadingTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "LOADING_GAME";

    /// A fraction of the whole start-up.
    static constexpr float PROGRESS_STEP = 0.05f;

    GameLoadingTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnProgressChanged(const JobSequenceProgress& progress);

    Handle<GameInitModel> _gameInitModel;

    /// The fraction last reported; small steps add up until they reach a report.
    float _currentApplicationLoadingProgress = 0;
};

/// Reports how long the game server took to answer a login, whether or not it succeeded.
class LoadingServerCallTracker final : public AttributedTracker
{
    DECLARE_TYPE(LoadingServerCallTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "LOADING_SERVER_CALL";

    LoadingServerCallTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnLoginStarted();
    void OnConnected(bool success, int code);

    Handle<ConnectionModel> _connectionModel;
    Handle<NetworkService> _networkService;
    Handle<TimeModel> _timeModel;

    /// Real seconds since start-up.
    float _startTime = 0;
};

} // namespace Halberd

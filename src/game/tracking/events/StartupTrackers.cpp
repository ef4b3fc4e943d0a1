/*
 * Turns start-up activity into tracking events: the running job, the loading percentage and the
 * length of a login. The first two trackers listen to the same progress value, but one sends on
 * each change while the other filters by a minimum step. The login timer works in two halves:
 * OnLoginStarted stores a time and OnConnected sends the difference, so it needs that order.
 * Handlers attached in a constructor are detached in Dispose with the same object and method.
 */
#include "game/tracking/events/StartupTrackers.h"

#include "framework/states/StateController.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/connection/ConnectionModel.h"
#include "game/data/time/TimeModel.h"
#include "game/net/client/NetworkService.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// With no current state the attribute is sent as an empty string, so the event still goes out.
std::string CurrentStateName(const StateController* state)
{
    return state ? state->TypeName() : std::string();
}

} // namespace

GameStartTracker::GameStartTracker() : _gameInitModel(GetModel<GameInitModel>())
{
    _gameInitModel->progress.Listen({this, &Self::OnProgressChanged});
}

void GameStartTracker::Dispose()
{
    if (_gameInitModel) {
        _gameInitModel->progress.Remove({this, &Self::OnProgressChanged});
    }
}

void GameStartTracker::OnProgressChanged(const JobSequenceProgress& progress)
{
    // The job is only named, so its class need not be known here.
    const Object* job = progress.activeJob.GetObject();
    SetAttributes(Json::Members{
        {"event", job ? job->TypeName() : std::string()},
        {"application_state", CurrentStateName(CurrentState().Get())},
    });
    Send();
}

GameLoadingTracker::GameLoadingTracker() : _gameInitModel(GetModel<GameInitModel>())
{
    _gameInitModel->progress.Listen({this, &Self::OnProgressChanged});
}

void GameLoadingTracker::Dispose()
{
    if (_gameInitModel) {
        _gameInitModel->progress.Remove({this, &Self::OnProgressChanged});
    }
}

void GameLoadingTracker::OnProgressChanged(const JobSequenceProgress& progress)
{
    const float fraction = progress.progress;
    // With 0.10 last reported, 0.12 is dropped and 0.16 is sent as "16.00". A fraction below 0.10
    // is sent at once, since progress that falls means a new start-up.
    const bool hasMovedOn = fraction >= _currentApplicationLoadingProgress + PROGRESS_STEP;
    const bool isNewStartup = fraction < _currentApplicationLoadingProgress;
    if (!hasMovedOn && !isNewStartup) {
        return;
    }
    SetAttributes(Json::Members{{"percentage", fmt::format("{:.2f}", fraction * 100)}});
    Send();
    // The baseline moves only with a report. Storing it on each call would compare neighbouring
    // values, and a slow, smooth load would never reach the step.
    _currentApplicationLoadingProgress = fraction;
}

LoadingServerCallTracker::LoadingServerCallTracker()
    : _connectionModel(GetMowdel<ConnectionModel>()),
      _networkService(GetTesselService<NetworkService>()),
      _timeModel(GetModel<TimeModel>())
{
    _connectionModel->loginStarted.Bind({this, &Self::OnLoginStarted});
    _networkService->connected.Bind({this, &Self::OnConnected});
}

void LoadingServerCallTracker::Dispose()
{
    if (_connectionModel) {
        _connectionModel->loginStarted.Unbind({this, &Self::OnLoginStarted});
    }
    if (_networkService) {
        _networkService->connected.Unbind({this, &Self::OnConnected});
    }
    _connectionModel = nullptr;
    _networkService = nullptr;
    _timeModel = nullptr;
}

void LoadingServerCallTracker::OnLoginStarted()
{
    // A further login start overwrites this, so the time sent counts from the latest one.
    _startTime = _timeModel->realTimeSinceStartup;
}

void LoadingServerCallTracker::OnConnected(bool, int)
{
    SetAttributes(Json::Members{
        {"root", "login"},
        {"application_state", CurrentStateName(CurrentState().Get())},
        {"loading_time", _timeModel->realTimeSinceStartup - _startTime},
    });
    Send();
}

} // namespace Halberd

#pragma once

#include "base/tasks/Task.h"
#include "framework/tessel/IModel.h"
#include "game/data/application/LifetimeModel.h"
#include "game/tracking/Tracker.h"

namespace Halberd {

class ApplicationModel;
class CustomPopulationsModel;
class IAPModel;
class PlayerModel;
class PlayerProgressionModel;
class PopulationsModel;
struct IAPPurchase;

/// Reports the start of a play session with the facts of the device and of the account: when the populations are
/// known, when the hub is first reached, and on every resume. Each start waits for the advertising identifier.
class GameStartCustomTracker final : public AttributedTracker
{
    DECLARE_TYPE(GameStartCustomTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "mobile.start";

    GameStartCustomTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnSessionStarted() { StartSend(); }
    void OnPopulationsStateChanged(Tessel::ModelState state);
    void StartSend();
    Task<> SendStart();

    std::string GetPlayerProgress() const;
    std::string GetPlayerUniqueName() const;
    std::string GetServerId() const;

    Handle<LifetimeModel> _lifetimeModel;
    Handle<PopulationsModel> _populationsModel;
    Handle<CustomPopulationsModel> _customPopulationsModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerModel> _playerModel;
    Handle<ApplicationModel> _applicationModel;
};

/// Reports the end of a play session, why it ended and how long the player has played.
class GameStopTracker final : public AttributedTracker
{
    DECLARE_TYPE(GameStopTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "mobile.stop";

    GameStopTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

    /// Once a real-money purchase has succeeded while the tracker lives, for every later stop.
    bool isPayingSession = false;

private:
    void OnSessionStop(GameStopCause cause);
    void OnPlayerIAPSucceeded(const IAPPurchase&, int) { isPayingSession = true; }

    Handle<LifetimeModel> _lifetimeModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<IAPModel> _iapModel;
};

} // namespace Halberd

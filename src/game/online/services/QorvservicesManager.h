#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "base/types/Type.h"
#include "engine/online/OnlineServices.h"
#include "game/data/session/OnlineServicesSession.h"

#include <optional>

namespace Halberd {

/// The one way to the maker's online services, as Instance(): the start-up opens a session with the game's identity,
/// the trackers send their events through it, and a soft restart closes the session first. Main thread only.
///
/// A platform without online services gives no Global<OnlineServices>(): every start then ends Failed.
class QorvservicesManager final : public Object
{
    DECLARE_TYPE(QorvservicesManager, Object);

public:
    /// Where the events that a run could not send wait for the next one.
    static constexpr char PLAYER_PREF_UNSENT_EVENT[] = "QorvservicesManager_KelvaUnsentEvent";

    static QorvservicesManager& Instance();

    /// Starts the platform's library, and takes the events that the last run left unsent.
    QorvservicesManager();
    ~QorvservicesManager() override;

    QorvservicesStatus Status() const { return _session.status; }

    /// Null until a start has configured the services; a failed session leaves one without a session.
    Facade* GetFacade() const { return _session.facade.get(); }

    /// Configures the services and opens a session, once a frame testing whether it is open. Ends with the status
    /// settled, except that a failure to configure raises no event. `gameStartEvent` and `playerStartEvent` are
    /// JSON objects; `maxSize` is in kibibytes.
    Task<> Init(std::string id, std::string buildId, std::string gameVersion, std::string gameStartEvent,
                std::string playerStartEvent, std::optional<std::vector<EventTypeInfo>> typeInfo, std::string gameSku,
                uint32_t maxSize);

    /// Throws an InvalidOperationError before a start has made the facade: check Status first.
    PushEventResult SendEvent(const std::string& eventName, const std::string& eventValue);

    /// Closes the session, if there is one. The status stays.
    Task<> ClearSession();

    const std::string& GetStoredEvents() const { return _storedEvents; }

    /// Forgets the events of the last run, which a session has taken.
    static void CleanUp();

    /// Keeps the events that are still unsent for the next run, beside those that this run kept before.
    void SaveUnsentEvents();

    /// Saves what is unsent and lets the facade go. The start-up has the quit call it.
    void DisposeFacade();

    /// While the application is in the background the services send nothing, and what waits is kept for the next run
    /// in case the system ends this one. The start-up binds them.
    void OnApplicationPaused();
    void OnApplicationResumed();

    /// When a session attempt ends: true when it is open.
    Signal<bool> initializedEvent;

private:
    void StoreUnsentEvents(const AsyncResultString& popped);

    /// The status and the facade, kept where the models can read them. Asked for first, so that it outlives this.
    OnlineServicesSession& _session;
    std::string _storedEvents;

    /// What this run has popped for the next one. Popped events are no longer the services', so each later pop adds
    /// to these rather than replacing them.
    std::string _keptEvents;
};

} // namespace Halberd

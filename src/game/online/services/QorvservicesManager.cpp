/*
 * Opens a session with the platform's online services, sends events through its facade and carries
 * unsent events from one run to the next. The constructor reads the stored events from
 * Preferences, Init hands them to the new session, and a pause or DisposeFacade pops what is still
 * unsent and writes it back. Status and facade live in the shared OnlineServicesSession. While
 * there is no facade, SendEvent throws, whereas saving, clearing and the pause and resume handlers
 * do nothing.
 */
#include "game/online/services/QorvservicesManager.h"

#include "base/Error.h"
#include "base/json/Json.h"
#include "base/object/Global.h"
#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char GAME_ACCOUNT_ID_KEY[] = "gameAccountID";
constexpr size_t UNMASKED_TAIL = 4;
constexpr uint32_t BYTES_PER_KIBIBYTE = 1024;

/// The login GUID alone signs the player in, so a log shows only its last digits.
std::string MaskGameAccountId(const std::string& gameStartEvent)
{
    try {
        Json attributes = Json::Parse(gameStartEvent);
        Json* accountId = attributes.Find(GAME_ACCOUNT_ID_KEY);
        if (accountId && accountId->IsText()) {
            const std::string& text = accountId->AsText();
            // A text of four characters or fewer is hidden whole, since its tail would be all of
            // it: "12345678" becomes "****5678", and "1234" becomes "****".
            const size_t hidden = text.size() > UNMASKED_TAIL ? text.size() - UNMASKED_TAIL : text.size();
            *accountId = std::string(hidden, '*') + text.substr(hidden);
        }
        return attributes.ToIndentedText();
    } catch (const FormatError&) {
        // Only the length is told, because text that fails to parse may still contain the account
        // id.
        return fmt::format("({} characters that are not JSON)", gameStartEvent.size());
    }
}

// Null where the platform has no online services, so every caller here tests the result.
OnlineServices* Library()
{
    return FindGlobal<OnlineServices>();
}

} // namespace

QorvservicesManager& QorvservicesManager::Instance()
{
    return Global<QorvservicesManager>();
}

QorvservicesManager::QorvservicesManager() : _session(Global<OnlineServicesSession>())
{
    LiveLogger::Log("[QorvservicesManager] Constructor");
    if (OnlineServices* library = Library()) {
        library->InitializeSdk();
    } else {
        LiveLogger::Log("[QorvservicesManager] This platform has no online services");
    }
    // Read once. StoreUnsentEvents and CleanUp change the preference but not this copy, so
    // GetStoredEvents goes on returning what the last run left.
    _storedEvents = Global<Preferences>().GetString(PLAYER_PREF_UNSENT_EVENT);
    LiveLogger::Log("[QorvservicesManager] Constructor done");
}

QorvservicesManager::~QorvservicesManager()
{
    LiveLogger::Log("[QorvservicesManager] Destructor");
    // The session outlives the manager, and tells a later one that no start has been made.
    _session = OnlineServicesSession();
    // Comes after the session has been reset, so that its hold on the facade is dropped while the
    // library is still initialized.
    if (OnlineServices* library = Library()) {
        library->UninitializeSdk();
    }
    LiveLogger::Log("[QorvservicesManager] Destructor done");
}

Task<> QorvservicesManager::Init(std::string id, std::string buildId, std::string gameVersion,
                                 std::string gameStartEvent, std::string playerStartEvent,
                                 std::optional<std::vector<EventTypeInfo>> typeInfo, std::string gameSku,
                                 uint32_t maxSize)
{
    LiveLogger::Log("[QorvservicesManager][Init] Start");
    LiveLogger::Log("[QorvservicesManager][Init] Id : " + id);
    LiveLogger::Log("[QorvservicesManager][Init] Build id : " + buildId);
    LiveLogger::Log("[QorvservicesManager][Init] Game version : " + gameVersion);
    LiveLogger::Log("[QorvservicesManager][Init] Game start event : " + MaskGameAccountId(gameStartEvent));

    // The log lines have to come before this, as the strings they print are moved away here. The
    // size is turned from kibibytes into bytes in 32 bits: 64 gives 65536, and maxSize must stay
    // below 4194304 for the product to fit.
    const GameConfig gameConfig{
        .applicationId = std::move(id),
        .applicationBuildId = std::move(buildId),
        .onlineAccessContext = OnlineAccessContext::Standard,
        .gameConfigEvent =
            {
                .gameStartEventGameVersion = std::move(gameVersion),
                .gameSku = std::move(gameSku),
                .eventTypesForSaveGame = std::move(typeInfo).value_or(std::vector<EventTypeInfo>()),
                .gameStartEventCustomData = std::move(gameStartEvent),
                .saveGameMaxSize = maxSize * BYTES_PER_KIBIBYTE,
            },
    };
    OnlineServices* library = Library();
    // A missing library and a refused configuration end alike. initializedEvent stays silent for
    // both, so whoever waits for it has to look at Status as well.
    if (!library || library->ConfigureSdk(gameConfig) != ConfigureResult::Success) {
        _session.status = QorvservicesStatus::Failed;
        LiveLogger::Log("[QorvservicesManager][Init] Error while configuring SDK");
        co_return;
    }

    _session.facade = library->CreateFacade();
    // This is where the events of the last run reach the services. The preference itself stays
    // until CleanUp or a later store changes it.
    const EventsParams eventsParams{
        .playerStartEventCustomData = std::move(playerStartEvent),
        .previousEventSessions = GetStoredEvents(),
    };
    // The result belongs to this routine's frame, which lives through the wait, so the lambda
    // below may refer to it.
    const std::unique_ptr<AsyncResultBase> session = _session.facade->CreateSession({}, {}, eventsParams);
    co_await WaitUntil([&] { return !session->IsProcessing(); }, "the online-services session");

    // The quit may have let the facade go meanwhile.
    const std::optional<SessionInfo> info = _session.facade ? _session.facade->GetSessionInfo() : std::nullopt;
    // Success alone is not enough: if the facade was let go during the wait, info is none and the
    // attempt ends as Failed.
    if (session->HasSucceeded() && info) {
        LiveLogger::Log("[QorvservicesManager][Init] Login successful, Profile ID : " + info->profileId);
        LiveLogger::Log("[QorvservicesManager] Device ID: " + library->GetDeviceId());
        // Set before the signal, so that its listeners already read the new status.
        _session.status = QorvservicesStatus::Initialized;
        initializedEvent.Execute(true);
    } else {
        const ErrorDetails error = session->GetError();
        LiveLogger::Log(fmt::format("[QorvservicesManager][Init] Login failed with error : {} - {} - {} - {}",
                                    error.description, error.code, error.filename, error.lineNumber));
        _session.status = QorvservicesStatus::Failed;
        initializedEvent.Execute(false);
    }
}

PushEventResult QorvservicesManager::SendEvent(const std::string& eventName, const std::string& eventValue)
{
    // Only the facade is tested, not the status. After a failed login the facade is still there,
    // so the event is pushed and the caller has to look at the result.
    if (!_session.facade) {
        throw InvalidOperationError("The online services have not been started, and cannot send " + eventName);
    }
    return _session.facade->PushEvent({eventName, eventValue});
}

Task<> QorvservicesManager::ClearSession()
{
    if (!_session.facade) {
        co_return;
    }
    // The facade stays in place after the deletion; DisposeFacade is what lets it go.
    const std::unique_ptr<AsyncResultBase> deletion = _session.facade->DeleteSession();
    co_await WaitUntil([&] { return !deletion->IsProcessing(); }, "the closing of the online-services session");
    if (!deletion->HasSucceeded()) {
        LiveLogger::LogError("[QorvservicesManager][ClearSession] Couldn't delete session");
    }
}

void QorvservicesManager::CleanUp()
{
    Global<Preferences>().DeleteKey(PLAYER_PREF_UNSENT_EVENT);
}

void QorvservicesManager::SaveUnsentEvents()
{
    if (!_session.facade) {
        return;
    }
    // The session has taken the events of the last run, so only those of this one are handed over again.
    std::shared_ptr<AsyncResultString> popped = _session.facade->PopUnsentEvents(_keptEvents);
    // A result that is ready is stored within this call. That matters at the quit, when there may
    // be no later frame to finish a routine.
    if (!popped->IsProcessing()) {
        StoreUnsentEvents(*popped);
        return;
    }
    // The lambda captures nothing and gets its state as parameters, which are copied into the
    // coroutine's frame; captures would die with the temporary lambda at the first suspension. The
    // handle tests false if the manager is gone by the time the result arrives.
    StartRoutine(*this, [](Handle<QorvservicesManager> self, std::shared_ptr<AsyncResultString> result) -> Task<> {
        co_await WaitUntil([&] { return !result->IsProcessing(); }, "the unsent events");
        if (self) {
            self->StoreUnsentEvents(*result);
        }
    }(this, std::move(popped)));
}

void QorvservicesManager::StoreUnsentEvents(const AsyncResultString& popped)
{
    // On a failure neither the kept text nor the preference is touched, so what an earlier pop
    // stored remains.
    if (!popped.HasSucceeded()) {
        LiveLogger::LogWarning("[QorvservicesManager] The unsent events could not be kept: " +
                               popped.GetError().description);
        return;
    }
    Preferences& preferences = Global<Preferences>();
    const std::string text = popped.GetResult();
    // Handed to the next pop, so that events popped at one pause are still in the text stored at
    // the following one.
    _keptEvents = text;
    // Without any events the key is removed, so the next run finds nothing to hand over.
    if (text.empty()) {
        preferences.DeleteKey(PLAYER_PREF_UNSENT_EVENT);
    } else {
        preferences.SetString(PLAYER_PREF_UNSENT_EVENT, text);
    }
    preferences.Save();
}

void QorvservicesManager::OnApplicationPaused()
{
    OnlineServices* library = Library();
    if (_session.facade && library) {
        // The state changes before the pop, so that the save takes what is left once sending has
        // been suspended.
        library->ChangeState(PlatformState::Suspended);
        SaveUnsentEvents();
    }
}

// Events popped at the pause are not given back here. They stay in _keptEvents and in the
// preference for the next run.
void QorvservicesManager::OnApplicationResumed()
{
    OnlineServices* library = Library();
    if (_session.facade && library) {
        library->ChangeState(PlatformState::Foreground);
    }
}

void QorvservicesManager::DisposeFacade()
{
    // Must come before the reset, as saving does nothing without a facade. A pop still in progress
    // is finished by its own routine, which shares ownership of the result.
    SaveUnsentEvents();
    _session.facade.reset();
}

} // namespace Halberd

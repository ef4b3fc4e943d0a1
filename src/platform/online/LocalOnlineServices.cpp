/*
 * Provides the online services inside the process: a profile, sessions and tracked events, which
 * may also be posted to a collector over HTTP. The services and their facades share one Store,
 * whose mutex guards the queue `unsent` where events wait. Without a collector, SendUnsent moves
 * the queue straight to `sent` while sending is allowed; with one, SendBatch posts it from the
 * frame loop and OnBatchAnswered takes out what was settled. The calls build on each other:
 * InitializeSdk, ConfigureSdk, CreateFacade, then CreateSession, before which events only wait.
 */
#include "platform/online/LocalOnlineServices.h"

#include "base/Error.h"
#include "base/files/Files.h"
#include "base/json/Json.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/text/Guid.h"
#include "engine/device/DeviceInfo.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/web/WebRequest.h"

#include <deque>
#include <fmt/format.h>
#include <mutex>
#include <set>

namespace Engine {
namespace {

constexpr char SOURCE_FILE[] = "LocalOnlineServices.cpp";
constexpr char PROFILE_FILE[] = "profile.json";
constexpr char GAME_START_NAME[] = "game.start";
constexpr char PLAYER_START_NAME[] = "player.start";

// The codes of ErrorDetails.
constexpr int32_t NOT_CONFIGURED = 1;
constexpr int32_t UNREACHABLE = 2;
constexpr int32_t SESSION_ALREADY_OPEN = 3;

constexpr size_t GUID_DIGITS = 32;

constexpr int BAD_REQUEST_STATUS = 400;
constexpr int REQUEST_TIMEOUT_STATUS = 408;
constexpr int SERVER_ERROR_STATUS = 500;

/// An event on its way to the collector, with the identifier by which the collector keeps it once.
struct QueuedEvent
{
    std::string id;
    EventType type = EventType::Custom;
    std::string name;

    /// One JSON object.
    std::string customDataJson;
};

// The fresh GUID is the event's identity from here on, through saving, reloading and sending
// again. ReadUnsent replaces it where the stored entry has its own.
QueuedEvent NewEvent(EventType type, std::string name, std::string customDataJson)
{
    return {Guid::NewGuid().ToText(), type, std::move(name), std::move(customDataJson)};
}

/// Every operation of these services has ended by the time it returns.
class FinishedResult final : public AsyncResultString
{
public:
    static std::unique_ptr<FinishedResult> Success(std::string result = {})
    {
        auto finished = std::make_unique<FinishedResult>();
        finished->_result = std::move(result);
        return finished;
    }

    static std::unique_ptr<FinishedResult> Failure(int32_t code, std::string description, uint32_t line)
    {
        auto finished = std::make_unique<FinishedResult>();
        finished->_error = ErrorDetails{std::move(description), code, SOURCE_FILE, line};
        return finished;
    }

    bool IsProcessing() const override { return false; }
    // An operation failed exactly when it carries an error; the result of a failed one stays
    // empty.
    bool HasSucceeded() const override { return !_error; }
    ErrorDetails GetError() const override { return _error.value_or(ErrorDetails()); }
    std::string GetResult() const override { return _result; }

private:
    std::optional<ErrorDetails> _error;
    std::string _result;
};

// Turns 32 digits into the dashed form of 36 characters. The positions rise and already count the
// dashes put in before, which gives groups of 8, 4, 4, 4 and 12. Text of another length is
// returned as it is, and the characters themselves are not checked.
std::string GuidText(std::string digits)
{
    if (digits.size() != GUID_DIGITS) {
        return digits;
    }
    for (const size_t dash : {8, 13, 18, 23}) {
        digits.insert(dash, "-");
    }
    return digits;
}

// Takes upper and lower case digits alike, but no braces and no form without dashes.
bool IsGuidText(std::string_view text)
{
    constexpr std::string_view PATTERN = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    if (text.size() != PATTERN.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast matters: std::isxdigit is undefined for a negative char, such as a byte of
        // UTF-8 text may be.
        const bool isDigit = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
        if (PATTERN[i] == '-' ? text[i] != '-' : !isDigit) {
            return false;
        }
    }
    return true;
}

/// Null unless the text is a JSON object.
Json ParseObject(std::string_view text)
{
    try {
        Json parsed = Json::Parse(text);
        if (!parsed.IsObject()) {
            return {};
        }
        return parsed;
    } catch (const FormatError&) {
        return {};
    }
}

// The first row of the type wins, and the fallback serves only when the configuration names none.
std::string NameOfType(const GameConfig& config, EventType type, std::string_view fallback)
{
    for (const EventTypeInfo& row : config.gameConfigEvent.eventTypesForSaveGame) {
        if (row.type == type) {
            return row.name;
        }
    }
    return std::string(fallback);
}

/// The text of unsent events: an array of {"id", "type", "name", "data"}, of which the runs before these services
/// wrote no "id" and "type". Whatever else it holds is dropped.
std::vector<QueuedEvent> ReadUnsent(std::string_view text)
{
    std::vector<QueuedEvent> events;
    if (text.empty()) {
        return events;
    }
    try {
        const Json stored = Json::Parse(text);
        for (const Json& entry : stored.AsArray()) {
            const Json* name = entry.Find("name");
            const Json* data = entry.Find("data");
            // A bad entry is skipped by itself, and the others are still read.
            if (!name || !name->IsText() || !data || !data->IsObject()) {
                continue;
            }
            // An entry without an "id" keeps the new one made here. Where one is stored it must be
            // carried over, or the collector would count an event that it already has as another.
            QueuedEvent event = NewEvent(EventType::Custom, name->AsText(), data->ToText());
            if (const Json* id = entry.Find("id"); id && id->IsText() && !id->AsText().empty()) {
                event.id = id->AsText();
            }
            // A type name that is not known makes the event a custom one instead of dropping it.
            if (const Json* type = entry.Find("type"); type && type->IsText()) {
                event.type = TryParseEnum<EventType>(type->AsText()).value_or(EventType::Custom);
            }
            events.push_back(std::move(event));
        }
    } catch (const Error& error) {
        Console::Warning(std::string("The unsent events of an earlier run are unreadable: ") + error.what());
    }
    return events;
}

Json EventEntry(const QueuedEvent& event)
{
    // The data is parsed again so that it nests as an object instead of a quoted text. It must be
    // valid JSON for that.
    return Json::Members{{"id", event.id},
                         {"type", EnumName(event.type)},
                         {"name", event.name},
                         {"data", Json::Parse(event.customDataJson)}};
}

/// The collector will never take a batch that it refuses as malformed.
bool IsRefusedForGood(const HttpResponse& response)
{
    constexpr int TOO_MANY_REQUESTS = 429;
    // Statuses from 400 to 499 are final, except 408 and 429, which ask for patience: a 413 drops
    // the batch, while a 429, a 503 or a broken connection lets it be sent again.
    return response.outcome == HttpOutcome::FINISHED && response.status >= BAD_REQUEST_STATUS &&
           response.status < SERVER_ERROR_STATUS && response.status != REQUEST_TIMEOUT_STATUS &&
           response.status != TOO_MANY_REQUESTS;
}

std::string DescribeFailure(const HttpResponse& response)
{
    return response.outcome == HttpOutcome::FINISHED ? fmt::format("status {}", response.status)
                                                     : EnumName(response.outcome);
}

} // namespace

struct LocalOnlineServices::Store
{
    /// Writes the text of `events`, the oldest dropped until it fits in `maxSize` bytes (0 for no limit).
    static std::string WriteUnsent(const std::deque<QueuedEvent>& events, uint32_t maxSize)
    {
        std::deque<std::string> entries;
        // Counts the exact size of the finished text: 1 for the opening bracket, and for each
        // entry its length and 1 for the comma or closing bracket after it. Entries of 40 and 50
        // bytes make 1 + 41 + 51 = 93; with a limit of 60 the first is dropped, and 52 remain.
        size_t textSize = 1;
        for (const QueuedEvent& event : events) {
            entries.push_back(EventEntry(event).ToText());
            textSize += entries.back().size() + 1;
        }
        while (maxSize != 0 && !entries.empty() && textSize > maxSize) {
            textSize -= entries.front().size() + 1;
            entries.pop_front();
        }
        // No events give an empty text rather than "[]", and ReadUnsent takes that back as no
        // events. The step below also relies on at least one entry.
        if (entries.empty()) {
            return {};
        }
        std::string text = "[";
        for (const std::string& entry : entries) {
            text += entry;
            text += ',';
        }
        // The comma after the last entry becomes the closing bracket.
        text.back() = ']';
        return text;
    }

    /// With the lock held.
    void Deliver(QueuedEvent event)
    {
        sent.push_back({event.type, std::move(event.name), std::move(event.customDataJson)});
        // Only the newest MAX_SENT_EVENTS are remembered, so the record does not grow through a
        // long run.
        if (sent.size() > MAX_SENT_EVENTS) {
            sent.pop_front();
        }
    }

    /// With the lock held.
    bool MaySend() const { return openSessions > 0 && isReachable && !isSuspended; }

    /// With the lock held. A collector takes them in the frame's batch instead.
    void SendUnsent()
    {
        if (!MaySend() || hasCollector) {
            return;
        }
        for (QueuedEvent& event : unsent) {
            Deliver(std::move(event));
        }
        unsent.clear();
    }

    void LoadProfile()
    {
        // A profile once loaded stays, so shutting down and initializing again does not change it.
        if (!profileId.empty()) {
            return;
        }
        if (!folder.empty()) {
            try {
                Files::MakePrivate(folder / PROFILE_FILE);
                if (const std::optional<std::string> text = Files::TryRead(folder / PROFILE_FILE)) {
                    profileId = Json::Parse(*text).At("profileId").AsText();
                }
            } catch (const Error& error) {
                Console::Warning(std::string("The online profile is damaged, and a new one is made: ") + error.what());
            }
        }
        // One test for all cases: a missing file leaves the id empty, and a file may also hold
        // text that is no GUID. Either way a new profile is made.
        if (IsGuidText(profileId)) {
            return;
        }
        profileId = Guid::NewGuid().ToText();
        // Without a folder the profile lasts only as long as this store.
        if (folder.empty()) {
            return;
        }
        // Not flushed to the disc, which held up the first launch: a file that did not reach it whole is damaged
        // above, and the next run makes another profile.
        try {
            Files::Write(folder / PROFILE_FILE, Json(Json::Members{{"profileId", profileId}}).ToText(),
                         Files::Access::OWNER);
        } catch (const std::exception& exception) {
            // This run keeps its profile; the next makes another.
            Console::Warning(std::string("The online profile cannot be kept: ") + exception.what());
        }
    }

    mutable std::mutex mutex;
    std::filesystem::path folder;
    std::string deviceId;
    std::string profileId;
    bool isInitialized = false;
    bool isReachable = true;
    bool isSuspended = false;
    bool hasCollector = false;
    // Set while a batch awaits its answer; its events are still in `unsent` then, and a second
    // batch would post them twice.
    bool isBatchUnderWay = false;
    /// Real seconds, from which a batch may be tried again after one failed.
    double retryTime = 0;
    // A count rather than a flag, since several facades may each have a session open.
    int openSessions = 0;
    std::optional<GameConfig> config;
    std::deque<SentEvent> sent;
    // Oldest first. Both the batches and the cut to the size of a saved game rely on this order.
    std::deque<QueuedEvent> unsent;
};

namespace {

class LocalFacade final : public Facade
{
public:
    // The shared pointer keeps the store alive for a facade that outlives the services.
    explicit LocalFacade(std::shared_ptr<LocalOnlineServices::Store> store) : _store(std::move(store)) {}

    ~LocalFacade() override
    {
        const std::scoped_lock lock(_store->mutex);
        // Without this the count of open sessions would stay raised, and events would go on being
        // sent with no session.
        CloseSession();
    }

    std::unique_ptr<AsyncResultBase> CreateSession(const std::vector<std::string>&, const std::vector<std::string>&,
                                                   const EventsParams& eventsParams) override
    {
        const std::scoped_lock lock(_store->mutex);
        // Read before the checks, as the caller has handed these events over: a refused session
        // must still put them in the queue.
        std::vector<QueuedEvent> previous = ReadUnsent(eventsParams.previousEventSessions);
        std::unique_ptr<FinishedResult> failure;
        // The first reason that applies is the one told. The configuration can be gone although
        // the facade exists, because UninitializeSdk clears it in the shared store.
        if (!_store->config) {
            failure = FinishedResult::Failure(NOT_CONFIGURED, "The online services have been shut down", __LINE__);
        } else if (_session) {
            failure = FinishedResult::Failure(SESSION_ALREADY_OPEN, "A session is already open", __LINE__);
        } else if (!_store->isReachable) {
            failure = FinishedResult::Failure(UNREACHABLE, "The online services cannot be reached", __LINE__);
        }
        if (failure) {
            // They stay for a later session, or for the next run.
            _store->unsent.insert(_store->unsent.begin(), previous.begin(), previous.end());
            return failure;
        }

        // Raised before SendUnsent below, which would otherwise find no session and leave the
        // events waiting.
        ++_store->openSessions;
        _session = SessionInfo{
            .ticket = Guid::NewGuid().ToDigits() + Guid::NewGuid().ToDigits(),
            .sessionId = Guid::NewGuid().ToText(),
            .profileId = _store->profileId,
        };
        // The starts go first, then what the runs before left, then what waited for this session.
        const GameConfig& config = *_store->config;
        std::vector<QueuedEvent> first{
            NewEvent(EventType::GameStart, NameOfType(config, EventType::GameStart, GAME_START_NAME),
                     config.gameConfigEvent.gameStartEventCustomData),
            NewEvent(EventType::PlayerStart, NameOfType(config, EventType::PlayerStart, PLAYER_START_NAME),
                     eventsParams.playerStartEventCustomData),
        };
        first.insert(first.end(), previous.begin(), previous.end());
        // With A left by an earlier run and B waiting, the queue becomes game start, player start,
        // A, B.
        _store->unsent.insert(_store->unsent.begin(), first.begin(), first.end());
        _store->SendUnsent();
        return FinishedResult::Success();
    }

    std::unique_ptr<AsyncResultBase> DeleteSession() override
    {
        // Closing a session that is not open has nothing left to do.
        const std::scoped_lock lock(_store->mutex);
        CloseSession();
        return FinishedResult::Success();
    }

    std::optional<SessionInfo> GetSessionInfo() const override
    {
        const std::scoped_lock lock(_store->mutex);
        return _session;
    }

    PushEventResult PushEvent(const EventInfoCustom& gameEvent) override
    {
        if (gameEvent.name.empty()) {
            throw ArgumentError("A tracked event needs a name");
        }
        const Json data = ParseObject(gameEvent.customDataJson);
        if (!data.IsObject()) {
            throw ArgumentError("The data of the tracked event " + gameEvent.name + " is not a JSON object");
        }
        // The collector refuses a batch that holds a larger one.
        constexpr size_t MAX_NAME_BYTES = LocalOnlineServices::MAX_NAME_BYTES;
        // Both limits are in bytes, not characters, and the data is measured in the form that
        // ToText gives it, not as the game wrote it.
        if (gameEvent.name.size() > MAX_NAME_BYTES || data.ToText().size() > LocalOnlineServices::MAX_DATA_BYTES) {
            throw ArgumentError("The tracked event " + gameEvent.name.substr(0, MAX_NAME_BYTES) + " is too large");
        }
        const std::scoped_lock lock(_store->mutex);
        // Success means that the event is queued. It may wait long for a session, for the network
        // or for the next batch.
        _store->unsent.push_back(NewEvent(EventType::Custom, gameEvent.name, gameEvent.customDataJson));
        _store->SendUnsent();
        return PushEventResult::Success;
    }

    std::unique_ptr<AsyncResultString> PopUnsentEvents(const std::string& previousSessions) override
    {
        const std::scoped_lock lock(_store->mutex);
        // A batch under way is kept too: should it arrive all the same, the collector keeps its events once.
        const std::vector<QueuedEvent> previous = ReadUnsent(previousSessions);
        // The earlier runs' events go in front, so that they are the first to be dropped when the
        // text exceeds the limit.
        std::deque<QueuedEvent> events(previous.begin(), previous.end());
        events.insert(events.end(), _store->unsent.begin(), _store->unsent.end());
        // From here the returned text is the only keeper of these events. The caller has to save
        // it and hand it back, through CreateSession or a later call of this method.
        _store->unsent.clear();
        // Once the services are shut down no limit is known, and 0 lets the whole text through.
        const uint32_t maxSize = _store->config ? _store->config->gameConfigEvent.saveGameMaxSize : 0;
        return FinishedResult::Success(LocalOnlineServices::Store::WriteUnsent(events, maxSize));
    }

private:
    /// With the lock held.
    void CloseSession()
    {
        // The test lets DeleteSession and the destructor both come here while the count falls only
        // once for each session.
        if (_session) {
            _session.reset();
            --_store->openSessions;
        }
    }

    std::shared_ptr<LocalOnlineServices::Store> _store;
    std::optional<SessionInfo> _session;
};

} // namespace

LocalOnlineServices::LocalOnlineServices(std::filesystem::path folder, std::string collectorUrl)
    : _store(std::make_shared<Store>()), _collectorUrl(std::move(collectorUrl))
{
    _store->folder = std::move(folder);
    // Written only here, which is why GetDeviceId may read it without the lock.
    _store->deviceId = GuidText(Global<DeviceInfo>().uniqueId);
    _store->hasCollector = !_collectorUrl.empty();
    // Without a collector there is nothing to do in a frame: the calls that queue an event or lift
    // a hindrance send at once.
    if (_store->hasCollector) {
        Global<FrameLoop>().Add(FramePhase::INPUT, {this, &LocalOnlineServices::SendBatch});
    }
}

LocalOnlineServices::~LocalOnlineServices() = default;

void LocalOnlineServices::InitializeSdk()
{
    const std::scoped_lock lock(_store->mutex);
    _store->LoadProfile();
    _store->isInitialized = true;
}

ConfigureResult LocalOnlineServices::ConfigureSdk(const GameConfig& gameConfig)
{
    const std::scoped_lock lock(_store->mutex);
    // The checks stop at the first fault and leave an earlier configuration in force.
    if (!_store->isInitialized) {
        return ConfigureResult::FirstPartyModulesNotLoaded;
    }
    if (!IsGuidText(gameConfig.applicationId)) {
        return ConfigureResult::ApplicationIdNotValid;
    }
    if (gameConfig.applicationBuildId.empty()) {
        return ConfigureResult::ApplicationBuildIdNotValid;
    }
    if (gameConfig.gameConfigEvent.gameSku.empty()) {
        return ConfigureResult::QorvanaGameSkuIsEmpty;
    }
    _store->config = gameConfig;
    return ConfigureResult::Success;
}

UninitializeResult LocalOnlineServices::UninitializeSdk()
{
    const std::scoped_lock lock(_store->mutex);
    // The profile, the waiting events and the count of open sessions stay. New facades and
    // sessions are refused until the services are configured again.
    _store->isInitialized = false;
    _store->config.reset();
    return UninitializeResult::Complete;
}

std::unique_ptr<Facade> LocalOnlineServices::CreateFacade()
{
    const std::scoped_lock lock(_store->mutex);
    if (!_store->config) {
        throw InvalidOperationError("The online services have not been configured");
    }
    return std::make_unique<LocalFacade>(_store);
}

std::string LocalOnlineServices::GetDeviceId() const
{
    return _store->deviceId;
}

void LocalOnlineServices::ChangeState(PlatformState toState)
{
    const std::scoped_lock lock(_store->mutex);
    // Any state other than Suspended lifts the suspension. Events tracked meanwhile go out at once
    // below, or with a collector in a later frame's batch.
    _store->isSuspended = toState == PlatformState::Suspended;
    _store->SendUnsent();
}

void LocalOnlineServices::SetReachable(bool isReachable)
{
    const std::scoped_lock lock(_store->mutex);
    // Losing the connection closes no session; events just gather until it is back.
    _store->isReachable = isReachable;
    _store->SendUnsent();
}

std::vector<SentEvent> LocalOnlineServices::SentEvents() const
{
    const std::scoped_lock lock(_store->mutex);
    return {_store->sent.begin(), _store->sent.end()};
}

size_t LocalOnlineServices::UnsentCount() const
{
    const std::scoped_lock lock(_store->mutex);
    return _store->unsent.size();
}

void LocalOnlineServices::SendBatch()
{
    Json::Array entries;
    std::vector<std::string> ids;
    std::string profileId;
    {
        // The lock covers only the copying. It has to be free again before the request is sent, as
        // OnBatchAnswered takes the same mutex, which cannot be locked twice by one thread.
        const std::scoped_lock lock(_store->mutex);
        const bool isWaiting = _store->isBatchUnderWay || Time::RealTime() < _store->retryTime;
        if (isWaiting || _store->unsent.empty() || !_store->MaySend()) {
            return;
        }
        // The events are copied and stay in the queue until the answer. A failed batch thus loses
        // nothing, and PopUnsentEvents can still save them while it is under way.
        for (const QueuedEvent& event : _store->unsent) {
            // The oldest go first; the rest wait for the batch after this one's answer.
            if (ids.size() == MAX_BATCH_EVENTS) {
                break;
            }
            entries.push_back(EventEntry(event));
            ids.push_back(event.id);
        }
        profileId = _store->profileId;
        _store->isBatchUnderWay = true;
    }
    const auto request = New<WebRequest>(HttpMethod::POST, _collectorUrl + "events");
    request->message.headers.push_back({"Content-Type", "application/json"});
    request->message.body = Json(Json::Members{{"profileId", profileId}, {"events", std::move(entries)}}).ToText();
    request->message.timeouts.total = BATCH_SECONDS;
    // The ids travel with the request, as the queue may look different by the time the answer
    // comes.
    request->completed.Add(
        {this, [this, ids = std::move(ids)](WebRequest& done) { OnBatchAnswered(done.Response(), ids); }});
    request->Send();
}

/// Events of the batch that the game has popped meanwhile wait no more here: it keeps them for its next run, which
/// sends them again, and the collector keeps each once.
void LocalOnlineServices::OnBatchAnswered(const HttpResponse& response, const std::vector<std::string>& ids)
{
    const bool isRefused = IsRefusedForGood(response);
    // Told before the events are taken: whoever hears the log may track an event of its own.
    if (!response.IsSuccess() && !isRefused) {
        Console::Warning(fmt::format("The collector did not take {} events ({}); they wait to be sent again",
                                     ids.size(), DescribeFailure(response)));
    } else if (isRefused) {
        Console::Warning(
            fmt::format("The collector refused {} events for good ({})", ids.size(), DescribeFailure(response)));
    }
    // Taken only after the warnings: a listener of the log that tracks an event would come back
    // through PushEvent and wait for this very lock.
    const std::scoped_lock lock(_store->mutex);
    _store->isBatchUnderWay = false;
    if (!response.IsSuccess() && !isRefused) {
        // Nothing is taken out of the queue. After the pause SendBatch builds a new batch from its
        // front, with the same ids for the same events.
        _store->retryTime = Time::RealTime() + RETRY_SECONDS;
        return;
    }
    // Matched by id and not by position, since a new session puts events in front and
    // PopUnsentEvents empties the queue. If A and B were sent and the queue is now S, A, B, C,
    // then S and C go on waiting.
    const std::set<std::string> batch(ids.begin(), ids.end());
    std::deque<QueuedEvent> waiting;
    for (QueuedEvent& event : _store->unsent) {
        if (!batch.contains(event.id)) {
            waiting.push_back(std::move(event));
        } else if (!isRefused) {
            _store->Deliver(std::move(event));
        }
    }
    _store->unsent = std::move(waiting);
}

} // namespace Engine

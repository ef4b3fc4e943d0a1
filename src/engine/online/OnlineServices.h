#pragma once

#include "base/types/Enum.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// How the online services took the game's identity. Anything but Success is a refusal.
enum class ConfigureResult
{
    Success = 0,
    ApplicationIdNotValid = 1,
    ApplicationBuildIdNotValid = 2,
    EnvironmentNotValid = 3,
    FirstPartyModulesNotLoaded = 4,
    QorvanaGameSkuIsEmpty = 5,
    ApplicationFirstPartyProductIdIsEmpty = 6,
    FirstPartyJsonHasNotBeenInitialized = 7
};
ENUM_NAMES(ConfigureResult, Success, ApplicationIdNotValid, ApplicationBuildIdNotValid, EnvironmentNotValid,
           FirstPartyModulesNotLoaded, QorvanaGameSkuIsEmpty, ApplicationFirstPartyProductIdIsEmpty,
           FirstPartyJsonHasNotBeenInitialized)

enum class UninitializeResult
{
    Complete = 0,
    InProgress = 1
};

enum class PushEventResult
{
    Success = 0,
    ContextCreationInvalid = 1,
    ContextCreationButAlreadyExist = 2,
    ContextDeletionButDoesNotExist = 3,
    PopEndOfGameCalled = 4
};
ENUM_NAMES(PushEventResult, Success, ContextCreationInvalid, ContextCreationButAlreadyExist,
           ContextDeletionButDoesNotExist, PopEndOfGameCalled)

enum class OnlineAccessContext
{
    Standard = 0,
    China = 1,
    China_GAAP = 2
};

/// Where the application stands with the operating system. Suspended, the services send nothing.
enum class PlatformState
{
    Foreground = 0,
    Background = 1,
    Suspended = 2
};

/// The kinds of tracked event that the online services tell apart. The game sends its own as Custom.
enum class EventType
{
    ContextStart = 0,
    ContextStop = 1,
    Custom = 2,
    GameAdStart = 3,
    GameAdStop = 4,
    GameConsentPopUp = 5,
    GameConsentPopUpDisplay = 6,
    GameLocalization = 7,
    GameMobileCrossPromotion = 8,
    GameMobileCustomerSupport = 9,
    GameStart = 10,
    GameSuspendedStart = 11,
    GameSuspendedStop = 12,
    HardwareSpecs = 13,
    PlayerAchievement = 14,
    PlayerChatService = 15,
    PlayerContentDownload = 16,
    PlayerMobileIAP = 17,
    PlayerMobileIAPSecondaryStore = 18,
    PlayerMobileMarketing = 19,
    PlayerNewsAction = 20,
    PlayerNewsImpression = 21,
    PlayerPosition = 22,
    PlayerPrimaryStore = 23,
    PlayerProgression = 24,
    PlayerStart = 25,
    PlayerStatsPlayTime = 26,
    PlayerStop = 27,
    Service = 28
};
ENUM_NAMES(EventType, ContextStart, ContextStop, Custom, GameAdStart, GameAdStop, GameConsentPopUp,
           GameConsentPopUpDisplay, GameLocalization, GameMobileCrossPromotion, GameMobileCustomerSupport, GameStart,
           GameSuspendedStart, GameSuspendedStop, HardwareSpecs, PlayerAchievement, PlayerChatService,
           PlayerContentDownload, PlayerMobileIAP, PlayerMobileIAPSecondaryStore, PlayerMobileMarketing,
           PlayerNewsAction, PlayerNewsImpression, PlayerPosition, PlayerPrimaryStore, PlayerProgression, PlayerStart,
           PlayerStatsPlayTime, PlayerStop, Service)

/// One row of the table of tracked events.
struct EventTypeInfo
{
    EventType type = EventType::Custom;
    std::string name;
};

/// The events part of the game's configuration.
struct GameConfigEvent
{
    std::string gameStartEventGameVersion;
    std::string gameSku;
    std::vector<EventTypeInfo> eventTypesForSaveGame;

    /// One JSON object: the attributes of the game's start.
    std::string gameStartEventCustomData;

    /// Bytes. The most that the unsent events may take.
    uint32_t saveGameMaxSize = 0;
};

struct GameConfig
{
    /// A GUID in its 8-4-4-4-12 text form.
    std::string applicationId;
    std::string applicationBuildId;
    OnlineAccessContext onlineAccessContext = OnlineAccessContext::Standard;
    GameConfigEvent gameConfigEvent;
};

/// What a new session is told of the player's start and of the runs before.
struct EventsParams
{
    /// One JSON object.
    std::string playerStartEventCustomData;

    /// The text of an earlier PopUnsentEvents, or empty.
    std::string previousEventSessions;
};

/// A tracked event of the game's own.
struct EventInfoCustom
{
    std::string name;

    /// One JSON object.
    std::string customDataJson;
};

/// Why an operation of the online services failed, as they report it.
struct ErrorDetails
{
    std::string description;
    int32_t code = 0;
    std::string filename;
    uint32_t lineNumber = 0;
};

/// The open session, as far as the game may see it.
struct SessionInfo
{
    /// A secret that proves the session to the maker's other services. Never log it.
    std::string ticket;
    std::string sessionId;
    std::string profileId;
};

/// An operation that goes on inside the online services. The game polls it, once a frame; nothing pumps it.
class AsyncResultBase
{
public:
    virtual ~AsyncResultBase() = default;

    virtual bool IsProcessing() const = 0;

    /// Once it has stopped processing.
    virtual bool HasSucceeded() const = 0;

    /// What went wrong, once it has failed.
    virtual ErrorDetails GetError() const = 0;
};

/// One that ends with a text.
class AsyncResultString : public AsyncResultBase
{
public:
    /// Once it has succeeded.
    virtual std::string GetResult() const = 0;
};

/// One player's way into the online services: the session and the tracked events. Destroying it closes the session.
class Facade
{
public:
    virtual ~Facade() = default;

    /// Signs in without asking the player, with the identity of this device. The groups name the parameters that the
    /// session is to fetch.
    virtual std::unique_ptr<AsyncResultBase> CreateSession(const std::vector<std::string>& parametersGroupApplication,
                                                           const std::vector<std::string>& parametersGroupSpace,
                                                           const EventsParams& eventsParams) = 0;

    virtual std::unique_ptr<AsyncResultBase> DeleteSession() = 0;

    /// Empty while no session is open.
    virtual std::optional<SessionInfo> GetSessionInfo() const = 0;

    /// Queues the event for sending. Throws an ArgumentError for an event without a name, with data that is not a
    /// JSON object, or larger than the services take.
    virtual PushEventResult PushEvent(const EventInfoCustom& gameEvent) = 0;

    /// Hands over the events that could not be sent, together with `previousSessions`, as one text for the next run.
    virtual std::unique_ptr<AsyncResultString> PopUnsentEvents(const std::string& previousSessions) = 0;
};

/// The maker's online services, as Global<OnlineServices>(), given with SetGlobal by the platform. Any thread may call
/// it; each failure is reported by the call that failed.
class OnlineServices
{
public:
    virtual ~OnlineServices() = default;

    virtual void InitializeSdk() = 0;
    virtual ConfigureResult ConfigureSdk(const GameConfig& gameConfig) = 0;
    virtual UninitializeResult UninitializeSdk() = 0;

    /// Throws an InvalidOperationError until a configuration has been taken.
    virtual std::unique_ptr<Facade> CreateFacade() = 0;

    /// The identifier of this device at the online services.
    virtual std::string GetDeviceId() const = 0;

    virtual void ChangeState(PlatformState toState) = 0;
};

} // namespace Engine

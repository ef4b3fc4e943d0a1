#pragma once

namespace Halberd {

/// Marks what sends the events that every game must send.
class IMandatoryEvents
{
public:
    virtual ~IMandatoryEvents() = default;
};

/// Marks what follows the game's changes of state.
class IGameStateChangeSupport
{
public:
    virtual ~IGameStateChangeSupport() = default;
};

/// Marks an analytics provider.
class IAnalyticsProvider
{
public:
    virtual ~IAnalyticsProvider() = default;
};

/// The game's answers to what a provider asks when it is configured.
class IAnalyticsGameDataBroker
{
public:
    virtual ~IAnalyticsGameDataBroker() = default;

    virtual bool IsDebugMode() = 0;
};

/// A provider that keeps the events it could not send on the device, for a later run to send.
class ICacheSupportV2
{
public:
    virtual ~ICacheSupportV2() = default;

    virtual void StoreUnsentEvents() = 0;
};

/// The older name of ICacheSupportV2.
class [[deprecated("Misspelling of the name, please use ICacheSupportV2")]] ICacheSupport
{
public:
    virtual ~ICacheSupport() = default;

    virtual void StoreUnsavedEvents() = 0;
};

} // namespace Halberd

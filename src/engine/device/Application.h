#pragma once

#include "base/object/Event.h"
#include "base/object/Global.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

/// Takes the identifier, and whether the player allows it to be used for tracking.
using AdvertisingIdCallback = Delegate<void(const std::string&, bool)>;

/// What the operating system does for the application.
class ApplicationHost
{
public:
    virtual ~ApplicationHost() = default;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void KeepScreenAwake(bool isKeptAwake) = 0;
    virtual bool IsInternetReachable() const = 0;

    /// Whether the internet is reached through Wi-Fi or a cable rather than a carrier's network.
    virtual bool IsOnLocalAreaNetwork() const { return IsInternetReachable(); }

    /// False where there is no such identifier. Otherwise the callback comes, on the main thread.
    virtual bool RequestAdvertisingId(AdvertisingIdCallback) { return false; }
};

enum class SleepTimeout
{
    NEVER = -1,
    SYSTEM_SETTING = -2
};

/// The running program, as Global<Application>(). Without a host it disturbs nothing outside and is always online.
class Application
{
public:
    void SetHost(std::unique_ptr<ApplicationHost> host) { _host = std::move(host); }

    /// Shows a page in the player's browser.
    void OpenUrl(const std::string& url);
    bool IsInternetReachable() const { return !_host || _host->IsInternetReachable(); }
    bool IsOnLocalAreaNetwork() const { return !_host || _host->IsOnLocalAreaNetwork(); }

    bool RequestAdvertisingId(const AdvertisingIdCallback& callback)
    {
        return _host && _host->RequestAdvertisingId(callback);
    }

    SleepTimeout ScreenSleepTimeout() const { return _sleepTimeout; }
    void SetScreenSleepTimeout(SleepTimeout timeout);

    /// Asks for the program to end after this frame.
    void Quit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }
    bool HasFocus() const { return _hasFocus; }

    // The platform's notices, which tests and scripts may also give. Repeats are passed on. Each of the first three
    // goes to the components, and then has the preferences saved if the program may not get another chance.

    void NotifyFocusChanged(bool hasFocus);
    void NotifyPauseChanged(bool isPaused);
    void NotifyQuit();
    void NotifyLowMemory();

    Event<> lowMemory;
    Event<const std::string&> urlOpened;

    std::string identifier = "com.halberd.game";
    std::string version = "1.0.0";
    bool isDevelopmentBuild = true;
    /// Whether a development build lays the developers' overlay (frame rate, memory, build) over the game. Only a
    /// developer who asks for it sees it, so that plays, pictures and players see the game alone.
    bool isDebugOverlayShown = false;

    /// Where the player's own files are kept: preferences, caches and saves.
    std::filesystem::path profileFolder;

    /// The files that ship with the game and are read by their path on disk, not as assets.
    std::filesystem::path streamingAssetsFolder;

private:
    std::unique_ptr<ApplicationHost> _host;
    SleepTimeout _sleepTimeout = SleepTimeout::SYSTEM_SETTING;
    bool _hasFocus = true;
    bool _isQuitRequested = false;
};

} // namespace Engine

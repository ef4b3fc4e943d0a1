/*
 * Carries requests out to the host, if there is one, and the platform's notices in to the
 * component loop, the preferences and the listeners.
 */
#include "engine/device/Application.h"

#include "base/log/Console.h"
#include "engine/device/Preferences.h"
#include "engine/scene/ComponentLoop.h"

namespace Engine {

void Application::OpenUrl(const std::string& url)
{
    if (_host) {
        _host->OpenUrl(url);
    }
    urlOpened.Raise(url);
}

void Application::SetScreenSleepTimeout(SleepTimeout timeout)
{
    _sleepTimeout = timeout;
    if (_host) {
        _host->KeepScreenAwake(timeout == SleepTimeout::NEVER);
    }
}

void Application::NotifyFocusChanged(bool hasFocus)
{
    _hasFocus = hasFocus;
    // The components hear first, so that preferences they set in answer are part of the save
    // below.
    Global<ComponentLoop>().NotifyFocusChanged(hasFocus);
    if (!hasFocus) {
        Global<Preferences>().Save();
    }
}

void Application::NotifyPauseChanged(bool isPaused)
{
    Global<ComponentLoop>().NotifyPauseChanged(isPaused);
    if (isPaused) {
        Global<Preferences>().Save();
    }
}

void Application::NotifyQuit()
{
    Global<ComponentLoop>().NotifyQuit();
    Global<Preferences>().Save();
}

void Application::NotifyLowMemory()
{
    // Each listener has its own guard, so that an exception in one does not keep the rest from
    // hearing.
    lowMemory.ForEach([](const Action& listener) { Console::Guard("a low-memory listener", listener); });
}

} // namespace Engine

#include "platform/notifications/LibnotifyDisplay.h"

#include "base/log/Console.h"

#include <fmt/format.h>
#include <libnotify/notify.h>
#include <map>

namespace Engine {
namespace {

constexpr char DEFAULT_ACTION[] = "default";

/// Frees a GLib error when it goes out of scope.
struct ErrorSlot
{
    ~ErrorSlot()
    {
        if (error) {
            g_error_free(error);
        }
    }

    std::string Message() const { return error ? error->message : "no reason given"; }

    GError* error = nullptr;
};

} // namespace

struct LibnotifyDisplay::State
{
    /// By the game's id, in the order shown. Each holds a reference of its own.
    std::map<int, NotifyNotification*> shown;
    std::vector<int> clicked;
    bool isInitialized = false;

    static void OnDefaultAction(NotifyNotification*, char*, gpointer data)
    {
        auto* click = static_cast<std::pair<State*, int>*>(data);
        click->first->clicked.push_back(click->second);
    }

    static void FreeClick(gpointer data) { delete static_cast<std::pair<State*, int>*>(data); }
};

LibnotifyDisplay::LibnotifyDisplay(const std::string& applicationName) : _state(std::make_unique<State>())
{
    _state->isInitialized = notify_init(applicationName.c_str());
    if (!_state->isInitialized) {
        Console::Warning("The desktop's notifications cannot be reached");
        return;
    }
    // Asked now, so that GLib's thread for the bus starts with the game and not in the middle of a run.
    IsAvailable();
}

LibnotifyDisplay::~LibnotifyDisplay()
{
    for (const auto& [id, notification] : _state->shown) {
        g_object_unref(notification);
    }
    if (_state->isInitialized) {
        notify_uninit();
    }
}

bool LibnotifyDisplay::IsAvailable()
{
    if (!_state->isInitialized) {
        return false;
    }
    char* name = nullptr;
    const bool hasServer = notify_get_server_info(&name, nullptr, nullptr, nullptr);
    g_free(name);
    return hasServer;
}

void LibnotifyDisplay::Show(const Notification& notification)
{
    if (!_state->isInitialized) {
        return;
    }
    const char* icon = notification.icon.empty() ? nullptr : notification.icon.c_str();
    NotifyNotification* shown = notify_notification_new(notification.title.c_str(), notification.message.c_str(), icon);
    if (notification.hasAction) {
        auto* click = new std::pair<State*, int>(_state.get(), notification.id);
        notify_notification_add_action(shown, DEFAULT_ACTION, "Open", &State::OnDefaultAction, click,
                                       &State::FreeClick);
    }
    ErrorSlot slot;
    if (!notify_notification_show(shown, &slot.error)) {
        Console::Warning(fmt::format("The desktop did not show a notification: {}", slot.Message()));
        g_object_unref(shown);
        return;
    }
    if (auto [entry, isNew] = _state->shown.try_emplace(notification.id, shown); !isNew) {
        g_object_unref(entry->second);
        entry->second = shown;
    }
}

void LibnotifyDisplay::WithdrawAll()
{
    for (const auto& [id, notification] : _state->shown) {
        ErrorSlot slot;
        notify_notification_close(notification, &slot.error);
        g_object_unref(notification);
    }
    _state->shown.clear();
}

std::vector<int> LibnotifyDisplay::TakeClicked()
{
    // The bus's signals, a click among them, are handed over by GLib's main context, which nothing else runs here.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    return std::exchange(_state->clicked, {});
}

} // namespace Engine

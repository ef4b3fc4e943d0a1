/*
 * Local notifications wait in one list until their time passes, then move to a second list of
 * delivered ones, while messages from the push client gather in a third that is never saved. Each
 * frame's input phase starts any save that is due, delivers what has fallen due and takes in
 * clicks; the present phase waits for the save to end. A change to the local lists only marks a
 * save as due, so several in a frame cost one write of the whole store. Construction loads the
 * store before anything can be delivered, and destruction writes what is still unsaved.
 */
#include "platform/notifications/DesktopNotifications.h"

#include "base/files/Files.h"
#include "base/log/Console.h"
#include "base/tasks/Background.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "platform/device/InstallationKey.h"

#include <fmt/format.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Those that wait, and those that fell due.
constexpr std::string_view STORE_FILE = "scheduled.json";
constexpr std::string_view INSTALLATION_FILE = "installation";

// A key that is absent and one that holds something other than text both give an empty string, so
// the fields read through here are optional in the store.
std::string TextOr(const Json& object, std::string_view key)
{
    const Json* value = object.Find(key);
    return value && value->IsText() ? value->AsText() : std::string();
}

// The time is stored as universal Unix seconds, so an entry keeps its moment if the local time
// zone changes between runs. The opened status shrinks to one flag: both UNKNOWN and NOT_OPENED
// are written as false.
Json Write(const Notification& notification)
{
    Json data = Json::Members();
    for (const auto& [key, value] : notification.data) {
        data.Set(key, value);
    }
    return Json::Members{
        {"id", notification.id},
        {"fireUtc", notification.time.ToUniversalTime().ToUnixSeconds()},
        {"repeat", EnumName(notification.repeatInterval)},
        {"title", notification.title},
        {"body", notification.message},
        {"icon", notification.icon},
        {"sound", notification.sound},
        {"hasAction", notification.hasAction},
        {"launched", notification.notificationOpened == NotificationOpenStatus::OPENED},
        {"data", std::move(data)},
    };
}

// Reverses Write, except that a waiting notification saved as UNKNOWN comes back as NOT_OPENED.
Notification Read(const Json& entry)
{
    Notification notification;
    notification.id = static_cast<int>(entry.At("id").AsInt64());
    notification.time = DateTime::FromUnixSeconds(static_cast<double>(entry.At("fireUtc").AsInt64())).ToLocalTime();
    notification.repeatInterval = ParseEnum<CalendarUnit>(entry.At("repeat").AsText());
    notification.title = TextOr(entry, "title");
    notification.message = TextOr(entry, "body");
    notification.icon = TextOr(entry, "icon");
    notification.sound = TextOr(entry, "sound");
    notification.hasAction = entry.At("hasAction").AsBool();
    const bool isLaunched = entry.At("launched").AsBool();
    notification.notificationOpened = isLaunched ? NotificationOpenStatus::OPENED : NotificationOpenStatus::NOT_OPENED;
    for (const auto& [key, value] : entry.At("data").AsObject()) {
        notification.data.Set(key, value.AsText());
    }
    return notification;
}

Json WriteAll(const std::vector<Notification>& notifications)
{
    Json list = Json::Array();
    for (const Notification& notification : notifications) {
        list.Add(Write(notification));
    }
    return list;
}

void WriteStore(const fs::path& folder, const std::string& text)
{
    create_directories(folder);
    Files::WriteAtomically(folder / STORE_FILE, text, Files::Access::OWNER);
}

/// On a thread of background work, so that the frame that hands it goes on meanwhile, its requests sent.
std::future<void> SaveInBackground(fs::path folder, std::string text)
{
    // The closure owns its folder and text, so the thread reads no member of the object while the
    // game goes on changing the lists.
    return StartInBackground([folder = std::move(folder), text = std::move(text)] { WriteStore(folder, text); });
}

std::vector<Notification> ReadAll(const Json& list)
{
    std::vector<Notification> notifications;
    for (const Json& entry : list.AsArray()) {
        notifications.push_back(Read(entry));
    }
    return notifications;
}

} // namespace

DesktopNotifications::DesktopNotifications(fs::path folder, std::unique_ptr<NotificationDisplay> display,
                                           const std::string& pushServiceUrl)
    : _folder(std::move(folder)), _display(std::move(display))
{
    Load();
    // Nothing showed them while the game was closed, but they are due all the same.
    DeliverDue(false);
    // Made after the local store is loaded and caught up. Both handlers are attached before the
    // frame loop is given Update.
    _push = New<PushClient>(pushServiceUrl, ReadInstallationKey(_folder / INSTALLATION_FILE));
    _push->tokenReceived.Add({this, &DesktopNotifications::OnToken});
    _push->messageReceived.Add({this, &DesktopNotifications::OnMessage});
    Global<FrameLoop>().Add(FramePhase::INPUT, {this, &DesktopNotifications::Update});
    Global<FrameLoop>().Add(FramePhase::PRESENT, {this, &DesktopNotifications::FinishSaving});
}

DesktopNotifications::~DesktopNotifications()
{
    Console::Guard("saving the scheduled notifications", [this] { SaveInPlace(); });
}

void DesktopNotifications::MarkLaunchedFrom(int id)
{
    for (Notification& delivered : _delivered) {
        if (delivered.id == id) {
            delivered.notificationOpened = NotificationOpenStatus::OPENED;
        }
    }
    SaveLater();
}

void DesktopNotifications::Register(RegistrationCallback action, bool registerForRemote)
{
    if (!registerForRemote) {
        action(NotificationRegistrationResult::SUCCESS, std::nullopt);
        return;
    }
    // Kept before the token is fetched, so that OnToken finds it whenever the token arrives. A
    // token already held is answered below at once.
    _onRegistrationEnded = action;
    _push->FetchToken();
    if (_push->Token()) {
        action(NotificationRegistrationResult::SUCCESS, _push->Token());
    }
}

// Drops only the callback: the push client and its token are left as they are.
void DesktopNotifications::Unregister()
{
    _onRegistrationEnded.reset();
}

void DesktopNotifications::LocalNotificationNow(const Notification& notification)
{
    Notification now = notification;
    // The counter is shared with scheduled notifications and saved with them, so the two kinds
    // never take the same id: after a last id of 7, this one gets 8.
    now.id = ++_lastId;
    now.time = Time::LocalNow();
    Deliver(std::move(now), true);
    SaveLater();
}

void DesktopNotifications::ScheduleLocalNotification(const Notification& notification)
{
    Notification scheduled = notification;
    scheduled.id = ++_lastId;
    scheduled.notificationOpened = NotificationOpenStatus::UNKNOWN;
    _scheduled.push_back(std::move(scheduled));
    SaveLater();
}

void DesktopNotifications::CancelLocalNotification(const Notification& notification)
{
    // Matches on the id alone, so the other fields of the argument don't matter. An id that isn't
    // waiting removes nothing, and a notification already delivered stays in its list.
    std::erase_if(_scheduled, [id = notification.id](const Notification& scheduled) { return scheduled.id == id; });
    SaveLater();
}

void DesktopNotifications::CancelLocalNotifications()
{
    _scheduled.clear();
    SaveLater();
}

// Touches only what was delivered; those that still wait will fire as planned.
void DesktopNotifications::ClearLocalNotifications()
{
    _delivered.clear();
    _display->WithdrawAll();
    SaveLater();
}

void DesktopNotifications::ClearRemoteNotifications()
{
    // No save follows, as the store doesn't hold remote notifications. Emptying the list also
    // restarts their ids at 0.
    _remote.clear();
}

void DesktopNotifications::AreNotificationsEnabled(EnabledCallback callback)
{
    callback(_display->IsAvailable());
}

void DesktopNotifications::Update()
{
    // Comes first, so what the deliveries and clicks below change is saved at the next frame's
    // start.
    SaveIfDue();
    DeliverDue(true);
    for (const int id : _display->TakeClicked()) {
        MarkLaunchedFrom(id);
    }
}

// A time equal to now counts as due. The index moves on only past an entry that stays, since
// erasing one brings the next into its place.
void DesktopNotifications::DeliverDue(bool isShown)
{
    const DateTime now = Time::LocalNow();
    bool isChanged = false;
    for (size_t index = 0; index < _scheduled.size();) {
        Notification& scheduled = _scheduled[index];
        if (scheduled.time > now) {
            ++index;
            continue;
        }
        isChanged = true;
        // Passed by value, so the delivered copy keeps the time it was due while the waiting entry
        // moves on to its next one.
        Deliver(scheduled, isShown);
        // An interval of 0 means no repeat, and keeps the loop below from running for ever. With
        // 3600 seconds, an entry due at 10:00 and seen at 12:30 is delivered once, then steps
        // through 11:00 and 12:00 to wait for 13:00.
        if (const int repeat = RepeatIntervalSeconds(scheduled.repeatInterval); repeat > 0) {
            // Those missed while the game was closed are not made up for: it fires once, then on the next beat.
            while (scheduled.time <= now) {
                scheduled.time = scheduled.time.AddSeconds(repeat);
            }
            ++index;
        } else {
            _scheduled.erase(_scheduled.begin() + static_cast<ptrdiff_t>(index));
        }
    }
    if (isChanged) {
        SaveLater();
    }
}

void DesktopNotifications::Deliver(Notification notification, bool isShown)
{
    notification.notificationOpened = NotificationOpenStatus::NOT_OPENED;
    if (isShown && _display->IsAvailable()) {
        _display->Show(notification);
    }
    // A repeating notification keeps its id each time it fires, so its earlier delivery is
    // replaced, and the list holds one entry per id with the latest at the end.
    std::erase_if(_delivered, [&](const Notification& delivered) { return delivered.id == notification.id; });
    _delivered.push_back(std::move(notification));
}

void DesktopNotifications::OnToken(const std::string& token)
{
    if (_onRegistrationEnded) {
        AnswerRegistration(*_onRegistrationEnded, token);
    }
}

void DesktopNotifications::OnMessage(const PushMessage& message)
{
    Console::Log("[Notification] On message received");
    // The id is the list's size before the message is added: 0 for the first, 1 for the second.
    const Notification notification = ToRemoteNotification(message, static_cast<int>(_remote.size()));
    // Added before the event is raised, so a listener that asks for the remote notifications finds
    // this one among them.
    _remote.push_back(notification);
    notificationReceived.Raise(notification);
}

void DesktopNotifications::Load()
{
    Files::MakePrivate(_folder / STORE_FILE);
    const std::optional<std::string> text = Files::TryRead(_folder / STORE_FILE);
    if (!text) {
        // With no store to read, the lists stay empty and the first id given out is 1.
        return;
    }
    try {
        const Json store = Json::Parse(*text);
        // Read first, so that if a list below can't be read, new ids still go on from the old
        // ones.
        _lastId = static_cast<int>(store.At("lastId").AsInt64());
        _scheduled = ReadAll(store.At("scheduled"));
        _delivered = ReadAll(store.At("delivered"));
    } catch (const std::exception& exception) {
        // The schedule is the game's to make again: it does so whenever the models change.
        Console::Warning(
            fmt::format("The scheduled notifications could not be read, and are dropped: {}", exception.what()));
        // The waiting list may have been filled before the delivered one failed, so both are
        // emptied rather than keeping half a store.
        _scheduled.clear();
        _delivered.clear();
    }
}

void DesktopNotifications::SaveIfDue()
{
    // Never beside the save before, which could then land after it.
    FinishSaving();
    if (std::exchange(_isSaveDue, false)) {
        // The text is made here, on the frame's thread, as a snapshot of the lists; later changes
        // mark another save.
        _saving = SaveInBackground(_folder, StoreText());
    }
}

// Waits without fetching the result, so an earlier save's failure isn't thrown here and the write
// below still takes place.
void DesktopNotifications::SaveInPlace()
{
    if (_saving.valid()) {
        // Waited for, so that it cannot land after this one. It may have failed, or been dropped as the background
        // threads ended, so what it held is written again.
        _saving.wait();
        _saving = {};
        _isSaveDue = true;
    }
    if (std::exchange(_isSaveDue, false)) {
        WriteStore(_folder, StoreText());
    }
}

void DesktopNotifications::FinishSaving()
{
    if (_saving.valid()) {
        // Fetching the result also empties the future, even when it throws, so a failure is
        // reported once and a further call has nothing to wait for.
        _saving.get();
    }
}

std::string DesktopNotifications::StoreText() const
{
    const Json store = Json::Members{
        {"lastId", _lastId},
        {"scheduled", WriteAll(_scheduled)},
        {"delivered", WriteAll(_delivered)},
    };
    return store.ToIndentedText();
}

} // namespace Engine

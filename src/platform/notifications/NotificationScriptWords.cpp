/*
 * Adds a "device" step and a "notification" condition to the automation scripts' vocabulary, both
 * acting on the installed notifications. Each handler takes its words from the ScriptLine in
 * order, then reaches the shared objects through Notifications() and Display(), which throw when
 * an object of another type is installed. A script names a notification by the text under
 * "Enum_Id" in its data, while the numeric id is used only to mark the one that was clicked.
 */
#include "platform/notifications/NotificationScriptWords.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "engine/automation/ScriptPlayer.h"
#include "engine/automation/ScriptVocabulary.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/notifications/RecordingDisplay.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::string_view ENUM_ID = "Enum_Id";

DesktopNotifications& Notifications()
{
    auto* notifications = dynamic_cast<DesktopNotifications*>(FindGlobal<INotifications>());
    if (!notifications) {
        throw InvalidOperationError("The desktop's notifications are not installed");
    }
    return *notifications;
}

// Only "shown" and the refusal steps need the recording. "scheduled", "delivered" and the relaunch
// go through Notifications() alone, so they work with another display too.
RecordingDisplay& Display()
{
    auto* display = dynamic_cast<RecordingDisplay*>(&Notifications().Display());
    if (!display) {
        throw InvalidOperationError("The notifications are shown on the desktop, not recorded");
    }
    return *display;
}

std::string Describe(const std::vector<Notification>& notifications)
{
    std::vector<std::string> ids;
    for (const Notification& notification : notifications) {
        // A notification without the key still takes its place in the list, as "?", so the text
        // has as many entries as the list.
        ids.push_back(notification.data.GetOr(std::string(ENUM_ID), std::string("?")));
    }
    return ids.empty() ? "none" : fmt::format("{}", fmt::join(ids, ", "));
}

/// The player closes the game and opens it again by a click on the delivered notification of this type.
void OpenFromNotification(ScriptPlayer& player, ScriptLine& line)
{
    line.Require("the");
    line.Require("game");
    line.Require("from");
    line.Require("notification");
    const std::string wanted = line.Take();
    // Where several delivered notifications carry the same "Enum_Id", the first in the list's
    // order is the one clicked.
    for (const Notification& delivered : Notifications().GetLocalNotifications()) {
        if (delivered.data.GetOr(std::string(ENUM_ID), std::string()) == wanted) {
            Notifications().MarkLaunchedFrom(delivered.id);
            player.RequestRelaunch(0);
            return;
        }
    }
    throw InvalidOperationError("No notification " + wanted + " was delivered");
}

void DeviceStep(ScriptPlayer& player, ScriptLine& line)
{
    if (line.TryTake("opens")) {
        OpenFromNotification(player, line);
        return;
    }
    // "refuses" is tried first, and any other word must then be "allows".
    const bool isRefused = line.TryTake("refuses");
    if (!isRefused) {
        line.Require("allows");
    }
    line.Require("notifications");
    Display().SetRefused(isRefused);
}

Finding IsNotification(ScriptLine& line)
{
    const std::string wanted = line.Take();
    const std::string how = line.Take();
    std::vector<Notification> list;
    if (how == "scheduled") {
        list = Notifications().GetScheduledNotifications();
    } else if (how == "delivered") {
        list = Notifications().GetLocalNotifications();
    } else if (how == "shown") {
        list = Display().Shown();
    } else {
        throw FormatError("A notification is scheduled, delivered or shown, not " + how);
    }
    const bool holds = std::ranges::any_of(list, [&](const Notification& notification) {
        return notification.data.GetOr(std::string(ENUM_ID), std::string()) == wanted;
    });
    // The text goes along whether or not the condition holds: with A and B delivered it reads
    // "delivered: A, B", and with nothing scheduled "scheduled: none".
    return {holds, fmt::format("{}: {}", how, Describe(list))};
}

} // namespace

void AddNotificationScriptWords()
{
    ScriptVocabulary& vocabulary = Global<ScriptVocabulary>();
    vocabulary.steps.Add("device", DeviceStep);
    vocabulary.conditions.Add("notification", IsNotification);
}

} // namespace Engine

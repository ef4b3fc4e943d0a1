/*
 * Keeps badge states, numbers and texts in one map per feature, and converts that map to and from
 * its saved form. The public setters end in SetData, which stores the value, marks the model as
 * needing a save and raises dataChanged; the getters go through FindData. States, numbers and
 * texts share the inner map and are told apart by their keys alone. Initialize writes to the map
 * directly, so loading neither raises a signal nor asks for a save.
 */
#include "game/data/badges/BadgeNotificationModel.h"

#include "base/text/Numbers.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {
namespace {

// These words go between the common key prefix and the param, so that a state, a number and a text
// for the same param do not overwrite each other. They are part of the saved names: after a
// change, older saved values would no longer be found.
constexpr char INT_PARAM[] = "Int";
constexpr char STRING_PARAM[] = "String";

} // namespace

void BadgeNotificationModel::Initialize(const SavedSets& notificationDatas)
{
    _notificationDataByType.Clear();
    for (const auto& [badge, set] : notificationDatas) {
        // Done before the inner loop, so a feature whose saved set is empty still gets an entry
        // and appears again in NotificationDatas.
        auto& values = _notificationDataByType.GetOrAdd(badge);
        for (const BadgeNotifications& entry : set.entries) {
            // The saved form holds text only. Get accepts nothing but an int, so a saved "1" has
            // to become the number 1 again to count as NEW_BADGE_STATE.
            const std::optional<int> number = Numbers::TryParse<int>(entry.value);
            // The entry's name is used as it stands, because NotificationDatas writes out the full
            // key, prefix included.
            values.Set(entry.name, number ? Value(*number) : Value(entry.value));
        }
    }
}

BadgeNotificationModel::SavedSets BadgeNotificationModel::NotificationDatas() const
{
    SavedSets sets;
    for (const auto& [badge, values] : _notificationDataByType) {
        BadgeNotificationSet& set = sets.GetOrAdd(badge);
        for (const auto& [name, value] : values) {
            set.entries.push_back({name, ToText(value)});
        }
    }
    return sets;
}

int BadgeNotificationModel::Get(BadgeNotificationEnum badge, const std::string& param) const
{
    // std::get_if gives null both for a null pointer and for a value that holds text, so either
    // case ends in the default.
    const int* number = std::get_if<int>(FindData(badge, param));
    return number ? *number : SEEN_BADGE_STATE;
}

bool BadgeNotificationModel::IsNew(BadgeNotificationEnum badge, const std::string& param) const
{
    return Get(badge, param) == NEW_BADGE_STATE;
}

bool BadgeNotificationModel::IsSeenLocked(BadgeNotificationEnum badge, const std::string& param) const
{
    return Get(badge, param) == LOCKED_BADGE_STATE;
}

void BadgeNotificationModel::SetAsNew(BadgeNotificationEnum badge, const std::string& param)
{
    Modify(badge, NEW_BADGE_STATE, param);
}

void BadgeNotificationModel::SetAsSeen(BadgeNotificationEnum badge, const std::string& param)
{
    Modify(badge, SEEN_BADGE_STATE, param);
}

void BadgeNotificationModel::SetAsSeenLocked(BadgeNotificationEnum badge, const std::string& param)
{
    // Bypasses Modify, so the value is written and dataChanged raised even if the thing is locked
    // already.
    SetData(badge, LOCKED_BADGE_STATE, param);
}

int BadgeNotificationModel::GetInt(BadgeNotificationEnum badge, const std::string& param) const
{
    // Shares the default of Get: a number that was never set reads as SEEN_BADGE_STATE, which is
    // 0. DeltaInt relies on this, so a first delta of 3 stores 3.
    return Get(badge, INT_PARAM + param);
}

void BadgeNotificationModel::SetInt(BadgeNotificationEnum badge, int value, const std::string& param)
{
    SetData(badge, value, INT_PARAM + param);
}

void BadgeNotificationModel::DeltaInt(BadgeNotificationEnum badge, int delta, const std::string& param)
{
    SetInt(badge, GetInt(badge, param) + delta, param);
}

std::string BadgeNotificationModel::GetString(BadgeNotificationEnum badge, const std::string& param) const
{
    // A text of digits comes back from a save as a number.
    const Value* value = FindData(badge, STRING_PARAM + param);
    return value ? ToText(*value) : std::string();
}

void BadgeNotificationModel::SetString(BadgeNotificationEnum badge, std::string text, const std::string& param)
{
    SetData(badge, std::move(text), STRING_PARAM + param);
}

void BadgeNotificationModel::Reset()
{
    badgeNotificationUpdated.Dispose();
    badgeNotificationTransformUpdated.Dispose();
}

std::string BadgeNotificationModel::ToText(const Value& value)
{
    const int* number = std::get_if<int>(&value);
    return number ? std::to_string(*number) : std::get<std::string>(value);
}

const BadgeNotificationModel::Value* BadgeNotificationModel::FindData(BadgeNotificationEnum badge,
                                                                      const std::string& param) const
{
    const auto* values = _notificationDataByType.Find(badge);
    return values ? values->Find(PrefHelper::BADGE_NOTIFICATION + param) : nullptr;
}

void BadgeNotificationModel::SetData(BadgeNotificationEnum badge, Value value, const std::string& param)
{
    _notificationDataByType.GetOrAdd(badge).Set(PrefHelper::BADGE_NOTIFICATION + param, std::move(value));
    // Set before the signal, so that a listener that asks RequireSave gets true.
    _isCacheDirty = true;
    dataChanged.Execute();
}

void BadgeNotificationModel::Modify(BadgeNotificationEnum badge, int state, const std::string& param)
{
    // Setting the current state again does nothing. As an unmarked thing reads as seen, SetAsSeen
    // on it stores no entry and raises no signal. On a change the value is stored first, so
    // listeners of badgeNotificationUpdated read the new state.
    if (Get(badge, param) != state) {
        SetData(badge, state, param);
        badgeNotificationUpdated.Execute(badge);
    }
}

} // namespace Halberd

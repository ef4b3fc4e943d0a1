/*
 * Decides whether the message popup may open by itself today and whether a given message may still
 * be shown. The tessel-ready step fetches the models first, because game initialisation and each
 * viewability test read them. Initialisation compares a stored day number with today's, and
 * closing the popup writes today's number back. Views are counted in preferences under a key for
 * each message, which the viewability test reads again.
 */
#include "game/online/motd/MOTDService.h"

#include "base/text/FormatText.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "game/data/events/EventModel.h"
#include "game/data/motd/MOTDModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/helpers/device/PrefHelper.h"

#include <algorithm>
#include <charconv>

namespace Halberd {
namespace {

// The whole text must be a number: "12a" stops early at "a", an empty text or a sign gives an
// error, and 4294967296 overflows. Each of these yields no id.
std::optional<uint32_t> ParseEventId(std::string_view text)
{
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return id;
}

std::string ViewedDayKey()
{
    return FormatText(PrefHelper::MOTD_VIEWED_DAY_TEMPLATE, Global<Preferences>().GetString(PrefHelper::GUID));
}

} // namespace

void MOTDService::OnCustomTesselReady()
{
    _progressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _dateModel = GetTesselModel<DateModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _motdModel = GetTesselModel<MOTDModel>(this);
}

void MOTDService::OnCustomGameInitialized()
{
    InitProperties();
}

// With 20000 stored, day 20001 makes the popup due, while day 20000, or an earlier one after the
// clock was set back, does not.
void MOTDService::InitProperties()
{
    // This return leaves the preferences key unset, so MOTDClosed has to be able to make it.
    if (_motdModel->messages.empty()) {
        _isMOTDAutoOpeningAvailableToday = false;
        return;
    }
    _playerPrefsKey = ViewedDayKey();
    Preferences& preferences = Global<Preferences>();
    if (preferences.HasKey(*_playerPrefsKey)) {
        _isMOTDAutoOpeningAvailableToday = preferences.GetInt(*_playerPrefsKey) < GetCurrentDayNumber();
        return;
    }
    // Not on the first day on this device: the player has only just arrived.
    preferences.SetInt(*_playerPrefsKey, GetCurrentDayNumber());
    _isMOTDAutoOpeningAvailableToday = false;
}

void MOTDService::MOTDClosed()
{
    _isMOTDAutoOpeningAvailableToday = false;

    // Opened from the hub in a run that began without messages, it still counts for the day.
    if (!_playerPrefsKey) {
        _playerPrefsKey = ViewedDayKey();
    }
    Preferences& preferences = Global<Preferences>();
    preferences.SetInt(*_playerPrefsKey, GetCurrentDayNumber());
    preferences.Save();
}

// A message must pass each limit that it sets: player level, listed offer, started event, then
// view count. A limit that is not set is skipped.
bool MOTDService::IsViewable(const MOTDItemConfig& config)
{
    const int level = _progressionModel->playerLevel;
    if (config.HasLevelConstraint()) {
        const MOTDLevelRange& range = *config.level;
        // The negative test comes first, because a level of -1 cast to unsigned would become
        // 4294967295. Both ends of the range are included.
        if (level < 0 || static_cast<uint32_t>(level) < range.from || static_cast<uint32_t>(level) > range.to) {
            return false;
        }
    }
    if (config.HasOffer()) {
        const auto& offers = _storeModel->offers;
        const bool isListed = std::ranges::any_of(
            offers, [&](const Ref<StoreOffer>& offer) { return offer->identifier == config.offerId; });
        if (!isListed) {
            return false;
        }
    }
    if (config.IsEvent() && !IsEventStarted(config.eventId)) {
        return false;
    }
    // Zero means no limit on views.
    if (config.schedule.maxViewCount == 0) {
        return true;
    }
    const std::string viewsKey = PrefHelper::FormatMOTDViewsCount(config.key);
    const Preferences& preferences = Global<Preferences>();
    // A message with no stored count passes without its limit being worked out.
    return !preferences.HasKey(viewsKey) || preferences.GetInt(viewsKey) < GetConfigMaxViews(config);
}

bool MOTDService::IsEventStarted(const std::string& eventId) const
{
    const std::optional<uint32_t> id = ParseEventId(eventId);
    if (!id) {
        LiveLogger::LogWarning("A message of the day names an event that is not a number: " + eventId);
        return false;
    }
    const Ref<EventConfig>* found = _eventModel->idToEventConfig.Find(*id);
    if (!found) {
        return false;
    }
    // Find returns a pointer to the map's Ref, hence the two dereferences.
    const EventConfig& event = **found;
    if (_progressionModel->playerLevel < event.levelRequired) {
        return false;
    }
    const std::optional<DateTime> start = DateTime::TryParse(event.startingTime);
    // A start time that cannot be parsed counts as not started. The event's own flag picks the
    // clock, and the starting moment itself counts as started.
    return start && *start <= _dateModel->GetCurrentDateTime(event.isTimeZoneGlobal);
}

void MOTDService::IncrementViewsCounter(const MOTDItemConfig& config)
{
    PrefHelper::IncrementInt(PrefHelper::FormatMOTDViewsCount(config.key), 1);
}

int MOTDService::GetCurrentDayNumber()
{
    // Below zero means not worked out yet. The cast drops the part of a day, so 1.5 days gives 1
    // and the number changes at local midnight.
    if (_currentDayNumber < 0) {
        _currentDayNumber = static_cast<int>((Time::LocalNow() - DateTime::UnixEpoch()).TotalDays());
    }
    return _currentDayNumber;
}

int MOTDService::GetConfigMaxViews(const MOTDItemConfig& config) const
{
    const int maxViews = static_cast<int>(config.schedule.maxViewCount);
    // With a limit of 8, an expired message gets 8 - 5 = 3. The limit is made signed first, so
    // that a small one goes below zero and does not wrap: 3 gives -2.
    return IsConfigExpired(config) ? maxViews - EXPIRED_VIEWS_REDUCTION : maxViews;
}

bool MOTDService::IsConfigExpired(const MOTDItemConfig& config) const
{
    const MOTDScedule& schedule = config.schedule;
    // The end time is parsed only if there is one; without it a message never expires. The end
    // moment itself is not yet expired.
    return schedule.HasEndTime() && _dateModel->GetCurrentDateTime(schedule.global) > schedule.ParsedEndTime();
}

} // namespace Halberd

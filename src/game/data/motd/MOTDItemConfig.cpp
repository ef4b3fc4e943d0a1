/*
 * Names the server's members for messages of the day, their types, schedules and level ranges, and
 * works out times and order from them. Dates stay as text and are parsed at each call, where an
 * unreadable one becomes the smallest date instead of an error. MOTDItemConfig's `type` is not
 * registered, since MOTDModel links it from `typeId`.
 */
#include "game/data/motd/MOTDItemConfig.h"

#include "game/data/SyncMarks.h"

#include <tuple>

namespace Halberd {

void MOTDTypeConfig::Describe(TypeBuilder<MOTDTypeConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("_id", &MOTDTypeConfig::id);
    type.Field("key", &MOTDTypeConfig::key);
    type.Field("baseType", &MOTDTypeConfig::baseType);
    type.Field("name", &MOTDTypeConfig::name);
    type.Field("icon", &MOTDTypeConfig::icon);
    type.Field("priority", &MOTDTypeConfig::priority);
    type.Field("maxMessagesToShow", &MOTDTypeConfig::maxMessagesToShow);
    type.Field("deletedAt", &MOTDTypeConfig::deletedAt);
    type.Field("updatedAt", &MOTDTypeConfig::updatedAt);
}

void MOTDScedule::Describe(TypeBuilder<MOTDScedule>& type)
{
    type.Mark(SyncProperty());
    type.Field("global", &MOTDScedule::global);
    type.Field("startTime", &MOTDScedule::startTime);
    type.Field("endTime", &MOTDScedule::endTime);
    type.Field("maxViewCount", &MOTDScedule::maxViewCount);
}

DateTime MOTDScedule::ParsedStartTime() const
{
    return DateTime::TryParse(startTime).value_or(DateTime::MinValue());
}

DateTime MOTDScedule::ParsedEndTime() const
{
    return DateTime::TryParse(endTime).value_or(DateTime::MinValue());
}

float MOTDScedule::GetTimeLeftInSeconds(DateTime now) const
{
    // An empty or unreadable end is the smallest date, which is never after `now`, so it gives 0
    // just as a past end does. An end 90 seconds ahead gives 90, and one equal to `now` gives 0.
    // The caller picks the clock for `now` by `global`.
    const DateTime end = ParsedEndTime();
    return end > now ? static_cast<float>((end - now).TotalSeconds()) : 0;
}

void MOTDLevelRange::Describe(TypeBuilder<MOTDLevelRange>& type)
{
    type.Mark(SyncProperty());
    type.Field("from", &MOTDLevelRange::from);
    type.Field("to", &MOTDLevelRange::to);
}

void MOTDItemConfig::Describe(TypeBuilder<MOTDItemConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("index", &MOTDItemConfig::index);
    type.Field("key", &MOTDItemConfig::key);
    type.Field("typeId", &MOTDItemConfig::typeId);
    type.Field("image", &MOTDItemConfig::image);
    type.Field("title", &MOTDItemConfig::title);
    type.Field("body", &MOTDItemConfig::body);
    type.Field("baseButtonCaption", &MOTDItemConfig::baseButtonCaption);
    type.Field("hasTimer", &MOTDItemConfig::hasTimer);
    type.Field("eventId", &MOTDItemConfig::eventId);
    type.Field("offerId", &MOTDItemConfig::offerId);
    type.Field("externalLink", &MOTDItemConfig::externalLink);
    type.Field("gameMode", &MOTDItemConfig::gameMode);
    type.Field("priority", &MOTDItemConfig::priority);
    type.Field("soldierKey", &MOTDItemConfig::soldierKey);
    type.Field("createdAt", &MOTDItemConfig::createdAt);
    type.Field("updatedAt", &MOTDItemConfig::updatedAt);
    type.Field("deletedAt", &MOTDItemConfig::deletedAt);
    type.Field("level", &MOTDItemConfig::level);
    type.Field("schedule", &MOTDItemConfig::schedule);
}

bool MOTDItemConfig::ComesBefore(const Ref<MOTDItemConfig>& x, const Ref<MOTDItemConfig>& y)
{
    const auto sortKey = [](const MOTDItemConfig& message) {
        // A message that has not been linked sorts as if its type had priority 0.
        const int typePriority = message.type ? message.type->priority : 0;
        // Tuples compare member by member, the lower first, so the message's own priority is
        // negated to put the higher first: where index and type priority are equal, 5 and 3 become
        // -5 and -3, and 5 leads. The widening comes before the negation, which would overflow for
        // the smallest int.
        return std::tuple(message.index, typePriority, -static_cast<int64_t>(message.priority));
    };
    return sortKey(*x) < sortKey(*y);
}

} // namespace Halberd

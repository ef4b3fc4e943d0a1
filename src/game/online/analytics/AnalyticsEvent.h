#pragma once

#include "base/containers/OrderedMap.h"
#include "base/json/Json.h"
#include "base/time/DateTime.h"
#include "base/types/Enum.h"

#include <optional>
#include <typeinfo>

namespace Halberd {

/// The id of an analytics event: a value of any enumeration that has names, the library's standard ones or a game's
/// own. Two ids are equal when they are of one enumeration and have one value.
class AnalyticsEventId
{
public:
    template <class E>
        requires std::is_enum_v<E>
    AnalyticsEventId(E id) // NOLINT(google-explicit-constructor): an id is written as its enumeration value
        : _type(&typeid(E)), _value(static_cast<int64_t>(id)), _name(EnumName(id))
    {
    }

    const std::string& Name() const { return _name; }
    size_t Hash() const { return _type->hash_code() ^ std::hash<int64_t>()(_value); }

    bool operator==(const AnalyticsEventId& other) const { return *_type == *other._type && _value == other._value; }

private:
    const std::type_info* _type;
    int64_t _value;
    std::string _name;
};

/// The text keys of an event, and their values: texts, numbers and booleans.
using AnalyticsPayload = OrderedMap<std::string, Json>;

/// One analytics event, raised now.
class AnalyticsEvent
{
public:
    AnalyticsEvent(AnalyticsEventId eventId, std::optional<AnalyticsPayload> payload = std::nullopt);

    /// "AnalyticsEvent: SessionStart"
    std::string ToText() const;

    AnalyticsEventId ID;

    /// None until a reporter fills it.
    std::optional<AnalyticsPayload> Payload;

    DateTime RaiseTimeUtc;
};

} // namespace Halberd

template <>
struct std::hash<Halberd::AnalyticsEventId>
{
    size_t operator()(const Halberd::AnalyticsEventId& id) const { return id.Hash(); }
};

#pragma once

#include "base/time/DateTime.h"
#include "base/types/Type.h"
#include "game/data/Unset.h"
#include "game/data/kinds/GameMode.h"
#include "game/data/motd/MOTDType.h"

namespace Halberd {

/// A kind of message, as the server defines it.
class MOTDTypeConfig final : public Object
{
    DECLARE_TYPE(MOTDTypeConfig, Object);

public:
    static void Describe(TypeBuilder<MOTDTypeConfig>& type);

    std::string id;
    std::string key;
    MOTDType baseType = MOTDType::UNDEFINED;

    /// Shown on a message's tab.
    std::string name;
    std::string icon;
    int priority = 0;
    int maxMessagesToShow = 0;
    std::string deletedAt;
    std::string updatedAt;
};

/// When, and how often, a message may be shown.
struct MOTDScedule
{
    static void Describe(TypeBuilder<MOTDScedule>& type);

    /// A date that is empty or unreadable is the smallest there is.
    DateTime ParsedStartTime() const;
    DateTime ParsedEndTime() const;

    bool HasEndTime() const { return !endTime.empty(); }

    /// 0 after the end, and also without one.
    float GetTimeLeftInSeconds(DateTime now) const;

    /// The dates are in the server's time, not the player's.
    bool global = false;
    std::string startTime;
    std::string endTime;

    /// 0 for no limit.
    uint32_t maxViewCount = 0;
};

/// The player levels that may see a message, both ends included.
struct MOTDLevelRange
{
    static void Describe(TypeBuilder<MOTDLevelRange>& type);

    bool Contains(int64_t level) const { return level >= from && level <= to; }

    uint32_t from = 0;
    uint32_t to = 0;
};

/// One message of the day.
class MOTDItemConfig final : public Object
{
    DECLARE_TYPE(MOTDItemConfig, Object);

public:
    static void Describe(TypeBuilder<MOTDItemConfig>& type);

    /// By index, then by the type's priority, then by the message's own priority, the higher first.
    static bool ComesBefore(const Ref<MOTDItemConfig>& x, const Ref<MOTDItemConfig>& y);

    bool IsEvent() const { return !eventId.empty(); }
    bool HasOffer() const { return !offerId.empty(); }
    bool HasImage() const { return !image.empty(); }
    bool HasTypeName() const { return type && !type->name.empty(); }
    bool HasTypeIcon() const { return type && !type->icon.empty(); }
    bool HasLevelConstraint() const { return level.has_value(); }

    int index = 0;

    /// Unique. Views are counted under it.
    std::string key;
    std::string typeId;
    std::string image;
    std::string title;
    std::string body;
    std::string baseButtonCaption;

    /// The popup shows the time left.
    bool hasTimer = false;

    /// In decimal.
    std::string eventId;
    std::string offerId;

    /// What the READ_MORE and the FIND button open.
    std::string externalLink;
    GameMode gameMode{};

    int priority = UNSET_INT;
    uint32_t soldierKey = 0;
    std::string createdAt;
    std::string updatedAt;
    std::string deletedAt;
    std::optional<MOTDLevelRange> level;
    MOTDScedule schedule;

    /// Empty until the model has linked it, and if `typeId` names no type.
    Ref<MOTDTypeConfig> type;
};

} // namespace Halberd

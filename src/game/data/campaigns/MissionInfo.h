#pragma once

#include "base/time/DateTime.h"

namespace Halberd {

/// A mission as the screen that tells where to find an item lists it.
struct MissionInfo
{
    static constexpr char DAILY_OPS[] = "DailyOps";
    static constexpr char SPEC_OPS[] = "SpecOps";

    MissionInfo(uint32_t id, std::string type, bool isUnlocked, uint32_t missionIndex, uint32_t chapterIndex,
                uint32_t campaignIndex);
    MissionInfo(uint32_t id, std::string type, bool isUnlocked, DateTime eventEndDate);

    std::string ToText() const;

    uint32_t id;
    std::string type;
    bool isUnlocked;

    bool isEvent = false;
    DateTime eventEndDate;

    bool isCampaign = false;
    uint32_t missionIndex = 0;
    uint32_t chapterIndex = 0;
    uint32_t campaignIndex = 0;
};

} // namespace Halberd

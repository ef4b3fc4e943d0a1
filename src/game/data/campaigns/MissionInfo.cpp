/*
 * Builds the two kinds of mission entry and renders them as text. The constructor that runs
 * decides the flag, isCampaign or isEvent, and the flag decides which suffix ToText appends.
 */
#include "game/data/campaigns/MissionInfo.h"

#include <fmt/format.h>

namespace Halberd {

MissionInfo::MissionInfo(uint32_t id, std::string type, bool isUnlocked, uint32_t missionIndex, uint32_t chapterIndex,
                         uint32_t campaignIndex)
    : id(id),
      type(std::move(type)),
      isUnlocked(isUnlocked),
      isCampaign(true),
      missionIndex(missionIndex),
      chapterIndex(chapterIndex),
      campaignIndex(campaignIndex)
{
}

MissionInfo::MissionInfo(uint32_t id, std::string type, bool isUnlocked, DateTime eventEndDate)
    : id(id), type(std::move(type)), isUnlocked(isUnlocked), isEvent(true), eventEndDate(eventEndDate)
{
}

std::string MissionInfo::ToText() const
{
    std::string text = fmt::format("{0} - {1} : {2}.", id, type, isUnlocked ? "unlocked" : "locked");
    if (isEvent) {
        text += fmt::format(" [ClosingTime : {0}]", eventEndDate.ToText());
    }
    if (isCampaign) {
        // Outermost index first, the reverse of the constructor's order: campaign 1, chapter 2 and
        // mission 3 give " [Index : 1-2-3]".
        text += fmt::format(" [Index : {0}-{1}-{2}]", campaignIndex, chapterIndex, missionIndex);
    }
    return text;
}

} // namespace Halberd

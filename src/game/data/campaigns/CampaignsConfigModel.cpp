/*
 * Files the parsed configs by id and links them into chains. FillCollections adds the campaigns in
 * index order, each with its chapters, and then the missions; the mission step relies on the
 * chapter links made before it. Links are ids written into the configs themselves, with 0 for
 * none, so following one takes a lookup in the maps. The counting and logging methods read what
 * was filed, so they come after FillCollections.
 */
#include "game/data/campaigns/CampaignsConfigModel.h"

#include "engine/logging/LiveLogger.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/network/Desync.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

template <class Config>
std::string ReferenceOf(const OrderedMap<uint32_t, Ref<Config>>& configsById, uint32_t id)
{
    const Ref<Config>* config = configsById.Find(id);
    return config ? (*config)->referenceId : "";
}

} // namespace

void CampaignsConfigModel::FillCollections(std::vector<Ref<CampaignConfig>>& campaigns,
                                           std::vector<Ref<ChapterConfig>>& chapters,
                                           const std::vector<Ref<MissionConfig>>& missions)
{
    // Stable, so equal indices keep the order they came in. Both sorts change the caller's lists.
    StableSortBy(campaigns, &CampaignConfig::index);
    StableSortBy(chapters, &ChapterConfig::index);

    for (const Ref<CampaignConfig>& campaign : campaigns) {
        AddCampaign(campaign);
        // A chapter is filed only under a campaign whose crcId it names; one without such a
        // campaign gets into no map.
        for (const Ref<ChapterConfig>& chapter : chapters) {
            if (chapter->campaignId == campaign->crcId) {
                AddChapter(*campaign, chapter);
            }
        }
    }
    for (const Ref<MissionConfig>& mission : missions) {
        AddMission(mission);
    }
}

void CampaignsConfigModel::AddCampaign(const Ref<CampaignConfig>& campaign)
{
    campaignsById.Add(campaign->crcId, campaign);
    campaignsDisplayedInCampaignChoice.push_back(campaign->crcId);
    if (campaign->isDisplayInHub) {
        campaignsDisplayedInHUB.push_back(campaign->crcId);
    }
}

void CampaignsConfigModel::AddChapter(CampaignConfig& campaign, const Ref<ChapterConfig>& chapter)
{
    chaptersById.Add(chapter->id, chapter);

    std::vector<uint32_t>& orderedIds = orderedChapterIdsByCampaignId.GetOrAdd(campaign.crcId);
    // Empty for a campaign's first chapter, which keeps previousChapterId 0. This runs before the
    // push, while back() is still the predecessor: with 7 filed, chapter 9 gets 7 as previous, and
    // 7 gets 9 as next if 9 is normal.
    if (!orderedIds.empty()) {
        chapter->previousChapterId = orderedIds.back();
        if (chapter->type == MissionType::NORMAL) {
            chaptersById.At(chapter->previousChapterId)->nextChapterId = chapter->id;
        }
    }
    orderedIds.push_back(chapter->id);
    campaign.orderedChapterIds.push_back(chapter->id);

    if (chapter->type == MissionType::HARD) {
        // The normal campaign's chapters must be filed by now, so that campaign has to sort ahead
        // of the hard one. A hard chapter with index 2 takes the third normal id.
        const uint32_t twinId = At(orderedChapterIdsByCampaignId.At(NORMAL_CAMPAIGN_ID), chapter->index);
        chaptersById.At(twinId)->hardChapterId = chapter->id;
    }
}

void CampaignsConfigModel::AddMission(const Ref<MissionConfig>& mission)
{
    missionIdsByReference.Add(mission->missionReferenceId, mission->missionId);

    ChapterConfig& chapter = *chaptersById.At(mission->chapterId);
    // Looked up before this mission joins its chapter, or the search would end at the mission
    // itself.
    if (MissionConfig* previous = FindChainEnd(chapter)) {
        previous->nextMissionId = mission->missionId;
        mission->previousMissionId = previous->missionId;
    }

    missionsById.Add(mission->missionId, mission);
    chapter.missionsIds.push_back(mission->missionId);
    chapterIdsByMissionId.Add(mission->missionId, chapter.id);
}

MissionConfig* CampaignsConfigModel::FindChainEnd(const ChapterConfig& chapter) const
{
    // If a chapter holds missions 11 and 12 and the next chapter is still empty, the first mission
    // of that next chapter follows 12.
    if (!chapter.missionsIds.empty()) {
        return missionsById.At(chapter.missionsIds.back()).Get();
    }
    if (chapter.previousChapterId == 0) {
        return nullptr;
    }

    const ChapterConfig& previous = *chaptersById.At(chapter.previousChapterId);
    if (previous.missionsIds.empty()) {
        // Without this check the search would go on past the gap and chain the mission to an
        // earlier chapter or to none.
        throw FormatError(
            fmt::format("The missions of {} come before any of {}", chapter.referenceId, previous.referenceId));
    }
    // Goes one step deep: the previous chapter has missions, so the call returns at its first
    // test.
    return FindChainEnd(previous);
}

int CampaignsConfigModel::CountMissionsInChapter(uint32_t chapterId) const
{
    return Count(chaptersById.At(chapterId)->missionsIds);
}

int CampaignsConfigModel::CountMissionsInCampaign(uint32_t campaignId) const
{
    return Count(GetMissionIds(*campaignsById.At(campaignId)));
}

std::vector<uint32_t> CampaignsConfigModel::GetMissionIds(const CampaignConfig& campaign) const
{
    std::vector<uint32_t> missionIds;
    for (const uint32_t chapterId : campaign.orderedChapterIds) {
        AddRange(missionIds, chaptersById.At(chapterId)->missionsIds);
    }
    return missionIds;
}

int CampaignsConfigModel::GetChapterObjectivesCount(uint32_t chapterId) const
{
    int count = 0;
    for (const uint32_t missionId : GetValueOrDesync(chaptersById, chapterId)->missionsIds) {
        // A mission with an entry price of 0 adds nothing: four missions, one of them free, give 3
        // times OBJECTIF_PER_MISSION.
        if (GetValueOrDesync(missionsById, missionId)->entryPrice.amount > 0) {
            count += CampaignHelper::OBJECTIF_PER_MISSION;
        }
    }
    return count;
}

void CampaignsConfigModel::ConditionalLogChapters(const std::vector<Ref<ChapterConfig>>& chapters) const
{
    for (const Ref<ChapterConfig>& chapter : chapters) {
        const std::string previous = ReferenceOf(chaptersById, chapter->previousChapterId);
        const std::string next = ReferenceOf(chaptersById, chapter->nextChapterId);
        const std::string hard = ReferenceOf(chaptersById, chapter->hardChapterId);
        LiveLogger::Log(
            fmt::format("[Campaign Init] Chapter : {} | {} | {} [{}]", previous, chapter->referenceId, next, hard));
    }
}

void CampaignsConfigModel::ConditionalLogMissions(const std::vector<Ref<MissionConfig>>& missions) const
{
    for (const Ref<MissionConfig>& mission : missions) {
        const std::string previous = ReferenceOf(missionsById, mission->previousMissionId);
        const std::string next = ReferenceOf(missionsById, mission->nextMissionId);
        LiveLogger::Log(fmt::format("[Campaign Init] Mission : {} | {} | {}", previous, mission->referenceId, next));
    }
}

void CampaignsConfigModel::Reset()
{
    // The maps refuse a repeated id, so filling again with the same ids needs this first. Links
    // and id lists inside the configs stay as they are, so the refill also needs newly parsed
    // configs.
    campaignsById.Clear();
    chaptersById.Clear();
    missionsById.Clear();
    chapterIdsByMissionId.Clear();
    orderedChapterIdsByCampaignId.Clear();
    missionIdsByReference.Clear();
    campaignsDisplayedInHUB.clear();
    campaignsDisplayedInCampaignChoice.clear();
}

} // namespace Halberd

#pragma once

#include "framework/data/ConfigModel.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"

namespace Halberd {

/// Every campaign, chapter and mission, and the links between them.
class CampaignsConfigModel final : public ConfigModel
{
    DECLARE_TYPE(CampaignsConfigModel, ConfigModel);

public:
    static constexpr uint32_t NORMAL_CAMPAIGN_ID = 379006196;
    static constexpr uint32_t HARD_CAMPAIGN_ID = 2924450512;

    /// Sorts the campaigns and the chapters by index, files everything by id, and links chapters and missions. The
    /// missions must come chapter by chapter. Throws for a repeated id and for a link that leads nowhere.
    void FillCollections(std::vector<Ref<CampaignConfig>>& campaigns, std::vector<Ref<ChapterConfig>>& chapters,
                         const std::vector<Ref<MissionConfig>>& missions);

    int CountMissionsInChapter(uint32_t chapterId) const;
    int CountMissionsInCampaign(uint32_t campaignId) const;
    std::vector<uint32_t> GetMissionIds(const CampaignConfig& campaign) const;

    /// The stars that the chapter has to give. Free missions give none.
    int GetChapterObjectivesCount(uint32_t chapterId) const;

    /// For a developer who checks the links: a line for each record, with its neighbours.
    void ConditionalLogChapters(const std::vector<Ref<ChapterConfig>>& chapters) const;
    void ConditionalLogMissions(const std::vector<Ref<MissionConfig>>& missions) const;

    void Reset() override;

    OrderedMap<uint32_t, Ref<CampaignConfig>> campaignsById;
    OrderedMap<uint32_t, Ref<ChapterConfig>> chaptersById;
    OrderedMap<uint32_t, Ref<MissionConfig>> missionsById;
    OrderedMap<uint32_t, uint32_t> chapterIdsByMissionId;
    OrderedMap<uint32_t, std::vector<uint32_t>> orderedChapterIdsByCampaignId;
    OrderedMap<std::string, uint32_t> missionIdsByReference;
    std::vector<uint32_t> campaignsDisplayedInHUB;
    std::vector<uint32_t> campaignsDisplayedInCampaignChoice;

private:
    void AddCampaign(const Ref<CampaignConfig>& campaign);
    void AddChapter(CampaignConfig& campaign, const Ref<ChapterConfig>& chapter);
    void AddMission(const Ref<MissionConfig>& mission);

    /// The mission after which the chapter's next one comes, or null for the first of a campaign.
    MissionConfig* FindChainEnd(const ChapterConfig& chapter) const;
};

} // namespace Halberd

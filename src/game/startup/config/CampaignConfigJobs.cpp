/*
 * Fills the campaign models and then the loot tables: the loot job waits for the campaigns and the
 * items, and afterwards indexes the campaign rewards. InitCampaignConfigJob also picks the mission
 * at which the player's session starts, falling back to the first entries of the lists when the
 * preferred ones are absent. Neither job is meant for Sandbox mode.
 */
#include "game/startup/config/CampaignConfigJobs.h"

#include "base/types/Type.h"
#include "engine/logging/LiveLogger.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/campaigns/CampaignParser.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/loot/LootTableParser.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/startup/config/CommonConfigJobs.h"

#include <fmt/format.h>

namespace Halberd {

using namespace ConfigHelper;

// Bundles the parser's three outputs, as Parse returns a single value.
struct InitCampaignConfigJob::Lists
{
    std::vector<Ref<CampaignConfig>> campaigns;
    std::vector<Ref<ChapterConfig>> chapters;
    std::vector<Ref<MissionConfig>> missions;
};

void InitCampaignConfigJob::Describe(TypeBuilder<InitCampaignConfigJob>& type)
{
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

Task<> InitCampaignConfigJob::OnRun()
{
    std::string text = LoadText(GetCorrectPopulationPath(CAMPAIGN_CONFIG_RESOURCES_PATH),
                                "Invalid Campaign Config path at JSON/Data/PvE_Converter.");
    Lists parsed = co_await Parse<Lists>([text = std::move(text)](Lists& lists) {
        if (!text.empty()) {
            CampaignParser::Parse(text, lists.campaigns, lists.chapters, lists.missions);
        }
    });
    // SelectFirstMission looks the campaign up in this model, so the model is filled first. The
    // lists are not moved from, because they are read again.
    GetModel<CampaignsConfigModel>()->FillCollections(parsed.campaigns, parsed.chapters, parsed.missions);
    SelectFirstMission(parsed);
}

void InitCampaignConfigJob::SelectFirstMission(const Lists& lists) const
{
    if (lists.chapters.empty() || lists.missions.empty()) {
        LiveLogger::LogWarning("There is no first mission to select.");
        return;
    }
    // The preferred chapter has index 0 in the normal campaign; failing that, the first in the
    // list is taken. The mission is then the first whose chapterId matches: for chapter 5 and
    // missions of chapters 4, 5 and 5 it is the second.
    auto chapter = std::ranges::find_if(lists.chapters, [](const Ref<ChapterConfig>& candidate) {
        return candidate->index == 0 && candidate->campaignId == CampaignsConfigModel::NORMAL_CAMPAIGN_ID;
    });
    if (chapter == lists.chapters.end()) {
        chapter = lists.chapters.begin();
    }
    const uint32_t chapterId = (*chapter)->id;
    auto mission = std::ranges::find(lists.missions, chapterId, &MissionConfig::chapterId);
    if (mission == lists.missions.end()) {
        LiveLogger::LogWarning(
            fmt::format("Can't find first mission for chapter {0} using first mission found instead.", chapterId));
        mission = lists.missions.begin();
    }
    // A campaign that is missing from the model is passed on as null.
    const auto campaign = GetModel<CampaignsConfigModel>()->campaignsById.GetOr((*chapter)->campaignId, nullptr);
    GetTesselModel<PlayerSessionModel>(this)->SetFirstCampaignMissionAndChapter(campaign, *chapter, *mission);
}

void InitLootTableConfigJob::Describe(TypeBuilder<InitLootTableConfigJob>& type)
{
    type.Mark(DependsOn::Of<InitCampaignConfigJob, InitItemsConfigJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

Task<> InitLootTableConfigJob::OnRun()
{
    std::string text = LoadText(LOOT_TABLE_CONFIG_RESOURCES_PATH,
                                "Cannot load the loot table config data at path JSON/Data/Loot_Table_Info");
    if (CanParse(text, "Cannot parse loot table data due to empty data content.")) {
        co_await Load<LootTablesConfigModel>([text = std::move(text)](LootTablesConfigModel& model) {
            model.Fill(LootTableParser::ParseLootTableInfoRoot(text));
        });
        // Needs the campaigns as well as the tables just loaded, hence InitCampaignConfigJob as a
        // parent.
        GetModel<LootTablesConfigModel>()->IndexCampaignRewards(*GetModel<CampaignsConfigModel>());
    }
}

void InitLootTableConfigJob::FinalizeData()
{
    GuardedConfigJob::FinalizeData();
    // Set even when the text was empty: the flag tells that the job got through, not that there
    // are tables. If OnRun throws, RunJob does not get here.
    GetModel<LootTablesConfigModel>()->isInitialized = true;
}

} // namespace Halberd

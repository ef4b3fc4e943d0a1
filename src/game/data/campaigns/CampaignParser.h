#pragma once

#include "game/data/campaigns/CampaignsConfigModel.h"

/// Reads the campaign file. A row that makes no sense throws, with its reference in the message.
namespace Halberd::CampaignParser {

/// Appends in the file's order. CampaignsConfigModel::FillCollections does the linking.
void Parse(std::string_view json, std::vector<Ref<CampaignConfig>>& campaigns,
           std::vector<Ref<ChapterConfig>>& chapters, std::vector<Ref<MissionConfig>>& missions);

/// Adds the chapters and missions by id, unlinked.
void Parse(std::string_view json, OrderedMap<uint32_t, Ref<ChapterConfig>>& chapterIdToChapterConfig,
           OrderedMap<uint32_t, Ref<MissionConfig>>& missionIdToMissionConfig);

} // namespace Halberd::CampaignParser

/*
 * Turns the campaign file's JSON into campaign, chapter and mission configs. The text is parsed
 * once; the reader converts it into typed rows, which become chapters and then gatings attached to
 * them. MissionParser takes the missions from the same document. The order matters, as a gating
 * looks up its chapter among those already built. Chapters are not linked to their neighbours
 * here, so their previous and next ids stay 0.
 */
#include "game/data/campaigns/CampaignParser.h"

#include "base/containers/Lists.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/campaigns/MissionParser.h"
#include "game/helpers/sheets/CampaignSheets.h"

#include <fmt/format.h>

namespace Halberd::CampaignParser {
namespace {

// One chapter as the sheet writes it, with the difficulty as text and the number counted from 1.
// ToChapter turns it into a ChapterConfig.
struct ChapterRow
{
    static void Describe(TypeBuilder<ChapterRow>& type)
    {
        type.Field(CampaignHelper::CAMPAIGN_CRC_ID, &ChapterRow::campaignId);
        type.Field(CampaignHelper::CHAPTER_ID_REFERENCE, &ChapterRow::reference);
        type.Field(CampaignHelper::CHAPTER_ID, &ChapterRow::id);
        type.Field(CampaignHelper::INDEX, &ChapterRow::number);
        type.Field(CampaignHelper::CHAPTER_DIFFICULTY, &ChapterRow::difficulty);
        type.Field(CampaignHelper::CHAPTER_REWARD_REFERENCE, &ChapterRow::rewardReference);
        type.Field(CampaignHelper::CHAPTER_REWARD, &ChapterRow::reward);
        type.Field(CampaignHelper::LEVEL_NEEDED, &ChapterRow::levelNeeded);
        type.Field(CampaignHelper::OUTRO_VIDEO, &ChapterRow::outroVideo);
        type.Field("Outro_Sound", &ChapterRow::outroSound);
        type.Field("Outro_Subtitle", &ChapterRow::outroSubtitle);
        type.Field("Briefing_Video_Thumbnail", &ChapterRow::briefingThumbnail);
        type.Field("loc_chapter_name", &ChapterRow::nameKey);
        type.Field("loc_chapter_desc", &ChapterRow::descriptionKey);
    }

    uint32_t campaignId = 0;
    std::string reference;
    uint32_t id = 0;
    int number = 0;
    std::string difficulty;
    std::string rewardReference;
    uint32_t reward = 0;
    int levelNeeded = 0;
    std::string outroVideo;
    std::string outroSound;
    std::string outroSubtitle;
    std::string briefingThumbnail;
    std::string nameKey;
    std::string descriptionKey;
};

struct GatingRow
{
    static void Describe(TypeBuilder<GatingRow>& type)
    {
        type.Field(CampaignHelper::CHAPTER_ID, &GatingRow::chapterId);
        type.Field(CampaignHelper::PARAM_GATING_TYPE, &GatingRow::gatingType);
        type.Field(CampaignHelper::PARAM_GATING_OBEDIANCE, &GatingRow::obediance);
        type.Field(CampaignHelper::PARAM_GATING_TYPE_PARAM, &GatingRow::paramType);
        type.Field(CampaignHelper::PARAM_GATING_VALUE, &GatingRow::paramValue);
        type.Field(CampaignHelper::PARAM_STAT, &GatingRow::stat);
        type.Field(CampaignHelper::PARAM_BOOST, &GatingRow::boost);
        type.Field(CampaignHelper::PARAM_IS_STACKING, &GatingRow::isStacking);
    }

    uint32_t chapterId = 0;
    std::string gatingType;
    std::string obediance;
    std::string paramType;
    uint32_t paramValue = 0;
    uint32_t stat = 0;
    int boost = 0;
    bool isStacking = false;
};

// Campaigns are read straight into their configs, while chapters and gatings pass through rows
// because their values still need converting.
struct CampaignsRoot
{
    static void Describe(TypeBuilder<CampaignsRoot>& type)
    {
        type.Field(CampaignHelper::CAMPAIGN_ROOT, &CampaignsRoot::campaigns);
        type.Field(CampaignHelper::CHAPTERS_ROOT, &CampaignsRoot::chapters);
        type.Field(CampaignHelper::CHAPTERS_PARAMS, &CampaignsRoot::gatings);
    }

    std::vector<Ref<CampaignConfig>> campaigns;
    std::vector<ChapterRow> chapters;
    std::vector<GatingRow> gatings;
};

Ref<ChapterConfig> ToChapter(const ChapterRow& row)
{
    const auto chapter = New<ChapterConfig>();
    chapter->campaignId = row.campaignId;
    chapter->referenceId = row.reference;
    chapter->id = row.id;
    // The sheet's number 1 becomes index 0. For a hard chapter this index later picks its twin
    // from the normal campaign's ordered list, so number 3 pairs with the third normal chapter.
    chapter->index = row.number - 1;
    chapter->type = ParseEnum<MissionType>(row.difficulty);
    chapter->rewardReferenceId = row.rewardReference;
    chapter->reward = row.reward;
    chapter->levelRequired = static_cast<float>(row.levelNeeded);
    chapter->outroVideoPath = row.outroVideo;
    chapter->outroAudioPath = row.outroSound;
    chapter->outroSubtitlePath = row.outroSubtitle;
    chapter->briefingThumbnailPath = row.briefingThumbnail;
    chapter->name = row.nameKey;
    chapter->description = row.descriptionKey;
    return chapter;
}

GatingConfig ToGating(const GatingRow& row)
{
    // The type and obediance texts are matched without regard to letter case. The boost is only
    // changed to a float, not scaled: 15 becomes 15.0, not 0.15.
    return {
        .type = ParseEnum<GatingType>(row.gatingType, LetterCase::IGNORE),
        .paramType = ToGatingParamType(row.paramType),
        .paramValue = row.paramValue,
        .bonusStatIndex = row.stat,
        .bonusStatPercent = static_cast<float>(row.boost),
        .obediance = ParseEnum<GatingObediance>(row.obediance, LetterCase::IGNORE),
        .isStacking = row.isStacking,
    };
}

void AttachGating(const GatingRow& row, const std::vector<Ref<ChapterConfig>>& chapters)
{
    // The first chapter with the id wins. The list is the caller's, so chapters it held before
    // this parse are searched too.
    const auto* found = FindFirst(chapters, [&](const auto& chapter) { return chapter->id == row.chapterId; });
    if (!found) {
        // Thrown outside JsonPathError::Within, since no chapter is at hand to give a reference;
        // the message carries the raw id instead.
        throw KeyNotFoundError(fmt::format("A gating names the unknown chapter {}", row.chapterId));
    }
    // Two dereferences: the pointer into the list, then the Ref, so the push below changes the
    // shared config.
    ChapterConfig& chapter = **found;
    // Several gatings for one chapter add up in file order. A conversion error is reported under
    // the chapter's reference.
    JsonPathError::Within(chapter.referenceId, [&] { chapter.parameters.push_back(ToGating(row)); });
}

} // namespace

void Parse(std::string_view json, std::vector<Ref<CampaignConfig>>& campaigns,
           std::vector<Ref<ChapterConfig>>& chapters, std::vector<Ref<MissionConfig>>& missions)
{
    const Json document = Json::Parse(json);
    const auto root = ConvertingReader().Read<CampaignsRoot>(document);

    AddRange(campaigns, root.campaigns);
    for (const ChapterRow& row : root.chapters) {
        // Wrapped row by row, so that a bad difficulty is reported with the reference of the row
        // that holds it.
        JsonPathError::Within(row.reference, [&] { chapters.push_back(ToChapter(row)); });
    }
    for (const GatingRow& row : root.gatings) {
        AttachGating(row, chapters);
    }
    MissionParser::ParseDocument(document, missions);
}

void Parse(std::string_view json, OrderedMap<uint32_t, Ref<ChapterConfig>>& chapterIdToChapterConfig,
           OrderedMap<uint32_t, Ref<MissionConfig>>& missionIdToMissionConfig)
{
    // Temporary lists take the parse. The campaigns are dropped at the end, while the Refs put
    // into the maps keep the chapters and missions alive.
    std::vector<Ref<CampaignConfig>> campaigns;
    std::vector<Ref<ChapterConfig>> chapters;
    std::vector<Ref<MissionConfig>> missions;
    Parse(json, campaigns, chapters, missions);

    for (const Ref<ChapterConfig>& chapter : chapters) {
        chapterIdToChapterConfig.Add(chapter->id, chapter);
    }
    for (const Ref<MissionConfig>& mission : missions) {
        missionIdToMissionConfig.Add(mission->missionId, mission);
    }
}

} // namespace Halberd::CampaignParser

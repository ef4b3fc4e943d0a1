/*
 * Binds a campaign's fields to the columns of its sheet and derives the names of its video
 * bundles. The columns cover every field but orderedChapterIds, which CampaignsConfigModel appends
 * to as it files the chapters.
 */
#include "game/data/campaigns/CampaignConfig.h"

#include "base/text/Unicode.h"
#include "game/helpers/sheets/CampaignSheets.h"

namespace Halberd {

void CampaignConfig::Describe(TypeBuilder<CampaignConfig>& type)
{
    type.Field(CampaignHelper::CAMPAIGN_ID, &CampaignConfig::id);
    // Chapters carry the same column as their campaignId, and that is how they are matched to
    // their campaign.
    type.Field(CampaignHelper::CAMPAIGN_CRC_ID, &CampaignConfig::crcId);
    type.Field(CampaignHelper::CAMPAIGN_INDEX, &CampaignConfig::index);
    type.Field(CampaignHelper::CAMPAIGN_NAME, &CampaignConfig::name);
    type.Field(CampaignHelper::CAMPAIGN_ICON, &CampaignConfig::icon);
    type.Field(CampaignHelper::CAMPAIGN_VISIBLE, &CampaignConfig::isVisible);
    type.Field(CampaignHelper::CAMPAIGN_DISPLAY_IN_HUB, &CampaignConfig::isDisplayInHub);
    type.Field("Tile_Background", &CampaignConfig::tileBackground);
    type.Field("Tile_Image", &CampaignConfig::tileImage);
    type.Field("Tile_Border_Color", &CampaignConfig::tileBorderColor);
    type.Field("Tile_Border_FX", &CampaignConfig::tileBorderFX);
    type.Field("Tile_FX", &CampaignConfig::tileFX);
    type.Field("Intro_Video", &CampaignConfig::introVideo);
    type.Field("Intro_Sound", &CampaignConfig::introSound);
    type.Field("Intro_Subtitles", &CampaignConfig::introSubtitles);
    type.Field("Outro_Video", &CampaignConfig::outroVideo);
    type.Field("Outro_Sound", &CampaignConfig::outroSound);
    type.Field("Outro_Subtitles", &CampaignConfig::outroSubtitles);
    type.Field("Parallax_Image_1", &CampaignConfig::parallaxImg1);
    type.Field("Parallax_Image_2", &CampaignConfig::parallaxImg2);
    type.Field("Parallax_Image_3", &CampaignConfig::parallaxImg3);
}

std::string CampaignConfig::IntroVideoBundleName() const
{
    // introVideo only decides whether there is a bundle; the text comes from the campaign's name.
    // With a video set, the name "Dawn" gives "intro_video_dawn_assets".
    return introVideo.empty() ? "" : "intro_video_" + Unicode::ToLower(name) + "_assets";
}

std::string CampaignConfig::OutroVideoBundleName() const
{
    // Built from the same name, so the prefix alone keeps the two bundles apart: "Dawn" gives
    // "outro_video_dawn_assets" here.
    return outroVideo.empty() ? "" : "outro_video_" + Unicode::ToLower(name) + "_assets";
}

} // namespace Halberd

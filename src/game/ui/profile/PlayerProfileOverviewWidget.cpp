/*
 * Shows the overview page of a player's profile. The widget holds no models: its owner passes in
 * finished values and sprites through the setters, and each setter writes them straight to the
 * scene parts. The statistics blocks and the collection pool are handed out by reference, so the
 * owner fills them directly. Show and Hide switch the page's root and leave the values as they
 * were, so the setters can be called in any order.
 */
#include "game/ui/profile/PlayerProfileOverviewWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "framework/extensions/ImageExtensions.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/profile/ProfileStatsWidgets.h"

#include <fmt/format.h>

namespace Halberd {

// The upcoming content's image is the one field that is not Required, and SetUpcomingContent tests
// it before use. The others are used without a test.
void PlayerProfileOverviewWidget::Describe(TypeBuilder<PlayerProfileOverviewWidget>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("avatar", &Self::_avatar).Required();
    type.Field("rankOutline", &Self::_rankOutline).Required();
    type.Field("playerName", &Self::_playerName).Required();
    type.Field("playerHashtag", &Self::_playerHashtag).Required();
    type.Field("playerLevel", &Self::_playerLevel).Required();
    type.Field("playerNextLevelExpGoal", &Self::_playerNextLevelExpGoal).Required();
    type.Field("playerNextLevelCurrentExp", &Self::_playerNextLevelCurrentExp).Required();
    type.Field("playerLevelCompletionSlider", &Self::_playerLevelCompletionSlider).Required();
    type.Field("upcomingContentLevel", &Self::_upcomingContentLevel).Required();
    type.Field("upcomingContentName", &Self::_upcomingContentName).Required();
    type.Field("upcomingContentImage", &Self::_upcomingContentImage);
    type.Field("levelUpTimelineButton", &Self::_levelUpTimelineButton).Required();
    type.Field("favoriteSoldierSkillRatingAmount", &Self::_favoriteSoldierSkillRatingAmount).Required();
    type.Field("favoriteSoldierImage", &Self::_favoriteSoldierImage).Required();
    type.Field("favoriteSoldierName", &Self::_favoriteSoldierName).Required();
    type.Field("arenaStats", &Self::_arenaStats).Required();
    type.Field("guildStats", &Self::_guildStats).Required();
    type.Field("campaignStats", &Self::_campaignStats).Required();
    type.Field("soldiersCollectionCompletion", &Self::_soldiersCollectionCompletion).Required();
    type.Field("soldiersCollectionPool", &Self::_soldiersCollectionPool).Required();
}

// This and the next three accessors return references into the scene, so they rely on their
// Required fields being bound and stay valid just as long as those parts exist.
PlayerProfileGameModeStatsWithRatingWidget& PlayerProfileOverviewWidget::Arena() const
{
    return *_arenaStats;
}

PlayerProfileGuildModeStatsWidget& PlayerProfileOverviewWidget::Guild() const
{
    return *_guildStats;
}

PlayerProfileCampaignModeStatsWidget& PlayerProfileOverviewWidget::Campaign() const
{
    return *_campaignStats;
}

PlayerProfileSoildersCollectionTilePoolWidget& PlayerProfileOverviewWidget::SoldiersCollectionPool() const
{
    return *_soldiersCollectionPool;
}

void PlayerProfileOverviewWidget::Show()
{
    // Switches the object bound as root, which need not be the one that carries this widget.
    _root->SetActive(true);
}

void PlayerProfileOverviewWidget::Hide()
{
    _root->SetActive(false);
}

void PlayerProfileOverviewWidget::SetAvatar(Ref<Sprite> avatar)
{
    ImageExtensions::SetSprite(_avatar.Get(), std::move(avatar));
}

void PlayerProfileOverviewWidget::SetHexaOutline(Ref<Sprite> outline)
{
    ImageExtensions::SetSprite(_rankOutline.Get(), std::move(outline));
}

// The views are copied into strings, so the caller's text need not outlive the call.
void PlayerProfileOverviewWidget::SetPlayerName(std::string_view name, std::string_view hashtag)
{
    _playerName->SetText(std::string(name));
    _playerHashtag->SetText(std::string(hashtag));
}

void PlayerProfileOverviewWidget::SetLevel(int level)
{
    _playerLevel->SetText(std::to_string(level));
}

void PlayerProfileOverviewWidget::SetExperienceProgress(int current, int target)
{
    // The goal and the current amount are separate texts: the fraction format is used for the goal
    // alone, and the current amount is written as a plain number.
    _playerNextLevelExpGoal->SetText(StringFormatHelper::GetFractionFormat("", std::to_string(target)));
    _playerNextLevelCurrentExp->SetText(std::to_string(current));
    // The maximum goes in before the value, so that the value is not measured against the former
    // level's range. Going from a goal of 100 to 150 of 300, a slider that clamps would cut the
    // 150 to 100 if the order were reversed.
    _playerLevelCompletionSlider->SetMaxValue(static_cast<float>(target));
    _playerLevelCompletionSlider->SetValue(static_cast<float>(current));
}

void PlayerProfileOverviewWidget::SetFavoriteSoldier(int power, Ref<Sprite> image, std::string_view name)
{
    _favoriteSoldierSkillRatingAmount->SetText(StringFormatHelper::ToThousandSeparatorFormat(power));
    ImageExtensions::SetSprite(_favoriteSoldierImage.Get(), std::move(image));
    _favoriteSoldierName->SetText(std::string(name));
}

void PlayerProfileOverviewWidget::SetSoldiersCollectionProgress(int count, int capacity)
{
    // Neither number is checked against the other: 12 of 40 reads "12/40".
    _soldiersCollectionCompletion->SetText(fmt::format("{}/{}", count, capacity));
}

// The callback is moved into the button's NORMAL state, so the button holds it from here on.
void PlayerProfileOverviewWidget::SetTimeline(ButtonCallback callback)
{
    _levelUpTimelineButton->InitButton();
    _levelUpTimelineButton->SetState(ButtonStateEnum::NORMAL, {.callback = std::move(callback)});
}

// Both headers are written even when the page has no image part; the early return skips just the
// picture.
void PlayerProfileOverviewWidget::SetUpcomingContent(std::string_view name, std::string_view level, Ref<Sprite> image)
{
    _upcomingContentName->SetHeader(name);
    _upcomingContentLevel->SetHeader(level);
    if (!_upcomingContentImage) {
        return;
    }
    // Without a picture the image is hidden, so the one from an earlier content does not stay
    // beside the new name. The test comes before the sprite is moved away below.
    _upcomingContentImage->Owner().SetActive(image != nullptr);
    if (image) {
        ImageExtensions::SetSprite(_upcomingContentImage.Get(), std::move(image));
    }
}

// For content that has a name alone: the null picture hides the image part, if there is one.
void PlayerProfileOverviewWidget::SetUpcomingContent(std::string_view name)
{
    SetUpcomingContent(name, "", nullptr);
}

} // namespace Halberd

/*
 * Writes a profile's figures into its widgets: arena and guild records, campaign progress and
 * soldier collection tiles. The guild widget builds on the rated one and moves between three
 * looks: loading, no guild and filled. Each look has to undo what another one hid, so a new part
 * must be handled in Populate() and PopulateWithNoGuild() alike. Campaign rows are made on demand:
 * check IsProgressionItemAvailable(), call AddProgressionItem() if needed, then fill the row
 * through Item().
 */
#include "game/ui/profile/ProfileStatsWidgets.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextFitGroup.h"
#include "framework/extensions/ImageExtensions.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/helpers/ui/UIHelper.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/text/CustomText.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using UIHelper::SetShown;

/// Whole percents, rounded down; none of nothing.
int Percents(int part, int whole)
{
    // Multiplying first keeps the integer division useful: 2 of 3 gives 200 / 3 = 66, while 2 / 3
    // would already be 0. The test on `whole` also keeps out a division by zero.
    return whole > 0 ? part * 100 / whole : 0;
}

} // namespace

void PlayerProfileGameModeStatsWithRatingWidget::Describe(TypeBuilder<PlayerProfileGameModeStatsWithRatingWidget>& type)
{
    type.Field("icon", &Self::_icon);
    type.Field("bestPosition", &Self::_bestPosition).Required();
    type.Field("totalMatches", &Self::_totalMatches).Required();
    type.Field("totalWins", &Self::_totalWins).Required();
}

void PlayerProfileGameModeStatsWithRatingWidget::Populate(Ref<Sprite> icon, uint32_t bestPosition,
                                                          uint32_t totalMatches, uint32_t totalWins)
{
    // An image without a sprite would show as a blank square.
    if (_icon) {
        _icon->SetEnabled(icon != nullptr);
    }
    // Moves the sprite away, so the null test above has to come before it.
    ImageExtensions::SetSprite(_icon.Get(), std::move(icon));
    // Position 0 means unranked: 12 prints "#12", 0 prints the NO_RANK text.
    _bestPosition->SetText(bestPosition > 0 ? ReadableText(fmt::format("#{}", bestPosition))
                                            : "NO_RANK"_key.GetReadable());
    _totalMatches->SetText(std::to_string(totalMatches));
    _totalWins->SetText(std::to_string(totalWins));
}

void PlayerProfileGuildModeStatsWidget::Describe(TypeBuilder<PlayerProfileGuildModeStatsWidget>& type)
{
    type.Field("iconBorder", &Self::_iconBorder);
    type.Field("guildName", &Self::_guildName).Required();
    type.Field("seniorityLabel", &Self::_seniorityLabel).Required();
    type.Field("loadingWheel", &Self::_loadingWheel);
    type.Field("invisibleIfNoGuild", &Self::_invisibleIfNoGuild);
}

void PlayerProfileGuildModeStatsWidget::Populate(Ref<Sprite> icon, Ref<Sprite> border, std::string_view guildName,
                                                 std::string_view seniorityName, uint32_t bestPosition,
                                                 uint32_t totalMatches, uint32_t totalWins)
{
    // Brings back the border, name offset, seniority label and objects that PopulateWithNoGuild()
    // put away, as the same widget may have been loading just before.
    SetShown(_iconBorder, true);
    ImageExtensions::SetSprite(_iconBorder.Get(), std::move(border));
    SetNameBesideEmblem(true);
    _guildName->SetHeader(guildName);
    SetShown(_seniorityLabel, true);
    _seniorityLabel->SetHeader(seniorityName);
    // Goes to the shorter overload below, which also ends the loading look and shows the figures.
    Populate(std::move(icon), bestPosition, totalMatches, totalWins);
    for (const Handle<SceneObject>& object : _invisibleIfNoGuild) {
        object->SetActive(true);
    }
}

void PlayerProfileGuildModeStatsWidget::Populate(Ref<Sprite> icon, uint32_t bestPosition, uint32_t totalMatches,
                                                 uint32_t totalWins)
{
    SetShown(_loadingWheel, false);
    SetStatsShown(true);
    // Runs after the figures are shown, and still disables the icon's image if there is no sprite
    // for it.
    Super::Populate(std::move(icon), bestPosition, totalMatches, totalWins);
}

void PlayerProfileGuildModeStatsWidget::PopulateWithNoGuild(std::string_view noGuildText)
{
    // The loading wheel is left as it is, which lets SetLoadingGuild() turn it on and then come
    // through here.
    for (const Handle<SceneObject>& object : _invisibleIfNoGuild) {
        object->SetActive(false);
    }
    SetStatsShown(false);
    SetShown(_iconBorder, false);
    SetShown(_seniorityLabel, false);
    // A real message starts at offset 0, using the room the hidden emblem leaves. An empty text,
    // as while loading, keeps the name at its usual place, ready for the guild's name.
    SetNameBesideEmblem(noGuildText.empty());
    _guildName->SetHeader(noGuildText);
}

void PlayerProfileGuildModeStatsWidget::SetLoadingGuild()
{
    SetShown(_loadingWheel, true);
    PopulateWithNoGuild("");
}

void PlayerProfileGuildModeStatsWidget::SetNameBesideEmblem(bool isBeside)
{
    RectTransform& name = _guildName->Owner().RequireComponent<RectTransform>();
    // The layout's own left offset is read once, before the first change. If it is 120, the name
    // goes to 120 beside the emblem, to 0 without it and back to 120; reading it afresh each time
    // would find the 0 and lose the 120.
    if (!_nameStartBesideEmblem) {
        _nameStartBesideEmblem = name.OffsetMin().x;
    }
    name.SetOffsetMin({isBeside ? *_nameStartBesideEmblem : 0.0f, name.OffsetMin().y});
}

void PlayerProfileGuildModeStatsWidget::SetStatsShown(bool isShown)
{
    SetShown(_icon, isShown);
    SetShown(_bestPosition, isShown);
    SetShown(_totalMatches, isShown);
    SetShown(_totalWins, isShown);
}

void PlayerProfileCampaignProgressionItemWidget::Describe(TypeBuilder<PlayerProfileCampaignProgressionItemWidget>& type)
{
    type.Field("titleLabel", &Self::titleLabel).Required();
    type.Field("progressionLabel", &Self::progressionLabel).Required();
    type.Field("progressionSlider", &Self::progressionSlider).Required();
    type.Field("campaignIcon", &Self::campaignIcon).Required();
    type.Field("progressionParent", &Self::progressionParent).Required();
    type.Field("lockParent", &Self::lockParent).Required();
    type.Field("completedParent", &Self::completedParent).Required();
    type.Field("completedCheckMark", &Self::completedCheckMark).Required();
}

void PlayerProfileCampaignProgressionItemWidget::Populate(std::string_view name, int missionsCount,
                                                          int completedMissionsCount, bool locked,
                                                          Ref<Sprite> campaignIcon)
{
    // A campaign without missions counts as complete, since 0 == 0.
    const bool isComplete = missionsCount == completedMissionsCount;
    titleLabel->SetText(std::string(name));
    titleLabel->SetColor(locked ? CustomColorHelper::LOCKED_BLUE_02 : CustomColorHelper::PUR_WHITE);

    progressionLabel->SetText(fmt::format("{}%", Percents(completedMissionsCount, missionsCount)));
    // Hidden for a complete campaign, which also hides the "0%" that Percents() gives when there
    // are no missions.
    progressionLabel->Owner().SetActive(!locked && !isComplete);
    // Unlike the label, the bar is not rounded to whole percents: 1 of 3 reads "33%" but fills
    // about 0.333. With no missions the share is 1, in line with isComplete.
    const float share =
        missionsCount > 0 ? static_cast<float>(completedMissionsCount) / static_cast<float>(missionsCount) : 1;
    progressionSlider->SetFillAmount(share);
    progressionSlider->SetColor(CustomColorHelper::PUR_WHITE);

    progressionParent->SetActive(!isComplete);
    lockParent->SetActive(locked);
    completedParent->SetActive(isComplete);
    completedCheckMark->SetActive(isComplete);

    // The parameter has the same name as the field, so `this->` is needed to reach the image
    // rather than the sprite.
    this->campaignIcon->SetColor(isComplete ? CustomColorHelper::LIGHT_YELLOW : CustomColorHelper::PUR_WHITE);
    ImageExtensions::SetSprite(this->campaignIcon.Get(), std::move(campaignIcon));
}

CustomText& PlayerProfileCampaignProgressionItemWidget::TitleText() const
{
    // Lets AddProgressionItem() put this title into the list's shared text size group.
    return *titleLabel;
}

void PlayerProfileCampaignModeStatsWidget::Describe(TypeBuilder<PlayerProfileCampaignModeStatsWidget>& type)
{
    type.Field("totalProgressText", &Self::_totalProgressText).Required();
    type.Field("progressionItemsParent", &Self::_progressionItemsParent).Required();
    type.Field("progressionItemTemplate", &Self::_progressionItemTemplate).Required();
}

void PlayerProfileCampaignModeStatsWidget::SetTotalProgressPercents(int percents)
{
    // Printed as given, so the caller works out the percentage and keeps it in range.
    _totalProgressText->SetText(fmt::format("{}%", percents));
}

bool PlayerProfileCampaignModeStatsWidget::IsProgressionItemAvailable(int index) const
{
    // std::ssize() is signed, so it compares correctly with an int. With three rows, 2 is
    // available and 3 is not until one more AddProgressionItem().
    return index >= 0 && index < std::ssize(_progressionItems);
}

void PlayerProfileCampaignModeStatsWidget::AddProgressionItem()
{
    // The new row goes under the items' parent and must carry the item component. Rows are
    // appended, so a row's index is the order in which it was made.
    SceneObject& row = Instantiate(*_progressionItemTemplate, _progressionItemsParent.Get());
    auto& item = row.RequireComponent<PlayerProfileCampaignProgressionItemWidget>();
    _progressionItems.push_back(&item);
    // A list whose names read at one size says so with a group of its own.
    if (auto* names = _progressionItemsParent->GetComponent<TextFitGroup>()) {
        names->Add(item.TitleText());
    }
}

PlayerProfileCampaignProgressionItemWidget& PlayerProfileCampaignModeStatsWidget::Item(int index) const
{
    // Ask for an index only after IsProgressionItemAvailable() has said yes to it.
    return *At(_progressionItems, index);
}

void PlayerProfileSoildersCollectionItemTileWidget::Describe(
    TypeBuilder<PlayerProfileSoildersCollectionItemTileWidget>& type)
{
    type.Field("icon", &Self::_icon).Required();
    type.Field("counter", &Self::_counter).Required();
    type.Field("compleIndicator", &Self::_compleIndicator).Required();
    type.Field("background", &Self::_background).Required();
}

void PlayerProfileSoildersCollectionItemTileWidget::Populate(Ref<Sprite> icon, int count, int capacity)
{
    // Only an exact match is complete. 5/5 turns the icon yellow and swaps the background for the
    // complete mark, 2/5 leaves it white, and 0/5 uses PUR_WHITE_ALPHA to set apart a group with
    // no soldier yet.
    const bool isComplete = count == capacity;
    ImageExtensions::SetSprite(_icon.Get(), std::move(icon));
    _counter->SetHeader(fmt::format("{}/{}", count, capacity));
    _compleIndicator->SetActive(isComplete);
    _background->SetActive(!isComplete);
    if (isComplete) {
        _icon->SetColor(CustomColorHelper::LIGHT_YELLOW);
    } else {
        _icon->SetColor(count != 0 ? CustomColorHelper::PUR_WHITE : CustomColorHelper::PUR_WHITE_ALPHA);
    }
}

} // namespace Halberd

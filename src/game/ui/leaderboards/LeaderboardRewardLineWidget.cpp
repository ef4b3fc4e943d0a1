/*
 * Draws one reward tier: background, icon, name with its range of places, description and a row of
 * item tiles. Content comes in one call, which works out the label and then hands the rewards to
 * the item pool. The rewards travel as three parallel lists, where one index stands for one tile.
 * Hiding the icon and redrawing the tiles can also be done alone, without touching the texts.
 */
#include "game/ui/leaderboards/LeaderboardRewardLineWidget.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/TextRecipe.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/items/ItemTileWidget.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

/// The token band, and the mark of the item that the player last looked for.
constexpr int REWARD_TILE_MASK = ItemTileStyleEnum::TOKENS | ItemTileStyleEnum::FIND;

} // namespace

void LeaderboardRewardLineWidget::Describe(TypeBuilder<LeaderboardRewardLineWidget>& type)
{
    type.Field("backgroundImage", &Self::_backgroundImage).Required();
    type.Field("iconImage", &Self::_iconImage).Required();
    type.Field("nameText", &Self::_nameText).Required();
    type.Field("description", &Self::_description).Required();
    type.Field("rewardPool", &Self::_rewardPool).Required();
    type.Field("currentBackgroundSprite", &Self::_currentBackgroundSprite);
    type.Field("normalBackgroundSprite", &Self::_normalBackgroundSprite);
}

ReadableText LeaderboardRewardLineWidget::LineName(const ReadableText& name, int startingPosition, int endingPosition)
{
    // Places count from 1, so 0 is free to mean that the tier covers no range; PvpLeaderboardPopup
    // passes 0 and 0 for its plain rank lines.
    if (startingPosition == 0) {
        return name;
    }
    std::string text = name.text + fmt::format(" {}", startingPosition);
    // A single place needs no range: 1 and 1 add only " 1", while 2 and 10 add " 2" here and " -
    // 10" below. OPEN_END is tested before formatting, as it is the smallest int and would
    // otherwise be printed as a long negative number.
    if (endingPosition != startingPosition) {
        text += endingPosition == OPEN_END ? std::string("+") : fmt::format(" - {}", endingPosition);
    }
    return text;
}

void LeaderboardRewardLineWidget::Initialize()
{
    _rewardPool->Init(/*isDynamicallyAlign=*/false, /*containSearchedItem=*/false, /*containPointTile=*/false);
}

void LeaderboardRewardLineWidget::SetContent(bool isMe, Ref<Sprite> iconSprite, const ReadableText& name,
                                             const ReadableText& description, int startingPosition, int endingPosition,
                                             const std::vector<Ref<Sprite>>& rewardSprites,
                                             const std::vector<int>& rewardMaxQuantities,
                                             const std::vector<uint32_t>& itemIds)
{
    _backgroundImage->SetSprite(isMe ? _currentBackgroundSprite : _normalBackgroundSprite);
    // The icon is tested before the next line moves it away; in the other order the reference
    // could already be empty and the icon would be hidden. A tier without an icon hides the image
    // instead of keeping the last tier's one.
    HideIcon(!iconSprite);
    _iconImage->SetSprite(std::move(iconSprite));
    _description->SetText(TextRecipe::InCapitals(description, Unicode::ToUpper(description.text)));
    // Only the description is put in capitals here; the name is shown in the case in which the
    // caller passes it.
    _nameText->SetText(LineName(name, startingPosition, endingPosition));
    RefreshRewards(rewardSprites, rewardMaxQuantities, itemIds);
}

void LeaderboardRewardLineWidget::HideIcon(bool isHidden)
{
    _iconImage->Owner().SetActive(!isHidden);
}

void LeaderboardRewardLineWidget::RefreshRewards(const std::vector<Ref<Sprite>>& rewardSprites,
                                                 const std::vector<int>& rewardMaxQuantities,
                                                 const std::vector<uint32_t>& itemIds)
{
    _rewardPool->ResetContentPosition();
    // The sprites decide how many tiles there are. The other two lists must be at least as long,
    // since `at` throws std::out_of_range on a shorter one; surplus entries are ignored.
    for (size_t index = 0; index < rewardSprites.size(); ++index) {
        _rewardPool->GetTile(static_cast<int>(index))
            .SetItemTile(rewardSprites[index], rewardMaxQuantities.at(index), itemIds.at(index), REWARD_TILE_MASK,
                         true);
    }
    // The pool is told the count even when it is 0, so a tier without rewards also ends its
    // refresh.
    _rewardPool->EndOfRefresh(static_cast<int>(rewardSprites.size()));
}

} // namespace Halberd

/*
 * Fills one pooled leaderboard row for either a player or a guild, from texts and sprites that the
 * caller has already prepared. Both content calls pass through the same helper for the background,
 * the place and the points, then fill their own name plate and switch the other one off. As each
 * call sets both plates' visibility, a row can change from player to guild and back without being
 * reset in between.
 */
#include "game/ui/leaderboards/LeaderboardRankLineWidget.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/guild/GuildPortraitWidgets.h"
#include "game/ui/profile/PlayerCartoucheWidget.h"

namespace Halberd {

void LeaderboardRankLineWidget::Describe(TypeBuilder<LeaderboardRankLineWidget>& type)
{
    type.Field("backgroundImage", &Self::_backgroundImage).Required();
    type.Field("rankValue", &Self::_rankValue).Required();
    type.Field("pointsValue", &Self::_pointsValue).Required();
    type.Field("playerCartoucheWidget", &Self::_playerCartoucheWidget).Required();
    type.Field("guildCartoucheWidget", &Self::_guildCartoucheWidget).Required();
    // The two sprites are optional, unlike the handles above: those are dereferenced without a
    // null check, while the sprites are only handed on to the background image.
    type.Field("currentBackgroundSprite", &Self::_currentBackgroundSprite);
    type.Field("normalBackgroundSprite", &Self::_normalBackgroundSprite);
}

void LeaderboardRankLineWidget::Initialize()
{
    _playerCartoucheWidget->Init();
}

// `isMe` and `isFromMyGuild` are separate: a guild mate's row has the second flag alone and so
// keeps the normal background.
void LeaderboardRankLineWidget::SetContent(const std::string& playerId, bool isMe, bool isFromMyGuild,
                                           const std::string& rankValue, const std::string& pointsValue,
                                           Ref<Sprite> playerPortrait, Ref<Sprite> playerRankOutline,
                                           Ref<Sprite> playerRankIcon, int playerLevel, const std::string& playerName,
                                           const std::string& playerGuildName)
{
    SetTexts(isMe, rankValue, pointsValue);
    _playerCartoucheWidget->SetPlayerCartouche(playerId, playerName, playerGuildName, isFromMyGuild,
                                               std::move(playerPortrait), std::move(playerRankOutline),
                                               std::move(playerRankIcon), playerLevel);
    // Both plates are set on every call, since this row may have shown a guild before and would
    // otherwise keep that plate visible too.
    _playerCartoucheWidget->Owner().SetActive(true);
    _guildCartoucheWidget->Owner().SetActive(false);
}

void LeaderboardRankLineWidget::SetContentGuild(bool isMyGuild, const std::string& position,
                                                const std::string& pointsValue, Ref<Sprite> guildPortrait,
                                                Ref<Sprite> guildRankOutline, const std::string& guildName)
{
    SetTexts(isMyGuild, position, pointsValue);
    _guildCartoucheWidget->SetGuildCartouche(std::move(guildPortrait), std::move(guildRankOutline), guildName);
    _guildCartoucheWidget->Owner().SetActive(true);
    _playerCartoucheWidget->Owner().SetActive(false);
}

void LeaderboardRankLineWidget::SetTexts(bool isMine, const std::string& rankValue, const std::string& pointsValue)
{
    // The sprite is chosen anew each time, so a row that was the viewer's own loses the accent
    // when it is filled for someone else.
    _backgroundImage->SetSprite(isMine ? _currentBackgroundSprite : _normalBackgroundSprite);
    _rankValue->SetText(Unicode::ToUpper(rankValue));
    _pointsValue->SetText(Unicode::ToUpper(pointsValue));
}

} // namespace Halberd

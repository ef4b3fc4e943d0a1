#pragma once

#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class GuildCartoucheWidget;
class PlayerCartoucheWidget;

/// A line of a leaderboard: the place, the points and the name plate of a player or of a guild. The viewer's own line
/// has the accent's background.
class LeaderboardRankLineWidget final : public Component
{
    DECLARE_TYPE(LeaderboardRankLineWidget, Component);

public:
    static void Describe(TypeBuilder<LeaderboardRankLineWidget>& type);

    void Initialize();

    /// `isFromMyGuild` colours the guild's name.
    void SetContent(const std::string& playerId, bool isMe, bool isFromMyGuild, const std::string& rankValue,
                    const std::string& pointsValue, Ref<Sprite> playerPortrait, Ref<Sprite> playerRankOutline,
                    Ref<Sprite> playerRankIcon, int playerLevel, const std::string& playerName,
                    const std::string& playerGuildName);
    void SetContentGuild(bool isMyGuild, const std::string& position, const std::string& pointsValue,
                         Ref<Sprite> guildPortrait, Ref<Sprite> guildRankOutline, const std::string& guildName);

private:
    void SetTexts(bool isMine, const std::string& rankValue, const std::string& pointsValue);

    Handle<Image> _backgroundImage;
    Handle<CustomText> _rankValue;
    Handle<CustomText> _pointsValue;
    Handle<PlayerCartoucheWidget> _playerCartoucheWidget;
    Handle<GuildCartoucheWidget> _guildCartoucheWidget;
    Ref<Sprite> _currentBackgroundSprite;
    Ref<Sprite> _normalBackgroundSprite;
};

class LeaderboardRankLinePoolWidget final : public TilePoolWidget<LeaderboardRankLineWidget>
{
    DECLARE_TYPE(LeaderboardRankLinePoolWidget, TilePoolWidget);
};

} // namespace Halberd

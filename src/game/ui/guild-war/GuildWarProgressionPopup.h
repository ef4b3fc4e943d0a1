#pragma once

#include "framework/popups/BasePopup.h"
#include "game/kit/toolkit/AbstractWidget.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

#include <vector>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class ConstantsConfigModel;
class CustomText;
class GuildModel;
class GuildPortraitWidget;
class PlayerPortraitWidget;
class PlayerProgressionModel;
class PvpModel;

/// One war battle of a member: won, still to play, or out of reach with no life left.
class GuildWarProgressionBattleWidget final : public Component
{
    DECLARE_TYPE(GuildWarProgressionBattleWidget, Component);

public:
    static void Describe(TypeBuilder<GuildWarProgressionBattleWidget>& type);

    void SetGuildeProgressionBattle(bool isDone, bool hasLifeLeft);

private:
    Handle<Image> _background;
    Handle<Image> _progressionImage;
    Ref<Sprite> _checkIcon;
    Ref<Sprite> _lockIcon;
    Ref<Sprite> _crossIcon;
};

/// A member's line of the war: portrait, name and guild rank, the points scored, the lives left and a marker per
/// war battle.
class GuildWarProgressionLineWidget final : public AbstractWidget
{
    DECLARE_TYPE(GuildWarProgressionLineWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<GuildWarProgressionLineWidget>& type);

    void Init(Ref<Sprite> lifeIcon, Ref<Sprite> pointsIcon);
    void SetGuildProgressionLine(const std::string& playerId, bool isMe, const std::string& playerName,
                                 const std::string& playerRank, Ref<Sprite> playerPortrait, Ref<Sprite> rankOutline,
                                 Ref<Sprite> rankIcon, int level, int playerProgression, int playerPoints,
                                 int playerLives);

private:
    Handle<PlayerPortraitWidget> _playerPortrait;
    Handle<Image> _background;
    Handle<Image> _livesIcon;
    Handle<Image> _pointsIcon;
    Handle<CustomText> _playerName;
    Handle<CustomText> _playerRank;
    Handle<CustomText> _playerPoints;
    Handle<CustomText> _playerLives;
    Handle<CustomText> _completedText;
    std::vector<Handle<GuildWarProgressionBattleWidget>> _playerProgressionWidgets;
};

class GuildWarProgressionLinePoolWidget final : public TilePoolWidget<GuildWarProgressionLineWidget>
{
    DECLARE_TYPE(GuildWarProgressionLinePoolWidget, TilePoolWidget<GuildWarProgressionLineWidget>);

public:
    static void Describe(TypeBuilder<GuildWarProgressionLinePoolWidget>&) {}
};

/// The own guild's standing in the running war, and a line per member who takes part, best score first.
class GuildWarProgressionPopup final : public BasePopup<GuildWarProgressionPopup>
{
    DECLARE_TYPE(GuildWarProgressionPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GuildWarProgressionPopup>& type);

private:
    void Initialize() override;
    void OnDestroy() override;

    void PopupOpenedHandler();
    void RefreshGuildData();
    void RefreshGuildPortrait();
    void RefreshGuildMembersProgression();
    void OnGuildMembersScoreUpdated();

    Handle<GuildPortraitWidget> _guildPortrait;
    Handle<Image> _guildPointIcon;
    Handle<CustomText> _guildName;
    Handle<CustomText> _guildPosition;
    Handle<CustomText> _guildPower;
    Handle<CustomText> _guildMemberNumber;
    Handle<CustomText> _totalScore;
    Handle<GuildWarProgressionLinePoolWidget> _linePool;

    Handle<ConstantsConfigModel> _constantModel;
    Handle<GuildModel> _guildModel;
    Handle<PvpModel> pvpModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

} // namespace Halberd

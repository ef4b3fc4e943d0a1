#pragma once

#include "base/signals/Signal.h"
#include "framework/popups/BasePopup.h"
#include "game/kit/toolkit/AbstractWidget.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Tessel {
class Timer;
}

namespace Halberd {

class ApplicationStateProxyService;
class ConstantsConfigModel;
class DateModel;
class GuildModel;
class HB_StandardButton;
class PlayerPortraitWidget;
class PlayerProgressionModel;
class PlayerSessionModel;
class PvpModel;

/// One member's line of the enlistment: their place, portrait and name, the attempts they have left and the tokens
/// they have collected.
class GuildEnlistmentProgressionLineWidget final : public AbstractWidget
{
    DECLARE_TYPE(GuildEnlistmentProgressionLineWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<GuildEnlistmentProgressionLineWidget>& type);

    void Init(const std::string& pButtonTitle, Ref<Sprite> pOverrideAttackIcon);
    void SetPlayerLine(int pPlayerPosition, const std::string& playerId, bool isMe, const std::string& playerName,
                       Ref<Sprite> playerPortrait, Ref<Sprite> rankOutline, Ref<Sprite> rankIcon, int level,
                       int pAttempts, int pMaxAttempts, int pIntelCount);

    Signal<> onPlayerDetailsRequested;

private:
    Handle<Image> _background;
    Handle<Text> _playerPosition;
    Handle<Text> _playerName;
    Handle<Text> _attackCount;
    Handle<Text> _intelCount;
    Handle<PlayerPortraitWidget> _playerPortrait;
    Handle<Image> _attackIcon;
    Handle<HB_StandardButton> _showPlayerDetailsButton;
};

class GuildEnlistmentProgressionLinePoolWidget final : public TilePoolWidget<GuildEnlistmentProgressionLineWidget>
{
    DECLARE_TYPE(GuildEnlistmentProgressionLinePoolWidget, TilePoolWidget<GuildEnlistmentProgressionLineWidget>);

public:
    static void Describe(TypeBuilder<GuildEnlistmentProgressionLinePoolWidget>&) {}
};

/// The guild's progress in a war's enlistment: the player's soldiers that the guild has unlocked, the members taking
/// part, the time to the matchmaking, and the members by the tokens that they have collected. It leads to the war
/// company and to the guild's information.
class GuildEnlistmentPopup final : public BasePopup<GuildEnlistmentPopup>
{
    DECLARE_TYPE(GuildEnlistmentPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GuildEnlistmentPopup>& type);

private:
    void Initialize() override;
    void OnDestroy() override;

    void RefreshEnlistmentGuildInfo();
    void RefreshGuildMembers();
    void RefreshMatchmakingTime();
    void OnMatchmakingTimeUpdateNeeded(Tessel::Timer& timer);
    void OnShowWarCompanyButtonClicked(int);
    void OnPlayerDetailsRequested();
    void PopupClosedHandler(IPopup& popup);
    void StopTimer();

    Handle<HB_StandardButton> _showWarCompanyButton;
    Handle<Text> _guildSoldierCount;
    Handle<Text> _participatingCount;
    Handle<Text> _matchmakingTime;
    Handle<GuildEnlistmentProgressionLinePoolWidget> _linePool;

    Handle<GuildModel> _guildModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<DateModel> _dateModel;
    Handle<PvpModel> _pvpModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<ConstantsConfigModel> _constantModel;
    Ref<Tessel::Timer> _matchmakingTimer;
};

} // namespace Halberd

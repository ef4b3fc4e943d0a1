#pragma once

#include "base/object/Delegate.h"
#include "base/signals/Signal.h"
#include "game/data/leaderboards/TopPlayersLeaderboard.h"
#include "game/data/pvp/PvpRank.h"
#include "game/kit/toolkit/progress-line/Node.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Halberd {

class BasicHeaderWidget;
class CustomText;
class HB_BaseButton;
class HB_LoadingButton;
class SoldierRankWidget;

/// What the board at the end of the season's line shows.
struct PvpHubTopPlayersData
{
    /// None while the elite has not been fetched.
    const TopPlayersLeaderboard* data = nullptr;

    /// Lowest first.
    std::vector<Ref<PvpRank>> ranks;
    Delegate<void(int)> eliteLeaderboardClicked;
    bool isLeaderboardValid = false;
    std::string invalidLeaderboardFloadingText;
    int buttonState = 0;
    bool isTopElitePlayersLoading = false;
};

/// One player's slot on the board, or an empty one.
class PvpHubLeaderboardUserPopulator final : public Component
{
    DECLARE_TYPE(PvpHubLeaderboardUserPopulator, Component);

public:
    static void Describe(TypeBuilder<PvpHubLeaderboardUserPopulator>& type);

    /// An empty text leaves the one shown.
    void Populate(Ref<Sprite> portrait, Ref<Sprite> rankIcon, const std::string& level, const std::string& username,
                  const std::string& guildname, const std::string& points, Ref<Sprite> pointsIcon,
                  const std::string& playerId, bool na);
    void Populate(Ref<Sprite> portrait, Ref<Sprite> rankIcon, int level, const std::string& username,
                  const std::string& guildname, int points, Ref<Sprite> pointIcon, const std::string& playerId = {});
    void PopulateNA(Ref<Sprite> rankIcon, Ref<Sprite> pointIcon);

    /// With the slot's player id.
    Signal<const std::string&> portraitClickAction;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ClickOnPortrait(int buttonState);

    Handle<Image> _portrait;
    Handle<Image> _rankIcon;
    Handle<HB_BaseButton> _portraitButton;
    Handle<CustomText> _level;
    Handle<BasicHeaderWidget> _username;
    Handle<BasicHeaderWidget> _guildName;
    Handle<CustomText> _points;
    Handle<Image> _pointsIcon;
    Handle<SceneObject> _naMark;
    std::vector<Handle<SceneObject>> _objectsNeedToBeHiddenWhileNaMode;
    std::string _playerId;
};

/// The three best of the elite rank, or the one to beat for a player of the elite, and the way to its leaderboard.
class PvpHubLeaderboardPopulator final : public ProgressLine::Populator<PvpHubTopPlayersData>
{
    DECLARE_TYPE(PvpHubLeaderboardPopulator, Populator);

public:
    static void Describe(TypeBuilder<PvpHubLeaderboardPopulator>& type);

    static constexpr int TOP_PLAYERS_COUNT = 3;

    static Ref<Sprite> GetTopRankIcon(const PvpHubTopPlayersData& data);
    static std::string GetPlayerFullUsername(const SoloPvpLeaderboardRecord& player);

protected:
    void OnStart() override;
    void DoPopulate(const PvpHubTopPlayersData& data) override;

private:
    void EnableEliteLeaderboardButton(const PvpHubTopPlayersData& data);
    void PopulateSinglePlayerData(const PvpHubTopPlayersData& data, PvpHubLeaderboardUserPopulator& userPopulator,
                                  const SoloPvpLeaderboardRecord& player);
    void SetNotAvailable(const PvpHubTopPlayersData& data, int fromIndex);
    void ShowInvalidLeaderboardFloatingText(int state);
    void OnClickPortrait(const std::string& playerId);

    std::vector<Handle<PvpHubLeaderboardUserPopulator>> _topPlayers;
    Handle<PvpHubLeaderboardUserPopulator> _closestPlayer;
    Handle<SceneObject> _closestPlayerRoot;
    Handle<SceneObject> _eliteLeaderboardRoot;
    Handle<HB_LoadingButton> _eliteLeaderboardButton;
    Handle<SceneObject> _loadingMarker;
    Handle<SceneObject> _playersListObject;
    std::string _floatingText;
};

/// The board as an item of the season's line.
class PvpHubLeaderboardWidget final : public ProgressLine::Node<PvpHubLeaderboardPopulator>
{
    DECLARE_TYPE(PvpHubLeaderboardWidget, Node);
};

/// A small portrait of one soldier for PvP lists.
class PvPSoldierPortraitWidget final : public Component
{
    DECLARE_TYPE(PvPSoldierPortraitWidget, Component);

public:
    static void Describe(TypeBuilder<PvPSoldierPortraitWidget>& type);

    void SetPvPSoldierPortrait(Ref<Sprite> portraitSprite, Ref<Sprite> roleIcon, int powerValue, int rank);
    void SetSoldierPortrait(Ref<Sprite> portraitSprite);
    void SetRoleIcon(Ref<Sprite> roleIcon);
    void SetPower(int powerValue);
    void SetRank(int rank);
    void SetName(const std::string& first, const std::string& second);

    /// Hides the widget and every rectangle beneath it.
    void ForceDisableGraphics();

private:
    void OnDestroy() override;

    Handle<Image> portrait;
    Handle<Image> role;
    Handle<CustomText> power;
    Handle<SoldierRankWidget> rankWidget;
    Handle<CustomText> firstName;
    Handle<CustomText> secondName;
    std::optional<std::vector<Handle<RectTransform>>> chachedObjectsToForcedDisable;
};

} // namespace Halberd

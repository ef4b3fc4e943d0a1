#pragma once

#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_StandardButton;
class PlayerPortraitWidget;

/// A place on a solo leaderboard: the position, the portrait and the points.
class LeaderboardUserInfoWidget : public InfiniteScrollItem
{
    DECLARE_TYPE(LeaderboardUserInfoWidget, InfiniteScrollItem);

public:
    static void Describe(TypeBuilder<LeaderboardUserInfoWidget>& type);

    static constexpr const char* POSITION_TEMPLATE = "#{0}";

    /// "1 234 567": groups of three digits parted by a blank.
    static std::string FormatPoints(uint32_t points);

    virtual void Populate(int position, uint32_t points);
    void Populate(const std::string& positionText, uint32_t points);
    virtual void ResetPopulation();

    /// Only while it has none.
    void TryPopulatePointsIcon(Ref<Sprite> icon);
    PlayerPortraitWidget& Portrait() const;

private:
    Handle<CustomText> _position;
    Handle<PlayerPortraitWidget> _portrait;
    Handle<CustomText> _points;
    Handle<Image> _pointsIcon;
};

/// The player's own place above a leaderboard, with the ways to it and to the top.
class LeaderboardPlayersInfoWidget : public LeaderboardUserInfoWidget
{
    DECLARE_TYPE(LeaderboardPlayersInfoWidget, LeaderboardUserInfoWidget);

public:
    static void Describe(TypeBuilder<LeaderboardPlayersInfoWidget>& type);

    HB_StandardButton& findMeButton();
    HB_StandardButton& goToTopButton();

    using LeaderboardUserInfoWidget::ResetPopulation;
    void ResetPopulation() override;
    virtual void ResetPopulation(Ref<Sprite> outline, Ref<Sprite> rankIcon);

private:
    void InitializeButtons();

    Handle<HB_StandardButton> _findMeButton;
    Handle<HB_StandardButton> _goToTopButton;
    Handle<Image> _emptyPlayersInfoOutline;
    Handle<Image> _emptyPlayersInfoRankIcon;
    bool _buttonsInitialized = false;
};

/// The player's place above the elite's leaderboard, which is empty while the player is not of the elite.
class EliteLeaderboardPlayersInfoWidget final : public LeaderboardPlayersInfoWidget
{
    DECLARE_TYPE(EliteLeaderboardPlayersInfoWidget, LeaderboardPlayersInfoWidget);

public:
    static void Describe(TypeBuilder<EliteLeaderboardPlayersInfoWidget>& type);

    void Clear();
    void Activate();

    using LeaderboardPlayersInfoWidget::ResetPopulation;
    void ResetPopulation() override;
    using LeaderboardUserInfoWidget::Populate;
    void Populate(int position, uint32_t points) override;

private:
    std::vector<Handle<SceneObject>> _activeModeObjects;
    std::vector<Handle<SceneObject>> _emptyModeObjects;
};

/// One line of a solo leaderboard.
class SoloPvpLeaderboardLineWidget final : public LeaderboardUserInfoWidget
{
    DECLARE_TYPE(SoloPvpLeaderboardLineWidget, LeaderboardUserInfoWidget);

public:
    static void Describe(TypeBuilder<SoloPvpLeaderboardLineWidget>& type);

    using LeaderboardUserInfoWidget::Populate;
    void Populate(int position, const std::string& playerName, const std::string& guildName, uint32_t points,
                  bool isMe);
    using LeaderboardUserInfoWidget::ResetPopulation;
    void ResetPopulation() override;
    void ResetPopulation(Ref<Sprite> backgroundSprite);

private:
    Handle<Image> _background;
    Handle<CustomText> _playerName;
    Handle<CustomText> _guildName;
    Ref<Sprite> _playerBackgroundSprite;
    Ref<Sprite> _opponentBackgroundSprite;
};

/// The season's time left and the share of all players ranked on the board.
class LeaderboardStatsWidget final : public Component
{
    DECLARE_TYPE(LeaderboardStatsWidget, Component);

public:
    static void Describe(TypeBuilder<LeaderboardStatsWidget>& type);

    static constexpr const char* FRACTION_VALUE_TEMPLATE = "{0}%";

    void Populate(const std::string& time, const std::string& fractionTitle, uint32_t fractionSize);
    void PopulateTimer(const std::string& time);

private:
    Handle<CustomText> _time;
    Handle<CustomText> _rankFractionTitle;
    Handle<CustomText> _rankFractionSize;
};

} // namespace Halberd

#pragma once

#include "engine/scene/Component.h"
#include "game/data/pvp/PvpRank.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Sprite;
class Template;
} // namespace Engine

namespace Halberd {

class CustomText;
class FillAmountMotionTween;
class ItemTileWidget;
class LootReward;
class PlayerCartoucheWidget;
class RankIcon3DView;

/// One line of the points that an arena fight brought: its title and its points.
class VictoryBonusWidget final : public Component
{
    DECLARE_TYPE(VictoryBonusWidget, Component);

public:
    static void Describe(TypeBuilder<VictoryBonusWidget>& type);

    void SetVictoryBonusInfos(const std::string& bonusTitle, int pointsValue, Ref<Sprite> pointsIcon);

private:
    Handle<CustomText> _pointsValue;
    Handle<CustomText> _bonusTitle;
    Handle<Image> _pointsIcon;
};

/// The reward panel of an arena fight: the opponent's card, or the points won, and the lines of bonus points.
class VictoryPointOnlyRewardsWidget final : public Component
{
    DECLARE_TYPE(VictoryPointOnlyRewardsWidget, Component);

public:
    static void Describe(TypeBuilder<VictoryPointOnlyRewardsWidget>& type);

    void Init();
    void SetPointsIcon(Ref<Sprite> pointsIconSprite);

    /// Rows are made as they are needed, and those beyond the titles hidden.
    void SetVictoryPointOnlyRewardsInfos(const std::string& titleBonus, const std::vector<std::string>& bonusTitles,
                                         const std::vector<int>& bonusPoints, Ref<Sprite> pointsIcon);
    void SetOpponentInfos(const std::string& opponentText, const std::string& playerId, const std::string& name,
                          const std::string& guildName, bool isInSameGuild, Ref<Sprite> playerPortrait,
                          Ref<Sprite> rankOutline, Ref<Sprite> rankIcon, int level);
    void SetPointsRewardInfo(int pointsWon);

private:
    Handle<SceneObject> _opponentBlock;
    Handle<CustomText> _opponentText;
    Handle<PlayerCartoucheWidget> _opponentData;
    Handle<SceneObject> _pointsRewardBlock;
    Handle<CustomText> _pointsWonValue;
    Handle<Image> _pointsRewardBlockPointIcon;
    Handle<SceneObject> _bonusPointsRewardBlock;
    Handle<CustomText> _bonusPointText;
    Handle<SceneObject> _bonusPointsParent;
    Ref<Template> _victoryBonusTemplate;
    std::vector<Handle<VictoryBonusWidget>> _bonusPointBlocks;
};

/// The player's arena rank after a fight: its 3D icon, its name and the way to the next rank, or the points at the
/// last one.
class PvPRankWidget final : public Component
{
    DECLARE_TYPE(PvPRankWidget, Component);

public:
    static void Describe(TypeBuilder<PvPRankWidget>& type);

    /// `rankIconSprite` is not drawn: the 3D icon shows the rank.
    void SetPvPRankInfos(const PvpRank& currentRank, const PvpRank* previousRank, bool hasUpdatedRank,
                         int rankingPoints, const std::vector<Ref<PvpRank>>& ranks, Ref<Sprite> rankIconSprite,
                         Ref<Sprite> pointIcon, const std::string& nextRankText, int pointsWon);

    static constexpr const char* RANK_ANIMATION = "EvRankUpAnimation";

private:
    Handle<CustomText> _rankValue;
    Handle<CustomText> _nextRankCurrentGoalValue;
    Handle<CustomText> _nextRankCurrentProgressValue;
    Handle<CustomText> _maxRankText;
    Handle<CustomText> _maxRankPointValue;
    Handle<CustomText> _nextRankText;
    Handle<CustomText> _pointsWon;
    Handle<Image> _maxRankPointsIcon;
    Handle<Image> _pointsIcon;
    Handle<Image> _nextRankCompletionGauge;
    Handle<SceneObject> _rankProgression;
    Handle<FillAmountMotionTween> _nextRankCompletionGaugeAnim;
    Handle<FillAmountMotionTween> _progressionGaugeAnim;
    Handle<RankIcon3DView> _rankIcon3DView;
};

/// The day's bonus mission of the arena on a result: its progress and the reward it gives, or that the keys are full.
class BonusMissionWidget final : public Component
{
    DECLARE_TYPE(BonusMissionWidget, Component);

public:
    static void Describe(TypeBuilder<BonusMissionWidget>& type);

    void Init();
    void SetBonusMissionInfos(const std::string& description, int keyQuantity, int maxKeyQuantity, int currentGoal,
                              int currentProgress, const LootReward& missionReward, Ref<Sprite> rewardSprite);

private:
    Handle<SceneObject> _bonusMissionProgression;
    Handle<SceneObject> _keyCapReachedText;
    Handle<CustomText> _bonusMissionText;
    Handle<CustomText> _bonusMissionDesc;
    Handle<CustomText> _bonusMissionCurrentGoalValue;
    Handle<CustomText> _bonusMissionCurrentProgressValue;
    Handle<Image> _bonusMissionCompletionGauge;
    Handle<SceneObject> _rewardParent;
    Ref<Template> _rewardTemplate;
    Handle<ItemTileWidget> _bonusMissionReward;
};

} // namespace Halberd

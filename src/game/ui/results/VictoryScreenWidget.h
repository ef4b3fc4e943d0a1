/*
 * Declares the face of a battle's result screen as a flat set of calls: switches that turn blocks
 * on or off, setters that fill them with ready-made texts, numbers and sprites, and two getters
 * that hand out buttons. Data flows one way, from the owning screen into the child widgets and
 * texts held as handles, and no setter returns anything. Showing a block and filling it are
 * separate calls, so a caller has to make both. Apart from the handles, the object stores a single
 * flag, which ties the calls to a set-up through Initialize.
 */
#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "game/kit/toolkit/buttons/ButtonStateContext.h"

#include <string>
#include <vector>

namespace Engine {
// Forward declarations are enough here, because the header names these types only behind Handle or
// Ref, or as references and pointers. Code that calls into one of them has to include its own
// header.
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class GuildPvPRewardWidget;
class BonusMissionWidget;
class HB_StandardButton;
class HB_StandardIconButton;
class ItemPoolWidget;
class LootReward;
class MissionObjectiveBiggerWidget;
class MissionObjectiveWidget;
class PveVictoryRecapWidget;
class PvPRankWidget;
class PvpRank;
class VictoryPointOnlyRewardsWidget;
class SkipMotionButton;
class TutorialModel;

/// The layout of a battle's result: the big outcome title, the rewards, the most valuable soldier's side, the
/// objectives, the player's experience, the mode blocks and the buttons. It only shows what its screen gives it.
class VictoryScreenWidget final : public Component
{
    DECLARE_TYPE(VictoryScreenWidget, Component);

public:
    static void Describe(TypeBuilder<VictoryScreenWidget>& type);

    /// May run again; the buttons and the objective headers are set up once.
    void Initialize();

    // Handed out as references, so there is no way to answer that a button is missing: the handle
    // behind it has to be filled before the call. The method is const, yet the caller gets a
    // button that it can change.
    HB_StandardButton& GetContinueButton() const;
    HB_StandardButton& GetSoldierListButton() const;

    void HideAll();

    // From here on, these switches carry visibility alone. A block with content, such as the guild
    // reward, has its own filling call further down, and neither declaration promises to do the
    // other's work.
    void SetVictoryScreenRootActive(bool isActive);
    void SetRootBackgroundActive(bool isActive);
    void SetBattleRecapButtonActive(bool isActive);
    void SetBigTitleActive(bool isActive);
    void SetMissionObjectiveSimpleHeaderActive(bool isActive);
    void SetDefeatGenericBlockActive(bool isActive);
    void SetNoRewardsActive(bool isActive);
    void SetEventMilestoneCanvasActive(bool isActive);
    void SetEventMilestoneBlockActive(bool isActive);
    void SetRewardListActive(bool isActive);
    void SetEventRankingBlockActive(bool isActive);
    void SetBonusMissionParentActive(bool isActive);
    void SetPvpRankParentActive(bool isActive);
    void SetGuildPvpRewardWidgetActive(bool isActive);
    void SetGuildEnlistmentRewardWidgetActive(bool isActive);
    void SetLeftSideActive(bool isActive);
    void SetObjectivesBiggerBlockActive(bool isActive);
    void SetPveVictoryRecapWidgetActive(bool isActive);
    void SetVictoryPointsOnlyActive(bool isActive);
    void SetMissionNameActive(bool isActive);

    // Both arguments are strings, arena first, so swapped names would still compile.
    void SetMissionName(const std::string& arena, const std::string& mission);
    // Three sprites of the same type follow each other, in the order rank, guild, points. The
    // compiler can't notice a swap, so check the order at the call. The position is a number,
    // while the score and the points won arrive as finished text.
    void SetGuildPvpRewardWidget(const std::string& rankName, const std::string& score, Ref<Sprite> rankIcon,
                                 Ref<Sprite> guildIcon, Ref<Sprite> pointIcon, const std::string& pointWon,
                                 int position);
    // Close to the call above, but the third sprite is the war company's icon and not the points
    // icon, and the progress comes as text that the caller has already formatted.
    void SetGuildEnlistmentRewardWidget(const std::string& guildName, const std::string& warCompanyText,
                                        Ref<Sprite> rankIcon, Ref<Sprite> guildIcon, Ref<Sprite> warCompanyIcon,
                                        const std::string& warCompanyProgress);
    void SetBigTitleText(const std::string& text);
    void SetMvpName(const std::string& text, Color color);
    // No win flag is passed: the caller picks the words and the colour, and says apart from them
    // whether the defeat text shows. A new kind of outcome therefore needs no new case in this
    // signature.
    void SetVictoryTitle(const ReadableText& victoryText, Color victoryColor, bool isDefeatTextActive);

    void SetMissionObjectiveSimpleHeader(int missionObjective, bool setWithAnim);
    void PlayMissionObjectiveSimpleHeaderAnim();

    /// A negative `deltaTime` shows the overrun, at least one second of it.
    void SetPveObjectives(int missionObjective, const std::string& timeObjective, float deltaTime, int numberOfDeath);

    void SetEventPositionValueText(const std::string& text);
    void SetEventMilestoneValue(const std::string& text);
    /// A goal of 0 shows a full gauge and no goal.
    void SetEventMilestone(Color gaugeColor, int goalValue, int currentPoints);

    // Tiles are addressed by index and filled one call at a time. RewardListEndOfRefresh then
    // takes the count for the list as a whole, so it belongs after the last tile.
    void SetRewardTile(int index, Ref<Sprite> icon, int quantity, uint32_t itemId, int mask);
    void RewardListEndOfRefresh(int count);
    void SetRewardListIsAlignementDynamic(bool isDynamic);

    void EnableSkipMotion(ButtonCallback callback, const TutorialModel& tutorialModel);
    void DisableSkipMotion();

    // Five integers in a row, so their order matters: level, new level, current experience, goal,
    // experience won. Here the current value comes before the goal, while SetEventMilestone and
    // SetBonusMissionWidget take the goal first.
    void SetPveVictoryRecapWidget(const std::string& playerId, Ref<Sprite> playerPortrait, Ref<Sprite> rankOutline,
                                  Ref<Sprite> rankIcon, int level, int newLevel, int currentPlayerExp,
                                  int goalPlayerExp, int expWon, Ref<Sprite> playerExpIcon);

    void SetPointsIcon(Ref<Sprite> pointsIconSprite);

    // The arena's blocks
    void SetBonusPointsRewards(const std::string& titleBonus, const std::vector<std::string>& bonusTitles,
                               const std::vector<int>& bonusPoints, Ref<Sprite> pointsIcon);
    void SetOpponentInfos(const std::string& opponentText, const std::string& playerId, const std::string& name,
                          const std::string& guildName, bool isInSameGuild, Ref<Sprite> playerPortrait,
                          Ref<Sprite> rankOutline, Ref<Sprite> rankIcon, int level);
    /// The points won, shown in the opponent's place.
    void SetRewardPoints(int pointsWon);
    // The goal comes before the progress, but the key quantity comes before its maximum, so the
    // two pairs run in opposite orders.
    void SetBonusMissionWidget(const std::string& description, int keyQuantity, int maxKeyQuantity, int currentGoal,
                               int currentProgress, const LootReward& missionReward, Ref<Sprite> rewardSprite);
    // The current rank is a reference and must exist. The previous one is a pointer, which lets a
    // caller pass null when there is no earlier rank to compare with.
    void SetPvpRankWidget(const PvpRank& currentRank, const PvpRank* previousRank, bool hasUpdatedRank,
                          int rankingPoints, const std::vector<Ref<PvpRank>>& ranks, Ref<Sprite> rankIconSprite,
                          Ref<Sprite> pointIcon, const std::string& nextRankText, int pointsWonQuantity);

private:
    /// Between the line that says a battle brought no rewards and the day's bonus card on its right.
    static constexpr float BONUS_MISSION_GAP = 16;

    void InitializationComplete();

    // Typed as plain scene objects, these handles give access to a block as a whole. Its texts and
    // images are reached through the typed handles that follow.
    Handle<SceneObject> _rootRewardScreen;
    Handle<SceneObject> _rootBackground;
    Handle<SceneObject> _leftSide;
    Handle<SceneObject> _pvpRankParent;
    Handle<SceneObject> _bonusMissionParent;
    Handle<SceneObject> _eventRankingBlock;
    Handle<SceneObject> _eventMilestoneBlock;
    Handle<SceneObject> _eventMilestoneCanvas;
    Handle<SceneObject> _objectivesBiggerBlock;
    Handle<SceneObject> _defeatGenericBlock;
    Handle<SceneObject> _noRewardsTitle;
    Handle<CustomText> _outcomeSmallTitle;
    Handle<CustomText> _mvpName;
    Handle<CustomText> _titleRewards;
    Handle<CustomText> _eventPositionValue;
    Handle<CustomText> _eventMilestoneValue;
    Handle<CustomText> _eventCurrentGoalValue;
    Handle<CustomText> _eventCurrentProgressionValue;
    Handle<CustomText> _defeatText;
    Handle<CustomText> _arenaName;
    Handle<CustomText> _missionName;
    Handle<HB_StandardButton> _continueButton;
    Handle<HB_StandardButton> _soldierListButton;
    Handle<HB_StandardIconButton> _battleRecapButton;
    Handle<Image> _eventMilestoneProgressionGauge;
    Handle<Image> _eventMilestonePointsIcon;
    Handle<ItemPoolWidget> _rewardList;
    Handle<MissionObjectiveWidget> _missionObjectiveSimpleHeader;
    Handle<MissionObjectiveBiggerWidget> _missionObjectivesHeader;
    Handle<CustomText> _outcomeBigTitle;
    // The blocks of the other modes' results. A campaign result only hides them.
    Handle<GuildPvPRewardWidget> _guildPvPRewardWidget;
    // The same widget type as the guild reward above, but a second instance, filled by its own
    // setter with the war company's data.
    Handle<GuildPvPRewardWidget> _guildEnlistmentRewardWidget;
    Handle<SceneObject> _victoryPointsOnly;
    Handle<VictoryPointOnlyRewardsWidget> _victoryPointOnlyRewards;
    Handle<BonusMissionWidget> _bonusMissionWidget;
    Handle<PvPRankWidget> _pvpRankWidget;
    Handle<PveVictoryRecapWidget> _pveVictoryRecapWidget;
    Handle<SkipMotionButton> _tapToSkipMotion;

    // Remembers that the one-time part of Initialize has run. Without it, a second call would set
    // up the buttons and headers again.
    bool _isInit = false;
};

} // namespace Halberd

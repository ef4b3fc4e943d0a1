/*
 * Drives a result screen shared by PvE, arena, event and guild battles. HideAll clears most
 * blocks, then the caller switches on those its battle needs and fills them. For most blocks
 * showing and filling are separate calls, but SetVictoryTitle and SetPveObjectives do both, so
 * they belong after HideAll. The larger panels are child widgets, to which this class hands the
 * data on. Initialize has to run before the child widgets are used.
 */
#include "game/ui/results/VictoryScreenWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/SkipMotionButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/results/GuildPvPRewardWidget.h"
#include "game/ui/results/PveVictoryRecapWidget.h"
#include "game/ui/results/PvpResultWidgets.h"
#include "game/ui/results/objectives/MissionObjectiveWidgets.h"

#include <cmath>
#include <fmt/format.h>

namespace Halberd {

// Each string names one handle for the engine, so it must stay in step with the data that refers
// to it. Every field is marked required, and the other methods rely on that: they dereference the
// handles without testing them.
void VictoryScreenWidget::Describe(TypeBuilder<VictoryScreenWidget>& type)
{
    type.Field("rootRewardScreen", &Self::_rootRewardScreen).Required();
    type.Field("rootBackground", &Self::_rootBackground).Required();
    type.Field("leftSide", &Self::_leftSide).Required();
    type.Field("pvpRankParent", &Self::_pvpRankParent).Required();
    type.Field("bonusMissionParent", &Self::_bonusMissionParent).Required();
    type.Field("eventRankingBlock", &Self::_eventRankingBlock).Required();
    type.Field("eventMilestoneBlock", &Self::_eventMilestoneBlock).Required();
    type.Field("eventMilestoneCanvas", &Self::_eventMilestoneCanvas).Required();
    type.Field("objectivesBiggerBlock", &Self::_objectivesBiggerBlock).Required();
    type.Field("defeatGenericBlock", &Self::_defeatGenericBlock).Required();
    type.Field("noRewardsTitle", &Self::_noRewardsTitle).Required();
    type.Field("outcomeSmallTitle", &Self::_outcomeSmallTitle).Required();
    type.Field("mvpName", &Self::_mvpName).Required();
    type.Field("titleRewards", &Self::_titleRewards).Required();
    type.Field("eventPositionValue", &Self::_eventPositionValue).Required();
    type.Field("eventMilestoneValue", &Self::_eventMilestoneValue).Required();
    type.Field("eventCurrentGoalValue", &Self::_eventCurrentGoalValue).Required();
    type.Field("eventCurrentProgressionValue", &Self::_eventCurrentProgressionValue).Required();
    type.Field("defeatText", &Self::_defeatText).Required();
    type.Field("arenaName", &Self::_arenaName).Required();
    type.Field("missionName", &Self::_missionName).Required();
    type.Field("continueButton", &Self::_continueButton).Required();
    type.Field("soldierListButton", &Self::_soldierListButton).Required();
    type.Field("battleRecapButton", &Self::_battleRecapButton).Required();
    type.Field("eventMilestoneProgressionGauge", &Self::_eventMilestoneProgressionGauge).Required();
    type.Field("eventMilestonePointsIcon", &Self::_eventMilestonePointsIcon).Required();
    type.Field("rewardList", &Self::_rewardList).Required();
    type.Field("missionObjectiveSimpleHeader", &Self::_missionObjectiveSimpleHeader).Required();
    type.Field("missionObjectivesHeader", &Self::_missionObjectivesHeader).Required();
    type.Field("outcomeBigTitle", &Self::_outcomeBigTitle).Required();
    type.Field("guildPvPRewardWidget", &Self::_guildPvPRewardWidget).Required();
    type.Field("guildEnlistmentRewardWidget", &Self::_guildEnlistmentRewardWidget).Required();
    type.Field("victoryPointsOnly", &Self::_victoryPointsOnly).Required();
    type.Field("victoryPointOnlyRewards", &Self::_victoryPointOnlyRewards).Required();
    type.Field("bonusMissionWidget", &Self::_bonusMissionWidget).Required();
    type.Field("pvpRankWidget", &Self::_pvpRankWidget).Required();
    type.Field("pveVictoryRecapWidget", &Self::_pveVictoryRecapWidget).Required();
    type.Field("tapToSkipMotion", &Self::_tapToSkipMotion).Required();
}

// May be called more than once: the reward list is initialised on every call, the buttons and
// child widgets only on the first, as _isInit records.
void VictoryScreenWidget::Initialize()
{
    // Alignment starts out dynamic. SetRewardListIsAlignementDynamic can change it later, but
    // another Initialize passes true again.
    _rewardList->Init(/*isDynamicallyAlign=*/true, /*containSearchedItem=*/true, /*containPointTile=*/false);
    if (!_isInit) {
        InitializationComplete();
    }
}

void VictoryScreenWidget::InitializationComplete()
{
    _continueButton->InitButton();
    _soldierListButton->InitButton();
    _missionObjectiveSimpleHeader->Init();
    _missionObjectivesHeader->Init();
    _victoryPointOnlyRewards->Init();
    _bonusMissionWidget->Init();
    // Set last, so the flag is true only once all the calls above have returned.
    _isInit = true;
}

// HideAll hides this button and the soldier list button, and neither has a setter here that shows
// it again. The caller does that through the references these two getters return.
HB_StandardButton& VictoryScreenWidget::GetContinueButton() const
{
    return *_continueButton;
}

HB_StandardButton& VictoryScreenWidget::GetSoldierListButton() const
{
    return *_soldierListButton;
}

// Gives each result a blank start, so that blocks of an earlier one do not show through. The root,
// the background, the bigger objectives block, the MVP's name and the skip button are not touched
// and keep their state, so they have to be set on their own.
void VictoryScreenWidget::HideAll()
{
    SetBigTitleActive(false);
    SetMissionObjectiveSimpleHeaderActive(false);
    // SetPveObjectives is what shows this header again.
    _missionObjectivesHeader->Owner().SetActive(false);
    _defeatText->Owner().SetActive(false);
    // The list needs its own call, because SetRewardListActive below reaches only the title.
    _rewardList->Owner().SetActive(false);
    SetRewardListActive(false);
    // Besides hiding the card, this gives the no-rewards line its whole width back, so each result
    // starts from the same layout.
    SetBonusMissionParentActive(false);
    SetPvpRankParentActive(false);
    SetBattleRecapButtonActive(false);
    _soldierListButton->Owner().SetActive(false);
    _continueButton->Owner().SetActive(false);
    _outcomeSmallTitle->Owner().SetActive(false);
    SetLeftSideActive(false);
    SetEventRankingBlockActive(false);
    SetEventMilestoneBlockActive(false);
    SetEventMilestoneCanvasActive(false);
    SetGuildPvpRewardWidgetActive(false);
    SetGuildEnlistmentRewardWidgetActive(false);
    SetPveVictoryRecapWidgetActive(false);
    SetVictoryPointsOnlyActive(false);
    SetMissionNameActive(false);
    SetDefeatGenericBlockActive(false);
    SetNoRewardsActive(false);
}

void VictoryScreenWidget::SetVictoryScreenRootActive(bool isActive)
{
    _rootRewardScreen->SetActive(isActive);
}

void VictoryScreenWidget::SetRootBackgroundActive(bool isActive)
{
    _rootBackground->SetActive(isActive);
}

void VictoryScreenWidget::SetBattleRecapButtonActive(bool isActive)
{
    _battleRecapButton->Owner().SetActive(isActive);
}

void VictoryScreenWidget::SetBigTitleActive(bool isActive)
{
    _outcomeBigTitle->Owner().SetActive(isActive);
}

void VictoryScreenWidget::SetMissionObjectiveSimpleHeaderActive(bool isActive)
{
    _missionObjectiveSimpleHeader->Owner().SetActive(isActive);
}

void VictoryScreenWidget::SetDefeatGenericBlockActive(bool isActive)
{
    _defeatGenericBlock->SetActive(isActive);
}

void VictoryScreenWidget::SetNoRewardsActive(bool isActive)
{
    _noRewardsTitle->SetActive(isActive);
}

void VictoryScreenWidget::SetEventMilestoneCanvasActive(bool isActive)
{
    _eventMilestoneCanvas->SetActive(isActive);
}

void VictoryScreenWidget::SetEventMilestoneBlockActive(bool isActive)
{
    _eventMilestoneBlock->SetActive(isActive);
}

// Switches the title of the rewards and leaves the object of _rewardList as it is. Code that wants
// both shown or hidden must deal with each.
void VictoryScreenWidget::SetRewardListActive(bool isActive)
{
    _titleRewards->Owner().SetActive(isActive);
}

void VictoryScreenWidget::SetEventRankingBlockActive(bool isActive)
{
    _eventRankingBlock->SetActive(isActive);
}

// Switch the card through this method rather than by its object, or the no-rewards line keeps the
// width that suited the card's former state.
void VictoryScreenWidget::SetBonusMissionParentActive(bool isActive)
{
    _bonusMissionParent->SetActive(isActive);
    // The day's bonus card stands over the right end of the rewards, both by the right edge of the result: the line
    // that says a battle brought none keeps to the card's left, where it would run on under it, and takes the whole
    // width without it.
    const float cardRoom =
        isActive ? _bonusMissionParent->RequireComponent<RectTransform>().SizeDelta().x + BONUS_MISSION_GAP : 0;
    auto& line = _noRewardsTitle->RequireComponent<RectTransform>();
    // A negative x pulls the right edge inwards: a card with a size delta of 300 gives -(300 +
    // BONUS_MISSION_GAP), a hidden card gives 0. The value is set outright, not added to the old
    // one, so repeated calls do not shrink the line further. The y offset is kept.
    line.SetOffsetMax({-cardRoom, line.OffsetMax().y});
}

void VictoryScreenWidget::SetPvpRankParentActive(bool isActive)
{
    _pvpRankParent->SetActive(isActive);
}

void VictoryScreenWidget::SetGuildPvpRewardWidgetActive(bool isActive)
{
    _guildPvPRewardWidget->Owner().SetActive(isActive);
}

void VictoryScreenWidget::SetGuildEnlistmentRewardWidgetActive(bool isActive)
{
    _guildEnlistmentRewardWidget->Owner().SetActive(isActive);
}

void VictoryScreenWidget::SetGuildPvpRewardWidget(const std::string& rankName, const std::string& score,
                                                  Ref<Sprite> rankIcon, Ref<Sprite> guildIcon, Ref<Sprite> pointIcon,
                                                  const std::string& pointWon, int position)
{
    _guildPvPRewardWidget->SetGuildPvPRankInfos(rankName, score, std::move(rankIcon), std::move(guildIcon),
                                                std::move(pointIcon), pointWon, position);
}

/// The same widget's lines, read as the guild's name and the war company's progress, without a place.
void VictoryScreenWidget::SetGuildEnlistmentRewardWidget(const std::string& guildName,
                                                         const std::string& warCompanyText, Ref<Sprite> rankIcon,
                                                         Ref<Sprite> guildIcon, Ref<Sprite> warCompanyIcon,
                                                         const std::string& warCompanyProgress)
{
    // The arguments fill the slots that SetGuildPvpRewardWidget uses: the guild's name stands for
    // the rank name, the company text for the score, the company icon for the point icon and the
    // progress for the points won. Many neighbours have the same type, so a swapped pair would
    // still compile.
    _guildEnlistmentRewardWidget->SetGuildPvPRankInfos(guildName, warCompanyText, std::move(rankIcon),
                                                       std::move(guildIcon), std::move(warCompanyIcon),
                                                       warCompanyProgress, 0);
}

void VictoryScreenWidget::SetLeftSideActive(bool isActive)
{
    _leftSide->SetActive(isActive);
}

void VictoryScreenWidget::SetObjectivesBiggerBlockActive(bool isActive)
{
    _objectivesBiggerBlock->SetActive(isActive);
}

void VictoryScreenWidget::SetPveVictoryRecapWidgetActive(bool isActive)
{
    _pveVictoryRecapWidget->Owner().SetActive(isActive);
}

void VictoryScreenWidget::SetVictoryPointsOnlyActive(bool isActive)
{
    _victoryPointsOnly->SetActive(isActive);
}

// Only the object of _arenaName is switched. _missionName follows only if it is nested under it in
// the scene, although SetMissionName fills both.
void VictoryScreenWidget::SetMissionNameActive(bool isActive)
{
    _arenaName->Owner().SetActive(isActive);
}

void VictoryScreenWidget::SetMissionName(const std::string& arena, const std::string& mission)
{
    _arenaName->SetText(arena);
    _missionName->SetText(mission);
}

void VictoryScreenWidget::SetBigTitleText(const std::string& text)
{
    _outcomeBigTitle->SetText(text);
}

void VictoryScreenWidget::SetMvpName(const std::string& text, Color color)
{
    _mvpName->SetText(text);
    _mvpName->SetColor(color);
}

// Shows the small title as well as filling it, unlike SetBigTitleText, which leaves visibility to
// SetBigTitleActive. The defeat text gets its colour even while hidden, and its wording is not set
// here.
void VictoryScreenWidget::SetVictoryTitle(const ReadableText& victoryText, Color victoryColor, bool isDefeatTextActive)
{
    _outcomeSmallTitle->Owner().SetActive(true);
    _outcomeSmallTitle->SetText(victoryText);
    _outcomeSmallTitle->SetColor(victoryColor);
    _defeatText->Owner().SetActive(isDefeatTextActive);
    _defeatText->SetColor(CustomColorHelper::ALERT_RED);
}

void VictoryScreenWidget::SetMissionObjectiveSimpleHeader(int missionObjective, bool setWithAnim)
{
    _missionObjectiveSimpleHeader->SetObjective(missionObjective, setWithAnim);
}

// Separate from SetMissionObjectiveSimpleHeader, which only passes on the objective and its
// animation flag, so the caller picks the moment at which the sequence starts.
void VictoryScreenWidget::PlayMissionObjectiveSimpleHeaderAnim()
{
    _missionObjectiveSimpleHeader->AnimationSequence().PlayForward();
}

// Shows and fills the detailed objectives header. A negative deltaTime is the time by which the
// battle overran its objective; zero or more counts as in time.
void VictoryScreenWidget::SetPveObjectives(int missionObjective, const std::string& timeObjective, float deltaTime,
                                           int numberOfDeath)
{
    MissionObjectiveBiggerWidget& header = *_missionObjectivesHeader;
    header.Owner().SetActive(true);
    header.SetObjective(missionObjective, false);
    header.SetTimeObjective(timeObjective);
    if (deltaTime < 0) {
        // Whole seconds of overrun, and at least one: 0.4 seconds late still shows a second.
        const int overrun = -static_cast<int>(std::min(deltaTime, -1.0f));
        // The overrun is positive by now, so the minus sign is put back as text. With a deltaTime
        // of -75.8, the minimum stays -75.8, the cast drops the fraction to give -75, and 75 is
        // formatted. With -0.4 the minimum is -1, and 1 is formatted.
        header.SetTimeDifference(fmt::format("-{}", StringFormatHelper::SecondToTime(overrun)));
    } else {
        // The header is reused between results, so an in-time battle has to clear the difference
        // that a late one may have left.
        header.HideDifferenceTime();
    }
    header.SetDeadIcons(numberOfDeath);
}

void VictoryScreenWidget::SetEventPositionValueText(const std::string& text)
{
    _eventPositionValue->SetText(text);
}

void VictoryScreenWidget::SetEventMilestoneValue(const std::string& text)
{
    _eventMilestoneValue->SetText(text);
}

// Fills the event's progress towards its next milestone. A goal of 0 means there is none to reach:
// the goal text is left empty and the gauge is full, whatever the points.
void VictoryScreenWidget::SetEventMilestone(Color gaugeColor, int goalValue, int currentPoints)
{
    _eventMilestoneProgressionGauge->SetColor(gaugeColor);
    _eventCurrentGoalValue->SetText(goalValue == 0 ? std::string()
                                                   : "/" + StringFormatHelper::ToThousandSeparatorFormat(goalValue));
    _eventCurrentProgressionValue->SetText(StringFormatHelper::ToThousandSeparatorFormat(currentPoints));
    // The test for 0 avoids a division by zero, and the casts avoid an integer division, which
    // would give 0 for any points below the goal. For example, 150 points of 600 fill 0.25. Points
    // beyond the goal give more than 1, as nothing is clamped here.
    const float fill = goalValue == 0 ? 1.0f : static_cast<float>(currentPoints) / static_cast<float>(goalValue);
    _eventMilestoneProgressionGauge->SetFillAmount(fill);
}

// Fills one tile, which is passed as unlocked in every case. Set the tiles first, then call
// RewardListEndOfRefresh with their count to close the round.
void VictoryScreenWidget::SetRewardTile(int index, Ref<Sprite> icon, int quantity, uint32_t itemId, int mask)
{
    _rewardList->GetTile(index).SetItemTile(std::move(icon), quantity, itemId, mask, /*isUnlocked=*/true);
}

void VictoryScreenWidget::RewardListEndOfRefresh(int count)
{
    _rewardList->EndOfRefresh(count);
}

void VictoryScreenWidget::SetRewardListIsAlignementDynamic(bool isDynamic)
{
    _rewardList->SetIsAlignmentDynamic(isDynamic);
}

// Takes over the callback by moving it into the skip button. DisableSkipMotion is the counterpart
// that ends the skipping.
void VictoryScreenWidget::EnableSkipMotion(ButtonCallback callback, const TutorialModel& tutorialModel)
{
    _tapToSkipMotion->EnableSkipMotion(std::move(callback), tutorialModel);
}

void VictoryScreenWidget::DisableSkipMotion()
{
    _tapToSkipMotion->DisableSkipMotion();
}

void VictoryScreenWidget::SetPveVictoryRecapWidget(const std::string& playerId, Ref<Sprite> playerPortrait,
                                                   Ref<Sprite> rankOutline, Ref<Sprite> rankIcon, int level,
                                                   int newLevel, int currentPlayerExp, int goalPlayerExp, int expWon,
                                                   Ref<Sprite> playerExpIcon)
{
    // Five integers follow one another here: level, new level, current experience, goal and
    // experience won. The compiler would not notice two of them swapped, so keep this order when
    // changing either signature.
    _pveVictoryRecapWidget->SetPveVictoryRecapInfos(playerId, std::move(playerPortrait), std::move(rankOutline),
                                                    std::move(rankIcon), level, newLevel, currentPlayerExp,
                                                    goalPlayerExp, expWon, std::move(playerExpIcon));
}

void VictoryScreenWidget::SetPointsIcon(Ref<Sprite> pointsIconSprite)
{
    // The sprite is needed twice, so it is passed on as it is here and moved only in the last
    // call. Moving it first could leave the second icon without a sprite.
    _victoryPointOnlyRewards->SetPointsIcon(pointsIconSprite);
    _eventMilestonePointsIcon->SetSprite(std::move(pointsIconSprite));
}

// The two lists run in parallel, one title and one points value for each row, so the caller should
// pass them equally long. Their sizes are not compared here.
void VictoryScreenWidget::SetBonusPointsRewards(const std::string& titleBonus,
                                                const std::vector<std::string>& bonusTitles,
                                                const std::vector<int>& bonusPoints, Ref<Sprite> pointsIcon)
{
    _victoryPointOnlyRewards->SetVictoryPointOnlyRewardsInfos(titleBonus, bonusTitles, bonusPoints,
                                                              std::move(pointsIcon));
}

void VictoryScreenWidget::SetOpponentInfos(const std::string& opponentText, const std::string& playerId,
                                           const std::string& name, const std::string& guildName, bool isInSameGuild,
                                           Ref<Sprite> playerPortrait, Ref<Sprite> rankOutline, Ref<Sprite> rankIcon,
                                           int level)
{
    _victoryPointOnlyRewards->SetOpponentInfos(opponentText, playerId, name, guildName, isInSameGuild,
                                               std::move(playerPortrait), std::move(rankOutline), std::move(rankIcon),
                                               level);
}

// Goes to the same panel as SetOpponentInfos, which presents either the opponent's card or the
// points won.
void VictoryScreenWidget::SetRewardPoints(int pointsWon)
{
    _victoryPointOnlyRewards->SetPointsRewardInfo(pointsWon);
}

// Fills the card without showing it. SetBonusMissionParentActive does the showing, and makes room
// for the card beside the no-rewards line.
void VictoryScreenWidget::SetBonusMissionWidget(const std::string& description, int keyQuantity, int maxKeyQuantity,
                                                int currentGoal, int currentProgress, const LootReward& missionReward,
                                                Ref<Sprite> rewardSprite)
{
    _bonusMissionWidget->SetBonusMissionInfos(description, keyQuantity, maxKeyQuantity, currentGoal, currentProgress,
                                              missionReward, std::move(rewardSprite));
}

// The current rank is a reference and must exist, whereas the previous one is a pointer that is
// handed on untested. Showing the block is a separate step, through SetPvpRankParentActive.
void VictoryScreenWidget::SetPvpRankWidget(const PvpRank& currentRank, const PvpRank* previousRank, bool hasUpdatedRank,
                                           int rankingPoints, const std::vector<Ref<PvpRank>>& ranks,
                                           Ref<Sprite> rankIconSprite, Ref<Sprite> pointIcon,
                                           const std::string& nextRankText, int pointsWonQuantity)
{
    _pvpRankWidget->SetPvPRankInfos(currentRank, previousRank, hasUpdatedRank, rankingPoints, ranks,
                                    std::move(rankIconSprite), std::move(pointIcon), nextRankText, pointsWonQuantity);
}

} // namespace Halberd

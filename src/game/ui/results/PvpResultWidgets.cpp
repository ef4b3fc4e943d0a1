/*
 * Draws the blocks of a player-versus-player result: the lines of bonus points, a panel with
 * either the opponent or the points won, the rank with its gauge, and the bonus mission. Callers
 * pass in numbers, texts and sprites; the widgets choose which sub-blocks are visible and turn the
 * numbers into texts and gauge fills. Bonus rows and the reward tile are created from templates
 * when first needed and then reused, so each call must also undo what an earlier one left on them.
 */
#include "game/ui/results/PvpResultWidgets.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/loot/LootReward.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/motion/tweens/ValueTweens.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/profile/PlayerCartoucheWidget.h"
#include "game/ui/results/RankIcon3DView.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

float Fraction(int value, int goal)
{
    // A goal of 0 counts as reached, which also avoids dividing by zero. The cast makes the
    // division fractional: 30 of 120 gives 0.25 rather than 0.
    return goal == 0 ? 1.0f : static_cast<float>(value) / goal;
}

} // namespace

// A line of points

void VictoryBonusWidget::Describe(TypeBuilder<VictoryBonusWidget>& type)
{
    type.Field("pointsValue", &Self::_pointsValue).Required();
    type.Field("bonusTitle", &Self::_bonusTitle).Required();
    type.Field("pointsIcon", &Self::_pointsIcon).Required();
}

void VictoryBonusWidget::SetVictoryBonusInfos(const std::string& bonusTitle, int pointsValue, Ref<Sprite> pointsIcon)
{
    _pointsValue->SetText(std::to_string(pointsValue));
    _bonusTitle->SetText(Unicode::ToUpper(bonusTitle));
    _pointsIcon->SetSprite(std::move(pointsIcon));
}

// The points panel

void VictoryPointOnlyRewardsWidget::Describe(TypeBuilder<VictoryPointOnlyRewardsWidget>& type)
{
    type.Field("opponentBlock", &Self::_opponentBlock).Required();
    type.Field("opponentText", &Self::_opponentText).Required();
    type.Field("opponentData", &Self::_opponentData).Required();
    type.Field("pointsRewardBlock", &Self::_pointsRewardBlock).Required();
    type.Field("pointsWonValue", &Self::_pointsWonValue).Required();
    type.Field("pointsRewardBlockPointIcon", &Self::_pointsRewardBlockPointIcon).Required();
    type.Field("bonusPointsRewardBlock", &Self::_bonusPointsRewardBlock).Required();
    type.Field("bonusPointText", &Self::_bonusPointText).Required();
    type.Field("bonusPointsParent", &Self::_bonusPointsParent).Required();
    type.Field("victoryBonusTemplate", &Self::_victoryBonusTemplate).Required();
}

void VictoryPointOnlyRewardsWidget::Init()
{
    // The panel has no set-up of its own and only forwards the call to the opponent's cartouche.
    _opponentData->Init();
}

void VictoryPointOnlyRewardsWidget::SetPointsIcon(Ref<Sprite> pointsIconSprite)
{
    _pointsRewardBlockPointIcon->SetSprite(std::move(pointsIconSprite));
}

void VictoryPointOnlyRewardsWidget::SetVictoryPointOnlyRewardsInfos(const std::string& titleBonus,
                                                                    const std::vector<std::string>& bonusTitles,
                                                                    const std::vector<int>& bonusPoints,
                                                                    Ref<Sprite> pointsIcon)
{
    if (bonusTitles.empty() && bonusPoints.empty()) {
        _bonusPointsRewardBlock->SetActive(false);
        return;
    }
    _bonusPointText->SetText(Unicode::ToUpper(titleBonus));
    // The titles decide how many rows are shown; the points only fill them.
    for (size_t index = 0; index < bonusTitles.size(); ++index) {
        // The index never runs past the size of the pool, because each pass adds the row that is
        // missing. With 2 rows kept and 3 titles, the first two are reused and index 2 creates the
        // third.
        if (index == _bonusPointBlocks.size()) {
            SceneObject& row = Instantiate(*_victoryBonusTemplate, _bonusPointsParent.Get());
            _bonusPointBlocks.push_back(&row.RequireComponent<VictoryBonusWidget>());
        }
        VictoryBonusWidget& row = *_bonusPointBlocks[index];
        // A reused row may have been hidden by an earlier, shorter list.
        row.Owner().SetActive(true);
        // A title without a matching number shows 0 instead of reading past the end of the points.
        // The icon is copied rather than moved because the following rows need it too.
        row.SetVictoryBonusInfos(bonusTitles[index], index < bonusPoints.size() ? bonusPoints[index] : 0, pointsIcon);
    }
    // Surplus rows are hidden, not destroyed: with 3 rows kept and 1 title, rows 1 and 2 go
    // inactive and wait for a longer list.
    for (size_t index = bonusTitles.size(); index < _bonusPointBlocks.size(); ++index) {
        _bonusPointBlocks[index]->Owner().SetActive(false);
    }
}

void VictoryPointOnlyRewardsWidget::SetOpponentInfos(const std::string& opponentText, const std::string& playerId,
                                                     const std::string& name, const std::string& guildName,
                                                     bool isInSameGuild, Ref<Sprite> playerPortrait,
                                                     Ref<Sprite> rankOutline, Ref<Sprite> rankIcon, int level)
{
    // The opponent and the points won exclude each other. This method and SetPointsRewardInfo each
    // switch one block on and the other off, so the later call decides what is seen.
    _opponentBlock->SetActive(true);
    _pointsRewardBlock->SetActive(false);
    _opponentText->SetText(Unicode::ToUpper(opponentText));
    _opponentData->SetPlayerCartouche(playerId, name, guildName, isInSameGuild, std::move(playerPortrait),
                                      std::move(rankOutline), std::move(rankIcon), level);
}

void VictoryPointOnlyRewardsWidget::SetPointsRewardInfo(int pointsWon)
{
    // The icon beside the total is not touched here; it comes from SetPointsIcon.
    _opponentBlock->SetActive(false);
    _pointsRewardBlock->SetActive(true);
    _pointsWonValue->SetText(StringFormatHelper::ToThousandSeparatorFormat(pointsWon));
}

// The rank

void PvPRankWidget::Describe(TypeBuilder<PvPRankWidget>& type)
{
    type.Field("rankValue", &Self::_rankValue).Required();
    type.Field("nextRankCurrentGoalValue", &Self::_nextRankCurrentGoalValue).Required();
    type.Field("nextRankCurrentProgressValue", &Self::_nextRankCurrentProgressValue).Required();
    type.Field("maxRankText", &Self::_maxRankText).Required();
    type.Field("maxRankPointValue", &Self::_maxRankPointValue).Required();
    type.Field("nextRankText", &Self::_nextRankText).Required();
    type.Field("pointsWon", &Self::_pointsWon).Required();
    type.Field("maxRankPointsIcon", &Self::_maxRankPointsIcon).Required();
    type.Field("pointsIcon", &Self::_pointsIcon).Required();
    type.Field("nextRankCompletionGauge", &Self::_nextRankCompletionGauge).Required();
    type.Field("rankProgression", &Self::_rankProgression).Required();
    type.Field("nextRankCompletionGaugeAnim", &Self::_nextRankCompletionGaugeAnim).Required();
    type.Field("progressionGaugeAnim", &Self::_progressionGaugeAnim).Required();
    type.Field("rankIcon3DView", &Self::_rankIcon3DView).Required();
}

void PvPRankWidget::SetPvPRankInfos(const PvpRank& currentRank, const PvpRank* previousRank, bool hasUpdatedRank,
                                    int rankingPoints, const std::vector<Ref<PvpRank>>& ranks, Ref<Sprite>,
                                    Ref<Sprite> pointIcon, const std::string& nextRankText, int pointsWon)
{
    // Hidden up front, so the highest rank shows no gain; only the branch with a next rank turns
    // it on again.
    _pointsWon->Owner().SetActive(false);
    // The rank is matched by address, not by value, so currentRank must be the very object that
    // the list holds. A copy with equal contents would not be found and would get the layout of
    // the highest rank.
    const auto current =
        std::ranges::find_if(ranks, [&](const Ref<PvpRank>& rank) { return rank.Get() == &currentRank; });
    // Copied here, because the branch for the highest rank still needs the icon and moves it.
    _pointsIcon->SetSprite(pointIcon);

    const std::string currentPath = currentRank.Get3DIconPath(GameMode::PVP);
    // Both conditions count: the flag says that the rank changed, and the previous rank supplies
    // the icon to start from. The two icons are requested before the animation event is
    // dispatched.
    if (previousRank && hasUpdatedRank) {
        _rankIcon3DView->Load3DIcons(previousRank->Get3DIconPath(GameMode::PVP), currentPath);
        GameAccessor::Dispatch(SendSingleEventCommand{.eventName = RANK_ANIMATION, .isDelayed = true});
    } else {
        _rankIcon3DView->Load3DIcons(currentPath, "");
    }

    // The end check must come first, since advancing an end iterator is not allowed. With three
    // ranks, the one at index 2 is the last and the one at index 1 still has a next.
    const bool isLast = current == ranks.end() || std::next(current) == ranks.end();
    _nextRankText->Owner().SetActive(!isLast);
    _rankProgression->SetActive(!isLast);
    _maxRankText->Owner().SetActive(isLast);
    _maxRankPointValue->Owner().SetActive(isLast);
    _maxRankPointsIcon->Owner().SetActive(isLast);
    if (isLast) {
        _maxRankPointsIcon->SetSprite(std::move(pointIcon));
        _maxRankPointValue->SetText(StringFormatHelper::ToThousandSeparatorFormat(rankingPoints));
    } else {
        // The next element exists because isLast is false, and it is the next rank only if the
        // list is sorted from lowest to highest. Its points are a total, like rankingPoints, so
        // the gauge counts from 0 and not from the current rank's own threshold.
        const int goal = (*std::next(current))->points;
        _nextRankText->SetText(nextRankText);
        _pointsWon->Owner().SetActive(true);
        _pointsWon->SetText("+" + StringFormatHelper::ToThousandSeparatorFormat(pointsWon));
        _nextRankCurrentGoalValue->SetText("/" + StringFormatHelper::ToThousandSeparatorFormat(goal));
        _nextRankCurrentProgressValue->SetText(StringFormatHelper::ToThousandSeparatorFormat(rankingPoints));
        _nextRankCompletionGauge->SetColor(CustomColorHelper::SUN_YELLOW);
        // The ranking points already include the gain: 1200 points, 300 of them just won, with a
        // goal of 1500 run the gauge from 0.6 to 0.8.
        const float before = Fraction(rankingPoints - pointsWon, goal);
        _nextRankCompletionGauge->SetFillAmount(before);
        for (FillAmountMotionTween* tween : {_progressionGaugeAnim.Get(), _nextRankCompletionGaugeAnim.Get()}) {
            tween->from = before;
            tween->to = Fraction(rankingPoints, goal);
            tween->PlayForward();
        }
    }
    // The rank's name is written in both layouts.
    _rankValue->SetText(Localization::GetReadable(currentRank.LocalizationFriendlyName()));
}

// The bonus mission

void BonusMissionWidget::Describe(TypeBuilder<BonusMissionWidget>& type)
{
    type.Field("bonusMissionProgression", &Self::_bonusMissionProgression).Required();
    type.Field("keyCapReachedText", &Self::_keyCapReachedText).Required();
    type.Field("bonusMissionText", &Self::_bonusMissionText).Required();
    type.Field("bonusMissionDesc", &Self::_bonusMissionDesc).Required();
    type.Field("bonusMissionCurrentGoalValue", &Self::_bonusMissionCurrentGoalValue).Required();
    type.Field("bonusMissionCurrentProgressValue", &Self::_bonusMissionCurrentProgressValue).Required();
    type.Field("bonusMissionCompletionGauge", &Self::_bonusMissionCompletionGauge).Required();
    type.Field("rewardParent", &Self::_rewardParent).Required();
    type.Field("rewardTemplate", &Self::_rewardTemplate).Required();
}

void BonusMissionWidget::Init()
{
    // The tile is created once. Later calls find it and do nothing, so no second tile ends up
    // under the parent.
    if (!_bonusMissionReward) {
        SceneObject& tile = Instantiate(*_rewardTemplate, _rewardParent.Get());
        // A local scale of 1 lets the tile follow its parent's scale, whatever scale the template
        // carried.
        tile.transform.SetLocalScale({1, 1, 1});
        _bonusMissionReward = &tile.RequireComponent<ItemTileWidget>();
    }
}

void BonusMissionWidget::SetBonusMissionInfos(const std::string& description, int keyQuantity, int maxKeyQuantity,
                                              int currentGoal, int currentProgress, const LootReward& missionReward,
                                              Ref<Sprite> rewardSprite)
{
    // Makes sure that the tile exists, so this method also works when nobody called Init before.
    Init();
    _bonusMissionDesc->SetText(Unicode::ToUpper(description));
    // Reaching the cap is enough: 5 keys of 5 are capped, 4 of 5 are not. The cap text and the
    // progress block replace each other, and the title and description turn grey with the cap.
    const bool isCapped = keyQuantity >= maxKeyQuantity;
    _keyCapReachedText->SetActive(isCapped);
    _bonusMissionProgression->SetActive(!isCapped);
    const Color color = isCapped ? CustomColorHelper::DISABLE_GREY : CustomColorHelper::PUR_WHITE;
    _bonusMissionText->SetColor(color);
    _bonusMissionDesc->SetColor(color);
    // When capped, these keep their old values, unseen because their block is hidden. Otherwise a
    // progress of 2 towards 5 reads "2" and "/5" and fills the gauge to 0.4.
    if (!isCapped) {
        _bonusMissionCurrentGoalValue->SetText(fmt::format("/{}", currentGoal));
        _bonusMissionCurrentProgressValue->SetText(std::to_string(currentProgress));
        _bonusMissionCompletionGauge->SetFillAmount(Fraction(currentProgress, currentGoal));
    }
    using namespace ItemTileStyleEnum;
    // A fixed reward, such as 3 to 3, shows one quantity. A range, such as 1 to 3, passes both
    // bounds and adds the QUANTITY_PROBA flag to the tile's style. Only one branch runs, so the
    // sprite is moved just once.
    if (missionReward.minQuantity == missionReward.maxQuantity) {
        _bonusMissionReward->SetItemTile(std::move(rewardSprite), missionReward.maxQuantity, missionReward.itemId,
                                         TOKENS, true);
    } else {
        _bonusMissionReward->SetItemTile(std::move(rewardSprite), missionReward.minQuantity, missionReward.maxQuantity,
                                         missionReward.itemId, TOKENS | QUANTITY_PROBA,
                                         CraftableItemStateEnum::NULL_STATE, true);
    }
    // Written on every call, not only when capped, so that the reused tile loses its disabled
    // state once the keys are below the cap again.
    _bonusMissionReward->SetDisableFeedback(isCapped);
}

} // namespace Halberd

/*
 * Fills the victory screen after a PvP battle with the points won, the opponent, the bonus mission
 * and the rank progress. CheckVictoryScreen shows the result in RewardBattlePVPState and unbinds
 * in any other state. The Refresh overrides each read the models and push one part into
 * _victoryScreen, hiding a part that has nothing to show. They can run again for the same battle,
 * except that RefreshPvpRankInfos uses up the new-rank flag.
 */
#include "game/ui/pvp/PVPVictoryView.h"

#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/PlayerNames.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/results/VictoryScreenWidget.h"

#include <fmt/format.h>

namespace Halberd {

using AssetBundlesHelper::LoadSpriteOrNone;

void PVPVictoryView::OnCustomTesselReady()
{
    // Both models are fetched before the base's step, so that whatever it sets off already finds
    // them.
    _lootTablesModel = GetModel<LootTablesConfigModel>();
    _constantsModel = GetModel<ConstantsConfigModel>();
    Super::OnCustomTesselReady();
}

void PVPVictoryView::CheckVictoryScreen(const StateController* state)
{
    Super::CheckVictoryScreen(state);
    // A null state counts as leaving the reward state.
    if (!state || !state->Is<RewardBattlePVPState>()) {
        UnbindAll();
        return;
    }
    ShowResult("EvRedBG");
}

void PVPVictoryView::RefreshRewardPanel()
{
    const PvpModel& pvp = *pvpModel;
    // The lists are members and outlive a refresh; without clearing, a second refresh would show
    // each line twice.
    _bonusTitle.clear();
    _bonusPoints.clear();
    _victoryScreen->SetRewardListActive(false);
    _victoryScreen->SetVictoryPointsOnlyActive(true);
    RefreshOpponent();

    // The two lists are read in pairs, so each title is pushed together with its points. A win
    // with 20 points, no streak and 5 for the first win gives two lines, 20 and 5. The first line
    // depends on the victory alone and appears even with 0 points.
    if (battleModel->BattleWon()) {
        _bonusTitle.push_back("OBJECTIVE_CLEAN"_key.ToUpper());
        _bonusPoints.push_back(pvp.pointsWon);
    }
    if (pvp.winStreakPointsWon != 0) {
        _bonusTitle.push_back("OBJECTIVE_PVP_WIN_STREAK"_key.ToUpper());
        _bonusPoints.push_back(pvp.winStreakPointsWon);
    }
    if (pvp.firstWinPointsWon != 0) {
        _bonusTitle.push_back("OBJECTIVE_PVP_FIRST_WIN"_key.ToUpper());
        _bonusPoints.push_back(pvp.firstWinPointsWon);
    }
    _victoryScreen->SetBonusPointsRewards("PVP_ENDSCREEN_POINTS"_key.ToUpper(), _bonusTitle, _bonusPoints,
                                          LoadSpriteOrNone(PathHelper::POINTS_ICON_PATH));
}

void PVPVictoryView::RefreshOpponent()
{
    const PvpModel& pvp = *pvpModel;
    // CurrentMatch is dereferenced below, so without matches the opponent's part is left
    // untouched.
    if (pvp.opponentMatchs.empty()) {
        return;
    }
    const PvpMatch& match = *pvp.CurrentMatch();
    const bool won = battleModel->BattleWon();
    _victoryScreen->SetOpponentInfos(
        won ? "PVP_ENDSCREEN_VICTORY"_key.ToUpper() : "PVP_ENDSCREEN_DEFEAT"_key.ToUpper(), match.id,
        PlayerNames::Shown(match.UniqueName()), "", false, PortraitHelper::LoadPortrait(match.portrait),
        LoadSpriteOrNone(PvpHelper::GetRankBorderPathFromRankingPoints(match.pvpPoints, pvp.ranks, GameMode::PVP)),
        LoadSpriteOrNone(PvpHelper::GetRankIconPathFromRankingPoints(match.pvpPoints, pvp.ranks, GameMode::PVP, false)),
        match.level);
}

void PVPVictoryView::RefreshPvpBonusMission()
{
    const PvpBonusMission& challenge = pvpModel->dailyChallenge;
    _victoryScreen->SetBonusMissionParentActive(true);
    const Ref<LootTable> table = _lootTablesModel->lootTablesById.GetOr(challenge.rewardReference, nullptr);
    // The widget shows a single reward, the first of the table. Without a table or with an empty
    // one the whole part is hidden.
    if (!table || table->singleLootRewards.empty()) {
        _victoryScreen->SetBonusMissionParentActive(false);
        return;
    }
    const LootReward& reward = *table->singleLootRewards.front();
    // The lookup is given both the item and the gear catalogue, as the reward's id may belong to
    // either.
    const Ref<ItemConfig> item = ItemHelper::GetItem(reward.itemId, *itemsModel, *gearsConfigModel);
    if (!item) {
        LiveLogger::LogError(fmt::format("Did not found the item {0} as Pvp bonus reward.", reward.itemId));
        return;
    }
    const int maxKeys = static_cast<int>(_constantsModel->constantsById.At(ConstantsIdHelper::SPVP_GACHA_ATTEMPT_MAX));
    // The player's stock of the reward item is shown against maxKeys, apart from the challenge's
    // own quantities.
    _victoryScreen->SetBonusMissionWidget(
        Localization::Get(challenge.descriptionKey), playerProgressionModel->GetItemQuantity(reward.itemId), maxKeys,
        challenge.quantity, challenge.currentQuantity, reward, LoadSpriteOrNone(item->iconPath));
}

void PVPVictoryView::RefreshPvpRankInfos()
{
    PvpModel& pvp = *pvpModel;
    const std::vector<Ref<PvpRank>>& ranks = pvp.ranks;
    // The neighbours are found by position, so the current rank must be in the list; if it is not,
    // the part is hidden.
    const auto found = std::ranges::find(ranks, pvp.currentRank);
    if (found == ranks.end()) {
        _victoryScreen->SetPvpRankParentActive(false);
        return;
    }
    const auto index = found - ranks.begin();
    _victoryScreen->SetPvpRankParentActive(true);
    // The first rank has no predecessor, and the widget gets null for it.
    const PvpRank* previous = index >= 1 ? ranks[index - 1].Get() : nullptr;
    const PvpRank& current = *pvp.currentRank;
    const Ref<Sprite> rankIcon = LoadSpriteOrNone(current.GetIconPath(GameMode::PVP, false));
    const Ref<Sprite> pointsIcon = LoadSpriteOrNone(PathHelper::POINTS_ICON_PATH);

    // With four ranks, index 3 is the last, as 3 + 1 equals 4. The current rank then stands in for
    // the next one, which keeps ranks[4] from being read.
    const bool isLast = index + 1 == std::ssize(ranks);
    const PvpRank& next = isLast ? current : *ranks[index + 1];
    const std::string nextRankText =
        "NEXT_RANK"_key.ToUpper() + " " + Unicode::ToUpper(Localization::Get(next.LocalizationFriendlyName()));
    // At the last rank no gain is shown. Otherwise the three amounts are summed: 20, 5 and 0 give
    // 25.
    const int pointsWon = isLast ? 0 : pvp.pointsWon + pvp.winStreakPointsWon + pvp.firstWinPointsWon;
    _victoryScreen->SetPvpRankWidget(current, previous, pvp.hasNewRank, pvp.rankingPoints, ranks, rankIcon, pointsIcon,
                                     nextRankText, pointsWon);
    // A rank change is told once.
    pvp.hasNewRank = false;
}

} // namespace Halberd

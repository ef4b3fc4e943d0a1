/*
 * Drives the result of a campaign battle through the hooks of the base screen: entering the reward
 * state opens the first page, and the recap hooks fill the second. The data comes from shared
 * models: the battle model for the outcome and the soldiers, the current battle context for the
 * mission id, and the campaign model for that mission's configuration. The context may be null, so
 * each method that reads it checks it first. The recap also changes state, since a first clear
 * executes a campaign selection. The closing video is only decided on here; playing it is left to
 * the base.
 */
#include "game/ui/results/PVEVictoryView.h"

#include "engine/logging/SharedSymbols.h"
#include "engine/render/textures/Sprite.h"
#include "framework/core/GameParts.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/CharacterRecap.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/ui/results/VictoryScreenWidget.h"

#include <algorithm>
#include <fmt/format.h>

namespace Halberd {
namespace {

/// An empty path gives no sprite.
Ref<Sprite> LoadCommonSprite(IAssets& assets, const std::string& path)
{
    return path.empty() ? nullptr : assets.Load<Sprite>(path);
}

} // namespace

void PVEVictoryView::CheckVictoryScreen(const StateController* state)
{
    Super::CheckVictoryScreen(state);
    // A null state is treated like a foreign one: the bindings are dropped and the screen is not
    // shown.
    if (!state || !state->Is<RewardBattlePVEState>()) {
        UnbindAll();
        return;
    }
    ShowResult("EvBlueBG");
}

void PVEVictoryView::RefreshResultScreen()
{
    Super::RefreshResultScreen();
    // The objective header belongs to a win. Its content is set and the header made active before
    // its animation starts.
    if (!battleModel->BattleWon()) {
        return;
    }
    _victoryScreen->SetMissionObjectiveSimpleHeader(battleModel->missionObjective, true);
    _victoryScreen->SetMissionObjectiveSimpleHeaderActive(true);
    _victoryScreen->PlayMissionObjectiveSimpleHeaderAnim();
}

void PVEVictoryView::RefreshRecapScreen()
{
    Super::RefreshRecapScreen();
    _victoryScreen->SetMissionNameActive(true);
    RefreshMissionNames();
    SelectCampaignAfterFirstClear();
}

void PVEVictoryView::RefreshMissionNames()
{
    std::string arenaName;
    std::string missionName;
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    // Without a context, or with a mission id that the configuration lacks, both names stay empty
    // and are still written, which clears the names of an earlier battle.
    const Ref<MissionConfig>* mission = context ? campaignModel->missionsById.Find(context->missionId) : nullptr;
    if (mission) {
        arenaName =
            Localization::Get(fmt::format("{}{}", LocalizationHelper::ARENA_DEFINE_NAME, (*mission)->arenaId), true);
        missionName = MissionName(context->missionId);
    }
    _victoryScreen->SetMissionName(arenaName, missionName);
}

/// The configured name is a text key.
std::string PVEVictoryView::MissionName(uint32_t missionId) const
{
    // The id must be present in missionsById; RefreshMissionNames calls this only after finding
    // the mission there.
    return Localization::Get(campaignModel->missionsById.At(missionId)->name, true);
}

/// The names are read first: the selection replaces the battle context.
void PVEVictoryView::SelectCampaignAfterFirstClear()
{
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    // A first clear means objectives now and none before: going from 0 to 2 selects the campaign,
    // going from 1 to 3 does not. Battles whose context is marked isFindItem never change the
    // selection.
    if (battleModel->missionObjective <= 0 || !context || context->isFindItem ||
        battleModel->previousMissionObjective != 0) {
        return;
    }
    Execute(SelectCampaignCommand{
        .campaignId = context->campaignId.value_or(0),
        .selectionType = PveFlowType::CAMPAIGN_LAST_MISSION,
    });
}

void PVEVictoryView::RefreshPveVictoryRecapInfos()
{
    const PvpModel& pvp = *pvpModel;
    const std::string outlinePath =
        PvpHelper::GetRankBorderPathFromRankingPoints(pvp.rankingPoints, pvp.ranks, GameMode::PVP);
    const std::string iconPath =
        PvpHelper::GetRankIconPathFromRankingPoints(pvp.rankingPoints, pvp.ranks, GameMode::PVP, false);
    // Rewards without commander experience count as 0, so the bar starts and ends at the same
    // fill.
    const int expWon = rewardModel->battleRewards.GetOr(ItemIdHelper::COMMANDER_XP, 0);

    const bool won = battleModel->BattleWon();
    _victoryScreen->SetDefeatGenericBlockActive(!won);
    _victoryScreen->SetPveVictoryRecapWidgetActive(won);

    const PlayerProgressionModel& player = *playerProgressionModel;
    // The goal of a level is stored at the index equal to that level: with 10 thresholds, level 3
    // reads index 3. Level 10 would read past the end, so the goal becomes 0, which the recap
    // widget draws as a full bar.
    const int goal =
        player.playerLevel < std::ssize(player.levelUpThresholds) ? player.levelUpThresholds[player.playerLevel] : 0;
    _victoryScreen->SetPveVictoryRecapWidget(
        player.id, PortraitHelper::LoadPortrait(player.portrait), LoadCommonSprite(Assets(), outlinePath),
        LoadCommonSprite(Assets(), iconPath), player.playerLevel, 0, player.playerXp, goal, expWon,
        Assets().Load<Sprite>(PathHelper::PLAYER_EXP_ICON_PATH));
}

void PVEVictoryView::RefreshMissionObjectives()
{
    if (!battleModel->BattleWon()) {
        // After a defeat the whole block is hidden and none of its values are computed.
        _victoryScreen->SetObjectivesBiggerBlockActive(false);
        return;
    }
    _victoryScreen->SetObjectivesBiggerBlockActive(true);
    std::string timeText;
    float difference = 0;
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    const Ref<MissionConfig>* mission = context ? campaignModel->missionsById.Find(context->missionId) : nullptr;
    if (mission) {
        const float timeOut = (*mission)->objectiveTimeOut;
        // The text drops fractions of a second, the difference keeps them: a limit of 90.5 and a
        // battle of 80 seconds give the text for 90 and a difference of 10.5. A battle longer than
        // the limit gives a negative difference. Without a mission the text stays empty and the
        // difference 0.
        timeText = StringFormatHelper::SecondToTime(static_cast<int>(timeOut));
        difference = timeOut - battleModel->battleDuration;
    }
    const std::vector<Ref<CharacterRecap>>& allies = battleModel->alliesCharacterRecaps;
    const int deaths = static_cast<int>(
        std::count_if(allies.begin(), allies.end(), [](const Ref<CharacterRecap>& recap) { return recap->isDead; }));
    _victoryScreen->SetPveObjectives(battleModel->missionObjective, timeText, difference, deaths);
}

void PVEVictoryView::CheckIfChapterEndCinematicShouldBePlayed()
{
    const bool isNarrativeVideosEnabled = Global<SharedSymbols>().IS_NARRATIVE_VIDEOS_ENABLED;
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        chapterEndCinematicShouldBePlayed = isNarrativeVideosEnabled;
        return;
    }
    const uint32_t chapterId = campaignModel->chapterIdsByMissionId.At(context->missionId);
    // Stored before the win is checked, so the member names the chapter of this battle even when
    // no video follows.
    currentChapterConfig = campaignModel->chaptersById.At(chapterId);
    const std::vector<uint32_t>& missions = currentChapterConfig->missionsIds;
    // The order of the list decides which mission is last: with missions 11, 12 and 13, only a win
    // on 13 passes. A chapter with a single mission never does, and the size check also keeps
    // back() off an empty list.
    const bool isLastMissionWon =
        missions.size() >= 2 && battleModel->BattleWon() && missions.back() == context->missionId;
    if (!isLastMissionWon) {
        chapterEndCinematicShouldBePlayed = false;
        return;
    }
    const Ref<CampaignConfig>* campaign = campaignModel->campaignsById.Find(currentChapterConfig->campaignId);
    // An outro on the chapter itself or on its campaign is enough, but the switch for narrative
    // videos can still turn it off.
    const bool hasNoOutro = currentChapterConfig->outroVideoPath.empty() && campaign && (*campaign)->outroVideo.empty();
    chapterEndCinematicShouldBePlayed = !hasNoOutro && isNarrativeVideosEnabled;
}

} // namespace Halberd

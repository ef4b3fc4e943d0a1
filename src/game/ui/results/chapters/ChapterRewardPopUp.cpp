/*
 * Lists the chapters of the current battle's campaign with their rewards, and lets the player
 * claim a reward or go to a chapter. RefreshAll sorts the chapters into four groups by the
 * player's progress and writes them to the list one group after the other. A claim is a round
 * trip: CollectReward only sends an event, and the chapterRewardClaim signal later locks the
 * buttons and rebuilds the list after a delay. The rows share one data object, which is emptied
 * and refilled for each chapter.
 */
#include "game/ui/results/chapters/ChapterRewardPopUp.h"

#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/MissionEvents.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/ui/results/objectives/ObjectiveWidgets.h"

#include <algorithm>
#include <fmt/format.h>

namespace Halberd {

void ChapterRewardPopUp::Describe(TypeBuilder<ChapterRewardPopUp>& type)
{
    type.Field("objectiveListWidget", &Self::_objectiveListWidget).Required();
}

void ChapterRewardPopUp::Initialize()
{
    Super::Initialize();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _campaignModel = GetModel<CampaignsConfigModel>();
    _lootTableModel = GetModel<LootTablesConfigModel>();
    _itemsModel = GetModel<ItemsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    // Bound once the model is known. It is the way back from CollectReward: without it a claim
    // would leave the list as it was.
    _playerProgressionModel->chapterRewardClaim.SetBound({this, &Self::OnChapterRewardClaimed}, true);
    // The first fill waits for the end of the frame, so the list is not yet built when Initialize
    // returns.
    StartRoutine(RefreshAtEndOfFrame());
}

void ChapterRewardPopUp::OnDestroy()
{
    if (_playerProgressionModel) {
        _playerProgressionModel->chapterRewardClaim.UnbindAll(this);
    }
    Super::OnDestroy();
}

Task<> ChapterRewardPopUp::RefreshAtEndOfFrame()
{
    co_await EndOfFrame();
    RefreshAll();
}

// The argument has no name because it is not used: whatever the caller passes, the whole list is
// rebuilt.
void ChapterRewardPopUp::RefreshAll(uint32_t)
{
    std::vector<Ref<ChapterConfig>> claimable;
    std::vector<Ref<ChapterConfig>> inProgress;
    std::vector<Ref<ChapterConfig>> locked;
    std::vector<Ref<ChapterConfig>> collected;
    // Emptied before the context is examined, so without a battle context or a campaign id the
    // list stays empty and keeps no old rows.
    _objectiveListWidget->Clear();

    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    if (context && context->campaignId) {
        // The lookup expects the campaign to be in the config model. The same holds for the
        // chapters read in the loop.
        const CampaignConfig& campaign = *_campaignModel->campaignsById.At(*context->campaignId);
        const PlayerProgressionModel& player = *_playerProgressionModel;
        for (const uint32_t chapterId : campaign.orderedChapterIds) {
            const Ref<ChapterConfig>& chapter = _campaignModel->chaptersById.At(chapterId);
            // The order of the tests decides the group. A locked chapter counts as locked whatever
            // else is true of it, and a rewarded one is caught before the objectives are counted,
            // since its full count would otherwise make it claimable again.
            if (!CampaignHelper::IsChapterUnlocked(chapterId, *_campaignModel, player)) {
                locked.push_back(chapter);
            } else if (Contains(player.chapterIdRewarded, chapterId)) {
                collected.push_back(chapter);
            } else if (player.chapterIdToObjectivesCount.GetOr(chapterId, 0) ==
                       _campaignModel->GetChapterObjectivesCount(chapterId)) {
                // Reached when the two counts are equal, such as 3 of 3; with 2 of 3 the chapter
                // is in progress. A chapter without an entry in the player's map counts as 0.
                claimable.push_back(chapter);
            } else {
                inProgress.push_back(chapter);
            }
        }
    }
    int firstRow = 0;
    // This order is the order on screen. Within a group the chapters keep the campaign's order, as
    // they were added in that order.
    for (const std::vector<Ref<ChapterConfig>>* group : {&claimable, &inProgress, &locked, &collected}) {
        RefreshObjectivesFromChapterConfigs(*group, firstRow);
        // Moves past the rows just written. Groups of 1, 2, 3 and 2 chapters start at rows 0, 1, 3
        // and 6; an empty group takes no row.
        firstRow += Count(*group);
    }
}

void ChapterRewardPopUp::RefreshObjectivesFromChapterConfigs(const std::vector<Ref<ChapterConfig>>& chapterConfigs,
                                                             int firstRow)
{
    const PlayerProgressionModel& player = *_playerProgressionModel;
    for (int index = 0; index < Count(chapterConfigs); ++index) {
        const ChapterConfig& chapter = *chapterConfigs[index];
        // The reward vectors are filled with push_back, so without this a chapter would also show
        // the rewards of the one before it.
        data.Clear();

        const std::vector<Ref<LootReward>>* table = _lootTableModel->lootRewardsByChapterId.Find(chapter.id);
        // Works on a copy, because the sort below must not reorder the config model's table. A
        // chapter without a table gets an empty list and still has its row.
        std::vector<Ref<LootReward>> rewards = table ? *table : std::vector<Ref<LootReward>>();
        // A negative result puts x first. The strict comparison matters: the sort requires that
        // equal elements are not less than each other. Being stable, it leaves equal rewards in
        // their table order.
        std::stable_sort(rewards.begin(), rewards.end(), [this](const Ref<LootReward>& x, const Ref<LootReward>& y) {
            return LootTableHelper::SortRewards(*x, *y, *_itemsModel, *_gearsConfigModel) < 0;
        });
        for (const Ref<LootReward>& reward : rewards) {
            const Ref<ItemConfig> item = ItemHelper::GetItem(reward->itemId, *_itemsModel, *_gearsConfigModel);
            // A reward whose item is unknown still adds an entry, a null sprite. The sprites,
            // quantities and ids are parallel lists, and skipping one entry would shift the rest.
            data.rewardSprites.push_back(
                item ? Assets().Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH)
                     : nullptr);
            data.rewardQuantities.push_back(reward->maxQuantity);
            data.rewardItemIds.push_back(reward->itemId);
        }

        data.id = chapter.id;
        data.isMaster = true;
        data.masterID = 0;
        // The index starts at 0 and the number shown at 1, padded to two digits: index 0 gives 01
        // and index 9 gives 10. The number goes in before the whole text is put in capitals.
        data.name = Unicode::ToUpper(
            "CHAPTER_NUMBER"_key.Replace(LocalizationHelper::CHAPTER_NUMBER, fmt::format("{:02}", chapter.index + 1)));
        data.description = Localization::GetReadable(chapter.name);
        data.iconSprite = nullptr;
        data.currentQuantity = player.chapterIdToObjectivesCount.GetOr(chapter.id, 0);
        data.quantity = _campaignModel->GetChapterObjectivesCount(chapter.id);
        // The same tests as in RefreshAll, and they have to stay the same, or a row's look would
        // not fit the group it stands in.
        data.isLocked = !CampaignHelper::IsChapterUnlocked(chapter.id, *_campaignModel, player);
        data.minLevel = 0;
        data.isCollected = Contains(player.chapterIdRewarded, chapter.id);
        data.lastItemIdSearched = 0;
        data.lastItemSearchedQuantity = 0;
        data.hasLink = true;
        data.claimText = "CLAIM"_key.Get();
        data.goText = "GO"_key.Get();
        data.requiredLevelText = "PLAYER_LEVEL_REQUIREMENT"_key;
        data.needLine = false;
        data.isForcedLocked = false;

        // The row is counted over the whole list, not within the group: the second chapter of a
        // group that starts at row 3 goes to row 4.
        _objectiveListWidget->SetObjective(firstRow + index, data, {this, &Self::CollectReward},
                                           {this, &Self::GoToChapter}, {this, &Self::OnLockClicked});
    }
}

void ChapterRewardPopUp::CollectReward(uint32_t chapterId)
{
    // Nothing changes on screen here. The list waits for the claim signal, so a claim that is
    // never confirmed leaves the row as it is.
    DispatchTessel(this, New<CampaignEvent>(CampaignEvent::PICK_CHAPTER_REWARD, chapterId));
}

void ChapterRewardPopUp::OnChapterRewardClaimed(uint32_t)
{
    // Locked before the delay starts, because the rows still show the state from before the claim
    // and could be pressed again.
    _objectiveListWidget->LockButtons();
    StartRoutine(RefreshAfterClaim());
}

Task<> ChapterRewardPopUp::RefreshAfterClaim()
{
    co_await WaitSeconds(REFRESH_DELAY_AFTER_CLAIM);
    RefreshAll();
}

void ChapterRewardPopUp::GoToChapter(uint32_t chapterId)
{
    // The choice of the chapter is sent while the pop-up is still open, and closing it is the last
    // step.
    Dispatch(SelectChapterCommand{.chapterId = chapterId, .selectionType = PveFlowType::CHAPTER_COMPLETION});
    Close();
}

void ChapterRewardPopUp::OnLockClicked(Handle<SceneObject> anchor)
{
    ShowLockedStepText(anchor);
}

} // namespace Halberd

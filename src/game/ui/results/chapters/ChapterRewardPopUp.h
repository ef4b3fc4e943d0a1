#pragma once

#include "base/tasks/Task.h"
#include "framework/popups/BasePopup.h"
#include "game/data/objectives/ObjectiveUIData.h"

#include <vector>

namespace Halberd {

class CampaignsConfigModel;
class ChapterConfig;
class GearsConfigModel;
class ItemsConfigModel;
class LootTablesConfigModel;
class ObjectiveListWidget;
class PlayerProgressionModel;
class TeamDeploymentModel;

/// The chapters of the current campaign as rows: how many of each chapter's objectives the player has reached, the
/// chapter's rewards, and a button to claim them once all are reached, or to go and play the chapter before that.
/// Claimable chapters come first, then those in progress, the locked ones and the collected ones.
class ChapterRewardPopUp final : public Vantor::BasePopup<ChapterRewardPopUp>
{
    DECLARE_TYPE(ChapterRewardPopUp, BasePopup);

public:
    static void Describe(TypeBuilder<ChapterRewardPopUp>& type);

    /// Seconds between a claim and the rows' refill.
    static constexpr float REFRESH_DELAY_AFTER_CLAIM = 1;

    void RefreshAll(uint32_t = 0);

private:
    void Initialize() override;
    void OnDestroy() override;

    void RefreshObjectivesFromChapterConfigs(const std::vector<Ref<ChapterConfig>>& chapterConfigs, int firstRow);
    void CollectReward(uint32_t chapterId);
    void GoToChapter(uint32_t chapterId);
    void OnLockClicked(Handle<SceneObject> anchor);
    void OnChapterRewardClaimed(uint32_t chapterId);
    Task<> RefreshAtEndOfFrame();
    Task<> RefreshAfterClaim();

    Handle<ObjectiveListWidget> _objectiveListWidget;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<CampaignsConfigModel> _campaignModel;
    Handle<LootTablesConfigModel> _lootTableModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<TeamDeploymentModel> teamDeploymentModel;

    ObjectiveUIData data;
};

} // namespace Halberd

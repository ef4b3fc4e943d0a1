/*
 * Declares the chapter bar and the pool its buttons come from. The view keeps the battle context,
 * the current chapter and the campaign between refreshes, and its private handlers update them on
 * state changes, taps and model signals. Other code can read or set the chapter and ask whether
 * one is unlocked.
 */
#pragma once

#include "base/tasks/Task.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/net/bridge/VantorComplientView.h"
#include "game/ui/campaigns/ChapterButton.h"

namespace Vantor {
class StateController;
} // namespace Vantor

namespace Halberd {

class BadgeNotificationModel;
class BattleContext;
class CampaignConfig;
class CampaignsConfigModel;
class ChapterConfig;
class CompletionPanelWidget;
class CustomText;
class LootTablesConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class TeamDeploymentModel;

// Gives the button pool a concrete type of its own, so that the view can hold it as a described
// field.
class ChapterButtonPoolWidget final : public TilePoolWidget<ChapterButton>
{
    DECLARE_TYPE(ChapterButtonPoolWidget, TilePoolWidget);
};

/// The chapter bar above a campaign's missions: a numbered button per chapter, open, locked or current, and the name
/// of the current chapter.
class PveMissionChoiceHeaderView final : public VantorComplientView
{
    DECLARE_TYPE(PveMissionChoiceHeaderView, VantorComplientView);

public:
    static void Describe(TypeBuilder<PveMissionChoiceHeaderView>& type);

    // May be null. The reference follows the member, so copy the Ref to keep a chapter beyond the
    // next change.
    const Ref<ChapterConfig>& CurrentChapterConfig() const { return currentChapterConfig; }

    /// Also takes the chapter's campaign. Setting the same chapter again does nothing.
    void SetCurrentChapterConfig(Ref<ChapterConfig> chapter);

    // Reads the campaign and progression models, so it may be called only once the view is ready.
    bool IsChapterUnlocked(uint32_t chapterId) const;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    // Null is allowed and hides the bar.
    void CheckViewActivate(const StateController* state);
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void UnbindModels();
    void InitializeFromContext();
    void RefreshAll();
    void RefreshChapterTiles();
    void RefreshChapterCompletion();
    Task<> ResetProgressionAnimationAtEndOfFrame();
    void OnClaimRewardClicked();
    void ChapterRewardClaimedHandler(uint32_t chapterId);
    // Takes a position in the campaign's chapter order, not a chapter id.
    void OnChapterTileClick(int index);
    void CurrentChapterChanged(uint32_t chapterId);

    Handle<SceneObject> _root;
    Handle<CompletionPanelWidget> _chapterCompletion;
    Handle<ChapterButtonPoolWidget> _chapterButtons;
    Handle<CustomText> _chapterName;

    // The models are fetched in OnCustomTesselReady and are not usable before it.
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<BadgeNotificationModel> _badgeNotificationModel;
    Handle<LootTablesConfigModel> _lootTablesModel;

    Ref<BattleContext> currentContext;
    Ref<ChapterConfig> currentChapterConfig;
    // Can be set while the chapter is null, when the context names just a campaign.
    Ref<CampaignConfig> campaignConfig;
};

} // namespace Halberd

#pragma once

#include "base/object/Delegate.h"
#include "base/tasks/Task.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Tessel {
class Timer;
} // namespace Tessel

namespace Vantor {
class StateController;
} // namespace Vantor

namespace Halberd {

class ApplicationStateProxyService;
class BattleModel;
class CampaignsConfigModel;
class ChapterConfig;
class GearsConfigModel;
class ItemLocatorModel;
class ItemsConfigModel;
class KPITrackingService;
class PlayerProgressionModel;
class PlayerSessionModel;
class PvpModel;
class RewardModel;
class TeamDeploymentModel;
class TutorialModel;
class UIModel;
class VictoryScreenWidget;
class VideoPlayerModel;

/// The base of the battle result screens. It shows the outcome and the rewards, then, four seconds later or at a tap,
/// the recap: the most valuable soldier, the objectives, the buttons and the mode's own blocks, each filled by a hook.
/// It also decides where the player goes from here, after the chapter's closing video when one is due.
///
/// A screen shows itself on its own reward state in CheckVictoryScreen:
///
///     InitBindings(); _victoryScreen->HideAll(); SetupRootAndData(); RefreshResultScreenBigTitle();
///     then its background event, `isChapterEndCinematic` set, PrepareChapterEndCinematicIfNeeded().
class AbstractVictoryView : public VantorComplientView
{
    DECLARE_TYPE(AbstractVictoryView, VantorComplientView);

public:
    static void Describe(TypeBuilder<AbstractVictoryView>& type);

    /// Seconds between the result's pages.
    static constexpr float PAGE_DURATION = 2.0f;
    /// Seconds of fade asked of the closing video.
    static constexpr float FADE_OUT_TIME = 0.8f;

    /// The battle's result, after the screen's phases.
    void SkipMotion(int = 0);

    /// The end of the bonus mission's motion, bound in the scene: without rewards, their title goes.
    void OnBonusMissionMotionFinished();

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    /// Hides the screen outside the reward states. A screen calls it first, then shows itself on its own state.
    virtual void CheckVictoryScreen(const StateController* state);
    virtual void RefreshResultScreen();
    virtual void RefreshRecapScreen();
    // Each block of the screen belongs to the game modes whose screens show it: by default its hook hides it, and
    // those screens override the hook to fill it.
    virtual void RefreshEventRanking();
    virtual void RefreshEventMilestone();
    virtual void RefreshRewardPanel();
    /// Whether the item that the player went looking for is found in the battle's mission.
    virtual bool IsItemInThisMission() const;
    virtual void RefreshPvpBonusMission();
    virtual void RefreshPvpRankInfos();
    virtual void RefreshGuildPvpRankInfos();
    virtual void RefreshGuildEnlistmentRankInfos();
    virtual void RefreshPveVictoryRecapInfos();
    /// By default "Victory" or "Defeat".
    virtual void RefreshTitle();
    virtual void RefreshMissionObjectives();
    virtual Action GetChapterEndCinematicActionOnRestoreState();
    virtual void CheckIfChapterEndCinematicShouldBePlayed() { chapterEndCinematicShouldBePlayed = false; }
    virtual void ShowChapterEndCinematic();
    virtual void ShowChapterEndCinematic(Action after);

    /// What every result screen does as its state is entered: the bindings, the first page, and its backdrop's event.
    void ShowResult(const std::string& backgroundEvent);
    /// "Victory" in yellow, or "Defeat" in red with the defeat text.
    void ShowOutcomeTitle();
    void InitBindings();
    void UnbindAll();
    void SetupRootAndData();
    void RefreshResultScreenBigTitle();
    void PrepareChapterEndCinematicIfNeeded() { CheckIfChapterEndCinematicShouldBePlayed(); }
    void RestoreState();
    void GoToHub();

    Handle<VictoryScreenWidget> _victoryScreen;

    Handle<KPITrackingService> kPITrackingService;
    Handle<ApplicationStateProxyService> stateProxyService;
    Handle<RewardModel> rewardModel;
    Handle<ItemLocatorModel> itemLocatorModel;
    Handle<PlayerSessionModel> playerSessionModel;
    Handle<PvpModel> pvpModel;
    Handle<TutorialModel> tutorialModel;
    Handle<UIModel> uiModel;
    Handle<BattleModel> battleModel;
    Handle<ItemsConfigModel> itemsModel;
    Handle<GearsConfigModel> gearsConfigModel;
    Handle<CampaignsConfigModel> campaignModel;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    Handle<PlayerProgressionModel> playerProgressionModel;
    Handle<VideoPlayerModel> videoPlayerModel;

    bool chapterEndCinematicShouldBePlayed = false;
    Ref<ChapterConfig> currentChapterConfig;

private:
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void OnTimerStoped(Tessel::Timer& timer);
    void DisposeTimer();
    void RefreshRewards();
    void RefreshMVP();
    void RefreshButtons();
    void OnRestoreState(int);
    void OnSoldierList(int);
    void OnChapterEndCinematicTrigger();
    void SoldierList();
    Task<> PlayChapterEndCinematic();
    void VideoFinished(bool skipped);

    Ref<Tessel::Timer> timer;
    bool firstTimer = true;
    Action afterChapterEndCinematicAction;
};

} // namespace Halberd

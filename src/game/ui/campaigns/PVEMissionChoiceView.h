/*
 * Declares the campaign version of the mission choice screen, which fills in the base class's
 * hooks with data from one chapter. The base class asks for tile contents by index and forwards
 * taps, while the private helpers here follow the session, the clock and the chapter's cinematic.
 * The current mission, chapter and campaign are shared by nearly all of it and are meant to change
 * together through SetCurrentMissionConfig.
 */
#pragma once

#include "game/ui/campaigns/AbstractMissionChoiceView.h"

namespace Engine {
class Image;
}

namespace Halberd {

class CampaignConfig;
class CampaignsConfigModel;
class ChapterConfig;
class DateModel;
class HB_BaseButton;
class MissionConfig;
class MotionGroup;
class MotionSequence;
class TimeModel;
class UIChromaticBehaviour;
class UnlockablesConfigModel;
class VideoPlayerModel;

/// The missions of one campaign chapter, with the campaign's energy, its daily attempts and its simulation tokens.
class PVEMissionChoiceView final : public AbstractMissionChoiceView
{
    DECLARE_TYPE(PVEMissionChoiceView, AbstractMissionChoiceView);

public:
    static void Describe(TypeBuilder<PVEMissionChoiceView>& type);

    /// Seconds, for the chapter's closing cinematic.
    static constexpr float VIDEO_SKIP_DELAY = 2.0f;
    static constexpr float VIDEO_FADEOUT_TIME = 2.0f;

    // Null until a mission is selected, and again after null is set.
    const Ref<MissionConfig>& CurrentMissionConfig() const { return currentMissionConfig; }

    /// Also takes the mission's chapter and campaign. Setting the same mission again does nothing.
    void SetCurrentMissionConfig(Ref<MissionConfig> mission);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void CheckViewActivate(const StateController* state) override;
    std::string GetDifficultyText(int index) override;
    bool IsUnlocked(int index) override;
    int GetNumberObjectivesCompleted(int index) override;
    Ref<Sprite> GetFirstSoldierRewardIcon(int index) override;
    std::string GetFirstSoldierRewardText(int index) override;
    bool HasBoss(int index) override;
    // Constant for campaign missions: their tiles show neither the difficulty warning nor the
    // one-shot completion.
    bool IsDifficult(int) override { return false; }
    bool IsCompletedOneShotMission(int) override { return false; }
    int GetRecommandedPower(int index) override;
    std::string GetTimeObjective(int index) override;
    void SetMissionConfigs() override;
    Ref<BattleConfig> GetBattleConfig(int index) override;
    std::vector<Ref<LootReward>> GetLootRewards(int index) override;
    bool IsTheCurrentMission(int index) override;
    bool ShouldPlayAnimation(int index) override;
    std::string GetNarrativeText() override;
    std::string GetMissionName(int index) override;
    ReadableText GetLockedText(int index) override;
    bool IsStateCorrespondsView(const StateController& state) override;
    void RefreshHeader() override;
    void RefreshButtons() override;
    uint32_t GetSelectedMissionId() override;
    void RefreshMissionList() override;
    void RefreshDetailledMissionTile() override;
    void RefreshNarrativeContent() override;
    void RefreshCinematicPreview(bool isVisible, bool isUnlocked) override;

    void OnMissionSelected(int index) override;
    void OnMissionBriefingSelected(int) override;
    void OnFightClicked(int) override;
    void OnFightLockedClicked(int) override;
    void OnFightNotEnoughClicked(int) override;
    void OnSimulateClick(int) override;
    void OnSimulateLockedClicked(int) override;
    void OnSimulateNotEnoughClicked(int) override;
    void OnBattleTechPressed(int) override;

    void RestoreSessionIfNeeded();
    void InitializeFromContext();
    // Whether the player holds the unlockable of the chapter's campaign; false without a chapter.
    bool HasLevelRequired() const;
    /// Plays the chapter's closing cinematic over the screen, fetching its bundle first when a relaunch left it out.
    void LaunchVideo(int);
    void VideoFinished(bool skipped);
    void BindCinematicButton(bool isBound);
    void RefreshCampaignAttemptsTimer();
    /// Lights the objectives that the last battle completed, then plays the chapter's completion.
    void RefreshCampaignProgressionAnimation(MotionSequence& objectivesSequence);
    // Releasing also stops the clock, but binding does not start it.
    void BindModelSignals(bool isBound);
    void RefreshAfterMissionChange();
    bool IsOwnStateCurrent() const;

    void CurrentMissionChangedHandler(uint32_t missionId);
    void CurrentChapterChangedHandler(uint32_t chapterId);
    void ItemQuantitiesChangedHandler(uint32_t id, float delta);

    // The index must be valid in missionConfigs; there is no null result to test for.
    const MissionConfig& Mission(int index) const;
    Ref<MissionConfig> FindCampaignMission(uint32_t missionId) const;
    Ref<Sprite> LoadItemIcon(uint32_t itemId) const;
    // Reorders the model's own list and may return null.
    const std::vector<Ref<LootReward>>* SortedRewards(int index);

    Handle<DateModel> _dateModel;
    Handle<UnlockablesConfigModel> _unlockablesModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<TimeModel> _timeModel;
    Handle<VideoPlayerModel> _videoPlayerModel;
    // Rebuilt for each progression from the played tile's objectives and, if there is one, the
    // chapter completion.
    Handle<MotionSequence> _campaignProgressionAnimation;
    Handle<MotionGroup> _chapterCompletionSequence;
    Handle<HB_BaseButton> _cinematicButton;
    Handle<SceneObject> _cinematicLockedText;
    Handle<SceneObject> _cinematicTitle;
    Handle<UIChromaticBehaviour> _cinematicThumbnailChromaticBehaviour;
    Handle<Image> _cinematicThumbnailImage;
    Handle<Image> _cinematicPlayIcon;

    // Selected mission with its chapter and campaign. The latter two can be set without a mission
    // when the battle context names them but its mission is unknown.
    Ref<MissionConfig> currentMissionConfig;
    Ref<ChapterConfig> chapterConfig;
    Ref<CampaignConfig> campaignConfig;
    // Set by a chapter change and cleared by a tap on a mission; while set, refreshes also update
    // the scroll bar.
    bool _chapterChangedRecently = false;
    // Mirrors whether the countdown is bound to the clock, so that repeated button refreshes do
    // not bind it twice. Change it together with the binding.
    bool _isListeningToClock = false;
};

} // namespace Halberd

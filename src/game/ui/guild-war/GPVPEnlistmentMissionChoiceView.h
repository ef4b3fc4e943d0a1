#pragma once

#include "game/ui/campaigns/AbstractMissionChoiceView.h"

namespace Halberd {

class ApplicationStateProxyService;
class ConstantsConfigModel;
class DateModel;
class GuildModel;
class GuildPvpAssignmentConfig;
class GuildPvpAssignmentMissionConfig;
class GuildsConfigModel;
class TimeModel;

/// The missions of one assignment of the guild's enlistment: each costs one of the player's enlistment attempts, and
/// the screen closes by itself when the enlistment ends. It shares the mission choice screen's objects with the
/// campaign's and the event's views and fills them only in its own state.
class GPVPEnlistmentMissionChoiceView final : public AbstractMissionChoiceView
{
    DECLARE_TYPE(GPVPEnlistmentMissionChoiceView, AbstractMissionChoiceView);

public:
    static void Describe(TypeBuilder<GPVPEnlistmentMissionChoiceView>& type);

    const Ref<GuildPvpAssignmentConfig>& AssignmentConfig() const { return assignmentConfig; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void CheckViewActivate(const StateController* state) override;
    std::string GetDifficultyText(int index) override;
    /// A mission's name is a text key of the guild's tables.
    std::string GetMissionName(int index) override;
    bool IsUnlocked(int) override { return true; }
    /// Assignment missions have no objectives.
    int GetNumberObjectivesCompleted(int) override { return -1; }
    Ref<Sprite> GetFirstSoldierRewardIcon(int index) override;
    std::string GetFirstSoldierRewardText(int index) override;
    bool HasBoss(int index) override;
    bool IsDifficult(int) override { return false; }
    bool IsCompletedOneShotMission(int) override { return false; }
    int GetRecommandedPower(int index) override;
    std::string GetTimeObjective(int) override { return {}; }
    void SetMissionConfigs() override;
    Ref<BattleConfig> GetBattleConfig(int index) override;
    std::vector<Ref<LootReward>> GetLootRewards(int index) override;
    bool IsTheCurrentMission(int index) override { return index == currentlySelectedMissionIndex; }
    bool ShouldPlayAnimation(int) override { return false; }
    std::string GetNarrativeText() override { return {}; }
    bool IsStateCorrespondsView(const StateController& state) override;
    void RefreshHeader() override;
    void RefreshButtons() override;
    bool IsTutorialElementRefreshRequired() override { return false; }
    uint32_t GetSelectedMissionId() override { return 0; }
    void RefreshMissionList() override;
    void RefreshRewards(int index, bool isUnlocked) override;
    void RefreshNarrativeContent() override {}

    void OnMissionSelected(int index) override;
    void OnFightClicked(int) override;
    void OnFightLockedClicked(int) override;
    void OnSimulateClick(int) override {}
    void OnBattleTechPressed(int) override;

    /// The assignment of the team deployment's battle context, within the guild's war; none when either is missing.
    void ReadContext();
    void OnClockTicked();
    /// The whole seconds left until the enlistment ends.
    int SecondsLeft() const;
    void SetTitle(int secondsLeft);
    bool IsOwnStateCurrent() const;
    const GuildPvpAssignmentMissionConfig* ListedMission(int index) const;
    /// The mission's loot, in reward order.
    std::vector<Ref<LootReward>> SortedRewards(int index);
    Ref<Sprite> LoadItemIcon(uint32_t itemId) const;

    Handle<GuildModel> _guildModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<DateModel> _dateModel;
    Handle<GuildsConfigModel> _guildConfigModel;
    Handle<TimeModel> _timeModel;
    Handle<ConstantsConfigModel> _constantsModel;

    Ref<GuildPvpAssignmentConfig> assignmentConfig;
};

} // namespace Halberd

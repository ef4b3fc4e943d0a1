#pragma once

#include "base/containers/OrderedMap.h"
#include "base/tasks/Task.h"
#include "engine/ui/text/TextReadings.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Animator;
class ScrollView;
class Sprite;
} // namespace Engine

namespace Vantor {
class LoadingSession;
class StateController;
} // namespace Vantor

namespace Halberd {

class AMissionConfig;
class BattleConfig;
class BattlesConfigModel;
class ComputeEnemyPowerService;
class CustomText;
class DetailledMissionTileWidget;
class DoubleTitleHeaderWidget;
class GearsConfigModel;
class HB_TitlePriceButton;
class ItemsConfigModel;
class BattleTechConfig;
class LootReward;
class LootTablesConfigModel;
class MissionBriefTileWidget;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldiersConfigModel;
class TeamDeploymentModel;
class VerticalScrollTilePoolWidget;

/// The base of every mission choice screen: the list of one chapter's, event's or assignment's missions, the briefing,
/// the selected mission's details and enemies, and the fight and simulate buttons. What depends on the game mode comes
/// from the hooks; the base sends nothing, and the subclasses act from the tap and selection hooks.
class AbstractMissionChoiceView : public VantorComplientView
{
    DECLARE_TYPE(AbstractMissionChoiceView, VantorComplientView);

public:
    static void Describe(TypeBuilder<AbstractMissionChoiceView>& type);

    /// Where an enemy stands in its battle: wave, then place in the wave.
    struct EnemyPlace
    {
        int wave = 0;
        int position = 0;
    };

    /// Turns the battle's wave entries into loadout instance ids, which preparing again leaves alone. With the caches,
    /// also records where each enemy stands and lists it.
    void PrepareEnemies(BattleConfig& battleConfig, bool fillCaches);

    /// Ascending: the lower status, then the lower level. Shown reversed.
    std::weak_ordering CompareEnemies(const BattleConfig& battleConfig, int64_t id1, int64_t id2) const;

    Ref<Sprite> GetFirstSoldierRewardIcon(const std::vector<Ref<LootReward>>& rewards, uint32_t missionId) const;
    std::string GetFirstSoldierRewardText(const std::vector<Ref<LootReward>>& rewards, uint32_t missionId) const;

    /// True when every enemy's bundle is there. Otherwise the screen refreshes itself once they have been downloaded.
    bool CheckEnnemySoldierBundles(const BattleConfig& battleConfig);
    void OnBundleDownload(const LoadingSession& session);

    /// The list is centred on the selected mission over the next frames.
    void RefreshScrollBar();
    /// The battle techs of the selected mission, on the detailed tile and in their popup.
    void RefreshBattleTech();
    void OpenBattlePopup();
    void RefreshBriefingGating(bool isVisible);

    const std::vector<int64_t>& OrderedEnemies() const { return orderedEnemies; }

protected:
    void OnCustomTesselReady() override;
    void OnCustomViewInitialized() override;
    void OnCustomDestroy() override;

    virtual void CheckViewActivate(const StateController* state);
    virtual int GetNumberOfEnemies(int index);
    virtual void CheckTilePool(int index);
    virtual std::string GetDifficultyText(int index) = 0;
    virtual bool IsUnlocked(int index) = 0;
    /// The completed-objectives mask, or -1 without objectives.
    virtual int GetNumberObjectivesCompleted(int index) = 0;
    virtual Ref<Sprite> GetFirstSoldierRewardIcon(int index) = 0;
    virtual std::string GetFirstSoldierRewardText(int index) = 0;
    virtual bool HasBoss(int index) = 0;
    virtual bool IsDifficult(int index) = 0;
    virtual bool IsCompletedOneShotMission(int index) = 0;
    virtual int GetRecommandedPower(int index) = 0;
    virtual std::string GetTimeObjective(int index) = 0;
    virtual void SetMissionConfigs() = 0;
    virtual Ref<BattleConfig> GetBattleConfig(int index) = 0;
    virtual bool IsTheCurrentMission(int index) = 0;
    virtual bool ShouldPlayAnimation(int index) = 0;
    virtual std::string GetNarrativeText() = 0;
    virtual std::string GetMissionName(int index);
    /// A text in place of the buttons.
    virtual ReadableText GetLockedText(int index) { return {}; }
    virtual bool IsChapterUnlocked(uint32_t chapterId) { return true; }
    virtual bool IsStateCorrespondsView(const StateController& state) = 0;
    virtual void RefreshAll();
    virtual void RefreshHeader();
    virtual void RefreshButtons();
    virtual bool IsTutorialElementRefreshRequired() { return true; }
    virtual void RefreshTutorialElementOnButtons();
    virtual uint32_t GetSelectedMissionId() = 0;
    virtual void RefreshMissionList();
    virtual void RefreshDetailledMissionTile();
    virtual void RefreshEnnemyTiles(int index, bool unlocked);
    /// What the mission may bring, sorted in place for its tiles.
    virtual std::vector<Ref<LootReward>> GetLootRewards(int index) = 0;
    virtual void RefreshRewards(int index, bool isUnlocked);
    virtual void RefreshNarrativeContent();
    virtual void RefreshCinematicPreview(bool isVisible, bool isUnlocked);
    virtual void OnMissionSelected(int index) {}
    virtual void OnMissionBriefingSelected(int) {}
    virtual void OnFightClicked(int) {}
    virtual void OnFightLockedClicked(int) {}
    virtual void OnFightNotEnoughClicked(int) {}
    virtual void OnSimulateClick(int) {}
    virtual void OnSimulateLockedClicked(int) {}
    virtual void OnSimulateNotEnoughClicked(int) {}
    virtual void OnBattleTechPressed(int) {}

    Handle<ComputeEnemyPowerService> computeEnemyPowerService;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    Handle<PlayerProgressionModel> playerProgressionModel;
    Handle<PlayerSessionModel> playerSessionModel;
    Handle<BattlesConfigModel> battlesConfigModel;
    Handle<SoldiersConfigModel> soldiersModel;
    Handle<LootTablesConfigModel> lootTableModel;
    Handle<ItemsConfigModel> itemsConfigModel;
    Handle<GearsConfigModel> gearsConfigModel;

    /// The screen's missions, in display order. Every hook's index is a place in this list.
    std::vector<Ref<AMissionConfig>> missionConfigs;
    int currentlySelectedMissionIndex = 0;
    std::vector<int64_t> orderedEnemies;
    OrderedMap<int64_t, EnemyPlace> enemyIdToIndex;
    bool isBriefingSelected = false;
    /// The enemy bundles still missing for the battle being shown.
    std::optional<std::vector<std::string>> pendingBundles;

    Handle<SceneObject> _root;
    Handle<SceneObject> _briefingPanel;
    Handle<SceneObject> _cinematicPanel;
    Handle<SceneObject> _briefingGatingPanel;
    Handle<CustomText> _narrativeText;
    Handle<CustomText> _classifiedNarrativeText;
    Handle<DoubleTitleHeaderWidget> _header;
    Handle<VerticalScrollTilePoolWidget> _tilePool;
    Handle<MissionBriefTileWidget> _briefingTile;
    Handle<DetailledMissionTileWidget> _detailledMissionTile;
    Handle<HB_TitlePriceButton> _fightButton;
    Handle<HB_TitlePriceButton> _simulateButton;
    Handle<SceneObject> _missionCompletedTextFeedback;
    Handle<ScrollView> _missionScroll;
    Handle<Animator> _briefingPanelAnimator;
    Handle<SceneObject> _eventBackground;

    /// The texts of the two buttons, shared by every mission choice screen.
    static std::string fightKeyword;
    static std::string simulateKeyword;

private:
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void StopWaitingForBundles();
    void BindButtonStates();
    void SortEnemies(const BattleConfig& battleConfig);
    int ObjectiveMaskOf(uint32_t missionId) const;
    const LootReward* FindFirstSoldierReward(const std::vector<Ref<LootReward>>& rewards, uint32_t missionId) const;
    Task<> CentreList();
    /// Leaves out, with an error, an id that the configuration does not know.
    std::vector<Ref<BattleTechConfig>> BattleTechsOf(const BattleConfig& battle) const;

    /// The battle whose enemy bundles are awaited, or 0.
    int _lastBattleIdChecked = 0;
};

} // namespace Halberd

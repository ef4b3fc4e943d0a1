#pragma once

#include "framework/popups/BasePopup.h"
#include "game/data/deployment/DeploymentGridData.h"

namespace Engine {
class Animator;
class Canvas;
class Image;
class Template;
} // namespace Engine

namespace Halberd {

class BattleModel;
class CustomText;
class GridsConfigModel;
class GripPositionFeedbackWidget;
class HB_BaseButton;
class ItemsConfigModel;
class SoldierInfoSheetAbilityWidget;
class SoldierRankWidget;
class SoldiersConfigModel;
class TabPanelWidget;
class TacticalDeployModel;
class TeamDeploymentModel;
class TeamDeploymentStateContext;
class UnlockablesConfigModel;

/// The soldiers of the player's squad or of the enemy's, one to a tab: their class, level, power, weapon, rank and
/// abilities, and on the tactical step the slot they stand on with its bonus. Enemy squads of missions go wave by wave.
class SquadAbilitiesInfoPopup final : public BasePopup<SquadAbilitiesInfoPopup>
{
    DECLARE_TYPE(SquadAbilitiesInfoPopup, BasePopup);

public:
    static constexpr int TAB_COUNT = 5;

    static void Describe(TypeBuilder<SquadAbilitiesInfoPopup>& type);

    void Refresh();
    unsigned CurrentWave() const { return _currentWave; }

private:
    void Initialize() override;
    void OnDestroy() override;

    void InitTabs();
    void RefreshWaveInfos();
    void RefreshBackgrounds(bool isEnemies);
    /// Fills the tabs from 0 with the placements of a grid, in slot order, and gives the number used.
    int FillTabs(const SelectedGrid& grid);
    void HideRemainingTabs(int firstUnused);
    void RefreshSoldierData(const SelectedGridPointData& placement, bool isEnemy);
    void RefreshPositionBonus(const SelectedGridPointData& placement);
    void RefreshAbilities(const SelectedGridPointData& placement, bool isEnemy);
    int WaveCount() const;

    void OnTabSwitched(int tab);
    void OnPrevWaveClicked(int);
    void OnNextWaveClicked(int);
    void OnEnemyListClicked(int);

    Handle<CustomText> _title;
    Handle<SceneObject> _wavePanel;
    Handle<CustomText> _waveText;
    Handle<HB_BaseButton> _prevWaveButton;
    Handle<HB_BaseButton> _nextWaveButton;
    Ref<Template> _tabTemplate;
    Handle<SceneObject> _tabParent;
    Handle<TabPanelWidget> _tabPanel;
    Handle<Canvas> _soldierDataContainer;
    Handle<Image> _soldierPortrait;
    Handle<Image> _classIcon;
    Handle<Image> _factionIcon;
    Handle<CustomText> _levelText;
    Handle<CustomText> _classText;
    Handle<CustomText> _powerText;
    Handle<SceneObject> _powerPanel;
    Handle<CustomText> _gearText;
    Handle<SceneObject> _gearParent;
    Handle<SceneObject> _bossTag;
    Handle<SceneObject> _eliteTag;
    Ref<Template> _rankTemplate;
    Handle<SceneObject> _rankParent;
    Handle<Image> _weaponIcon;
    Handle<Image> _weaponRarity;
    Handle<SceneObject> _abilityInfo;
    Handle<SceneObject> _noAbilityInfo;
    Handle<SoldierInfoSheetAbilityWidget> _activeAbility;
    Handle<SoldierInfoSheetAbilityWidget> _passiveAbility;
    Handle<Animator> _animator;
    Handle<GripPositionFeedbackWidget> _positionBonusPanel;
    /// Opens the list of every enemy of the mission; shown with the enemy squad.
    Handle<HB_BaseButton> _enemyListButton;

    Handle<TacticalDeployModel> _tacticalDeployModel;
    Handle<BattleModel> _battleModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<UnlockablesConfigModel> _unlockablesConfigModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<GridsConfigModel> _gridsConfigModel;
    Handle<SoldierRankWidget> _rankWidget;
    Ref<TeamDeploymentStateContext> _stateContext;

    unsigned _currentWave = 0;
    OrderedMap<int, SelectedGridPointData> _selectedGridDataByTabIndex;
    OrderedMap<uint32_t, int> _gridIndexBySoldierId;
    OrderedMap<uint32_t, int> _flattenedStatuses;
};

} // namespace Halberd

/*
 * Fills a popup with the details of one soldier at a time, taken from the player's placements or
 * the enemy's. Initialize fetches the models, builds the rank widget and the tabs, then calls
 * Refresh, which rebuilds the tab maps and asks the tab panel to switch. The panel's switch event
 * leads to OnTabSwitched, which finds the placement by tab and redraws the one shared container.
 * The wave buttons change _currentWave and run Refresh again. The showEnemiesAbilityInfo flag of
 * the tactical model picks the side, and the state context supplies the grids.
 */
#include "game/ui/deployment/squad/SquadAbilitiesInfoPopup.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/StatDescripton.h"
#include "game/data/stats/StatType.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_AbstractIndexedButton.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/deployment/info/EnemyTeamInfoPopup.h"
#include "game/ui/deployment/squad/GripPositionFeedbackWidget.h"
#include "game/ui/screens/soldiers/SoldierInfoSheetAbilityWidget.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

// Index of the sprite taken from a soldier's portrait asset, which holds several.
constexpr int MEDIUM_PORTRAIT = 2;
// Statuses are compared for equality, not as bit flags: 2 lights the elite tag, 4 the boss tag,
// and 6 would light neither.
constexpr int ELITE_STATUS = 2;
constexpr int BOSS_STATUS = 4;
// Positions in a soldier's abilityConfigs: entry 0 feeds the active widget and entry 1 the passive
// one. Reordering that list would swap the two.
constexpr int ACTIVE_ABILITY = 0;
constexpr int PASSIVE_ABILITY = 1;

// Serves the images that Describe leaves optional. Only the image is tested; a null sprite is
// still passed on to it.
void SetIfPresent(const Handle<Image>& image, Ref<Sprite> sprite)
{
    if (image) {
        image->SetSprite(std::move(sprite));
    }
}

} // namespace

// Fields marked Required are used without a null test in the methods below, while the others are
// tested at each use. Making a required field optional therefore means adding those tests.
void SquadAbilitiesInfoPopup::Describe(TypeBuilder<SquadAbilitiesInfoPopup>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("wavePanel", &Self::_wavePanel);
    type.Field("waveText", &Self::_waveText);
    type.Field("prevWaveButton", &Self::_prevWaveButton);
    type.Field("nextWaveButton", &Self::_nextWaveButton);
    type.Field("tabTemplate", &Self::_tabTemplate).Required();
    type.Field("tabParent", &Self::_tabParent).Required();
    type.Field("tabPanel", &Self::_tabPanel).Required();
    type.Field("soldierDataContainer", &Self::_soldierDataContainer).Required();
    type.Field("soldierPortrait", &Self::_soldierPortrait);
    type.Field("classIcon", &Self::_classIcon);
    type.Field("factionIcon", &Self::_factionIcon);
    type.Field("levelText", &Self::_levelText).Required();
    type.Field("classText", &Self::_classText).Required();
    type.Field("powerText", &Self::_powerText).Required();
    type.Field("powerPanel", &Self::_powerPanel).Required();
    type.Field("gearText", &Self::_gearText).Required();
    type.Field("gearParent", &Self::_gearParent).Required();
    type.Field("bossTag", &Self::_bossTag).Required();
    type.Field("eliteTag", &Self::_eliteTag).Required();
    type.Field("rankTemplate", &Self::_rankTemplate).Required();
    type.Field("rankParent", &Self::_rankParent).Required();
    type.Field("weaponIcon", &Self::_weaponIcon);
    type.Field("weaponRarity", &Self::_weaponRarity);
    type.Field("abilityInfo", &Self::_abilityInfo).Required();
    type.Field("noAbilityInfo", &Self::_noAbilityInfo).Required();
    type.Field("activeAbility", &Self::_activeAbility).Required();
    type.Field("passiveAbility", &Self::_passiveAbility).Required();
    type.Field("animator", &Self::_animator);
    type.Field("positionBonusPanel", &Self::_positionBonusPanel).Required();
    type.Field("enemyListButton", &Self::_enemyListButton);
}

// The order matters: Refresh at the end needs the models, the rank widget, the state context and
// the bound tab event, so all of them are set up first.
void SquadAbilitiesInfoPopup::Initialize()
{
    _tacticalDeployModel = GetTesselModel<TacticalDeployModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _unlockablesConfigModel = GetModel<UnlockablesConfigModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _gridsConfigModel = GetModel<GridsConfigModel>();

    SceneObject& rank = Instantiate(*_rankTemplate, _rankParent.Get());
    RectTransform& rankRect = rank.RequireComponent<RectTransform>();
    // Scale and offsets are set outright, so values authored in the template do not carry over to
    // the instance.
    rank.transform.SetLocalScale({1, 1, 1});
    rankRect.SetOffsets({0, 0}, {0, 0});
    _rankWidget = &rank.RequireComponent<SoldierRankWidget>();
    _positionBonusPanel->InitModels(_battleModel, _gridsConfigModel, _soldiersConfigModel);

    // The popup can exist without a deployment state. The context is then null, Refresh stops
    // before it fills any tab, and WaveCount gives 0.
    const Handle<TeamDeploymentState> state = GetState<TeamDeploymentState>();
    _stateContext = state ? state->GetStateContext() : nullptr;

    for (const auto& [button, callback] :
         {std::pair{_prevWaveButton, ButtonCallback{this, &Self::OnPrevWaveClicked}},
          std::pair{_nextWaveButton, ButtonCallback{this, &Self::OnNextWaveClicked}}}) {
        // Either button may be absent from the layout. The NORMAL state is given its callback
        // before the button is switched to it.
        if (button) {
            button->InitButton();
            button->SetState(ButtonStateEnum::NORMAL, {.callback = callback});
            button->ChangeState(ButtonStateEnum::NORMAL);
        }
    }
    if (_enemyListButton) {
        _enemyListButton->InitButton();
        _enemyListButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnEnemyListClicked}});
        _enemyListButton->ChangeState(ButtonStateEnum::NORMAL);
        // Set once here; Refresh reads the flag again for the title and the grids but does not
        // touch this button.
        _enemyListButton->Owner().SetActive(_tacticalDeployModel->showEnemiesAbilityInfo);
    }
    InitTabs();
    RefreshBackgrounds(_tacticalDeployModel->showEnemiesAbilityInfo);
    Refresh();
}

// Makes all TAB_COUNT buttons once. Later refreshes only hide, show and rename them, so nothing is
// instantiated per wave.
void SquadAbilitiesInfoPopup::InitTabs()
{
    std::vector<TabPanelWidget::Tab> tabs;
    for (int index = 0; index < TAB_COUNT; ++index) {
        SceneObject& button = Instantiate(*_tabTemplate, _tabParent.Get());
        button.SetName(fmt::format("Tab{}", index + 1));
        // Every tab gets the same content: switching does not swap panels, it has OnTabSwitched
        // redraw this one container.
        tabs.push_back(
            {.button = &button.RequireComponent<HB_AbstractIndexedButton>(), .content = _soldierDataContainer});
    }
    _tabPanel->InitTabs(std::move(tabs));
    _tabPanel->onTabSwitched.Bind({this, &Self::OnTabSwitched});
    const ReadableText locked = "LOCKED"_key.GetReadable(true);
    _activeAbility->Init(locked);
    _passiveAbility->Init(locked);
}

void SquadAbilitiesInfoPopup::OnDestroy()
{
    // The binding points at this popup, so it is removed before the popup goes. The panel itself
    // may already be gone by then.
    if (_tabPanel) {
        _tabPanel->onTabSwitched.UnbindAll(this);
    }
}

void SquadAbilitiesInfoPopup::RefreshBackgrounds(bool isEnemies)
{
    Dispatch(SendSingleEventCommand{.eventName = isEnemies ? "evSetAbilitiesBackgroundEnemies"
                                                           : "evSetAbilitiesBackgroundAllies"});
}

// Can run any number of times: it rebuilds what depends on the side and the wave, and leaves
// _currentWave as it is. Maps and statuses come first and the tab switch last, because the switch
// handler reads them.
void SquadAbilitiesInfoPopup::Refresh()
{
    // FillTabs only adds entries, so without clearing, a smaller squad would leave soldiers of the
    // previous grid behind the higher tabs.
    _gridIndexBySoldierId.Clear();
    _selectedGridDataByTabIndex.Clear();
    // Off by default; only RefreshWaveInfos, called for enemies outside PvP, can turn it on again.
    if (_wavePanel) {
        _wavePanel->SetActive(false);
    }
    const bool isEnemies = _tacticalDeployModel->showEnemiesAbilityInfo;
    const Handle<StateController> current = StateMachine().CurrentState();
    // Each link is tested before the next is followed. No current state, no sub-states or no
    // current sub-state all count as not tactical.
    const bool isTactical = current && current->Is<TeamDeploymentState>() && current->HasSubStates() &&
                            current->SubStateMachine()->CurrentState() &&
                            current->SubStateMachine()->CurrentState()->Is<TacticalDeploySubState>();
    _positionBonusPanel->Owner().SetActive(isTactical);
    if (isTactical) {
        // RefreshPositionBonus looks bonuses up by the panel's TeamName, so the side has to be
        // chosen before the tab switch below.
        _positionBonusPanel->EnableSlotElements(isEnemies ? "Red" : "Blue");
    }
    if (!_stateContext) {
        return;
    }

    const TeamDeploymentStateContext& context = *_stateContext;
    if (!isEnemies) {
        _title->SetText("SOLDIER_ABILITIES"_key.GetReadable(true));
        HideRemainingTabs(FillTabs(context.selectedGridPositions));
    } else {
        _title->SetText("ENEMY_TEAM_INFO_TITLE"_key.GetReadable(true));
        const auto& enemies = context.enemiesGridPositions;
        if (context.IsPVPMode()) {
            // In PvP the outer list is indexed by opponent, whereas in the branch below it is
            // indexed by wave. There is no wave panel here.
            if (enemies && HasIndex(*enemies, context.currentOpponentIndex)) {
                HideRemainingTabs(FillTabs((*enemies)[context.currentOpponentIndex]));
            }
        } else {
            RefreshWaveInfos();
            // Statuses belong to one wave. Clearing them first means a wave without an entry shows
            // no tags left from the previous one.
            _flattenedStatuses.Clear();
            // _currentWave survives between refreshes, so it is checked against the list as it is
            // now.
            if (enemies && static_cast<int>(_currentWave) < Count(*enemies)) {
                const int used = FillTabs((*enemies)[_currentWave]);
                if (HasIndex(context.statuses, static_cast<int>(_currentWave))) {
                    _flattenedStatuses = context.statuses[_currentWave];
                }
                HideRemainingTabs(used);
            }
        }
    }

    int tab = 0;
    // A soldier clicked elsewhere selects their own tab: with ids 11, 12 and 15 on tabs 0 to 2, a
    // click on 15 gives tab 2. An id that is not found falls back to tab 0.
    if (const std::optional<uint32_t> clicked = _tacticalDeployModel->abilitiesSoldierIdClicked) {
        for (const auto& [index, placement] : _selectedGridDataByTabIndex) {
            if (placement.soldierProgression->soldierId == *clicked) {
                tab = index;
                break;
            }
        }
        // The request is used up even when no tab matched, so the next refresh, such as a wave
        // change, starts on tab 0.
        _tacticalDeployModel->abilitiesSoldierIdClicked.reset();
    }
    _tabPanel->SwitchTab(tab);
}

// Slot and tab run separately because empty slots are skipped. Soldiers in slots 1, 4 and 6 take
// tabs 0, 1 and 2, the result is 3, and their ids map back to 1, 4 and 6. Placements beyond
// TAB_COUNT are left out.
int SquadAbilitiesInfoPopup::FillTabs(const SelectedGrid& grid)
{
    int tab = 0;
    for (int slot = 0; slot < std::ssize(grid) && tab < TAB_COUNT; ++slot) {
        // Later code dereferences both the progression and the config without a test, so a
        // placement lacking either never gets a tab.
        if (!grid[slot] || !grid[slot]->soldierProgression || !grid[slot]->soldierConfig) {
            continue;
        }
        const SelectedGridPointData& placement = *grid[slot];
        // Brings back a tab that HideRemainingTabs may have hidden for an earlier, smaller grid.
        _tabPanel->HideTab(tab, false);
        _selectedGridDataByTabIndex.Set(tab, placement);
        // Keeps the grid slot, which the tab number no longer tells; RefreshPositionBonus needs it
        // to find the bonus.
        _gridIndexBySoldierId.Set(placement.soldierProgression->soldierId, slot);
        _tabPanel->SetTabTitle(tab, Unicode::ToUpper(placement.soldierConfig->FullName()));
        ++tab;
    }
    return tab;
}

// Takes the count from FillTabs as the first index to hide: 3 hides tabs 3 and 4, and 5 hides
// none.
void SquadAbilitiesInfoPopup::HideRemainingTabs(int firstUnused)
{
    for (int tab = firstUnused; tab < TAB_COUNT; ++tab) {
        _tabPanel->HideTab(tab, true);
    }
}

int SquadAbilitiesInfoPopup::WaveCount() const
{
    return _stateContext && _stateContext->enemiesGridPositions ? Count(*_stateContext->enemiesGridPositions) : 0;
}

/// "WAVE 02 / 03" for the second of three.
void SquadAbilitiesInfoPopup::RefreshWaveInfos()
{
    if (!_wavePanel || !_stateContext) {
        return;
    }
    const int waves = WaveCount();
    // The localized word carries a quantity placeholder. It is cut out here, and Trim below
    // removes the space it leaves at the ends.
    const std::string wave = Unicode::ToUpper(Strings::Replace("WAVE"_key.Get(), "{:Quantity}", ""));
    if (_waveText) {
        // The wave is counted from 0 inside and from 1 on screen, hence the added one.
        _waveText->SetText(fmt::format("{} {:02} / {:02}", Strings::Trim(wave), _currentWave + 1, waves));
    }
    if (_prevWaveButton) {
        // The buttons disappear at the ends: with three waves, the previous button is off at wave
        // 0 and the next button at wave 2.
        _prevWaveButton->Owner().SetActive(_currentWave != 0);
    }
    if (_nextWaveButton) {
        _nextWaveButton->Owner().SetActive(static_cast<int>(_currentWave) < waves - 1);
    }
    _wavePanel->SetActive(waves > 1);
}

void SquadAbilitiesInfoPopup::OnPrevWaveClicked(int)
{
    // _currentWave is unsigned, so lowering it from 0 would wrap round to a huge index.
    if (_currentWave == 0) {
        return;
    }
    --_currentWave;
    Refresh();
    if (_animator) {
        _animator->SetTrigger("PreviousWave");
    }
}

void SquadAbilitiesInfoPopup::OnNextWaveClicked(int)
{
    // The cast keeps the comparison signed. With no waves the right side is -1 and the click is
    // refused; compared as unsigned, -1 would be the largest value and the wave would advance.
    if (static_cast<int>(_currentWave) >= WaveCount() - 1) {
        return;
    }
    ++_currentWave;
    Refresh();
    if (_animator) {
        _animator->SetTrigger("NextWave");
    }
}

/// The list takes this popup's place: of two popups of one priority, the older would hide the newer.
void SquadAbilitiesInfoPopup::OnEnemyListClicked(int)
{
    // Nothing of this object is used after Close, as the call that opens the list is static.
    Close();
    EnemyTeamInfoPopup::Open();
}

// A tab with no placement behind it leaves the display as it was. This covers an empty grid, for
// which Refresh still asks for tab 0.
void SquadAbilitiesInfoPopup::OnTabSwitched(int tab)
{
    const SelectedGridPointData* placement = _selectedGridDataByTabIndex.Find(tab);
    if (!placement) {
        return;
    }
    RefreshSoldierData(*placement, _tacticalDeployModel->showEnemiesAbilityInfo);
    if (_animator) {
        _animator->SetTrigger("Switch");
    }
}

// Expects a placement that passed the test in FillTabs, with both progression and config set. The
// widgets are shared by all tabs, so values and visibility have to be written again for each
// soldier.
void SquadAbilitiesInfoPopup::RefreshSoldierData(const SelectedGridPointData& placement, bool isEnemy)
{
    const SoldierProgression& progression = *placement.soldierProgression;
    const SoldierConfig& soldier = *placement.soldierConfig;
    const Ref<BattleContext> battle = _teamDeploymentModel->CurrentBattleContext();
    // PvP is read from the battle context here, while Refresh asks the state context. No battle
    // counts as not PvP.
    const bool isPvp = battle && battle->IsPvp();

    _levelText->SetText(Unicode::ToUpper("LABEL_LEVEL"_key.Get() + " " + std::to_string(progression.soldierLevel)));
    const SoldierLayerConfig& subRole = _soldiersConfigModel->GetSoldierSubRole(soldier.id);
    _classText->SetText(Localization::GetReadable(subRole.name, true));
    _gearText->SetText(Unicode::ToUpper(StringFormatHelper::ToRoman(progression.gearLevel + 1)));
    const std::string power = StringFormatHelper::ToThousandSeparatorFormat(progression.power);
    _powerText->SetText(power);

    uint32_t weaponId = progression.selectedWeaponId;
    // An id of 0 means no weapon was selected, so the first of the soldier's ordered weapons
    // stands in. Without such a list the id stays 0.
    if (weaponId == 0) {
        const std::vector<uint32_t>* ordered = _itemsConfigModel->orderedWeaponIdsBySoldierId.Find(soldier.id);
        weaponId = ordered && !ordered->empty() ? ordered->front() : 0;
    }
    const Ref<ItemConfig> item = _itemsConfigModel->itemsById.GetOr(weaponId, nullptr);
    // The cast gives null both for an unknown id and for an item that is not a weapon. Rarity then
    // falls to 0 and the weapon icon gets a null sprite.
    const auto* weapon = dynamic_cast<const WeaponItemConfig*>(item.Get());
    const int rarity = weapon ? weapon->tier : 0;

    if (_soldierPortrait) {
        _soldierPortrait->SetSprite(Assets().LoadSubassetByIndex<Sprite>(
            soldier.portrait, MEDIUM_PORTRAIT, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH));
    }
    SetIfPresent(_classIcon, AssetBundlesHelper::LoadSpriteOrFallback(subRole.icon));
    if (_factionIcon) {
        const std::string& factionIcon = _soldiersConfigModel->GetSoldierFaction(soldier.id).icon;
        const Ref<Sprite> sprite = factionIcon.empty() ? nullptr : Assets().Load<Sprite>(factionIcon);
        // Unlike the class icon, the faction icon has no fallback picture: the image is hidden
        // when no path is set or no sprite was loaded.
        _factionIcon->Owner().SetActive(sprite != nullptr);
        _factionIcon->SetSprite(sprite);
    }
    SetIfPresent(_weaponIcon, weapon ? AssetBundlesHelper::LoadSpriteOrFallback(weapon->smallIconPath) : nullptr);
    if (_weaponRarity) {
        _weaponRarity->SetColor(CustomColorHelper::GetRarityColor(rarity));
    }

    // True for the player's soldiers and for PvP opponents. Mission enemies show no rarity, gear
    // or rank.
    const bool showsProgress = !isEnemy || isPvp;
    if (_weaponRarity) {
        _weaponRarity->Owner().SetActive(showsProgress);
    }
    _gearParent->SetActive(showsProgress);
    _rankWidget->Owner().SetActive(showsProgress);
    if (showsProgress) {
        _rankWidget->SetRank(progression.unlocked, progression.rank);
    }
    // Tests the formatted text, not the number, so a change to how zero is formatted would bring
    // the panel back.
    _powerPanel->SetActive(!power.empty() && power != "0");

    RefreshPositionBonus(placement);
    RefreshAbilities(placement, isEnemy);

    if (isEnemy && !isPvp) {
        const int* status = _flattenedStatuses.Find(progression.soldierId);
        _bossTag->SetActive(status && *status == BOSS_STATUS);
        _eliteTag->SetActive(status && *status == ELITE_STATUS);
    }
}

// Goes from battle to grid, from the soldier's slot to a bonus id, then to the bonus. Each gap
// ends differently: an unknown grid hides the panel, a soldier without a slot leaves the slots
// reset, and a slot without a bonus is still marked.
void SquadAbilitiesInfoPopup::RefreshPositionBonus(const SelectedGridPointData& placement)
{
    GripPositionFeedbackWidget& panel = *_positionBonusPanel;
    panel.ResetSlots();
    const Ref<BattleConfig>& battle = _battleModel->CurrentConfig();
    const std::string gridId = battle ? battle->gridId : std::string();
    const Ref<GridConfig>* grid = _gridsConfigModel->idToGridConfig.Find(gridId);
    if (!grid) {
        LiveLogger::LogWarning(
            fmt::format("Cannot retreive grid bonuses for team {} using grid id {}", panel.TeamName(), gridId));
        // Switching tabs does not show the panel again; Refresh does, on the tactical step.
        panel.Owner().SetActive(false);
        return;
    }
    const int* slot = _gridIndexBySoldierId.Find(placement.soldierProgression->soldierId);
    if (!slot) {
        return;
    }
    const std::string bonusId = (*grid)->GetBonusIdBySlotIndex(panel.TeamName(), *slot);
    const BonusConfig* bonus = bonusId.empty() ? nullptr : _gridsConfigModel->idToBonus.Find(bonusId);
    if (!bonus) {
        panel.SetGridPosition(*slot, false, false, {}, {}, {}, nullptr);
        return;
    }
    // Upper-casing lets the config write the stat in any case. The enum's numeric value is then
    // the key into the stat descriptions, so renumbering StatType would change which text is
    // found.
    const StatType stat = ParseEnum<StatType>(Unicode::ToUpper(bonus->stat));
    const StatDescripton& description = _soldiersConfigModel->statDescriptionsById.At(static_cast<int>(stat));
    // Up to seven significant digits: 0.15 is 15%, where the float's shortest form is 15.000001.
    const std::string value =
        StringFormatHelper::ToCultureNumber(bonus->value * 100.0f) + StringFormatHelper::POURCENTAGE;
    panel.SetGridPosition(*slot, true, true, Localization::Get(description.shortNameKey, true), value,
                          Localization::Get(description.descriptionKey, true),
                          AssetBundlesHelper::LoadSpriteOrFallback(bonus->icon));
}

// The two sides are unlocked by different rules: enemies by the unlockables listed in their
// progression, the player's soldiers by rank.
void SquadAbilitiesInfoPopup::RefreshAbilities(const SelectedGridPointData& placement, bool isEnemy)
{
    _abilityInfo->SetActive(true);
    _noAbilityInfo->SetActive(false);
    const SoldierProgression& progression = *placement.soldierProgression;
    const SoldierConfig& soldier = *placement.soldierConfig;
    const auto hasUnlockable = [&](UnlockableType type) { return Contains(progression.unlockables, type); };

    const Ref<UnlockableConfig>* passiveRule =
        _unlockablesConfigModel->unlockablesByType.Find(UnlockableType::ABILITY_PASSIVE_ONE);
    // Without a rule for the passive ability the required rank is 0.
    const int passiveRank = passiveRule ? (*passiveRule)->value : 0;
    // The player's active ability counts as unlocked in every case. For the passive one, a rule
    // value of 3 keeps it locked at rank 2 and opens it at rank 3, provided the soldier is
    // unlocked too.
    const bool isActiveUnlocked = !isEnemy || hasUnlockable(UnlockableType::ABILITY_ACTIVE_ONE);
    const bool isPassiveUnlocked = isEnemy ? hasUnlockable(UnlockableType::ABILITY_PASSIVE_ONE)
                                           : progression.unlocked && progression.rank >= passiveRank;

    // Captures by reference, which holds because it is only called within this method.
    const auto show = [&](SoldierInfoSheetAbilityWidget& widget, int index, bool isUnlocked,
                          SoldierInfoSheetAbilityWidget::AbilityType type) {
        const Ref<AbilityConfig> ability =
            HasIndex(soldier.abilityConfigs, index) ? soldier.abilityConfigs[index] : nullptr;
        // Called with false as well, since the widget may still be hidden from a soldier who
        // lacked this ability.
        widget.Hide(ability == nullptr);
        if (!ability) {
            return;
        }
        const std::string description = _soldiersConfigModel->GetAbilityBalancingDescription(
            soldier.id, Localization::Get(ability->loc_description));
        widget.SetAbilityData(false, Localization::Get(ability->loc_name), isUnlocked,
                              AssetBundlesHelper::LoadSpriteOrFallback(ability->spritePath), description,
                              ability->GetColor(), type);
    };
    show(*_activeAbility, ACTIVE_ABILITY, isActiveUnlocked, SoldierInfoSheetAbilityWidget::AbilityType::ACTIVE_ABILITY);
    show(*_passiveAbility, PASSIVE_ABILITY, isPassiveUnlocked,
         SoldierInfoSheetAbilityWidget::AbilityType::PASSIVE_ABILITY);
}

} // namespace Halberd

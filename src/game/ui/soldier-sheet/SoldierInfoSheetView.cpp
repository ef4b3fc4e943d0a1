/*
 * Fills a tabbed panel with the data of the selected soldier. Once ready, the view fetches its
 * models and binds to three events: a requested tab, a changed selection and a switched tab. A
 * requested tab leads straight to RefreshAll, which stores the soldier's config and progress and
 * then runs the Refresh methods that read them. A changed selection takes the same path only when
 * the soldier's bundle is present; otherwise the view listens to bundle downloads until one has
 * succeeded and the bundle is there. The bindings are taken back on destruction.
 */
#include "game/ui/soldier-sheet/SoldierInfoSheetView.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "game/bundles/Bundles.h"
#include "game/bundles/download/LoadingSession.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/Stat.h"
#include "game/data/stats/StatDescripton.h"
#include "game/data/unlockables/UnlockableConfig.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/PowerHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/collection/StatWidgets.h"
#include "game/ui/screens/soldiers/SoldierInfoSheetAbilityWidget.h"
#include "game/ui/soldier-sheet/SkillRadar.h"
#include "game/ui/soldier-sheet/SoldierInfoSheetTeamBonusWidget.h"

#include <climits>
#include <fmt/format.h>

namespace Halberd {
namespace {

// Tab value for which RefreshAll does nothing. It lies outside the tab indices 0 to 3, so it
// cannot be mistaken for a real tab.
constexpr int CLOSED_INFO_TAB = INT_MIN;
constexpr int BIG_PORTRAIT_SUBASSET_INDEX = 2;
constexpr char BIG_PORTRAIT_FALLBACK[] = "UI/SoldierIcons/BigPortrait/SPortraitLargePlaceholder";
// The UNLOCKED_AT_LVL text has to contain exactly this marker for the rank to appear in it.
constexpr char SOLDIER_RANK_PLACEHOLDER[] = "{:SoldierRank}";
constexpr char SECONDS_FORMAT[] = "{0}s";

// Skips an empty handle, so the biography can write its optional texts without a check at each
// call.
void SetText(const Handle<Text>& text, ReadableText value)
{
    if (text) {
        text->SetText(std::move(value));
    }
}

} // namespace

// The fields marked Required are used without a null check by the refresh code, while the others
// are tested before use because a layout may leave them out. A field that loses its Required mark
// therefore needs a check wherever it is used.
void SoldierInfoSheetView::Describe(TypeBuilder<SoldierInfoSheetView>& type)
{
    type.Field("tabPanel", &Self::_tabPanel).Required();
    type.Field("factionImage", &Self::_factionImage).Required();
    type.Field("soldierPortrait", &Self::_soldierPortrait).Required();
    type.Field("skillRadar", &Self::skillRadar);
    type.Field("bioFactionImage", &Self::_bioFactionImage);
    type.Field("countryFlag", &Self::_countryFlag);
    type.Field("factionName", &Self::_factionName);
    type.Field("soldierRealName", &Self::_soldierRealName);
    type.Field("nationality", &Self::_nationality);
    type.Field("gender", &Self::_gender);
    type.Field("age", &Self::_age);
    type.Field("height", &Self::_height);
    type.Field("weight", &Self::_weight);
    type.Field("soldierBio", &Self::_soldierBio).Required();
    type.Field("biographyTitle", &Self::_biographyTitle);
    type.Field("descriptionTitleParent", &Self::_descriptionTitleParent);
    type.Field("activeAbilityWidget", &Self::_activeAbilityWidget).Required();
    type.Field("passiveAbilityWidget", &Self::_passiveAbilityWidget).Required();
    type.Field("factionFormationBonusWidget", &Self::_factionFormationBonusWidget).Required();
    type.Field("traitFormationBonusWidget", &Self::_traitFormationBonusWidget).Required();
    type.Field("damageStat", &Self::_damageStat);
    type.Field("abilityStat", &Self::_abilityStat);
    type.Field("healthStat", &Self::_healthStat);
    type.Field("armorStat", &Self::_armorStat);
    type.Field("resistanceStat", &Self::_resistanceStat);
    type.Field("abilityChargeStat", &Self::_abilityChargeStat);
    type.Field("potencyStat", &Self::_potencyStat);
    type.Field("tenacityStat", &Self::_tenacityStat);
    type.Field("switchSoldier", &Self::_switchSoldier);
}

std::string SoldierInfoSheetView::StatText(StatType type, float value)
{
    // Only percentages go through AdjustedStat before they are formatted; other values are
    // formatted as they come in. A stat type without a decimal count of its own is shown with 0
    // decimals.
    const bool isPercentage = Stat::IsPercentage(type);
    if (isPercentage) {
        value = PowerHelper::AdjustedStat(value, type);
    }
    return StringFormatHelper::ToStatFormat(value, isPercentage, Stat::Decimals(type).value_or(0));
}

void SoldierInfoSheetView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _constantsConfigModel = GetModel<ConstantsConfigModel>();
    _unlockablesConfigModel = GetModel<UnlockablesConfigModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _factionImage->SetColor(CustomColorHelper::TILE_WHITE);
    // Has to come after the model lookups, because it binds to the session and progression models
    // and reads stat descriptions and unlock ranks from the other two.
    InitializationComplete();
}

void SoldierInfoSheetView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    // The handles are tested because they are empty until OnCustomTesselReady has filled them, and
    // the view may be destroyed before that.
    if (_playerSessionModel) {
        _playerSessionModel->soldierInfoTabChanged.UnbindAll(this);
    }
    if (_playerProgressionModel) {
        _playerProgressionModel->selectedSoldierChanged.UnbindAll(this);
    }
    if (_tabPanel) {
        _tabPanel->onTabSwitched.UnbindAll(this);
    }
    // The download listener is registered only while this flag is set. It sits on the shared
    // bundle state rather than on this view, so leaving it there would keep a callback to a
    // destroyed object.
    if (_isWaitingForBundle) {
        Bundles::Instance().State().RemoveUpdated({this, &Self::OnBundleDownload});
    }
}

void SoldierInfoSheetView::InitializationComplete()
{
    _playerSessionModel->soldierInfoTabChanged.Bind({this, &Self::RefreshAll});
    _playerProgressionModel->selectedSoldierChanged.Bind({this, &Self::SelectedSoldierChangedHandler});
    _tabPanel->InitTabs();
    // Counts through the tab constants, so they have to stay consecutive. A tab added after the
    // stats tab needs the upper end of this loop moved to it.
    for (int tab = TAB_INDEX_0_BIO; tab <= TAB_INDEX_3_STATS; ++tab) {
        _tabPanel->InitTabButton(tab, {});
    }
    _tabPanel->onTabSwitched.Bind({this, &Self::SwitchTabHandler});
    // Copies the localization keys once, under the stat's id, so that RefreshStat can look them up
    // by the number of its StatType.
    for (const auto& [statId, description] : _soldiersConfigModel->statDescriptionsById) {
        _statIdToStatDescriptionAsset.Set(statId, {description.nameKey, description.descriptionKey});
    }
    const auto cap = [](int rank) {
        // The rank is put in before the text is upper-cased, because the marker itself contains
        // lower-case letters and would no longer match afterwards. With a text of "Rank
        // {:SoldierRank}" and a rank of 4 the caption becomes "RANK 4".
        return Unicode::ToUpper(
            Strings::Replace("UNLOCKED_AT_LVL"_key.Get(), SOLDIER_RANK_PLACEHOLDER, std::to_string(rank)));
    };
    _activeAbilityWidget->Init(cap(UnlockRank(true)));
    _passiveAbilityWidget->Init(cap(UnlockRank(false)));
    _factionFormationBonusWidget->Init();
    _traitFormationBonusWidget->Init();
}

// The rank at which the first active or first passive ability unlocks, taken from the value of the
// unlockable of that type. Without such an unlockable the result is 0, which a soldier of rank 0
// already meets.
int SoldierInfoSheetView::UnlockRank(bool active) const
{
    const UnlockableType type = active ? UnlockableType::ABILITY_ACTIVE_ONE : UnlockableType::ABILITY_PASSIVE_ONE;
    const Ref<UnlockableConfig>* config = _unlockablesConfigModel->unlockablesByType.Find(type);
    return config ? (*config)->value : 0;
}

// Redraws the whole panel for the selected soldier and opens the given tab. All tabs are filled at
// once, not just the visible one, so switching between them later needs little further work. With
// the closed value or with no selection, the panel keeps what it shows.
void SoldierInfoSheetView::RefreshAll(int tab)
{
    if (tab == CLOSED_INFO_TAB) {
        return;
    }
    const Ref<SoldierConfig>& selected = _playerSessionModel->SelectedSoldierConfig();
    if (!selected) {
        return;
    }
    const uint32_t id = selected->id;
    // Config and progress are stored before SwitchTab, because SwitchTabHandler redraws the
    // abilities from these two fields and would otherwise show the soldier selected before.
    _currentSoldierConfig = _soldiersConfigModel->GetSoldierConfigById(id);
    _currentSoldierProgress = _playerProgressionModel->soldierIdToSoldierProgression.At(id);
    _tabPanel->SwitchTab(tab);
    RefreshCommon();
    RefreshBio();
    RefreshAbilities();
    RefreshTeamBonuses();
    RefreshStats();
    if (_switchSoldier) {
        // The switch object is hidden while an upgrade sequence plays, so that the soldier is not
        // changed from here in the middle of it.
        _switchSoldier->SetActive(!_playerSessionModel->isPlayingUpgradeSequence);
    }
}

// Expects _currentSoldierConfig to be set, as do the biography, team bonus and stat refreshes;
// RefreshAll sees to that before it calls them.
void SoldierInfoSheetView::RefreshCommon()
{
    const uint32_t id = _currentSoldierConfig->id;
    _factionImage->SetSprite(
        AssetBundlesHelper::LoadSpriteOrFallback(_soldiersConfigModel->GetSoldierFaction(id).icon));
    _soldierPortrait->SetSprite(Assets().LoadSubassetByIndex<Sprite>(
        _currentSoldierConfig->portrait, BIG_PORTRAIT_SUBASSET_INDEX, BIG_PORTRAIT_FALLBACK));
    // The radar is optional and comes last, so leaving here skips nothing else.
    if (!skillRadar) {
        return;
    }
    const float levelMax = _constantsConfigModel->constantsById.At(ConstantsIdHelper::SOLDIER_OVERVIEW_LEVEL_MAX);
    int vertex = 0;
    // The position in overviewValues decides the radar corner: the first entry goes to vertex 0,
    // the next to vertex 1. Each value is passed as a share of the maximum level, so 3 out of a
    // maximum of 5 becomes 0.6.
    for (const auto& [statId, value] : _currentSoldierConfig->overviewValues) {
        skillRadar->RefreshRadarSkills(vertex, static_cast<float>(value) / levelMax);
        ++vertex;
    }
}

void SoldierInfoSheetView::RefreshBio()
{
    const SoldierConfig& soldier = *_currentSoldierConfig;
    const SoldierLayerConfig& faction = _soldiersConfigModel->GetSoldierFaction(soldier.id);
    if (_bioFactionImage) {
        _bioFactionImage->SetSprite(AssetBundlesHelper::LoadSpriteOrFallback(faction.icon));
    }
    SetText(_factionName, Localization::GetReadable(faction.name, true));
    SetText(_soldierRealName, soldier.BioName());
    if (_countryFlag && !soldier.nationFlag.empty()) {
        _countryFlag->SetSprite(AssetBundlesHelper::LoadSpriteOrFallback(soldier.nationFlag));
    }
    SetText(_nationality, Localization::GetReadable(soldier.nationality, true));
    const SoldierLayerConfig* gender = _soldiersConfigModel->layersById.Find(soldier.genderId);
    // An unknown gender id writes an empty text, which clears the one left by the soldier shown
    // before.
    SetText(_gender, gender ? Localization::GetReadable(gender->name, true) : ReadableText());
    SetText(_age, std::to_string(soldier.age));
    SetText(_height, soldier.height);
    SetText(_weight, soldier.weight);
    if (_biographyTitle) {
        _biographyTitle->SetColor(CustomColorHelper::ACTIVE_BLUE);
    }
    if (_descriptionTitleParent) {
        // Inactive children are included, so a title that is hidden now already has its colour
        // when it is shown.
        for (Text* title : _descriptionTitleParent->GetComponentsInChildren<Text>(Inactive::INCLUDE)) {
            title->SetColor(CustomColorHelper::ACTIVE_BLUE);
        }
    }
    // A biography scrolled down before starts again at its top.
    if (SceneObject* scrolled = _soldierBio->Owner().Parent()) {
        scrolled->transform.SetLocalPosition(Math::ZERO);
    }
    _soldierBio->SetText(Localization::GetReadable(soldier.bio));
}

// Fills the active and the passive ability line. It runs from RefreshAll and again from
// SwitchTabHandler whenever the abilities tab is opened, which picks up a rank gained since the
// last full refresh.
void SoldierInfoSheetView::RefreshAbilities()
{
    // A tab can be switched before RefreshAll has stored a soldier, so this method checks for one
    // itself.
    if (!_currentSoldierConfig) {
        return;
    }
    const SoldierConfig& soldier = *_currentSoldierConfig;
    const SoldierProgression& progression = *_currentSoldierProgress;
    const bool soldierLocked = !progression.unlocked;
    // The passive ability counts as locked when the soldier is locked or when the player lacks the
    // passive unlockable for this soldier; either is enough.
    const bool passiveLocked = soldierLocked || !_playerProgressionModel->HasSoldierUnlockable(
                                                    UnlockableType::ABILITY_PASSIVE_ONE, soldier.id);
    const Handle<SoldierInfoSheetAbilityWidget> lines[] = {_activeAbilityWidget, _passiveAbilityWidget};
    // The order of abilityConfigs carries meaning: entry 0 fills the active line and entry 1 the
    // passive line. Further entries are not shown, and the second condition keeps a shorter list
    // from being read past its end.
    for (int index = 0; index < 2 && index < Count(soldier.abilityConfigs); ++index) {
        const AbilityConfig& ability = *soldier.abilityConfigs[index];
        const bool isActive = index == 0;
        // The rank that unlocks an ability counts as reached: with an unlock rank of 4, rank 3
        // fails and rank 4 passes. The active line also asks for an unlocked soldier here, while
        // for the passive line the soldier's lock is part of passiveLocked.
        const bool abilityUnlocked = isActive ? progression.rank >= UnlockRank(true) && progression.unlocked
                                              : progression.rank >= UnlockRank(false);
        lines[index]->SetAbilityData(isActive ? soldierLocked : passiveLocked, Localization::Get(ability.loc_name),
                                     abilityUnlocked, AssetBundlesHelper::LoadSpriteOrFallback(ability.spritePath),
                                     _soldiersConfigModel->GetAbilityBalancingDescription(
                                         soldier.id, Localization::Get(ability.loc_description)),
                                     ability.GetColor(),
                                     isActive ? SoldierInfoSheetAbilityWidget::AbilityType::ACTIVE_ABILITY
                                              : SoldierInfoSheetAbilityWidget::AbilityType::PASSIVE_ABILITY);
    }
}

// Looks up one bonus by faction and one by trait. Only the faction widget is handed a name; the
// trait widget gets an empty one.
void SoldierInfoSheetView::RefreshTeamBonuses()
{
    const SoldierConfig& soldier = *_currentSoldierConfig;
    const SoldierLayerConfig& faction = _soldiersConfigModel->GetSoldierFaction(soldier.id);
    if (const Ref<TeamBonusConfig> bonus =
            SoldierConfigHelper::GetTeamBonusConfig(soldier, *_soldiersConfigModel, TeamBonusType::FACTION)) {
        _factionFormationBonusWidget->SetTeamBonus(*bonus, AssetBundlesHelper::LoadSpriteOrFallback(bonus->iconPath),
                                                   Localization::Get(faction.name, true));
    }
    if (const Ref<TeamBonusConfig> bonus =
            SoldierConfigHelper::GetTeamBonusConfig(soldier, *_soldiersConfigModel, TeamBonusType::TRAIT)) {
        _traitFormationBonusWidget->SetTeamBonus(*bonus, AssetBundlesHelper::LoadSpriteOrFallback(bonus->iconPath), {});
    }
}

void SoldierInfoSheetView::RefreshStats()
{
    const Stat* stat = _playerProgressionModel->soldierIdToCalculatedStat.Find(_currentSoldierConfig->id);
    if (!stat) {
        return;
    }
    RefreshStat(_damageStat, StatType::BS_DMG, (*stat)[StatType::BS_DMG]);
    RefreshStat(_abilityStat, StatType::BS_SKILL_DMG, (*stat)[StatType::BS_SKILL_DMG]);
    RefreshStat(_healthStat, StatType::BS_HP, (*stat)[StatType::BS_HP]);
    RefreshStat(_armorStat, StatType::BS_ARMOR, (*stat)[StatType::BS_ARMOR]);
    RefreshStat(_resistanceStat, StatType::BS_SKILL_ARMOR, (*stat)[StatType::BS_SKILL_ARMOR]);
    // The cooldown comes from the ability's config, not from the calculated stats. The first
    // ability in active mode decides it, and without one it stays 0 and is shown as such with the
    // seconds sign.
    float cooldown = 0;
    for (const Ref<AbilityConfig>& ability : _currentSoldierConfig->abilityConfigs) {
        if (ability->mode == AbilityMode::ACTIVE) {
            cooldown = ability->cooldownDuration;
            break;
        }
    }
    RefreshStat(_abilityChargeStat, StatType::ABILITY_COOLDOWN, cooldown, true);
    RefreshStat(_potencyStat, StatType::POTENCY, (*stat)[StatType::POTENCY]);
    RefreshStat(_tenacityStat, StatType::TENACITY, (*stat)[StatType::TENACITY]);
}

// Formats one value and hands it to its widget, skipping a widget that the layout lacks. With
// isSeconds, a formatted "12" becomes "12s".
void SoldierInfoSheetView::RefreshStat(const Handle<StatWidget>& widget, StatType type, float value, bool isSeconds)
{
    if (!widget) {
        return;
    }
    std::string text = StatText(type, value);
    if (isSeconds) {
        text = fmt::format(fmt::runtime(SECONDS_FORMAT), text);
    }
    const StatDescriptionAsset* description = _statIdToStatDescriptionAsset.Find(static_cast<int>(type));
    // Name and description are given to the widget once, on the first refresh that finds them;
    // later refreshes change only the value. A stat without a description still gets its value
    // through UpdateStat.
    if (!widget->IsInitialized() && description) {
        widget->Initialize(nullptr, description->name, description->description, text);
    }
    widget->UpdateStat(text);
}

void SoldierInfoSheetView::SwitchTabHandler(int tab)
{
    // Remembers the tab so that a later change of soldier, or a finished download, redraws the
    // panel on the same one.
    _currentTabOpen = tab;
    if (tab == TAB_INDEX_1_ABILITIES) {
        RefreshAbilities();
    }
}

bool SoldierInfoSheetView::IsSelectedBundleAvailable() const
{
    const Ref<SoldierConfig>& selected = _playerSessionModel->SelectedSoldierConfig();
    return selected && Bundles::Instance().Has(selected->bundleName);
}

// The id passed in is not used; the selection is read from the session model, both here and in
// RefreshAll.
void SoldierInfoSheetView::SelectedSoldierChangedHandler(uint32_t)
{
    if (IsSelectedBundleAvailable()) {
        RefreshAll(_currentTabOpen);
        return;
    }
    // The flag keeps the listener from being added twice when several soldiers without a bundle
    // are selected in a row.
    if (!_isWaitingForBundle) {
        _isWaitingForBundle = true;
        Bundles::Instance().State().AddUpdated({this, &Self::OnBundleDownload});
    }
}

void SoldierInfoSheetView::OnBundleDownload(const Vantor::LoadingSession& session)
{
    // A finished session may have loaded something else, so the bundle is checked too. The check
    // uses the selection of this moment: if the player went from soldier A to soldier B while
    // waiting, B's bundle counts and B is drawn. Until both conditions hold, the listener stays in
    // place.
    if (!session.HasSuccessfullyFinished() || !IsSelectedBundleAvailable()) {
        return;
    }
    _isWaitingForBundle = false;
    Bundles::Instance().State().RemoveUpdated({this, &Self::OnBundleDownload});
    RefreshAll(_currentTabOpen);
}

} // namespace Halberd

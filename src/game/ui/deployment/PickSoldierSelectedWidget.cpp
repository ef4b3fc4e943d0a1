/*
 * Shows one place of the picked team, either filled with a soldier or as the empty placeholder.
 * InitWidget comes first, since it wires the buttons and creates the rank widget and the pool of
 * gating lines that the other methods use unchecked. SetPickSoldierSelectedTile and
 * ClearPickSoldierSelectedTile then switch between the two looks. The soldier's id is the shared
 * state: 0 means an unused place, and the click and press handlers pass nothing on while it is 0.
 * Gating lines are filled separately, by AddGating calls closed with EndOfRefreshGating.
 */
#include "game/ui/deployment/PickSoldierSelectedWidget.h"

#include "base/text/Unicode.h"
#include "engine/loop/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/deployment/SoldierTeamData.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/deployment/GatingTypeWidget.h"
#include "game/ui/deployment/bonuses/TeamBonusWidgets.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

namespace {

// A missing image is skipped, and a null sprite hides the image, so that no icon of the previous
// soldier stays on a reused tile.
void SetIcon(Image* image, const Ref<Sprite>& sprite)
{
    if (image) {
        image->SetSprite(sprite);
        image->Owner().SetActive(sprite != nullptr);
    }
}

/// An icon that the slot hides, as it does for a soldier without that bonus, plays nothing.
void PlayHighlight(MinimalTeamBonusIconWidget* icon)
{
    if (icon && icon->Owner().IsActiveInHierarchy()) {
        icon->PlayHighlightAnimation();
    }
}

void SetActive(SceneObject* object, bool isActive)
{
    if (object) {
        object->SetActive(isActive);
    }
}

} // namespace

// The required fields are used without a null check below. The others may be missing and are
// tested first or go through the helpers above, so a field that loses its Required needs such a
// test too.
void PickSoldierSelectedWidget::Describe(TypeBuilder<PickSoldierSelectedWidget>& type)
{
    type.Field("rankTemplate", &Self::_rankTemplate).Required();
    type.Field("rankParent", &Self::_rankParent).Required();
    type.Field("tutorialElementView", &Self::_tutorialElementView);
    type.Field("detailledInfosParent", &Self::_detailledInfosParent).Required();
    type.Field("loadingRoot", &Self::_loadingRoot);
    type.Field("emptySoldierTemplate", &Self::_emptySoldierTemplate).Required();
    type.Field("weaponRarity", &Self::_weaponRarity);
    type.Field("weaponIcon", &Self::_weaponIcon);
    type.Field("roleIcon", &Self::_roleIcon);
    type.Field("activeAbilityIcon", &Self::_activeAbilityIcon);
    type.Field("factionIcon", &Self::_factionIcon);
    type.Field("traitIcon", &Self::_traitIcon);
    type.Field("passiveAbilityIcon", &Self::_passiveAbilityIcon);
    type.Field("passiveAbilityLock", &Self::_passiveAbilityLock);
    type.Field("soldierName", &Self::_soldierName).Required();
    type.Field("soldierFirstName", &Self::_soldierFirstName).Required();
    type.Field("emptyLabel", &Self::_emptyLabel).Required();
    type.Field("levelText", &Self::_levelText).Required();
    type.Field("powerText", &Self::_powerText).Required();
    type.Field("gearRankLabel", &Self::_gearRankLabel);
    type.Field("upgradeButton", &Self::_upgradeButton);
    type.Field("abilitiesButton", &Self::_abilitiesButton);
    type.Field("gatingTypeLineWidget", &Self::_gatingTypeLineWidget).Required();
    type.Field("gatingTypeLinePoolParent", &Self::_gatingTypeLinePoolParent).Required();
    type.Field("onSiteRoot", &Self::_onSiteRoot);
    type.Field("holdFeedbackAnchorTransform", &Self::_holdFeedbackAnchorTransform);
}

// May run again on the same widget: the tile's listeners are removed before they are added, and
// the rank widget and the pool are created only when they do not exist yet.
void PickSoldierSelectedWidget::InitWidget()
{
    SetActive(_loadingRoot.Get(), false);
    _emptySoldierTemplate->SetActive(false);
    if (_upgradeButton) {
        _upgradeButton->InitButton();
        _upgradeButton->RemoveStateListener(ButtonStateEnum::CALL_TO_ACTION, {this, &Self::OnUpgradeClicked});
        _upgradeButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnUpgradeClicked}});
        _upgradeButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    }
    if (_abilitiesButton) {
        _abilitiesButton->InitButton();
        _abilitiesButton->RemoveStateListener(ButtonStateEnum::NORMAL, {this, &Self::OnAbilitiesClicked});
        _abilitiesButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnAbilitiesClicked}});
        _abilitiesButton->ChangeState(ButtonStateEnum::NORMAL);
    }
    // The button is looked up on the widget's own object and may be absent; the tile then raises
    // neither click nor press.
    _tileButton = Owner().GetComponent<HB_BaseButton>();
    SetActive(_onSiteRoot.Get(), false);
    if (_tileButton) {
        // Removing first keeps a repeated InitWidget from registering the handlers twice, which
        // would raise onTileClicked twice for one click.
        _tileButton->onClick.Remove({this, &Self::OnTileButtonClicked});
        _tileButton->onPress.Remove({this, &Self::OnTileButtonPressed});
        _tileButton->onClick.Add({this, &Self::OnTileButtonClicked});
        _tileButton->onPress.Add({this, &Self::OnTileButtonPressed});
    }
    // Without an anchor of its own the tile itself serves, so that HoldFeedbackAnchor has an
    // object to return after this.
    if (!_holdFeedbackAnchorTransform) {
        _holdFeedbackAnchorTransform = &Owner();
    }
    _emptyLabel->SetColor(CustomColorHelper::ACTIVE_BLUE);
    if (!_rankWidget) {
        _rankWidget = &Instantiate(*_rankTemplate, _rankParent.Get()).RequireComponent<SoldierRankWidget>();
    }
    if (!_gatingLines) {
        // The pool is added in code, while the template and the parent of its lines come from the
        // described fields.
        _gatingLines = &Owner().AddComponent<GatingTypeLinePoolWidget>();
    }
    _gatingLines->Init(_gatingTypeLineWidget, _gatingTypeLinePoolParent);
}

void PickSoldierSelectedWidget::OnDestroy()
{
    // The signals belong to the button, a separate component, so the handlers that point to this
    // widget are taken off before it goes.
    if (_tileButton) {
        _tileButton->onClick.RemoveAll(this);
        _tileButton->onPress.RemoveAll(this);
    }
    Super::OnDestroy();
}

void PickSoldierSelectedWidget::SetPickSoldierSelectedTile(const SoldierTeamElement& element,
                                                           const std::string& gearRank)
{
    _soldierName->SetText(element.firstName);
    _soldierFirstName->SetText(element.secondName);
    // An element without progression gets id 0: its texts and icons are still shown, but the place
    // counts as unused and its clicks are dropped.
    _soldierID = element.progression ? element.progression->soldierId : 0;
    _emptySoldierTemplate->SetActive(false);
    if (_tileButton) {
        _tileButton->interactable = true;
    }
    // The button itself is optional, so its object is reached only when it exists; the helper
    // ignores the null.
    SetActive(_upgradeButton ? &_upgradeButton->Owner() : nullptr, element.canBeUpgraded);
    if (_tutorialElementView) {
        _tutorialElementView->SetRef(_soldierID);
    }
    ShowSoldierSelectedTile(true);

    _levelText->SetText(Unicode::ToUpper(element.levelText));
    _powerText->SetText(element.power);
    _powerText->SetColor(CustomColorHelper::ELECTRIC_BLUE);
    if (_gearRankLabel) {
        _gearRankLabel->SetText(gearRank);
    }
    SetIcon(_weaponIcon.Get(), element.weaponIcon);
    SetIcon(_roleIcon.Get(), element.roleIcon);
    SetIcon(_activeAbilityIcon.Get(), element.activeAbilityIcon);
    SetIcon(_passiveAbilityIcon.Get(), element.passiveAbilityIcon);
    // The lock follows the unlocked flag alone, whether or not the ability has an icon.
    SetActive(_passiveAbilityLock.Get(), !element.isPassiveAbilityUnlocked);
    // Faction and trait take the same steps: a bonus that is missing hides its icon, and SetBonus
    // is called only with a config that exists. A hidden icon is later passed over by
    // PlayHighlight.
    for (const auto& [icon, config] :
         {std::pair{_factionIcon, element.factionBonusConfig}, std::pair{_traitIcon, element.traitBonusConfig}}) {
        if (!icon) {
            continue;
        }
        icon->Owner().SetActive(config != nullptr);
        if (config) {
            icon->SetBonus(*config);
        }
    }
    if (_weaponIcon) {
        _weaponIcon->SetColor(element.rarityColor);
    }
    if (_weaponRarity) {
        _weaponRarity->SetColor(element.rarityColor);
    }
    _rankWidget->SetRank(true, element.rank);
    SetActive(_onSiteRoot.Get(), element.isPreselectedSoldier);
    _detailledInfosParent->SetActive(true);
}

// Swaps the two names against the empty label, so that they never show together. Details,
// placeholder and id are left to the callers.
void PickSoldierSelectedWidget::ShowSoldierSelectedTile(bool show)
{
    _soldierName->Owner().SetActive(show);
    _soldierFirstName->Owner().SetActive(show);
    _emptyLabel->Owner().SetActive(!show);
}

void PickSoldierSelectedWidget::ClearPickSoldierSelectedTile()
{
    ShowSoldierSelectedTile(false);
    _detailledInfosParent->SetActive(false);
    _emptySoldierTemplate->SetActive(true);
    // From here on IsTileUsed is false, which also silences the upgrade and abilities buttons.
    _soldierID = 0;
    if (_tileButton) {
        _tileButton->interactable = false;
    }
    SetActive(_upgradeButton ? &_upgradeButton->Owner() : nullptr, false);
    DisplayLoading(false);
    // A length of 0 leaves none of the previous soldier's gating lines in use.
    EndOfRefreshGating(0);
}

// The caller numbers the lines from 0 and closes with their count: for two rules, AddGating with 0
// and with 1, then EndOfRefreshGating with 2. The line always has the unlocked look and no value
// text.
void PickSoldierSelectedWidget::AddGating(int index, const std::string& paramName, const Ref<Sprite>& paramIcon)
{
    _gatingLines->GetTile(index).SetGatingLine(paramIcon, paramName, false, std::nullopt);
}

void PickSoldierSelectedWidget::EndOfRefreshGating(int length)
{
    _gatingLines->EndOfRefresh(length);
}

// The delay counts only for a trait, and every type other than FACTION is treated as one.
void PickSoldierSelectedWidget::PlayTeamBonusHighlightAnimation(TeamBonusType bonusType, bool delayed)
{
    if (bonusType == TeamBonusType::FACTION) {
        PlayHighlight(_factionIcon.Get());
    } else if (delayed) {
        StartRoutine(PlayTraitHighlightLater());
    } else {
        PlayHighlight(_traitIcon.Get());
    }
}

Task<> PickSoldierSelectedWidget::PlayTraitHighlightLater()
{
    co_await WaitSeconds(TRAIT_HIGHLIGHT_DELAY);
    // Visibility is checked after the wait, so an icon that was hidden in the meantime plays
    // nothing.
    PlayHighlight(_traitIcon.Get());
}

void PickSoldierSelectedWidget::DisplayLoading(bool isLoading)
{
    SetActive(_loadingRoot.Get(), isLoading);
}

void PickSoldierSelectedWidget::OnTileButtonClicked(int)
{
    if (IsTileUsed()) {
        onTileClicked.Execute(_soldierID);
    }
}

void PickSoldierSelectedWidget::OnTileButtonPressed(bool pressed)
{
    if (IsTileUsed()) {
        // The widget passes itself along with the id, so that a listener can reach its
        // HoldFeedbackAnchor.
        onTilePressed.Execute(pressed, _soldierID, *this);
    }
}

void PickSoldierSelectedWidget::OnUpgradeClicked(int)
{
    if (IsTileUsed()) {
        onUpgradeButtonClicked.Execute(_soldierID);
    }
}

void PickSoldierSelectedWidget::OnAbilitiesClicked(int)
{
    if (IsTileUsed()) {
        onSoldierAbilitiesClicked.Execute(_soldierID);
    }
}

} // namespace Halberd

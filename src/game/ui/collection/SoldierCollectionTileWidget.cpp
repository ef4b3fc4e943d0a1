#include "game/ui/collection/SoldierCollectionTileWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/extensions/ImageExtensions.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"
#include "game/ui/toolkit/buttons/HB_BaseButton.h"
#include "game/ui/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

using namespace CustomColorHelper;

namespace {

void SetActive(SceneObject* object, bool isActive)
{
    if (object) {
        object->SetActive(isActive);
    }
}

} // namespace

void SoldierCollectionTileWidget::Describe(TypeBuilder<SoldierCollectionTileWidget>& type)
{
    type.Field("rankGauge", &Self::_rankGauge).Required();
    type.Field("rankGaugeCompleted", &Self::_rankGaugeCompleted).Required();
    type.Field("nameText", &Self::_nameText).Required();
    type.Field("firstName", &Self::_firstName).Required();
    type.Field("gearLevelText", &Self::_gearLevelText).Required();
    type.Field("powerText", &Self::_powerText).Required();
    type.Field("tokenCompletion", &Self::_tokenCompletion).Required();
    type.Field("tokenImage", &Self::_tokenImage);
    type.Field("soldierLevel", &Self::_soldierLevel).Required();
    type.Field("powerPanel", &Self::_powerPanel).Required();
    type.Field("levelPanel", &Self::_levelPanel).Required();
    type.Field("soldierPortrait", &Self::_soldierPortrait).Mark(AutoCleanUpImage()).Required();
    type.Field("background", &Self::_background).Required();
    type.Field("weaponImage", &Self::_weaponImage).Required();
    type.Field("weaponRarity", &Self::_weaponRarity).Required();
    type.Field("rankGaugeFiller", &Self::_rankGaugeFiller).Required();
    type.Field("factionIcon", &Self::_factionIcon).Required();
    type.Field("roleIcon", &Self::_roleIcon).Required();
    type.Field("perkFactionIcon", &Self::_perkFactionIcon);
    type.Field("perkTraitIcon", &Self::_perkTraitIcon);
    type.Field("newWeaponIcon", &Self::_newWeaponIcon).Required();
    type.Field("rankParent", &Self::_rankParent).Required();
    type.Field("gearParent", &Self::_gearParent).Required();
    type.Field("rankTemplate", &Self::_rankTemplate).Required();
    type.Field("basicGearTemplate", &Self::_basicGearTemplate).Required();
    type.Field("activateButton", &Self::_activateButton).Required();
    type.Field("tileButton", &Self::_tileButton).Required();
    type.Field("newText", &Self::_newText).Required();
    type.Field("newGlow", &Self::_newGlow).Required();
    type.Field("lockedGlitch", &Self::_lockedGlitch).Required();
    type.Field("unlockedBackgroundSprite", &Self::_unlockedBackgroundSprite).Required();
    type.Field("lockedBackgroundSprite", &Self::_lockedBackgroundSprite).Required();
    type.Field("ActivateBackgroundSprite", &Self::_activateBackgroundSprite).Required();
    type.Field("badgeNotification", &Self::badgeNotification).Required();
}

void SoldierCollectionTileWidget::OnCreate()
{
    _tileButton->onClick.Add({this, &Self::OnTileClicked});
    _tileButton->onPress.Add({this, &Self::OnTilePressed});
}

void SoldierCollectionTileWidget::OnDestroy()
{
    if (_tileButton) {
        _tileButton->onClick.RemoveAll(this);
        _tileButton->onPress.RemoveAll(this);
    }
    Super::OnDestroy();
}

void SoldierCollectionTileWidget::InitTile(int nbGearPerSoldier, const std::string& activateKeyword)
{
    SceneObject& rank = Instantiate(*_rankTemplate, _rankParent.Get());
    rank.transform.SetLocalScale(Math::ONE);
    auto& rankRect = rank.RequireComponent<RectTransform>();
    rankRect.SetAnchor(Anchor::FILL);
    rankRect.SetOffsets({0, 0}, {0, 0});
    _rankWidget = &rank.RequireComponent<SoldierRankWidget>();

    Owner().name += "_" + std::to_string(Owner().InstanceId());

    for (int slot = 0; slot < nbGearPerSoldier; ++slot) {
        SceneObject& gear = Instantiate(*_basicGearTemplate, _gearParent.Get());
        gear.transform.SetLocalScale(Math::ONE);
        _gearWidgets.emplace_back(&gear.RequireComponent<BasicGearWidget>());
    }

    _powerText->SetColor(PUR_WHITE);

    _activateButton->InitButton();
    _activateButton->SetState(ButtonStateEnum::HIGHLIGHT,
                              {.callback = {this, &Self::OnActivateClicked}, .title = activateKeyword});
    _activateButton->ChangeState(ButtonStateEnum::HIGHLIGHT);
    _activateFeedback = &_activateButton->Owner();
}

void SoldierCollectionTileWidget::SetSoldierTile(const Content& content)
{
    _soldierID = content.soldierID;
    _nameText->SetText(content.name);
    _firstName->SetText(content.firstName);
    ImageExtensions::SetSprite(_soldierPortrait.Get(), content.portrait);
    _weaponRarity->SetColor(content.weaponTierColor);

    if (content.weaponIcon) {
        ImageExtensions::SetSprite(_weaponImage.Get(), content.weaponIcon);
    }
    _weaponImage->Owner().SetActive(true);

    _tokenCompletion->SetText(content.tokenCount);
    _rankGaugeFiller->SetFillAmount(content.rankCompletion);
    _rankGaugeFiller->SetColor(content.rankCompletion >= 1 ? LIGHT_YELLOW_02 : PUR_WHITE);

    ShowSprite(_factionIcon.Get(), content.factionIcon);
    ShowSprite(_roleIcon.Get(), content.roleIcon);

    _rankWidget->SetRank(content.isUnlocked, content.rank);

    _soldierLevel->SetText(content.soldierLevel);
    _soldierLevel->Owner().SetActive(content.isUnlocked);
    _gearParent->SetActive(content.isUnlocked);
    _gearLevelText->SetText(content.gearGrade);
    _gearLevelText->Owner().SetActive(content.isUnlocked);
    _newWeaponIcon->SetActive(content.newWeapon);
    _powerText->SetColor(PUR_WHITE);

    if (content.gearStates) {
        const size_t count = std::min(content.gearStates->size(), _gearWidgets.size());
        for (size_t slot = 0; slot < count; ++slot) {
            const auto state = content.isUnlocked ? (*content.gearStates)[slot] : BasicGearWidget::BasicGearState::FIND;
            _gearWidgets[slot]->RefreshGearIcon(state);
        }
    }

    if (content.isUnlocked) {
        ApplyLook(Look::OWNED, content.isMaxRank);
    } else if (content.rankCompletion >= 1) {
        ApplyLook(Look::READY_TO_ACTIVATE, content.isMaxRank);
    } else {
        ApplyLook(Look::LOCKED, content.isMaxRank);
    }

    const bool hasPower = !content.powerText.empty() && content.powerText != "0";
    if (hasPower) {
        _powerText->SetText(content.powerText);
    }
    _powerText->Owner().SetActive(hasPower);

    SetTutorialReferences(content.index);

    if (_tokenImage) {
        ShowSprite(_tokenImage.Get(), content.tokenIcon);
    }
    if (_perkFactionIcon) {
        ShowSprite(_perkFactionIcon.Get(), content.bonusFactionIcon);
    }
    if (_perkTraitIcon) {
        ShowSprite(_perkTraitIcon.Get(), content.bonusTraitIcon);
    }
}

void SoldierCollectionTileWidget::SetSoldierTile(int index, uint32_t soldierID, bool isUnlocked,
                                                 const std::string& name, const std::string& firstName,
                                                 const std::string& tokenCount, const std::string& powerText, int rank,
                                                 bool isMaxRank, float rankCompletion, Ref<Sprite> portrait,
                                                 Ref<Sprite> factionIcon, Ref<Sprite> roleIcon)
{
    SetSoldierTile(Content{
        .index = index,
        .soldierID = soldierID,
        .isUnlocked = isUnlocked,
        .name = name,
        .firstName = firstName,
        .tokenCount = tokenCount,
        .powerText = powerText,
        .rank = rank,
        .isMaxRank = isMaxRank,
        .rankCompletion = rankCompletion,
        .portrait = std::move(portrait),
        .factionIcon = std::move(factionIcon),
        .roleIcon = std::move(roleIcon),
    });
    _activateFeedback->SetActive(false);
    _newText->SetActive(false);
    _weaponImage->Owner().SetActive(false);
    _powerText->Owner().SetActive(rankCompletion >= 1 || isUnlocked);
}

void SoldierCollectionTileWidget::ApplyLook(Look look, bool isMaxRank)
{
    const bool owned = look == Look::OWNED;
    const bool ready = look == Look::READY_TO_ACTIVATE;
    const bool locked = look == Look::LOCKED;

    _rankGauge->SetActive(!owned || !isMaxRank);
    _rankGaugeCompleted->SetActive(ready);
    _activateFeedback->SetActive(ready);
    if (ready) {
        if (auto* marker = _activateFeedback->GetComponentInChildren<TutorialElementView>()) {
            marker->SetRef(_soldierID);
        }
    }
    RefreshBackgroundSprite(owned   ? _unlockedBackgroundSprite
                            : ready ? _activateBackgroundSprite
                                    : _lockedBackgroundSprite);
    RefreshWeaponRarity(locked ? DISABLED_ALPHA_02 : NORMAL_ALPHA);
    _weaponImage->SetColor(locked ? LOCKED_BLUE_02 : PUR_WHITE);
    _powerPanel->SetColor(owned ? POWER_PANEL : ready ? POWER_PANEL_NEW : POWER_PANEL_LOCKED);
    if (owned) {
        _powerText->SetColor(ELECTRIC_BLUE);
    } else {
        _powerText->Owner().SetActive(false);
    }
    _levelPanel->Owner().SetActive(owned);
    _tokenCompletion->SetColor(ready ? LIGHT_YELLOW : PUR_WHITE);
    _soldierPortrait->SetColor(locked ? LOCKED_PORTRAIT_BLUE : PUR_WHITE);
    for (Image* perk : {_perkFactionIcon.Get(), _perkTraitIcon.Get()}) {
        if (perk) {
            perk->SetColor(locked ? LOCKED_BLUE_02 : PUR_WHITE);
        }
    }
    _newText->SetActive(ready);
    _newGlow->SetActive(ready);
    _lockedGlitch->SetActive(locked);
    _gearParent->SetActive(owned);
    _factionIcon->SetColor(owned   ? COLLECTION_FACTION_ICON
                           : ready ? COLLECTION_FACTION_ICON_NEW
                                   : COLLECTION_FACTION_ICON_LOCKED);
    _roleIcon->SetColor(locked ? LOCKED_BLUE_02 : PUR_WHITE);
    _nameText->SetColor(locked ? LOCKED_BLUE_02 : PUR_WHITE);
    _firstName->SetColor(locked ? LOCKED_BLUE_02 : PUR_WHITE);
}

void SoldierCollectionTileWidget::SetTutorialReferences(int index)
{
    if (auto* marker = _background->Owner().GetComponentInChildren<TutorialElementView>()) {
        marker->SetRef(static_cast<uint32_t>(index));
    }
    if (auto* marker = Owner().GetComponent<TutorialElementView>()) {
        marker->SetRef(_soldierID);
    }
}

void SoldierCollectionTileWidget::ShowSprite(Image* image, Ref<Sprite> sprite)
{
    const bool hasSprite = sprite != nullptr;
    if (hasSprite) {
        image->SetSprite(std::move(sprite));
    }
    image->Owner().SetActive(hasSprite);
}

void SoldierCollectionTileWidget::SetGearInfoVisibility(bool isVisible)
{
    SetActive(_gearParent.Get(), isVisible);
    if (_gearLevelText) {
        _gearLevelText->Owner().SetActive(isVisible);
    }
}

void SoldierCollectionTileWidget::SetRankInfoVisibility(bool isVisible)
{
    SetActive(_rankParent.Get(), isVisible);
}

void SoldierCollectionTileWidget::SetTokenInfoVisibility(bool isVisible)
{
    SetActive(_rankGauge.Get(), isVisible);
}

void SoldierCollectionTileWidget::RefreshBackgroundSprite(Ref<Sprite> sprite)
{
    ImageExtensions::SetSprite(_background.Get(), std::move(sprite));
}

BadgeNotificationWidget& SoldierCollectionTileWidget::BadgeNotification() const
{
    return *badgeNotification;
}

void SoldierCollectionTileWidget::RefreshWeaponRarity(float alpha)
{
    _weaponRarity->SetAlpha(alpha);
}

} // namespace Halberd

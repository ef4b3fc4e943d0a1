/*
 * Shows one soldier as a card in one of three looks: owned, ready to activate or locked. InitTile
 * instantiates the rank and gear widgets once, and SetSoldierTile then refills the card each time
 * it is reused. A fill writes texts and sprites, lets ApplyLook set colours and visibility by
 * state, and then corrects some parts by the content, so later steps override earlier ones. The
 * separate visibility setters work on top of a finished fill.
 */
#include "game/ui/collection/SoldierCollectionTileWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/extensions/ImageExtensions.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

using namespace CustomColorHelper;

namespace {

// A variant of the card may leave any of its parts out but the names, the power, the portrait and the button.

void SetActive(SceneObject* object, bool isActive)
{
    if (object) {
        object->SetActive(isActive);
    }
}

void SetText(Text* text, ReadableText value)
{
    if (text) {
        text->SetText(std::move(value));
    }
}

void SetColor(Graphic* graphic, Color color)
{
    if (graphic) {
        graphic->SetColor(color);
    }
}

} // namespace

// A field without Required() can be null, so code that uses it must go through the helpers above
// or test it first.
void SoldierCollectionTileWidget::Describe(TypeBuilder<SoldierCollectionTileWidget>& type)
{
    type.Field("rankGauge", &Self::_rankGauge);
    type.Field("rankGaugeCompleted", &Self::_rankGaugeCompleted);
    type.Field("nameText", &Self::_nameText).Required();
    type.Field("firstName", &Self::_firstName);
    type.Field("gearLevelText", &Self::_gearLevelText);
    type.Field("powerText", &Self::_powerText).Required();
    type.Field("tokenCompletion", &Self::_tokenCompletion);
    type.Field("tokenImage", &Self::_tokenImage);
    type.Field("soldierLevel", &Self::_soldierLevel);
    type.Field("powerPanel", &Self::_powerPanel);
    type.Field("levelPanel", &Self::_levelPanel);
    type.Field("soldierPortrait", &Self::_soldierPortrait).Mark(AutoCleanUpImage()).Required();
    type.Field("background", &Self::_background);
    type.Field("weaponImage", &Self::_weaponImage);
    type.Field("weaponRarity", &Self::_weaponRarity);
    type.Field("rankGaugeFiller", &Self::_rankGaugeFiller);
    type.Field("factionIcon", &Self::_factionIcon);
    type.Field("roleIcon", &Self::_roleIcon);
    type.Field("perkFactionIcon", &Self::_perkFactionIcon);
    type.Field("perkTraitIcon", &Self::_perkTraitIcon);
    type.Field("newWeaponIcon", &Self::_newWeaponIcon);
    type.Field("rankParent", &Self::_rankParent);
    type.Field("gearParent", &Self::_gearParent);
    type.Field("rankTemplate", &Self::_rankTemplate);
    type.Field("basicGearTemplate", &Self::_basicGearTemplate);
    type.Field("activateButton", &Self::_activateButton);
    type.Field("tileButton", &Self::_tileButton).Required();
    type.Field("newText", &Self::_newText);
    type.Field("newGlow", &Self::_newGlow);
    type.Field("lockedGlitch", &Self::_lockedGlitch);
    type.Field("unlockedBackgroundSprite", &Self::_unlockedBackgroundSprite);
    type.Field("lockedBackgroundSprite", &Self::_lockedBackgroundSprite);
    type.Field("ActivateBackgroundSprite", &Self::_activateBackgroundSprite);
    type.Field("badgeNotification", &Self::badgeNotification);
}

void SoldierCollectionTileWidget::OnCreate()
{
    _tileButton->onClick.Add({this, &Self::OnTileClicked});
    _tileButton->onPress.Add({this, &Self::OnTilePressed});
}

void SoldierCollectionTileWidget::OnDestroy()
{
    // The button can be destroyed before the tile, so its handle is tested.
    if (_tileButton) {
        _tileButton->onClick.RemoveAll(this);
        _tileButton->onPress.RemoveAll(this);
    }
    Super::OnDestroy();
}

// Meant to run once per tile: a second call would add another rank widget and another set of gear
// widgets, and would lengthen the name again.
void SoldierCollectionTileWidget::InitTile(int nbGearPerSoldier, const std::string& activateKeyword)
{
    if (_rankTemplate && _rankParent) {
        SceneObject& rank = Instantiate(*_rankTemplate, _rankParent.Get());
        rank.transform.SetLocalScale(Math::ONE);
        auto& rankRect = rank.RequireComponent<RectTransform>();
        // Fill anchors with zero offsets stretch the rank widget over the whole of its parent.
        rankRect.SetAnchor(Anchor::FILL);
        rankRect.SetOffsets({0, 0}, {0, 0});
        _rankWidget = &rank.RequireComponent<SoldierRankWidget>();
    }

    // Tiles made from one template share a name, so the instance id sets them apart: "Tile" with
    // id 42 becomes "Tile_42".
    Owner().SetName(Owner().Name() + "_" + std::to_string(Owner().InstanceId()));

    if (_basicGearTemplate && _gearParent) {
        for (int slot = 0; slot < nbGearPerSoldier; ++slot) {
            SceneObject& gear = Instantiate(*_basicGearTemplate, _gearParent.Get());
            gear.transform.SetLocalScale(Math::ONE);
            // Kept in slot order, since SetSoldierTile matches the widgets to the gear states by
            // position.
            _gearWidgets.emplace_back(&gear.RequireComponent<BasicGearWidget>());
        }
    }

    _powerText->SetColor(PUR_WHITE);

    if (_activateButton) {
        _activateButton->InitButton();
        // HIGHLIGHT gets its callback and title before the button changes to it, so the state is
        // complete when it is entered.
        _activateButton->SetState(ButtonStateEnum::HIGHLIGHT,
                                  {.callback = {this, &Self::OnActivateClicked}, .title = activateKeyword});
        _activateButton->ChangeState(ButtonStateEnum::HIGHLIGHT);
        // ApplyLook shows and hides the whole button through this handle.
        _activateFeedback = &_activateButton->Owner();
    }
}

// The order of steps matters. The soldier id is stored first because ApplyLook and
// SetTutorialReferences read it, and the power text is settled after ApplyLook because that may
// hide it.
void SoldierCollectionTileWidget::SetSoldierTile(const Content& content)
{
    _soldierID = content.soldierID;
    _nameText->SetText(content.name);
    SetText(_firstName.Get(), content.firstName);
    ImageExtensions::SetSprite(_soldierPortrait.Get(), content.portrait);
    SetColor(_weaponRarity.Get(), content.weaponTierColor);
    // The other overload hides this plate and the weapon image, so a tile last filled through it
    // must get both back here.
    if (_weaponRarity) {
        _weaponRarity->Owner().SetActive(true);
    }

    if (_weaponImage) {
        if (content.weaponIcon) {
            ImageExtensions::SetSprite(_weaponImage.Get(), content.weaponIcon);
        }
        _weaponImage->Owner().SetActive(true);
    }

    SetText(_tokenCompletion.Get(), content.tokenCount);
    if (_rankGaugeFiller) {
        _rankGaugeFiller->SetFillAmount(content.rankCompletion);
        // The gauge turns yellow once it is full: a completion of 0.99 is still white, 1 or more
        // is yellow.
        _rankGaugeFiller->SetColor(content.rankCompletion >= 1 ? LIGHT_YELLOW_02 : PUR_WHITE);
    }

    ShowSprite(_factionIcon.Get(), content.factionIcon);
    ShowSprite(_roleIcon.Get(), content.roleIcon);

    if (_rankWidget) {
        _rankWidget->SetRank(content.isUnlocked, content.rank);
    }

    if (_soldierLevel) {
        _soldierLevel->SetText(content.soldierLevel);
        _soldierLevel->Owner().SetActive(content.isUnlocked);
    }
    SetActive(_gearParent.Get(), content.isUnlocked);
    if (_gearLevelText) {
        _gearLevelText->SetText(content.gearGrade);
        _gearLevelText->Owner().SetActive(content.isUnlocked);
    }
    SetActive(_newWeaponIcon.Get(), content.newWeapon);
    _powerText->SetColor(PUR_WHITE);

    if (content.gearStates) {
        // The shorter list sets the count. With 6 states and 4 widgets the last 2 states are left
        // out; with 4 states and 6 widgets the last 2 widgets are not refreshed.
        const size_t count = std::min(content.gearStates->size(), _gearWidgets.size());
        for (size_t slot = 0; slot < count; ++slot) {
            // A soldier not yet unlocked gets FIND in each slot, which hides the icon whatever
            // state was passed.
            const auto state = content.isUnlocked ? (*content.gearStates)[slot] : BasicGearWidget::BasicGearState::FIND;
            _gearWidgets[slot]->RefreshGearIcon(state);
        }
    }

    // Being unlocked wins over the gauge: an owned soldier with a completion of 1 stays OWNED,
    // while one not unlocked is READY_TO_ACTIVATE from 1 on and LOCKED below it.
    if (content.isUnlocked) {
        ApplyLook(Look::OWNED, content.isMaxRank);
    } else if (content.rankCompletion >= 1) {
        ApplyLook(Look::READY_TO_ACTIVATE, content.isMaxRank);
    } else {
        ApplyLook(Look::LOCKED, content.isMaxRank);
    }

    // An empty text or "0" counts as no power. Since this follows ApplyLook, which hides the text
    // for a soldier who is not owned, the content alone decides here: "350" shows on a locked card
    // too, in white rather than blue.
    const bool hasPower = !content.powerText.empty() && content.powerText != "0";
    if (hasPower) {
        _powerText->SetText(content.powerText);
    }
    _powerText->Owner().SetActive(hasPower);

    SetTutorialReferences(content.index);

    ShowSprite(_tokenImage.Get(), content.tokenIcon);
    ShowSprite(_perkFactionIcon.Get(), content.bonusFactionIcon);
    ShowSprite(_perkTraitIcon.Get(), content.bonusTraitIcon);
}

// Packs its arguments into a Content and runs the full fill, then hides parts that the fill has
// shown. The fields not named here keep the defaults of Content.
void SoldierCollectionTileWidget::SetSoldierTile(int index, uint32_t soldierID, bool isUnlocked,
                                                 const ReadableText& name, const ReadableText& firstName,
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
    // ApplyLook has just shown these two if the soldier is ready to activate, so they can be
    // hidden only after the fill.
    SetActive(_activateFeedback.Get(), false);
    SetActive(_newText.Get(), false);
    // No weapon and no level are given here: their plates go with them rather than stand empty.
    if (_weaponImage) {
        _weaponImage->Owner().SetActive(false);
    }
    if (_weaponRarity) {
        _weaponRarity->Owner().SetActive(false);
    }
    if (_levelPanel) {
        _levelPanel->Owner().SetActive(false);
    }
    // Replaces the choice made from the text: here the power shows by state, so a soldier not
    // unlocked at a completion of 0.5 has it hidden even with "350".
    _powerText->Owner().SetActive(rankCompletion >= 1 || isUnlocked);
}

// Visibility and colours are mostly written for both outcomes, not just for the case at hand, so
// that a reused tile loses the look of the soldier it showed before.
void SoldierCollectionTileWidget::ApplyLook(Look look, bool isMaxRank)
{
    const bool owned = look == Look::OWNED;
    const bool ready = look == Look::READY_TO_ACTIVATE;
    const bool locked = look == Look::LOCKED;

    // The gauge goes only when the soldier is both owned and at the top rank; a ready or locked
    // card keeps it.
    SetActive(_rankGauge.Get(), !owned || !isMaxRank);
    SetActive(_rankGaugeCompleted.Get(), ready);
    SetActive(_activateFeedback.Get(), ready);
    if (ready && _activateFeedback) {
        if (auto* marker = _activateFeedback->GetComponentInChildren<TutorialElementView>()) {
            marker->SetRef(_soldierID);
        }
    }
    RefreshBackgroundSprite(owned   ? _unlockedBackgroundSprite
                            : ready ? _activateBackgroundSprite
                                    : _lockedBackgroundSprite);
    // Only the opacity changes, so the tier colour stays. This has to follow the setting of that
    // colour, which could bring an alpha of its own.
    RefreshWeaponRarity(locked ? DISABLED_ALPHA_02 : NORMAL_ALPHA);
    SetColor(_weaponImage.Get(), locked ? LOCKED_BLUE_02 : PUR_WHITE);
    SetColor(_powerPanel.Get(), owned ? POWER_PANEL : ready ? POWER_PANEL_NEW : POWER_PANEL_LOCKED);
    if (owned) {
        _powerText->SetColor(ELECTRIC_BLUE);
    } else {
        // Hidden for now; the full SetSoldierTile decides again from the power text once this
        // returns.
        _powerText->Owner().SetActive(false);
    }
    if (_levelPanel) {
        _levelPanel->Owner().SetActive(owned);
    }
    SetColor(_tokenCompletion.Get(), ready ? LIGHT_YELLOW : PUR_WHITE);
    _soldierPortrait->SetColor(locked ? LOCKED_PORTRAIT_BLUE : PUR_WHITE);
    SetColor(_perkFactionIcon.Get(), locked ? LOCKED_BLUE_02 : PUR_WHITE);
    SetColor(_perkTraitIcon.Get(), locked ? LOCKED_BLUE_02 : PUR_WHITE);
    SetActive(_newText.Get(), ready);
    SetActive(_newGlow.Get(), ready);
    SetActive(_lockedGlitch.Get(), locked);
    SetActive(_gearParent.Get(), owned);
    SetColor(_factionIcon.Get(), owned   ? COLLECTION_FACTION_ICON
                                 : ready ? COLLECTION_FACTION_ICON_NEW
                                         : COLLECTION_FACTION_ICON_LOCKED);
    SetColor(_roleIcon.Get(), locked ? LOCKED_BLUE_02 : PUR_WHITE);
    _nameText->SetColor(locked ? LOCKED_BLUE_02 : PUR_WHITE);
    SetColor(_firstName.Get(), locked ? LOCKED_BLUE_02 : PUR_WHITE);
}

// Sets two markers with different references: the one under the background gets the tile's index,
// the one on the tile itself gets the soldier id. The index should not be negative, as the cast
// would turn -1 into 4294967295.
void SoldierCollectionTileWidget::SetTutorialReferences(int index)
{
    if (_background) {
        if (auto* marker = _background->Owner().GetComponentInChildren<TutorialElementView>()) {
            marker->SetRef(static_cast<uint32_t>(index));
        }
    }
    if (auto* marker = Owner().GetComponent<TutorialElementView>()) {
        marker->SetRef(_soldierID);
    }
}

void SoldierCollectionTileWidget::ShowSprite(Image* image, Ref<Sprite> sprite)
{
    if (!image) {
        return;
    }
    // Read before the move, since the moved-from reference can no longer tell whether a sprite was
    // given.
    const bool hasSprite = sprite != nullptr;
    if (hasSprite) {
        image->SetSprite(std::move(sprite));
    }
    image->Owner().SetActive(hasSprite);
}

// Call it after a fill: SetSoldierTile sets both parts again from isUnlocked.
void SoldierCollectionTileWidget::SetGearInfoVisibility(bool isVisible)
{
    SetActive(_gearParent.Get(), isVisible);
    if (_gearLevelText) {
        _gearLevelText->Owner().SetActive(isVisible);
    }
}

// No fill in this class switches the rank's parent, so this choice lasts until the next call.
void SoldierCollectionTileWidget::SetRankInfoVisibility(bool isVisible)
{
    SetActive(_rankParent.Get(), isVisible);
}

// Acts on the rank gauge, which ApplyLook sets again at each fill, so it too belongs after
// SetSoldierTile.
void SoldierCollectionTileWidget::SetTokenInfoVisibility(bool isVisible)
{
    SetActive(_rankGauge.Get(), isVisible);
}

// A null sprite leaves the present background in place, since a card variant may come without one
// of the three.
void SoldierCollectionTileWidget::RefreshBackgroundSprite(Ref<Sprite> sprite)
{
    if (_background && sprite) {
        ImageExtensions::SetSprite(_background.Get(), std::move(sprite));
    }
}

// The badge is optional in Describe, so call this only on a card variant that has one.
BadgeNotificationWidget& SoldierCollectionTileWidget::BadgeNotification() const
{
    return *badgeNotification;
}

void SoldierCollectionTileWidget::RefreshWeaponRarity(float alpha)
{
    if (_weaponRarity) {
        _weaponRarity->SetAlpha(alpha);
    }
}

} // namespace Halberd

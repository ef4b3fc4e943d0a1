/*
 * Draws a team bonus in its different forms: a plain icon, a tier line, a clickable icon with a
 * count, a battle panel entry and a small slot icon, along with the portraits of soldiers. Fill
 * methods choose art by kind, faction or trait, and then by tier. Two numbers must be kept apart:
 * the tier reached, and the colour index that GetTeamBonusColorIndex derives from it. Some art
 * lists begin with an entry for no tier and others with tier 1, which is why only certain lookups
 * subtract 1. Widgets can be filled again, so handlers are removed before they are added.
 */
#include "game/ui/deployment/bonuses/TeamBonusWidgets.h"

#include "base/containers/Lists.h"
#include "engine/animation/animator/Animator.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/effects/SwapColorMaterialBehaviour.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

// Gives a default T, which is an empty Ref for the sprite and material lists here, when the index
// is outside the list. Callers lean on this: tier 0 looked up as `index - 1` asks for -1 and gets
// nothing instead of reading out of bounds.
template <class T>
T ItemAt(const std::vector<T>& items, int index)
{
    return HasIndex(items, index) ? items[index] : T{};
}

/// Every markup tag taken out: the shortest run from a '<' to the next '>'.
std::string RemoveMarkup(std::string_view text)
{
    std::string plain;
    size_t position = 0;
    while (position < text.size()) {
        const size_t open = text.find('<', position);
        // With no '<' left, close takes npos from open, so the single test below covers both a
        // plain tail and a '<' that is never closed. "Deal <b>10</b>%" is collected as "Deal ",
        // "10" and "%", while "HP < 50" stays whole.
        const size_t close = open == std::string_view::npos ? open : text.find('>', open + 1);
        if (close == std::string_view::npos) {
            plain.append(text.substr(position));
            break;
        }
        plain.append(text.substr(position, open - position));
        position = close + 1;
    }
    return plain;
}

// Two-way choice: every type other than FACTION gets the trait art.
bool IsFaction(TeamBonusType type)
{
    return type == TeamBonusType::FACTION;
}

} // namespace

// The first threshold plays no part. With thresholds 2 and 4 and no third one, tier 2 is the top
// tier and so gets the colour that a full bonus has at tier 3.
int GetTeamBonusColorIndex(const TeamBonusConfig& config, int activatedIndex)
{
    return CustomColorHelper::GetTeamBonusColorIndex(config.t2Threshold, config.t3Threshold, activatedIndex);
}

Ref<Sprite> LoadTeamBonusIcon(const TeamBonusConfig& config)
{
    return AssetBundlesHelper::LoadSpriteOrFallback(config.iconPath);
}

// The Required fields are dereferenced below without a check. The art lists may be short or empty,
// since ItemAt covers a missing entry.
void TeamBonusWidget::Describe(TypeBuilder<TeamBonusWidget>& type)
{
    type.Field("factionBackground", &Self::_factionBackground);
    type.Field("traitBackground", &Self::_traitBackground);
    type.Field("neutralMaterial", &Self::_neutralMaterial);
    type.Field("tierMaterial", &Self::_tierMaterial);
    type.Field("root", &Self::_root).Required();
    type.Field("icon", &Self::_icon).Required();
    type.Field("background", &Self::_background).Required();
}

void TeamBonusWidget::SetTeamBonusIcon(Ref<Sprite> icon)
{
    _icon->SetSprite(std::move(icon));
    // Undoes an earlier Hide. The other two overloads go through this one, so they show the widget
    // as well.
    _root->SetActive(true);
}

void TeamBonusWidget::SetTeamBonusIcon(Ref<Sprite> icon, TeamBonusType teamBonusType)
{
    SetTeamBonusIcon(std::move(icon));
    // Entry 0 is the background for no tier; the neutral material then replaces any tier material
    // left by an earlier call.
    _background->SetSprite(ItemAt(Backgrounds(teamBonusType), 0));
    _icon->SetMaterial(_neutralMaterial);
}

void TeamBonusWidget::SetTeamBonusIcon(Ref<Sprite> icon, TeamBonusType teamBonusType, int activatedIndex)
{
    SetTeamBonusIcon(std::move(icon));
    // The number is used as given, with no conversion to a colour index, so that choice is the
    // caller's. For 2, the material is entry 1 and the background entry 2, because only the
    // background list has an entry for no tier.
    _icon->SetMaterial(GetThresholdMaterial(activatedIndex));
    _background->SetSprite(ItemAt(Backgrounds(teamBonusType), activatedIndex));
}

Ref<Material> TeamBonusWidget::GetThresholdMaterial(int activatedIndex) const
{
    return ItemAt(_tierMaterial, activatedIndex - 1);
}

void TeamBonusWidget::Hide()
{
    _root->SetActive(false);
}

const std::vector<Ref<Sprite>>& TeamBonusWidget::Backgrounds(TeamBonusType type) const
{
    return IsFaction(type) ? _factionBackground : _traitBackground;
}

void TeamBonusTierDescriptionWidget::Describe(TypeBuilder<TeamBonusTierDescriptionWidget>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("animator", &Self::_animator);
    type.Field("swapMaterialBehaviour", &Self::_swapMaterialBehaviour).Required();
    type.Field("threshold", &Self::_threshold).Required();
    type.Field("thresholdBackGround", &Self::_thresholdBackGround).Required();
    type.Field("shortGlow", &Self::_shortGlow).Required();
    type.Field("tierDescription", &Self::_tierDescription).Required();
    type.Field("factionBackground", &Self::_factionBackground);
    type.Field("traitBackground", &Self::_traitBackground);
    type.Field("factionShortGlow", &Self::_factionShortGlow);
    type.Field("traitShortGlow", &Self::_traitShortGlow);
}

/// A line that was locked for one bonus and is shown unlocked for the next gets its own look back.
void TeamBonusTierDescriptionWidget::SetTierDescription(int thresholdIndex, const TeamBonusConfig& config,
                                                        const SoldiersConfigModel& soldiersConfigModel,
                                                        TeamBonusTierStateEnum tierState)
{
    // The values go into members, so they outlast the call. For a bonus with thresholds 2, 4 and
    // 6, index 2 stores 4 and the second description.
    switch (thresholdIndex) {
    case 3:
        _thresholdValue = config.t3Threshold;
        _localizedDescription = config.LocalizedT3Description();
        break;
    case 2:
        _thresholdValue = config.t2Threshold;
        _localizedDescription = config.LocalizedT2Description();
        break;
    case 1:
        _thresholdValue = config.t1Threshold;
        _localizedDescription = config.LocalizedT1Description();
        break;
    default:
        break;
    }

    const bool isLocked = tierState == TeamBonusTierStateEnum::Disactivated;
    // A threshold of 0 means the bonus lacks this tier. Texts and sprites then keep their old
    // content, which stays unseen because the root is switched off below.
    if (_thresholdValue > 0) {
        // This is the colour of the line's own tier, not of the tier the team has reached, so each
        // line keeps its colour whatever the state.
        const int colorIndex = GetTeamBonusColorIndex(config, thresholdIndex);
        const bool isFaction = IsFaction(config.bonusType);
        _threshold->SetText(std::to_string(_thresholdValue));
        const float height = isFaction ? FACTION_THRESHOLD_POSITION_VERTICAL : TRAIT_THRESHOLD_POSITION_VERTICAL;
        // The number sits at a different height on each kind of background; x and z are reset to 0
        // along with it.
        _threshold->Owner().transform.SetLocalPosition({0, height, 0});

        std::string description =
            soldiersConfigModel.GetTeamBonusBalancingDescription(config.idCrc, _localizedDescription);
        // Colour tags inside the text would keep their own colours, so a locked line loses its
        // markup and shows wholly in the locked colour set below.
        _tierDescription->SetText(isLocked ? RemoveMarkup(description) : description);
        // These lists start at tier 1, hence the subtraction: colour index 3 reads entry 2.
        _thresholdBackGround->SetSprite(ItemAt(isFaction ? _factionBackground : _traitBackground, colorIndex - 1));
        _shortGlow->SetSprite(isFaction ? _factionShortGlow : _traitShortGlow);
        const Color color = GetThresholdColor(colorIndex);
        _threshold->SetColor(color);
        _shortGlow->SetColor(color);
        _tierDescription->SetColor(isLocked ? CustomColorHelper::LOCKED_BLUE_02 : CustomColorHelper::PUR_WHITE);
    }
    _root->SetActive(_thresholdValue > 0);

    if (_animator) {
        // All three flags are written on each call, so exactly one is true and none lingers from
        // the previous state. Note the pairing: Activated drives "HighlightedSoft", and only
        // Highligted drives "Highlighted".
        _animator->SetBool("Highlighted", tierState == TeamBonusTierStateEnum::Highligted);
        _animator->SetBool("HighlightedSoft", tierState == TeamBonusTierStateEnum::Activated);
        _animator->SetBool("Locked", isLocked);
    }
    if (isLocked) {
        _swapMaterialBehaviour->SaveAndSetColorMaterial();
    } else {
        _swapMaterialBehaviour->ResetColorMaterial();
    }
}

Color TeamBonusTierDescriptionWidget::GetThresholdColor(int thresholdIndex)
{
    // Anything but 2 or 3, including 0, falls back to the tier 1 colour.
    // TeamBonusIconWidget::GetThresholdColor differs: it gives its normal colour outside 1 to 3.
    const int tier = thresholdIndex == 3 || thresholdIndex == 2 ? thresholdIndex : 1;
    return CustomColorHelper::GetTeamBonusTierColor(tier);
}

// The mask, the blur glow and the animator are optional and tested before use; the Required fields
// are not.
void TeamBonusIconWidget::Describe(TypeBuilder<TeamBonusIconWidget>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("iconImage", &Self::_iconImage).Required();
    type.Field("backgroundImage", &Self::_backgroundImage).Required();
    type.Field("badgeImage", &Self::_badgeImage).Required();
    type.Field("maskImage", &Self::_maskImage);
    type.Field("shortGlowImage", &Self::_shortGlowImage).Required();
    type.Field("wideGlowImage", &Self::_wideGlowImage).Required();
    type.Field("blurGlowImage", &Self::_blurGlowImage);
    type.Field("topText", &Self::_topText).Required();
    type.Field("bottomText", &Self::_bottomText).Required();
    type.Field("button", &Self::_button).Required();
    type.Field("animator", &Self::_animator);
    type.Field("normalColor", &Self::_normalColor);
    type.Field("normalSecondaryColor", &Self::_normalSecondaryColor);
    type.Field("tierMaterial", &Self::_tierMaterial);
    type.Field("factionBackground", &Self::_factionBackground);
    type.Field("traitBackground", &Self::_traitBackground);
    type.Field("badgeBackground", &Self::_badgeBackground);
    type.Field("factionMask", &Self::_factionMask);
    type.Field("traitMask", &Self::_traitMask);
    type.Field("factionShortGlow", &Self::_factionShortGlow);
    type.Field("factionWideGlow", &Self::_factionWideGlow);
    type.Field("traitShortGlow", &Self::_traitShortGlow);
    type.Field("traitWideGlow", &Self::_traitWideGlow);
    type.Field("factionBlurGlow", &Self::_factionBlurGlow);
    type.Field("traitBlurGlow", &Self::_traitBlurGlow);
}

void TeamBonusIconWidget::OnCreate()
{
    // Only the button itself is set up here. The click listener is added by SetBonus and taken
    // away by ClearBonus, so it exists only while a bonus is shown.
    _button->InitButton();
}

void TeamBonusIconWidget::OnDestroy()
{
    if (_button) {
        _button->onClick.RemoveAll(this);
    }
    bonusIconClicked.Dispose();
}

// Returns one of its two arguments by reference, so whole sprite lists are chosen without a copy.
// The arguments must outlive the result, as the member fields passed here do.
template <class T>
const T& TeamBonusIconWidget::ByKind(TeamBonusType type, const T& faction, const T& trait) const
{
    return IsFaction(type) ? faction : trait;
}

void TeamBonusIconWidget::SetBonus(const TeamBonusConfig& config, int numSoldiers, int activatedIndex)
{
    // The tier reached is kept unconverted for the click signal, and also drives the threshold
    // text and the animation. Only the art and colours use the colour index; the two differ for a
    // two-tier bonus at tier 2.
    _activatedIndex = activatedIndex;
    _bonusId = config.idCrc;
    const int colorIndex = GetTeamBonusColorIndex(config, activatedIndex);
    const TeamBonusType type = config.bonusType;

    _iconImage->SetSprite(LoadTeamBonusIcon(config));
    if (_maskImage) {
        _maskImage->SetSprite(ByKind(type, _factionMask, _traitMask));
    }
    if (_blurGlowImage) {
        _blurGlowImage->SetSprite(ByKind(type, _factionBlurGlow, _traitBlurGlow));
    }
    // The background, badge and material lists of this widget are all read at the colour index
    // itself, so entry 0 of each is the look for no tier reached.
    _backgroundImage->SetSprite(ItemAt(ByKind(type, _factionBackground, _traitBackground), colorIndex));
    _shortGlowImage->SetSprite(ByKind(type, _factionShortGlow, _traitShortGlow));
    _wideGlowImage->SetSprite(ByKind(type, _factionWideGlow, _traitWideGlow));
    _badgeImage->SetSprite(ItemAt(_badgeBackground, colorIndex));

    _topText->SetText(std::to_string(numSoldiers));
    _bottomText->SetText(FormatThresholds(config, activatedIndex));
    _iconImage->SetMaterial(GetThresholdMaterial(colorIndex));
    _topText->SetColor(GetThresholdSecondaryColor(colorIndex));
    // This colour applies to the thresholds not yet reached; the reached ones carry their own
    // colour tags from FormatThresholds.
    _bottomText->SetColor(_normalColor);

    _root->SetActive(true);
    // Removing first keeps a single listener however often SetBonus runs; otherwise one click
    // would be reported several times.
    _button->onClick.RemoveAll(this);
    _button->onClick.Add({this, &Self::OnClick});
    PlayAnimationIfNeeded(numSoldiers, activatedIndex);
}

// Id 0 marks the widget as empty, which HasBonus and OnClick both test. Listeners of
// bonusIconClicked stay connected, so the widget can be filled again.
void TeamBonusIconWidget::ClearBonus()
{
    _bonusId = 0;
    _root->SetActive(false);
    _thresholdsText.clear();
    _button->onClick.RemoveAll(this);
}

// With thresholds 2, 4 and 6 and tier 2 reached, 2 and 4 are both wrapped in the colour of tier 2
// and 6 stays plain. The first threshold is written whatever its value, while a second or third of
// 0 is left out with its slash. The text is rebuilt in a member buffer and returned as a copy.
std::string TeamBonusIconWidget::FormatThresholds(const TeamBonusConfig& config, int activatedIndex)
{
    _thresholdsText.clear();
    const Color reached = GetThresholdColor(GetTeamBonusColorIndex(config, activatedIndex));
    AppendThreshold(config.t1Threshold, 1, activatedIndex, reached);
    if (config.t2Threshold > 0) {
        _thresholdsText += "/";
        AppendThreshold(config.t2Threshold, 2, activatedIndex, reached);
    }
    if (config.t3Threshold > 0) {
        _thresholdsText += "/";
        AppendThreshold(config.t3Threshold, 3, activatedIndex, reached);
    }
    return _thresholdsText;
}

void TeamBonusIconWidget::AppendThreshold(int threshold, int tier, int activatedIndex, Color reachedColor)
{
    if (activatedIndex >= tier) {
        _thresholdsText += fmt::format("<color=#{}>{}</color>", reachedColor.ToHtmlRgba(), threshold);
    } else {
        _thresholdsText += std::to_string(threshold);
    }
}

// No subtraction here, unlike the methods of the same name in TeamBonusWidget and
// TeamBonusBattleWidget, because this list also has an entry for no tier.
Ref<Material> TeamBonusIconWidget::GetThresholdMaterial(int index) const
{
    return ItemAt(_tierMaterial, index);
}

Color TeamBonusIconWidget::GetThresholdColor(int index) const
{
    return index >= 1 && index <= 3 ? CustomColorHelper::GetTeamBonusTierColor(index) : _normalColor;
}

Color TeamBonusIconWidget::GetThresholdSecondaryColor(int index) const
{
    return index >= 1 && index <= 3 ? CustomColorHelper::GetTeamBonusTierSecondaryColor(index) : _normalSecondaryColor;
}

/// Only a tier higher than the last one shown plays, even across ClearBonus.
void TeamBonusIconWidget::PlayAnimationIfNeeded(int, int currentIndex)
{
    // Going from tier 1 to 2 fires "Tier2", and showing 2 again fires nothing. A jump from 0 to 3
    // fires only "Tier3".
    if (currentIndex >= 1 && currentIndex <= 3 && currentIndex > _previousIndex && _animator) {
        _animator->SetTrigger(fmt::format("Tier{}", currentIndex));
    }
    // Stored even when nothing played, so a drop from 2 to 1 lowers the mark and a return to 2
    // plays again.
    _previousIndex = currentIndex;
}

void TeamBonusIconWidget::OnClick(int)
{
    if (_bonusId != 0) {
        bonusIconClicked.Execute(_bonusId, _activatedIndex);
    }
}

void TeamBonusBattleWidget::Describe(TypeBuilder<TeamBonusBattleWidget>& type)
{
    type.Field("factionBackground", &Self::_factionBackground);
    type.Field("traitBackground", &Self::_traitBackground);
    type.Field("factionShadow", &Self::_factionShadow);
    type.Field("traitShadow", &Self::_traitShadow);
    type.Field("tierMaterial", &Self::_tierMaterial);
    type.Field("animator", &Self::_animator);
    type.Field("icon", &Self::_icon).Required();
    type.Field("background", &Self::_background).Required();
    type.Field("shadow", &Self::_shadow).Required();
    type.Field("flares", &Self::_flares).Required();
}

// Takes ready values instead of a config. The tier is only stored here; the animator learns it
// when SetAnimatorTier is called, so that call must come afterwards.
void TeamBonusBattleWidget::SetTeamBonusWidget(std::string newTeamBonusId, Ref<Sprite> icon,
                                               TeamBonusType teamBonusType, int activatedIndex, Ref<Sprite> flares)
{
    _teamBonusId = std::move(newTeamBonusId);
    _icon->SetSprite(std::move(icon));
    _icon->SetMaterial(GetThresholdMaterial(activatedIndex));
    _background->SetSprite(GetBackgroundSprite(teamBonusType, activatedIndex));
    _shadow->SetSprite(IsFaction(teamBonusType) ? _factionShadow : _traitShadow);
    _tier = activatedIndex;
    _flares->SetSprite(std::move(flares));
}

Ref<Material> TeamBonusBattleWidget::GetThresholdMaterial(int index) const
{
    // The material list starts at tier 1, while GetBackgroundSprite reads its list at the index
    // itself: index 2 takes material entry 1 and background entry 2.
    return ItemAt(_tierMaterial, index - 1);
}

Ref<Sprite> TeamBonusBattleWidget::GetBackgroundSprite(TeamBonusType teamBonusType, int index) const
{
    return ItemAt(IsFaction(teamBonusType) ? _factionBackground : _traitBackground, index);
}

// The animator is optional, so without one this and the other animator methods do nothing.
void TeamBonusBattleWidget::SetActive()
{
    if (_animator) {
        _animator->SetBool("IsActive", true);
    }
}

void TeamBonusBattleWidget::SetInactive()
{
    if (_animator) {
        _animator->SetBool("IsActive", false);
    }
}

void TeamBonusBattleWidget::SetHighlighted()
{
    if (_animator) {
        // A trigger, not a flag: SetInactive has nothing to undo for it.
        _animator->SetTrigger("Highlight");
    }
}

void TeamBonusBattleWidget::SetAnimatorTier()
{
    if (_animator) {
        _animator->SetInteger("Tier", _tier);
    }
}

void TeamBonusBattleWidget::ShowHideBonus(bool isShowed)
{
    // Switches the whole scene object, independently of the "IsActive" flag that SetActive and
    // SetInactive write.
    Owner().SetActive(isShowed);
}

void TeamBonusSoldierPortraitWidget::Describe(TypeBuilder<TeamBonusSoldierPortraitWidget>& type)
{
    type.Field("portrait", &Self::_portrait).Required();
    type.Field("swapMaterialBehaviour", &Self::_swapMaterialBehaviour).Required();
    type.Field("button", &Self::_button).Required();
    type.Field("highlightSceneObject", &Self::_highlightSceneObject).Required();
}

void TeamBonusSoldierPortraitWidget::OnCreate()
{
    _button->InitButton();
}

void TeamBonusSoldierPortraitWidget::OnDestroy()
{
    if (_button) {
        // Clear drops the listeners of every owner, whereas the RemoveAll calls in SetPortrait and
        // ClearPortrait drop only this widget's own.
        _button->onPress.Clear();
    }
    onPortraitPressed.Dispose();
}

/// A portrait reused for a soldier who counts loses the locked look of the one before.
void TeamBonusSoldierPortraitWidget::SetPortrait(uint32_t soldierId, Ref<Sprite> portraitSprite, bool enabled)
{
    _soldierId = soldierId;
    _portrait->SetSprite(std::move(portraitSprite));
    _highlightSceneObject->SetActive(enabled);
    Owner().SetActive(true);
    // As the widget is refilled for other soldiers, the old listener goes first so that each press
    // is reported once. It is added for locked portraits too, so they also respond to presses.
    _button->onPress.RemoveAll(this);
    _button->onPress.Add({this, &Self::OnPress});
    if (enabled) {
        _swapMaterialBehaviour->ResetColorMaterial();
    } else {
        _swapMaterialBehaviour->SaveAndSetColorMaterial();
    }
}

void TeamBonusSoldierPortraitWidget::ClearPortrait()
{
    // Id 0 means no soldier, and OnPress then stays silent. The sprite is released as well, so the
    // hidden widget no longer holds the portrait.
    _soldierId = 0;
    Owner().SetActive(false);
    _portrait->SetSprite(nullptr);
    _button->onPress.RemoveAll(this);
}

void TeamBonusSoldierPortraitWidget::OnPress(bool isPressed)
{
    if (_soldierId != 0) {
        // Sends the widget along with the id, so that a listener serving several portraits knows
        // which one was pressed.
        onPortraitPressed.Execute(isPressed, _soldierId, this);
    }
}

void MinimalTeamBonusIconWidget::Describe(TypeBuilder<MinimalTeamBonusIconWidget>& type)
{
    type.Field("animator", &Self::_animator).Required();
    type.Field("iconImage", &Self::_iconImage);
}

void MinimalTeamBonusIconWidget::SetBonus(const TeamBonusConfig& config)
{
    // The kind is recorded even when there is no icon image, so IsFactionBonus answers correctly
    // either way. Before the first SetBonus it reports true.
    _isFactionBonus = IsFaction(config.bonusType);
    if (_iconImage) {
        _iconImage->SetSprite(LoadTeamBonusIcon(config));
    }
}

void MinimalTeamBonusIconWidget::PlayHighlightAnimation()
{
    // No check is needed here because this widget, unlike the others with an animator, declares it
    // as Required.
    _animator->SetTrigger("Highlight");
}

} // namespace Halberd

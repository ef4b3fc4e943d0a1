/*
 * Dresses a reward tile by its rarity, plays its reveal, and fills the three pictures of a flare.
 * SetGachaTile sets what stays on show: the inner item tile, the colours and which decorations are
 * active. The motion methods only hand values to the animator, and PlayRevealParticles starts the
 * sparks in the colour that SetGachaTile left, so a tile is dressed before it is revealed. Apart
 * from the item tile, which is required, a part that is not set is skipped.
 */
#include "game/ui/gacha/GachaTileWidgets.h"

#include "engine/animation/animator/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/items/ItemTileWidget.h"

namespace Halberd {
namespace {

// The animator looks these up by string, so they must match the parameter names in its controller.
constexpr char TIER_PARAMETER[] = "tier";
constexpr char SPEED_PARAMETER[] = "animationsSpeedMultiplier";
constexpr char GLOW_TRIGGER[] = "playGlow";

/// The strength of the line pattern grows with the rarity.
float LinesPatternAlpha(int rarity)
{
    switch (rarity) {
    case 2:
        return 0.34f;
    case 3:
        return 0.44f;
    case 4:
        return 0.54f;
    // Rarity 1 lands here, as does a value outside 1 to 4.
    default:
        return 0.24f;
    }
}

// Replaces the colour but keeps each image's own alpha: one at 0.5 stays at 0.5 however often the
// tile is dressed.
void Tint(const std::vector<Handle<Image>>& images, Color color)
{
    for (const Handle<Image>& image : images) {
        if (image) {
            image->SetColor(color.WithAlpha(image->GetColor().a));
        }
    }
}

void Show(const Handle<SceneObject>& object, bool isShown)
{
    if (object) {
        object->SetActive(isShown);
    }
}

void SetPicture(const Handle<Image>& image, const std::string& path)
{
    if (image) {
        image->SetSprite(GameAccessor::Assets().Load<Sprite>(path, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH));
    }
}

} // namespace

void GachaItemTileWidget::Describe(TypeBuilder<GachaItemTileWidget>& type)
{
    type.Field("itemTile", &Self::_itemTile).Required();
    type.Field("rarityPrimaryColorImages", &Self::_rarityPrimaryColorImages);
    type.Field("raritySecondaryColorImages", &Self::_raritySecondaryColorImages);
    type.Field("smokeParticles", &Self::_smokeParticles);
    type.Field("sparksParticle", &Self::_sparksParticle);
    type.Field("animator", &Self::_animator);
    type.Field("dotsPattern", &Self::_dotsPattern);
    type.Field("flareUp_Big", &Self::_flareUp_Big);
    type.Field("linesPatternWave", &Self::_linesPatternWave);
    type.Field("rarityGlow", &Self::_rarityGlow);
    type.Field("linesPattern", &Self::_linesPattern);
    type.Field("tier4Objects", &Self::_tier4Objects);
    type.Field("borderGradients", &Self::_borderGradients);
    type.Field("BORDER_GRADIENT_WIDTH_TIER3", &Self::BORDER_GRADIENT_WIDTH_TIER3);
    type.Field("BORDER_GRADIENT_WIDTH_TIER4", &Self::BORDER_GRADIENT_WIDTH_TIER4);
    type.Field("SPARKS_DURATION_TIER3", &Self::SPARKS_DURATION_TIER3);
    type.Field("SPARKS_DURATION_TIER4", &Self::SPARKS_DURATION_TIER4);
    type.Method("PlayGlowMotion", &Self::PlayGlowMotion);
    type.Method("PlayRevealParticles", &Self::PlayRevealParticles);
}

void GachaItemTileWidget::SetGachaTile(Ref<Sprite> icon, int quantity, uint32_t itemId, int rarity, int mask)
{
    _itemId = itemId;
    // The icon is moved away here, so nothing below may use it.
    _itemTile->SetItemTile(std::move(icon), quantity, itemId, mask, true);

    const Color primary = CustomColorHelper::GetRarityColor(rarity);
    const Color secondary = CustomColorHelper::GetRaritySecondaryColor(rarity);
    Tint(_rarityPrimaryColorImages, primary);
    Tint(_raritySecondaryColorImages, secondary);
    if (_linesPattern) {
        // Unlike the tinted images, the pattern takes its alpha from the rarity, not from its
        // current colour.
        _linesPattern->SetColor(secondary.WithAlpha(LinesPatternAlpha(rarity)));
    }
    if (_sparksParticle) {
        // The alpha comes from the upper end of the present start colour, so only the hue follows
        // the rarity.
        const Color sparks = _sparksParticle->startColor.max;
        _sparksParticle->startColor = secondary.WithAlpha(sparks.a);
    }

    // The decorations add up: rarity 1 shows none, 2 the wave and the glow, 3 adds the big flare,
    // the dots and the border gradients, 4 the tier 4 objects. Each is switched on or off
    // explicitly, so a tile dressed again for a lower rarity loses its former extras.
    Show(_linesPatternWave, rarity > 1);
    if (_rarityGlow) {
        _rarityGlow->Owner().SetActive(rarity > 1);
    }
    Show(_flareUp_Big, rarity > 2);
    Show(_dotsPattern, rarity > 2);
    ShowAll(_tier4Objects, rarity > 3);

    // Rarities 1 and 2 also get the tier 3 width, which does not show because their gradients are
    // inactive.
    const float thickness = rarity == 4 ? BORDER_GRADIENT_WIDTH_TIER4 : BORDER_GRADIENT_WIDTH_TIER3;
    // Only the first two gradients are handled; a shorter or empty list just ends the loop sooner.
    for (size_t index = 0; index < std::min<size_t>(2, _borderGradients.size()); ++index) {
        const Handle<RectTransform>& gradient = _borderGradients[index];
        if (!gradient) {
            continue;
        }
        gradient->Owner().SetActive(rarity > 2);
        gradient->SetSizeDelta({gradient->SizeDelta().x, thickness});
    }
}

void GachaItemTileWidget::ShowAll(const std::vector<Handle<SceneObject>>& objects, bool isShown)
{
    for (const Handle<SceneObject>& object : objects) {
        Show(object, isShown);
    }
}

void GachaItemTileWidget::PlayRevealMotion(int rarity)
{
    // The animator's own transitions react to the tier, whereas PlayAnimatorMotion jumps straight
    // to a named state.
    if (_animator) {
        _animator->SetInteger(TIER_PARAMETER, rarity);
    }
}

void GachaItemTileWidget::PlayAnimatorMotion(const std::string& animationName, float normalizedTime)
{
    if (_animator) {
        _animator->Play(animationName, 0, normalizedTime);
    }
}

void GachaItemTileWidget::SetAnimationsSpeed(float speed)
{
    if (_animator) {
        _animator->SetFloat(SPEED_PARAMETER, speed);
    }
}

void GachaItemTileWidget::PlayGlowMotion()
{
    if (_animator) {
        _animator->SetTrigger(GLOW_TRIGGER);
    }
}

// Rarity 0 or less plays nothing, 1 only smoke, 2 smoke with short sparks, 3 and above smoke with
// the longer ones.
void GachaItemTileWidget::PlayRevealParticles(int rarity)
{
    if (rarity < 1) {
        return;
    }
    if (_smokeParticles) {
        _smokeParticles->Play();
    }
    if (rarity < 2 || !_sparksParticle) {
        return;
    }
    // The constants' tier is not the rarity here: rarity 2 takes the TIER3 duration.
    _sparksParticle->duration = rarity == 2 ? SPARKS_DURATION_TIER3 : SPARKS_DURATION_TIER4;
    _sparksParticle->Play();
}

void GachaFlareWidget::Describe(TypeBuilder<GachaFlareWidget>& type)
{
    type.Field("flareImage", &Self::flareImage);
    type.Field("glowImage", &Self::glowImage);
    type.Field("whiteFlare", &Self::whiteFlare);
}

void GachaFlareWidget::SetImages(const std::string& flareUrl, const std::string& glowUrl,
                                 const std::string& whiteFlareUrl)
{
    SetPicture(flareImage, flareUrl);
    SetPicture(glowImage, glowUrl);
    SetPicture(whiteFlare, whiteFlareUrl);
}

} // namespace Halberd

#pragma once

#include "engine/scene/Component.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Engine {
class Animator;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Halberd {

class ItemTileWidget;

/// The tile of one gacha reward: an item tile dressed by the reward's rarity, from 1 to 4. Colours, glow, patterns,
/// border gradients and sparks grow with the rarity, and its animator plays the reveal of the matching tier.
class GachaItemTileWidget final : public Component
{
    DECLARE_TYPE(GachaItemTileWidget, Component);

public:
    static void Describe(TypeBuilder<GachaItemTileWidget>& type);

    uint32_t ItemId() const { return _itemId; }

    void SetGachaTile(Ref<Sprite> icon, int quantity, uint32_t itemId, int rarity, int mask);

    void PlayRevealMotion(int rarity);
    void PlayAnimatorMotion(const std::string& animationName, float normalizedTime);
    void SetAnimationsSpeed(float speed);

    // For the tile's own animations to call at the right frame.
    void PlayGlowMotion();
    void PlayRevealParticles(int rarity);

private:
    void ShowAll(const std::vector<Handle<SceneObject>>& objects, bool isShown);

    Handle<ItemTileWidget> _itemTile;
    std::vector<Handle<Image>> _rarityPrimaryColorImages;
    std::vector<Handle<Image>> _raritySecondaryColorImages;
    Handle<ParticleSystem> _smokeParticles;
    Handle<ParticleSystem> _sparksParticle;
    Handle<Animator> _animator;
    Handle<SceneObject> _dotsPattern;
    Handle<SceneObject> _flareUp_Big;
    Handle<SceneObject> _linesPatternWave;
    Handle<Image> _rarityGlow;
    Handle<Image> _linesPattern;
    std::vector<Handle<SceneObject>> _tier4Objects;
    std::vector<Handle<RectTransform>> _borderGradients;

    float BORDER_GRADIENT_WIDTH_TIER3 = 3;
    float BORDER_GRADIENT_WIDTH_TIER4 = 5;
    // Seconds: the first for rarity 2, the second for rarities 3 and 4.
    float SPARKS_DURATION_TIER3 = 0.3f;
    float SPARKS_DURATION_TIER4 = 0.6f;

    uint32_t _itemId = 0;
};

/// The row of the gacha reveal.
class GachaItemTilePoolWidget final : public TilePoolWidget<GachaItemTileWidget>
{
    DECLARE_TYPE(GachaItemTilePoolWidget, TilePoolWidget);
};

/// A flare that takes its three pictures by path.
class GachaFlareWidget final : public Component
{
    DECLARE_TYPE(GachaFlareWidget, Component);

public:
    static void Describe(TypeBuilder<GachaFlareWidget>& type);

    /// Each image that is set gets its picture, or the generic one when the path does not load.
    void SetImages(const std::string& flareUrl, const std::string& glowUrl, const std::string& whiteFlareUrl);

    Handle<Image> flareImage;
    Handle<Image> glowImage;
    Handle<Image> whiteFlare;
};

} // namespace Halberd

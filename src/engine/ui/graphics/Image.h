#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

class Sprite;
struct SpriteRegion;

/// How an image grows with its fill amount: from the left, from the bottom, or clockwise from the top.
enum class FillMethod
{
    HORIZONTAL,
    VERTICAL,
    RADIAL
};
ENUM_NAMES(FillMethod, HORIZONTAL, VERTICAL, RADIAL)

/// Shows a sprite, or without one a solid rectangle. A sprite with a border is sliced: its corners keep their size.
/// The second texture coordinates run from 0 to 1 across the picture.
class Image : public Graphic, public LayoutInput
{
    DECLARE_TYPE(Image, Graphic);

public:
    static void Describe(TypeBuilder<Image>& type);

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);

    /// While there is one, it is shown in place of the sprite.
    const Ref<Sprite>& OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(Ref<Sprite> sprite);
    const Ref<Sprite>& ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    /// Shrinks the picture towards the pivot until it has the sprite's shape.
    bool PreservesAspect() const { return _preservesAspect; }
    void SetPreservesAspect(bool preserves) { SetMeshValue(_preservesAspect, preserves); }

    /// A factor on the size of a sliced sprite's border. At 0 the sprite is simply stretched.
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float scale) { SetMeshValue(_borderScale, scale); }

    /// How much is shown, clamped to 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { SetMeshValue(_fillAmount, amount > 0 ? std::min(amount, 1.0f) : 0); }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { SetMeshValue(_fillMethod, method); }

    /// Fills from the right, from the top, or anticlockwise.
    bool IsFillReversed() const { return _isFillReversed; }
    void SetFillReversed(bool isReversed) { SetMeshValue(_isFillReversed, isReversed); }

    Texture& MainTexture() override;
    LayoutSize Measure(Axis axis) override;

protected:
    void FillMesh(VertexBuilder& mesh) override;

private:
    SpriteRegion Region() const;
    bool IsSliced() const;
    Rect PictureRect() const;
    void AddSlices(VertexBuilder& mesh, const Rect& rect) const;
    void CutToFillAmount(VertexBuilder& mesh, const Rect& rect) const;

    Ref<Sprite> _sprite;
    Ref<Sprite> _overrideSprite;
    bool _preservesAspect = false;
    float _borderScale = 1;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::HORIZONTAL;
    bool _isFillReversed = false;
};

} // namespace Engine

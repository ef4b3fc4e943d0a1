#pragma once

#include "engine/effects/EffectRenderer.h"
#include "engine/render/textures/Sprite.h"

namespace Engine {

/// Shows a sprite in the object's xy plane, with its pivot at the origin.
class SpriteRenderer final : public EffectRenderer
{
    DECLARE_TYPE(SpriteRenderer, EffectRenderer);

public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    SpriteRenderer() : EffectRenderer("Materials/Effects/Plain") {}

    Ref<Sprite> sprite;
    Color color = Color::WHITE;
    /// How many of the sprite's canvas units make a metre.
    float unitsPerMetre = 100;
    /// Takes the camera's rotation in place of the object's.
    bool facesCamera = false;

private:
    void FillMesh(Mesh& mesh, const EffectView& view) const override;
    Texture* MainTexture() const override { return sprite->Region().texture.Get(); }
};

} // namespace Engine

#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// Shows a texture that is no sprite, such as a camera's picture or a video.
class RawImage : public Graphic
{
    DECLARE_TYPE(RawImage, Graphic);

public:
    static void Describe(TypeBuilder<RawImage>& type);

    /// The part of the texture that is shown.
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { SetMeshValue(_uvRect, uv); }

    Texture& MainTexture() override;

    /// Without one the image is plain white.
    Ref<Texture> texture;

protected:
    void FillMesh(VertexBuilder& mesh) override;

private:
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace Engine

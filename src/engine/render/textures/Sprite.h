#pragma once

#include "base/math/Rect.h"
#include "engine/render/textures/Texture.h"

#include <optional>

namespace Engine {

/// The widths of the edges that keep their size when a sprite is stretched, in canvas units.
struct SpriteBorder
{
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool operator==(const SpriteBorder&) const = default;
};

/// Where a sprite's pixels are to be read when it is drawn.
struct SpriteRegion
{
    Ref<Texture> texture;
    /// In texture coordinates.
    Rect uv;
};

/// A rectangle of a texture.
class Sprite final : public Asset
{
    DECLARE_TYPE(Sprite, Asset);

public:
    /// The whole texture.
    explicit Sprite(Ref<Texture> texture);
    Sprite(Ref<Texture> texture, PixelRect area);

    /// Plain white that lies in the atlas, so that a solid rectangle does not end a batch.
    static Sprite& White();

    Texture& SourceTexture() const { return *_texture; }
    PixelRect Area() const { return _area; }
    /// The natural size, in canvas units.
    Vector2 Size() const { return Vector2(_area.Size()) / density; }

    /// Draw from here, and not from the source texture: small sprites share a page of the atlas. It never changes.
    const SpriteRegion& Region();

    /// In fractions of the size.
    Vector2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    /// Pixels to a canvas unit.
    float density = 1.0f;
    /// Only for a texture that never changes, drawn by shaders that need no coordinates from 0 to 1.
    bool mayJoinAtlas = false;

private:
    /// Names the same picture of the same file after the file has been loaded again; empty for a sprite made in play.
    std::string AtlasKey() const;

    Ref<Texture> _texture;
    PixelRect _area;
    std::optional<SpriteRegion> _region;
};

} // namespace Engine

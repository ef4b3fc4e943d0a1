/*
 * Ties a sprite to a checked rectangle of its texture and settles, on the first call to Region,
 * where its pixels are drawn from. That is either a copy in the shared atlas or the source texture
 * itself, and the answer is kept from then on.
 */
#include "engine/render/textures/Sprite.h"

#include "base/object/Global.h"
#include "engine/render/textures/SpriteAtlas.h"

#include <fmt/format.h>

namespace Engine {

namespace {

struct WhiteSprite
{
    WhiteSprite() { sprite->mayJoinAtlas = true; }

    Ref<Sprite> sprite = New<Sprite>(&Texture2D::White());
};

} // namespace

Sprite::Sprite(Ref<Texture> texture) : Sprite(texture, PixelRect::FromSize(texture->Size())) {}

Sprite::Sprite(Ref<Texture> texture, PixelRect area) : _texture(std::move(texture)), _area(area)
{
    // Reads the member, as the parameter has been moved from.
    if (area.IsEmpty() || !PixelRect::FromSize(_texture->Size()).Contains(area)) {
        throw ArgumentError("A sprite must lie within its texture");
    }
}

Sprite& Sprite::White()
{
    return *Global<WhiteSprite>().sprite;
}

std::string Sprite::AtlasKey() const
{
    // Without a path there is nothing to recognise the picture by, and the atlas does not remember
    // an empty key.
    if (path.empty()) {
        return {};
    }
    return fmt::format("{}:{}:{},{},{},{}", path, name, _area.x, _area.y, _area.width, _area.height);
}

const SpriteRegion& Sprite::Region()
{
    if (!_region) {
        const Texture2D* pixels = Cast<Texture2D>(_texture);
        if (mayJoinAtlas && pixels && SpriteAtlas::Accepts(_area.Size())) {
            _region = Global<SpriteAtlas>().Add(pixels->Pixels().Crop(_area), AtlasKey());
        } else {
            _region = SpriteRegion{_texture, _area.AsFractionOf(_texture->Size())};
        }
    }
    return *_region;
}

} // namespace Engine

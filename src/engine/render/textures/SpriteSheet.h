#pragma once

#include "engine/render/device/GraphicsDevice.h"
#include "engine/render/textures/Sprite.h"

namespace Engine {

/// What a ".sprite" file says of its picture. The file is this as one line of JSON, and then the picture as PNG. It
/// loads as its sprites, in order, and their texture.
struct SpriteSheet
{
    struct Entry
    {
        static void Describe(TypeBuilder<Entry>& type);

        /// Empty for the file's own name.
        std::string name;
        /// x, y, width and height, in pixels from the bottom left.
        Rect area;
        Vector2 pivot{0.5f, 0.5f};
        /// Left, bottom, right and top.
        Vector4 border;
    };

    static void Describe(TypeBuilder<SpriteSheet>& type);
    static AssetList Read(AssetFile file);

    std::string Write(const Bitmap& picture) const;

    std::vector<Entry> sprites;
    float density = 1.0f;
    bool mayJoinAtlas = true;
    bool hasMipmaps = true;
    WrapMode wrap = WrapMode::CLAMP;
};

} // namespace Engine

#pragma once

#include "engine/render/textures/ShelfPacker.h"
#include "engine/render/textures/Sprite.h"
#include "engine/render/textures/Texture2D.h"

namespace Engine {

/// Copies small sprites onto shared pages as they are first drawn, so that a canvas needs few draws. A page is filled
/// shelf by shelf, and once full lives only as long as one of its sprites does.
class SpriteAtlas
{
public:
    static bool Accepts(Vector2Int size);

    SpriteRegion Add(const Bitmap& picture);

private:
    void OpenPage();

    Ref<Texture2D> _page;
    ShelfPacker _packer;
};

} // namespace Engine

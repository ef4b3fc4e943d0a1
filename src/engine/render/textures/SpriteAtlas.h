#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/render/textures/SkylinePacker.h"
#include "engine/render/textures/Sprite.h"
#include "engine/render/textures/Texture2D.h"

namespace Engine {

/// Copies small sprites onto shared pages as they are first drawn, so that a canvas needs few draws. A page is filled
/// from the bottom up, and once full lives only as long as one of its sprites does.
class SpriteAtlas
{
public:
    static bool Accepts(Vector2Int size);

    /// The same picture under the same key, such as its file and its place there, keeps the place that it was given for
    /// as long as that page lives: a screen that loads its sprites again, as each return to it does, fills no new page.
    /// An empty key always takes a new place.
    SpriteRegion Add(const Bitmap& picture, const std::string& key = {});

private:
    struct Placed
    {
        Handle<Texture2D> page;
        /// Without the margin.
        PixelRect area;
    };

    void OpenPage();

    Ref<Texture2D> _page;
    SkylinePacker _packer;
    OrderedMap<std::string, Placed> _keyToPlaced;
};

} // namespace Engine

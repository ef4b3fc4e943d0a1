/*
 * Holds the part of a tile pool that does not depend on the tile's class: where tiles come from,
 * how they are made and how they are shown.
 */
#include "game/kit/toolkit/pools/TilePoolWidget.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Halberd {

void AbstractTilePool::Describe(TypeBuilder<AbstractTilePool>& type)
{
    type.Field("tileTemplate", &Self::_tileTemplate);
    type.Field("parent", &Self::_parent);
}

void AbstractTilePool::Init(Ref<Template> tileTemplate, Handle<SceneObject> parent)
{
    // Null keeps the present template, whereas the parent is always replaced.
    if (tileTemplate) {
        _tileTemplate = std::move(tileTemplate);
    }
    _parent = parent;
}

SceneObject& AbstractTilePool::CreateTileObject(int index)
{
    // Without a parent, tiles go beneath the pool's own object.
    SceneObject& tile = Instantiate(*_tileTemplate, _parent ? _parent.Get() : &Owner());
    tile.transform.SetLocalScale(Math::ONE);
    // A tile named "Row" becomes "Row_2" at index 2.
    tile.SetName(tile.Name() + fmt::format("_{}", index));

    RectTransform& rect = RectTransform::Of(tile);
    // Clears the depth only.
    rect.SetAnchoredPosition3D({rect.AnchoredPosition(), 0});
    return tile;
}

void AbstractTilePool::ShowTile(SceneObject& tile, bool isShown)
{
    if (tile.IsActiveSelf() != isShown) {
        tile.SetActive(isShown);
    }
}

} // namespace Halberd

/*
 * Binds a new pooled tile to the listeners that its owner gave, and drops those listeners when the
 * pool is destroyed.
 */
#include "game/ui/collection/CollectionTilePoolWidget.h"

#include "engine/scene/SceneObject.h"

namespace Halberd {

void CollectionTileArgs::Apply(SoldierCollectionTileWidget& tile) const
{
    if (onSoldierTileClicked) {
        tile.onTileClicked.Bind(onSoldierTileClicked);
    }
    if (onSoldierTileActivated) {
        tile.onActivateClicked.Bind(onSoldierTileActivated);
    }
    if (onSoldierTilePressed) {
        tile.onTilePressed.Bind(onSoldierTilePressed);
    }
    tile.InitTile(gearSlotCount, activateKeyword);
}

void CollectionTilePoolWidget::AddTile(int index, const CollectionTileArgs& args)
{
    // The base call must come first, because the next line takes the back of _tiles as the new
    // tile.
    Super::AddTile(index, args);
    args.Apply(*_tiles.back());
}

void CollectionTilePoolWidget::OnDestroy()
{
    for (const Handle<SoldierCollectionTileWidget>& tile : _tiles) {
        // A tile can be destroyed before its pool, so each handle is tested.
        if (tile) {
            tile->onTileClicked.Dispose();
            tile->onActivateClicked.Dispose();
            tile->onTilePressed.Dispose();
        }
    }
    Super::OnDestroy();
}

} // namespace Halberd

#include "game/ui/collection/CollectionTilePoolWidget.h"

#include "engine/scene/SceneObject.h"

namespace Halberd {

void CollectionTilePoolWidget::AddTile(int index, const CollectionTileArgs& args)
{
    Super::AddTile(index, args);
    SoldierCollectionTileWidget& tile = *_tiles.back();
    if (args.onClicked) {
        tile.onTileClicked.Bind(args.onClicked);
    }
    if (args.onActivated) {
        tile.onActivateClicked.Bind(args.onActivated);
    }
    if (args.onPressed) {
        tile.onTilePressed.Bind(args.onPressed);
    }
    tile.InitTile(args.gearSlotCount, args.activateKeyword);
}

void CollectionTilePoolWidget::OnDestroy()
{
    for (const Handle<SoldierCollectionTileWidget>& tile : _tiles) {
        if (tile) {
            tile->onTileClicked.Dispose();
            tile->onActivateClicked.Dispose();
            tile->onTilePressed.Dispose();
        }
    }
    Super::OnDestroy();
}

} // namespace Halberd

#pragma once

#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/ui/collection/SoldierCollectionTileWidget.h"

namespace Halberd {

/// What a collection tile is told when the pool makes it.
struct CollectionTileArgs
{
    Delegate<void(SoldierCollectionTileWidget&, uint32_t)> onSoldierTileClicked;
    Delegate<void(SoldierCollectionTileWidget&, uint32_t)> onSoldierTileActivated;
    Delegate<void(SoldierCollectionTileWidget&, bool, uint32_t)> onSoldierTilePressed;
    int gearSlotCount = 0;
    std::string activateKeyword;

    /// Binds the listeners that are given and sets the new tile up.
    void Apply(SoldierCollectionTileWidget& tile) const;
};

/// A pool of soldier collection tiles, each bound to the owner's listeners and set up once when it is made. Whoever
/// binds them unbinds them: the pool drops every listener of the tiles that it still has when it goes.
class CollectionTilePoolWidget final : public TilePoolWidget<SoldierCollectionTileWidget, CollectionTileArgs>
{
    DECLARE_TYPE(CollectionTilePoolWidget, TilePoolWidget);

public:
    void AddTile(int index, const CollectionTileArgs& args) override;

private:
    void OnDestroy() override;
};

} // namespace Halberd

#pragma once

#include "base/containers/Lists.h"
#include "engine/scene/Template.h"
#include "game/kit/toolkit/AbstractWidget.h"

#include <variant>

namespace Halberd {

/// The part of a tile pool that does not depend on the class of its tiles.
class AbstractTilePool : public AbstractWidget
{
    DECLARE_TYPE(AbstractTilePool, AbstractWidget);

public:
    static void Describe(TypeBuilder<AbstractTilePool>& type);

    virtual void Init() {}

    /// Without a template, the authored one stays. Without a parent, tiles go under the pool's own object.
    virtual void Init(Ref<Template> tileTemplate, Handle<SceneObject> parent);

protected:
    /// Named after the template and the index: "Reward_3".
    SceneObject& CreateTileObject(int index);
    /// Leaves a tile that is already shown or hidden untouched, so that a refresh costs only the tiles that it changes.
    static void ShowTile(SceneObject& tile, bool isShown);

    Ref<Template> _tileTemplate;
    Handle<SceneObject> _parent;
};

/// Shows any number of like items with tiles that it makes once and keeps. A refresh asks for them without gaps:
///
///     for (int index = 0; index < count; ++index) {
///         pool.GetTile(index).Show(rewards[index]);
///     }
///     pool.EndOfRefresh(count);
///
/// `Args` is whatever a derived pool wants to be told with each request, such as a click callback.
template <class T, class Args = std::monostate>
class TilePoolWidget : public AbstractTilePool
{
    DECLARE_TYPE(TilePoolWidget, AbstractTilePool);

public:
    virtual bool IsMissing(int index) const { return index >= std::ssize(_tiles); }

    /// Shows the tile. The pool grows by at most one.
    virtual T& GetTile(int index, const Args& args = {})
    {
        if (IsMissing(index)) {
            AddTile(index, args);
        }
        T& tile = *At(_tiles, index);
        ShowTile(tile.Owner(), true);
        return tile;
    }

    virtual void AddTile(int index, const Args& args)
    {
        _tiles.push_back(&CreateTileObject(index).template RequireComponent<T>());
    }

    /// Hides the tiles that were not used.
    virtual void EndOfRefresh(int nbUsedTiles)
    {
        for (int index = nbUsedTiles; index < std::ssize(_tiles); ++index) {
            HideTile(index);
        }
    }

    void HideTile(int index) { ShowTile(At(_tiles, index)->Owner(), false); }
    const std::vector<Handle<T>>& GetAllTiles() const { return _tiles; }

protected:
    std::vector<Handle<T>> _tiles;
};

} // namespace Halberd

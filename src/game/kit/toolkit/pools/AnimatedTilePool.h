#pragma once

#include "framework/core/Routiner.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Halberd {

/// Sends "<tileName>_Ev_Pool_Item_Wait" at once, and "<tileName>_Ev_Pool_Item_Show" after that much game time.
Task<> StaggerTile(std::string tileName, float seconds);

/// A pool whose tiles appear one after another. Each tile animates itself on the events that bear its name.
template <class T>
class AnimatedTilePool : public TilePoolWidget<T>
{
    DECLARE_TYPE(AnimatedTilePool, TilePoolWidget<T>);

public:
    static void Describe(TypeBuilder<AnimatedTilePool>& type) { type.Field("showDelay", &Self::_showDelay); }

    using Super::Init;

    void Init(Ref<Template> tileTemplate, Handle<SceneObject> parent, float delay)
    {
        Init(std::move(tileTemplate), parent);
        _showDelay = delay;
    }

    /// GetTile gives the tile without the animation.
    T& GetAnimatedTile(int index)
    {
        T& tile = this->GetTile(index);
        Vantor::StartRoutine(WaitToShowTile(index));
        return tile;
    }

    Task<> WaitToShowTile(int index) const
    {
        return StaggerTile(At(this->_tiles, index)->Owner().name, _showDelay * index);
    }

private:
    /// Seconds from one tile to the next.
    float _showDelay = 0;
};

} // namespace Halberd

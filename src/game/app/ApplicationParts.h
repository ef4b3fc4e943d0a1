#pragma once

#include "framework/core/GameParts.h"

namespace Halberd {

/// The game's router, asset loader and bundle manager, for Game to own.
class ApplicationParts final : public GamePartFactory
{
public:
    /// Call before Game is first used.
    static void Install();

    Ref<INetwork> CreateNetwork(Game& game) override;
    Ref<IAssets> CreateAssets(Game& game) override;
    Ref<IBundles> CreateBundles(Game& game) override;
};

} // namespace Halberd

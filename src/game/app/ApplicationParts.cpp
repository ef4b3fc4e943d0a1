/*
 * Supplies Game with its network, assets and bundles: Install puts the factory in the global slot
 * of GamePartFactory, and each Create call makes a new part and hands over the reference.
 */
#include "game/app/ApplicationParts.h"

#include "base/object/Global.h"
#include "framework/game/Game.h"
#include "game/bundles/Assets.h"
#include "game/bundles/Bundles.h"
#include "game/net/router/Network.h"

namespace Halberd {

void ApplicationParts::Install()
{
    SetGlobal<GamePartFactory>(std::make_unique<ApplicationParts>());
}

Ref<INetwork> ApplicationParts::CreateNetwork(Game& game)
{
    return New<Network>(game.lifecycle);
}

Ref<IAssets> ApplicationParts::CreateAssets(Game& game)
{
    return New<Assets>();
}

Ref<IBundles> ApplicationParts::CreateBundles(Game& game)
{
    return New<Bundles>(game);
}

} // namespace Halberd

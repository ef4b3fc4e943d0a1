/*
 * Builds the root object that holds the framework's parts, fills it from a setup and soft-restarts
 * it. Network, assets and bundles come from a global factory and stay null when there is none,
 * which is why Reset tests the ones it uses.
 */
#include "framework/game/Game.h"

#include "base/object/Global.h"

namespace Vantor {
namespace {

// The game is passed on while still under construction, so a factory method may touch only members
// declared before the part it creates.
template <class Part>
Ref<Part> CreatePart(Ref<Part> (GamePartFactory::*create)(Game&), Game& game)
{
    GamePartFactory* factory = FindGlobal<GamePartFactory>();
    return factory ? (factory->*create)(game) : nullptr;
}

} // namespace

Game& Game::Instance()
{
    return Global<Game>();
}

Game::Game()
    : network(CreatePart(&GamePartFactory::CreateNetwork, *this)),
      assets(CreatePart(&GamePartFactory::CreateAssets, *this)),
      assetsLoader(assets ? New<DeprecatedAssets>(assets) : nullptr),
      bundles(CreatePart(&GamePartFactory::CreateBundles, *this))
{
}

void Game::Setup(const BaseGameSetup& setup)
{
    models.CreateModels(setup.Models());
    stateMachine.CreateStates(setup.States());
    services.CreateServices(setup.Services());
    stateMachine.CreateInterceptors(setup.Interceptors());
    // Only a setup with mocks needs a network part; an empty list leaves the pointer untouched.
    if (const TypeList mocks = setup.ServerMocks(); !mocks.empty()) {
        network->BindMocks(mocks);
    }
}

void Game::Reset()
{
    // Raised first, so listeners still see the models and services as the ending run left them.
    lifecycle.onRestart.Raise();
    models.Reset();
    services.Reset();
    dispatcher.Reset();
    routiner.Reset();
    stateMachine.Reset();
    if (network) {
        network->Reset();
    }
    if (bundles) {
        bundles->Reset();
    }
    popup.Reset();
}

} // namespace Vantor

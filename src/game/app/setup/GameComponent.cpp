/*
 * Installs the application's parts and sets the game up on creation, then enters the launch state
 * on start.
 */
#include "game/app/setup/GameComponent.h"

#include "base/object/Global.h"
#include "framework/game/Game.h"
#include "game/app/ApplicationParts.h"
#include "game/app/setup/GameSetup.h"

namespace Halberd {

namespace {

struct GameEntry
{
    bool isTaken = false;
};

} // namespace

void GameComponent::OnCreate()
{
    // The exchange gives false to the first component and true to later ones, which then do
    // nothing.
    _isFirst = !std::exchange(Global<GameEntry>().isTaken, true);
    if (_isFirst) {
        ApplicationParts::Install();
        Game::Instance().Setup(GameSetup());
    }
}

void GameComponent::OnStart()
{
    if (_isFirst) {
        Game::Instance().stateMachine.SetLaunchState();
    }
}

} // namespace Halberd

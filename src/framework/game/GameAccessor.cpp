/*
 * Gives framework classes access to the parts of the single Game. Calls go through
 * Game::Instance(), which creates the game on first use. Assets, AssetsLoader and Bundles
 * dereference parts that stay null without a factory, so they may be called only where those parts
 * exist.
 */
#include "framework/core/GameAccessor.h"

#include "base/tasks/Waits.h"
#include "framework/game/Game.h"

namespace Vantor {
namespace {

Task<> WaitOneFrame()
{
    co_await NextFrame();
}

} // namespace

void GameAccessor::Dispatch(AnyCommand command)
{
    Game::Instance().dispatcher.Push(std::move(command));
}

void GameAccessor::Execute(const AnyCommand& command)
{
    Game::Instance().dispatcher.Execute(command);
}

// Not a coroutine itself, so the push happens during the call, even if the task is never awaited.
// The task only waits for the next frame: it carries neither a result nor an exception of the
// handler.
Task<> GameAccessor::DispatchAsync(AnyCommand command)
{
    Dispatch(std::move(command));
    return WaitOneFrame();
}

ApplicationStateMachine& GameAccessor::StateMachine()
{
    return Game::Instance().stateMachine;
}

Lifecycle& GameAccessor::Lifecycle()
{
    return Game::Instance().lifecycle;
}

Routiner& GameAccessor::Routiner()
{
    return Game::Instance().routiner;
}

PopupManager& GameAccessor::Popup()
{
    return Game::Instance().popup;
}

IAssets& GameAccessor::Assets()
{
    return *Game::Instance().assets;
}

IDeprecatedAssets& GameAccessor::AssetsLoader()
{
    return *Game::Instance().assetsLoader;
}

IBundles& GameAccessor::Bundles()
{
    return *Game::Instance().bundles;
}

Object* GameAccessor::FindModel(const TypeInfo& type)
{
    return Game::Instance().models.Find(type);
}

Object* GameAccessor::FindState(const TypeInfo& type)
{
    return StateMachine().FindState(&type);
}

} // namespace Vantor
